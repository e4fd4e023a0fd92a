/*
 * Drives the work-order window the way a user reaches it. A single customer record is written to
 * the customer file, the menu's work-order entry is chosen with that customer, and the resulting
 * form is checked and filled. The first test adds two catalogue parts, loads the narrative
 * template and prints. It then checks the recorded printer operations, the finished PDF's text
 * when pdftotext is installed, and that the menu comes back. The second test checks that a
 * person's display name, with a stop after the middle initial, reaches the account frame and both
 * printed documents.
 */
#include "documents/PdfText.h"

#include "app/frmStartup.h"
#include "documents/frmWorkOrder.h"
#include "foundation/CustomerRecords.h"
#include "foundation/ItemFiles.h"
#include "platform/ClickableLabel.h"
#include "setup/SetupCatalogueFiles.h"
#include "support/ProgramFixture.h"
#include "support/TestCustomers.h"
#include "support/UserInput.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

using Button = frmWorkOrder::Button;

namespace {

class WorkOrderFromMenu : public ProgramFixture
{
protected:
    // The menu's work-order entry, the customer chosen in the customer window
    // (the only one in the file): the work-order window that follows.
    frmWorkOrder& chooseFromMenu(const CustomerRecord& customer)
    {
        // The customer file holds only this record, so whichever customer the window chooses is
        // this one.
        put(QStringLiteral("/CustomerData.txt"), customer.toBytes());
        // EXPECT is used because a function that returns a value cannot use ASSERT; a failure is
        // recorded and the form is still returned for the later checks.
        EXPECT_TRUE(chooseCustomerFromMenu(13));
        EXPECT_EQ(program().vars().gScreenMode, ScreenMode::WorkOrder);
        frmWorkOrder& form = program().form<frmWorkOrder>();
        EXPECT_TRUE(form.isVisible());
        return form;
    }
};

TEST_F(WorkOrderFromMenu, AWorkOrderForACustomerChosenFromTheMenuIsPrinted)
{
    CustomerRecord customer =
        businessCustomer(QStringLiteral("C7"), QStringLiteral("Lakeside Dairy"));
    customer.Address1 = QStringLiteral("9 Mill Road");
    customer.CityAddr3 = QStringLiteral("Dover");
    customer.State = QStringLiteral("NH");
    customer.ZipAddr4 = QStringLiteral("03820");
    customer.Tel = QStringLiteral("603-555-0177");
    {
        using namespace SetupCatalogueFiles;
        put(QStringLiteral("/VNInventoriedItems.txt"),
            itemRecord("Filter", 10000, 45000) + itemRecord("Belt", 20000, 125000));
        put(QStringLiteral("/CustomItems.txt"), customItemRecord("Gasket kit", 72500));
        put(QStringLiteral("/Services.txt"), serviceRecord("Inspection", "$40.00"));
    }
    // The template's lines end in CR LF; after loading, the narrative box is expected to hold them
    // with plain newlines.
    put(QStringLiteral("/Templates/WONarrative.txt"),
        "Replace the worn belt\r\nCheck the gasket for leaks\r\n");
    // Start-up loads the catalogue (the setup window's load does it).
    DarivadiradUniqueRoutines::LoadItemCatalogue(program());

    frmWorkOrder& form = chooseFromMenu(customer);
    EXPECT_EQ(form.lblAccount[0]->text(), QStringLiteral("C7"));
    EXPECT_EQ(form.lblAccount[1]->text(), QStringLiteral("Lakeside Dairy"));
    EXPECT_EQ(form.lblAccount[2]->text(), QStringLiteral("9 Mill Road"));

    // An exact match must find each part once, so a single row is selected; clicking Add Item
    // copies it to the order, which gives two rows after the loop.
    for (const QString& part : {QStringLiteral("Belt"), QStringLiteral("Gasket kit")}) {
        const QList<QListWidgetItem*> found = form.lstItems->findItems(part, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << part.toStdString();
        form.lstItems->setCurrentItem(found[0]);
        EXPECT_TRUE(UserInput::click(form.cmdWO[Button::AddItem]));
    }
    ASSERT_EQ(form.lstItemsList->count(), 2);
    // The button is checked as enabled before the click, so a failure points at its state rather
    // than at the template text.
    ASSERT_TRUE(form.cmdWO[Button::LoadTemplate]->isEnabled());
    EXPECT_TRUE(UserInput::click(form.cmdWO[Button::LoadTemplate]));
    EXPECT_EQ(form.txtWONarrative->toPlainText(),
              QStringLiteral("Replace the worn belt\nCheck the gasket for leaks\n"));

    // The yes answer is queued before the click, because the printer dialog opens during the
    // click.
    dialogs().queuePrinterAnswer(true);
    EXPECT_TRUE(UserInput::click(form.cmdWO[Button::PrintDocuments]));
    settle();

    // The work order, then the completion report the window asks for by default.
    EXPECT_EQ(printer().count(QStringLiteral("endDoc")), 2);
    // Each string is searched as a whole text operation, so it must be drawn as one piece; city,
    // state and zip are expected joined on one line.
    for (const char* text :
         {"Work Order", "Acct: C7", "Lakeside Dairy", "9 Mill Road", "Dover, NH 03820",
          "Replace the worn belt", "Check the gasket for leaks", "Parts and Services List", "Belt",
          "Gasket kit"})
        EXPECT_TRUE(printer().has(QStringLiteral("text=\"%1\"").arg(QLatin1String(text)))) << text;
    ASSERT_FALSE(printer().finishedFiles().empty());
    const QString pdf = PdfText::text(printer().finishedFiles().front());
    // Reading the PDF back needs pdftotext; without it this part is skipped and only the recorded
    // operations are checked.
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        for (const char* text : {"Lakeside Dairy", "Replace the worn belt", "Gasket kit"})
            EXPECT_TRUE(pdf.contains(QLatin1String(text))) << text;
    }
    // Printed: the window makes way for the menu.
    EXPECT_FALSE(form.isVisible());
    // The startup form must be visible again once printing has closed the work order.
    EXPECT_TRUE(program().form<frmStartup>().isVisible());
}

// An individual's name is the customer window's display name, with the
// stop after the middle initial, on the account frame and on every page.
TEST_F(WorkOrderFromMenu, TheWorkOrderCarriesTheAccountsDisplayName)
{
    CustomerRecord customer =
        personCustomer(QStringLiteral("P1"), QStringLiteral("Mr"), QStringLiteral("John"),
                       QStringLiteral("Q"), QStringLiteral("Public"));
    customer.Address1 = QStringLiteral("4 Elm Lane");
    customer.CityAddr3 = QStringLiteral("Dover");
    customer.State = QStringLiteral("NH");
    customer.ZipAddr4 = QStringLiteral("03820");
    customer.Tel = QStringLiteral("603-555-0188");

    frmWorkOrder& form = chooseFromMenu(customer);
    // Title, first name, initial with a stop, and surname, joined by single spaces.
    const QString name = QStringLiteral("Mr John Q. Public");
    EXPECT_EQ(form.lblAccount[1]->text(), name);

    dialogs().queuePrinterAnswer(true);
    // Ticking completion asks for the summary report as a second job, so two finished files are
    // expected.
    form.ckCompletion->setChecked(true);
    EXPECT_TRUE(UserInput::click(form.cmdWO[Button::PrintDocuments]));
    settle();
    ASSERT_EQ(printer().finishedFiles().size(), 2);
    // Exactly two text operations carry the name, one per document; the next check confirms the
    // form without the stop is never printed.
    EXPECT_EQ(printer().count(QStringLiteral("text=\"") + name + u'"'), 2)
        << "the work order's and the summary report's name line";
    EXPECT_FALSE(printer().has(QStringLiteral("Mr John Q Public")));
}

} // namespace
