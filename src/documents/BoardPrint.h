#pragma once

#include "documents/DayPrintData.h"
#include "documents/InvoiceBlocks.h"
#include "documents/WorkSchedule.h"

#include <QStringList>

#include <optional>
#include <vector>

class Program;

// What the board's "&Print" prints: the day's invoices in the chosen style,
// blank invoices, or the work schedules of one team or of all teams. Plain
// code over the days the board gathered, so the whole run can be followed
// on a recording printer.
namespace BoardPrint {

enum class Mode
{
    Schedules, // the board's "Daily Work Schedules" screen
    Invoices   // the board's "Service Invoices" screen
};

struct Request
{
    Mode mode = Mode::Invoices;
    InvoiceBlocks::Style style = InvoiceBlocks::Style::StandardField;
    int blankCount = 0; // BlankCount
    InvoiceBlocks::Options options;
    WorkSchedule::Length length = WorkSchedule::Length::EightHours;
    // Invoices: the team's day. Schedules: the team's day, or for "All
    // Teams" every team's day in the order they print (the last team first).
    std::vector<DayPrintData> days;
    bool allTeams = false; // "All Teams" was chosen in the team list
};

struct Outcome
{
    // False when the first printer dialog was cancelled: nothing was printed
    // and print mode goes on (the paper frame stays).
    bool started = false;
    // The names of the jobs that printed, in order.
    QStringList printed;
    int cancelled = 0; // documents whose printer dialog was cancelled
    int failed = 0;    // jobs abandoned after a failure
};

// Runs the printing of the board's "&Print": its printer dialog first, then
// the documents, each with the dialogs, cancels and failures of its kind. A
// pending blank count always prints blank invoices, whatever style is
// ticked. The printer's copies are back to 1 after an invoice run.
Outcome Print(Program& program, const Request& request);

// The answer to "Print Blank Invoices": a whole number from 0 to 255, blanks
// around it allowed; nullopt for anything else.
std::optional<int> ParseBlankCount(const QString& answer);

} // namespace BoardPrint
