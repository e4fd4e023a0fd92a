#pragma once

#include "foundation/SlipRecord.h"
#include "foundation/SlotOwnership.h"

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

using SlotOwnership::Meetings;
using SlotOwnership::SlipFile;
using SlotOwnership::Slips;

const QString& FileName(int file);

// Every record of the file, in order; a short last record is padded with
// blanks. A missing file is put back from the Backup folder when it can be,
// and otherwise holds no record.
std::vector<QByteArray> ReadAll(Program& program, int file);

// Record n (from 1) of the file at a path Resolve gave, read where it lies: a
// short last record is padded with blanks. Empty when no file opens there or
// it holds no record n.
QByteArray ReadRecordAt(const QString& path, qint64 n);

// One row of the summary grid, with the place its record came from, so a
// click loads exactly that record.
struct SummaryRow
{
    int file = Slips;
    qint64 recordNo = 0;
    QDate date;
    QString dateText;
    QString name;
    QString acct;
    QString slipNo; // empty for a meeting
    // The record's whole content, hashed: the row means that record and no
    // other, wherever deletions since have moved it.
    size_t content = 0;
};

// The hash SummaryRow::content holds for a record's bytes.
size_t ContentOf(const QByteArray& record);

// The summary key of a date: its day of the year, plus 999 when its year is
// after today's.
QString JulDateKey(QDate date, QDate today);

// The summary grid's content: its rows, the records of each file, and where
// each file was found, so that a click reads its row's record there again.
struct Summary
{
    std::vector<SummaryRow> rows;
    std::array<int, 2> records{};  // by file
    std::array<QString, 2> paths;  // by file; empty when the file was not read
};

// The rows of Meetings.txt, then Slips.txt, sorted by the full date (a date
// that cannot be read sorts first); rows of one date keep that order.
Summary ReadSummary(Program& program);

} // namespace SlipRecordFiles
