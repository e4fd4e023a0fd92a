#pragma once

#include "foundation/CustomerRecords.h"

#include <QDate>
#include <QList>
#include <QStringList>

class Program;

// The customer file printed as an address list, "Account Information": the
// customers in file order, three blocks a row across a landscape page, the
// page header on every page. Each routine draws on the program's printer and
// leaves ending the job to the caller.
namespace CustomerListPrint {

// Where the three blocks of a row start, in twips from the paper's edge.
inline constexpr double kColumnX[3] = {1440, 5760, 10080};
// Where the first row of every page starts, in twips from the paper's top.
inline constexpr double kFirstRowY = 2.25 * 1440;

// The lines of a customer's block: the name, the street, the city line(s) of
// the address style and the telephone.
QStringList CustomerBlock(const CustomerRecord& customer, bool usaAddress);

// The whole list: the printer set up lying down, the header, the body.
void PrintCustomerList(Program& program, const QList<CustomerRecord>& customers, bool usaAddress,
                       QDate today);
// The title, the business block and the date; the print position is left
// where the first row starts.
void PrintCustomerListHeader(Program& program, QDate today);
// The blocks from the print position down, a new page with its header where
// the next row would not fit.
void PrintCustomerListBody(Program& program, const QList<CustomerRecord>& customers,
                           bool usaAddress, QDate today);
// One block at column 1 to 3 of the row at y twips.
void PrintCustomerListEntry(Program& program, const QStringList& lines, int column, double y);

} // namespace CustomerListPrint
