#include "documents/CustomerListPrint.h"

#include "foundation/GenericForm.h"
#include "foundation/PrinterRoutines.h"
#include "foundation/Program.h"
#include "foundation/TextForms.h"

using namespace PrinterRoutines;

namespace CustomerListPrint {

namespace {

// The pages run to the paper's edges, so the printable area of letter paper
// lying down is the whole sheet: 11 by 8.5 inches.
constexpr double kPageWidth = 15840;
constexpr double kPageHeight = 12240;
// A row: four printed lines and a free one (a fifth printed line and the
// free one in the international style).
constexpr int kRowLines = 5;

QString trimmed(const QString& text)
{
    return TrimmedField(text);
}

QString nameLine(const CustomerRecord& c)
{
    if (c.isBusiness())
        return trimmed(c.Name);
    QString name = trimmed(c.Title) + QLatin1Char(' ') + trimmed(c.FirstName);
    if (const QString mi = trimmed(c.MI); !mi.isEmpty())
        name += QLatin1Char(' ') + mi;
    return name + QLatin1Char(' ') + trimmed(c.LastName);
}

double lineHeight(Printer& printer)
{
    return printer.textHeight(QStringLiteral("ABC"));
}

} // namespace

QStringList CustomerBlock(const CustomerRecord& c, bool usaAddress)
{
    QStringList lines{nameLine(c), trimmed(c.Address1)};
    if (usaAddress) {
        lines << trimmed(c.CityAddr3) + QStringLiteral(", ") + trimmed(c.State) + QLatin1Char(' ') +
                     trimmed(c.ZipAddr4);
    } else {
        lines << trimmed(c.CityAddr3) << trimmed(c.ZipAddr4);
    }
    lines << trimmed(c.Tel);
    return lines;
}

void PrintCustomerList(Program& program, const QList<CustomerRecord>& customers, bool usaAddress,
                       QDate today)
{
    SetupPrinter(program, QStringLiteral("Landscape"), program.config().ckColor);
    PrintCustomerListHeader(program, today);
    PrintCustomerListBody(program, customers, usaAddress, today);
}

void PrintCustomerListHeader(Program& program, QDate today)
{
    Printer& printer = program.printer();
    // The business block leaves the data colour set; every page's title
    // is printed in black like the first one's.
    printer.setForeColor(0);
    SetPrintXY(program, 0, 0.5);
    SetPrinterFont(program, 14, true, true);
    const QString title = QStringLiteral("Account Information");
    printer.setCurrentX((kPageWidth - printer.textWidth(title)) / 2);
    printer.print(title);

    SetPrinterFont(program, 10, false, false);
    SetPrintXY(program, 0, 0.5);
    GenericForm::PrintBusinessBlock(program, 1.0, 0.8, 10);
    SetPrintXY(program, 9.0, 0.5);
    printer.print(TextForms::shortDate(today));
    SetPrintXY(program, 1.0, kFirstRowY / 1440);
}

void PrintCustomerListBody(Program& program, const QList<CustomerRecord>& customers,
                           bool usaAddress, QDate today)
{
    Printer& printer = program.printer();
    int column = 1;
    double y = printer.currentY();
    double height = lineHeight(printer);
    for (qsizetype i = 0; i < customers.size(); ++i) {
        PrintCustomerListEntry(program, CustomerBlock(customers.at(i), usaAddress), column, y);
        if (++column <= 3)
            continue;
        if (!usaAddress)
            y += height;
        if (i == customers.size() - 1)
            break;
        column = 1;
        y += kRowLines * height;
        if (y + kRowLines * height >= kPageHeight) {
            printer.newPage();
            PrintCustomerListHeader(program, today);
            y = printer.currentY();
            height = lineHeight(printer);
        }
    }
}

void PrintCustomerListEntry(Program& program, const QStringList& lines, int column, double y)
{
    Printer& printer = program.printer();
    const double x = kColumnX[qBound(1, column, 3) - 1];
    SetPrintXY(program, x / 1440, y / 1440);
    // Every line starts at the block's edge; printing it moves one line down.
    for (const QString& line : lines) {
        printer.setCurrentX(x);
        printer.print(line);
    }
}

} // namespace CustomerListPrint
