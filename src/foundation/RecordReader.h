#pragma once

#include "foundation/Currency.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>

// Takes the fields of one fixed-length record back in the order RecordWriter
// wrote them. A record may come from a damaged file: bytes missing past its
// end read as an empty text or a zero number, never as a crash.
class RecordReader
{
public:
    explicit RecordReader(QByteArray record) : m_bytes(std::move(record)) {}

    // Trimmed of the padding: leading and trailing spaces and NUL bytes.
    QString text(int width);
    // A field's stored bytes as text() reads them, for a reader that takes
    // one field straight from the record.
    static QString trimmedText(QByteArrayView field);
    qint16 int16();
    qint32 int32();
    // Any value but 0 reads as true.
    bool flag();
    Currency currency();
    // The stored double as it is; OleDate tells whether it is a sound date.
    double date();
    QDate dateValue();
    QDateTime dateTimeValue();
    // The untouched bytes of a field, space-padded when the record is short.
    QByteArray raw(int width);

    void skip(int width) { m_pos += qMax(0, width); }
    int position() const { return m_pos; }

private:
    QByteArray take(int width, char filler);

    QByteArray m_bytes;
    int m_pos = 0;
};
