/*
 * Drives the caller-ID monitor window the way a user and a modem would. A FakeModem behind a
 * pseudo-terminal is mapped to serial port 3 and supplies the modem's answers and caller-ID
 * blocks, while manual timers stand in for the form's handshake, poll and quiet-line ticks, which
 * the tests fire one at a time. The fixture's helpers keep a fixed order: open() shows and settles
 * the form, handshake() waits for AT#CID=1 and its reply before firing the tick that reads them,
 * and call() and arrive() wait until every sent byte sits in the serial input buffer before
 * firing, so a tick never sees less than the test sent. Stored calls are checked as TelCall.txt
 * built from 35-byte telCall records, and customers as 328-byte records. The tests cover blocks
 * cut across polls, late names, rings, lost and unopenable ports, clearing, dialing through
 * frmDialer, and what screen readers and layouts see.
 */
#include "app/frmStartup.h"
#include "foundation/CrashPoints.h"
#include "support/AccessibleCheck.h"
#include "support/FakeModem.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFixture.h"
#include "support/Screenshots.h"
#include "support/UserInput.h"
#include "telephony/frmCallID.h"
#include "telephony/frmDialer.h"

#include <cerrno>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include "platform/ClickableLabel.h"
#include "platform/UpDown.h"

using namespace std::chrono_literals;

namespace {

// A customer record with only its telephone and cell numbers filled in.
QByteArray customer(const QByteArray& tel, const QByteArray& cell)
{
    // The record starts as 328 spaces; each replace overwrites exactly as many bytes as it
    // inserts, so the size stays 328, and "407-555-1212" fills bytes 207 to 218.
    QByteArray record(328, ' ');
    record.replace(207, tel.size(), tel);
    record.replace(220, cell.size(), cell);
    return record;
}

// One stored call as the monitor writes it: name padded to 15, number to 12 and time to 8, so 35
// bytes in all, which is why the tests compare file sizes with multiples of 35.
QByteArray telCall(const QByteArray& name, const QByteArray& number, const QByteArray& time)
{
    // leftJustified is called without truncation, so a longer value would keep its length and the
    // record would grow past 35; the tests only pass values that fit.
    return name.leftJustified(15, ' ') + number.leftJustified(12, ' ') + time.leftJustified(8, ' ');
}

} // namespace

// Each test gets a fresh FakeModem member, and the manual clock, timers, dialogs and files come
// from ProgramFixture.
class CallerIdMonitor : public ProgramFixture
{
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        // Without a pseudo-terminal no FakeModem exists, so the whole test is skipped rather than
        // failed.
        if (!modem.isValid())
            GTEST_SKIP() << "no pseudo-terminal available";
        // The serial device for port 3 becomes the fake modem, and both the configured port text
        // and gCommPort name 3, so the form opens it; a test that sets the port to "9" gets a port
        // that cannot be opened.
        setSerialDevices(modem.onPort(3));
        program().config().txtModemPort = QStringLiteral("3");
        program().vars().gCommPort = 3;
    }
    void TearDown() override
    {
        // The port is closed before the base fixture tears the program down, while the modem it
        // talks to still exists.
        serial().close();
        ProgramFixture::TearDown();
    }

    // The same form object is returned for as long as it stays loaded, so tests can reach it again
    // after reentering from the menu.
    frmCallID& monitor() { return program().form<frmCallID>(); }

    // Show starts the port open and the handshake; settle runs the queued events so the first
    // command has been sent and the handshake timer is active when a test looks.
    frmCallID& open()
    {
        frmCallID& form = monitor();
        form.Show();
        settle();
        return form;
    }

    // Serial input comes through the pseudo-terminal asynchronously, so this waits in 50 ms steps,
    // at most FakeModem::kPatience, until at least count bytes are buffered. It answers whether
    // they all came, so a tick is never fired on a partial delivery.
    bool waitForInput(int count)
    {
        QDeadlineTimer deadline(FakeModem::kPatience);
        while (serial().inBufferCount() < count && !deadline.hasExpired())
            serial().waitForInput(50);
        return serial().inBufferCount() >= count;
    }

    // The handshake tick once the modem's answer to "AT#CID=1" is in.
    void handshake(frmCallID& form, int commandsBefore = 0)
    {
        // commandsBefore counts the commands the modem already got, so after a dial round trip
        // (three earlier commands) the fresh AT#CID=1 is the fourth.
        ASSERT_TRUE(modem.waitForReceived(commandsBefore + 1, FakeModem::kPatience));
        ASSERT_EQ(modem.received().last(), "AT#CID=1");
        // The echo "AT#CID=1\r" and the answer "\r\nOK\r\n".
        ASSERT_TRUE(waitForInput(15));
        // The 15 bytes awaited are the 9-byte echo plus the 6-byte answer; only with all of them
        // buffered does this tick find the OK and switch the form from its handshake timer to
        // polling.
        timers().fireAll();
        ASSERT_TRUE(form.isMonitoring());
    }

    // A caller-ID block arrives and the next poll takes it.
    void call(const QString& number, const QString& name)
    {
        // Date and time are fixed; lblTime instead follows the fixture's clock, which reads 10:00
        // am until a test advances it.
        modem.sendCallerId(QStringLiteral("1214"), QStringLiteral("1000"), number, name);
        // The whole block: its DATE, TIME, NMBR and NAME lines.
        const int block = 2 + 13 + 13 + 9 + int(number.size()) + 9 + int(name.size());
        ASSERT_TRUE(waitForInput(block));
        // One poll takes the whole buffered block, so the call is shown and stored when this
        // returns.
        timers().fireAll();
    }

    // Bytes come in from the modem and the next tick takes them.
    void arrive(const QByteArray& bytes)
    {
        modem.send(bytes);
        // Waiting for exactly the bytes sent relies on the buffer being empty beforehand, which
        // every earlier tick ensures by draining it.
        ASSERT_TRUE(waitForInput(int(bytes.size())));
        timers().fireAll();
    }

    // The line stays quiet: ticks until the monitor is back to its plain
    // once-a-second poll, having taken or dropped what it gathered.
    void goQuiet()
    {
        // The loop checks before each fire: it returns as soon as no timer runs or the front timer
        // is back off kQuietMs (say at kPollMs), and fails after eight quiet ticks, twice the four
        // the name wait needs.
        for (int tick = 0; tick < 8; ++tick) {
            const std::vector<ManualTimer*> active = timers().activeTimers();
            if (active.empty() || active.front()->interval() != frmCallID::kQuietMs)
                return;
            timers().fireAll();
        }
        ADD_FAILURE() << "the monitor kept waiting for more of a block";
    }

    // Reads the three cells of grid row r; a missing item reads as an empty string, so a short row
    // compares unequal instead of crashing.
    QStringList row(frmCallID& form, int r)
    {
        QStringList texts;
        for (int c = 0; c < 3; ++c) {
            const QTableWidgetItem* item = form.fgCallSummary->item(r, c);
            texts << (item ? item->text() : QString());
        }
        return texts;
    }

    FakeModem modem;
};

TEST_F(CallerIdMonitor, WithoutStoredCallsShowsTheEmptyState)
{
    // Before any call or stored record, the labels hold their captions and the counters read "0".
    frmCallID& form = open();
    EXPECT_EQ(form.lblName->text(), "Name");
    EXPECT_EQ(form.lblNumber->text(), "Number");
    EXPECT_EQ(form.lblTime->text(), "Time Recv'd");
    for (QLabel* count : form.lblCount)
        EXPECT_EQ(count->text(), "0");
    EXPECT_FALSE(form.updnCalls->isEnabled());
    EXPECT_FALSE(form.cmdClear->isEnabled());
    // Exit is held disabled while the handshake runs.
    EXPECT_FALSE(form.cmdExit->isEnabled()); // until the handshake is over
    EXPECT_EQ(form.fgCallSummary->rowCount(), 0);
    // The calls list starts hidden until the menu toggles it.
    EXPECT_FALSE(form.fraSummary->isVisible());
    EXPECT_FALSE(form.isPhoneShown());
}

TEST_F(CallerIdMonitor, HandshakeWithOkStartsThePolls)
{
    frmCallID& form = open();
    EXPECT_TRUE(serial().isOpen());
    // Right after opening, exactly one timer runs, at the handshake interval.
    ASSERT_EQ(timers().activeTimers().size(), 1u);
    EXPECT_EQ(timers().activeTimers().front()->interval(), frmCallID::kHandshakeMs);
    handshake(form);
    // After the OK, the same single timer polls at kPollMs.
    EXPECT_EQ(timers().activeTimers().front()->interval(), frmCallID::kPollMs);
    EXPECT_TRUE(form.cmdExit->isEnabled());
    EXPECT_TRUE(program().vars().gCallerIdOn);
    EXPECT_TRUE(dialogs().messages().empty());
}

TEST_F(CallerIdMonitor, HandshakeWithoutOkLeavesTheMonitorIdleWithoutAMessage)
{
    // Silent: the modem takes the command but never answers.
    modem.setMode(FakeModem::Mode::Silent);
    // gCallerIdOn is set first so the test can see the failed handshake clear it.
    program().vars().gCallerIdOn = true;
    frmCallID& form = open();
    ASSERT_TRUE(modem.waitForReceived(1, FakeModem::kPatience));
    // With no reply in, the one handshake tick gives up: no timer is left, and no message box is
    // shown.
    timers().fireAll();
    EXPECT_FALSE(form.isMonitoring());
    EXPECT_TRUE(timers().activeTimers().empty());
    EXPECT_FALSE(program().vars().gCallerIdOn);
    EXPECT_TRUE(form.cmdExit->isEnabled());
    EXPECT_TRUE(dialogs().messages().empty());
}

TEST_F(CallerIdMonitor, TwoCallsAreListedCountedAndStoredAs70Bytes)
{
    // The first customer's telephone matches the first call; the second customer's cell number
    // matches the second call while their telephone differs.
    put("/CustomerData.txt",
        customer("407-555-1212", "") + customer("555-000-1111", "555-867-5309"));
    frmCallID& form = open();
    // Opening loads every customer's telephone into lstCustomerTel and every cell number into
    // lstCustomerCell.
    EXPECT_EQ(form.lstCustomerTel->count(), 2);
    EXPECT_EQ(form.lstCustomerCell->item(1)->text(), "555-867-5309");
    handshake(form);

    call("4075551212", "WIRELESS CALL");
    EXPECT_EQ(form.lblName->text(), "WIRELESS CALL");
    // The ten digits received are shown grouped as 3-3-4.
    EXPECT_EQ(form.lblNumber->text(), "407-555-1212");
    EXPECT_EQ(form.lblTime->text(), "10:00 am");
    EXPECT_TRUE(form.isPhoneShown());
    EXPECT_TRUE(form.isMonitoring());

    // From 10:00 am, 3 h 5 min is 11100 seconds, so the next call reads 13:05 in 12-hour form,
    // "01:05 pm".
    clock().advanceSecs(3 * 3600 + 5 * 60);
    // The cell number of a customer whose telephone differs.
    call("5558675309", "CELL CALLER");
    EXPECT_EQ(form.lblTime->text(), "01:05 pm");

    EXPECT_EQ(get("/TelCall.txt"), telCall("WIRELESS CALL", "407-555-1212", "10:00 am") +
                                       telCall("CELL CALLER", "555-867-5309", "01:05 pm"));
    // Counter 0 counts call records, 1 customers, 2 others and 3 all calls old and new; two
    // matched calls give 2, 2, 0, 2.
    EXPECT_EQ(form.lblCount[0]->text(), "2");
    EXPECT_EQ(form.lblCount[1]->text(), "2");
    EXPECT_EQ(form.lblCount[2]->text(), "0");
    EXPECT_EQ(form.lblCount[3]->text(), "2");
    EXPECT_EQ(row(form, 1), QStringList({"01:05 pm", "555-867-5309", "CELL CALLER"}));
    EXPECT_TRUE(form.cmdClear->isEnabled());
    EXPECT_TRUE(form.updnCalls->isEnabled());

    call("2125550000", "STRANGER");
    // A number matching no customer raises Others to 1 and leaves Customers at 2.
    EXPECT_EQ(form.lblCount[1]->text(), "2");
    EXPECT_EQ(form.lblCount[2]->text(), "1");
    // Three stored calls of 35 bytes each make 105.
    EXPECT_EQ(get("/TelCall.txt").size(), 105);
}

TEST_F(CallerIdMonitor, FewerThan28CharactersAreDroppedOnceTheLineIsQuiet)
{
    frmCallID& form = open();
    handshake(form);
    // 19 bytes of NMBR line plus "NAME = J" make 27 characters, one short of the 28 the monitor
    // needs.
    arrive("NMBR = 4075551212\r\nNAME = J");
    // The tick drains the serial buffer even though it keeps the bytes without taking a call.
    EXPECT_EQ(serial().inBufferCount(), 0);
    goQuiet();
    EXPECT_EQ(form.callCount(), 0);

    // "NAME = JO" makes it exactly 28 characters, so once quiet this is taken as a call named
    // "JO".
    arrive("NMBR = 4075551212\r\nNAME = JO");
    goQuiet();
    EXPECT_EQ(form.callCount(), 1);
    EXPECT_EQ(form.lblName->text(), "JO");
}

// A poll can fall anywhere inside a block: every cut, across two and across
// three polls, still gives the whole call, stored once.
TEST_F(CallerIdMonitor, ABlockCutByThePollsIsTakenWhole)
{
    // One caller-ID block, with the number and name the form must show once the block is taken.
    struct Block
    {
        QByteArray bytes;
        const char* number;
        const char* name;
    };
    // A full block, one whose NAME comes before NMBR, and one with no NAME that is only taken
    // after the quiet-line wait.
    const Block blocks[] = {
        {"\r\nDATE = 1214\r\nTIME = 1000\r\nNMBR = 4075551212\r\nNAME = SPLIT CALLER\r\n",
         "407-555-1212", "SPLIT CALLER"},
        {"\r\nNAME = JOHN\r\nNMBR = 2125550123\r\n", "212-555-0123", "JOHN"},
        // No name delivered: whole only once the line goes quiet.
        {"\r\nDATE = 1214\r\nTIME = 1000\r\nNMBR = 3055550199\r\n", "305-555-0199", ""},
    };
    frmCallID& form = open();
    handshake(form);

    int calls = 0;
    // cuts lists the split points and the block's size is added as the last end, so each slice
    // goes in with its own tick; for cuts {10} in a 40-byte block the slices are [0,10) and
    // [10,40). After goQuiet exactly one more call must exist, and each failure message names the
    // block and its cuts.
    const auto feed = [&](const Block& block, const QList<qsizetype>& cuts) {
        QList<qsizetype> ends = cuts;
        ends << block.bytes.size();
        qsizetype from = 0;
        for (qsizetype to : ends) {
            arrive(block.bytes.mid(from, to - from));
            from = to;
        }
        goQuiet();
        ++calls;
        QStringList where;
        for (qsizetype cut : cuts)
            where << QString::number(cut);
        const std::string at =
            block.bytes.toStdString() + " cut at " + where.join(',').toStdString();
        // ASSERT here only leaves the lambda, so a failure is caught again by the loop's
        // HasFatalFailure check.
        ASSERT_EQ(form.callCount(), calls) << at;
        EXPECT_EQ(form.lblNumber->text(), block.number) << at;
        EXPECT_EQ(form.lblName->text(), block.name) << at;
    };

    // calls accumulates over every block and cut, so the final file size checks that no cut stored
    // a call twice.
    for (const Block& block : blocks) {
        const qsizetype n = block.bytes.size();
        for (qsizetype cut = 1; cut < n; ++cut) {
            // Every split point from 1 to n-1 is tried. In the three-poll case the second cut
            // takes the rest halved, rounded up, so n=10 and cut=3 give cuts {3,7}; requiring
            // cut+1 < n keeps that second cut below n, so no slice is empty.
            feed(block, {cut});
            // Three polls: this cut first with the rest halved, and this cut
            // second after the start halved.
            if (cut + 1 < n)
                feed(block, {cut, cut + (n - cut) / 2 + (n - cut) % 2});
            // With cut at least 2, cut/2 is at least 1, so the first slice is never empty and
            // differs from the second.
            if (cut > 1)
                feed(block, {cut / 2, cut});
            // Stops at the first fatal failure rather than running thousands more feeds against a
            // broken state.
            if (HasFatalFailure())
                return;
        }
    }
    // Each fed block must have added one 35-byte record and no more.
    EXPECT_EQ(get("/TelCall.txt").size(), qsizetype(calls) * 35);
    EXPECT_TRUE(form.isMonitoring());
}

// A NAME line may come well after its NMBR line: while the line is quiet the
// monitor keeps gathering up to a second after the number before it takes
// the call without a name.
TEST_F(CallerIdMonitor, ANameComingWithinASecondOfItsNumberIsKept)
{
    frmCallID& form = open();
    handshake(form);
    // The number of quiet ticks the monitor waits for a name after the number; the assertion pins
    // it at 4 so the loop below covers each one.
    const int quietTicks = frmCallID::kNameWaitMs / frmCallID::kQuietMs;
    ASSERT_EQ(quietTicks, 4);
    int calls = 0;
    // The name arrives after 0, 1, 2 and then 3 quiet ticks; up to and including 3 the monitor
    // still holds the number.
    for (int quiet = 0; quiet < quietTicks; ++quiet) {
        SCOPED_TRACE(quiet);
        arrive("\r\nDATE = 1214\r\nTIME = 1000\r\nNMBR = 4075551212\r\n");
        for (int tick = 0; tick < quiet; ++tick)
            timers().fireAll();
        // Until the name comes, the call must not have been taken.
        ASSERT_EQ(form.callCount(), calls) << "taken before its name came";
        arrive("NAME = LATE CALLER\r\n");
        goQuiet();
        ASSERT_EQ(form.callCount(), ++calls);
        EXPECT_EQ(form.lblNumber->text(), "407-555-1212");
        EXPECT_EQ(form.lblName->text(), "LATE CALLER");
    }

    // A second of quiet: the call is taken without its name, and a name
    // coming after that is no call of its own.
    arrive("\r\nDATE = 1214\r\nTIME = 1001\r\nNMBR = 2125550123\r\n");
    // The fourth quiet tick reaches the full name wait, so the call is taken with an empty name.
    for (int tick = 0; tick < quietTicks; ++tick)
        timers().fireAll();
    ASSERT_EQ(form.callCount(), ++calls);
    EXPECT_EQ(form.lblNumber->text(), "212-555-0123");
    EXPECT_EQ(form.lblName->text(), "");
    // A NAME line with no number before it must not create a call.
    arrive("NAME = TOO LATE\r\n");
    goQuiet();
    EXPECT_EQ(form.callCount(), calls);
    // Only the numbered calls were stored: four named ones and one without a name.
    EXPECT_EQ(get("/TelCall.txt").size(), qsizetype(calls) * 35);
}

TEST_F(CallerIdMonitor, RingsAroundASplitBlockAreDropped)
{
    frmCallID& form = open();
    handshake(form);
    // A RING comes before the block and the block is cut in the middle of its TIME value.
    arrive("\r\nRING\r\n\r\nDATE = 1214\r\nTIME = 10");
    arrive("00\r\nNMBR = 4075551212\r\nNAME = WIRELESS CALL\r\n\r\nRING\r\n");
    goQuiet();
    // A lone RING on a quiet line must not create a call.
    arrive("\r\nRING\r\n");
    goQuiet();
    EXPECT_EQ(form.callCount(), 1);
    EXPECT_EQ(form.lblName->text(), "WIRELESS CALL");
    // The file holds just the one call, so neither the rings nor the cut produced extra records.
    EXPECT_EQ(get("/TelCall.txt"), telCall("WIRELESS CALL", "407-555-1212", "10:00 am"));
}

TEST_F(CallerIdMonitor, AModemUnpluggedWhileMonitoringIsSaidAndReenteringStartsAgain)
{
    // Leaving the monitor shows the startup menu, as the real program does.
    program().setShowMenu([this] { program().form<frmStartup>().Show(); });
    frmCallID& form = open();
    handshake(form);
    // The first poll after the handshake shows the phone picture, which blinks from here on.
    timers().fireAll(); // the phone blinks
    ASSERT_TRUE(form.isPhoneShown());

    // hangUp makes the port fail, and the next tick finds it closed.
    modem.hangUp();
    timers().fireAll();
    EXPECT_FALSE(form.isMonitoring());
    EXPECT_TRUE(timers().activeTimers().empty());
    EXPECT_FALSE(form.isPhoneShown());
    EXPECT_TRUE(form.lblStatus->isVisible());
    EXPECT_EQ(form.lblStatus->text(), "The Modem Port was Closed - Calls are not being Monitored");
    EXPECT_TRUE(form.cmdExit->isEnabled());
    EXPECT_TRUE(dialogs().messages().empty());
    {
        // The screenshot and layout check use the form at its size hint with the status line
        // showing.
        Screenshots screenshots;
        form.resize(form.sizeHint());
        Screenshots::shoot(form, QStringLiteral("frmCallID-port-lost"));
        expectLayoutClean(form);
    }

    // Plugged in again: leaving for the menu and coming back starts over.
    FakeModem replugged;
    // A new modem is mapped to port 3, so the reopened form finds a working port again.
    setSerialDevices(replugged.onPort(3));
    // Exit is enabled after the port loss, so leaving unloads the form and opening again makes a
    // fresh one.
    EXPECT_TRUE(UserInput::click(form.cmdExit));
    settle();
    frmCallID& again = open();
    // The reopened form no longer shows the port-lost status.
    EXPECT_FALSE(again.lblStatus->isVisible());
    ASSERT_TRUE(replugged.waitForReceived(1, FakeModem::kPatience));
    EXPECT_EQ(replugged.received().last(), "AT#CID=1");
    // The reopened form repeats the handshake on the new modem, 15 bytes of echo and OK as before.
    ASSERT_TRUE(waitForInput(15));
    timers().fireAll();
    EXPECT_TRUE(again.isMonitoring());
    serial().close();
}

TEST_F(CallerIdMonitor, IgnoredCallsLeaveNothingBehind)
{
    frmCallID& form = open();
    handshake(form);
    // Two blocks the monitor takes nothing from; call() waits for each block's full size.
    call("0207555123", "UK CALLER");
    call("P", "WITHHELD");
    // A block written without spaces around "=".
    modem.send("DATE=1203\r\nTIME=1452\r\nNMBR=4075551212\r\n");
    ASSERT_TRUE(waitForInput(28));
    timers().fireAll();
    EXPECT_EQ(form.callCount(), 0);
    // No call was stored, and the file was never created.
    EXPECT_FALSE(isFile("/TelCall.txt"));
    EXPECT_EQ(form.lblName->text(), "Name");
    EXPECT_TRUE(form.isMonitoring());
}

TEST_F(CallerIdMonitor, StoredCallsAreListedAndTheSpinnerStepsThroughThem)
{
    // The trailing 8 bytes do not make a whole 35-byte record and are not listed.
    put("/TelCall.txt", telCall("FIRST", "111-111-1111", "08:00 am") +
                            telCall("SECOND", "222-222-2222", "09:30 am") + "torn end");
    frmCallID& form = open();
    EXPECT_EQ(form.fgCallSummary->rowCount(), 2);
    // The name comes back padded to 15 as stored, because the form shows the stored field as is.
    EXPECT_EQ(form.lblName->text(), QStringLiteral("FIRST").leftJustified(15));
    EXPECT_EQ(form.lblCount[3]->text(), "2");
    EXPECT_EQ(form.updnMax(), 2);
    EXPECT_TRUE(UserInput::click(form.updnCalls->upButton()));
    EXPECT_EQ(form.lblNumber->text(), "222-222-2222");
    EXPECT_EQ(form.lblTime->text(), "09:30 am");
    // The spinner's maximum is the call count, 2, so stepping up past the last call stays on it.
    EXPECT_TRUE(UserInput::click(form.updnCalls->upButton())); // stays on the last call
    EXPECT_EQ(form.lblNumber->text(), "222-222-2222");
    EXPECT_TRUE(UserInput::click(form.updnCalls->downButton()));
    EXPECT_EQ(form.lblNumber->text(), "111-111-1111");

    // The next call is written over the torn end.
    handshake(form);
    // The new record starts at 70, replacing the 8 torn bytes, so the file ends as 3 × 35 = 105
    // bytes, not 113.
    call("3333333333", "THIRD");
    EXPECT_EQ(get("/TelCall.txt").size(), 3 * 35);
    EXPECT_EQ(get("/TelCall.txt").right(35), telCall("THIRD", "333-333-3333", "10:00 am"));
}

TEST_F(CallerIdMonitor, AFileWithoutAWholeRecordShowsTheEmptyState)
{
    // Four bytes are less than one record, so nothing is listed.
    put("/TelCall.txt", "JUNK");
    frmCallID& form = open();
    EXPECT_EQ(form.lblName->text(), "Name");
    EXPECT_EQ(form.fgCallSummary->rowCount(), 0);
    EXPECT_FALSE(form.cmdClear->isEnabled());
}

TEST_F(CallerIdMonitor, ClearAsksAndYesDeletesTheFileAndItsBackup)
{
    put("/TelCall.txt", telCall("FIRST", "111-111-1111", "08:00 am"));
    put("/Backup/TelCall.txt", telCall("FIRST", "111-111-1111", "08:00 am"));
    frmCallID& form = open();

    // Answering No leaves both the file and the listed call in place.
    dialogs().expectMessage(MsgResult::No);
    EXPECT_TRUE(UserInput::click(form.cmdClear));
    EXPECT_TRUE(isFile("/TelCall.txt"));
    EXPECT_EQ(form.callCount(), 1);

    // Answering Yes deletes the file and its copy under /Backup and resets the display to the
    // empty state.
    dialogs().expectMessage(MsgResult::Yes);
    EXPECT_TRUE(UserInput::click(form.cmdClear));
    const MessageRequest& box = dialogs().lastMessage();
    EXPECT_EQ(box.text, "Clear All Entries?");
    EXPECT_EQ(box.title, "Clear Call List");
    EXPECT_EQ(box.buttons, MsgButtons::YesNo);
    EXPECT_EQ(box.icon, MsgIcon::Question);
    EXPECT_FALSE(isFile("/TelCall.txt"));
    EXPECT_FALSE(isFile("/Backup/TelCall.txt"));
    EXPECT_EQ(form.lblName->text(), "Name");
    EXPECT_FALSE(form.cmdClear->isEnabled());
    EXPECT_TRUE(form.cmdExit->isEnabled());
}

TEST_F(CallerIdMonitor, AClearThatCannotDeleteTheFileSaysSo)
{
    put("/TelCall.txt", telCall("FIRST", "111-111-1111", "08:00 am"));
    put("/Backup/TelCall.txt", telCall("FIRST", "111-111-1111", "08:00 am"));
    frmCallID& form = open();
    // Both scripted answers must be consumed in order: Yes to the question, then OK to the failure
    // message.
    dialogs().expectMessage(MsgResult::Yes, "Clear All Entries?");
    dialogs().expectMessage(MsgResult::OK, "TelCall.txt could not be Deleted");
    // The failure is armed only around the click and reset with zeros right after, so later file
    // work in this test is unaffected.
    CrashPoints::failAttempt(1, EIO);
    EXPECT_TRUE(UserInput::click(form.cmdClear));
    CrashPoints::failAttempt(0, 0);
    // Prints the answers nobody asked for when a scripted message never appeared.
    EXPECT_TRUE(dialogs().scriptUsed()) << dialogs().unusedScript().join(u'\n').toStdString();
    EXPECT_TRUE(isFile("/TelCall.txt"));
}

TEST_F(CallerIdMonitor, ClearWithoutCallsAsksNothing)
{
    frmCallID& form = open();
    // The button is forced on to reach its handler, which asks nothing when there are no calls.
    form.cmdClear->setEnabled(true); // even if it could be clicked
    EXPECT_TRUE(UserInput::click(form.cmdClear));
    EXPECT_TRUE(dialogs().messages().empty());
}

TEST_F(CallerIdMonitor, ToggleViewShowsTheListAndSwapsItsCaption)
{
    frmCallID& form = open();
    // The menu caption names what the next choice shows: "Summary" while the list is open, "List"
    // while it is closed.
    EXPECT_TRUE(UserInput::chooseMenu(form.mnuSummary));
    EXPECT_TRUE(form.fraSummary->isVisible());
    EXPECT_EQ(form.mnuSummary->text(), "Summary");
    EXPECT_TRUE(UserInput::chooseMenu(form.mnuSummary));
    EXPECT_FALSE(form.fraSummary->isVisible());
    EXPECT_EQ(form.mnuSummary->text(), "List");
    EXPECT_TRUE(UserInput::chooseMenu(form.mnuSummary));
    EXPECT_EQ(form.mnuSummary->text(), "Summary");
}

// The calls list hidden, a screen reader finds none of its calls showing; shown
// again, the list has its room and its calls back.
TEST_F(CallerIdMonitor, TheHiddenCallsListShowsNoCellToTheDesktop)
{
    put("/TelCall.txt", telCall("FIRST", "111-111-1111", "08:00 am") +
                            telCall("SECOND", "222-222-2222", "09:30 am"));
    frmCallID& form = open();
    // Counts the grid's accessible children that report themselves showing, leaving out panes.
    const auto showing = [&form] {
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(form.fgCallSummary);
        int count = 0;
        for (int i = 0; i < grid->childCount(); ++i) {
            // The table's corner, which the toolkit reports showing always.
            QAccessibleInterface* cell = grid->child(i);
            // A null child or a pane adds 0, anything else adds 1 unless flagged invisible.
            count += cell && cell->role() != QAccessible::Pane && !cell->state().invisible;
        }
        return count;
    };
    ASSERT_EQ(form.fgCallSummary->rowCount(), 2);
    // Two rounds check that hiding and showing again restores the same state.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_FALSE(form.fraSummary->isVisible());
        EXPECT_EQ(showing(), 0);
        expectControlsNamed(form);
        EXPECT_TRUE(UserInput::chooseMenu(form.mnuSummary));
        settle();
        ASSERT_TRUE(form.fraSummary->isVisible());
        // The shown list must have real room, not a collapsed height.
        EXPECT_GT(form.fgCallSummary->height(), 100);
        // Two rows of three cells give at least 6; headers may add more.
        EXPECT_GE(showing(), 6); // both calls, each of three cells
        expectControlsNamed(form);
        EXPECT_TRUE(UserInput::chooseMenu(form.mnuSummary));
        settle();
    }
}

TEST_F(CallerIdMonitor, DialingFromTheListHandsThePortOverAndBack)
{
    put("/TelCall.txt", telCall("FIRST", "111-111-1111", "08:00 am") +
                            telCall("SECOND", "222-222-2222", "09:30 am"));
    frmCallID& form = open();
    handshake(form);
    EXPECT_TRUE(UserInput::chooseMenu(form.mnuSummary));
    // Row 1 holds the second stored call, the one to be dialed.
    form.fgCallSummary->setCurrentCell(1, 0);

    QStringList atDialer;
    QString name, number;
    bool portOpen = false;
    // Runs while the dialer is modal: it records what the modem got and how the dialer was filled,
    // then hangs up to close it.
    program().forms().setModalHandler([&](Form& modal) {
        auto& dialer = static_cast<frmDialer&>(modal);
        // Waits for the second command, sent when the port is handed to the dialer; the received
        // list is then checked outside the handler.
        modem.waitForReceived(2, FakeModem::kPatience);
        atDialer = modem.received();
        portOpen = serial().isOpen();
        name = dialer.lblName->text();
        number = dialer.lblNumber->text();
        EXPECT_TRUE(UserInput::click(dialer.cmdHangup));
    });
    EXPECT_TRUE(UserInput::click(form.cmdDial));
    settle();

    // Caller ID was switched off with AT#CID=0; before the dialer took over.
    EXPECT_EQ(atDialer, QStringList({"AT#CID=1", "AT#CID=0;"}));
    EXPECT_TRUE(portOpen); // the dialer opened it again
    EXPECT_EQ(number, "222-222-2222");
    EXPECT_EQ(name, QStringLiteral("SECOND").leftJustified(15));
    // Back on the monitor: caller ID on again, and a new handshake.
    ASSERT_TRUE(modem.waitForReceived(4, FakeModem::kPatience));
    // After hanging up, the modem gets ATH and the monitor turns caller ID back on.
    EXPECT_EQ(modem.received(), QStringList({"AT#CID=1", "AT#CID=0;", "ATH", "AT#CID=1"}));
    EXPECT_TRUE(serial().isOpen());
    // Exit is disabled again while the new handshake runs.
    EXPECT_FALSE(form.cmdExit->isEnabled());
    // Three commands came before this handshake's AT#CID=1.
    handshake(form, 3);
}

TEST_F(CallerIdMonitor, DialWithoutACallRowDialsNothing)
{
    frmCallID& form = open();
    EXPECT_TRUE(UserInput::chooseMenu(form.mnuSummary));
    EXPECT_TRUE(UserInput::click(form.cmdDial)); // the fixture fails on any modal window
    settle();
    // Either the dialer was never loaded, or it is loaded but not shown.
    EXPECT_FALSE(program().forms().isLoaded<frmDialer>() &&
                 program().form<frmDialer>().isVisible());
}

TEST_F(CallerIdMonitor, ThePhonePictureOpensTheDialerAlsoWithoutACall)
{
    frmCallID& form = open();
    // Loading the dialer first lets the test put a name in it beforehand.
    frmDialer& dialer = program().form<frmDialer>();
    dialer.lblName->setText("Earlier");
    QString name;
    program().forms().setModalHandler([&](Form& modal) {
        name = static_cast<frmDialer&>(modal).lblName->text();
        EXPECT_TRUE(UserInput::click(static_cast<frmDialer&>(modal).cmdHangup));
    });
    EXPECT_TRUE(UserInput::click(form.Image1));
    settle();
    // With no call on display, the dialer opens with whatever name it already held.
    EXPECT_EQ(name, "Earlier");
}

TEST_F(CallerIdMonitor, AnUnopenablePortLeavesTheMonitorIdleWithItsCallsUsable)
{
    // Port 9 has no device mapped, so the port cannot be opened.
    program().config().txtModemPort = QStringLiteral("9");
    put("/TelCall.txt", telCall("FIRST", "111-111-1111", "08:00 am"));
    frmCallID& form = open();
    EXPECT_FALSE(serial().isOpen());
    EXPECT_TRUE(form.lblStatus->isVisible());
    EXPECT_TRUE(form.lblStatus->text().startsWith("The Modem Port could not be Opened"));
    EXPECT_TRUE(timers().activeTimers().empty());
    EXPECT_TRUE(form.cmdExit->isEnabled());
    // Stored calls can still be cleared without a port.
    EXPECT_TRUE(form.cmdClear->isEnabled());
    EXPECT_EQ(form.fgCallSummary->rowCount(), 1);
}

TEST_F(CallerIdMonitor, LeavingForTheMenuStopsThePollsAndSendsNothing)
{
    frmCallID& form = open();
    handshake(form);
    EXPECT_TRUE(UserInput::click(form.cmdExit));
    settle();
    EXPECT_FALSE(program().forms().isLoaded<frmCallID>());
    // No timers remain once the form is unloaded; the modem must get no second command within 300
    // ms.
    EXPECT_TRUE(timers().activeTimers().empty());
    // The port stays as the probe leaves it, open with caller ID on, for
    // the next window that uses the modem.
    EXPECT_FALSE(modem.waitForReceived(2, 300ms));
}

TEST_F(CallerIdMonitor, FromTheMenuACallShowsWithinTwoPollsAndIsListedNextTime)
{
    program().setShowMenu([this] { program().form<frmStartup>().Show(); });
    frmStartup& menu = program().form<frmStartup>();
    menu.Show();
    settle();
    // lblSub[7] is the menu entry that opens the caller-ID monitor.
    ASSERT_TRUE(menu.lblSub[7]->isEnabled());
    EXPECT_TRUE(UserInput::click(menu.lblSub[7]));
    settle();
    ASSERT_TRUE(program().forms().isLoaded<frmCallID>());
    frmCallID& form = monitor();
    // Entering from the menu records the monitor as the current screen mode.
    EXPECT_EQ(program().vars().gScreenMode, ScreenMode::CallerIdMonitor);
    handshake(form);

    modem.send("RING\r\n");
    // "RING\r\n" is 6 bytes.
    ASSERT_TRUE(waitForInput(6));
    timers().fireAll(); // a ring alone is dropped
    call("4075551212", "WIRELESS CALL");
    EXPECT_EQ(form.lblNumber->text(), "407-555-1212");
    // One call stored: 35 bytes.
    EXPECT_EQ(get("/TelCall.txt").size(), 35);

    EXPECT_TRUE(UserInput::click(form.cmdExit));
    settle();
    EXPECT_TRUE(UserInput::click(program().form<frmStartup>().lblSub[7]));
    settle();
    // The reopened monitor reads the stored call back from the file.
    EXPECT_EQ(monitor().fgCallSummary->rowCount(), 1);
    EXPECT_EQ(monitor().lblNumber->text(), "407-555-1212");
}

TEST_F(CallerIdMonitor, ScreenshotWithTwoCalls)
{
    Screenshots screenshots;
    // One stored call plus one new call gives the two calls on screen.
    put("/TelCall.txt", telCall("WIRELESS CALL", "407-555-1212", "10:00 am"));
    put("/CustomerData.txt",
        customer("407-555-1212", "") + customer("555-000-1111", "555-867-5309"));
    frmCallID& form = open();
    handshake(form);
    call("5558675309", "CELL CALLER");
    EXPECT_TRUE(UserInput::chooseMenu(form.mnuSummary));
    // The screenshot is taken at the form's size hint with the calls list open.
    form.resize(form.sizeHint());
    Screenshots::shoot(form, QStringLiteral("frmCallID-two-calls"));
    expectLayoutClean(form);
    expectControlsNamed(form);
    // The arrows that step through the stored calls, as a screen reader reads them.
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(form.updnCalls->upButton())->text(QAccessible::Name),
        "Stored Calls up");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form.updnCalls->downButton())
                  ->text(QAccessible::Name),
              "Stored Calls down");
}

// The phone picture is named by its tip; the logo by the words it shows, so a
// voice command saying them finds it, its tip describing what it does.
TEST_F(CallerIdMonitor, PicturesAreButtonsNamedByTheirTipsOrTheWordsTheyShow)
{
    frmCallID& form = open();
    // Returns the accessibility interface of a widget.
    const auto face = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w); };
    EXPECT_EQ(face(form.Image1)->text(QAccessible::Name), form.Image1->toolTip());
    // The logo is named by the words it shows, and its tip becomes its description.
    EXPECT_EQ(face(form.imgLogo)->text(QAccessible::Name), "Vorlan Dispatcher");
    EXPECT_EQ(face(form.imgLogo)->text(QAccessible::Description),
              "Click on the LOGO to Reset this Form");
    // Both pictures act as buttons and take focus from Tab or a click.
    for (QToolButton* picture : {form.Image1, form.imgLogo}) {
        EXPECT_EQ(face(picture)->role(), QAccessible::Button);
        EXPECT_EQ(picture->focusPolicy(), Qt::StrongFocus);
    }
    EXPECT_EQ(form.lstCustomerTel->accessibleName(), "Land Lines");
    EXPECT_EQ(form.lstCustomerCell->accessibleName(), "Cell Numbers");
    EXPECT_EQ(form.fgCallSummary->accessibleName(), "Calls List");
}

// A screen reader reads each counter's number and the call on display as
// they change, with the counter's caption as its label.
TEST_F(CallerIdMonitor, TheDesktopReadsTheCountsAndTheCallShown)
{
    frmCallID& form = open();
    handshake(form);
    call("4075551212", "WIRELESS CALL");
    // The accessible name is the text a screen reader speaks for the control.
    const auto name = [](QWidget* w) {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
    };
    // Collects the names of the controls that act as this one's label.
    const auto label = [](QWidget* w) {
        QStringList captions;
        for (const auto& [other, relation] :
             QAccessible::queryAccessibleInterface(w)->relations(QAccessible::Label))
            captions << other->text(QAccessible::Name);
        return captions;
    };
    // After one call from a number matching no customer: one record, 0 customers, 1 other, 1 in
    // total.
    EXPECT_EQ(name(form.lblCount[0]), "1");
    EXPECT_EQ(label(form.lblCount[0]), QStringList{"Call Record"});
    EXPECT_EQ(name(form.lblCount[1]), "0");
    EXPECT_EQ(label(form.lblCount[1]), QStringList{"Customers"});
    const auto said = [](QWidget* w) {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description);
    };
    EXPECT_EQ(said(form.lblCount[1]), "Customers");
    EXPECT_EQ(said(form.lblCount[2]), "Others");
    EXPECT_EQ(said(form.lblCount[3]), "Total Calls (Old and New)");
    EXPECT_EQ(name(form.lblCount[2]), "1");
    EXPECT_EQ(label(form.lblCount[2]), QStringList{"Others"});
    EXPECT_EQ(name(form.lblCount[3]), "1");
    EXPECT_EQ(label(form.lblCount[3]), QStringList{"Total Calls (Old and New)"});
    EXPECT_EQ(name(form.lblName), "WIRELESS CALL");
    EXPECT_EQ(name(form.lblNumber), "407-555-1212");
    EXPECT_EQ(name(form.lblTime), "10:00 am");
    expectControlsNamed(form);
}

// The caller's name that says "Click to Dial" dials: clicked, or pressed from
// the keyboard, it opens the dialer with the call on display. The desktop
// reads it as a button named by the caller, the number and time beside it
// each described by what they are.
TEST_F(CallerIdMonitor, TheCallersNameIsAButtonThatDials)
{
    put("/TelCall.txt", telCall("FIRST", "111-111-1111", "08:00 am"));
    frmCallID& form = open();
    QStringList dialed;
    program().forms().setModalHandler([&](Form& modal) {
        auto& dialer = static_cast<frmDialer&>(modal);
        // Each dialer opening adds the trimmed name and the number, joined by "|".
        dialed << dialer.lblName->text().trimmed() + QLatin1Char('|') + dialer.lblNumber->text();
        EXPECT_TRUE(UserInput::click(dialer.cmdHangup));
    });
    const auto read = [](QWidget* w, QAccessible::Text t) {
        return QAccessible::queryAccessibleInterface(w)->text(t);
    };
    QAccessibleInterface* name = QAccessible::queryAccessibleInterface(form.lblName);
    EXPECT_EQ(name->role(), QAccessible::Button);
    // The stored name is padded to 15, so it is trimmed before comparing.
    EXPECT_EQ(read(form.lblName, QAccessible::Name).trimmed(), "FIRST");
    EXPECT_EQ(read(form.lblName, QAccessible::Description), "Name (Click to Dial)");
    EXPECT_EQ(read(form.lblNumber, QAccessible::Description), "Number");
    EXPECT_EQ(read(form.lblTime, QAccessible::Description), "Time Recv'd");
    // The label must take focus so the space key can reach it.
    EXPECT_NE(form.lblName->focusPolicy(), Qt::NoFocus);

    // A press then a release at the same point inside the label, the release with no button held,
    // as a mouse click delivers them.
    const QPointF inside(4, 4);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent click(type, inside, form.lblName->mapToGlobal(inside), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(form.lblName, &click);
    }
    settle();
    // The space key must dial as the click did, so two identical dials are expected.
    UserInput::pressKey(form.lblName, Qt::Key_Space);
    settle();
    EXPECT_EQ(dialed, QStringList(2, QStringLiteral("FIRST|111-111-1111")));
}

// The phone blinks by its picture: the button stays where it is, of its size,
// and keeps the keyboard's focus while it blinks.
TEST_F(CallerIdMonitor, ThePhoneBlinksByItsPictureAndKeepsTheFocus)
{
    frmCallID& form = open();
    EXPECT_TRUE(form.Image1->isVisible());
    // Before the handshake the picture shows no text.
    EXPECT_TRUE(form.Image1->text().isEmpty());
    handshake(form);
    form.Image1->setFocus();
    // Each tick toggles the phone: shown, hidden, shown again, while the button's text is present
    // only while shown.
    for (const bool shown : {true, false, true}) {
        timers().fireAll();
        EXPECT_EQ(form.isPhoneShown(), shown);
        EXPECT_EQ(form.Image1->text().isEmpty(), !shown);
        EXPECT_TRUE(form.Image1->isVisible());
        EXPECT_FALSE(form.Image1->size().isEmpty());
        // The focus stays on the picture through every blink.
        EXPECT_EQ(form.focusWidget(), form.Image1);
        expectControlsNamed(form);
    }
}

// A screen reader or test tool that presses the phone (or "&Dial") gets its
// answer at once; the dialer opens from the event loop afterwards.
TEST_F(CallerIdMonitor, PressingThePhoneOrDialReturnsBeforeTheDialerOpens)
{
    put("/TelCall.txt", telCall("FIRST", "111-111-1111", "08:00 am"));
    frmCallID& form = open();
    int opened = 0;
    program().forms().setModalHandler([&](Form& modal) {
        ++opened;
        EXPECT_TRUE(UserInput::click(static_cast<frmDialer&>(modal).cmdHangup));
    });
    // The picture is shown explicitly so the accessible press reaches a visible control.
    form.Image1->show();
    QAccessibleInterface* phone = QAccessible::queryAccessibleInterface(form.Image1);
    ASSERT_TRUE(phone && phone->actionInterface());
    ASSERT_TRUE(phone->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
    phone->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // doAction returns before the dialer opens; opening it waits for the event loop.
    EXPECT_EQ(opened, 0);
    settle();
    EXPECT_EQ(opened, 1);

    EXPECT_TRUE(UserInput::chooseMenu(form.mnuSummary));
    EXPECT_TRUE(UserInput::click(form.cmdDial));
    // The Dial click likewise returns with the dialer still unopened.
    EXPECT_EQ(opened, 1);
    settle();
    EXPECT_EQ(opened, 2);
}

// The lists show their rows, and a layout saved with the calls list open and
// restored with it closed gives the room to the lists, not to their captions.
TEST_F(CallerIdMonitor, ListsShowTheirRowsBeforeAndAfterALayoutIsRestored)
{
    Screenshots screenshots;
    program().setShowMenu([this] { program().form<frmStartup>().Show(); });
    put("/TelCall.txt", telCall("WIRELESS CALL", "407-555-1212", "10:00 am"));
    put("/CustomerData.txt",
        customer("407-555-1212", "") + customer("555-000-1111", "555-867-5309"));
    // Checks layout, the rows each list must show, and that the two list captions are neither
    // stretched nor set far above their lists.
    const auto check = [](frmCallID& form, const char* when) {
        SCOPED_TRACE(when);
        expectLayoutClean(form);
        expectListShowsRows(*form.lstCustomerTel, frmCallID::kPhoneRows);
        expectListShowsRows(*form.lstCustomerCell, frmCallID::kPhoneRows);
        if (form.fraSummary->isVisible())
            expectListShowsRows(*form.fgCallSummary, frmCallID::kCallRows);
        // Only the captions "Land Lines" and "Cell Numbers" are checked.
        for (QLabel* caption : form.findChildren<QLabel*>()) {
            if (caption->text() != "Land Lines" && caption->text() != "Cell Numbers")
                continue;
            EXPECT_LE(caption->height(), caption->sizeHint().height())
                << caption->text().toStdString() << " is stretched";
            QWidget* list = caption->buddy();
            // The gap runs from the caption's bottom edge to its buddy list's top, both mapped
            // into form coordinates.
            const int gap = list->mapTo(&form, QPoint(0, 0)).y() -
                            caption->mapTo(&form, QPoint(0, caption->height())).y();
            EXPECT_LE(gap, 12) << "a gap above " << caption->text().toStdString();
        }
    };

    frmCallID& form = open();
    form.resize(form.sizeHint());
    Screenshots::shoot(form, QStringLiteral("frmCallID-first-open"));
    check(form, "first open");
    EXPECT_TRUE(UserInput::chooseMenu(form.mnuSummary));
    // expandedTo keeps the form from shrinking below its present size in either direction.
    form.resize(form.sizeHint().expandedTo(form.size()));
    Screenshots::shoot(form, QStringLiteral("frmCallID-list-open"));
    check(form, "with the calls list");
    // This size, with the calls list open, is the one saved on leaving.
    const QSize saved = form.size();
    // Exit is forced on because no handshake ran in this test.
    form.cmdExit->setEnabled(true);
    EXPECT_TRUE(UserInput::click(form.cmdExit));
    settle();

    frmCallID& again = open();
    // The reopened form comes back at the saved size, with the calls list closed.
    EXPECT_EQ(again.size(), saved);
    Screenshots::shoot(again, QStringLiteral("frmCallID-restored"));
    check(again, "restored with the calls list closed");
    EXPECT_TRUE(UserInput::chooseMenu(again.mnuSummary));
    Screenshots::shoot(again, QStringLiteral("frmCallID-restored-list-open"));
    check(again, "restored, calls list opened");
}
