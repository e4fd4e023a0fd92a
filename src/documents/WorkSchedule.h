#pragma once

#include "documents/DayPrintData.h"

#include <vector>

class Program;

// A team's "Daily Work Schedule" for one day: the whole day of twelve hours
// on plain paper (portrait), or the working day of eight hours on perforated
// paper (landscape) with a ruled grid and the team's "COMPLETION REPORT".
namespace WorkSchedule {

enum class Length
{
    TwelveHours,
    EightHours
};

// The slot rows the sheet prints: all twelve, or the eight from the first
// working hour on (startHour 8: the slots of 8AM to 4PM, as the board has no
// slot for noon).
std::vector<int> sheetRows(Length length, int startHour);

// Draws the schedule on the program's printer, orientation and font set up
// first; the caller runs it as a print job.
void PrintWorkSchedule(Program& program, const DayPrintData& day, Length length);

} // namespace WorkSchedule
