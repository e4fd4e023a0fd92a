#pragma once

#include <QDate>
#include <QString>

#include <limits>
#include <optional>

class Program;

namespace BookingJournal {
enum class Result;
}

// The two styles of slip numbers. gSlipNo always holds the number the next
// service slip gets:
// - daily (the configuration's ckSlipStyle ticked): "SA" + today's day of the
//   year + "-" + a counter that starts at 1 each day, kept in Counter.txt;
// - continuous (ckSlipStyle cleared): a number that counts up from the one the
//   setup stored, kept in SlipNo.txt (1000 when there is none).
//
// Slip numbers must never repeat, and a slip's number field holds at most ten
// characters. So neither style wraps at its largest value: the number after it
// is refused, and gSlipNo is then empty, meaning "no number left" until the
// next day (daily) or until the setup stores a new starting number
// (continuous). The one who books a service slip refuses to book while gSlipNo
// is empty. The refusal is also kept in the files (a counter or number past
// the largest), so starting the program again does not hand out the last
// number a second time.
namespace DarivadiradUniqueRoutines {

// The largest daily counter: "SA365-9999" just fills the ten characters of
// the slip number field, and one limit for every day keeps the rule simple.
inline constexpr int kMaxDailyCounter = 9999;
inline constexpr qint32 kMaxSlipSeq = std::numeric_limits<qint32>::max();
inline constexpr qint32 kFirstSlipSeq = 1000;

// Daily style: today's day (always from the clock, never from gDayOfYear,
// which the board sets to the date it shows), the stored counter when
// Counter.txt is of today, else 1, and in any case past every number of
// today already stored in Slips.txt, Meetings.txt and CompletedSlips.txt (so
// a counter file that is missing, damaged, put back from an old backup copy
// or left behind by a crash never hands out a number twice); then gSlipNo,
// and Counter.txt written back. False when Counter.txt could not be written.
bool LoadSlipCounter(Program& program);
// Counter.txt: gCounterDay in quotes and gCounter, one line.
bool SaveCounter(Program& program);

// Continuous style: gSlipSeq from SlipNo.txt (1000 when it is missing or
// unreadable), taken past every number at or above it that the slip files
// already hold, shown in the configuration's txtNextSlip and made the current
// slip number.
void LoadSlipNumber(Program& program);

// Takes gSlipNo for a service slip about to be stored: the numbering moves
// past it and the next number is written to Counter.txt (daily) or SlipNo.txt
// (continuous), on the disk, before the caller writes the number anywhere.
// So whatever happens afterwards, the stored counter is ahead of every number
// in use. The number taken; nothing when none is left (gSlipNo empty) or the
// counter could not be written (then nothing moved, and the caller says so).
std::optional<QString> TakeSlipNumber(Program& program);
// Puts back the number just taken when nothing was stored with it: the
// counter goes back to it, on the disk too. Only the last number taken can
// come back; false for any other or when the counter could not be written
// (the number is then simply never used).
bool GiveBackSlipNumber(Program& program, const QString& number);

// Whether a booking's record is stored, whatever became of a record it
// replaces (that one goes at the next start at the latest).
bool IsBooked(BookingJournal::Result result);
// After a booking stored with a number just taken: the number goes back
// when no file holds it, that is when nothing was booked and the day was put
// back as it was. A day that could not be put back still shows the number,
// so it stays used. True when the number went back.
bool SettleBookedSlipNumber(Program& program, const QString& number, BookingJournal::Result result);

// The highest slip number of the daily style for that day of the year that
// the slip files hold (Slips.txt, Meetings.txt, CompletedSlips.txt) on a
// record of an event dated `from` or later, or whose date cannot be read; 0
// when there is none. The files are read once, in large blocks, and only a
// record whose number field starts with "SA<day>-" is looked at further.
int HighestStoredDailyCounter(Program& program, int day, QDate from);
// The highest continuous slip number at or above `from` that the slip files
// hold; 0 when there is none.
qint64 HighestStoredSlipSeq(Program& program, qint64 from);

// After a service slip was saved: the next number of the current style. Under
// the daily style the caller saves Counter.txt afterwards; under the
// continuous style SlipNo.txt is written here. False, after telling the user,
// when the largest number has been reached; false without a message when
// SlipNo.txt could not be written.
bool AdvanceSlipNumber(Program& program);

// The setup's writer of the next continuous number: the configuration's
// txtNextSlip when it is a whole number from 1 to 2147483647 (a fraction is
// rounded to the nearest, halves to even) becomes gSlipSeq and is written to
// SlipNo.txt. Anything else is refused with "The Slip Number MUST be Numeric"
// and sets the configuration's slipError; SlipNo.txt and gSlipSeq stay as
// they were. A number accepted clears slipError. False when refused or when
// the file could not be written.
bool SaveSlipNo(Program& program);

// The number txtNextSlip stands for, when the setup may accept it.
std::optional<qint32> ParseNextSlip(const QString& text);

} // namespace DarivadiradUniqueRoutines
