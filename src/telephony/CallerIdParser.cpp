#include "telephony/CallerIdParser.h"

#include "foundation/Cp1252.h"

#include <algorithm>

namespace CallerIdParser {

namespace {

// The value that follows a label and its one blank: at most `width`
// characters, up to the first line break. Other control characters (a modem
// marks an unavailable name with a backspace) become blanks, so the stored
// call holds only text.
QString valueAfter(const QByteArray& input, qsizetype labelAt, int width)
{
    const qsizetype start = labelAt + qsizetype(sizeof(kNumberLabel) - 1) + 1;
    if (start >= input.size())
        return {};
    QByteArray value = input.mid(start, width);
    const qsizetype lineEnd = value.indexOf('\r');
    const qsizetype feed = value.indexOf('\n');
    qsizetype cut = -1;
    if (lineEnd >= 0 && feed >= 0)
        cut = std::min(lineEnd, feed);
    else
        cut = lineEnd >= 0 ? lineEnd : feed;
    if (cut >= 0)
        value.truncate(cut);
    for (char& c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f)
            c = ' ';
    }
    return Cp1252::decode(value);
}

} // namespace

std::optional<CallerIdCall> Parse(const QByteArray& input)
{
    static_assert(sizeof(kNumberLabel) == sizeof(kNameLabel));

    const qsizetype numberAt = input.indexOf(kNumberLabel);
    if (numberAt < 0)
        return std::nullopt;
    const QString number = valueAfter(input, numberAt, kNumberWidth);

    QString name;
    const qsizetype nameAt = input.indexOf(kNameLabel);
    if (nameAt >= 0) {
        name = valueAfter(input, nameAt, kNameWidth);
        // A short name on a line of its own is cut at the line end already;
        // this keeps a name run together with the number's label short too.
        const qsizetype label = name.indexOf(QLatin1String("NMB"));
        if (label >= 0)
            name.truncate(label);
    }

    if (number.startsWith(QLatin1Char('0')) || name.contains(QLatin1String("RING")) ||
        number.contains(QLatin1String("RING")) || number.size() < 7)
        return std::nullopt;
    return CallerIdCall{FormatNumber(number), name};
}

bool IsWholeBlock(const QByteArray& input)
{
    for (const char* label : {kNumberLabel, kNameLabel}) {
        const qsizetype at = input.indexOf(label);
        if (at < 0)
            return false;
        const qsizetype valueAt = at + qsizetype(sizeof(kNumberLabel) - 1);
        const qsizetype lineEnd = input.indexOf('\r', valueAt);
        const qsizetype feed = input.indexOf('\n', valueAt);
        if (lineEnd < 0 && feed < 0)
            return false;
    }
    return true;
}

QString FormatNumber(const QString& number)
{
    return number.left(3) + QLatin1Char('-') + number.mid(3, 3) + QLatin1Char('-') +
           number.right(4);
}

} // namespace CallerIdParser
