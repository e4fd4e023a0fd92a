/*
 * Draws the three invoice styles, one page at a time, onto the program's printer. Each public
 * routine sets up the paper and then places fixed headings, rules and data blocks at absolute
 * positions given in inches or in twips (1440 to the inch). The file-local pieces work through the
 * printer's current position, font and fore colour, so their order in each style matters: a piece
 * that ends a line or changes colour leaves that state for the next piece. Slot data comes through
 * the Page. Preset services and items come from the program's item catalogue and price tables,
 * capped by the room on each form.
 */
#include "documents/FieldInvoices.h"

#include "foundation/CommonDiskRoutines.h"
#include "foundation/GenericForm.h"
#include "foundation/PrinterRoutines.h"
#include "foundation/Program.h"
#include "foundation/TextForms.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

using namespace InvoiceBlocks;
using namespace PrinterRoutines;

namespace FieldInvoices {

namespace {

// text ending at right (twips) on the current line.
void rightAligned(Printer& printer, double right, const QString& text)
{
    // The start is the right edge minus the text's width in the current font: a 900-twip price
    // ending at 7200 starts at 6300. The false keeps the position on the line, so the caller ends
    // it.
    printer.setCurrentX(right - printer.textWidth(text));
    printer.print(text, false);
}

// Office Style pieces.

void PrintInvoiceHeaderBlock(Program& program, const QString& account, const QString& date,
                             const QString& slip)
{
    Printer& printer = program.printer();
    SetPrintColor(program, kDataColour);
    SetPrinterFont(program, 10, true, false);
    SetPrintXY(program, 5.5, 1.0);
    // Five lines from 1 inch down at 5.5 inches. The invoice number and the total are left as
    // underscores to be written in.
    PrintAt(printer, 5.5, QStringLiteral("Invoice Date ") + date);
    PrintAt(printer, 5.5, QStringLiteral("Invoice No. _____________________"));
    PrintAt(printer, 5.5, QStringLiteral("Service Attn No.  ") + slip);
    PrintAt(printer, 5.5, QStringLiteral("Acct No : ") + account);
    PrintAt(printer, 5.5, QStringLiteral("Invoice Total:    _______________"));
    // Back to black before the table heading, which then sets its own border colour.
    printer.setForeColor(0);
    PrintInvoiceHeaderLine(program);
}

void PrintItembox(Program& program)
{
    Printer& printer = program.printer();
    SetPrintColor(program, kBorderColour);
    // Twelve writing lines 0.33 inch apart, as whole twips.
    double y = 6595;
    for (int i = 0; i < 12; ++i) {
        printer.line(360, y, 11880, y);
        y = std::round(y + 475.2);
    }
}

// Standard Field pieces.

void PrintBlankCustomerLines(Program& program)
{
    Printer& printer = program.printer();
    printer.setDrawWidth(1);
    // Three write-in lines at 2, 2.4 and 2.8 inches. One set is at 1 to 3 inches, under the
    // customer. The other is at 8 to 10 inches, where a non-blank page prints its second copy of
    // the address.
    for (const double y : {2880.0, 3456.0, 4032.0}) {
        printer.lineColored(1440, y, 4320, y, 0);
        printer.lineColored(11520, y, 14400, y, 0);
    }
}

void PrintItemTableHeading(Program& program)
{
    Printer& printer = program.printer();
    printer.setFontBold(true);
    // The column heads sit at 3.05 inches, just above the item rows that start at 3.3; the payment
    // ticks and the invoice total go below the table at 6.6 inches.
    SetPrintXY(program, 1.1, 3.05);
    printer.print(QStringLiteral("QTY"), false);
    PrintAt(printer, 1.75, QStringLiteral("DESCRIPTION"), false);
    PrintAt(printer, 4.1, QStringLiteral("UNIT COST"), false);
    PrintAt(printer, 5.2, QStringLiteral("TOTAL"));
    SetPrintXY(program, 1.0, 6.6);
    printer.print(QStringLiteral("____ PAID IN FULL"), false);
    PrintAt(printer, 3.25, QStringLiteral("INVOICE TOTAL"));
    PrintAt(printer, 1.0, QStringLiteral("____ CHARGE TO ACCOUNT"));
    SetPrinterFont(program, 8, false, false);
    const QString rule(85, QLatin1Char('_'));
    // Three 85-underscore rules in 8 point, each after an empty line.
    for (int i = 0; i < 3; ++i) {
        PrintAt(printer, 1.0, QString());
        PrintAt(printer, 1.0, rule);
    }
}

void PrintInvoiceItemList(Program& program)
{
    Printer& printer = program.printer();
    const ItemCatalogue& items = program.items();
    SetPrintColor(program, kDataColour);
    // Names and prices are paired by index, so the shorter list limits the rows, and never more
    // than the table's 13 rows print.
    const int n = int(std::min({items.lstInvoiceItems.size(), items.lstInvoiceItemsCost.size(),
                                qsizetype(kRepairItemRows)}));
    for (int i = 0; i < n; ++i) {
        // One row per quarter inch from 3.3 inches: the thirteenth row (i = 12) lands at 6.3,
        // above the totals at 6.6.
        SetPrintXY(program, 1.8, 3.3 + 0.25 * i);
        printer.print(TextForms::withoutBlanks(items.lstInvoiceItems.at(i)), false);
        // The stored price keeps its padding; only the digits line up.
        rightAligned(printer, 7200, TextForms::withoutBlanks(items.lstInvoiceItemsCost.at(i)));
        // Ends the row, since both prints above stayed on the line.
        printer.print(QString());
    }
}

void PrintSASummary(const Page& page)
{
    Program& program = page.program;
    Printer& printer = program.printer();
    SetPrinterFont(program, 12, true, true);
    SetPrintXY(program, 8.0, 1.0);
    printer.print(QStringLiteral("Service Attention Summary"));
    SetPrinterFont(program, 12, true, false);
    PrintAt(printer, 8.0, QString());
    // A blank page keeps the stub's headings but leaves out the slip number and date. The next
    // heading is placed at an absolute position, so nothing below it moves up.
    if (!page.blank) {
        PrintAt(printer, 8.5, page.data(SlotSlipNo));
        PrintAt(printer, 8.5, page.data(SlotEventDate));
    }
    SetPrinterFont(program, 12, true, true);
    SetPrintXY(program, 8.5, 3.5);
    printer.print(QStringLiteral("Invoice Status"));
    PrintAt(printer, 8.0, QString());
    SetPrinterFont(program, 10, false, false);
    for (const char* text : {"   ___ Completed/Collected", "   ___ Completed/Invoice Rendered",
                             "   ___ Office Invoice", "   ___ Not Completed/Not Invoiced", ""})
        PrintAt(printer, 8.0, QString::fromLatin1(text));
    SetPrinterFont(program, 12, true, true);
    SetPrintXY(program, 8.5, 5.0);
    printer.print(QStringLiteral("Form of Payment"));
    PrintAt(printer, 8.0, QString());
    SetPrinterFont(program, 10, false, false);
    const QString signLine = QStringLiteral("   __________________________________");
    for (const QString& text : {QStringLiteral("   ___ Check"), QStringLiteral("   ___ Cash"),
                                QStringLiteral("   ___ Credit Card"), QString(),
                                QStringLiteral("   ______________ Amount"), QString(),
                                QStringLiteral("   ______________ Check / Card No."), QString(),
                                signLine, QString(), signLine, QString(), signLine})
        PrintAt(printer, 8.0, text);
}

// Service Order pieces.

void PrintRemitTableHeadings(Program& program)
{
    Printer& printer = program.printer();
    SetPrintColor(program, kBorderColour);
    SetPrinterFont(program, 12, true, false);
    SetPrintXY(program, 2.0, 2.8);
    printer.print(QStringLiteral("Service"), false);
    PrintAt(printer, 5.15, QStringLiteral("Status"), false);
    PrintAt(printer, 6.7, QStringLiteral("Charge"), false);
    SetPrintXY(program, 0.6, 5.3);
    printer.print(QStringLiteral("Total of Services Performed"), false);
    // Drops a quarter inch below the services total before the two halves of item column heads,
    // four columns each.
    printer.setCurrentY(printer.currentY() + 360);
    SetPrinterFont(program, 8, true, false);
    const std::pair<double, const char*> columns[] = {
        {0.6, "Qty"},  {1.5, "Item Used"}, {2.9, "Cost"}, {3.6, "Ext"},
        {4.15, "Qty"}, {5.0, "Item Used"}, {6.5, "Cost"}, {7.1, "Ext"}};
    for (const auto& [x, text] : columns)
        PrintAt(printer, x, QString::fromLatin1(text), false);
    SetPrinterFont(program, 12, true, false);
    SetPrintXY(program, 0.6, 6.755);
    printer.print(QStringLiteral("Total of Items Used"));
}

// How many preset lines a section prints: as many as the file holds, but
// never more names or prices than were loaded, nor more than the form has
// room for.
int presetCount(Program& program, const QString& file, int recordLength, qsizetype names,
                std::size_t prices, int room)
{
    // The name resolver finds the file whatever its letter case, and puts a
    // lost file back from its backup copy, as every other reader does.
    CommonDiskRoutines& disk = program.disk();
    // A -1 tells the caller the file is missing and cannot be restored, and that section then
    // prints nothing at all.
    if (!disk.FileExistsOrRestore(file))
        return -1;
    // The record count is rounded up from the file size, so a short last record still counts: 145
    // bytes of 72-byte records give (145 + 71) / 72 = 3.
    const qint64 records = (QFileInfo(disk.Resolve(file)).size() + recordLength - 1) / recordLength;
    // The price tables are read from index 1, so a table of size 9 covers only 8 names.
    const qint64 loaded = std::min<qint64>(names, qint64(prices) - 1);
    // For example, 3 records, 10 names, 9 prices and room for 8 give 3; an empty file gives 0.
    return int(std::max<qint64>(0, std::min<qint64>({records, loaded, room})));
}

void PrintCurrentServices(Program& program)
{
    const ItemCatalogue& items = program.items();
    const auto& prices = program.vars().gCurServicePrice;
    const int n =
        presetCount(program, QStringLiteral("/CurrentServices.txt"), 72,
                    items.lstCurrentServices.size(), prices.size(), kServiceOrderServices);
    if (n < 0)
        return;
    Printer& printer = program.printer();
    SetPrinterFont(program, 10, true, false);
    SetPrintColor(program, kDataColour);
    SetPrintXY(program, 1.0, 3.05);
    for (int i = 1; i <= n; ++i) {
        PrintAt(printer, 1.0, items.lstCurrentServices.at(i - 1), false);
        // Prices end at 7.25 inches (10440 twips). prices[i] pairs with name i - 1 because slot 0
        // of the price table is not printed.
        rightAligned(printer, 10440, TextForms::currency(prices[i].tenThousandths()));
        // Each line drops a quarter inch, so eight services run from 3.05 to 4.8 inches, above the
        // services total at 5.3.
        printer.setCurrentY(printer.currentY() + 360);
    }
}

void PrintCurrentItems(Program& program)
{
    const ItemCatalogue& items = program.items();
    const auto& prices = program.vars().gCurItemPrice;
    const int n = presetCount(program, QStringLiteral("/CurrentItems.txt"), 104,
                              items.lstCurrentItems.size(), prices.size(), kServiceOrderItems);
    if (n < 0)
        return;
    Printer& printer = program.printer();
    SetPrinterFont(program, 8, true, false);
    SetPrintColor(program, kDataColour);
    SetPrintXY(program, 1.0, 5.8);
    double right = 3.3;
    for (int i = 1; i <= n; ++i) {
        // The first four items go in the left half at 1 inch; the fifth and later go in the right
        // half at 4.5 inches.
        PrintAt(printer, i <= 4 ? 1.0 : 4.5, items.lstCurrentItems.at(i - 1), false);
        rightAligned(printer, right * kTwipsPerInch,
                     TextForms::currency(prices[i].tenThousandths()));
        printer.setCurrentY(printer.currentY() + 360);
        // After the fourth item the position goes back up to 8352 twips, the 5.8-inch top of the
        // first row, and prices end at 6.9 inches instead of 3.3. Items 5 to 8 then form a second
        // column beside the first.
        if (i == 4) {
            printer.setCurrentY(8352);
            right = 6.9;
        }
    }
}

void PrintPaymentInfo(Program& program)
{
    Printer& printer = program.printer();
    SetPrintColor(program, kDataColour);
    SetPrinterFont(program, 10, true, false);
    SetPrintXY(program, 5.0, 8.0);
    // Prints a line, then adds an extra gap below it in twips: 144 is a tenth of an inch and 288 a
    // fifth.
    const auto lineThenDown = [&printer](double x, const QString& text, double down) {
        PrintAt(printer, x, text);
        printer.setCurrentY(printer.currentY() + down);
    };
    lineThenDown(5.0, QStringLiteral("Amount Enclosed___________________"), 144);
    lineThenDown(6.25, QStringLiteral("PAID BY"), 144);
    // Only the two heading lines are bold; the tick lines below them are plain.
    printer.setFontBold(false);
    lineThenDown(5.0, QStringLiteral("___ Check   Check #_________________"), 288);
    lineThenDown(5.0, QStringLiteral("___ Cash"), 288);
    lineThenDown(5.0, QStringLiteral("___ Credit Card # ___________________"), 144);
    lineThenDown(5.0, QStringLiteral("Expires Date:  ______/______/_________"), 144);
    lineThenDown(5.0, QStringLiteral("Signature __________________________"), 0);
}

void PrintRemittance(const Page& page)
{
    Program& program = page.program;
    Printer& printer = program.printer();
    // The stub starts at 7.5 inches with its small return note, then a 10-point bold heading row
    // across its three columns.
    SetPrinterFont(program, 6, true, false);
    SetPrintXY(program, 4.0, 7.5);
    printer.print(QStringLiteral("Please return this portion with Payment"));
    SetPrinterFont(program, 10, true, true);
    printer.print(QString());
    PrintAt(printer, 0.5, QStringLiteral("Please Remit To:"), false);
    PrintAt(printer, 3.0, QStringLiteral("Account Information"), false);
    PrintAt(printer, 6.0, QStringLiteral("Payment Information"));
    GenericForm::PrintBusinessBlock(program, 0.5, 8.0, 10);
    // The middle column at 3 inches holds the customer's address without the problem line, between
    // the business block on the left and the payment lines on the right.
    PrintCustomerBlock(page, false, 3.0, 8.0);
    PrintPaymentInfo(program);
    // Red is still set when this returns. PrintServiceOrder calls PrintInvoiceMemo next, and that
    // sets its own colour.
    printer.setForeColor(kRed);
    SetPrintXY(program, 0.5, 9.0);
    printer.print(QStringLiteral("INVOICE TOTAL  ____________"));
}

} // namespace

void PrintInvoiceHeaderLine(Program& program)
{
    Printer& printer = program.printer();
    SetPrintColor(program, kBorderColour);
    // The heading sits at 4.05 inches, across the top of the plain-paper form's table.
    SetPrintXY(program, 0.6, 4.05);
    printer.print(QStringLiteral("QTY"), false);
    PrintAt(printer, 1.5, QStringLiteral("DATE"), false);
    PrintAt(printer, 3.1, QStringLiteral("DESCRIPTION"), false);
    PrintAt(printer, 6.1, QStringLiteral("PRICE"), false);
    PrintAt(printer, 7.5, QStringLiteral("TOTAL"));
}

void PrintOfficeInvoice(const Page& page)
{
    Program& program = page.program;
    SetupPrinter(program, QStringLiteral("Portrait"), 1);
    // The generic form is drawn first, and every later block prints over it at fixed positions.
    GenericForm::PrintGenericForm(program, true, QStringLiteral("INVOICE"), 0.4);
    PrintInvoiceHeaderBlock(program, page.data(SlotAcctNo), page.data(SlotEventDate),
                            page.data(SlotSlipNo));
    PrintInvoiceMemo(page, 5.0, 2.25);
    PrintCustomerBlock(page, false, 1.0, 2.0);
    PrintTimeBox(page, 1.0, 2.85, false);
    PrintItembox(program);
}

void PrintRepairInvoice(const Page& page)
{
    Program& program = page.program;
    SetupPrinter(program, QStringLiteral("Landscape"), 1);
    const QString title = QStringLiteral("REPAIR INVOICE  ");
    // A blank page prints the business block smaller and the title higher, and write-in lines take
    // the place of the customer block.
    if (page.blank) {
        GenericForm::PrintBusinessBlock(program, 1.0, 0.75, 10);
        PrintInvoiceMemo(page, 3.5, 0.75);
        PrintInvoiceTitle(page, title, 1.0, 1.45);
        PrintBlankCustomerLines(program);
    } else {
        GenericForm::PrintBusinessBlock(program, 1.0, 0.5, 14);
        PrintInvoiceMemo(page, 3.5, 0.75);
        PrintInvoiceTitle(page, title, 1.0, 1.65);
        PrintCustomerBlock(page, true, 1.0, 2.0);
    }
    PrintTimeBox(page, 3.5, 2.0, false);
    // Fifteen rules a quarter inch apart from 4320 twips end at 4320 + 14 × 360 = 9360, the bottom
    // of this style's column lines.
    DrawInvoiceRules(page, 1440, 8640, 4320, 15);
    PrintItemTableHeading(program);
    PrintInvoiceItemList(program);
    PrintSASummary(page);
}

void PrintServiceOrder(const Page& page)
{
    Program& program = page.program;
    SetupPrinter(program, QStringLiteral("Portrait"), 1);
    GenericForm::PrintLogo(program, 720);
    GenericForm::PrintBusinessBlock(program, 2.0, 0.35, 10);
    PrintInvoiceTitle(page, QStringLiteral("Service Order/Invoice"), 5.0, 0.25);
    PrintTimeBox(page, 5.0, 1.4, true);
    PrintCustomerBlock(page, false, 2.0, 1.5);
    // Eighteen rules from 3960 end at 3960 + 17 × 360 = 10080, the depth of the Service Order's
    // longest verticals.
    DrawInvoiceRules(page, 720, 10800, 3960, 18);
    PrintRemitTableHeadings(program);
    // Each preset section is skipped on its own when its file is missing.
    PrintCurrentServices(program);
    PrintCurrentItems(program);
    PrintRemittance(page);
    // The memo comes last, at 9.2 inches over the remittance stub, after the stub's red total.
    PrintInvoiceMemo(page, 0.5, 9.2);
}

} // namespace FieldInvoices
