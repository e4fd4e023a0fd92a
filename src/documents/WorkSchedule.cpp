/*
 * Prints a team's day as a work schedule: landscape for eight hours, with a ruled grid and a
 * completion list on the right, or portrait for twelve hours. PrintWorkSchedule takes the sheet's
 * rows from sheetRows and hands them to a Sheet, which holds the printer, the day and those rows.
 * The Sheet prints the header, then one 0.75-inch band per row, with each event's details at its
 * first printed hour. Font settings carry from one step to the next, so the body starts with
 * whatever the header left in force.
 */
#include "documents/WorkSchedule.h"

#include "foundation/PrinterRoutines.h"
#include "foundation/Program.h"
#include "foundation/TextForms.h"

#include <algorithm>

using namespace PrinterRoutines;

namespace WorkSchedule {

namespace {

constexpr double kFirstRowY = 1.35;
constexpr double kRowStep = 0.75;
// A slot holding this text prints only its hour label.
const QString kFree = QStringLiteral("No Event Scheduled");

struct Sheet
{
    Program& program;
    Printer& printer;
    const DayPrintData& day;
    Length length;
    std::vector<int> rows;

    bool eightHours() const { return length == Length::EightHours; }

    void text(const QString& s, bool endLine = true) { printer.print(s, endLine); }

    void PrintScheduleHeader()
    {
        const QString date = TextForms::shortDate(day.date);
        SetPrinterFont(program, 15, true, false);
        SetPrintXY(program, 1.0, 0.3);
        text(QStringLiteral("Daily Work Schedule"));
        SetPrintXY(program, 1.0, 0);
        text(QStringLiteral("Assigned to : ") + day.teamName);
        SetPrintXY(program, 1.0, 0);
        text(QStringLiteral("Date: ") + date);
        SetPrintXY(program, 0.75, 1.1);
        printer.setFontSize(10);
        if (eightHours()) {
            text(QStringLiteral("Account Information"), false);
            SetPrintXY(program, 3.25, 0);
            text(QStringLiteral("Problem"), false);
            SetPrintXY(program, 4.85, 0);
            text(QStringLiteral("Times"), false);
            SetPrintXY(program, 6.1, 0);
            text(QStringLiteral("Total Time"));
            SetPrinterFont(program, 10, true, true);
            SetPrintXY(program, 8.0, 0.3);
            text(QStringLiteral("COMPLETION REPORT"));
            SetPrinterFont(program, 10, true, false);
            SetPrintXY(program, 8.0, 0);
            text(QStringLiteral("Date: ") + date);
            SetPrintXY(program, 8.0, 0);
            text(day.teamName);
            SetPrinterFont(program, 12, false, false);
        } else {
            text(QStringLiteral("Time  /  Account Info"), false);
            SetPrintXY(program, 4.5, 0);
            text(QStringLiteral("Project Event/Reason"));
        }
    }

    // The row whose details an event printed at row shows: the event's own
    // first row, even when the sheet starts in the middle of the event.
    int eventStart(int row) const
    {
        // Example: rows 2 to 4 are equal and the sheet starts at row 3; eventStart(3) returns 2,
        // so the details come from row 2.
        while (row > 0 && day.rows[row - 1].text == day.rows[row].text)
            --row;
        return row;
    }

    void PrintScheduleBody()
    {
        // The bold of the header stays until the first street line: the
        // 12-hour sheet's first names print bold, as they always have.
        printer.setFontSize(9);
        double y = kFirstRowY;
        for (std::size_t k = 0; k < rows.size(); ++k) {
            const int row = rows[k];
            const QString& cell = day.rows[row].text;
            SetPrintXY(program, 0.75, y);
            text(day.rows[row].hourLabel);
            // An event spanning several rows prints once, at the first of its rows on the sheet;
            // its later rows show only their hours.
            const bool firstHour = k == 0 || cell != day.rows[rows[k - 1]].text;
            if (cell != kFree && firstHour)
                event(eventStart(row), cell, y);
            y += kRowStep;
        }
    }

    void event(int source, const QString& cell, double y)
    {
        // Name, street, city and, outside the USA, the postal code follow at 0.75 inch, each on
        // its own line under the hour label.
        const SlotPrintData& slot = day.rows[source];
        SetPrintXY(program, 0.75, 0);
        text(slot[SlotName]);
        printer.setFontBold(true);
        SetPrintXY(program, 0.75, 0);
        text(slot[SlotStreet]);
        printer.setFontBold(false);
        SetPrintXY(program, 0.75, 0);
        text(slot[SlotCity]);
        if (!program.config().usaAddress()) {
            SetPrintXY(program, 0.75, 0);
            text(slot[SlotZip]);
        }
        // A recurring event always goes on to its telephone and reason; any other event without a
        // telephone stops after its address.
        if (!cell.contains(QLatin1String("Recurring")) && slot[SlotTel].isEmpty())
            return;
        // The telephone and reason return to the row's top line, in the columns to the right of
        // the address.
        printer.setCurrentX(2.0 * kTwipsPerInch);
        printer.setCurrentY(y * kTwipsPerInch);
        text(slot[SlotTel]);
        // A reason containing "Mtg - " prints as "Customer Meeting"; any other reason is passed
        // through TextForms::withoutBlanks.
        const QString reason = slot.reason.contains(QLatin1String("Mtg - "))
                                   ? QStringLiteral("Customer Meeting")
                                   : TextForms::withoutBlanks(slot.reason);
        if (eightHours()) {
            // The reason wraps within 2160 twips (1.5 inches), starting at 4320 (3 inches), in the
            // Problem column.
            PrintWrapped(program, 4320, printer.currentY(), 2160, reason);
            printer.setCurrentX(4.5 * kTwipsPerInch);
            printer.setCurrentY(y * kTwipsPerInch);
            text(QStringLiteral("Start ______:______"));
            printer.setFontBold(false);
            text(QString());
            SetPrintXY(program, 4.5, 0);
            text(QStringLiteral("Stop ______:______"));
        } else {
            printer.setCurrentX(4.5 * kTwipsPerInch);
            printer.setCurrentY(y * kTwipsPerInch);
            text(reason);
        }
    }

    void PrintCompletionReport()
    {
        // The grid boxes the schedule's four columns: verticals at about 0.69, 2.92, 4.44, 5.76
        // and 7.15 inches, a heading line at 1850, then eight rows of 1080 twips (0.75 inch),
        // matching kRowStep.
        constexpr double left = 1000, right = 10300, top = 1520, head = 1850, step = 1080;
        // 1850 + 8 × 1080 = 10490 twips, the bottom of the eighth row.
        const double bottom = head + 8 * step;
        printer.setDrawWidth(1);
        printer.lineColored(left, top, right, top, 0);
        printer.lineColored(left, head, right, head, 0);
        for (int k = 1; k <= 8; ++k)
            printer.lineColored(left, head + step * k, right, head + step * k, 0);
        for (const double x : {1000.0, 4200.0, 6400.0, 8300.0, 10300.0})
            printer.lineColored(x, top, x, bottom, 0);
        PrintCompletionList();
    }

    void PrintCompletionList()
    {
        printer.setFontSize(10);
        // The list stands at 7.5 inches, right of the grid, in the same 0.75-inch bands as the
        // schedule's rows.
        const double x = 7.5;
        double y = kFirstRowY;
        for (std::size_t k = 0; k < rows.size(); ++k) {
            const SlotPrintData& slot = day.rows[rows[k]];
            const QString& slip = slot[SlotSlipNo];
            // A slip prints once per run of rows carrying the same slip number; rows without a
            // slip number print nothing but still take up their band.
            if (!slip.isEmpty() && (k == 0 || slip != day.rows[rows[k - 1]][SlotSlipNo]))
                PrintCompletionData(slot, x, y);
            y += kRowStep;
        }
    }

    void PrintCompletionData(const SlotPrintData& slot, double x, double y)
    {
        SetPrintXY(program, x, y);
        text(slot[SlotName], false);
        SetPrintXY(program, x + 1.9, 0);
        text(QStringLiteral("___Collected"));
        SetPrintXY(program, x, 0);
        text(slot[SlotSlipNo], false);
        SetPrintXY(program, x + 1.9, 0);
        text(QStringLiteral("___Invoiced"));
        SetPrintXY(program, x, 0);
        text(QStringLiteral("AMOUNT    _______________"), false);
        SetPrintXY(program, x + 1.9, 0);
        text(QStringLiteral("___from Office"));
    }
};

} // namespace

std::vector<int> sheetRows(Length length, int startHour)
{
    std::vector<int> rows;
    if (length == Length::TwelveHours) {
        for (int r = 0; r < DayPrintData::kSlots; ++r)
            rows.push_back(r);
        return rows;
    }
    // Slot r is the hour 6 + r before noon; the first working hour 7 or 8
    // starts the sheet at slot 1 or 2. A start hour out of that range still
    // gives eight slots of the day.
    const int first = std::clamp(startHour - 6, 0, DayPrintData::kSlots - 8);
    for (int r = first; r < first + 8; ++r)
        rows.push_back(r);
    return rows;
}

void PrintWorkSchedule(Program& program, const DayPrintData& day, Length length)
{
    // Eight hours print landscape, which leaves room for the grid and the completion list beside
    // the schedule.
    SetupPrinter(
        program,
        length == Length::EightHours ? QStringLiteral("Landscape") : QStringLiteral("Portrait"), 1);
    Sheet sheet{program, program.printer(), day, length,
                sheetRows(length, program.vars().gStartHour)};
    sheet.PrintScheduleHeader();
    sheet.PrintScheduleBody();
    if (length == Length::EightHours)
        sheet.PrintCompletionReport();
}

} // namespace WorkSchedule
