#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The narrative files of the work-order window, Templates/WONarrative.txt and
// the scratch copy Templates/WONarrativeTEMP.txt: the narrative as typed, its
// line breaks as CR LF, followed by one CR LF, in Windows-1252.
namespace NarrativeFile {

inline const QString kTemplate = QStringLiteral("/Templates/WONarrative.txt");
inline const QString kScratch = QStringLiteral("/Templates/WONarrativeTEMP.txt");

// The file content for a narrative as the text box holds it ("\n" breaks). A
// narrative that already ends with a line break (as every loaded template
// does) gets no second one, so a template loaded and saved unchanged is
// written back byte for byte.
QByteArray encode(const QString& narrative);
// The narrative as the text box shows it: each line of the file followed by a
// line break.
QString decode(const QByteArray& content);
// The lines of a file, without their breaks.
QStringList lines(const QByteArray& content);

} // namespace NarrativeFile
