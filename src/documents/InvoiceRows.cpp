/*
 * Decides which slots of a day count as Service Attentions and which of them get an invoice.
 * selectInvoiceRows applies the same slot-text test as CheckInvoicesForDay, then also requires the
 * row to be a booking's first hour and to carry a telephone.
 */
#include "documents/InvoiceRows.h"

namespace InvoiceRows {

namespace {

// Optional sign, digits, optional decimal part: the forms a slip number
// written as a plain number takes.
bool isNumber(QStringView text)
{
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    qsizetype digits = 0;
    // Only ASCII digits count, so a digit from another script makes the text no number.
    while (i < text.size() && text[i].isDigit() && text[i].unicode() < 128) {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == u'.') {
        ++i;
        while (i < text.size() && text[i].isDigit() && text[i].unicode() < 128) {
            ++i;
            ++digits;
        }
    }
    // A sign or a point alone, such as "-" or ".", has no digits and fails, as does anything left
    // after the decimal part.
    return digits > 0 && i == text.size();
}

} // namespace

bool isServiceSlipText(const QString& text)
{
    if (text.startsWith(QLatin1String("SA")))
        return true;
    // indexOf gives -1 when there is no blank and 0 for a leading blank, and both are rejected;
    // "12 Smith" passes, but "12" alone and " 12 Smith" do not.
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    return blank > 0 && isNumber(QStringView(text).left(blank));
}

std::vector<int> selectInvoiceRows(const DayPrintData& day)
{
    std::vector<int> rows;
    for (int r = 0; r < DayPrintData::kSlots; ++r) {
        const SlotPrintData& slot = day.rows[r];
        if (r > 0 && slot.text == day.rows[r - 1].text)
            continue;
        if (!isServiceSlipText(slot.text))
            continue;
        if (slot[SlotTel].isEmpty())
            continue;
        rows.push_back(r);
    }
    return rows;
}

bool CheckInvoicesForDay(const DayPrintData& day)
{
    for (const SlotPrintData& slot : day.rows) {
        if (isServiceSlipText(slot.text))
            return true;
    }
    return false;
}

} // namespace InvoiceRows
