#pragma once

#include "foundation/Currency.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

// Builds the content of a settings or list file in "written" lines: the
// values of one line separated by commas, texts in double quotes, flags as
// #TRUE# or #FALSE#, numbers in plain decimal with "." as the decimal point;
// every line ends with CR LF; the bytes are Windows-1252.
class WrittenLineWriter
{
public:
    // The format has no way to hold a double quote or a line break inside a
    // text, and one would shift every later value when the file is read. So
    // a double quote becomes a single quote and CR or LF a blank.
    WrittenLineWriter& text(QStringView value);
    WrittenLineWriter& flag(bool value);
    WrittenLineWriter& integer(qint64 value);
    // The shortest plain decimal that reads back as the same double; NaN and
    // infinities, which the format cannot hold, are written as 0.
    WrittenLineWriter& number(double value);
    WrittenLineWriter& currency(Currency value);
    // Ends the current line; a line with no values is an empty line.
    WrittenLineWriter& endLine();

    // The content so far; an unfinished line is ended first.
    QByteArray bytes() const;

    // A list file or a day file: each text alone on its line.
    template <class Texts> static QByteArray textLines(const Texts& texts)
    {
        WrittenLineWriter writer;
        for (const QString& text : texts)
            writer.text(text).endLine();
        return writer.bytes();
    }

    static QString cleanText(QStringView value);

private:
    void appendValue(QByteArrayView value);

    QByteArray m_bytes;
    bool m_lineOpen = false;
    bool m_lineHasValue = false;
};
