/*
 * Decodes one record's fields in order from a cursor that take() moves forward by each field's
 * full width. Bytes past the record's end are filled in: spaces for texts and kept bytes, NUL
 * bytes for numbers. So a cut record gives blank texts and zeros.
 */
#include "foundation/RecordReader.h"

#include "foundation/Cp1252.h"
#include "foundation/FieldMatch.h"
#include "foundation/OleDate.h"

#include <QtEndian>

#include <cstring>

QByteArray RecordReader::take(int width, char filler)
{
    width = qMax(0, width);
    // Past the end no bytes are taken, yet the cursor still moves the whole width; with 3 bytes
    // left, int32() reads those 3 plus one NUL.
    QByteArray field = m_pos < m_bytes.size() ? m_bytes.mid(m_pos, width) : QByteArray();
    m_pos += width;
    field.append(width - field.size(), filler);
    return field;
}

QByteArray RecordReader::raw(int width)
{
    return take(width, ' ');
}

QString RecordReader::text(int width)
{
    return trimmedText(take(width, ' '));
}

QString RecordReader::trimmedText(QByteArrayView field)
{
    return Cp1252::decode(trimmedFieldBytes(field));
}

qint16 RecordReader::int16()
{
    return qFromLittleEndian<qint16>(take(2, '\0').constData());
}

qint32 RecordReader::int32()
{
    return qFromLittleEndian<qint32>(take(4, '\0').constData());
}

bool RecordReader::flag()
{
    return int16() != 0;
}

Currency RecordReader::currency()
{
    return Currency::fromTenThousandths(qFromLittleEndian<qint64>(take(8, '\0').constData()));
}

double RecordReader::date()
{
    const quint64 bits = qFromLittleEndian<quint64>(take(8, '\0').constData());
    double days;
    std::memcpy(&days, &bits, sizeof(days));
    return days;
}

QDate RecordReader::dateValue()
{
    return OleDate::toDate(date());
}

QDateTime RecordReader::dateTimeValue()
{
    return OleDate::toDateTime(date());
}
