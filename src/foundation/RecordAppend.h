#pragma once

#include <QByteArray>
#include <QString>

class CommonDiskRoutines;

// A record appended as one step of a change that spans files. The change
// notes, before it appends, the byte offset where the record goes; the
// record's bytes there then say exactly whether the append was done, half
// done (a crash or a full disk tore it) or not done, even where another
// record of the file is byte for byte the same.
namespace RecordAppend {

// Where the next record of a file of `size` bytes goes: after its last whole
// record (a torn tail is cut before the append, never counted).
qint64 Position(qint64 size, int length);

// The record at `at`: true when it is there, whole, already; a torn tail is
// cut back to `at` first, then the record appended. A file another program
// has changed meanwhile (shorter than `at`, or other bytes there) gets the
// record at its end unless it holds it after `at` already.
bool Once(CommonDiskRoutines& disk, const QString& file, int length, qint64 at,
          const QByteArray& record);

// Takes back what an append at `at` wrote of the record, whole or in part;
// other bytes there are left alone. True when nothing of it stays.
bool TakeBack(CommonDiskRoutines& disk, const QString& file, int length, qint64 at,
              const QByteArray& record);

} // namespace RecordAppend
