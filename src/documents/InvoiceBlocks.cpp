/*
 * Holds the blocks the invoice styles share: the title, the customer address, the time box, the
 * table rules and the memo, each drawn on the program's printer at a given position for one Page.
 * Every slot value comes through Page::data, which gives empty text for a blank page and for a row
 * outside the day's 12 slots, so the blocks then print their labels with no data. Each block sets
 * its own colour or font on entry, and several reset the fore colour or font on the way out.
 */
#include "documents/InvoiceBlocks.h"

#include "foundation/CommonDiskRoutines.h"
#include "foundation/PrinterRoutines.h"
#include "foundation/Program.h"
#include "foundation/TextForms.h"

using namespace PrinterRoutines;

namespace InvoiceBlocks {

namespace {

// The address lines from (x, y) down, one each.
void addressLines(const Page& page, double x, double y)
{
    Printer& printer = page.program.printer();
    SetPrintXY(page.program, x, y);
    PrintAt(printer, x, page.data(SlotName));
    PrintAt(printer, x, page.data(SlotStreet));
    PrintAt(printer, x, page.data(SlotCity));
    // The zip line prints only outside the US address style, so US pages have four address lines
    // and others five.
    if (!page.program.config().usaAddress())
        PrintAt(printer, x, page.data(SlotZip));
    PrintAt(printer, x, page.data(SlotTel));
}

} // namespace

QStringList LoadInvoiceMemo(Program& program)
{
    // Found whatever its letter case, and back from its backup copy when lost,
    // as the board finds the memo it shows.
    const QString memo = QStringLiteral("/ServiceInvoiceMemo.txt");
    CommonDiskRoutines& disk = program.disk();
    // An empty list when the memo file is neither there nor restorable.
    if (!disk.FileExistsOrRestore(memo))
        return {};
    return disk.ReadPlainLines(memo);
}

const QString& Page::data(SlotColumn column) const
{
    // A static empty string, so the returned reference stays valid for blank pages and for rows
    // outside 0 to 11.
    static const QString none;
    // For example, row -1, row 12 or any row on a blank page gives the empty text instead of
    // reading outside the day's array.
    if (blank || row < 0 || row >= DayPrintData::kSlots)
        return none;
    return day.rows[row][column];
}

void PrintInvoiceTitle(const Page& page, const QString& title, double x, double y)
{
    Program& program = page.program;
    Printer& printer = program.printer();
    SetPrintXY(program, x, y);
    SetPrinterFont(program, 14, true, true);
    SetPrintColor(program, kDataColour);
    printer.print(title, false);
    // A blank page only ends the title line. Service Order drops two lines and lists the slip, the
    // date and the slot's time label under the title. The other styles put the slip number after
    // the title and the date at 5 inches on the same line.
    if (page.blank) {
        printer.print(QString());
    } else if (page.style == Style::ServiceOrder) {
        SetPrinterFont(program, 10, false, false);
        printer.print(QString());
        printer.print(QString());
        PrintAt(printer, x, QStringLiteral("Service Order # ") + page.data(SlotSlipNo));
        PrintAt(printer, x, QStringLiteral("Scheduled Date ") + page.data(SlotEventDate));
        PrintAt(printer, x, QStringLiteral("Scheduled Time ") + page.slot().timeLabel);
    } else {
        printer.print(page.data(SlotSlipNo), false);
        PrintAt(printer, 5.0, page.data(SlotEventDate));
    }
    // Callers go on in the 10-point body font.
    SetPrinterFont(program, 10, false, false);
}

void PrintCustomerBlock(const Page& page, bool withProblem, double x, double y)
{
    Program& program = page.program;
    Printer& printer = program.printer();
    SetPrintColor(program, kDataColour);
    addressLines(page, x, y);
    if (withProblem) {
        // The reason line prints only when the options ask for it; on a blank page it keeps its
        // label with nothing after it.
        if (page.options.printReason)
            PrintAt(printer, x,
                    QStringLiteral("Problem Reported: ") +
                        TextForms::withoutBlanks(page.blank ? QString() : page.slot().reason));
        // A second copy of the address at 8 inches, starting at the same top as the first.
        addressLines(page, 8.0, y);
    }
    printer.setForeColor(0);
}

void PrintTimeBox(const Page& page, double x, double y, bool withTotals)
{
    Program& program = page.program;
    Printer& printer = program.printer();
    SetPrintColor(program, kDataColour);
    SetPrintXY(program, x, y);
    const QString blanks = QStringLiteral("______:______");
    for (const QString& label : {QStringLiteral("Start Time:"), QStringLiteral("Completion Time:"),
                                 QStringLiteral("Service Time:")}) {
        PrintAt(printer, x, label, false);
        // Each label and its blanks share a line, with the blanks 1.5 inches right of the label.
        PrintAt(printer, x + 1.5, blanks);
    }
    if (!withTotals)
        return;
    printer.print(QString());
    SetPrinterFont(program, 12, false, false);
    // The totals are red on every printer: the field team's eye goes there.
    printer.setForeColor(kRed);
    PrintAt(printer, x, QStringLiteral("INVOICE TOTAL  ____________"));
    PrintAt(printer, x, QStringLiteral("PAID IN FULL                    _____"));
    PrintAt(printer, x, QStringLiteral("CHARGE TO ACCOUNT   _____"));
}

void DrawInvoiceRules(const Page& page, int x1, int x2, int y, int count)
{
    Program& program = page.program;
    Printer& printer = program.printer();
    SetPrintColor(program, kBorderColour);
    printer.setDrawWidth(1);
    // count rules a quarter inch (360 twips) apart, starting at y, each from x1 to x2.
    for (int i = 0; i < count; ++i)
        printer.line(x1, y + 360.0 * i, x2, y + 360.0 * i);
    // Service Order draws its eleven fixed verticals and returns, skipping the other styles'
    // column lines and the width-2 line.
    if (page.style == Style::ServiceOrder) {
        struct Vertical
        {
            double x, from, to;
        };
        const Vertical verticals[] = {
            {double(x1), 3960, 10080}, {6336, 3960, 7560}, {9360, 3960, 7920},
            {10800, 3960, 10080},      {1296, 7920, 9720}, {3960, 7920, 9720},
            {4896, 7920, 9720},        {5832, 7920, 9720}, {6408, 7920, 9720},
            {10008, 7920, 9720},       {9072, 7920, 10080}};
        for (const Vertical& v : verticals)
            printer.line(v.x, v.from, v.x, v.to);
        return;
    }
    // Five column lines from 4320 to 9360 twips, the first at x1.
    for (const double x : {double(x1), 2160.0, 5760.0, 7200.0, 8640.0})
        printer.line(x, 4320, x, 9360);
    printer.setDrawWidth(2);
    printer.line(6480, 9360, 8640, 9936, true);
    // Later rules of the job (and the next job) start from hairlines again.
    printer.setDrawWidth(1);
}

void PrintInvoiceMemo(const Page& page, double x, double y)
{
    Program& program = page.program;
    Printer& printer = program.printer();
    // Black without colour printing, whatever colour the page used last (the
    // Service Order's red total comes just before its memo).
    printer.setForeColor(program.config().ckColor == 1 ? kRed : 0);
    // Nothing prints unless the memo is both switched on and loaded, and the colour is reset to
    // black either way.
    if (page.options.addMemo && !page.options.memo.isEmpty()) {
        printer.setCurrentY(y * kTwipsPerInch);
        for (const QString& text : page.options.memo)
            PrintWrapped(program, x * kTwipsPerInch, printer.currentY(), 2880, text);
    }
    printer.setForeColor(0);
}

} // namespace InvoiceBlocks
