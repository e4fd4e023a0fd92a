/*
 * Splits Windows-1252 bytes into lines at CR LF, LF or a lone CR, and joins lines back with CR LF
 * after each one.
 */
#include "foundation/PlainLines.h"

#include "foundation/Cp1252.h"

QStringList PlainLines::read(const QByteArray& content)
{
    const QString text = Cp1252::decode(content);
    QStringList lines;
    qsizetype begin = 0;
    qsizetype pos = 0;
    while (pos < text.size()) {
        const QChar c = text[pos];
        if (c != u'\r' && c != u'\n') {
            ++pos;
            continue;
        }
        lines.append(text.sliced(begin, pos - begin));
        ++pos;
        if (c == u'\r' && pos < text.size() && text[pos] == u'\n')
            ++pos;
        begin = pos;
    }
    // Only a non-empty remainder becomes a line, so "a\n\n" reads as "a" and "", not three lines.
    if (begin < text.size())
        lines.append(text.sliced(begin));
    return lines;
}

QByteArray PlainLines::write(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes.append(Cp1252::encode(line));
        bytes.append("\r\n");
    }
    return bytes;
}
