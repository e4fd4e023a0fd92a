#pragma once

#include "foundation/ChangeJournal.h"
#include "foundation/TeamDayStore.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <optional>

class Program;

// A booking touches two files, its team-day file and its slip file (three or
// four when it replaces a record: a rescheduled slip, a stored slip booked at
// last). No file system changes two files in one step, so the booking is
// first written down whole in the change journal (ChangeJournal.h); the
// files are then changed one by one, each step marked, and the journal
// removed. A crash in between leaves the journal, and start-up finishes the
// booking from it or, when its day was never marked written, takes back
// what it wrote: every booked slot has its record, every record its slots,
// and a replaced record is gone only once its successor is stored.
namespace BookingJournal {

// A team's day as the change leaves it.
struct Day
{
    QDate date;
    QString team;
    DarivadiradUniqueRoutines::DaySlots slots;
};

struct Booking
{
    QString file;      // the slip file of the new record
    QByteArray record; // the new record, SlipRecord::kLength bytes
    Day day;           // its day, with its hours taken
    // The day as it was before, put back should the record not be stored
    // (never written to the journal: start-up tells the two apart by the day
    // file itself).
    DarivadiradUniqueRoutines::DaySlots dayBefore;
    // A record the booking replaces, removed once the new one is stored.
    QString replacedFile;
    QByteArray replaced;
    qint64 replacedNo = 0; // where it was last seen, 0 when not known
    // The replaced record's hours on its own day, when that is another day
    // or team than the new one's (on the same day `day` frees them): the
    // text each of its slots holds, empty for the slots of others. Such a
    // slot is freed only while it still holds that text, so finishing late
    // never frees what was booked there since.
    std::optional<Day> replacedDay;
};

enum class Result
{
    Stored,
    NothingStored,          // the journal or the day could not be written
    RecordNotStored,        // the day was put back; nothing is booked
    RecordNotStoredDayKept, // and the day could not be put back
    ReplacedNotRemoved,     // booked; the replaced record stays until start-up
    // A change left pending, finished first, moved what the booking was made
    // against; nothing is stored:
    DayChanged,   // its day no longer holds what it held before
    ReplacedGone, // the record it replaces is no longer on file
};

// Stores the booking in the order above, after finishing one left pending;
// the booking's facts are checked against the files as that leaves them.
// The caller has taken the slip number already (TakeSlipNumber) and tells
// the user what the result means.
Result Store(Program& program, const Booking& booking);

// The journal's kind of a booking, and its repair (ChangeKinds.cpp).
inline const QString kKind = QStringLiteral("Booking");
ChangeJournal::Outcome Repair(Program& program, const ChangeJournal::Entry& entry);
ChangeJournal::Guarded Guards(const ChangeJournal::Entry& entry);

} // namespace BookingJournal
