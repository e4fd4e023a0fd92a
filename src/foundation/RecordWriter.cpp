/*
 * Encodes fields by appending them to one growing byte array, in call order, and every method
 * returns the writer so calls chain. Numbers take their fixed size of 2, 4 or 8 bytes,
 * little-endian; texts and raw bytes take exactly the width given.
 */
#include "foundation/RecordWriter.h"

#include "foundation/Cp1252.h"
#include "foundation/OleDate.h"

#include <QtEndian>

#include <cstring>

namespace {

template <class T> void appendLittleEndian(QByteArray& bytes, T value)
{
    char buffer[sizeof(T)];
    qToLittleEndian(value, buffer);
    bytes.append(buffer, sizeof(T));
}

} // namespace

RecordWriter& RecordWriter::raw(QByteArrayView bytes, int width)
{
    // A width of 0 or less appends nothing.
    if (width <= 0)
        return *this;
    // Longer input is cut and shorter input is padded: "abcdef" at width 4 gives "abcd", and "ab"
    // gives "ab" with two spaces.
    const QByteArrayView cut = bytes.first(qMin<qsizetype>(bytes.size(), width));
    m_bytes.append(cut);
    m_bytes.append(width - cut.size(), ' ');
    return *this;
}

RecordWriter& RecordWriter::text(QStringView value, int width)
{
    return raw(Cp1252::encode(value), width);
}

RecordWriter& RecordWriter::int16(qint16 value)
{
    appendLittleEndian(m_bytes, value);
    return *this;
}

RecordWriter& RecordWriter::int32(qint32 value)
{
    appendLittleEndian(m_bytes, value);
    return *this;
}

RecordWriter& RecordWriter::flag(bool value)
{
    return int16(value ? -1 : 0);
}

RecordWriter& RecordWriter::currency(Currency value)
{
    appendLittleEndian(m_bytes, value.tenThousandths());
    return *this;
}

RecordWriter& RecordWriter::date(double days)
{
    quint64 bits;
    static_assert(sizeof(bits) == sizeof(days));
    // The double's bit pattern is stored unchanged, as an 8-byte little-endian integer.
    std::memcpy(&bits, &days, sizeof(bits));
    appendLittleEndian(m_bytes, bits);
    return *this;
}

RecordWriter& RecordWriter::date(QDate value)
{
    return date(OleDate::fromDate(value));
}

RecordWriter& RecordWriter::dateTime(const QDateTime& value)
{
    return date(OleDate::fromDateTime(value));
}
