#pragma once

#include "foundation/Currency.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QStringView>

// Packs the fields of one fixed-length record back to back, in the byte
// layout the sibling programs read: Windows-1252 text left-justified and
// padded with spaces, little-endian integers, currency as an Int64 of
// ten-thousandths, dates as a double of days since 30 December 1899.
class RecordWriter
{
public:
    RecordWriter& text(QStringView value, int width);
    RecordWriter& int16(qint16 value);
    RecordWriter& int32(qint32 value);
    // A flag is an Int16: -1 for true, 0 for false.
    RecordWriter& flag(bool value);
    RecordWriter& currency(Currency value);
    RecordWriter& date(double days);
    RecordWriter& date(QDate value);
    RecordWriter& dateTime(const QDateTime& value);
    // Raw bytes, cut or space-padded to width (for fields a record type keeps
    // unread, so they go back exactly as they came).
    RecordWriter& raw(QByteArrayView bytes, int width);

    int size() const { return int(m_bytes.size()); }
    const QByteArray& bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};
