#pragma once

#include "documents/InvoiceBlocks.h"

class Program;

// The three invoice styles of the board, one page each, drawn on the
// program's printer after setting it up; the caller runs each page as a
// print job of its own.
namespace FieldInvoices {

// Office Style: the portrait plain-paper "INVOICE" with an invoice header,
// the customer, memo, time box and an empty item table.
void PrintOfficeInvoice(const InvoiceBlocks::Page& page);
// The QTY / DATE / DESCRIPTION / PRICE / TOTAL heading across the plain-paper
// form's table, in the border colour.
void PrintInvoiceHeaderLine(Program& program);

// Standard Field: the landscape "REPAIR INVOICE" with the preset Repair
// items and the "Service Attention Summary" stub; blank (page.blank) for the
// field teams to fill in by hand.
void PrintRepairInvoice(const InvoiceBlocks::Page& page);

// Service Order: the portrait "Service Order/Invoice" with the preset
// services and items, the totals and the remittance stub.
void PrintServiceOrder(const InvoiceBlocks::Page& page);

// How many preset lines each style prints at most: the Standard Field table
// has 13 item rows; the Service Order has room for 8 services above its
// services total and 8 items above the stub.
inline constexpr int kRepairItemRows = 13;
inline constexpr int kServiceOrderServices = 8;
inline constexpr int kServiceOrderItems = 8;

} // namespace FieldInvoices
