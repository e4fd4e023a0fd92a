/*
 * Draws the plain-paper business form and prints the blocks other documents share, all through
 * calls to the program's printer. PrintGenericForm sets the border colour and the 12240-unit page
 * scale before anything is drawn, so every horizontal number after it counts on that scale. It
 * then draws the frame, the ruled body, the title and the business block in that order. The style
 * flag picks both the foot rules and the matching set of uprights, so changing one means changing
 * the other. Text routines set font, colour and position before printing and leave that state for
 * whatever prints next.
 */
#include "foundation/GenericForm.h"

#include "foundation/PrinterRoutines.h"
#include "foundation/Program.h"

namespace GenericForm {

using namespace PrinterRoutines;

namespace {

// RGB 0, 255, 0 as 0x00BBGGRR.
constexpr quint32 kGreen = 0x00FF00;

void Rule(Program& program, double y)
{
    // A horizontal rule spanning the frame's full width, 360 to 11880, at y twips.
    program.printer().lineColored(kFormLeft, y, kFormRight, y, program.vars().gPrintColor);
}

void Upright(Program& program, double x, double top, double bottom)
{
    program.printer().lineColored(x, top, x, bottom, program.vars().gPrintColor);
}

// Prints a line at x inches, from the current line down.
void PrintAt(Program& program, double x, const QString& text)
{
    // Only x is placed here; the zero y leaves the vertical position to the printer's current
    // line.
    SetPrintXY(program, x, 0);
    program.printer().print(text);
}

} // namespace

void PrintGenericForm(Program& program, bool style, const QString& title, double y)
{
    SetPrintColor(program, kBorderColour);
    program.printer().setScaleWidth(kFormScaleWidth);
    DrawGenericFrame(program);
    DrawGenericBody(program, style);
    PrintFormTitle(program, title, 0.5);
    // The business name is printed at 14 points, larger than the 10-point lines beneath it.
    PrintBusinessBlock(program, 1.0, y, 14);
}

void DrawGenericFrame(Program& program)
{
    // The printer draws box borders inside the outline, so the frame stays
    // within the area it names.
    program.printer().lineColored(kFormLeft, 504, kFormRight, 5040, program.vars().gPrintColor,
                                  true);
}

void DrawGenericBody(Program& program, bool style)
{
    // Style decides which rules cut the foot here and which uprights below end at them.
    DrawGenericColumns(program, style);
    DrawGenericBoxes(program);
    if (style)
        DrawGenericBoxesA(program);
    else
        DrawGenericBoxesB(program);
}

void DrawGenericColumns(Program& program, bool style)
{
    DrawGenericHeader(program);
    if (style) {
        // The style-true foot rules, at 12240 and 13680 twips; the uprights at 3240 and 7920 in
        // DrawGenericBoxesA stop at 12240.
        Rule(program, 12240);
        Rule(program, 13680);
    } else {
        // The style-false foot rules, at 13392 and 13824 twips; DrawGenericBoxesB divides the
        // space from 13392 down with an upright at 4680.
        Rule(program, 13392);
        Rule(program, 13824);
    }
}

void DrawGenericHeader(Program& program)
{
    Rule(program, kTableTop);
    Rule(program, 6120);
    Rule(program, kTableBottom);
    SetPrinterFont(program, 14, true, false);
    Printer& printer = program.printer();
    // Green is used only while ckColor is nonzero, and the colour is set back to black right after
    // the line either way.
    if (program.config().ckColor != 0)
        printer.setForeColor(kGreen);
    SetPrintXY(program, 1.3, 10.1);
    printer.print(QStringLiteral("from ") + program.vars().gBusiness[0]);
    printer.setForeColor(0);
}

void DrawGenericBoxes(Program& program)
{
    // The outer uprights at both frame edges plus the column edge at 1800 run the full table
    // height.
    for (double x : {kFormLeft, 1800.0, kFormRight})
        Upright(program, x, kTableTop, kTableBottom);
}

void DrawGenericBoxesA(Program& program)
{
    Upright(program, 3240, kTableTop, 12240);
    Upright(program, 7920, kTableTop, 12240);
    Upright(program, 10080, kTableTop, kTableBottom);
}

void DrawGenericBoxesB(Program& program)
{
    Upright(program, 7920, kTableTop, kTableBottom);
    Upright(program, 10080, kTableTop, kTableBottom);
    Upright(program, 4680, 13392, kTableBottom);
}

void PrintFormTitle(Program& program, const QString& title, double y)
{
    SetPrinterFont(program, 28, true, false);
    SetPrintColor(program, kBorderColour);
    SetPrintXY(program, 5.0, y);
    program.printer().print(title);
    SetPrintColor(program, kBorderColour);
    SetPrinterFont(program, 10, true, false);
}

void PrintBusinessBlock(Program& program, double x, double y, int size)
{
    const auto& business = program.vars().gBusiness;
    Printer& printer = program.printer();
    SetPrintColor(program, kDataColour);
    SetPrintXY(program, x, y);
    SetPrinterFont(program, size, true, false);
    printer.print(business[0]);
    SetPrinterFont(program, 10, false, false);

    PrintAt(program, x, business[1]);
    if (!business[2].isEmpty())
        PrintAt(program, x, business[2]);

    if (program.config().usaAddress()) {
        // With city "Springfield", state "IL" and code "62701" this builds "Springfield, IL.
        // 62701"; an empty state drops the code as well.
        QString line = business[3];
        if (!business[3].isEmpty())
            line += QStringLiteral(", ");
        // The postal code goes with the state or not at all.
        if (!business[4].isEmpty())
            line += business[4] + QStringLiteral(". ") + business[5];
        if (!line.isEmpty())
            PrintAt(program, x, line);
    } else {
        // The international style prints fields 3 and 4 on separate lines, each only when
        // non-empty.
        if (!business[3].isEmpty())
            PrintAt(program, x, business[3]);
        if (!business[4].isEmpty())
            PrintAt(program, x, business[4]);
    }

    if (!business[6].isEmpty())
        PrintAt(program, x, QStringLiteral("Telephone: ") + business[6]);
    if (!business[7].isEmpty())
        PrintAt(program, x, business[7]);
    if (!business[8].isEmpty())
        PrintAt(program, x, business[8]);
}

void PrintAddressBlock(Program& program, const QString& line1, const QString& line2,
                       const QString& city, const QString& state, const QString& zip, double y,
                       bool usaAddress)
{
    SetPrintXY(program, 1.0, y);
    program.printer().print(line1);
    PrintAt(program, 1.0, line2);
    if (usaAddress) {
        // Unlike the business block, the state and zip are always joined here, even when empty.
        PrintAt(program, 1.0, city + QStringLiteral(", ") + state + QLatin1Char(' ') + zip);
    } else {
        PrintAt(program, 1.0, city);
        PrintAt(program, 1.0, zip);
    }
    // The colour is reset to black only after the last line, so the caller's colour applies to the
    // whole block.
    program.printer().setForeColor(0);
}

void PrintLogo(Program& program, double y)
{
    const Configuration& config = program.config();
    if (!config.logoLoaded || config.Image2.isNull())
        return;
    Printer& printer = program.printer();
    // Without a scale of its own the page counts twips across: letter paper
    // is 8.5 inches wide standing and 11 inches lying.
    double pageWidth = printer.scaleWidth();
    if (pageWidth <= 0)
        pageWidth = printer.orientation() == Printer::Orientation::Landscape ? 15840 : 12240;
    const double x = (pageWidth - config.logoWidth) / 2;
    printer.paintPicture(config.Image2, x, y, config.logoWidth, config.logoHeight);
}

} // namespace GenericForm
