#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Reads a file of fixed-length records from its start to its end in blocks of
// whole records, into one buffer per thread that every read reuses. A large
// slip or history file read whole into a fresh buffer at every action had the
// allocator map tens of megabytes, fault every page in and hand them back at
// the free, at each action again; a block read touches the same few hundred
// kilobytes every time and holds no more of the file than that.
namespace RecordBlocks {

// Gets a block of whole records: `bytes` points at `count` records of the
// length asked for, in file order. Returns false to stop reading.
using BlockReader = std::function<bool(const char* bytes, qsizetype count)>;

// Gives every whole record of the file at the path to `take`, in blocks, and
// the bytes of a short last record, if any, to `tail`. A record another
// program appends while the file is read is read too, as a read to the end
// always did. False when the file cannot be opened or a read fails (what was
// given to `take` before then stands).
bool Read(const QString& path, int length, const BlockReader& take, QByteArray* tail = nullptr);

} // namespace RecordBlocks
