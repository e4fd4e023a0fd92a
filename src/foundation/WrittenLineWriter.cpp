/*
 * Appends values to one growing byte buffer. Two flags track whether the current line has begun
 * and whether it holds a value. endLine() closes a line, and bytes() returns a copy with any
 * unfinished line closed.
 */
#include "foundation/WrittenLineWriter.h"

#include "foundation/Cp1252.h"

#include <charconv>
#include <cmath>

void WrittenLineWriter::appendValue(QByteArrayView value)
{
    // The comma goes only between values of the same line, never before the first one.
    if (m_lineHasValue)
        m_bytes.append(',');
    m_bytes.append(value);
    m_lineOpen = true;
    m_lineHasValue = true;
}

QString WrittenLineWriter::cleanText(QStringView value)
{
    QString clean = value.toString();
    clean.replace(u'"', u'\'');
    clean.replace(u'\r', u' ');
    clean.replace(u'\n', u' ');
    return clean;
}

WrittenLineWriter& WrittenLineWriter::text(QStringView value)
{
    appendValue('"' + Cp1252::encode(cleanText(value)) + '"');
    return *this;
}

WrittenLineWriter& WrittenLineWriter::flag(bool value)
{
    appendValue(value ? "#TRUE#" : "#FALSE#");
    return *this;
}

WrittenLineWriter& WrittenLineWriter::integer(qint64 value)
{
    appendValue(QByteArray::number(value));
    return *this;
}

WrittenLineWriter& WrittenLineWriter::number(double value)
{
    if (!std::isfinite(value)) {
        appendValue("0");
        return *this;
    }
    // The buffer holds the longest fixed-notation form of any double.
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed);
    appendValue(QByteArrayView(buffer, result.ptr - buffer));
    return *this;
}

WrittenLineWriter& WrittenLineWriter::currency(Currency value)
{
    appendValue(value.toPlainText().toLatin1());
    return *this;
}

WrittenLineWriter& WrittenLineWriter::endLine()
{
    m_bytes.append("\r\n");
    m_lineOpen = false;
    m_lineHasValue = false;
    return *this;
}

QByteArray WrittenLineWriter::bytes() const
{
    // The writer's own bytes stay as they are, so more values may still be added to the open line.
    return m_lineOpen ? m_bytes + "\r\n" : m_bytes;
}
