#pragma once

#include "foundation/RecordFile.h"
#include "foundation/SlipRecord.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>

class Program;

namespace DarivadiradUniqueRoutines {

// The files of slip records, by their relative names.
inline const QString kSlipsFile = QStringLiteral("/Slips.txt");
inline const QString kMeetingsFile = QStringLiteral("/Meetings.txt");
inline const QString kUnscheduledSlipsFile = QStringLiteral("/UnscheduledSlips.txt");
inline const QString kCompletedSlipsFile = QStringLiteral("/CompletedSlips.txt");
inline const QString kProjectRecordsFile = QStringLiteral("/ProjectRecords.txt");

// The two files of booked events. Which one a record comes from decides its
// slot text (SlotOwnership), never the record's own event type.
enum SlipFile
{
    Slips = 0,    // service slips and invoiced recurring events
    Meetings = 1, // meetings and recurring events without invoice
};

// kSlipsFile or kMeetingsFile.
const QString& SlipFileName(SlipFile file);
// The file of booked events of that name; nothing for any other name.
std::optional<SlipFile> SlipFileNamed(QStringView name);

// Opens a slip file for reading and writing and sets gRecCount to its number
// of records. A missing file is first put back from the Backup folder and
// only created empty when there is no copy: an empty file left here would
// replace the good copy at the next exit backup.
RecordFile OpenSlipFile(Program& program, const QString& name);

// Appends gSlip to the file (put back from the Backup folder first when it is
// missing) and pushes it to the disk. False when it could not be written.
bool AppendSlipRecord(Program& program, const QString& name);

// Keeps only the meetings dated today or later, by the clock. A record whose
// date cannot be read is kept: dropping it would lose a booking. When every
// record is past, Meetings.txt stays as an empty file. False when the file
// could not be rewritten (it is then as it was).
bool PurgeOldMeetings(Program& program);

// The number of a record in a slip file's content: `hint` when the record
// there is it byte for byte, else the first equal one; 0 when none is. A
// short last record is compared with its missing bytes as blanks.
qint64 FindSlipRecord(const QByteArray& content, const QByteArray& record, qint64 hint = 0);

// True when the slip file is there and holds a record equal to `record` byte
// for byte; a file that cannot be read holds nothing.
bool HoldsSlipRecord(Program& program, const QString& name, const QByteArray& record);

// How taking a record out of a slip file ended.
enum class SlipRecordRemoval
{
    Removed,
    NotHeld,      // no file, or no such record in it; nothing changed
    Unreadable,   // the file is there but cannot be read; nothing changed
    NotDeleted,   // the last stored slip's file stays, or its backup copy does
    NotCompacted, // the file could not be rewritten without it; it is as it was
};

// The record taken out of the slip file: at recordNo when it still holds it,
// else the first record equal to it byte for byte. A file left without
// records stays as an empty file, but for UnscheduledSlips.txt, which goes
// with its backup copy.
SlipRecordRemoval TakeOutSlipRecord(Program& program, const QString& name, const QByteArray& record,
                                    qint64 recordNo = 0);

// TakeOutSlipRecord, answered as true when the record is gone (or was not
// there) and false when the file could not be read or rewritten.
bool RemoveSlipRecord(Program& program, const QString& name, const QByteArray& record,
                      qint64 recordNo = 0);

} // namespace DarivadiradUniqueRoutines
