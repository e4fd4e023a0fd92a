#pragma once

#include "foundation/SlipRecord.h"
#include "foundation/SlotOwnership.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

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

// One row of the summary grid, with the place its record came from, so a
// click loads exactly that record.
struct SummaryRow
{
    int file = Slips;
    qint64 recordNo = 0;
    QDate date;
    QString dateText;
    QString eventType; // "Sevice Attn" for a service slip, empty for a meeting
    QString name;
    QString acct;
    QString julDate;
    QString slipNo;
    // The record's whole content, hashed: the row means that record and no
    // other, wherever deletions since have moved it.
    size_t content = 0;
};

// The hash SummaryRow::content holds for a record's bytes.
size_t ContentOf(const QByteArray& record);

// The summary key of a date: its day of the year, plus 999 when its year is
// after today's.
QString JulDateKey(QDate date, QDate today);

// The rows of Meetings.txt, then Slips.txt, sorted by the full date (a date
// that cannot be read sorts first); rows of one date keep that order.
std::vector<SummaryRow> ReadSummary(Program& program, QDate today, int* meetings = nullptr,
                                    int* slips = nullptr);

} // namespace SlipRecordFiles
