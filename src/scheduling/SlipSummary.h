#pragma once

#include "foundation/SlipFiles.h"
#include "foundation/SlipRecord.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include <array>
#include <limits>
#include <vector>

class Program;

// The booked events as the slip browser sees them: the records of Slips.txt
// (service slips and invoiced recurring events) and Meetings.txt (meetings
// and recurring events without invoice), each read whole, once per action.
namespace SlipSummary {

using DarivadiradUniqueRoutines::Meetings;
using DarivadiradUniqueRoutines::SlipFile;
using DarivadiradUniqueRoutines::Slips;

// Every record of the file, in order; a short last record is padded with
// blanks. A missing file is put back from the Backup folder when it can be,
// and otherwise holds no record.
std::vector<QByteArray> ReadAll(Program& program, SlipFile file);

// The number of records of the file and record n (from 1) of it, read where
// it lies: a walk through a large file reads the record it shows, not the
// file. The record is empty when n is not one of them; a missing file is put
// back from the Backup folder when it can be, and otherwise holds no record.
struct CountedRecord
{
    qint64 count = 0;
    QByteArray record;
};
CountedRecord ReadCounted(Program& program, SlipFile file, qint64 n);

// Record n (from 1) of the file at a path Resolve gave, read where it lies: a
// short last record is padded with blanks. Empty when no file opens there or
// it holds no record n.
QByteArray ReadRecordAt(const QString& path, qint64 n);

// One row of the summary grid: where its record lies in its file, its date,
// and what tells its record from any other. A busy office's files hold a
// hundred thousand records and a screenful of rows is shown, so a row keeps
// only what its texts are made of, and they are made when the grid shows them.
struct SummaryRow
{
    static constexpr qint32 kNoDay = std::numeric_limits<qint32>::min();

    quint64 check = 0;   // the record's bytes hashed
    qint32 day = kNoDay; // the Julian day of the date; kNoDay when unreadable
    quint32 textAt = 0;  // where its texts begin in the summary's texts
    qint32 file = Slips;
    qint32 recordNo = 0; // from 1
};

// The summary key of a date: its day of the year, plus 999 when its year is
// after today's.
QString JulDateKey(QDate date, QDate today);

// The summary grid's content: its rows, the records of each file, where each
// file was found, so that a click reads its row's record there again, and the
// texts of each row as its record held them at the opening, which the grid
// shows whatever has changed since.
struct Summary
{
    // The fields of a record the grid shows.
    enum Text
    {
        Date,
        Account,
        Name,
        SlipNo,
        TextCount
    };

    std::vector<SummaryRow> rows;
    std::array<int, 2> records{}; // by file
    std::array<QString, 2> paths; // by file; empty when the file was not read
    // Each row's texts: their lengths (a byte each), then their bytes, with
    // the padding at their ends left out.
    QByteArray texts;
    // The rows as read, before they are put in order; kept for the next
    // opening's memory.
    std::vector<SummaryRow> unsorted;

    QDate date(const SummaryRow& row) const
    {
        return row.day == SummaryRow::kNoDay ? QDate() : QDate::fromJulianDay(row.day);
    }
    // A field of the row's record as the grid shows it, without its padding.
    QString text(const SummaryRow& row, Text field) const;
    // Whether the record (a whole one, as read from its file) is the one the
    // row was made from: the same bytes, as far as a 64-bit hash of them and
    // the row's texts tell.
    bool isListed(const SummaryRow& row, QByteArrayView record) const;
};

// Where the summary's files are, by file: empty for one that is missing (and
// no backup copy could be put back) or is no file.
using SummaryPaths = std::array<QString, 2>;
SummaryPaths LocateSummaryFiles(Program& program);

// The rows of Meetings.txt, then Slips.txt, where LocateSummaryFiles found
// them, sorted by the full date (a date that cannot be read sorts first);
// rows of one date keep that order. The summary given is filled anew; its
// buffers are used again, so a listing opened again and again does not ask
// the system for its memory each time. It touches nothing of the program, so
// it may run on a thread of its own while the window is built.
void ReadSummary(const SummaryPaths& paths, Summary& summary);

} // namespace SlipSummary
