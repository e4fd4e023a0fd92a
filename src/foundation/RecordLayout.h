#pragma once

#include "foundation/Cp1252.h"
#include "foundation/Currency.h"
#include "foundation/FieldMatch.h"
#include "foundation/RecordFile.h"
#include "foundation/RecordReader.h"
#include "foundation/RecordWriter.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <array>
#include <cstddef>
#include <variant>

// A fixed-length record type declared once, as a table of its fields: the
// field's name, where it lies, how wide it is and the member that holds it.
// The member's type gives the field's kind: QString is single-byte text,
// qint16 a little-endian Integer, Currency an 8-byte count of ten-thousandths,
// QByteArray bytes this program keeps as they came.
//
// Texts keep their padding, so a record read and written back is the same
// bytes; readers trim where they show a text (TrimmedField).
template <class R> struct RecordField
{
    const char* name;
    int offset;
    int width;
    std::variant<QString R::*, qint16 R::*, Currency R::*, QByteArray R::*> member;
};

template <class R, std::size_t N> using RecordLayout = std::array<RecordField<R>, N>;

// Fields back to back from offset 0, each as wide as its kind, filling the
// record exactly. Checked at compile time for every record type.
template <class R, std::size_t N>
constexpr bool IsContiguousLayout(const RecordLayout<R, N>& fields, int length)
{
    int next = 0;
    for (const RecordField<R>& field : fields) {
        if (field.offset != next || field.width <= 0)
            return false;
        if (std::holds_alternative<qint16 R::*>(field.member) && field.width != 2)
            return false;
        if (std::holds_alternative<Currency R::*>(field.member) && field.width != 8)
            return false;
        next += field.width;
    }
    return next == length;
}

// Where one field lies in its record, for a reader that takes the field
// straight from the stored bytes without decoding the record.
struct FieldPlace
{
    int offset = 0;
    int width = 0;

    // The field's stored bytes, padding included; shorter, or empty, where
    // the record is cut short.
    QByteArrayView in(QByteArrayView record) const
    {
        const qsizetype from = qMin<qsizetype>(offset, record.size());
        return record.sliced(from, qMin<qsizetype>(width, record.size() - from));
    }
};

// The place of the field that holds `member`; an empty place when no field of
// the layout does. Known at compile time where the member is.
template <class R, std::size_t N, class M>
constexpr FieldPlace PlaceOf(const RecordLayout<R, N>& fields, M R::*member)
{
    for (const RecordField<R>& field : fields) {
        if (const auto held = std::get_if<M R::*>(&field.member); held && *held == member)
            return {field.offset, field.width};
    }
    return {};
}

template <class R, std::size_t N>
QByteArray EncodeRecord(const R& record, const RecordLayout<R, N>& fields)
{
    RecordWriter out;
    for (const RecordField<R>& field : fields) {
        if (const auto text = std::get_if<QString R::*>(&field.member))
            out.text(record.**text, field.width);
        else if (const auto integer = std::get_if<qint16 R::*>(&field.member))
            out.int16(record.**integer);
        else if (const auto amount = std::get_if<Currency R::*>(&field.member))
            out.currency(record.**amount);
        else if (const auto bytes = std::get_if<QByteArray R::*>(&field.member))
            out.raw(record.**bytes, field.width);
    }
    return out.bytes();
}

// A short record (the truncated end of a file) reads its missing bytes as
// blanks in texts and kept bytes, and as zero in numbers.
template <class R, std::size_t N>
R DecodeRecord(const QByteArray& bytes, const RecordLayout<R, N>& fields)
{
    R record;
    RecordReader in(bytes);
    for (const RecordField<R>& field : fields) {
        if (const auto text = std::get_if<QString R::*>(&field.member))
            record.** text = Cp1252::decode(in.raw(field.width));
        else if (const auto integer = std::get_if<qint16 R::*>(&field.member))
            record.** integer = in.int16();
        else if (const auto amount = std::get_if<Currency R::*>(&field.member))
            record.** amount = in.currency();
        else if (const auto kept = std::get_if<QByteArray R::*>(&field.member))
            record.** kept = in.raw(field.width);
    }
    return record;
}

// Every record of a file's content, counted as the data files always are
// (length divided by the record length, to the nearest whole number). No
// limit on the number of records.
template <class R> QList<R> DecodeRecords(const QByteArray& content)
{
    const qint64 count = RecordFile::countFor(content.size(), R::kLength);
    QList<R> records;
    records.reserve(count);
    for (qint64 i = 0; i < count; ++i)
        records.append(R::fromBytes(content.mid(i * R::kLength, R::kLength)));
    return records;
}

template <class R> QByteArray EncodeRecords(const QList<R>& records)
{
    QByteArray content;
    content.reserve(records.size() * R::kLength);
    for (const R& record : records)
        content.append(record.toBytes());
    return content;
}

// A text field as lists show it: without the padding at either end.
inline QString TrimmedField(const QString& field)
{
    const auto [begin, length] = unpaddedSpan(field);
    return field.mid(begin, length);
}
