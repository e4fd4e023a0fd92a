#pragma once

#include "foundation/SlipFiles.h"
#include "foundation/SlipRecord.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include <array>
#include <vector>

class Program;

// The booked events as the slip browser sees them: the records of Slips.txt
// (service slips and invoiced recurring events) and Meetings.txt (meetings
// and recurring events without invoice), each read whole, once per action.
namespace SlipRecordFiles {

using DarivadiradUniqueRoutines::Meetings;
using DarivadiradUniqueRoutines::SlipFile;
using DarivadiradUniqueRoutines::Slips;

// Every record of the file, in order; a short last record is padded with
// blanks. A missing file is put back from the Backup folder when it can be,
// and otherwise holds no record.
std::vector<QByteArray> ReadAll(Program& program, int file);

// The number of records of the file and record n (from 1) of it, read where
// it lies: a walk through a large file reads the record it shows, not the
// file. The record is empty when n is not one of them; a missing file is put
// back from the Backup folder when it can be, and otherwise holds no record.
struct CountedRecord
{
    qint64 count = 0;
    QByteArray record;
};
CountedRecord ReadCounted(Program& program, int file, qint64 n);

// Record n (from 1) of the file at a path Resolve gave, read where it lies: a
// short last record is padded with blanks. Empty when no file opens there or
// it holds no record n.
QByteArray ReadRecordAt(const QString& path, qint64 n);

// One row of the summary grid: where its record lies in the listing's copy of
// its file, and its date. The texts the grid shows are made from the record's
// bytes when the grid shows them: a busy office's files hold a hundred
// thousand records, and a screenful of rows is shown.
struct SummaryRow
{
    qint64 day = 0; // the Julian day of the date; QDate's null day when unreadable
    qint32 file = Slips;
    qint32 recordNo = 0; // from 1
};

// The summary key of a date: its day of the year, plus 999 when its year is
// after today's.
QString JulDateKey(QDate date, QDate today);

// The summary grid's content: its rows, the records of each file, where each
// file was found, so that a click reads its row's record there again, and the
// files' bytes as they were read, which the rows' texts come from. The grid
// shows the files as they were at its opening, whatever has changed since.
struct Summary
{
    std::vector<SummaryRow> rows;
    std::array<int, 2> records{};     // by file
    std::array<QString, 2> paths;     // by file; empty when the file was not read
    std::array<QByteArray, 2> content; // by file; a short last record padded with blanks

    // The row's record as it was read.
    QByteArrayView record(const SummaryRow& row) const;
    QDate date(const SummaryRow& row) const { return QDate::fromJulianDay(row.day); }
    // A field of the row's record as the grid shows it, without its padding.
    QString text(const SummaryRow& row, QString SlipRecord::*member) const;
};

// The rows of Meetings.txt, then Slips.txt, sorted by the full date (a date
// that cannot be read sorts first); rows of one date keep that order. The
// summary given is filled anew; its buffers are used again, so a listing
// opened again and again does not ask the system for its memory each time.
void ReadSummary(Program& program, Summary& summary);

} // namespace SlipRecordFiles
