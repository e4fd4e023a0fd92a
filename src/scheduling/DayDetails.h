#pragma once

#include "foundation/SlipRecord.h"
#include "foundation/SlotColumn.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <array>

class Program;

// What the board's day view and its printouts show for one team's day: for
// every slot the booking's customer, address, telephone and reason, taken
// from the slip records of Slips.txt and Meetings.txt.
struct DayDetails
{
    // Rows 0..11 are slots 1..12.
    std::array<SlotColumns, 12> slotData;
    // The record's reason as stored, padding included.
    std::array<QString, 12> slotReason;
    // The day view's box text, the customer in its tag, the telephone in the
    // tag of its hour label.
    std::array<QString, 12> hourText;
    std::array<QString, 12> hourTag;
    std::array<QString, 12> labelTag;
    // The start row of the last record placed.
    int slotRow = 0;
};

namespace DayScan {

// The text a slot of the day view shows while nothing is booked there.
QString freeHourText();

// Whether a stored record's event date is the day, as the scan takes it: the
// date field trimmed and read as M/d/yyyy or MM/dd/yyyy. A scan asks this of
// every record of both files, so the field's bytes rule out the records of
// other days before any text is made of them.
class EventDateTest
{
public:
    explicit EventDateTest(QDate date);

    bool matches(const QByteArray& record) const;
    // The same, given the record's date field.
    bool matchesField(QByteArrayView dateField) const;

private:
    QDate m_date;
    // The day without a leading zero, "/" and the year: part of every way
    // of writing the date that reads as the day.
    QByteArray m_dayAndYear;
};

// Fills the details of a day from the records of the two slip files (all of
// them, or only those of the day: RecordsOfDay), end to end. A record fills only the slots it owns
// (SlotOwnership: its range, and a grid text that is its own booking), so a stale or conflicting
// record never takes over another booking's slot; where two records own one slot the firmer claim
// keeps it (SlotOwnership::DayOwners), of equal ones the first read. grid holds the slot texts of
// slots 1..12 (index 0..11), slotTime the labels gSlotTime[1..12].
DayDetails Scan(const QByteArray& slips, const QByteArray& meetings, QDate date,
                const QString& team, const std::array<QString, 12>& grid,
                const std::array<QString, 13>& slotTime, bool usaAddress);

// The records of the slip file (kSlipsFile or kMeetingsFile) dated on the
// day, as EventDateTest takes it, end to end in file order: what Scan needs of
// the file for any team. The file is read in reused blocks, so a day costs no
// memory for the years the file keeps. Empty when FileExistsOrRestore does not find
// the file or it cannot be read.
QByteArray RecordsOfDay(Program& program, const QString& name, QDate date);

// The booked slots of a team on each day of the month of `month`, from
// `today` on (element d for day d; 0 for past days, days without a file and
// days whose slots are all free). Each day's file is read once.
std::array<int, 32> BookedSlotsOfMonth(Program& program, QDate month, int team, QDate today);

} // namespace DayScan
