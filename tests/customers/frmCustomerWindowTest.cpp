/*
 * Tests the customer window through the `CustomerFixture`: `putCustomers` writes the customer
 * files, `open` shows the window, and `click`, `pressKey` and `chooseMenu` act as the user would.
 * Any message box an action raises is answered from `dialogs().expectMessage`, queued before that
 * action. `settle` then lets the window's queued hand-over run before the results are checked. The
 * groups below cover storing while navigating, the account-type and address-style layouts, the
 * `gSel` variables published on Select, where the window goes on leaving, and whether each control
 * is named and laid out for a person.
 */
#include "CustomerFixture.h"

#include "customers/frmContract.h"
#include "scheduling/frmReccuringEvents.h"
#include "support/AccessibleCheck.h"
#include "support/LayoutCheck.h"
#include "support/Screenshots.h"
#include "support/UserInput.h"

#include <QAccessible>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace UserInput;

// ---------------------------------------------------------------------------
// Navigation

namespace {

// One navigation case: a file of `records` customers, the window starting on record `from`, a
// press of `cmdNav[button]`, and record `to` expected after it. By the table, buttons 0 to 3 go to
// the first, previous, next and last record. Buttons 4, 6 and 5 are the quarter, half and
// three-quarter jumps, which leave a three-record file where it was.
struct NavCase
{
    const char* name;
    int records;
    int from;
    int button;
    int to;
};

// Lets GoogleTest print a failing case by its name rather than as the struct's raw bytes.
void PrintTo(const NavCase& c, std::ostream* os)
{
    *os << c.name;
}

class Navigation : public CustomerFixture, public ::testing::WithParamInterface<NavCase>
{
};

} // namespace

// The record is chosen by setting `CurRec` and calling `LoadCustomer` directly, not by clicking,
// so the click under test is the only store. The last check proves the typed address went to the
// record left, `from`, and not to the one arrived at.
TEST_P(Navigation, StoresThenMoves)
{
    const NavCase& c = GetParam();
    putCustomers(c.records);
    frmCustomer& form = open();
    form.CurRec = c.from;
    form.LoadCustomer();
    form.txtCustomer[2]->setText(QStringLiteral("Stored on the way"));
    EXPECT_TRUE(click(form.cmdNav[c.button]));
    EXPECT_TRUE(form.RecordOK);
    EXPECT_EQ(form.CurRec, c.to);
    EXPECT_EQ(form.txtCustomer[0]->text(), QStringLiteral("C%1").arg(c.to));
    EXPECT_EQ(TrimmedField(CustomerFiles::ReadCustomer(program().disk(), c.from).Address1),
              "Stored on the way");
}

// The name generator names each instantiated test after its case, so a failure reads, for example,
// `Cases/Navigation.HalfOfTen`.
INSTANTIATE_TEST_SUITE_P(
    Cases, Navigation,
    ::testing::Values(
        NavCase{"NextOnTheLastWrapsToTheFirst", 10, 10, 2, 1}, NavCase{"NextMovesOn", 10, 4, 2, 5},
        NavCase{"PreviousOnTheFirstStays", 10, 1, 1, 1}, NavCase{"PreviousMovesBack", 10, 5, 1, 4},
        NavCase{"FirstGoesToOne", 10, 7, 0, 1}, NavCase{"LastGoesToTheCount", 10, 3, 3, 10},
        NavCase{"AQuarterOfTen", 10, 9, 4, 2}, NavCase{"HalfOfTen", 10, 9, 6, 4},
        NavCase{"ThreeQuartersOfTen", 10, 9, 5, 6}, NavCase{"AQuarterOfThreeStays", 3, 2, 4, 2},
        NavCase{"HalfOfThreeStays", 3, 3, 6, 3}, NavCase{"ThreeQuartersOfThreeStays", 3, 1, 5, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// A blank account name stops the store. "Last" must then leave the window on record 1 with the
// blank still typed, so the user can correct it.
TEST_F(CustomerFixture, ARefusedStoreMovesNothing)
{
    putCustomers(10);
    frmCustomer& form = open();
    form.txtCustomer[1]->clear();
    dialogs().expectMessage(MsgResult::OK, "The Account Name Cannot be Blank");
    EXPECT_TRUE(click(form.cmdNav[3]));
    EXPECT_EQ(form.CurRec, 1);
    EXPECT_EQ(form.txtCustomer[1]->text(), "");
}

// Reopening the window reloads record 5 from the file. The typed "not stored" is replaced by the
// address the fixture wrote, and the record count is read again.
TEST_F(CustomerFixture, ActivationReloadsTheCustomerLeftOnScreenAndDropsUnstoredTyping)
{
    putCustomers(5);
    frmCustomer& form = open();
    EXPECT_TRUE(click(form.cmdNav[3]));
    form.txtCustomer[2]->setText(QStringLiteral("not stored"));
    form.Hide();
    settle();
    open();
    EXPECT_EQ(form.CurRec, 5);
    EXPECT_EQ(form.txtCustomer[2]->text(), "1 Main Street");
    EXPECT_EQ(form.RecCount, 5);
}

// While hidden, the file drops from five customers to two. On reopening, the remembered record 5
// is pulled back to the last one left, record 2.
TEST_F(CustomerFixture, ActivationClampsTheCustomerToTheFile)
{
    putCustomers(5);
    frmCustomer& form = open();
    EXPECT_TRUE(click(form.cmdNav[3]));
    form.Hide();
    settle();
    putCustomers(2); // a sibling program shortened the file
    open();
    EXPECT_EQ(form.CurRec, 2);
    EXPECT_EQ(form.txtCustomer[0]->text(), "C2");
}

// ---------------------------------------------------------------------------
// Account type and address style

TEST_F(CustomerFixture, TheToggleSwitchesTheLayoutAndTheLabel)
{
    // The fixture's first customer is a business, so the business name box shows and the title box
    // is hidden.
    putCustomers(1);
    frmCustomer& form = open();
    EXPECT_EQ(form.lbLType->text(), "Business");
    EXPECT_TRUE(form.txtCustomer[1]->isVisible());
    EXPECT_FALSE(form.cboTitle->isVisible());
    EXPECT_EQ(form.AcctName, "Customer 1");
    EXPECT_TRUE(click(form.cmdAcctType));
    EXPECT_EQ(form.lbLType->text(), "Individual");
    // A screen reader reads the type, labelled by its caption.
    QAccessibleInterface* type = QAccessible::queryAccessibleInterface(form.lbLType);
    EXPECT_EQ(type->text(QAccessible::Name), "Individual");
    ASSERT_EQ(type->relations(QAccessible::Label).size(), 1);
    EXPECT_EQ(type->relations(QAccessible::Label).front().first->text(QAccessible::Name),
              "Account Type");
    EXPECT_FALSE(form.txtCustomer[1]->isVisible());
    EXPECT_TRUE(form.cboTitle->isVisible());
    EXPECT_TRUE(form.txtCustomer[8]->isVisible());
    // The boxes keep their text; the stored record keeps its type until stored.
    EXPECT_EQ(form.txtCustomer[1]->text(), "Customer 1");
    // Toggling changes only the screen; the file still says Business because nothing was stored.
    EXPECT_EQ(TrimmedField(CustomerFiles::ReadCustomer(program().disk(), 1).AcctType), "Business");
}

// The address style comes from `cmdAddressCaption`. Any caption other than the default one gives
// the international frame at the next activation, without a restart.
TEST_F(CustomerFixture, TheAddressStyleIsReadAtEveryActivation)
{
    putCustomers(1);
    frmCustomer& form = open();
    EXPECT_TRUE(form.USAddress);
    EXPECT_TRUE(form.fraUSAddress->isVisible());
    EXPECT_FALSE(form.fraIntAddress->isVisible());
    form.Hide();
    settle();
    program().config().cmdAddressCaption = QStringLiteral("something else");
    open();
    EXPECT_FALSE(form.USAddress);
    EXPECT_FALSE(form.fraUSAddress->isVisible());
    EXPECT_TRUE(form.fraIntAddress->isVisible());
}

// With modem features disabled, the dial picture must not show even though a telephone number is
// present.
TEST_F(CustomerFixture, TheDialPictureIsHiddenWhileModemFeaturesAreOff)
{
    putCustomers(1);
    program().vars().gModemFeaturesDisabled = true;
    frmCustomer& form = open();
    EXPECT_FALSE(form.imgDialer->isVisible());
}

// `StatesList.txt` is split on commas, so "AL,AK,AZ" gives three states in file order, and the
// third is AZ.
TEST_F(CustomerFixture, TheStateListComesFromStatesListTxt)
{
    put("/StatesList.txt", "AL,AK,AZ\r\n");
    putCustomers(1);
    frmCustomer& form = open();
    ASSERT_EQ(form.cboStates->count(), 3);
    EXPECT_EQ(form.cboStates->itemText(2), "AZ");
}

// ---------------------------------------------------------------------------
// The selected-customer strings

namespace {

// One Select case: the account type, the address style and the name parts typed, with the four
// `gSel` values expected for them. The business name is typed in every case, so the type alone
// decides which name is published.
struct SelectCase
{
    const char* name;
    bool business;
    bool usa;
    QString title, first, mi, last, businessName;
    QString gSelName, gSelCity, gSelState, gSelZip;
};

void PrintTo(const SelectCase& c, std::ostream* os)
{
    *os << c.name;
}

class Select : public CustomerFixture, public ::testing::WithParamInterface<SelectCase>
{
};

} // namespace

// Every box is filled in every case, with stray blanks around some. The expected values thus show
// which boxes each type and style reads and which of them are trimmed.
TEST_P(Select, PublishesTheCustomerOnScreen)
{
    const SelectCase& c = GetParam();
    putCustomers(1);
    // `kInternationalAddress` switches the window to the international frame before it opens.
    if (!c.usa)
        program().config().cmdAddressCaption = Configuration::kInternationalAddress;
    frmCustomer& form = open();
    if (!c.business) {
        EXPECT_TRUE(click(form.cmdAcctType));
    }
    form.cboTitle->setEditText(c.title);
    form.txtCustomer[8]->setText(c.first);
    form.txtCustomer[9]->setText(c.mi);
    form.txtCustomer[10]->setText(c.last);
    form.txtCustomer[1]->setText(c.businessName);
    form.txtCustomer[2]->setText(QStringLiteral(" 12 Elm Street "));
    form.txtCustomer[3]->setText(QStringLiteral("Apt 4"));
    form.cboCity->setEditText(QStringLiteral("Springfield "));
    form.cboStates->setEditText(QStringLiteral("IL"));
    form.txtCustomer[5]->setText(QStringLiteral("62704"));
    form.txtAdd3->setText(QStringLiteral(" Lyon"));
    form.txtAdd4->setText(QStringLiteral("69001 "));
    form.txtCustomer[6]->setText(QStringLiteral("217-555-0101"));
    // `cmdCustomer[1]` is "Select this Account". The hand-over it starts runs later, hence the
    // `settle`.
    EXPECT_TRUE(click(form.cmdCustomer[1]));
    settle();
    const DarivadiradVariables& v = program().vars();
    EXPECT_EQ(v.gSelAcctNo, "C1");
    EXPECT_EQ(v.gSelName, c.gSelName);
    EXPECT_EQ(v.gSelStreet, "12 Elm Street");
    EXPECT_EQ(v.gSelApt, "Apt 4");
    EXPECT_EQ(v.gSelCity, c.gSelCity);
    EXPECT_EQ(v.gSelState, c.gSelState);
    EXPECT_EQ(v.gSelZip, c.gSelZip);
    EXPECT_EQ(v.gSelTel, "217-555-0101");
}

// In the international case, the city and postcode come from `txtAdd3` and `txtAdd4` and the state
// is empty. The city is trimmed but the postcode keeps its trailing blank, "69001 ".
INSTANTIATE_TEST_SUITE_P(
    Cases, Select,
    ::testing::Values(SelectCase{"IndividualFourPartsWithoutAPeriod", false, true, "Mr", "John",
                                 "Q", "Public", "", "Mr John Q Public", "Springfield", "IL",
                                 "62704"},
                      SelectCase{"IndividualWithoutTitle", false, true, "", "Ann", "", "Lee", "",
                                 "Ann Lee", "Springfield", "IL", "62704"},
                      SelectCase{"BusinessAsItsRecordStoresItWithoutItsBlanks", true, true, "", "",
                                 "", "", "  Acme Co  ", "Acme Co", "Springfield", "IL", "62704"},
                      SelectCase{"InternationalStyle", true, false, "", "", "", "", "Acme SA",
                                 "Acme SA", "Lyon", "", "69001 "}),
    [](const auto& info) { return std::string(info.param.name); });

// `gSelName` joins the parts without a period after the middle initial, while `AcctName` adds one:
// "Mr John Q. Public". The second select, with no title or initial, must not carry "Mr" or "Q"
// over from the first.
TEST_F(CustomerFixture, AnIndividualSelectedAfterAnotherCarriesNothingOver)
{
    putCustomers(2);
    frmCustomer& form = open();
    EXPECT_TRUE(click(form.cmdAcctType));
    form.cboTitle->setEditText(QStringLiteral("Mr"));
    form.txtCustomer[8]->setText(QStringLiteral("John"));
    form.txtCustomer[9]->setText(QStringLiteral("Q"));
    form.txtCustomer[10]->setText(QStringLiteral("Public"));
    EXPECT_TRUE(click(form.cmdCustomer[1]));
    settle();
    EXPECT_EQ(program().vars().gSelName, "Mr John Q Public");
    EXPECT_EQ(form.AcctName, "Mr John Q. Public");

    // Select hid the window, so it is opened again before moving on to record 2.
    open();
    EXPECT_TRUE(click(form.cmdNav[2]));
    EXPECT_TRUE(click(form.cmdAcctType));
    form.cboTitle->setEditText(QString());
    form.txtCustomer[8]->setText(QStringLiteral("Ann"));
    form.txtCustomer[10]->setText(QStringLiteral("Lee"));
    EXPECT_TRUE(click(form.cmdCustomer[1]));
    settle();
    EXPECT_EQ(program().vars().gSelName, "Ann Lee");
}

// The blank name refuses the store, but the street is still published to `gSelStreet`. The window
// stays up and the menu is not shown; `menuShown` counts the menu's showings.
TEST_F(CustomerFixture, ARefusedSelectStillPublishesButStays)
{
    putCustomers(1);
    frmCustomer& form = open();
    form.txtCustomer[1]->clear();
    form.txtCustomer[2]->setText(QStringLiteral("Unstored Street"));
    dialogs().expectMessage(MsgResult::OK, "The Account Name Cannot be Blank");
    EXPECT_TRUE(click(form.cmdCustomer[1]));
    settle();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(menuShown, 0);
    EXPECT_EQ(program().vars().gSelStreet, "Unstored Street");
}

// ---------------------------------------------------------------------------
// Leaving

namespace {

// Parameterised on the screen mode the window is opened in.
class HandOver : public CustomerFixture, public ::testing::WithParamInterface<ScreenMode>
{
};

} // namespace

// For the `HiddenEntry` and `None` modes, `handOverWindow` gives no window. Select then stores the
// record, hides the window and shows the menu once.
TEST_P(HandOver, GoesBackToTheMenuWhileTheRoutineIsNotThere)
{
    putCustomers(1);
    frmCustomer& form = open(GetParam());
    EXPECT_EQ(form.handOverWindow(GetParam()), nullptr);
    form.txtCustomer[2]->setText(QStringLiteral("Kept Street"));
    EXPECT_TRUE(click(form.cmdCustomer[1]));
    settle();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(menuShown, 1);
    EXPECT_EQ(TrimmedField(CustomerFiles::ReadCustomer(program().disk(), 1).Address1),
              "Kept Street");
}

INSTANTIATE_TEST_SUITE_P(Modes, HandOver,
                         ::testing::Values(ScreenMode::HiddenEntry, ScreenMode::None));

// In Contract mode, Select opens the contract window with the chosen customer: its account number,
// address style, name and telephone.
TEST_F(CustomerFixture, ContractModeHandsTheChosenCustomerToTheContract)
{
    putCustomers(1);
    frmCustomer& form = open(ScreenMode::Contract);
    EXPECT_TRUE(click(form.cmdCustomer[1]));
    settle();
    frmContract& contract = program().form<frmContract>();
    EXPECT_TRUE(contract.isVisible());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(contract.customer().acctNo, form.txtCustomer[0]->text());
    EXPECT_EQ(contract.customer().usAddress, form.USAddress);
    EXPECT_FALSE(form.AcctName.isEmpty());
    EXPECT_EQ(contract.lblCustomerName->text(), form.AcctName);
    EXPECT_EQ(contract.lblCustomerTel->text(), form.txtCustomer[6]->text());
}

// In `RecurringEvents` mode, the recurring-events window opens with the published name in its
// customer text, and its Continue button is enabled.
TEST_F(CustomerFixture, RecurringModeShowsTheRecurringEventsWithTheCustomer)
{
    putCustomers(1);
    frmCustomer& form = open(ScreenMode::RecurringEvents);
    EXPECT_TRUE(click(form.cmdCustomer[1]));
    settle();
    frmReccuringEvents& events = program().form<frmReccuringEvents>();
    EXPECT_TRUE(events.isVisible());
    EXPECT_FALSE(program().vars().gSelName.isEmpty());
    EXPECT_TRUE(events.txtCustomer->toPlainText().contains(program().vars().gSelName));
    EXPECT_TRUE(events.cmdContinue->isEnabled());
}

// Leaving checks the telephone number first. Ten digits without dashes fail that check, and
// answering No to "exit without" storing keeps the window open. The title checked is that of the
// second message, the exit question.
TEST_F(CustomerFixture, MenuChecksTheTelephoneThenStores)
{
    putCustomers(1);
    frmCustomer& form = open();
    form.txtCustomer[6]->setText(QStringLiteral("2175550100"));
    dialogs().expectMessage(MsgResult::OK, "The Telephone Number MUST be in the form\n"
                                           "           nnn-nnn-nnnn");
    dialogs().expectMessage(MsgResult::No, "Would youlike to exit without");
    EXPECT_TRUE(click(form.cmdExit));
    settle();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(dialogs().messages().at(1).title, "Don't Create Customer");

    // Twelve characters pass, whatever they are.
    form.txtCustomer[6]->setText(QStringLiteral("217 555 0100"));
    // Escape leaves as Menu does. With twelve characters, the check passes, the number is stored
    // and the menu is shown.
    pressKey(&form, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(menuShown, 1);
    EXPECT_EQ(TrimmedField(CustomerFiles::ReadCustomer(program().disk(), 1).Tel), "217 555 0100");
}

// ---------------------------------------------------------------------------
// As a person sees it

TEST_F(CustomerFixture, EveryControlIsNamedAndTheWindowLooksRight)
{
    // The first record is replaced by a person whose optional fields are all filled. The file
    // keeps its bytes from offset 328 on, so customers 2 and 3 are unchanged.
    Screenshots shots;
    putCustomers(3);
    {
        QByteArray file = get("/CustomerData.txt");
        CustomerRecord person =
            personCustomer(QStringLiteral("217-555-0101"), QStringLiteral("Ms"),
                           QStringLiteral("Ann"), QStringLiteral("B"), QStringLiteral("Carter"));
        person.Address2 = QStringLiteral("Apt 4");
        person.Cell = QStringLiteral("217-555-0199");
        person.FaxEmail = QStringLiteral("ann@example.com");
        put("/CustomerData.txt", person.toBytes() + file.mid(328));
    }
    frmCustomer& form = open();
    // Each visible line edit, combo box or button must have a name for a screen reader. That may
    // be an accessible name, a label whose buddy it is, or, for a button, its own text. The class
    // name is written into any failure.
    for (QWidget* control : form.findChildren<QWidget*>()) {
        if (!control->isVisible())
            continue;
        if (qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control) ||
            qobject_cast<QAbstractButton*>(control)) {
            const QLabel* buddyOf = nullptr;
            for (const QLabel* label : form.findChildren<QLabel*>()) {
                if (label->buddy() == control)
                    buddyOf = label;
            }
            const bool named = !control->accessibleName().isEmpty() || buddyOf ||
                               (qobject_cast<QAbstractButton*>(control) &&
                                !static_cast<QAbstractButton*>(control)->text().isEmpty());
            EXPECT_TRUE(named) << control->metaObject()->className();
        }
    }
    expectLayoutClean(form);
    expectControlsNamed(form);
    Screenshots::shoot(form, QStringLiteral("frmCustomer-usa"));

    form.Hide();
    settle();
    // The same checks and a second screenshot are repeated in the international style, on record
    // 2.
    program().config().cmdAddressCaption = Configuration::kInternationalAddress;
    open();
    EXPECT_TRUE(click(form.cmdNav[2]));
    expectLayoutClean(form);
    expectControlsNamed(form);
    Screenshots::shoot(form, QStringLiteral("frmCustomer-international"));
}
