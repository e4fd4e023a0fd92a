#pragma once

#include <QString>

#include <limits>
#include <optional>

class Program;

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
// Counter.txt is of today, else 1; then gSlipNo, and Counter.txt written
// back. False when Counter.txt could not be written.
bool LoadSlipCounter(Program& program);
// Counter.txt: gCounterDay in quotes and gCounter, one line.
bool SaveCounter(Program& program);

// Continuous style: gSlipSeq from SlipNo.txt (1000 when it is missing or
// unreadable), shown in the configuration's txtNextSlip and made the current
// slip number.
void LoadSlipNumber(Program& program);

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
