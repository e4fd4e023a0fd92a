/*
 * Exercises the customer window's record handling on fixed-length files. The customer file holds
 * 328-byte records, and the contract and cycle files run parallel to it with 386- and 69-byte
 * records, record n of each belonging to customer n. Each test writes the files, opens the window,
 * drives it by clicks and typed text, and then compares the files' bytes, with slice picking out
 * single records. Messages are queued on dialogs() with their answers before the action that
 * raises them. Account numbers are checked for duplicates when their box is left by the user and
 * again when a record is stored.
 */
#include "CustomerFixture.h"
#include "support/UserInput.h"

#include <QDir>
#include <QTest>

using namespace UserInput;

namespace {

// n counts from 1. For length 386 and n = 4 this is bytes 1158 to 1543; past the end, mid gives a
// short or empty array.
QByteArray slice(const QByteArray& file, int length, int n)
{
    return file.mid((n - 1) * length, length);
}

} // namespace

// With no files at all, opening shows three messages in this order and fills in the new-customer
// defaults. None of the three files exists until a customer is stored.
TEST_F(CustomerFixture, FirstRunShowsTheEmptyFileMessagesInOrderWithTheBusinessDefaults)
{
    dialogs().expectMessage(MsgResult::OK, "Your Customer File is Empty");
    dialogs().expectMessage(MsgResult::OK, "The Contract File can not be rebuilt");
    dialogs().expectMessage(MsgResult::OK, "The Cycle File can not be rebuilt");
    frmCustomer& form = open();
    EXPECT_EQ(dialogs().messages().at(0).title, "Create Customers");
    EXPECT_EQ(dialogs().messages().at(0).text,
              "Your Customer File is Empty\nCreate your First Customer Now");
    EXPECT_EQ(dialogs().messages().at(1).title, "No Customer File Found");
    EXPECT_EQ(form.cboCity->currentText(), "Springfield");
    EXPECT_EQ(form.cboStates->currentText(), "IL");
    EXPECT_EQ(form.txtCustomer[5]->text(), "62701");
    EXPECT_EQ(form.txtCustomer[6]->text(), "555-123-");
    // With no stored record, moving on and deleting are both unavailable.
    EXPECT_FALSE(form.cmdNav[2]->isEnabled());
    EXPECT_FALSE(form.mnuDelete->isEnabled());
    EXPECT_FALSE(isFile("/CustomerData.txt"));
    EXPECT_FALSE(isFile("/ContractInfo.txt"));
    EXPECT_FALSE(isFile("/CycleInfo.txt"));
}

// Only customer records are written here. Opening builds one default contract and one default
// cycle record per customer: 5 * 386 = 1930 bytes and 5 * 69 = 345 bytes.
TEST_F(CustomerFixture, MissingBillingFilesAreRebuiltBeforeTheCustomerIsLoaded)
{
    putCustomers(5, false);
    dialogs().expectMessage(MsgResult::OK, "Your Billing Information File will be Built");
    open();
    EXPECT_EQ(dialogs().lastMessage().title, "Building Billing Info");
    const QByteArray contracts = get("/ContractInfo.txt");
    const QByteArray cycles = get("/CycleInfo.txt");
    ASSERT_EQ(contracts.size(), 1930);
    ASSERT_EQ(cycles.size(), 345);
    // Default contract records carry the program's date, so the expected bytes are built with that
    // same date.
    const QByteArray contract = ContractRecord::defaults(QDate(2026, 12, 14)).toBytes();
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(slice(contracts, 386, n), contract);
        EXPECT_EQ(slice(cycles, 69, n), CycleRecord::defaults().toBytes());
    }
}

// Storing while navigating rewrites only customer records. The contract and cycle files must come
// out byte-identical, while record 2 takes the new street.
TEST_F(CustomerFixture, AStoreLeavesTheSiblingsContractAndCycleRecordsByteForByte)
{
    putCustomers(3);
    const QByteArray contractsBefore = get("/ContractInfo.txt");
    const QByteArray cyclesBefore = get("/CycleInfo.txt");
    frmCustomer& form = open();
    EXPECT_TRUE(click(form.cmdNav[2])); // stores record 1, shows record 2
    form.txtCustomer[2]->setText(QStringLiteral("9 Oak Lane"));
    EXPECT_TRUE(click(form.cmdNav[2])); // stores record 2
    EXPECT_TRUE(click(form.cmdNav[1])); // stores record 3 twice over, the same bytes
    EXPECT_EQ(get("/ContractInfo.txt"), contractsBefore);
    EXPECT_EQ(get("/CycleInfo.txt"), cyclesBefore);
    EXPECT_EQ(TrimmedField(CustomerFiles::ReadCustomer(program().disk(), 2).Address1),
              "9 Oak Lane");
}

// Deleting record 2 of 3 removes that record from all three files. Record 3 moves to position 2 in
// each file, and the window shows it.
TEST_F(CustomerFixture, DeletingTheMiddleOfThreeKeepsTheFilesParallel)
{
    putCustomers(3);
    frmCustomer& form = open();
    EXPECT_TRUE(click(form.cmdNav[2]));
    ASSERT_EQ(form.CurRec, 2);
    const QByteArray customersBefore = get("/CustomerData.txt");
    dialogs().expectMessage(MsgResult::Yes, "Delete this Customer");
    EXPECT_TRUE(chooseMenu(form.mnuDelete));
    // The file becomes records 1 and 3 of 328 bytes each, back to back.
    EXPECT_EQ(get("/CustomerData.txt"),
              slice(customersBefore, 328, 1) + slice(customersBefore, 328, 3));
    EXPECT_EQ(get("/ContractInfo.txt"), contractFor(1) + contractFor(3));
    EXPECT_EQ(get("/CycleInfo.txt"), cycleFor(1) + cycleFor(3));
    EXPECT_EQ(form.RecCount, 2);
    EXPECT_EQ(form.CurRec, 2);
    EXPECT_EQ(form.txtCustomer[0]->text(), "C3");
}

// No to the question leaves the file byte-identical and the count unchanged.
TEST_F(CustomerFixture, DeletingIsAskedFirstAndNoKeepsEverything)
{
    putCustomers(2);
    const QByteArray before = get("/CustomerData.txt");
    frmCustomer& form = open();
    dialogs().expectMessage(MsgResult::No, "Delete this Customer");
    EXPECT_TRUE(chooseMenu(form.mnuDelete));
    EXPECT_EQ(get("/CustomerData.txt"), before);
    EXPECT_EQ(form.RecCount, 2);
}

// After the only customer is deleted, the file is empty while RecCount still reads 1 until the
// window is activated again. Two adds must then land at records 1 and 2.
TEST_F(CustomerFixture, AfterDeletingTheOnlyCustomerTwoAddsLandAtRecordsOneAndTwo)
{
    putCustomers(1);
    frmCustomer& form = open();
    dialogs().expectMessage(MsgResult::Yes, "Delete this Customer");
    EXPECT_TRUE(chooseMenu(form.mnuDelete));
    EXPECT_EQ(get("/CustomerData.txt"), QByteArray());
    EXPECT_EQ(form.RecCount, 1);

    // Away and back: the activation counts the empty file.
    form.Hide();
    settle();
    open();
    EXPECT_EQ(form.RecCount, 0);

    EXPECT_TRUE(click(form.cmdAcctType));
    form.txtCustomer[0]->setText(QStringLiteral("N1"));
    form.txtCustomer[1]->setText(QStringLiteral("New One"));
    EXPECT_TRUE(click(form.cmdNew)); // stores N1 and begins the next
    ASSERT_TRUE(form.RecordOK);
    EXPECT_EQ(form.CurRec, 2);
    EXPECT_TRUE(click(form.cmdAcctType));
    form.txtCustomer[0]->setText(QStringLiteral("N2"));
    form.txtCustomer[1]->setText(QStringLiteral("New Two"));
    form.txtCustomer[6]->setText(QStringLiteral("217-555-0102"));
    EXPECT_TRUE(click(form.cmdNew));
    ASSERT_TRUE(form.RecordOK);
    // Two customers, with 2 * 386 and 2 * 69 bytes of billing records and nothing left over from
    // the deleted one.
    EXPECT_EQ(CustomerFiles::CustomerCount(program().disk()), 2);
    EXPECT_EQ(acctAt(1), "N1");
    EXPECT_EQ(acctAt(2), "N2");
    EXPECT_EQ(get("/ContractInfo.txt").size(), 2 * 386);
    EXPECT_EQ(get("/CycleInfo.txt").size(), 2 * 69);
}

// The first add is stored by navigating away, the second is cancelled, and the third is stored by
// moving to the first record. All five accounts must survive, in order.
TEST_F(CustomerFixture, AddNavigateCancelAddLosesNoCustomer)
{
    putCustomers(3);
    frmCustomer& form = open();
    EXPECT_TRUE(click(form.cmdNew));
    ASSERT_TRUE(form.isAdding());
    EXPECT_TRUE(form.cmdCustomer[0]->isVisibleTo(&form));
    EXPECT_FALSE(form.mnuAdd->isEnabled());
    EXPECT_EQ(form.CurRec, 4);
    EXPECT_EQ(form.lbLType->text(), "Individual");
    EXPECT_EQ(form.AcctName, "'");
    EXPECT_EQ(program().vars().gCustomer.Flag1, 1);
    EXPECT_EQ(form.cboCity->currentText(), "Springfield");
    form.cboTitle->setEditText(QStringLiteral("Ms"));
    form.txtCustomer[0]->setText(QStringLiteral("D4"));
    form.txtCustomer[8]->setText(QStringLiteral("Dana"));
    form.txtCustomer[10]->setText(QStringLiteral("Fox"));
    EXPECT_TRUE(click(form.cmdNav[1])); // stores the new customer as record 4
    EXPECT_FALSE(form.isAdding());
    EXPECT_FALSE(form.cmdCustomer[0]->isVisibleTo(&form));
    EXPECT_EQ(form.RecCount, 4);
    // The cancel button is hidden now; its handler is run all the same, as a
    // stray call would, to show that with nothing being added it cancels
    // nothing.
    ASSERT_FALSE(form.cmdCustomer[0]->isVisibleTo(&form));
    form.cmdCustomer[0]->click();
    EXPECT_EQ(form.RecCount, 4);

    EXPECT_TRUE(click(form.cmdNew));
    EXPECT_EQ(form.CurRec, 5);
    // Cancelling drops the unsaved record 5, returns to record 1 and enables the add menu again.
    EXPECT_TRUE(click(form.cmdCustomer[0]));
    EXPECT_EQ(form.RecCount, 4);
    EXPECT_EQ(form.CurRec, 1);
    EXPECT_TRUE(form.mnuAdd->isEnabled());

    EXPECT_TRUE(click(form.cmdNew));
    form.txtCustomer[0]->setText(QStringLiteral("E5"));
    form.txtCustomer[8]->setText(QStringLiteral("Eve"));
    form.txtCustomer[10]->setText(QStringLiteral("Gray"));
    // Moving to the first record stores E5 as record 5.
    EXPECT_TRUE(click(form.cmdNav[0]));
    EXPECT_EQ(CustomerFiles::ReadAccountNumbers(program().disk()),
              QStringList({"C1", "C2", "C3", "D4", "E5"}));
    const CustomerRecord d4 = CustomerFiles::ReadCustomer(program().disk(), 4);
    EXPECT_EQ(d4.Flag1, 1);
    EXPECT_EQ(TrimmedField(d4.AcctType), "Individual");
    // The stored display name joins title, first name and last name with blanks.
    EXPECT_EQ(d4.displayName(), "Ms Dana Fox");
    // The new customers got default billing records.
    EXPECT_EQ(slice(get("/ContractInfo.txt"), 386, 4),
              ContractRecord::defaults(QDate(2026, 12, 14)).toBytes());
    // An earlier customer's contract record is untouched by the adds.
    EXPECT_EQ(slice(get("/ContractInfo.txt"), 386, 3), contractFor(3));
}

// Two refusals in a row: a business with a blank name, then an individual with no names after the
// type toggle. Each one keeps the current record and writes nothing.
TEST_F(CustomerFixture, RefusedStoresWriteNothingAndKeepTheRecord)
{
    putCustomers(2);
    const QByteArray before = get("/CustomerData.txt");
    frmCustomer& form = open();
    // Record 1 is a business; blank its name.
    form.txtCustomer[1]->clear();
    dialogs().expectMessage(MsgResult::OK, "The Account Name Cannot be Blank");
    EXPECT_TRUE(click(form.cmdNav[2]));
    EXPECT_FALSE(form.RecordOK);
    EXPECT_EQ(form.CurRec, 1);

    EXPECT_TRUE(click(form.cmdAcctType)); // now an Individual without names
    dialogs().expectMessage(MsgResult::OK,
                            "Enter Account Data or\n Click Cancel AddNew if Visible");
    EXPECT_TRUE(click(form.cmdNav[2]));
    EXPECT_FALSE(form.RecordOK);
    EXPECT_EQ(get("/CustomerData.txt"), before);
}

// A blank account with a telephone is stored under the telephone number, after an OK message
// titled for the missing account.
TEST_F(CustomerFixture, ABlankAccountTakesTheTelephone)
{
    putCustomers(1);
    frmCustomer& form = open();
    form.txtCustomer[0]->clear();
    form.txtCustomer[6]->setText(QStringLiteral("555-123-4567"));
    dialogs().expectMessage(MsgResult::OK, "Telephone Number will be used as Acct No.");
    EXPECT_TRUE(click(form.cmdNav[0]));
    EXPECT_EQ(dialogs().lastMessage().title, "Account not Entered");
    EXPECT_TRUE(form.RecordOK);
    EXPECT_EQ(acctAt(1), "555-123-4567");
}

// With account and telephone both blank, the window asks whether to leave without creating a
// customer. No puts focus back in the telephone box; Yes unloads the window and shows the menu
// once. Neither answer writes anything.
TEST_F(CustomerFixture, BlankAccountAndTelephoneAskToLeave)
{
    putCustomers(1);
    const QByteArray before = get("/CustomerData.txt");
    frmCustomer& form = open();
    form.txtCustomer[0]->clear();
    form.txtCustomer[6]->clear();
    dialogs().expectMessage(MsgResult::OK, "The Telephone Number cannot be blank");
    dialogs().expectMessage(MsgResult::No, "without creating a Customer?");
    EXPECT_TRUE(click(form.cmdNav[2]));
    EXPECT_FALSE(form.RecordOK);
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(hasFocus(&form, form.txtCustomer[6]));

    dialogs().expectMessage(MsgResult::OK, "The Telephone Number cannot be blank");
    dialogs().expectMessage(MsgResult::Yes, "without creating a Customer?");
    EXPECT_TRUE(click(form.cmdNav[2]));
    settle();
    EXPECT_FALSE(program().forms().isLoaded<frmCustomer>());
    EXPECT_EQ(menuShown, 1);
    EXPECT_EQ(get("/CustomerData.txt"), before);
}

// In international mode the city and postal boxes fill CityAddr3 and ZipAddr4, leaving State and
// Zip blank.
TEST_F(CustomerFixture, InternationalStoreAndReload)
{
    putCustomers(1);
    program().config().cmdAddressCaption = Configuration::kInternationalAddress;
    frmCustomer& form = open();
    EXPECT_FALSE(form.USAddress);
    form.txtAdd3->setText(QStringLiteral("Lyon"));
    form.txtAdd4->setText(QStringLiteral("69001"));
    form.txtCustomer[5]->clear();
    EXPECT_TRUE(click(form.cmdNav[0]));
    const CustomerRecord stored = CustomerFiles::ReadCustomer(program().disk(), 1);
    EXPECT_EQ(TrimmedField(stored.State), "");
    EXPECT_EQ(TrimmedField(stored.CityAddr3), "Lyon");
    EXPECT_EQ(TrimmedField(stored.ZipAddr4), "69001");
    EXPECT_EQ(TrimmedField(stored.Zip), "");
    // The postal-code box shows ZipAddr4 when Zip is blank.
    EXPECT_EQ(form.txtCustomer[5]->text(), "69001");
}

// A folder in place of the contract file makes the contract write fail. The store must be refused
// with the add still open at record 3, and the customer and cycle files must stay as they were.
TEST_F(CustomerFixture, AStoreThatCannotBeWrittenIsRefusedAndLosesNothing)
{
    putCustomers(2);
    frmCustomer& form = open();
    // A new customer: the store writes its contract record too.
    EXPECT_TRUE(click(form.cmdNew));
    const QByteArray before = get("/CustomerData.txt");
    const QByteArray cycles = get("/CycleInfo.txt");
    form.txtCustomer[0]->setText(QStringLiteral("N3"));
    form.txtCustomer[8]->setText(QStringLiteral("Nora"));
    form.txtCustomer[10]->setText(QStringLiteral("Hale"));
    // A folder where the contract file should be: its record cannot be
    // written.
    QFile::remove(path("/ContractInfo.txt"));
    ASSERT_TRUE(QDir(folder()).mkdir("ContractInfo.txt"));
    dialogs().expectMessage(MsgResult::OK, "The Customer could not be saved.");
    EXPECT_TRUE(click(form.cmdNav[2]));
    EXPECT_FALSE(form.RecordOK);
    EXPECT_TRUE(form.isAdding());
    EXPECT_EQ(form.CurRec, 3);
    EXPECT_EQ(form.txtCustomer[0]->text(), "N3");
    // The customers and the billing records are as they were.
    EXPECT_EQ(get("/CustomerData.txt"), before);
    EXPECT_EQ(get("/CycleInfo.txt"), cycles);
}

// ---------------------------------------------------------------------------
// Account numbers

TEST_F(CustomerFixture, ALeftAccountBoxNamingAnotherCustomerIsRefusedWhateverTheCase)
{
    // From record 3, another customer's account typed in either case is refused on Tab. The box is
    // emptied and keeps the focus for another try.
    putCustomers(7);
    frmCustomer& form = open();
    EXPECT_TRUE(click(form.cmdNav[0]));
    EXPECT_TRUE(click(form.cmdNav[2]));
    EXPECT_TRUE(click(form.cmdNav[2]));
    ASSERT_EQ(form.CurRec, 3);
    for (const QString& acct : {QStringLiteral("C7"), QStringLiteral("c7")}) {
        form.txtCustomer[0]->clear();
        type(form.txtCustomer[0], acct);
        dialogs().expectMessage(MsgResult::OK, "The Account Number has been duplicated");
        EXPECT_TRUE(leaveByTab(form.txtCustomer[0]));
        EXPECT_EQ(dialogs().lastMessage().title, "Duplicate Account Number");
        EXPECT_EQ(form.txtCustomer[0]->text(), "");
        EXPECT_TRUE(form.txtCustomer[0]->hasFocus()) << "back in the box for another number";
    }
    // Its own number is no duplicate.
    type(form.txtCustomer[0], QStringLiteral("c3"));
    EXPECT_TRUE(leaveByTab(form.txtCustomer[0]));
    EXPECT_EQ(form.txtCustomer[0]->text(), "c3");
    EXPECT_FALSE(form.txtCustomer[0]->hasFocus());
}

// The window losing the activation while a duplicate number is in the box
// (to the question of a store refused over it, or to another program) is not
// the box left: the question is asked once, when the user leaves the box.
TEST_F(CustomerFixture, TheWindowLosingTheActivationIsNotTheAccountBoxLeft)
{
    // The window is made active with focus in the account box before the duplicate is typed, so
    // the only thing that changes below is the activation.
    putCustomers(7);
    frmCustomer& form = open();
    EXPECT_TRUE(click(form.cmdNav[0]));
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.txtCustomer[0]->setFocus(Qt::MouseFocusReason);
    form.txtCustomer[0]->clear();
    type(form.txtCustomer[0], QStringLiteral("c7"));

    // A second top-level window takes the activation, and settle() runs before the check that no
    // message came.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    settle();
    EXPECT_TRUE(dialogs().messages().empty());
    EXPECT_EQ(form.txtCustomer[0]->text(), "c7");

    // Leaving the box by Tab raises the duplicate message, and only once.
    dialogs().expectMessage(MsgResult::OK, "The Account Number has been duplicated");
    EXPECT_TRUE(leaveByTab(form.txtCustomer[0]));
    EXPECT_EQ(dialogs().messages().size(), 1u);
    EXPECT_EQ(form.txtCustomer[0]->text(), "");
}

// cmdSame copies the telephone, here another customer's account in lower case, into the account
// box. That duplicate is refused when the record is stored, and record 1 keeps C1.
TEST_F(CustomerFixture, ADuplicateFromTheTelephoneIsRefusedAtStore)
{
    putCustomers(2);
    frmCustomer& form = open();
    form.txtCustomer[6]->setText(QStringLiteral("c2"));
    EXPECT_TRUE(click(form.cmdSame));
    EXPECT_EQ(form.txtCustomer[0]->text(), "c2");
    dialogs().expectMessage(MsgResult::OK, "The Account Number has been duplicated");
    EXPECT_TRUE(click(form.cmdNav[2]));
    EXPECT_FALSE(form.RecordOK);
    EXPECT_EQ(acctAt(1), "C1");
}

// 12/4 gets through the typing filter but is refused at store with a message naming the slash, so
// record 1 keeps C1.
TEST_F(CustomerFixture, AnAccountNumberUnsafeAsAFolderNameIsRefusedAtStore)
{
    putCustomers(1);
    frmCustomer& form = open();
    // The name filter lets "/" through after digits, as it always did.
    form.txtCustomer[0]->clear();
    type(form.txtCustomer[0], QStringLiteral("12/4"));
    ASSERT_EQ(form.txtCustomer[0]->text(), "12/4");
    dialogs().expectMessage(MsgResult::OK, "This character, (/) is invalid for this field");
    EXPECT_TRUE(click(form.cmdNav[2]));
    EXPECT_EQ(dialogs().lastMessage().title, "Invalid Key entry");
    EXPECT_FALSE(form.RecordOK);
    EXPECT_EQ(acctAt(1), "C1");
}

TEST_F(CustomerFixture, TheAccountBoxTakesTwentyCharacters)
{
    putCustomers(1);
    frmCustomer& form = open();
    form.txtCustomer[0]->clear();
    // Of the 26 letters typed, only the first 20 remain in the box.
    type(form.txtCustomer[0], QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    EXPECT_EQ(form.txtCustomer[0]->text(), "ABCDEFGHIJKLMNOPQRST");
}

// With an empty telephone, cmdSame only beeps and leaves the account as it was.
TEST_F(CustomerFixture, SetAcctEqualsTelBeepsWithoutATelephone)
{
    putCustomers(1);
    frmCustomer& form = open();
    form.txtCustomer[6]->clear();
    EXPECT_TRUE(click(form.cmdSame));
    EXPECT_EQ(dialogs().beeps(), 1);
    EXPECT_EQ(form.txtCustomer[0]->text(), "C1");
}
