/*
 * Converts a narrative between the text box's "\n" form and the file's CR LF Windows-1252 bytes.
 * Reading always goes through PlainLines.
 */
#include "documents/NarrativeFile.h"

#include "foundation/Cp1252.h"
#include "foundation/PlainLines.h"

namespace NarrativeFile {

QByteArray encode(const QString& narrative)
{
    QString text = narrative;
    // Without this chop, "a\nb\n" would be written with an extra empty last line.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return Cp1252::encode(text) + "\r\n";
}

QString decode(const QByteArray& content)
{
    QString text;
    for (const QString& line : lines(content))
        text += line + QLatin1Char('\n');
    return text;
}

QStringList lines(const QByteArray& content)
{
    return PlainLines::read(content);
}

} // namespace NarrativeFile
