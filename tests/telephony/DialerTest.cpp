/*
 * Drives the dialer window against a fake modem on a pseudo-terminal that the fixture maps to port
 * 3, the port the setup names. A test shows the form modeless, plays the user with clicks, waits
 * until the modem has received a command line and its answer bytes sit in the port, then fires the
 * timers once to run one poll of the dial wait. The speed-dial tests write and read
 * SpeedNumbers.txt through put and get and script the answers to message boxes through dialogs().
 * Screenshot tests also check layout and control names in each state they show.
 */
#include "support/AccessibleCheck.h"
#include "support/FakeModem.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFixture.h"
#include "support/Screenshots.h"
#include "support/UserInput.h"
#include "telephony/frmDialer.h"

#include <QAccessible>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace std::chrono_literals;

namespace {

// The status once the port is open and no dial is running; it is compared exactly, dots included.
const QString kReady = QStringLiteral("Ready to Dial......");
// The status when the modem port cannot be opened; a later click on Dial leaves it as it is.
const QString kPortFailed = QStringLiteral("The Modem Port could not be Opened");

} // namespace

class Dialer : public ProgramFixture
{
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        // Without a pseudo-terminal there is no modem to talk to, so the test is skipped instead
        // of failing.
        if (!modem.isValid())
            GTEST_SKIP() << "no pseudo-terminal available";
        // Only port 3 leads to the fake modem, and the setup names the same port, so showing the
        // dialer opens this device; tests that change the setup to another port get the open
        // failure.
        setSerialDevices(modem.onPort(3));
        program().config().txtModemPort = QStringLiteral("3");
    }
    void TearDown() override
    {
        // Closes any port the dialer left open before the base fixture tears down.
        serial().close();
        ProgramFixture::TearDown();
    }

    frmDialer& dialer() { return program().form<frmDialer>(); }

    // The dialer as a caller shows it, modeless here so the test can play
    // the user between the steps.
    frmDialer& open(const QString& number = QStringLiteral("555-123-4567"),
                    const QString& name = QStringLiteral("Jones Plumbing"))
    {
        // The labels are filled before Show, and settle lets the show and the port opening finish
        // before the test looks at the form.
        frmDialer& form = dialer();
        form.lblName->setText(name);
        form.lblNumber->setText(number);
        form.Show();
        settle();
        return form;
    }

    // Waits until the port holds at least `count` characters from the modem.
    bool waitForInput(int count)
    {
        // Waits in 50 ms steps until the count is reached or the modem's patience runs out; the
        // last check decides, so a timeout returns false and the caller's ASSERT stops the test.
        QDeadlineTimer deadline(FakeModem::kPatience);
        while (serial().inBufferCount() < count && !deadline.hasExpired())
            serial().waitForInput(50);
        return serial().inBufferCount() >= count;
    }

    // One poll of the dial wait.
    void tick() { timers().fireAll(); }

    // Dials and waits until the command reached the modem and its whole
    // answer (echo and the answer's line) is in the port.
    void dialAndWaitForAnswer(frmDialer& form, int answerBytes)
    {
        // One received line means the dial command reached the modem; answerBytes then counts the
        // echo of that command and the answer together.
        EXPECT_TRUE(UserInput::click(form.cmdNewDial));
        ASSERT_TRUE(modem.waitForReceived(1, FakeModem::kPatience));
        ASSERT_TRUE(waitForInput(answerBytes));
    }

    QStringList speedButtonCaptions()
    {
        QStringList captions;
        for (QPushButton* button : dialer().cmdDialer)
            captions << button->text();
        return captions;
    }

    FakeModem modem;
};

// ---- Dialing on the modem ----------------------------------------------

TEST_F(Dialer, ShownWithThePortClosedOpensTheSetupsModemPortAndIsReady)
{
    // The port starts closed, so it is the showing of the form that opens it.
    ASSERT_FALSE(serial().isOpen());
    frmDialer& form = open();
    EXPECT_TRUE(serial().isOpen());
    EXPECT_EQ(serial().portNumber(), 3);
    EXPECT_EQ(form.lblStatus->text(), kReady);
    EXPECT_TRUE(form.cmdNewDial->isVisible());
    EXPECT_FALSE(form.cmdCancel->isVisible());
    // The delete button stays disabled until an existing speed-dial entry is picked.
    EXPECT_FALSE(form.cmdSpeedDialer[2]->isEnabled());
}

// prefix says whether ckDial1 is checked before dialing; sent is the exact command line the modem
// must receive, without its carriage return.
struct DialCase
{
    const char* name;
    bool prefix;
    const char* sent;
};

class DialerSends : public Dialer, public ::testing::WithParamInterface<DialCase>
{
};

TEST_P(DialerSends, TheNumberAsShownAndWaitsForOk)
{
    frmDialer& form = open();
    if (GetParam().prefix) {
        EXPECT_TRUE(UserInput::click(form.ckDial1));
    }

    EXPECT_TRUE(UserInput::click(form.cmdNewDial));
    // The status carries the number as currently shown, so a checked prefix appears in it too.
    EXPECT_EQ(form.lblStatus->text(), QStringLiteral("Dialing..... ") + form.lblNumber->text());
    EXPECT_FALSE(form.cmdNewDial->isVisible());
    EXPECT_EQ(form.dialState(), frmDialer::DialState::Dialing);
    ASSERT_TRUE(modem.waitForReceived(1, FakeModem::kPatience));
    // The modem takes a command line up to its carriage return.
    EXPECT_EQ(modem.received(), QStringList{QString::fromLatin1(GetParam().sent)});

    // The port must hold the echoed command, its CR and the six bytes of CR LF OK CR LF: for
    // Plain, "ATDT555-123-4567;" is 17 characters, so 17 + 1 + 6 = 24 bytes; for Prefix it is 19 +
    // 1 + 6 = 26.
    ASSERT_TRUE(waitForInput(int(qstrlen(GetParam().sent)) + 1 + 6));
    // A single poll must read the OK, switch to Dialed and show the talk button.
    tick();
    EXPECT_EQ(form.dialState(), frmDialer::DialState::Dialed);
    EXPECT_EQ(form.lblStatus->text(), "Pickup Receiver - Then Click Hangup");
    EXPECT_TRUE(form.cmdCancel->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Numbers, DialerSends,
                         ::testing::Values(DialCase{"Plain", false, "ATDT555-123-4567;"},
                                           DialCase{"Prefix", true, "ATDT1-555-123-4567;"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Dialer, AnOkSplitOverTwoReadsStillCompletesTheDial)
{
    // With echo off and no answer of its own, the modem sends only what the test sends below.
    modem.setEcho(false);
    modem.setDialAnswer({});
    frmDialer& form = open();
    EXPECT_TRUE(UserInput::click(form.cmdNewDial));
    ASSERT_TRUE(modem.waitForReceived(1, FakeModem::kPatience));

    // The first poll sees only CR LF and O and must keep it rather than drop it, because the OK is
    // complete only once the second part arrives.
    modem.send("\r\nO");
    ASSERT_TRUE(waitForInput(3));
    tick();
    EXPECT_EQ(form.dialState(), frmDialer::DialState::Dialing);

    modem.send("K\r\n");
    ASSERT_TRUE(waitForInput(3));
    tick();
    EXPECT_EQ(form.dialState(), frmDialer::DialState::Dialed);
}

// word is what the modem answers the dial with; status is the text the dialer must then show.
struct FailureCase
{
    const char* word;
    const char* status;
};

class DialerFails : public Dialer, public ::testing::WithParamInterface<FailureCase>
{
};

TEST_P(DialerFails, BackToReadyWithWhy)
{
    modem.setEcho(false);
    modem.setDialAnswer(GetParam().word);
    frmDialer& form = open();
    // With echo off the port holds only the answer, the word framed by CR LF on both sides: "BUSY"
    // gives 4 + 4 = 8 bytes.
    dialAndWaitForAnswer(form, int(qstrlen(GetParam().word)) + 4);
    tick();
    EXPECT_EQ(form.dialState(), frmDialer::DialState::Ready);
    EXPECT_EQ(form.lblStatus->text(), QString::fromLatin1(GetParam().status));
    EXPECT_TRUE(form.cmdNewDial->isVisible());
    EXPECT_FALSE(form.cmdCancel->isVisible());
    // After a failed answer no poll timer is left running and the port stays open for another try.
    EXPECT_TRUE(timers().activeTimers().empty());
    EXPECT_TRUE(serial().isOpen());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, DialerFails,
    ::testing::Values(FailureCase{"BUSY", "The Line is Busy - Try Again Later"},
                      FailureCase{"NO DIALTONE", "No Dial Tone - Check the Telephone Line"},
                      FailureCase{"NO CARRIER", "No Carrier - The Call was not Placed"},
                      FailureCase{"ERROR", "The Modem could not Dial this Number"}),
    [](const auto& info) {
        std::string name = info.param.word;
        // Test names may not contain blanks, so "NO DIALTONE" becomes NO_DIALTONE.
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST_F(Dialer, SilenceUntilTheTimeOutStopsTheModemAndReturnsToReady)
{
    modem.setDialAnswer({});
    frmDialer& form = open();
    EXPECT_TRUE(UserInput::click(form.cmdNewDial));
    ASSERT_TRUE(modem.waitForReceived(1, FakeModem::kPatience));

    // Every tick stands for one poll interval, so the wait must end exactly on the tick that
    // brings the polled time to the timeout: one tick short it is still Dialing, the next one
    // gives up.
    const int ticks = frmDialer::kDialTimeoutMs / frmDialer::kDialPollMs;
    for (int i = 0; i < ticks - 1; ++i)
        tick();
    EXPECT_EQ(form.dialState(), frmDialer::DialState::Dialing);
    tick();
    EXPECT_EQ(form.dialState(), frmDialer::DialState::Ready);
    EXPECT_EQ(form.lblStatus->text(), "The Modem did not Answer - The Call was not Placed");
    EXPECT_TRUE(form.cmdNewDial->isVisible());
    // Giving up sends ATH as the second command line so the modem stops dialing.
    ASSERT_TRUE(modem.waitForReceived(2, FakeModem::kPatience));
    EXPECT_EQ(modem.received().last(), "ATH");
}

TEST_F(Dialer, HangUpDuringTheWaitHangsUpClosesThePortAndUnloads)
{
    modem.setDialAnswer({});
    frmDialer& form = open();
    EXPECT_TRUE(UserInput::click(form.cmdNewDial));
    ASSERT_TRUE(modem.waitForReceived(1, FakeModem::kPatience));

    // Hanging up during Dialing must send ATH, close the port and unload the form, all within the
    // same settle.
    EXPECT_TRUE(UserInput::click(form.cmdHangup));
    settle();
    EXPECT_FALSE(serial().isOpen());
    EXPECT_FALSE(program().forms().isLoaded<frmDialer>());
    ASSERT_TRUE(modem.waitForReceived(2, FakeModem::kPatience));
    EXPECT_EQ(modem.received().last(), "ATH");
    // No tick of the finished wait is left to run.
    EXPECT_EQ(timers().fireAll(), 0);
}

TEST_F(Dialer, TalkAfterTheDialHangsUpAndUnloads)
{
    frmDialer& form = open();
    // 18 + 6 is the 17-character dial command with its CR, then CR LF OK CR LF.
    dialAndWaitForAnswer(form, 18 + 6);
    tick();
    ASSERT_TRUE(form.cmdCancel->isVisible());
    // Once dialed, cmdCancel is the talk button, and clicking it also hangs up the modem and
    // unloads the window.
    EXPECT_TRUE(UserInput::click(form.cmdCancel));
    settle();
    EXPECT_FALSE(serial().isOpen());
    EXPECT_FALSE(program().forms().isLoaded<frmDialer>());
    ASSERT_TRUE(modem.waitForReceived(2, FakeModem::kPatience));
    EXPECT_EQ(modem.received().last(), "ATH");
}

TEST_F(Dialer, AnUnopenablePortGivesAStatusAndSendsNothing)
{
    program().config().txtModemPort = QStringLiteral("5"); // no device there
    frmDialer& form = open();
    EXPECT_EQ(form.lblStatus->text(), kPortFailed);
    EXPECT_FALSE(serial().isOpen());

    // With the port failed the click changes nothing: no state change, no timer and no command
    // line within 200 ms.
    EXPECT_TRUE(UserInput::click(form.cmdNewDial));
    EXPECT_EQ(form.lblStatus->text(), kPortFailed);
    EXPECT_TRUE(form.cmdNewDial->isVisible());
    EXPECT_EQ(form.dialState(), frmDialer::DialState::Ready);
    EXPECT_TRUE(timers().activeTimers().empty());
    EXPECT_FALSE(modem.waitForReceived(1, 200ms));
}

TEST_F(Dialer, APortNumberOutsideTheRangeLeavesThePortAsItWas)
{
    // The port is set to 7 first so the test can see that the out-of-range setting "0" leaves the
    // port number untouched and the port closed.
    ASSERT_TRUE(serial().setPortNumber(7));
    program().config().txtModemPort = QStringLiteral("0");
    frmDialer& form = open();
    EXPECT_EQ(form.lblStatus->text(), kPortFailed);
    EXPECT_EQ(serial().portNumber(), 7);
    EXPECT_FALSE(serial().isOpen());
}

TEST_F(Dialer, ANumberThatCouldCarryACommandIsRefusedAndNothingIsSent)
{
    // Each number carries a CR, an LF, a semicolon or letters that cannot be dialed; each is
    // refused before anything is sent, and Hide lets the next number be shown afresh.
    for (const QString& number : {QStringLiteral("555-1234\rATZ"), QStringLiteral("555-1234\nATZ"),
                                  QStringLiteral("555;ATH"), QStringLiteral("CALL ME")}) {
        frmDialer& form = open(number);
        EXPECT_TRUE(UserInput::click(form.cmdNewDial));
        EXPECT_TRUE(form.lblStatus->text().startsWith("This Number cannot be Dialed"))
            << number.toStdString();
        EXPECT_TRUE(form.cmdNewDial->isVisible());
        EXPECT_EQ(form.dialState(), frmDialer::DialState::Ready);
        form.Hide();
    }
    EXPECT_FALSE(modem.waitForReceived(1, 200ms));
}

TEST_F(Dialer, DialCharactersAreAccepted)
{
    // IsDialable is checked on its own: brackets, blanks, dashes, commas and W * # + ! @ P T pass,
    // while a CR or the letter o fails the whole number.
    EXPECT_TRUE(frmDialer::IsDialable("(555) 123-4567"));
    EXPECT_TRUE(frmDialer::IsDialable("9,,1-555-123-4567W*70#+!@PT"));
    EXPECT_FALSE(frmDialer::IsDialable("555-1234\r"));
    EXPECT_FALSE(frmDialer::IsDialable("555o1234"));
}

TEST_F(Dialer, ThePrefixTogglesBackToTheSameNumber)
{
    frmDialer& form = open();
    // Two full rounds show the prefix is added once and taken off once, with no doubling.
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(UserInput::click(form.ckDial1));
        EXPECT_EQ(form.lblNumber->text(), "1-555-123-4567");
        EXPECT_TRUE(UserInput::click(form.ckDial1));
        EXPECT_EQ(form.lblNumber->text(), "555-123-4567");
    }
    // Unchecking a number without the prefix leaves it alone.
    EXPECT_TRUE(UserInput::click(form.ckDial1));
    form.lblNumber->setText("555-000-1111");
    EXPECT_TRUE(UserInput::click(form.ckDial1));
    EXPECT_EQ(form.lblNumber->text(), "555-000-1111");
}

TEST_F(Dialer, TheHelpFrameTogglesWithItsCaptionAndShowsTheProbesStatus)
{
    // The help frame takes the modem status and the port caption from the program's variables at
    // the time the form is shown.
    program().vars().gModemStatus = QStringLiteral("Your Modem Comm Port Is 3.");
    program().vars().gModemPortCaption = QStringLiteral("COM Port # 3");
    frmDialer& form = open();
    EXPECT_EQ(form.Text1->text(), "Your Modem Comm Port Is 3.");
    EXPECT_EQ(form.Label2[3]->text(), "COM Port # 3");
    EXPECT_TRUE(UserInput::click(form.cmdHelp));
    EXPECT_TRUE(form.fraHelp->isVisible());
    EXPECT_EQ(form.cmdHelp->text(), "Hide Help");
    EXPECT_TRUE(UserInput::click(form.cmdHelp));
    EXPECT_FALSE(form.fraHelp->isVisible());
    EXPECT_EQ(form.cmdHelp->text(), "Show Help");
}

TEST_F(Dialer, ScreenshotWhileDialing)
{
    Screenshots screenshots;
    modem.setDialAnswer({});
    // Two entries fill the speed-dial buttons, so the second shot has captions as well as the help
    // and speed-dial frames open.
    put("/SpeedNumbers.txt", "Office\r\n555-000-1000\r\nSupply House\r\n555-000-2000\r\n");
    frmDialer& form = open();
    form.resize(form.sizeHint());
    EXPECT_TRUE(UserInput::click(form.cmdNewDial));
    Screenshots::shoot(form, QStringLiteral("frmDialer-dialing"));
    expectLayoutClean(form);
    expectControlsNamed(form);
    EXPECT_TRUE(UserInput::click(form.cmdHelp));
    EXPECT_TRUE(UserInput::click(form.cmdDialer[2]));
    form.resize(form.sizeHint());
    Screenshots::shoot(form, QStringLiteral("frmDialer-help-and-speed-dial"));
    expectLayoutClean(form);
    expectControlsNamed(form);
}

// Once the modem has dialed, the long "Pick up the receiver then Click to
// Talk" button takes the place of "Dial" in the window as it was first shown:
// the speed-dial column beside it keeps its captions whole.
TEST_F(Dialer, TheDialedStateKeepsEveryCaptionInView)
{
    // The number given here still makes a 17-character dial command, so 18 + 6 bytes again cover
    // echo and OK.
    Screenshots screenshots;
    frmDialer& form = open(QStringLiteral("407-555-2120"), QStringLiteral("TIME WARNER COM"));
    form.resize(form.sizeHint());
    dialAndWaitForAnswer(form, 18 + 6);
    tick();
    ASSERT_TRUE(form.cmdCancel->isVisible());
    // Applies the layout change from swapping the buttons before the shot and the layout check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    Screenshots::shoot(form, QStringLiteral("frmDialer-dialed"));
    expectLayoutClean(form);
}

TEST_F(Dialer, EveryControlAPersonUsesHasAName)
{
    frmDialer& form = open();
    // The help and speed-dial frames are opened first so their controls are visible and get
    // checked too.
    EXPECT_TRUE(UserInput::click(form.cmdHelp));
    EXPECT_TRUE(UserInput::click(form.cmdDialer[0]));
    for (QAbstractButton* button : form.findChildren<QAbstractButton*>()) {
        if (button->isVisible()) {
            EXPECT_FALSE(button->accessibleName().isEmpty() && button->text().isEmpty())
                << button->objectName().toStdString();
        }
    }
    for (QLineEdit* box : form.findChildren<QLineEdit*>()) {
        if (box->isVisible()) {
            EXPECT_FALSE(box->accessibleName().isEmpty()) << box->objectName().toStdString();
        }
    }
    EXPECT_EQ(form.txtDialer[0]->accessibleName(), "Name");
    EXPECT_EQ(form.txtDialer[1]->accessibleName(), "Number");
    // An unused button has no caption, so its accessible name carries its 1-based place: index 5
    // reads as 6.
    EXPECT_EQ(form.cmdDialer[5]->accessibleName(), "Empty Speed Dial 6");
}

// A screen reader reads the recipient, the number and the status as the
// window shows them, each described by what it is.
TEST_F(Dialer, TheDesktopReadsTheRecipientAndStatusAsShown)
{
    frmDialer& form = open();
    form.lblName->setText("TIME WARNER COM");
    // The number holds CR LF ATH, so the click is refused and the status read afterwards is the
    // refusal.
    form.lblNumber->setText("407-555-2120\r\nATH");
    EXPECT_TRUE(UserInput::click(form.cmdNewDial));
    const auto read = [](QWidget* w, QAccessible::Text t) {
        return QAccessible::queryAccessibleInterface(w)->text(t);
    };
    EXPECT_EQ(read(form.lblName, QAccessible::Name), "TIME WARNER COM");
    EXPECT_EQ(read(form.lblName, QAccessible::Description), "Name");
    EXPECT_EQ(read(form.lblNumber, QAccessible::Description), "Number");
    EXPECT_EQ(read(form.lblStatus, QAccessible::Name), form.lblStatus->text());
    EXPECT_FALSE(form.lblStatus->text().startsWith("Ready")); // the refusal is what is read
    EXPECT_EQ(read(form.lblStatus, QAccessible::Description), "Dialing Status");
    expectControlsNamed(form);
}

// ---- Speed dial -------------------------------------------------------------

TEST_F(Dialer, AddingToAnEmptyButtonWritesThePairAndReloadsOnTheFirstButton)
{
    frmDialer& form = open();
    // Clicking an empty button opens the speed-dial frame with the focus in the name box.
    EXPECT_TRUE(UserInput::click(form.cmdDialer[3]));
    ASSERT_TRUE(form.fraSpeedDial->isVisible());
    EXPECT_TRUE(UserInput::hasFocus(&form, form.txtDialer[0]));
    form.txtDialer[0]->setText("Supply House");
    form.txtDialer[1]->setText("555-000-2000");
    // Saving writes the pair as name CR LF number CR LF and puts the name on the clicked button at
    // once.
    EXPECT_TRUE(UserInput::click(form.cmdSpeedDialer[0]));
    EXPECT_FALSE(form.fraSpeedDial->isVisible());
    EXPECT_EQ(form.cmdDialer[3]->text(), "Supply House");
    EXPECT_EQ(get("/SpeedNumbers.txt"), QByteArray("Supply House\r\n555-000-2000\r\n"));

    form.Hide();
    open();
    // Reloading fills buttons from the file's first pair, so the entry added on the fourth button
    // now sits on the first.
    EXPECT_EQ(speedButtonCaptions(),
              QStringList({"Supply House", "", "", "", "", "", "", "", "", ""}));
}

TEST_F(Dialer, ChoosingAnEntryMakesItTheRecipientAndRestoreBringsBackTheOriginal)
{
    put("/SpeedNumbers.txt", "Office\r\n555-000-1000\r\n");
    frmDialer& form = open();
    EXPECT_TRUE(UserInput::click(form.cmdDialer[0]));
    EXPECT_EQ(form.lblName->text(), "Office");
    EXPECT_EQ(form.lblNumber->text(), "555-000-1000");
    EXPECT_TRUE(form.cmdSpeedDialer[2]->isEnabled());
    // Restore brings back the recipient the window had when it was shown.
    EXPECT_TRUE(UserInput::click(form.cmdSpeedDialer[3]));
    EXPECT_EQ(form.lblName->text(), "Jones Plumbing");
    EXPECT_EQ(form.lblNumber->text(), "555-123-4567");
}

TEST_F(Dialer, LoadCurrentPlayerStoresTheShownRecipientAtOnceOnOneLineEach)
{
    // A caller-ID name may have come with its line end.
    frmDialer& form = open("555-123-4567", "JOHN D\r\nRING");
    // With the frame open, cmdSpeedDialer[4] writes the shown recipient right away, each CR and
    // each LF turning into one blank: "JOHN D\r\nRING" becomes "JOHN D  RING", with two blanks.
    EXPECT_TRUE(UserInput::click(form.cmdDialer[0]));
    EXPECT_TRUE(UserInput::click(form.cmdSpeedDialer[4]));
    EXPECT_FALSE(form.fraSpeedDial->isVisible());
    EXPECT_EQ(get("/SpeedNumbers.txt"), QByteArray("JOHN D  RING\r\n555-123-4567\r\n"));
    form.Hide();
    open();
    EXPECT_EQ(dialer().speedNames()[0], "JOHN D  RING");
    EXPECT_EQ(dialer().speedNumbers()[0], "555-123-4567");
}

TEST_F(Dialer, CancelEmptiesTheBoxesAndWritesNothing)
{
    frmDialer& form = open();
    EXPECT_TRUE(UserInput::click(form.cmdDialer[0]));
    form.txtDialer[0]->setText("Nobody");
    // Cancel clears the boxes, closes the frame and creates no file.
    EXPECT_TRUE(UserInput::click(form.cmdSpeedDialer[1]));
    EXPECT_FALSE(form.fraSpeedDial->isVisible());
    EXPECT_TRUE(form.txtDialer[0]->text().isEmpty());
    EXPECT_FALSE(isFile("/SpeedNumbers.txt"));
}

// Three entries; Bob has an empty number line.
const QByteArray kThree = "Office\r\n555-000-1000\r\nSupply House\r\n555-000-2000\r\nBob\r\n\r\n";

TEST_F(Dialer, DeleteAnsweredNoChangesNothing)
{
    put("/SpeedNumbers.txt", kThree);
    frmDialer& form = open();
    EXPECT_TRUE(UserInput::click(form.cmdDialer[1]));
    dialogs().expectMessage(MsgResult::No);
    EXPECT_TRUE(UserInput::click(form.cmdSpeedDialer[2]));
    ASSERT_EQ(dialogs().messages().size(), 1u);
    const MessageRequest& box = dialogs().lastMessage();
    // The entry's name follows two blanks after "entry".
    EXPECT_EQ(box.text, "This will delete SpeedDial entry  Supply House\nAre you Sure");
    EXPECT_EQ(box.title, "Delete Speed Dial");
    EXPECT_EQ(box.buttons, MsgButtons::YesNo);
    EXPECT_EQ(box.icon, MsgIcon::None);
    // After the No answer the delete button is disabled and the file stays byte for byte the same.
    EXPECT_FALSE(form.cmdSpeedDialer[2]->isEnabled());
    EXPECT_EQ(get("/SpeedNumbers.txt"), kThree);
}

TEST_F(Dialer, DeleteAnsweredYesMovesTheLaterEntriesUp)
{
    put("/SpeedNumbers.txt", kThree);
    frmDialer& form = open();
    EXPECT_TRUE(UserInput::click(form.cmdDialer[1]));
    dialogs().expectMessage(MsgResult::Yes, "Supply House");
    EXPECT_TRUE(UserInput::click(form.cmdSpeedDialer[2]));
    // Supply House is gone and Bob moves up to the second button; the delete button stays enabled.
    EXPECT_EQ(get("/SpeedNumbers.txt"), QByteArray("Office\r\n555-000-1000\r\nBob\r\n\r\n"));
    EXPECT_EQ(speedButtonCaptions(),
              QStringList({"Office", "Bob", "", "", "", "", "", "", "", ""}));
    EXPECT_TRUE(form.cmdSpeedDialer[2]->isEnabled());
}

TEST_F(Dialer, DeletingTheLastEntryLeavesAnEmptyFile)
{
    put("/SpeedNumbers.txt", "Office\r\n555-000-1000\r\n");
    frmDialer& form = open();
    EXPECT_TRUE(UserInput::click(form.cmdDialer[0]));
    dialogs().expectMessage(MsgResult::Yes);
    EXPECT_TRUE(UserInput::click(form.cmdSpeedDialer[2]));
    // The file stays on disk even when it holds no entries.
    EXPECT_TRUE(isFile("/SpeedNumbers.txt"));
    EXPECT_EQ(get("/SpeedNumbers.txt"), QByteArray());
}

TEST_F(Dialer, AMissingFileComesBackFromItsBackupCopy)
{
    // With no main file, the backup copy is loaded and also written back as the main file.
    put("/Backup/SpeedNumbers.txt", "Office\r\n555-000-1000\r\n");
    open();
    EXPECT_EQ(speedButtonCaptions().first(), "Office");
    EXPECT_EQ(get("/SpeedNumbers.txt"), QByteArray("Office\r\n555-000-1000\r\n"));
}

TEST_F(Dialer, ADamagedFileLoadsWhatItCan)
{
    QByteArray many;
    // Twelve pairs for ten buttons: the last caption is Name9, and the last two pairs are never
    // shown.
    for (int i = 0; i < 12; ++i)
        many += "Name" + QByteArray::number(i) + "\r\n" + QByteArray::number(i) + "\r\n";
    put("/SpeedNumbers.txt", many);
    open();
    EXPECT_EQ(speedButtonCaptions().last(), "Name9");

    dialer().Hide();
    // A name whose number line is missing, and lines ended by LF alone.
    put("/SpeedNumbers.txt", "Office\n555-000-1000\nBob");
    // Lines ended by LF alone still read, and a name with no number line gets an empty number.
    open();
    EXPECT_EQ(dialer().speedNames()[1], "Bob");
    EXPECT_EQ(dialer().speedNumbers()[1], "");
    EXPECT_EQ(dialer().speedNumbers()[0], "555-000-1000");
}

// SpeedNumbers.txt holds single-byte text: a character it cannot hold is
// refused, typed or pasted, as in every box whose text is stored.
TEST_F(Dialer, TheSpeedDialBoxesRefuseWhatTheFileCannotHold)
{
    // Clicking the first button opens the frame, so both boxes are visible for typing and pasting.
    frmDialer& form = open();
    EXPECT_TRUE(UserInput::click(form.cmdDialer[0]));
    for (QLineEdit* box : form.txtDialer) {
        SCOPED_TRACE(box->objectName().toStdString());
        dialogs().expectMessage(MsgResult::OK, QStringLiteral("This character, (Ł) is invalid"));
        // The typed Ł is refused with a message and the rest goes in; the whole pasted text is
        // refused because it holds ź, so each box ends up as "ukasz".
        UserInput::type(box, QStringLiteral("Łukasz"));
        dialogs().expectMessage(MsgResult::OK, QStringLiteral("(ź)"));
        UserInput::paste(box, QStringLiteral(" źle"));
        EXPECT_EQ(box->text().toStdString(), "ukasz");
        EXPECT_EQ(dialogs().lastMessage().title.toStdString(), "Invalid Key entry");
        checkScriptUsed();
    }
    EXPECT_TRUE(UserInput::click(form.cmdSpeedDialer[0]));
    // The same text went into both boxes, so the saved pair is "ukasz" twice.
    EXPECT_EQ(get("/SpeedNumbers.txt"), QByteArray("ukasz\r\nukasz\r\n"));
}

// A refusal wraps in the window as it is: the width a long message would have
// forced is never saved, so the next showing opens at the designed width.
TEST_F(Dialer, ALongRefusalNeitherWidensTheWindowNorTheSavedLayout)
{
    Screenshots screenshots;
    // The number contains letters, so dialing it is refused with the long message this test needs.
    frmDialer& form =
        open(QStringLiteral("407-555-2120 ext. 14"), QStringLiteral("TIME WARNER COM"));
    form.resize(form.sizeHint());
    const int designed = form.width();
    Screenshots::shoot(form, QStringLiteral("frmDialer-ready"));
    EXPECT_TRUE(UserInput::click(form.cmdNewDial));
    ASSERT_TRUE(form.lblStatus->text().startsWith("This Number cannot be Dialed"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // After the layout pass the refusal has wrapped inside the window and the width is the
    // designed one.
    EXPECT_EQ(form.width(), designed);
    Screenshots::shoot(form, QStringLiteral("frmDialer-refused"));
    expectLayoutClean(form);
    EXPECT_TRUE(UserInput::click(form.cmdHangup));
    settle();

    // Hangup unloaded the form, so this is a new showing, and it must open at the designed width.
    frmDialer& again = open();
    EXPECT_EQ(again.width(), designed);
    Screenshots::shoot(again, QStringLiteral("frmDialer-restored"));
    expectLayoutClean(again);
}
