#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class Program;

// What a work order prints, gathered by the work-order window before the job
// starts, so the documents depend on no window.
struct WorkOrderDocument
{
    struct Line
    {
        QString name;
        QString price; // as the user chose or typed it
    };

    QString heading;
    QString acct;
    // The customer as the address block prints it: the display name, then the
    // address fields of the customer record without surrounding blanks.
    QString name;
    QString address1;
    QString address2;
    QString city;
    QString state;
    QString zip;
    bool usaAddress = true;
    // The lines of the narrative file; none prints the manual-entry block.
    QStringList narrative;
    bool hasNarrative = false;
    QList<Line> items;
    QList<Line> services;
    QDate today;
};

// The work-order documents drawn on the program's printer: the work order
// itself (page head, narrative or ruled lines, then the parts-and-services
// pages) and the one-page completion summary report. Each routine draws one
// document and leaves ending the job to the caller.
namespace WorkOrderDocuments {

// Past this line (twips) a narrative line starts a new page, so the text stays
// inside the narrative box.
inline constexpr double kNarrativeBottom = 14040;
// Past this line a parts-list row starts a new list page.
inline constexpr double kPartsListBottom = 11520;

void PrintWorkOrder(Program& program, const WorkOrderDocument& document);
void PrintSummaryReport(Program& program, const WorkOrderDocument& document);

// "Date", "Acct" and "Page" at 5 inches across, from 0.9 inch down.
void PrintWOHeader(Program& program, const QString& acct, QDate today);
// The column headings QTY, DATE, DESCRIPTION, PRICE and TOTAL at 4.05 inches;
// the invoices print the same line.
void PrintInvoiceHeaderLine(Program& program);

} // namespace WorkOrderDocuments
