#pragma once

#include "platform/Twips.h"

#include <QString>
#include <QStringList>

#include <functional>

class Printer;
class Program;

// The routines every printed document starts with: the printer set up for
// the job, the print position in inches, the font, the colours chosen in the
// setup, and long text wrapped at word boundaries. They draw on the program's
// printer and read the configuration; errors pass to the printing caller.
namespace PrinterRoutines {

// Colour or monochrome (colour not 0), letter paper, portrait when
// orientation is "Portrait" and landscape otherwise, plain twips, the setup's
// printer font at its current size, not bold or underlined, black text.
void SetupPrinter(Program& program, const QString& orientation, int colour);
// The print position x and y inches from the top-left corner of the page; a
// value of 0 or less leaves that coordinate where it is.
void SetPrintXY(Program& program, double x, double y);
// Prints text at x inches across on the current line: ending the line, or
// continuing it after the text when endLine is false.
void PrintAt(Printer& printer, double x, const QString& text, bool endLine = true);
// The font size in points when size is above 0 (otherwise unchanged), bold
// and underline.
void SetPrinterFont(Program& program, int size, bool bold, bool underline);
// The kinds of SetPrintColor.
inline constexpr int kDataColour = -1;
inline constexpr int kBorderColour = 0;
// kind kDataColour selects the data colour, kBorderColour the border colour,
// each black while colour printing is off; the printer's text colour and
// gPrintColor become it. Any other kind changes nothing.
void SetPrintColor(Program& program, int kind);

// Prints text from y down in lines no wider than width - 20 twips, each line
// starting at x, broken after blanks. A word too wide for the column stands
// on a line of its own; words are never split. An empty text prints nothing.
void PrintWrapped(Program& program, double x, double y, double width, const QString& text);

// The lines PrintWrapped prints for a text measured by measure. Each line
// keeps the blank it was broken after; blanks at the start of a following
// line are dropped.
using TextMeasure = std::function<double(const QString&)>;
QStringList WrapText(const QString& text, double width, const TextMeasure& measure);

} // namespace PrinterRoutines
