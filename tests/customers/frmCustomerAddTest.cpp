// Adding a customer as a person does it, with every way of showing another
// customer in between; browsing files whose account numbers clash; boxes that
// take only what the files can hold.

#include "CustomerFixture.h"
#include "support/UserInput.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableView>

using namespace UserInput;

namespace {

const QString kAddInProgress =
    QStringLiteral("Enter Account Data or\n Click Cancel AddNew if Visible");

// A click of any mouse button on a row of the results grid.
void clickRow(frmCustomer& form, int row)
{
    UserInput::clickCell(form.fgCustomersFound, row, 0);
}

int accountEntry(frmCustomer& form, const QString& text)
{
    return form.cboAccounts->findText(text);
}

// One way of showing customer 2 without storing the screen. Some open their
// list before the add begins (the frame stays over the boxes), the others
// after.
struct PickPath
{
    const char* name;
    std::function<void(frmCustomer&)> before; // run before "Add New Customer"
    std::function<void(frmCustomer&)> pick;   // run while adding
};

void PrintTo(const PickPath& p, std::ostream* os)
{
    *os << p.name;
}

class PickDuringAdd : public CustomerFixture, public ::testing::WithParamInterface<PickPath>
{
};

const std::vector<PickPath> kPickPaths = {
    {"AccountListChoice",
     {},
     [](frmCustomer& form) {
         EXPECT_TRUE(click(form.Command1[1]));
         form.cboAccounts->activated(accountEntry(form, QStringLiteral("Customer 2")));
     }},
    {"AccountListLeft",
     {},
     [](frmCustomer& form) {
         EXPECT_TRUE(click(form.Command1[1]));
         form.cboAccounts->lineEdit()->clear();
         type(form.cboAccounts, QStringLiteral("customer 2"));
         EXPECT_TRUE(leaveByTab(form.cboAccounts));
     }},
    {"CompleteListGrid",
     {},
     [](frmCustomer& form) {
         EXPECT_TRUE(chooseMenu(form.mnuPrint));
         clickRow(form, 1);
     }},
    {"LocateInNameList",
     {},
     [](frmCustomer& form) {
         EXPECT_TRUE(click(form.Command1[3]));
         clickRow(form, 1);
     }},
    {"SearchWithOneHit", [](frmCustomer& form) { EXPECT_TRUE(click(form.Command1[0])); },
     [](frmCustomer& form) {
         EXPECT_TRUE(click(form.optSearch[0]));
         form.txtSearchfor->setText(QStringLiteral("customer 2"));
         EXPECT_TRUE(click(form.cmdStartSearch));
     }},
    {"SearchResultsGrid", [](frmCustomer& form) { EXPECT_TRUE(click(form.Command1[0])); },
     [](frmCustomer& form) {
         EXPECT_TRUE(click(form.optSearch[0]));
         form.txtSearchfor->setText(QStringLiteral("customer"));
         EXPECT_TRUE(click(form.cmdStartSearch));
         clickRow(form, 1);
     }},
};

} // namespace

// The pick is refused with the add's own message: the customer being added
// stays on screen, nothing is written, and the add ends only by a store of
// what the user typed or by "Cancel Add &New".
TEST_P(PickDuringAdd, IsRefusedAndNoBlankRecordIsEverWritten)
{
    const PickPath& path = GetParam();
    putCustomers(3);
    frmCustomer& form = open();
    if (path.before)
        path.before(form);
    EXPECT_TRUE(click(form.cmdNew));
    ASSERT_TRUE(form.isAdding());
    ASSERT_EQ(form.CurRec, 4);
    const QByteArray customers = get("/CustomerData.txt");
    const QByteArray contracts = get("/ContractInfo.txt");
    const QByteArray cycles = get("/CycleInfo.txt");

    dialogs().expectMessage(MsgResult::OK, kAddInProgress);
    path.pick(form);
    checkScriptUsed();
    EXPECT_TRUE(form.isAdding());
    EXPECT_EQ(form.CurRec, 4);
    EXPECT_EQ(form.RecCount, 4);
    EXPECT_TRUE(form.cmdCustomer[0]->isVisibleTo(&form));
    EXPECT_TRUE(form.cboTitle->isVisibleTo(&form)) << "the name boxes are back";
    EXPECT_FALSE(form.cboAccounts->isVisibleTo(&form));
    EXPECT_FALSE(form.fraCustomersFound->isVisibleTo(&form));
    EXPECT_FALSE(form.fraSearch->isVisibleTo(&form));
    EXPECT_EQ(get("/CustomerData.txt"), customers);
    EXPECT_EQ(get("/ContractInfo.txt"), contracts);
    EXPECT_EQ(get("/CycleInfo.txt"), cycles);

    // The customer the user types is stored as record 4, and browsing the
    // whole file meets no blank record.
    form.txtCustomer[0]->setText(QStringLiteral("N9"));
    form.txtCustomer[8]->setText(QStringLiteral("Nora"));
    form.txtCustomer[10]->setText(QStringLiteral("Nine"));
    EXPECT_TRUE(click(form.cmdNav[0]));
    ASSERT_TRUE(form.RecordOK);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(click(form.cmdNav[2]));
    EXPECT_EQ(CustomerFiles::ReadAccountNumbers(program().disk()),
              QStringList({"C1", "C2", "C3", "N9"}));
    EXPECT_EQ(get("/ContractInfo.txt").size(), 4 * ContractRecord::kLength);
    EXPECT_EQ(get("/CycleInfo.txt").size(), 4 * CycleRecord::kLength);
}

INSTANTIATE_TEST_SUITE_P(Paths, PickDuringAdd, ::testing::ValuesIn(kPickPaths),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CustomerFixture, AfterARefusedPickCancelAddShowsTheFirstCustomerAndNothingIsWritten)
{
    putCustomers(3);
    frmCustomer& form = open();
    EXPECT_TRUE(click(form.cmdNew));
    const QByteArray customers = get("/CustomerData.txt");
    dialogs().expectMessage(MsgResult::OK, kAddInProgress);
    EXPECT_TRUE(chooseMenu(form.mnuPrint));
    clickRow(form, 2);
    EXPECT_TRUE(click(form.cmdCustomer[0]));
    EXPECT_FALSE(form.isAdding());
    EXPECT_EQ(form.RecCount, 3);
    EXPECT_EQ(form.txtCustomer[0]->text(), "C1");
    // The complete list now picks.
    EXPECT_TRUE(chooseMenu(form.mnuPrint));
    clickRow(form, 2);
    EXPECT_EQ(form.txtCustomer[0]->text(), "C3");
    EXPECT_EQ(get("/CustomerData.txt"), customers);
}

// ---- The data screen during an add -------------------------------------------

TEST_F(CustomerFixture, TheDataScreenCannotBeOpenedWhileAdding)
{
    putCustomers(2);
    frmCustomer& form = open();
    EXPECT_TRUE(form.mnuAux->isEnabled());
    EXPECT_TRUE(click(form.cmdNew));
    EXPECT_FALSE(form.mnuAux->isEnabled());
    EXPECT_FALSE(form.mnuAdd->isEnabled());
    EXPECT_FALSE(form.mnuDelete->isEnabled());
    EXPECT_TRUE(click(form.cmdCustomer[0]));
    EXPECT_TRUE(form.mnuAux->isEnabled());

    EXPECT_TRUE(click(form.cmdNew));
    form.txtCustomer[0]->setText(QStringLiteral("N3"));
    form.txtCustomer[8]->setText(QStringLiteral("Nora"));
    form.txtCustomer[10]->setText(QStringLiteral("Three"));
    EXPECT_TRUE(click(form.cmdNav[0])); // the store ends the add
    EXPECT_TRUE(form.mnuAux->isEnabled());
}

// Beginning an add from the menu while the data screen covers the window
// closes the screen as its own "&Close Window" does, so its texts are saved
// for the customer they were typed for and the add is not begun behind it.
TEST_F(CustomerFixture, AddingFromTheMenuClosesTheDataScreenFirst)
{
    putCustomers(2);
    frmCustomer& form = open();
    EXPECT_TRUE(chooseMenu(form.mnuAux));
    ASSERT_TRUE(form.fraAux->isVisibleTo(&form));
    form.txtAux[0]->setPlainText(QStringLiteral("Gate code 1234"));
    EXPECT_TRUE(chooseMenu(form.mnuAdd));
    EXPECT_FALSE(form.fraAux->isVisibleTo(&form));
    EXPECT_TRUE(form.isAdding());
    EXPECT_EQ(get("/AuxFiles/C1/AuxFile0/Data.txt"), QByteArray("Gate code 1234\r\n"));
}

// ---- Account numbers that clash in the file ----------------------------------

struct ClashCase
{
    const char* name;
    QStringList numbers;
};

void PrintTo(const ClashCase& c, std::ostream* os)
{
    *os << c.name;
}

class BrowsingClashingNumbers : public CustomerFixture,
                                public ::testing::WithParamInterface<ClashCase>
{
};

// Browsing stores every record it leaves; a record's own number is stored
// as it is, whatever the rest of the file holds, and leaving the account box
// over it says nothing.
TEST_P(BrowsingClashingNumbers, LeavesEveryAccountNumberAsItWas)
{
    const ClashCase& c = GetParam();
    QList<CustomerRecord> customers;
    for (int i = 0; i < c.numbers.size(); ++i)
        customers.append(business(c.numbers[i], QStringLiteral("Customer %1").arg(i + 1)));
    putCustomerFiles(folder(), customers, &contractFor, &cycleFor);
    frmCustomer& form = open();
    for (int round = 0; round < 7; ++round) {
        EXPECT_TRUE(leaveByTab(form.txtCustomer[0]));
        EXPECT_TRUE(click(form.cmdNav[2]));
        ASSERT_TRUE(form.RecordOK) << "at round " << round;
    }
    EXPECT_TRUE(click(form.cmdNav[1]));
    EXPECT_TRUE(click(form.cmdNav[3]));
    EXPECT_EQ(CustomerFiles::ReadAccountNumbers(program().disk()), c.numbers);
    EXPECT_TRUE(dialogs().messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Files, BrowsingClashingNumbers,
                         ::testing::Values(ClashCase{"DifferentLetterCase", {"a100", "A100", "B1"}},
                                           ClashCase{"TheSameNumberTwice", {"A100", "B1", "A100"}},
                                           ClashCase{"ThreeTimes", {"A100", "a100", "A100"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A number the user types that another record holds, in any letter case, is
// refused; the emptied box is not a blank number, so the telephone never
// takes its place.
struct TypedDuplicate
{
    const char* name;
    bool leaveTheBox; // refused as the box is left, else at the store
};

void PrintTo(const TypedDuplicate& c, std::ostream* os)
{
    *os << c.name;
}

class ATypedDuplicate : public CustomerFixture, public ::testing::WithParamInterface<TypedDuplicate>
{
};

TEST_P(ATypedDuplicate, IsRefusedAndTheTelephoneNeverReplacesIt)
{
    putCustomers(3);
    frmCustomer& form = open();
    EXPECT_TRUE(click(form.cmdNav[3])); // record 3, "C3"
    form.txtCustomer[0]->setText(QStringLiteral("c1"));
    dialogs().expectMessage(MsgResult::OK, "The Account Number has been duplicated");
    if (GetParam().leaveTheBox)
        EXPECT_TRUE(leaveByTab(form.txtCustomer[0]));
    else
        EXPECT_TRUE(click(form.cmdNav[0]));
    EXPECT_EQ(form.txtCustomer[0]->text(), "");
    dialogs().expectMessage(MsgResult::OK, "The Account Number has been duplicated");
    EXPECT_TRUE(click(form.cmdNav[0]));
    EXPECT_FALSE(form.RecordOK);
    EXPECT_EQ(form.CurRec, 3);
    EXPECT_EQ(acctAt(3), "C3");

    // A number typed afresh is stored.
    form.txtCustomer[0]->setText(QStringLiteral("C3b"));
    EXPECT_TRUE(click(form.cmdNav[0]));
    EXPECT_TRUE(form.RecordOK);
    EXPECT_EQ(acctAt(3), "C3b");
}

INSTANTIATE_TEST_SUITE_P(When, ATypedDuplicate,
                         ::testing::Values(TypedDuplicate{"LeavingTheBox", true},
                                           TypedDuplicate{"Storing", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Boxes that keep their text whole -------------------------------------

TEST_F(CustomerFixture, TheCityStateAndTitleBoxesRefuseWhatTheFileCannotHold)
{
    putCustomers(1);
    frmCustomer& form = open();
    EXPECT_TRUE(click(form.cmdAcctType)); // an Individual: the title box shows
    for (QComboBox* box : {form.cboCity, form.cboStates, form.cboTitle}) {
        SCOPED_TRACE(box->accessibleName().toStdString());
        QLineEdit* edit = box->lineEdit();
        edit->clear();
        dialogs().expectMessage(MsgResult::OK, QStringLiteral("This character, (Ł) is invalid"));
        dialogs().expectMessage(MsgResult::OK, QStringLiteral("(ź)"));
        type(edit, QStringLiteral("Łódź"));
        EXPECT_EQ(edit->text().toStdString(), "ód");
        dialogs().expectMessage(MsgResult::OK, QStringLiteral("(Ł)"));
        paste(edit, QStringLiteral("Łukasz"));
        EXPECT_EQ(edit->text().toStdString(), "ód") << "a paste is refused whole";
        EXPECT_EQ(dialogs().lastMessage().title.toStdString(), "Invalid Key entry");
        checkScriptUsed();
    }
    form.txtCustomer[8]->setText(QStringLiteral("Ula"));
    form.txtCustomer[10]->setText(QStringLiteral("Nowak"));
    EXPECT_TRUE(click(form.cmdNav[0]));
    ASSERT_TRUE(form.RecordOK);
    EXPECT_FALSE(get("/CustomerData.txt").contains('?'));
    const CustomerRecord stored = CustomerFiles::ReadCustomer(program().disk(), 1);
    EXPECT_EQ(TrimmedField(stored.CityAddr3), QStringLiteral("ód"));
    EXPECT_EQ(TrimmedField(stored.Title), QStringLiteral("ód"));
}

// ---- Records the program creates --------------------------------------------

TEST_F(CustomerFixture, TheFirstCustomerOfANewFileHasFlag1Set)
{
    dialogs().allowUnscriptedMessages(true); // the empty-file messages
    frmCustomer& form = open();
    dialogs().allowUnscriptedMessages(false);
    EXPECT_TRUE(click(form.cmdAcctType));
    form.txtCustomer[0]->setText(QStringLiteral("F1"));
    form.txtCustomer[1]->setText(QStringLiteral("First Business"));
    form.txtCustomer[6]->setText(QStringLiteral("555-123-4567"));
    EXPECT_TRUE(click(form.cmdNew)); // stores the first customer, begins the second
    ASSERT_TRUE(form.RecordOK);
    const CustomerRecord first = CustomerFiles::ReadCustomer(program().disk(), 1);
    EXPECT_EQ(first.Flag1, 1);
    EXPECT_EQ(first.Flag2, 0);
    EXPECT_EQ(get("/CustomerData.txt").mid(324, 2), QByteArray("\x01\x00", 2));
}

// ---- Leaving without a customer ---------------------------------------------

TEST_F(CustomerFixture, YesToLeavingWithoutACustomerUnloadsTheWindow)
{
    putCustomers(3);
    frmCustomer& form = open();
    EXPECT_TRUE(click(form.cmdNav[2])); // record 2
    form.txtCustomer[0]->clear();
    form.txtCustomer[6]->clear();
    dialogs().expectMessage(MsgResult::OK, "The Telephone Number cannot be blank");
    dialogs().expectMessage(MsgResult::Yes, "without creating a Customer?");
    EXPECT_TRUE(click(form.cmdNav[2]));
    settle();
    EXPECT_EQ(menuShown, 1);
    EXPECT_FALSE(program().forms().isLoaded<frmCustomer>());

    // The next visit loads the window afresh, on the first customer.
    frmCustomer& again = open();
    EXPECT_EQ(again.CurRec, 1);
    EXPECT_EQ(again.txtCustomer[0]->text(), "C1");
    EXPECT_EQ(acctAt(2), "C2");
}
