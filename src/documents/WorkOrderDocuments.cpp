/*
 * Draws the work order and its summary report on the program's printer, using the shared form
 * routines. PrintWorkOrder lays down the page head, then either the narrative (wrapped and paged
 * inside its box) or the ruled manual-entry block. Parts-and-services pages are added only when
 * there are items or services. Both paging helpers test the printer's current Y, which printing
 * advances, and redraw a full head on each new page. Colour and font are printer state, so each
 * block sets its own before it prints.
 */
#include "documents/WorkOrderDocuments.h"

#include "foundation/GenericForm.h"
#include "foundation/PrinterRoutines.h"
#include "foundation/Program.h"
#include "foundation/TextForms.h"

namespace WorkOrderDocuments {

using namespace PrinterRoutines;
using namespace GenericForm;

namespace {

// In twips, 1440 to the inch: the narrative starts half an inch in and wraps within 7.5 inches;
// prices end at 6.5 inches.
constexpr double kNarrativeX = 720;
constexpr double kNarrativeWidth = 10800;
constexpr double kPriceRight = 9360;

void PrintCustomer(Program& program, const WorkOrderDocument& document)
{
    // The address block's third argument (the second address line) is not
    // printed: the block has room for name, street and city line only.
    PrintAddressBlock(program, document.name, document.address1, document.city, document.state,
                      document.zip, 2.3, document.usaAddress);
}

void PrintWOPageHeader(Program& program, const WorkOrderDocument& document, double y)
{
    Printer& printer = program.printer();
    printer.setScaleWidth(kFormScaleWidth);
    DrawGenericFrame(program);
    // The narrative's box stands where the form's table would.
    const quint32 color = program.vars().gPrintColor;
    printer.lineColored(kFormLeft, kTableTop, kFormRight, kTableTop, color);
    printer.lineColored(kFormLeft, kTableBottom, kFormRight, kTableBottom, color);
    printer.lineColored(kFormLeft, kTableTop, kFormLeft, kTableBottom, color);
    printer.lineColored(kFormRight, kTableTop, kFormRight, kTableBottom, color);
    PrintFormTitle(program, document.heading, 0.5);
    PrintLogo(program, 720);
    // Every caller passes 0.4, so the business block sits at the same height on every narrative
    // page.
    PrintBusinessBlock(program, 1.0, y, 12);
    PrintWOHeader(program, document.acct, document.today);
    PrintCustomer(program, document);
}

void NewNarrativePage(Program& program, const WorkOrderDocument& document)
{
    program.printer().newPage();
    PrintWOPageHeader(program, document, 0.4);
    // After a page break, the narrative resumes at 4.5 inches, under the redrawn head.
    SetPrintXY(program, 0.5, 4.5);
}

void PrintNarrative(Program& program, const WorkOrderDocument& document)
{
    Printer& printer = program.printer();
    SetPrintXY(program, 0.5, 4.5);
    // Wrapping measures with the printer's current font, so the lines break where they will
    // actually print.
    const auto measure = [&printer](const QString& text) { return printer.textWidth(text); };
    for (const QString& sourceLine : document.narrative) {
        // Each printed line is tested, not each paragraph: a long paragraph
        // wraps into many lines and must not run past the box.
        for (const QString& line : WrapText(sourceLine, kNarrativeWidth, measure)) {
            if (printer.currentY() + printer.textHeight(line) > kNarrativeBottom)
                NewNarrativePage(program, document);
            printer.setCurrentX(kNarrativeX);
            printer.print(line);
        }
    }
}

void PrintManualEntry(Program& program)
{
    Printer& printer = program.printer();
    SetPrinterFont(program, 10, true, true);
    SetPrintXY(program, 1.0, 3.8);
    printer.print(QStringLiteral("Enter Instructions"));
    // Eleven rules half an inch apart, from 6480 twips (4.5 inches) down to 13680 (9.5 inches).
    for (int i = 0; i < 11; ++i) {
        const double y = 6480 + 720 * i;
        printer.line(kFormLeft, y, kFormRight, y);
    }
}

void PrintLineRule(Program& program)
{
    Printer& printer = program.printer();
    // The rule is drawn 72 twips below the cursor, and the cursor then moves 72 twips past it, so
    // the next text clears the rule.
    const double y = printer.currentY() + 72;
    printer.line(kFormLeft, y, kFormRight, y);
    printer.setCurrentY(y + 72);
}

void NewPartsListPage(Program& program, const WorkOrderDocument& document)
{
    Printer& printer = program.printer();
    printer.newPage();
    // List pages use the generic form's head instead of the narrative box, then repeat Date, Acct
    // and Page with the new page's number.
    PrintGenericForm(program, true, document.heading, 0.4);
    PrintWOHeader(program, document.acct, document.today);
    SetPrintColor(program, kDataColour);
    SetPrinterFont(program, 18, true, false);
    SetPrintXY(program, 3.0, 3.6);
    printer.print(QStringLiteral("Parts and Services List"));
    SetPrinterFont(program, 10, true, false);
    PrintInvoiceHeaderLine(program);
    PrintCustomer(program, document);
    // Rows start at 4.3 inches, just under the column headings that PrintInvoiceHeaderLine put at
    // 4.05.
    SetPrintXY(program, 0, 4.3);
}

void PrintPartsList(Program& program, const WorkOrderDocument& document)
{
    Printer& printer = program.printer();
    SetPrintXY(program, 0, 4.3);
    const auto printRow = [&](const WorkOrderDocument::Line& row) {
        // Every row is tested against the height of one fixed sample text, so long and short rows
        // break at the same point.
        if (printer.currentY() + printer.textHeight(QStringLiteral("ABCD")) > kPartsListBottom)
            NewPartsListPage(program, document);
        SetPrintXY(program, 2.3, 0);
        printer.print(row.name, false);
        // Subtracting the price's width right-aligns it; a price 500 twips wide starts at 8860 and
        // ends at 9360.
        printer.setCurrentX(kPriceRight - printer.textWidth(row.price));
        printer.print(row.price);
        PrintLineRule(program);
    };
    // Items print before services, on the same run of pages, and a service row can start a new
    // page just as an item row can.
    for (const WorkOrderDocument::Line& item : document.items)
        printRow(item);
    for (const WorkOrderDocument::Line& service : document.services)
        printRow(service);
}

void PrintAtColumn(Program& program, double x, const QString& text, bool endLine = true)
{
    SetPrintXY(program, x, 0);
    program.printer().print(text, endLine);
}

} // namespace

void PrintWOHeader(Program& program, const QString& acct, QDate today)
{
    Printer& printer = program.printer();
    SetPrintColor(program, kDataColour);
    SetPrinterFont(program, 10, true, false);
    SetPrintXY(program, 5.0, 0.9);
    printer.print(QStringLiteral("Date ") + TextForms::shortDate(today));
    PrintAtColumn(program, 5.0, QStringLiteral("Acct: ") + acct);
    // A number printed on its own keeps a blank for its sign.
    PrintAtColumn(program, 5.0, QStringLiteral("Page  ") + QString::number(printer.page()));
}

void PrintInvoiceHeaderLine(Program& program)
{
    SetPrintColor(program, kBorderColour);
    SetPrintXY(program, 0.6, 4.05);
    Printer& printer = program.printer();
    // Passing false keeps the cursor on the line, so every heading up to TOTAL lands at 4.05
    // inches.
    printer.print(QStringLiteral("QTY"), false);
    PrintAtColumn(program, 1.5, QStringLiteral("DATE"), false);
    PrintAtColumn(program, 3.1, QStringLiteral("DESCRIPTION"), false);
    PrintAtColumn(program, 6.1, QStringLiteral("PRICE"), false);
    PrintAtColumn(program, 7.5, QStringLiteral("TOTAL"));
}

void PrintWorkOrder(Program& program, const WorkOrderDocument& document)
{
    PrintWOPageHeader(program, document, 0.4);
    if (document.hasNarrative)
        PrintNarrative(program, document);
    else
        PrintManualEntry(program);
    // A work order with neither items nor services ends after its first page.
    if (!document.items.isEmpty() || !document.services.isEmpty()) {
        NewPartsListPage(program, document);
        PrintPartsList(program, document);
    }
}

void PrintSummaryReport(Program& program, const WorkOrderDocument& document)
{
    Printer& printer = program.printer();
    // The summary report draws its own head rather than PrintWOPageHeader: there is no narrative
    // box, and Date and Acct sit at 1.5 inches instead of 0.9.
    printer.setScaleWidth(kFormScaleWidth);
    DrawGenericFrame(program);
    PrintFormTitle(program, document.heading, 0.5);
    SetPrinterFont(program, 28, true, false);
    SetPrintColor(program, kBorderColour);
    PrintAtColumn(program, 5.0, QStringLiteral("Summary Report"));

    SetPrintColor(program, kBorderColour);
    SetPrinterFont(program, 10, true, false);
    PrintLogo(program, 720);
    PrintBusinessBlock(program, 1.0, 0.4, 12);

    SetPrintColor(program, kDataColour);
    SetPrinterFont(program, 10, true, false);
    SetPrintXY(program, 5.0, 1.5);
    printer.print(QStringLiteral("Date ") + TextForms::shortDate(document.today));
    PrintAtColumn(program, 5.0, QStringLiteral("Acct: ") + document.acct);
    // This empty line leaves a gap between Acct and the time fields.
    PrintAtColumn(program, 5.0, QString());
    const QString time = QStringLiteral("______:______");
    const QString odometer = QStringLiteral("____________");
    const std::pair<QString, QString> fields[] = {
        {QStringLiteral("Start Time:"), time},
        {QStringLiteral("Completion Time:"), time},
        {QStringLiteral("Service Time:"), time},
        {QString(), QString()},
        {QString(), QString()},
        {QStringLiteral("Starting Odometer:"), odometer},
        {QStringLiteral("Ending Odometer:"), odometer},
    };
    // An empty label stands for a blank line; the two empty pairs put two blank lines between
    // Service Time and Starting Odometer.
    for (const auto& [label, blank] : fields) {
        if (label.isEmpty()) {
            PrintAtColumn(program, 5.0, QString());
            continue;
        }
        // The label goes at 5 inches and its blank at 6.5 on the same line; only the blank ends
        // the line.
        PrintAtColumn(program, 5.0, label, false);
        PrintAtColumn(program, 6.5, blank);
    }

    PrintCustomer(program, document);

    SetPrintXY(program, 0.5, 4.3);
    printer.print(QStringLiteral("List any Anomalies prior to Commencement"));
    // Each of the nine writing lines is an empty printed line followed by a rule, so the lines are
    // one text height plus 144 twips apart.
    for (int i = 0; i < 9; ++i) {
        printer.print(QString());
        PrintLineRule(program);
    }
    printer.print(QString());
    PrintAtColumn(program, 0.5,
                  QStringLiteral("List any Services that could not be Performed and the Reason"));
    for (int i = 0; i < 9; ++i) {
        printer.print(QString());
        PrintLineRule(program);
    }
    printer.print(QString());
    printer.print(QString());
    PrintAtColumn(program, 0.5,
                  QStringLiteral("Service performed by: "
                                 "______________________________________________"));
}

} // namespace WorkOrderDocuments
