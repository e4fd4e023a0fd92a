#include "foundation/PrinterRoutines.h"

#include "foundation/Program.h"

namespace PrinterRoutines {

namespace {

// Room kept free at the right of a wrapped column.
constexpr double kWrapMargin = 20.0;

bool ColorPrinting(const Configuration& config)
{
    return config.ckColor != 0;
}

} // namespace

void SetupPrinter(Program& program, const QString& orientation, int colour)
{
    Printer& printer = program.printer();
    printer.setColorMode(colour != 0);
    printer.setOrientation(orientation == QLatin1String("Portrait")
                               ? Printer::Orientation::Portrait
                               : Printer::Orientation::Landscape);
    printer.setScaleWidth(0);
    printer.setFontName(program.config().lblFont);
    printer.setForeColor(0);
    SetPrinterFont(program, 0, false, false);
}

void SetPrintXY(Program& program, double x, double y)
{
    Printer& printer = program.printer();
    if (x > 0)
        printer.setCurrentX(x * kTwipsPerInch);
    if (y > 0)
        printer.setCurrentY(y * kTwipsPerInch);
}

void PrintAt(Printer& printer, double x, const QString& text, bool endLine)
{
    printer.setCurrentX(x * kTwipsPerInch);
    printer.print(text, endLine);
}

void SetPrinterFont(Program& program, int size, bool bold, bool underline)
{
    Printer& printer = program.printer();
    if (size > 0)
        printer.setFontSize(size);
    printer.setFontBold(bold);
    printer.setFontUnderline(underline);
}

void SetPrintColor(Program& program, int kind)
{
    const Configuration& config = program.config();
    quint32 color = 0;
    if (kind == -1)
        color = config.txtData;
    else if (kind == 0)
        color = config.txtBorders;
    else
        return;
    if (!ColorPrinting(config))
        color = 0;
    program.printer().setForeColor(color);
    program.vars().gPrintColor = color;
}

QStringList WrapText(const QString& text, double width, const TextMeasure& measure)
{
    const double room = width - kWrapMargin;
    QStringList lines;
    QString rest = text;
    while (!rest.isEmpty()) {
        // The longest head that fits, trying each blank in turn and then the
        // end of the text, which is measured like any other break.
        qsizetype cut = -1;
        qsizetype from = 0;
        for (;;) {
            const qsizetype blank = rest.indexOf(QLatin1Char(' '), from);
            const qsizetype end = blank < 0 ? rest.size() : blank + 1;
            if (measure(rest.left(end)) > room)
                break;
            cut = end;
            if (blank < 0)
                break;
            from = end;
        }
        // Not even the first word fits: it takes a line of its own, so the
        // text always comes to an end, even in a column narrower than the
        // margin.
        if (cut < 0) {
            const qsizetype blank = rest.indexOf(QLatin1Char(' '));
            cut = blank < 0 ? rest.size() : blank + 1;
        }
        lines.append(rest.left(cut));
        qsizetype next = cut;
        while (next < rest.size() && rest.at(next) == QLatin1Char(' '))
            ++next;
        rest = rest.mid(next);
    }
    return lines;
}

void PrintWrapped(Program& program, double x, double y, double width, const QString& text)
{
    Printer& printer = program.printer();
    printer.setCurrentY(y);
    const QStringList lines =
        WrapText(text, width, [&printer](const QString& head) { return printer.textWidth(head); });
    for (const QString& line : lines) {
        printer.setCurrentX(x);
        printer.print(line);
    }
}

} // namespace PrinterRoutines
