// The board's print controls on the daily-work-schedule and service-invoice
// screens: the frames and options, and which day can be printed.
//
// PRINT SEAM: the print jobs themselves (the printer dialog, the invoices,
// the blank invoices and the work schedules) are not part of the program
// yet. "&Print" and "Print Blank Invoices" start them here; until they are,
// both leave everything as it is and claim nothing.

#include "scheduling/frmMain.h"

#include "foundation/Program.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The service slip of a row: its text begins with "SA", or a number stands
// before its first blank.
bool holdsServiceSlip(const QString& cell)
{
    if (cell.startsWith(QLatin1String("SA")))
        return true;
    const int blank = cell.indexOf(QLatin1Char(' '));
    if (blank <= 0)
        return false;
    bool number = false;
    cell.left(blank).toDouble(&number);
    return number;
}

} // namespace

void frmMain::buildPrintFrames(QWidget* parent)
{
    fraInvoiceType = new QGroupBox(QStringLiteral("Invoice Type Selection"), parent);
    auto* typeLayout = new QVBoxLayout(fraInvoiceType);
    const char* styles[3] = {"Office Style Invoice (no items)",
                             "Standard Field Invoice (items w/prices)",
                             "Service Order Invoice   (services and items w/prices)"};
    for (int i = 0; i < 3; ++i) {
        optInvoiceType[i] = new QRadioButton(QString::fromLatin1(styles[i]), fraInvoiceType);
        typeLayout->addWidget(optInvoiceType[i]);
        connect(optInvoiceType[i], &QRadioButton::clicked, this,
                [this, i] { optInvoiceType_Click(i); });
    }
    auto* typeHint = new QLabel(QStringLiteral("Click Invoice Type Button"), fraInvoiceType);
    cmdInvoiceMemo[4] = new QPushButton(QStringLiteral("Hide"), fraInvoiceType);
    auto* typeBottom = new QHBoxLayout;
    typeBottom->addWidget(typeHint);
    typeBottom->addStretch(1);
    typeBottom->addWidget(cmdInvoiceMemo[4]);
    typeLayout->addLayout(typeBottom);
    connect(cmdInvoiceMemo[4], &QPushButton::clicked, this, [this] { cmdInvoiceMemo_Click(4); });

    fraCopies = new QGroupBox(QStringLiteral("Print Schedule Option"), parent);
    auto* copiesLayout = new QVBoxLayout(fraCopies);
    optWorkSchedule[0] = new QRadioButton(QStringLiteral("Extended Schedule (12 Hours)"), fraCopies);
    optWorkSchedule[1] = new QRadioButton(QStringLiteral("Work Day Schedule (8 Hours)"), fraCopies);
    optWorkSchedule[1]->setChecked(true);
    for (int i = 0; i < 2; ++i) {
        copiesLayout->addWidget(optWorkSchedule[i]);
        connect(optWorkSchedule[i], &QRadioButton::clicked, this,
                [this, i] { optWorkSchedule_Click(i); });
    }

    fraInvoice = new QGroupBox(parent);
    auto* paperLayout = new QVBoxLayout(fraInvoice);
    auto* feed = new QLabel(QStringLiteral("Feed Direction"), fraInvoice);
    cmdInvoiceContinue = new QPushButton(QStringLiteral("&Print"), fraInvoice);
    cmdCancelPrint = new QPushButton(QStringLiteral("Cancel Print"), fraInvoice);
    auto* paperButtons = new QHBoxLayout;
    paperButtons->addWidget(cmdInvoiceContinue);
    paperButtons->addWidget(cmdCancelPrint);
    paperLayout->addWidget(feed);
    paperLayout->addLayout(paperButtons);
    connect(cmdInvoiceContinue, &QPushButton::clicked, this, &frmMain::cmdInvoiceContinue_Click);
    connect(cmdCancelPrint, &QPushButton::clicked, this, &frmMain::cmdCancelPrint_Click);
}

void frmMain::cmdPrint_Click()
{
    cmdCancelPrint->setEnabled(true);
    if (!fraDay->isHidden()) {
        fraDay->lower();
        fraDay->hide();
    }
    if (m_program.vars().gScreenMode == 5 || !optWorkSchedule[0]->isChecked())
        fraInvoice->setTitle(QStringLiteral("Insert Perforated Response Paper"));
    else
        fraInvoice->setTitle(QStringLiteral("Insert Plain Paper"));
    fraInvoice->show();
    cmdPrint->setEnabled(false);
}

void frmMain::cmdInvoiceContinue_Click()
{
    // PRINT SEAM: the day's invoices or work schedules are printed here.
}

void frmMain::cmdCancelPrint_Click()
{
    fraInvoice->hide();
    cmdPrint->setEnabled(true);
}

void frmMain::EndPrintMode()
{
    fraInvoice->hide();
    cmdPrint->setEnabled(true);
    BlankCount = 0;
}

void frmMain::CheckInvoicesForDay()
{
    bool found = false;
    for (int r = 1; r <= 12 && !found; ++r)
        found = holdsServiceSlip(slotText(r));
    cmdPrint->setEnabled(found);
    cmdView[0]->setEnabled(found);
    if (found)
        cmdPrint->setFocus();
}

void frmMain::mnuBlankinvoices_Click()
{
    // PRINT SEAM: blank invoices are asked for and printed here.
}

void frmMain::mnuInvoiceStyle_Click()
{
    fraMemo->hide();
    fraInvoiceType->setVisible(fraInvoiceType->isHidden());
}

void frmMain::optInvoiceType_Click(int index)
{
    if (optInvoiceType[index]->isChecked())
        InvoiceStyle = index;
}

void frmMain::optWorkSchedule_Click(int index)
{
    Q_UNUSED(index);
    if (!fraInvoice->isHidden())
        cmdPrint_Click();
}
