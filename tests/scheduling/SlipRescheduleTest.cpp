#include "SlipBrowserFixture.h"
#include "SlipSummaryInput.h"

#include "foundation/ChangeJournal.h"
#include "foundation/ConfigFiles.h"
#include "foundation/CrashPoints.h"
#include "foundation/SlipNumbering.h"
#include "platform/TextBox.h"
#include "platform/UpDown.h"
#include "scheduling/frmMain.h"
#include "support/BoardInput.h"
#include "support/StartAgain.h"
#include "support/UserInput.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTableWidget>

namespace {

using namespace DarivadiradUniqueRoutines;

const QDate kToday(2026, 12, 14);
const QDate kDec16(2026, 12, 16);
const QDate kDec17(2026, 12, 17);
const QString kDay350 = QStringLiteral("/2026/Team#1/350.txt");

class SlipReschedule : public SlipBrowserFixture, protected BoardInput
{
protected:
    void SetUp() override
    {
        SlipBrowserFixture::SetUp();
        put(QStringLiteral("/Assignto.txt"), "\"Truck 1\"\r\n\"Truck 2\"\r\n");
        put(QStringLiteral("/ProblemCode.txt"), "\"No heat\"\r\n");
        LoadAssignments(program());
        FillAssignmentLists(program());
        LoadProblemCodes(program());
        program().setShowMenu([this] { ++menuShown; });
        putBookings();
        LoadSlipCounter(program());
    }

    // The browser as the menu's entry opens it, with the record of a row shown
    // (the nth whose column holds text; by default the slip number's) and
    // Re-Schedule answered Yes.
    frmCallRecord& reschedule(const QString& text, int nth = 0, int column = 5)
    {
        program().vars().gScreenMode = ScreenMode::Reschedule;
        frmCallRecord& form = open();
        EXPECT_TRUE(clickSummaryRow(form, rowOf(form, column, text, nth)));
        dialogs().expectMessage(MsgResult::Yes, QStringLiteral("Reschedule this Attention"));
        EXPECT_TRUE(UserInput::click(form.cmdReschedule));
        settle();
        return form;
    }

    // SA350-1 of 16 December rescheduled, the board's new placement made
    // on that date from that row.
    frmMain& placeSA350(QDate date, int row)
    {
        reschedule(QStringLiteral("SA350-1"), 1);
        frmMain& board = program().form<frmMain>();
        clickDate(board, date);
        clickRow(board, row);
        return board;
    }

    int menuShown = 0;
};

TEST_F(SlipReschedule, TheRecordAndItsHoursStayUntilTheNewBookingIsStored)
{
    const QByteArray slipsBefore = get(QStringLiteral("/Slips.txt"));
    const QByteArray dayBefore = get(kDay350);
    frmCallRecord& form = reschedule(QStringLiteral("SA350-1"), 1);
    EXPECT_EQ(dialogs().lastMessage().title, QStringLiteral("RESCHEDULE"));
    EXPECT_EQ(get(QStringLiteral("/Slips.txt")), slipsBefore);
    EXPECT_EQ(get(kDay350), dayBefore);

    EXPECT_FALSE(form.isVisible());
    frmMain& board = program().form<frmMain>();
    EXPECT_TRUE(board.isVisible());
    EXPECT_EQ(program().vars().gScreenMode, ScreenMode::ServiceSlip);
    EXPECT_EQ(program().vars().gSlip.SlipNo, QStringLiteral("SA350-1"));
    EXPECT_EQ(program().vars().gSelAcctNo, QStringLiteral("A100"));
    // On its own day the board shows its hours free, for this booking.
    clickDate(board, kDec16);
    EXPECT_EQ(board.slotText(3), kFreeSlot);
    EXPECT_EQ(board.slotText(4), kFreeSlot);
    EXPECT_EQ(board.slotText(10), QStringLiteral("SA350-10 Quay Chandlers"));
    // Clear rewrites the day at once, and the slip's hours stay its own.
    dialogs().expectMessage(MsgResult::Yes, QStringLiteral("This will reset the time"));
    EXPECT_TRUE(UserInput::click(board.cmdClear));
    EXPECT_EQ(get(kDay350), dayBefore);
}

TEST_F(SlipReschedule, MovedToAnotherDayTheOldRecordGoesWithItsHoursOnlyOnceTheNewIsStored)
{
    frmMain& board = placeSA350(kDec17, 5);
    dialogs().expectMessage(MsgResult::OK,
                            QStringLiteral("Service  Attention SA348-1 has been Scheduled"));
    EXPECT_TRUE(UserInput::click(board.cmdSave));
    settle();

    std::vector<SlipRecord> kept = slips();
    SlipRecord moved = kept[1];
    kept.erase(kept.begin() + 1);
    const SlipRecord stored = SlipRecord::fromBytes(get(QStringLiteral("/Slips.txt")).right(297));
    EXPECT_EQ(get(QStringLiteral("/Slips.txt")), bytes(kept) + stored.toBytes());
    EXPECT_EQ(stored.SlipNo, QStringLiteral("SA348-1"));
    EXPECT_EQ(stored.EventDate, QStringLiteral("12/17/2026"));
    EXPECT_EQ(stored.StartSlot, QStringLiteral("5"));
    EXPECT_EQ(stored.Duration, moved.Duration);
    auto team1 = freeDay();
    team1[9] = QStringLiteral("SA350-10 Quay Chandlers");
    EXPECT_EQ(get(kDay350), day(team1));
    EXPECT_EQ(get(QStringLiteral("/2026/Team#1/351.txt")).count("SA348-1 Harbour Bakery"), 2);
    EXPECT_FALSE(isFile(QStringLiteral("/PendingChange.txt")));
    EXPECT_EQ(get(QStringLiteral("/Counter.txt")), "\"348\",2\r\n");
}

TEST_F(SlipReschedule, OnItsOwnDayTheNewBookingMayTakeTheOldHours)
{
    frmMain& board = placeSA350(kDec16, 4);
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("has been Scheduled"));
    EXPECT_TRUE(UserInput::click(board.cmdSave));
    settle();
    auto team1 = freeDay();
    team1[3] = team1[4] = QStringLiteral("SA348-1 Harbour Bakery");
    team1[9] = QStringLiteral("SA350-10 Quay Chandlers");
    EXPECT_EQ(get(kDay350), day(team1));
    EXPECT_EQ(get(QStringLiteral("/Slips.txt")).count("SA350-1 "), 1) << "last year's stays";
}

// The day the slip leaves became unreadable while the board was open (a
// folder in its file's place, as any user can meet it): its hours are not
// known, so no new booking takes the slip's place, booked or unscheduled.
// Readable again, the same Schedule goes through.
TEST_F(SlipReschedule, AnOldDayThatCannotBeReadIsSaidAndNothingIsBookedInItsPlace)
{
    frmMain& board = placeSA350(kDec17, 5);
    const QByteArray dayBefore = get(kDay350);
    const QByteArray slipsBefore = get(QStringLiteral("/Slips.txt"));
    const QByteArray dec17 = get(QStringLiteral("/2026/Team#1/351.txt"));
    ASSERT_TRUE(QFile::remove(path(kDay350)));
    ASSERT_TRUE(QDir().mkpath(path(kDay350)));
    for (const bool unscheduled : {false, true}) {
        board.ckSaveUnscheduled->setChecked(unscheduled);
        dialogs().expectMessage(MsgResult::OK,
                                QStringLiteral("The Schedule of Truck 1 for 12/16/2026 could not "
                                               "be read.\nNothing has been Scheduled."));
        EXPECT_TRUE(UserInput::click(board.cmdSave));
        settle();
        EXPECT_TRUE(dialogs().scriptUsed());
        EXPECT_TRUE(board.isVisible());
        EXPECT_EQ(get(QStringLiteral("/Slips.txt")), slipsBefore);
        EXPECT_EQ(get(QStringLiteral("/2026/Team#1/351.txt")), dec17);
        EXPECT_FALSE(isFile(QStringLiteral("/UnscheduledSlips.txt")));
        EXPECT_TRUE(QFileInfo(path(kDay350)).isDir());
    }
    board.ckSaveUnscheduled->setChecked(false);
    ASSERT_TRUE(QDir(path(kDay350)).removeRecursively());
    put(kDay350, dayBefore);
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("has been Scheduled"));
    EXPECT_TRUE(UserInput::click(board.cmdSave));
    settle();
    EXPECT_EQ(get(QStringLiteral("/Slips.txt")).count("SA350-1 "), 1) << "last year's stays";
    auto team1 = freeDay();
    team1[9] = QStringLiteral("SA350-10 Quay Chandlers");
    EXPECT_EQ(get(kDay350), day(team1));
}

TEST_F(SlipReschedule, LeavingTheBoardOrEndingTheProgramChangesNothing)
{
    for (const bool end : {false, true}) {
        const QByteArray slipsBefore = get(QStringLiteral("/Slips.txt"));
        const QByteArray dayBefore = get(kDay350);
        frmMain& board = placeSA350(kDec16, 6);
        if (end)
            board.Unload(); // the title bar's close ends the program
        else
            EXPECT_TRUE(UserInput::click(board.cmdExit));
        settle();
        EXPECT_EQ(get(QStringLiteral("/Slips.txt")), slipsBefore);
        EXPECT_EQ(get(kDay350), dayBefore);
    }
    EXPECT_EQ(menuShown, 1);
}

TEST_F(SlipReschedule, ACrashWhileTheBoardIsOpenLeavesTheSlipBookedWhereItWas)
{
    const QByteArray slipsBefore = get(QStringLiteral("/Slips.txt"));
    const QByteArray dayBefore = get(kDay350);
    frmMain& board = placeSA350(kDec17, 5);
    // The power goes while the user picks the new time: the program starts
    // again on the folder as it is.
    const QString crashed = folder() + QStringLiteral(".crashed");
    ASSERT_TRUE(copyFolder(folder(), crashed));
    StartedAgain again = startAgain(crashed, QDateTime(kToday, QTime(10, 5)));
    EXPECT_EQ(TestFiles::get(crashed + QStringLiteral("/Slips.txt")), slipsBefore);
    EXPECT_EQ(TestFiles::get(crashed + QStringLiteral("/2026/Team#1/350.txt")), dayBefore);
    // Its hours are not free to another booking.
    again.program->vars().gScreenMode = ScreenMode::ServiceSlip;
    frmMain& other = again.program->form<frmMain>();
    other.Show();
    again.program->forms().processPendingActivations();
    clickDate(other, kDec16);
    again.dialogs->expectMessage(MsgResult::OK, QStringLiteral("Event already Scheduled Here"));
    clickRow(other, 3);
    EXPECT_TRUE(again.dialogs->scriptUsed());
    other.Unload();
    again.program->forms().processPendingActivations();
    EXPECT_TRUE(UserInput::click(board.cmdExit));
    settle();
}

// A day file the disk keeps refusing (a bad sector) holds back only what
// touches it: the reschedule that could not free its old hours there waits,
// other days are booked meanwhile, a change of that day is refused with a
// word, and the waiting change is finished once the file can be written.
TEST_F(SlipReschedule, AnOldDayTheDiskKeepsRefusingHoldsBackOnlyThatDay)
{
    CrashPoints::failWritesTo(path(kDay350), EIO);
    frmMain& board = placeSA350(kDec17, 5);
    dialogs().expectMessage(
        MsgResult::OK, QStringLiteral("The earlier Record of this Event could not be removed"));
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("has been Scheduled"));
    EXPECT_TRUE(UserInput::click(board.cmdSave));
    settle();
    checkScriptUsed();
    EXPECT_TRUE(isFile(ChangeJournal::kJournalFile));

    // Team 2's slip of the same date is moved on: another team's day.
    reschedule(QStringLiteral("SA350-2"));
    clickDate(board, kDec17);
    clickRow(board, 8);
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("has been Scheduled"));
    EXPECT_TRUE(UserInput::click(board.cmdSave));
    settle();
    checkScriptUsed();
    EXPECT_FALSE(isFile(ChangeJournal::kJournalFile));
    EXPECT_TRUE(isFile(ChangeJournal::WaitingFile(1, false)));
    EXPECT_EQ(get(QStringLiteral("/2026/Team#2/350.txt")), day(freeDay()));
    EXPECT_TRUE(get(QStringLiteral("/2026/Team#2/351.txt")).contains("Harbour Bakery"));

    // A slip moved onto Team 1's day of the refused file is not, and the
    // user is told the booking was not made.
    const QByteArray slipsBefore = get(QStringLiteral("/Slips.txt"));
    const QByteArray day349 = get(QStringLiteral("/2026/Team#1/349.txt"));
    reschedule(QStringLiteral("SA349-1"));
    clickDate(board, kDec16);
    clickRow(board, 6);
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("could not be completed"));
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("Nothing has been Scheduled"));
    EXPECT_TRUE(UserInput::click(board.cmdSave));
    settle();
    checkScriptUsed();
    EXPECT_EQ(get(QStringLiteral("/Slips.txt")), slipsBefore);
    EXPECT_EQ(get(QStringLiteral("/2026/Team#1/349.txt")), day349);
    EXPECT_TRUE(UserInput::click(board.cmdExit));
    settle();

    // The disk mended, the next start finishes the waiting change.
    CrashPoints::failWritesTo(QString(), 0);
    StartedAgain again = startAgain(folder(), QDateTime(kToday, QTime(10, 5)));
    EXPECT_TRUE(again.dialogs->scriptUsed());
    auto team1 = freeDay();
    team1[9] = QStringLiteral("SA350-10 Quay Chandlers");
    EXPECT_EQ(get(kDay350), day(team1));
    EXPECT_FALSE(ChangeJournal::Pending(again.program->disk()));
}

TEST_F(SlipReschedule, NoKeepsTheRecord)
{
    const QByteArray before = get(QStringLiteral("/Slips.txt"));
    frmCallRecord& form = open();
    EXPECT_TRUE(clickSummaryRow(form, rowOf(form, 5, QStringLiteral("SA350-2"))));
    dialogs().expectMessage(MsgResult::No, QStringLiteral("Reschedule this Attention"));
    EXPECT_TRUE(UserInput::click(form.cmdReschedule));
    EXPECT_EQ(get(QStringLiteral("/Slips.txt")), before);
    EXPECT_TRUE(form.txtAcctNo->text().isEmpty());
    EXPECT_TRUE(form.isVisible());
}

TEST_F(SlipReschedule, AMeetingIsBookedAnewAsAMeeting)
{
    reschedule(QStringLiteral("12/17/2026"), 1, 0);
    EXPECT_EQ(program().vars().gScreenMode, ScreenMode::Meeting);
    EXPECT_EQ(get(QStringLiteral("/Meetings.txt")), bytes({meeting("1"), meeting("2")}));
}

TEST_F(SlipReschedule, AMeetingMovedFreesOnlyItsOwnHours)
{
    SlipRecord moved = meeting("2");
    moved.Reason = QStringLiteral("Mtg - 07:00 - Office");
    put(QStringLiteral("/Meetings.txt"), bytes({meeting("1"), moved}));
    const QByteArray team1Before = get(QStringLiteral("/2026/Team#1/351.txt"));
    reschedule(QStringLiteral("12/17/2026"), 1, 0);
    frmMain& board = program().form<frmMain>();
    pickTeam(board, 1);
    clickDate(board, QDate(2026, 12, 18));
    clickRow(board, 4);
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("Customer Meeting has been Scheduled"));
    EXPECT_TRUE(UserInput::click(board.cmdSave));
    settle();

    const QByteArray meetings = get(QStringLiteral("/Meetings.txt"));
    ASSERT_EQ(meetings.size(), 2 * 297);
    EXPECT_EQ(meetings.left(297), meeting("1").toBytes());
    const SlipRecord stored = SlipRecord::fromBytes(meetings.mid(297));
    EXPECT_EQ(stored.Reason, QStringLiteral("Mtg - 09:00 - Office"));
    EXPECT_EQ(stored.EventDate, QStringLiteral("12/18/2026"));
    auto team2 = freeDay();
    team2[6] = QStringLiteral("Recurring Event - Office"); // the same customer's, kept
    EXPECT_EQ(get(QStringLiteral("/2026/Team#2/351.txt")), day(team2));
    EXPECT_EQ(get(QStringLiteral("/2026/Team#1/351.txt")), team1Before);
    EXPECT_TRUE(get(QStringLiteral("/2026/Team#2/352.txt")).contains("Mtg - 09:00 - Office"));
}

// Put back on its own team, day and hours, a meeting keeps its record and
// its hours: the stored record is the same record, never lost for looking
// like the one it replaces.
TEST_F(SlipReschedule, AMeetingRescheduledToItsOwnPlaceKeepsItsRecordAndHours)
{
    const QByteArray meetingsBefore = get(QStringLiteral("/Meetings.txt"));
    const QByteArray dayBefore = get(QStringLiteral("/2026/Team#2/351.txt"));
    reschedule(QStringLiteral("12/17/2026"), 1, 0);
    frmMain& board = program().form<frmMain>();
    pickTeam(board, 1);
    clickDate(board, QDate(2026, 12, 17));
    // Its two hours, as it had them.
    setHours(board, 2);
    clickRow(board, 2);
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("Customer Meeting has been Scheduled"));
    EXPECT_TRUE(UserInput::click(board.cmdSave));
    settle();

    const QByteArray meetings = get(QStringLiteral("/Meetings.txt"));
    ASSERT_EQ(meetings.size(), 2 * 297);
    EXPECT_EQ(meetings.left(297), meeting("1").toBytes());
    const SlipRecord stored = SlipRecord::fromBytes(meetings.mid(297));
    EXPECT_EQ(stored.Team.trimmed(), QStringLiteral("2"));
    EXPECT_EQ(stored.EventDate, QStringLiteral("12/17/2026"));
    EXPECT_EQ(stored.StartSlot.trimmed(), QStringLiteral("2"));
    EXPECT_EQ(stored.Reason, QStringLiteral("Mtg - 07:00 - Office"));
    EXPECT_EQ(get(QStringLiteral("/2026/Team#2/351.txt")), dayBefore);
    EXPECT_FALSE(isFile(QStringLiteral("/PendingChange.txt")));
    if (stored.toBytes() == meeting("2").toBytes()) {
        EXPECT_EQ(meetings, meetingsBefore);
    }
}

TEST_F(SlipReschedule, StoredWithoutATimeTheSlipLeavesItsFileAndItsHours)
{
    reschedule(QStringLiteral("SA350-1"), 1);
    frmMain& board = program().form<frmMain>();
    EXPECT_TRUE(UserInput::setChecked(board.ckSaveUnscheduled, true));
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("An Open Slip has been Created"));
    EXPECT_TRUE(UserInput::click(board.cmdSave));
    settle();
    std::vector<SlipRecord> kept = slips();
    kept.erase(kept.begin() + 1);
    EXPECT_EQ(get(QStringLiteral("/Slips.txt")), bytes(kept));
    const SlipRecord stored = SlipRecord::fromBytes(get(QStringLiteral("/UnscheduledSlips.txt")));
    EXPECT_EQ(stored.AcctNo, QStringLiteral("A100"));
    EXPECT_EQ(stored.Duration, QStringLiteral("2"));
    auto team1 = freeDay();
    team1[9] = QStringLiteral("SA350-10 Quay Chandlers");
    EXPECT_EQ(get(kDay350), day(team1));
    EXPECT_FALSE(isFile(QStringLiteral("/PendingChange.txt")));
}

} // namespace
