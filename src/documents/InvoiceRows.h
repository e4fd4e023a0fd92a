#pragma once

#include "documents/DayPrintData.h"

#include <QString>

#include <vector>

// Which slots of a team's day get a field invoice. The board's Print button
// and the invoice printers use the same test, so a day whose Print is enabled
// is a day the printers look at.
namespace InvoiceRows {

// A slot text that names a Service Attention: it begins with "SA" (the
// prefixed slip numbers), or the part before its first blank is a number
// (continuous slip numbering). Meetings, recurring events, blocked days,
// "No Event Scheduled" and a text without a blank are not.
bool isServiceSlipText(const QString& text);

// The rows (0 to 11) that get an invoice: each booking once, at its first
// hour (a row equal to the row above continues it), only Service Attentions,
// and only rows the day scan found a slip record for (a telephone).
std::vector<int> selectInvoiceRows(const DayPrintData& day);

// Whether the day has any Service Attention at all: the board enables Print
// and "&Toggle View" in invoice mode on this. It does not look at the
// telephones, as the day scan may not have run yet.
bool CheckInvoicesForDay(const DayPrintData& day);

} // namespace InvoiceRows
