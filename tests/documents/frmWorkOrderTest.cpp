/*
 * Drives the work order window through its controls and checks its catalogue lists, prices, parts
 * lists, narrative templates and its reset on activation. Each test writes any catalogue or
 * template files with put, opens the form from WorkOrderFixture, clicks buttons by their Button
 * index and reads files back with get. Expected message boxes are queued on dialogs() before the
 * action that shows them, and beeps are counted there. Price combos and price lists come in pairs
 * indexed 0 for services and 1 for items. The last test reaches the form through the customer
 * window's hand-over.
 */
#include "WorkOrderFixture.h"
#include "support/UserInput.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

using Button = frmWorkOrder::Button;

namespace {

// A plain fixture, so that the TEST_F names read as the window's behaviour.
class WorkOrderWindow : public WorkOrderFixture
{
};

// --- The catalogue ---------------------------------------------------------

struct CatalogueCase
{
    // Becomes the suffix of the test's name.
    const char* name;
    // Count of records written to each catalogue file. Zero leaves that file unwritten, so missing
    // files are tested too.
    int inventoried;
    int custom;
    int services;
};

class WorkOrderCatalogue : public WorkOrderFixture,
                           public ::testing::WithParamInterface<CatalogueCase>
{
};

// Prices are stored scaled by ten thousand: stock item 2 is stored as 20000 and must show as
// $2.00, and custom item 1 is stored as 5010000 and shows as $501.00. Stock items are expected
// before custom ones, each in file order.
TEST_P(WorkOrderCatalogue, ListsEveryItemOnceWithItsOwnPrice)
{
    using namespace SetupCatalogueFiles;
    const CatalogueCase c = GetParam();
    QStringList expectedNames;
    QStringList expectedPrices;
    QByteArray inventoried, custom, services;
    for (int i = 1; i <= c.inventoried; ++i) {
        inventoried += itemRecord("Stock " + QByteArray::number(i), 1, i * 10000);
        expectedNames << QStringLiteral("Stock %1").arg(i);
        expectedPrices << QStringLiteral("$%1.00").arg(i);
    }
    for (int i = 1; i <= c.custom; ++i) {
        custom += customItemRecord("Custom " + QByteArray::number(i), (500 + i) * 10000);
        expectedNames << QStringLiteral("Custom %1").arg(i);
        expectedPrices << QStringLiteral("$%1.00").arg(500 + i);
    }
    // Service prices are written as text, and only the number of services is checked.
    for (int i = 1; i <= c.services; ++i)
        services += serviceRecord("Service " + QByteArray::number(i), "$" + QByteArray::number(i));
    if (c.inventoried)
        put(QStringLiteral("/VNInventoriedItems.txt"), inventoried);
    if (c.custom)
        put(QStringLiteral("/CustomItems.txt"), custom);
    if (c.services)
        put(QStringLiteral("/Services.txt"), services);

    frmWorkOrder& form = open();
    EXPECT_EQ(texts(form.lstItems), expectedNames);
    EXPECT_EQ(texts(form.cboPrices[1]), expectedPrices);
    EXPECT_EQ(form.lstServices->count(), c.services);
    EXPECT_EQ(form.cboPrices[0]->count(), c.services);
    // A list is enabled only when it has entries, so the NoFiles case disables both lists.
    EXPECT_EQ(form.lstItems->isEnabled(), !expectedNames.isEmpty());
    EXPECT_EQ(form.lstServices->isEnabled(), c.services > 0);

    // Activating again does not add the lists a second time.
    form.Hide();
    form.Show();
    settle();
    EXPECT_EQ(texts(form.lstItems), expectedNames);
    EXPECT_EQ(texts(form.cboPrices[1]), expectedPrices);
}

// ThreeHundredRecords puts 300 items and 300 services into the lists.
INSTANTIATE_TEST_SUITE_P(Cases, WorkOrderCatalogue,
                         ::testing::Values(CatalogueCase{"InventoriedOnly", 3, 0, 2},
                                           CatalogueCase{"CustomOnly", 0, 2, 0},
                                           CatalogueCase{"Both", 3, 2, 3},
                                           CatalogueCase{"NoFiles", 0, 0, 0},
                                           CatalogueCase{"ThreeHundredRecords", 300, 0, 300}),
                         [](const auto& info) { return std::string(info.param.name); });

// The message is queued before the typing. The form refuses Ł, names it in parentheses in the
// message, and keeps the ó that follows.
TEST_F(WorkOrderWindow, TheNarrativeRefusesCharactersTheTemplateCannotHold)
{
    frmWorkOrder& form = open();
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("(\u0141)"));
    UserInput::type(form.txtWONarrative, QStringLiteral("\u0141\u00f3d"));
    EXPECT_EQ(form.txtWONarrative->toPlainText(), QStringLiteral("\u00f3d"));
    ASSERT_FALSE(dialogs().messages().empty());
    EXPECT_EQ(dialogs().lastMessage().title, QStringLiteral("Invalid Key entry"));
}

// The first item is selected on opening, and the prices shown follow the current row of each list.
// The custom item Gasket kit at row 3 shows its own $7.25, and the service at row 2 shows $90.00.
TEST_F(WorkOrderWindow, SelectingACustomItemShowsItsOwnPrice)
{
    putCatalogue();
    frmWorkOrder& form = open();
    EXPECT_EQ(form.lstItems->currentRow(), 0);
    EXPECT_EQ(form.cboPrices[1]->currentText(), QStringLiteral("$4.50"));
    form.lstItems->setCurrentRow(3);
    EXPECT_EQ(form.lstItems->currentItem()->text(), QStringLiteral("Gasket kit"));
    EXPECT_EQ(form.cboPrices[1]->currentText(), QStringLiteral("$7.25"));
    form.lstServices->setCurrentRow(2);
    EXPECT_EQ(form.cboPrices[0]->currentText(), QStringLiteral("$90.00"));
}

// --- Adding to the parts list ----------------------------------------------

TEST_F(WorkOrderWindow, AddingTheSameItemTwiceOnlyBeeps)
{
    // The second add of Belt is refused with one beep and leaves a single line in both the parts
    // list and its price list.
    putCatalogue();
    frmWorkOrder& form = open();
    form.lstItems->setCurrentRow(1);
    EXPECT_TRUE(UserInput::click(form.cmdWO[Button::AddItem]));
    EXPECT_EQ(dialogs().beeps(), 0);
    EXPECT_TRUE(UserInput::click(form.cmdWO[Button::AddItem]));
    EXPECT_EQ(dialogs().beeps(), 1);
    EXPECT_EQ(texts(form.lstItemsList), QStringList{QStringLiteral("Belt")});
    EXPECT_EQ(texts(form.lstPrices[1]), QStringList{QStringLiteral("$12.50")});
}

// Text typed into the price combo replaces the catalogue price for the item being added.
TEST_F(WorkOrderWindow, ATypedPriceIsTheItemsPrice)
{
    putCatalogue();
    frmWorkOrder& form = open();
    form.lstItems->setCurrentRow(2);
    form.cboPrices[1]->setEditText(QStringLiteral("$80.00"));
    EXPECT_TRUE(UserInput::click(form.cmdWO[Button::AddItem]));
    EXPECT_EQ(texts(form.lstItemsList), QStringList{QStringLiteral("Valve")});
    EXPECT_EQ(texts(form.lstPrices[1]), QStringList{QStringLiteral("$80.00")});
}

// ClearAll also clears the selections, so each add button has nothing to add and beeps once: two
// beeps in all.
TEST_F(WorkOrderWindow, AddingWithNothingSelectedBeepsAndAddsNothing)
{
    putCatalogue();
    frmWorkOrder& form = open();
    EXPECT_TRUE(UserInput::click(form.cmdWO[Button::ClearAll]));
    EXPECT_TRUE(UserInput::click(form.cmdWO[Button::AddItem]));
    EXPECT_TRUE(UserInput::click(form.cmdWO[Button::AddService]));
    EXPECT_EQ(dialogs().beeps(), 2);
    EXPECT_EQ(form.lstItemsList->count(), 0);
    EXPECT_EQ(form.lstServicesList->count(), 0);
    EXPECT_EQ(form.lstPrices[0]->count(), 0);
    EXPECT_EQ(form.lstPrices[1]->count(), 0);
}

// Without catalogue files the list is empty, and adding beeps.
TEST_F(WorkOrderWindow, AddingFromAnEmptyListBeeps)
{
    frmWorkOrder& form = open();
    EXPECT_TRUE(UserInput::click(form.cmdWO[Button::AddItem]));
    EXPECT_EQ(dialogs().beeps(), 1);
    EXPECT_EQ(form.lstItemsList->count(), 0);
}

// When SelectAll adds the remaining services at their catalogue prices, the hand-added service
// keeps first place and its typed $50.00. It is not added a second time, and no beep sounds.
TEST_F(WorkOrderWindow, SelectAllKeepsAHandAddedServiceAndItsTypedPrice)
{
    putCatalogue();
    frmWorkOrder& form = open();
    form.lstServices->setCurrentRow(1);
    form.cboPrices[0]->setEditText(QStringLiteral("$50.00"));
    EXPECT_TRUE(UserInput::click(form.cmdWO[Button::AddService]));
    EXPECT_TRUE(UserInput::click(form.cmdWO[Button::SelectAllServices]));
    EXPECT_EQ(texts(form.lstServicesList),
              (QStringList{QStringLiteral("Cleaning"), QStringLiteral("Inspection"),
                           QStringLiteral("Repair")}));
    EXPECT_EQ(texts(form.lstPrices[0]),
              (QStringList{QStringLiteral("$50.00"), QStringLiteral("$40.00"),
                           QStringLiteral("$90.00")}));
    EXPECT_EQ(dialogs().beeps(), 0);

    // SelectAllItems lists all five items in catalogue order, with their catalogue prices.
    EXPECT_TRUE(UserInput::click(form.cmdWO[Button::SelectAllItems]));
    EXPECT_EQ(
        texts(form.lstItemsList),
        (QStringList{QStringLiteral("Filter"), QStringLiteral("Belt"), QStringLiteral("Valve"),
                     QStringLiteral("Gasket kit"), QStringLiteral("Thermostat")}));
    EXPECT_EQ(
        texts(form.lstPrices[1]),
        (QStringList{QStringLiteral("$4.50"), QStringLiteral("$12.50"), QStringLiteral("$99.00"),
                     QStringLiteral("$7.25"), QStringLiteral("$150.00")}));
}

// After both SelectAll buttons, ClearAll empties both parts lists with their prices and clears the
// selection in both catalogue lists.
TEST_F(WorkOrderWindow, ClearAllEmptiesThePartsList)
{
    putCatalogue();
    frmWorkOrder& form = open();
    EXPECT_TRUE(UserInput::click(form.cmdWO[Button::SelectAllItems]));
    EXPECT_TRUE(UserInput::click(form.cmdWO[Button::SelectAllServices]));
    EXPECT_TRUE(UserInput::click(form.cmdWO[Button::ClearAll]));
    EXPECT_EQ(form.lstItemsList->count(), 0);
    EXPECT_EQ(form.lstServicesList->count(), 0);
    EXPECT_EQ(form.lstPrices[0]->count(), 0);
    EXPECT_EQ(form.lstPrices[1]->count(), 0);
    EXPECT_TRUE(form.lstItems->selectedItems().isEmpty());
    EXPECT_TRUE(form.lstServices->selectedItems().isEmpty());
}

// --- Templates --------------------------------------------------------------

TEST_F(WorkOrderWindow, ATemplateRoundTripsByteForByte)
{
    // Load is disabled until a template file exists. Saving ends every line with CR LF, the last
    // one too, and loading turns these back into newlines. The loaded text therefore gains a
    // trailing newline, yet saving it again produces the same bytes.
    frmWorkOrder& form = open();
    EXPECT_FALSE(form.cmdWO[Button::LoadTemplate]->isEnabled());
    form.txtWONarrative->setPlainText(QStringLiteral("Check the burner\nReplace the filter"));
    EXPECT_TRUE(UserInput::click(form.cmdWO[Button::SaveTemplate]));
    const QByteArray saved = "Check the burner\r\nReplace the filter\r\n";
    EXPECT_EQ(get(QStringLiteral("/Templates/WONarrative.txt")), saved);
    EXPECT_TRUE(form.cmdWO[Button::LoadTemplate]->isEnabled());

    EXPECT_TRUE(UserInput::click(form.cmdWO[Button::ClearNarrative]));
    EXPECT_TRUE(form.txtWONarrative->toPlainText().isEmpty());
    EXPECT_TRUE(UserInput::click(form.cmdWO[Button::LoadTemplate]));
    EXPECT_EQ(form.txtWONarrative->toPlainText(),
              QStringLiteral("Check the burner\nReplace the filter\n"));

    // Loaded and saved unchanged, three times over: no growth.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(UserInput::click(form.cmdWO[Button::LoadTemplate]));
        EXPECT_TRUE(UserInput::click(form.cmdWO[Button::SaveTemplate]));
    }
    EXPECT_EQ(get(QStringLiteral("/Templates/WONarrative.txt")), saved);
}

// Even an empty narrative is written as one line, a lone CR LF.
TEST_F(WorkOrderWindow, AnEmptyNarrativeSavesOneEmptyLine)
{
    frmWorkOrder& form = open();
    EXPECT_TRUE(UserInput::click(form.cmdWO[Button::SaveTemplate]));
    EXPECT_EQ(get(QStringLiteral("/Templates/WONarrative.txt")), QByteArray("\r\n"));
}

// Blank lines in the middle and at the end survive a load followed by a save.
TEST_F(WorkOrderWindow, ATemplateWithBlankLinesKeepsThem)
{
    put(QStringLiteral("/Templates/WONarrative.txt"), "One\r\n\r\nTwo\r\n\r\n");
    frmWorkOrder& form = open();
    ASSERT_TRUE(form.cmdWO[Button::LoadTemplate]->isEnabled());
    EXPECT_TRUE(UserInput::click(form.cmdWO[Button::LoadTemplate]));
    EXPECT_EQ(form.txtWONarrative->toPlainText(), QStringLiteral("One\n\nTwo\n\n"));
    EXPECT_TRUE(UserInput::click(form.cmdWO[Button::SaveTemplate]));
    EXPECT_EQ(get(QStringLiteral("/Templates/WONarrative.txt")),
              QByteArray("One\r\n\r\nTwo\r\n\r\n"));
}

// The form opens with a good template, then the file is swapped for a folder of the same name so
// that the save must fail. The message is queued first. Afterwards the folder remains, the backup
// copy keeps the old text and the narrative on screen is untouched.
TEST_F(WorkOrderWindow, AFailedSaveSaysSoAndKeepsTheOldTemplate)
{
    put(QStringLiteral("/Templates/WONarrative.txt"), "Old text\r\n");
    frmWorkOrder& form = open();
    // The template's place is taken by a folder: nothing can be written there.
    QFile::remove(path(QStringLiteral("/Templates/WONarrative.txt")));
    QDir().mkpath(path(QStringLiteral("/Templates/WONarrative.txt")));
    put(QStringLiteral("/Backup/Templates/WONarrative.txt"), "Old text\r\n");
    form.txtWONarrative->setPlainText(QStringLiteral("New text"));
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("The Template could not be Saved"));
    EXPECT_TRUE(UserInput::click(form.cmdWO[Button::SaveTemplate]));
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("/Templates/WONarrative.txt"))).isDir());
    EXPECT_EQ(get(QStringLiteral("/Backup/Templates/WONarrative.txt")), QByteArray("Old text\r\n"));
    EXPECT_EQ(form.txtWONarrative->toPlainText(), QStringLiteral("New text"));
}

// Load stays disabled after the failed save, and the plain file named Templates keeps its bytes.
TEST_F(WorkOrderWindow, AFailedSaveLeavesLoadATemplateAsItWas)
{
    // No Templates folder can be made where a file of that name stands.
    put(QStringLiteral("/Templates"), "not a folder");
    frmWorkOrder& form = open();
    EXPECT_FALSE(form.cmdWO[Button::LoadTemplate]->isEnabled());
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("The Template could not be Saved"));
    EXPECT_TRUE(UserInput::click(form.cmdWO[Button::SaveTemplate]));
    EXPECT_FALSE(form.cmdWO[Button::LoadTemplate]->isEnabled());
    EXPECT_EQ(get(QStringLiteral("/Templates")), QByteArray("not a folder"));
}

// --- Activation -------------------------------------------------------------

TEST_F(WorkOrderWindow, ActivationResetsTheOrderButKeepsTheNarrative)
{
    // A leftover WONarrativeTEMP file is removed on each activation. The heading, the parts lists
    // and the item selection return to their defaults, while the narrative text and the completion
    // checkbox keep what was set before the Menu button hid the form.
    putCatalogue();
    put(QStringLiteral("/Templates/WONarrativeTEMP.txt"), "left over\r\n");
    frmWorkOrder& form = open();
    EXPECT_FALSE(isFile(QStringLiteral("/Templates/WONarrativeTEMP.txt")));
    EXPECT_EQ(form.cboHeading->currentText(), QStringLiteral("Work Order"));
    EXPECT_EQ(texts(form.cboHeading),
              (QStringList{QStringLiteral("Work Order"), QStringLiteral("Service Order"),
                           QStringLiteral("Repair Order"), QStringLiteral("Estimate")}));

    form.cboHeading->setEditText(QStringLiteral("Boiler Overhaul"));
    form.txtWONarrative->setPlainText(QStringLiteral("Bring the long ladder"));
    form.ckCompletion->setChecked(false);
    EXPECT_TRUE(UserInput::click(form.cmdWO[Button::SelectAllItems]));
    form.lstItems->setCurrentRow(4);
    EXPECT_TRUE(UserInput::click(form.cmdWO[Button::Menu]));
    settle();
    EXPECT_FALSE(form.isVisible());

    // The file is put back before the second activation to show that the removal happens every
    // time, not only on first opening.
    put(QStringLiteral("/Templates/WONarrativeTEMP.txt"), "left over\r\n");
    form.Show();
    settle();
    EXPECT_FALSE(isFile(QStringLiteral("/Templates/WONarrativeTEMP.txt")));
    EXPECT_EQ(form.cboHeading->currentText(), QStringLiteral("Work Order"));
    EXPECT_EQ(form.lstItemsList->count(), 0);
    EXPECT_EQ(form.lstPrices[1]->count(), 0);
    EXPECT_EQ(form.lstItems->currentRow(), 0);
    EXPECT_EQ(form.txtWONarrative->toPlainText(), QStringLiteral("Bring the long ladder"));
    EXPECT_FALSE(form.ckCompletion->isChecked());
}

// Typing a heading and pressing Return twice leaves the four built-in headings unchanged, yet the
// typed text is the heading the on-screen document uses.
TEST_F(WorkOrderWindow, ATypedHeadingIsPrintedButNotAddedToTheList)
{
    frmWorkOrder& form = open();
    QLineEdit* edit = form.cboHeading->lineEdit();
    ASSERT_NE(edit, nullptr);
    for (int i = 0; i < 2; ++i) {
        edit->selectAll();
        UserInput::type(edit, QStringLiteral("Invoice Special"));
        UserInput::pressKey(edit, Qt::Key_Return);
    }

    EXPECT_EQ(texts(form.cboHeading),
              (QStringList{QStringLiteral("Work Order"), QStringLiteral("Service Order"),
                           QStringLiteral("Repair Order"), QStringLiteral("Estimate")}));
    EXPECT_EQ(form.cboHeading->currentText(), QStringLiteral("Invoice Special"));
    EXPECT_EQ(form.documentOnScreen().heading, QStringLiteral("Invoice Special"));
}

// The account frame starts hidden. The account menu shows it, with seven labels filled from the
// selected account, and HideAccount hides it again.
TEST_F(WorkOrderWindow, TheAccountFrameShowsTheChosenCustomer)
{
    frmWorkOrder& form = open();
    EXPECT_FALSE(form.fraAccount->isVisible());
    EXPECT_TRUE(UserInput::chooseMenu(form.mnuAccount));
    EXPECT_TRUE(form.fraAccount->isVisible());
    EXPECT_EQ(form.lblAccount[0]->text(), QStringLiteral("A100"));
    EXPECT_EQ(form.lblAccount[1]->text(), QStringLiteral("Harbour Bakery"));
    EXPECT_EQ(form.lblAccount[2]->text(), QStringLiteral("12 Quay Street"));
    EXPECT_EQ(form.lblAccount[3]->text(), QStringLiteral("Unit 4"));
    EXPECT_EQ(form.lblAccount[4]->text(), QStringLiteral("Portsmouth"));
    EXPECT_EQ(form.lblAccount[5]->text(), QStringLiteral("03801"));
    EXPECT_EQ(form.lblAccount[6]->text(), QStringLiteral("603-555-0101"));
    EXPECT_TRUE(UserInput::click(form.cmdWO[Button::HideAccount]));
    EXPECT_FALSE(form.fraAccount->isVisible());

    // Another customer chosen since: the next activation shows it.
    program().vars().gSelAcctNo = QStringLiteral("B7");
    form.Hide();
    form.Show();
    settle();
    EXPECT_EQ(form.lblAccount[0]->text(), QStringLiteral("B7"));
}

// Only controls visible within the form are checked. A button's own text counts as its name when
// no accessible name is set, while lists, combos and text edits need an accessible name.
TEST_F(WorkOrderWindow, EveryControlHasAnAccessibleName)
{
    frmWorkOrder& form = open();
    for (QWidget* control : form.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&form))
            continue;
        if (qobject_cast<QAbstractButton*>(control) || qobject_cast<QListWidget*>(control) ||
            qobject_cast<QComboBox*>(control) || qobject_cast<QPlainTextEdit*>(control)) {
            const QString name = control->accessibleName().isEmpty()
                                     ? (qobject_cast<QAbstractButton*>(control)
                                            ? qobject_cast<QAbstractButton*>(control)->text()
                                            : QString())
                                     : control->accessibleName();
            EXPECT_FALSE(name.isEmpty()) << control->objectName().toStdString();
        }
    }
}

} // namespace

#include "customers/frmCustomer.h"

namespace {

// The customer window's hand-over for the work order screen returns the work order form itself.
// Showing that form puts the customer's FaxEmail into the eighth account label.
TEST_F(WorkOrderWindow, TheCustomerWindowHandsOverInModeFourteen)
{
    program().vars().gCustomer.AcctNo = QStringLiteral("A100");
    program().vars().gCustomer.FaxEmail = QStringLiteral("orders@harbour.example.com");
    Form* next = program().form<frmCustomer>().handOverWindow(ScreenMode::WorkOrder);
    ASSERT_EQ(next, &program().form<frmWorkOrder>());
    next->Show();
    settle();
    EXPECT_EQ(program().form<frmWorkOrder>().lblAccount[7]->text(),
              QStringLiteral("orders@harbour.example.com"));
}

} // namespace
