#pragma once

#include "documents/DayPrintData.h"

#include <QStringList>
#include <QtGlobal>

class Program;

// The pieces the three field-invoice styles are printed from: the title with
// the slip's number and date, the customer's address block, the time box,
// the ruled item table and the invoice memo. Positions are inches from the
// page's top-left corner unless named twips.
namespace InvoiceBlocks {

// The totals' red (0x00BBGGRR).
inline constexpr quint32 kRed = 255;

enum class Style
{
    Office = 0,
    StandardField = 1,
    ServiceOrder = 2
};

// The board's choices that shape every invoice of a run.
struct Options
{
    bool addMemo = true;     // "Add Memo to Current Invoice"
    bool printReason = true; // "Print Problem Reported on Invoice"
    // The lines of ServiceInvoiceMemo.txt; empty when there is none.
    QStringList memo;
};

// ServiceInvoiceMemo.txt of the program folder, line by line; nothing when it
// is missing or cannot be read.
QStringList LoadInvoiceMemo(Program& program);

// One invoice page being printed: the day, the slot row it is for (none for
// a blank invoice), the style and the board's options.
struct Page
{
    Program& program;
    const DayPrintData& day;
    int row = 0;
    Style style = Style::StandardField;
    bool blank = false;
    const Options& options;

    const QString& data(SlotColumn column) const;
    const SlotPrintData& slot() const { return day.rows[row]; }
};

// The title at (x, y), 14 bold underlined in the data colour; a blank
// invoice has the title alone, a Service Order its number, date and time on
// lines below, any other the slip number after the title and its date at
// 5 inches. The font is 10 regular afterwards.
void PrintInvoiceTitle(const Page& page, const QString& title, double x, double y);
// Name, street, city line, the postal code in the international style, and
// the telephone at (x, y); withProblem adds the problem (when the board asks
// for it) and a copy of the address in the summary stub at 8 inches. The
// text colour is black afterwards.
void PrintCustomerBlock(const Page& page, bool withProblem, double x, double y);
// The three time lines; withTotals adds the three total lines in red at 12
// points, which stay in force for the caller.
void PrintTimeBox(const Page& page, double x, double y, bool withTotals);
// count rules from x1 to x2 (twips) from y down, 360 twips apart, and the
// style's column lines.
void DrawInvoiceRules(const Page& page, int x1, int x2, int y, int count);
// The memo at (x, y) wrapped within two inches, red while colour printing is
// on; the text colour is black afterwards.
void PrintInvoiceMemo(const Page& page, double x, double y);

} // namespace InvoiceBlocks
