#pragma once

// What every decoder of a fixed-length record promises, whatever the bytes
// (a damaged file, a sibling program's odd values, a short last record): it
// reads without crashing or reading past the record, writes back a record of
// the same length, and what it writes reads back to the same record, so that
// a record loaded and stored again without an edit never changes twice.

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace fuzz {

inline QByteArray bytesOf(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// The record at the input's start: cut to the length, or padded with blanks
// as a short last record is read.
inline QByteArray recordOf(const QByteArray& input, int length)
{
    QByteArray record = input.left(length);
    record.append(length - record.size(), ' ');
    return record;
}

template <class Decode, class Encode>
void checkRecord(const QByteArray& input, int length, Decode decode, Encode encode)
{
    const QByteArray once = encode(decode(recordOf(input, length)));
    if (once.size() != length)
        std::abort();
    if (encode(decode(once)) != once)
        std::abort();
}

// The same for a record type with fromBytes and toBytes.
template <class R> void checkRecordOf(const QByteArray& input)
{
    checkRecord(
        input, R::kLength, [](const QByteArray& bytes) { return R::fromBytes(bytes); },
        [](const R& record) { return record.toBytes(); });
}

// The input's first byte picks which of the record types the rest is.
template <class... Records> int checkPickedRecord(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray input = bytesOf(data + 1, size - 1);
    const std::size_t pick = data[0] % sizeof...(Records);
    std::size_t index = 0;
    ((index++ == pick ? checkRecordOf<Records>(input) : void()), ...);
    return 0;
}

} // namespace fuzz
