#pragma once

#include "foundation/RecordFile.h"
#include "foundation/SlipRecord.h"

#include <QString>

class Program;

namespace DarivadiradUniqueRoutines {

// The files of slip records, by their relative names.
inline const QString kSlipsFile = QStringLiteral("/Slips.txt");
inline const QString kMeetingsFile = QStringLiteral("/Meetings.txt");
inline const QString kUnscheduledSlipsFile = QStringLiteral("/UnscheduledSlips.txt");
inline const QString kCompletedSlipsFile = QStringLiteral("/CompletedSlips.txt");
inline const QString kProjectRecordsFile = QStringLiteral("/ProjectRecords.txt");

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

} // namespace DarivadiradUniqueRoutines
