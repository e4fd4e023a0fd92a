/*
 * Tests stored (unscheduled) service slips in UnscheduledSlips.txt: storing them from the booking
 * screen, then scheduling, re-storing and deleting them from the StoredSlips screen. Further tests
 * cover the invoice memo editor and the problem-code list. The file holds fixed-length SlipRecord
 * blocks end to end, so whole-file byte comparisons show that exactly the chosen record was
 * removed or replaced and the others kept in order. Each expected dialog is scripted with
 * expectMessage before the click that raises it. CrashPoints::failAttempt makes a numbered file
 * step fail with EIO, to show that a failed delete leaves the file as it was. menuShown counts
 * returns to the startup menu.
 */
#include "BoardFixture.h"

#include "app/frmStartup.h"
#include "foundation/CrashPoints.h"
#include "platform/ClickableLabel.h"
#include "support/TestSlips.h"
#include "support/UserInput.h"

#include <QFileInfo>

#include <cerrno>

namespace {

using StoredSlips = BoardFixture;

// Builds a stored service slip from a name, account, reason and hours, with fixed address fields.
// Apt is derived from the account, so "A2" gives "Unit A2", which the scheduling test reads back
// from gSelApt.
SlipRecord stored(const char* name, const char* acct, const char* reason, const char* hours)
{
    // A stored slip is on no board: it has no first slot.
    SlipRecord r = serviceSlip(QStringLiteral("SA300-1"), QStringLiteral("1"),
                               QStringLiteral("10/27/2026"), QString(), QString::fromLatin1(hours));
    r.Reason = QString::fromLatin1(reason);
    r.Status = QStringLiteral("Scheduled");
    r.Amount = QStringLiteral("$0.00");
    r.AcctNo = QString::fromLatin1(acct);
    r.Name = QString::fromLatin1(name);
    r.Street = QStringLiteral("9 Oak Road");
    r.Apt = QStringLiteral("Unit ") + QString::fromLatin1(acct);
    r.City = QStringLiteral("Shelbyville");
    r.State = QStringLiteral("IL");
    r.Zip = QStringLiteral("62565");
    r.Tel = QStringLiteral("217-555-0199");
    return r;
}

// Three stored slips in the order First, Second and Third, with hours 1, 2 and 3. Their
// concatenation is the file several tests start from and compare against.
QByteArray three()
{
    return stored("First", "A1", "Leak", "1").toBytes() +
           stored("Second", "A2", "No heat", "2").toBytes() +
           stored("Third", "A3", "Noise", "3").toBytes();
}

// Ticking the store box and saving on the booking screen creates the stored slip and enables menu
// entry 8. Another customer is then chosen, but loading the slip restores the fixture customer's
// name, phone, reason and hours. Scheduling it writes Slips.txt with the slip's own account, not
// Z-9, and removes the only stored slip.
TEST_F(StoredSlips, StoredFromTheBookingScreenListedAndScheduledWithItsOwnData)
{
    frmMain& board = open(ScreenMode::ServiceSlip);
    setHours(board, 2);
    board.cboService->setEditText(QStringLiteral("No heat"));
    EXPECT_TRUE(UserInput::click(board.ckSaveUnscheduled));
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("An Open Slip has been Created"));
    // The "Open Slip" message scripted above is expected on Save, not on the tick itself.
    EXPECT_TRUE(UserInput::click(board.cmdSave));
    settle();

    // The menu offers the stored slips now.
    frmStartup& menu = program().form<frmStartup>();
    menu.Show();
    settle();
    // lblSub[8] is the menu's stored-slips entry, enabled only while stored slips exist.
    EXPECT_TRUE(menu.lblSub[8]->isEnabled());
    menu.Hide();

    // Another customer is chosen meanwhile; the stored slip keeps its own.
    chooseCustomer(QStringLiteral("Somebody Else"));
    program().vars().gSelAcctNo = QStringLiteral("Z-9");
    open(ScreenMode::StoredSlips);
    ASSERT_EQ(board.fgUnscheduled->rowCount(), 1);
    EXPECT_EQ(board.fgUnscheduled->item(0, 0)->text(), "Jane Doe");
    // Column 5 of the list holds the customer's telephone.
    EXPECT_EQ(board.fgUnscheduled->item(0, 5)->text(), "217-555-0100");
    board.fgUnscheduled->selectRow(0);
    // In these tests cmdUnscheduled[0] cancels, [1] loads the selected slip, [2] deletes it and
    // [3] deletes all.
    EXPECT_TRUE(UserInput::click(board.cmdUnscheduled[1]));
    settle();
    EXPECT_EQ(program().vars().gScreenMode, ScreenMode::ServiceSlip);
    EXPECT_TRUE(board.LoadedFromUnscheduled);
    EXPECT_FALSE(board.fgHours->isHidden());
    EXPECT_EQ(board.cboService->currentText(), "No heat");
    EXPECT_EQ(board.txtTime->text(), "2");
    clickRow(board, 5);
    dialogs().expectMessage(MsgResult::OK,
                            QStringLiteral("Service  Attention SA348-1 has been Scheduled"));
    EXPECT_TRUE(UserInput::click(board.cmdSave));
    settle();

    const SlipRecord slip = SlipRecord::fromBytes(get(QStringLiteral("/Slips.txt")));
    EXPECT_EQ(slip.AcctNo, "A-100");
    EXPECT_EQ(slip.Name, "Jane Doe");
    EXPECT_EQ(slip.Apt, "Apt 4");
    EXPECT_EQ(slip.Reason, "No heat");
    EXPECT_EQ(slip.Duration, "2");
    // Scheduling the last stored slip removes the file rather than leaving it empty.
    EXPECT_FALSE(isFile(QStringLiteral("/UnscheduledSlips.txt")));
    EXPECT_FALSE(board.LoadedFromUnscheduled);
}

// Loading the middle record sets the selected account and apartment from that slip. Saving it on
// the board then removes exactly that record, and First and Third stay in order.
TEST_F(StoredSlips, SchedulingRemovesExactlyTheLoadedSlip)
{
    put(QStringLiteral("/UnscheduledSlips.txt"), three());
    frmMain& board = open(ScreenMode::StoredSlips);
    board.fgUnscheduled->selectRow(1);
    EXPECT_TRUE(UserInput::click(board.cmdUnscheduled[1]));
    settle();
    EXPECT_EQ(program().vars().gSelAcctNo, "A2");
    EXPECT_EQ(program().vars().gSelApt, "Unit A2");
    clickRow(board, 1);
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("has been Scheduled"));
    EXPECT_TRUE(UserInput::click(board.cmdSave));
    EXPECT_EQ(get(QStringLiteral("/UnscheduledSlips.txt")),
              stored("First", "A1", "Leak", "1").toBytes() +
                  stored("Third", "A3", "Noise", "3").toBytes());
}

// A loaded slip stored again replaces its own record in place rather than being added at the end.
// The file keeps three records, and the middle one now carries the new reason.
TEST_F(StoredSlips, ALoadedSlipStoredAgainTakesItsOwnPlace)
{
    put(QStringLiteral("/UnscheduledSlips.txt"), three());
    frmMain& board = open(ScreenMode::StoredSlips);
    board.fgUnscheduled->selectRow(1);
    EXPECT_TRUE(UserInput::click(board.cmdUnscheduled[1]));
    settle();
    board.cboService->setEditText(QStringLiteral("Leak"));
    EXPECT_TRUE(UserInput::click(board.ckSaveUnscheduled));
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("An Open Slip has been Created"));
    EXPECT_TRUE(UserInput::click(board.cmdSave));
    settle();

    const QByteArray file = get(QStringLiteral("/UnscheduledSlips.txt"));
    // Exactly three records' length proves nothing was appended.
    ASSERT_EQ(file.size(), 3 * SlipRecord::kLength);
    EXPECT_EQ(file.left(SlipRecord::kLength), stored("First", "A1", "Leak", "1").toBytes());
    EXPECT_EQ(file.mid(2 * SlipRecord::kLength), stored("Third", "A3", "Noise", "3").toBytes());
    const SlipRecord again =
        SlipRecord::fromBytes(file.mid(SlipRecord::kLength, SlipRecord::kLength));
    EXPECT_EQ(again.Name, "Second");
    EXPECT_EQ(again.AcctNo, "A2");
    EXPECT_EQ(again.Reason, "Leak");
}

// Loading a slip and then leaving clears LoadedFromUnscheduled. A later ordinary booking must then
// remove nothing, and the file stays as three().
TEST_F(StoredSlips, AbandonedLoadDeletesNothingLater)
{
    put(QStringLiteral("/UnscheduledSlips.txt"), three());
    frmMain& board = open(ScreenMode::StoredSlips);
    board.fgUnscheduled->selectRow(2);
    EXPECT_TRUE(UserInput::click(board.cmdUnscheduled[1]));
    settle();
    EXPECT_TRUE(UserInput::click(board.cmdExit));
    settle();
    EXPECT_FALSE(board.LoadedFromUnscheduled);
    chooseCustomer();
    open(ScreenMode::ServiceSlip);
    clickRow(board, 1);
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("has been Scheduled"));
    EXPECT_TRUE(UserInput::click(board.cmdSave));
    EXPECT_EQ(get(QStringLiteral("/UnscheduledSlips.txt")), three());
}

// Answering No changes nothing and stays on the screen, so menuShown stays 0. Answering Yes
// removes only the selected record, returns to the menu and hides the board.
TEST_F(StoredSlips, DeleteSelectedAsksAndKeepsTheOthersInOrder)
{
    put(QStringLiteral("/UnscheduledSlips.txt"), three());
    frmMain& board = open(ScreenMode::StoredSlips);
    board.fgUnscheduled->selectRow(1);
    dialogs().expectMessage(MsgResult::No,
                            QStringLiteral("This will Delete the Selected Slip Record"));
    EXPECT_TRUE(UserInput::click(board.cmdUnscheduled[2]));
    EXPECT_EQ(dialogs().lastMessage().title, "Record Deletion");
    EXPECT_EQ(get(QStringLiteral("/UnscheduledSlips.txt")), three());
    EXPECT_EQ(menuShown, 0);

    board.fgUnscheduled->selectRow(1);
    dialogs().expectMessage(MsgResult::Yes,
                            QStringLiteral("This will Delete the Selected Slip Record"));
    EXPECT_TRUE(UserInput::click(board.cmdUnscheduled[2]));
    EXPECT_EQ(get(QStringLiteral("/UnscheduledSlips.txt")),
              stored("First", "A1", "Leak", "1").toBytes() +
                  stored("Third", "A3", "Noise", "3").toBytes());
    EXPECT_EQ(menuShown, 1);
    EXPECT_TRUE(board.isHidden());
}

// With a single record, delete removes it even though no row is selected in the test. It leaves
// neither the file nor its backup copy.
TEST_F(StoredSlips, DeletingTheOnlySlipLeavesNoFile)
{
    put(QStringLiteral("/UnscheduledSlips.txt"), stored("Only", "A1", "Leak", "1").toBytes());
    frmMain& board = open(ScreenMode::StoredSlips);
    dialogs().expectMessage(MsgResult::Yes,
                            QStringLiteral("This will Delete the Selected Slip Record"));
    EXPECT_TRUE(UserInput::click(board.cmdUnscheduled[2]));
    EXPECT_FALSE(isFile(QStringLiteral("/UnscheduledSlips.txt")));
    EXPECT_FALSE(isFile(QStringLiteral("/Backup/UnscheduledSlips.txt")));
}

// Each pass makes one step of the delete fail: first the write, then the flush, then the rename.
// The error must be shown and the file must keep all three records. Each pass still returns to the
// menu once, so menuShown reaches the pass number: 1, then 2, then 3.
TEST_F(StoredSlips, DeleteSelectedThatFailsSaysSoAndKeepsTheSlips)
{
    // The kept records' write, their push to the disk, their rename over the
    // file.
    for (const long long failing : {1, 2, 3}) {
        SCOPED_TRACE(failing);
        put(QStringLiteral("/UnscheduledSlips.txt"), three());
        frmMain& board = open(ScreenMode::StoredSlips);
        ASSERT_TRUE(UserInput::clickRow(board.fgUnscheduled, 1));
        dialogs().expectMessage(MsgResult::Yes,
                                QStringLiteral("This will Delete the Selected Slip Record"));
        dialogs().expectMessage(MsgResult::OK,
                                QStringLiteral("The Stored Slips could not be Saved.\n"
                                               "The stored Slip has not been deleted."));
        CrashPoints::failAttempt(failing, EIO);
        UserInput::click(board.cmdUnscheduled[2]);
        // Failure injection is switched off before the file is read back, so the checks below see
        // the real file.
        CrashPoints::failAttempt(0, 0);
        EXPECT_TRUE(dialogs().scriptUsed()) << dialogs().unusedScript().join(u'\n').toStdString();
        EXPECT_EQ(get(QStringLiteral("/UnscheduledSlips.txt")), three());
        EXPECT_EQ(menuShown, failing);
    }
}

// The first No keeps everything and stays on the screen. A Yes then a No at "Are you Sure?"
// returns to the menu with the file kept. Two Yes answers delete both the file and its backup and
// end with a "Confirmation" message.
TEST_F(StoredSlips, DeleteAllAsksTwice)
{
    put(QStringLiteral("/UnscheduledSlips.txt"), three());
    put(QStringLiteral("/Backup/UnscheduledSlips.txt"), three());
    frmMain& board = open(ScreenMode::StoredSlips);

    dialogs().expectMessage(MsgResult::No,
                            QStringLiteral("This will Delete All Unscheduled Slip Records"));
    EXPECT_TRUE(UserInput::click(board.cmdUnscheduled[3]));
    EXPECT_EQ(menuShown, 0);
    EXPECT_EQ(dialogs().lastMessage().title, "File Deletion");

    dialogs().expectMessage(MsgResult::Yes,
                            QStringLiteral("This will Delete All Unscheduled Slip Records"));
    dialogs().expectMessage(MsgResult::No, QStringLiteral("Are you Sure?"));
    EXPECT_TRUE(UserInput::click(board.cmdUnscheduled[3]));
    EXPECT_EQ(menuShown, 1);
    EXPECT_EQ(get(QStringLiteral("/UnscheduledSlips.txt")), three());

    open(ScreenMode::StoredSlips);
    dialogs().expectMessage(MsgResult::Yes,
                            QStringLiteral("This will Delete All Unscheduled Slip Records"));
    dialogs().expectMessage(MsgResult::Yes, QStringLiteral("Are you Sure?"));
    EXPECT_TRUE(UserInput::click(board.cmdUnscheduled[3]));
    EXPECT_EQ(dialogs().lastMessage().title, "Confirmation");
    EXPECT_FALSE(isFile(QStringLiteral("/UnscheduledSlips.txt")));
    EXPECT_FALSE(isFile(QStringLiteral("/Backup/UnscheduledSlips.txt")));
    EXPECT_EQ(menuShown, 2);
}

TEST_F(StoredSlips, DeleteAllThatFailsSaysSoAndKeepsTheSlips)
{
    // The failing step is either the backup's removal or the file's. Either way, "could not be
    // Deleted" must show and the main file must keep its three records.
    for (const long long failing : {1, 2}) { // the copy's removal, the file's
        SCOPED_TRACE(failing);
        put(QStringLiteral("/UnscheduledSlips.txt"), three());
        put(QStringLiteral("/Backup/UnscheduledSlips.txt"), three());
        frmMain& board = open(ScreenMode::StoredSlips);
        dialogs().expectMessage(MsgResult::Yes,
                                QStringLiteral("This will Delete All Unscheduled Slip Records"));
        dialogs().expectMessage(MsgResult::Yes, QStringLiteral("Are you Sure?"));
        dialogs().expectMessage(MsgResult::OK, QStringLiteral("could not be Deleted"));
        CrashPoints::failAttempt(failing, EIO);
        EXPECT_TRUE(UserInput::click(board.cmdUnscheduled[3]));
        CrashPoints::failAttempt(0, 0);
        EXPECT_TRUE(dialogs().scriptUsed()) << dialogs().unusedScript().join(u'\n').toStdString();
        EXPECT_EQ(get(QStringLiteral("/UnscheduledSlips.txt")), three());
    }
}

// The list shows the three records in file order; cancel returns to the menu without touching the
// file.
TEST_F(StoredSlips, CancelExitReturnsToTheMenu)
{
    put(QStringLiteral("/UnscheduledSlips.txt"), three());
    frmMain& board = open(ScreenMode::StoredSlips);
    EXPECT_EQ(board.fgUnscheduled->rowCount(), 3);
    EXPECT_EQ(board.fgUnscheduled->item(2, 0)->text(), "Third");
    EXPECT_TRUE(UserInput::click(board.cmdUnscheduled[0]));
    EXPECT_EQ(menuShown, 1);
    EXPECT_EQ(get(QStringLiteral("/UnscheduledSlips.txt")), three());
}

using Memo = BoardFixture;

// The memo is stored with CRLF line ends and shown with LF. Saving and reloading it unchanged
// three times must give back the same bytes, so the two conversions must undo each other exactly.
TEST_F(Memo, LoadedAndSavedUnchangedStaysByteForByte)
{
    const QByteArray memo = "Thank you for your business\r\nPayment due in 30 days\r\n";
    put(QStringLiteral("/ServiceInvoiceMemo.txt"), memo);
    frmMain& board = open(ScreenMode::Invoices);
    EXPECT_TRUE(UserInput::chooseMenu(board.mnuMemo));
    EXPECT_FALSE(board.fraMemo->isHidden());
    EXPECT_FALSE(board.lblMemo->isHidden());
    EXPECT_EQ(board.txtMemo->toPlainText(),
              "Thank you for your business\nPayment due in 30 days\n");
    for (int round = 0; round < 3; ++round) {
        // cmdInvoiceMemo[2] saves the box and [1] reloads it from the file.
        EXPECT_TRUE(UserInput::click(board.cmdInvoiceMemo[2]));
        EXPECT_TRUE(UserInput::click(board.cmdInvoiceMemo[1]));
    }
    EXPECT_EQ(get(QStringLiteral("/ServiceInvoiceMemo.txt")), memo);
}

// Save writes each LF as CRLF and ends the file with CRLF even when the typed text has no final
// newline. [0] clears the box, and saving an empty box leaves the file as it was. Reloading shows
// the trailing newline, and [3] closes the memo frame.
TEST_F(Memo, TypedMemoIsSavedWithItsLineBreaksAndAnEmptyBoxSavesNothing)
{
    frmMain& board = open(ScreenMode::Invoices);
    EXPECT_TRUE(board.lblMemo->isHidden());
    EXPECT_TRUE(UserInput::chooseMenu(board.mnuMemo));
    ASSERT_FALSE(board.fraMemo->isHidden());
    board.txtMemo->setPlainText(QStringLiteral("Line one\nLine two"));
    EXPECT_TRUE(UserInput::click(board.cmdInvoiceMemo[2]));
    EXPECT_EQ(get(QStringLiteral("/ServiceInvoiceMemo.txt")), "Line one\r\nLine two\r\n");
    EXPECT_TRUE(UserInput::click(board.cmdInvoiceMemo[0]));
    EXPECT_TRUE(board.txtMemo->toPlainText().isEmpty());
    EXPECT_TRUE(UserInput::click(board.cmdInvoiceMemo[2]));
    EXPECT_EQ(get(QStringLiteral("/ServiceInvoiceMemo.txt")), "Line one\r\nLine two\r\n");
    EXPECT_TRUE(UserInput::click(board.cmdInvoiceMemo[1]));
    EXPECT_EQ(board.txtMemo->toPlainText(), "Line one\nLine two\n");
    EXPECT_TRUE(UserInput::click(board.cmdInvoiceMemo[3]));
    EXPECT_TRUE(board.fraMemo->isHidden());
}

// ServiceInvoiceMemo.txt holds Windows-1252: what it cannot hold is refused
// as typed or pasted, and what it can is stored as its own byte, never "?".
TEST_F(Memo, RefusesWhatItsFileCannotHoldTypedOrPasted)
{
    frmMain& board = open(ScreenMode::Invoices);
    EXPECT_TRUE(UserInput::chooseMenu(board.mnuMemo));
    board.txtMemo->setFocus();
    // Every character typed here has a single-byte form in the memo's encoding, so no message may
    // appear.
    UserInput::type(board.txtMemo, QStringLiteral("Thanks \u2014 \u00d3dd \u20ac"));
    EXPECT_TRUE(dialogs().messages().empty());

    // One refused input: how it is entered, the text, and the character the message must name.
    struct Refused
    {
        const char* how;
        QString text;
        QString named; // the character the message names
    };
    // The first paste mixes characters the file can hold with ones it cannot. The whole paste is
    // refused, and the message names the first character that cannot be held.
    const Refused cases[] = {
        {"pasted", QStringLiteral(" \u0141\u00f3d\u017a \u03a9mega"), QStringLiteral("(\u0141)")},
        {"typed", QStringLiteral("\u03a9"), QStringLiteral("(\u03a9)")},
        {"pasted", QStringLiteral("\u2713"), QStringLiteral("(\u2713)")},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.how + c.text.toStdString());
        dialogs().expectMessage(MsgResult::OK, c.named);
        if (std::string(c.how) == "typed")
            UserInput::type(board.txtMemo, c.text);
        else
            UserInput::paste(board.txtMemo, c.text);
        ASSERT_FALSE(dialogs().messages().empty());
        EXPECT_EQ(dialogs().lastMessage().title, QStringLiteral("Invalid Key entry"));
        // After each refusal the memo is exactly what was accepted before it; nothing of the
        // refused input remains.
        EXPECT_EQ(board.txtMemo->toPlainText(), QStringLiteral("Thanks \u2014 \u00d3dd \u20ac"));
    }
    EXPECT_TRUE(dialogs().scriptUsed());

    EXPECT_TRUE(UserInput::click(board.cmdInvoiceMemo[2]));
    // Each accepted character is stored as one byte and the line is ended with CRLF. The literal
    // is split so that "dd" is not read as part of the \xd3 hex escape.
    EXPECT_EQ(get(QStringLiteral("/ServiceInvoiceMemo.txt")), "Thanks \x97 \xd3"
                                                              "dd \x80\r\n");
}

using ProblemCodes = BoardFixture;

// Answering Yes inserts the new reason into the sorted list. The list is written quoted, one
// reason per CRLF line, the reason is selected at index 0, and the config's list is updated too.
// The backup copy keeps its old text.
TEST_F(ProblemCodes, NewReasonIsAddedSortedSavedAndSelected)
{
    put(QStringLiteral("/Backup/ProblemCode.txt"), "\"old copy\"\r\n");
    frmMain& board = open(ScreenMode::ServiceSlip);
    board.cboService->setEditText(QStringLiteral("Furnace noise"));
    dialogs().expectMessage(
        MsgResult::Yes,
        QStringLiteral("Would you like to add this\nDescription to your Dropdown list?"));
    // The focus-loss handler is called directly, since it is where a new reason is offered.
    board.cboService_LostFocus();
    EXPECT_EQ(dialogs().lastMessage().title, "New Problem Code");
    EXPECT_EQ(get(QStringLiteral("/ProblemCode.txt")),
              "\"Furnace noise\"\r\n\"Leak\"\r\n\"No heat\"\r\n");
    EXPECT_EQ(get(QStringLiteral("/Backup/ProblemCode.txt")), "\"old copy\"\r\n");
    EXPECT_EQ(board.cboService->currentText(), "Furnace noise");
    EXPECT_EQ(board.cboService->currentIndex(), 0);
    EXPECT_EQ(program().config().cboProblems, QStringList({"Furnace noise", "Leak", "No heat"}));
}

// A reason already listed, and an empty box, raise no question. "leak" differs from "Leak" only in
// case and is still offered. Declined, it stays in the box, but the file keeps its seeded order.
TEST_F(ProblemCodes, KnownEmptyOrDeclinedReasonsAddNothing)
{
    frmMain& board = open(ScreenMode::ServiceSlip);
    board.cboService->setEditText(QStringLiteral("Leak"));
    board.cboService_LostFocus();
    board.cboService->setEditText(QString());
    board.cboService_LostFocus();
    EXPECT_TRUE(dialogs().messages().empty());
    // Letter case counts: "leak" is offered.
    board.cboService->setEditText(QStringLiteral("leak"));
    dialogs().expectMessage(MsgResult::No, QStringLiteral("Would you like to add this"));
    board.cboService_LostFocus();
    EXPECT_EQ(board.cboService->currentText(), "leak");
    EXPECT_EQ(get(QStringLiteral("/ProblemCode.txt")), "\"No heat\"\r\n\"Leak\"\r\n");
}

// A typed double quote shows a message and only that character is dropped, so "6\" pipe" becomes
// "6 pipe".
TEST_F(ProblemCodes, DoubleQuoteIsRefused)
{
    frmMain& board = open(ScreenMode::ServiceSlip);
    board.cboService->setEditText(QString());
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("is invalid for this field"));
    UserInput::type(board.cboService->lineEdit(), QStringLiteral("6\" pipe"));
    EXPECT_EQ(board.cboService->currentText(), "6 pipe");
    // Put there by other means, it is never offered for the list.
    board.cboService->setEditText(QStringLiteral("6\" pipe"));
    board.cboService_LostFocus();
    EXPECT_EQ(get(QStringLiteral("/ProblemCode.txt")), "\"No heat\"\r\n\"Leak\"\r\n");
}

} // namespace
