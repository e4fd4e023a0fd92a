#include "SlipBrowserFixture.h"

#include "foundation/ConfigFiles.h"
#include "scheduling/frmMain.h"

namespace {

using namespace DarivadiradUniqueRoutines;

class SlipReschedule : public SlipBrowserFixture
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
    }

    // The browser as the menu's entry opens it, with the record of a row shown
    // and Re-Schedule answered Yes.
    frmCallRecord& reschedule(const QString& slipNo, int nth = 0)
    {
        program().vars().gScreenMode = 10;
        frmCallRecord& form = open();
        form.fgSummary_Click(rowOf(form, 5, slipNo, nth));
        dialogs().expectMessage(MsgResult::Yes, QStringLiteral("Reschedule this Attention"));
        form.cmdReschedule->click();
        settle();
        return form;
    }

    int menuShown = 0;
};

TEST_F(SlipReschedule, TheRecordLeavesItsFileAndItsHoursForTheBoard)
{
    frmCallRecord& form = reschedule(QStringLiteral("SA350-1"), 1);
    EXPECT_EQ(dialogs().lastMessage().title, QStringLiteral("RESCHEDULE"));
    std::vector<SlipRecord> kept = slips();
    kept.erase(kept.begin() + 1);
    EXPECT_EQ(get(QStringLiteral("/Slips.txt")), bytes(kept));
    auto team1 = freeDay();
    team1[9] = QStringLiteral("SA350-10 Quay Chandlers");
    EXPECT_EQ(get(QStringLiteral("/2026/Team#1/350.txt")), day(team1));

    EXPECT_FALSE(form.isVisible());
    frmMain& board = program().form<frmMain>();
    EXPECT_TRUE(board.isVisible());
    EXPECT_EQ(program().vars().gScreenMode, 2);
    EXPECT_EQ(program().vars().gSlip.SlipNo, QStringLiteral("SA350-1"));
    EXPECT_EQ(program().vars().gSelAcctNo, QStringLiteral("A100"));
}

TEST_F(SlipReschedule, LeavingTheBoardPutsTheRecordAndItsHoursBack)
{
    const QByteArray dayBefore = get(QStringLiteral("/2026/Team#1/350.txt"));
    reschedule(QStringLiteral("SA350-1"), 1);
    program().form<frmMain>().cmdExit->click();
    settle();
    std::vector<SlipRecord> records = slips();
    std::rotate(records.begin() + 1, records.begin() + 2, records.end());
    EXPECT_EQ(get(QStringLiteral("/Slips.txt")), bytes(records));
    EXPECT_EQ(get(QStringLiteral("/2026/Team#1/350.txt")), dayBefore);
    EXPECT_EQ(menuShown, 1);
}

TEST_F(SlipReschedule, TheProgramEndingWhileTheBoardWaitsPutsTheRecordBack)
{
    const QByteArray dayBefore = get(QStringLiteral("/2026/Team#1/350.txt"));
    reschedule(QStringLiteral("SA350-1"), 1);
    // The title bar's close ends the program, which unloads every window.
    program().form<frmMain>().Unload();
    settle();
    std::vector<SlipRecord> records = slips();
    std::rotate(records.begin() + 1, records.begin() + 2, records.end());
    EXPECT_EQ(get(QStringLiteral("/Slips.txt")), bytes(records));
    EXPECT_EQ(get(QStringLiteral("/2026/Team#1/350.txt")), dayBefore);
}

TEST_F(SlipReschedule, HoursTakenMeanwhileAreNamed)
{
    reschedule(QStringLiteral("SA350-1"), 1);
    // Another booking took the first of the two hours in the meantime.
    auto team1 = freeDay();
    team1[2] = QStringLiteral("SA350-3 Mill Garage");
    team1[9] = QStringLiteral("SA350-10 Quay Chandlers");
    put(QStringLiteral("/2026/Team#1/350.txt"), day(team1));
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("08:00"));
    program().form<frmMain>().cmdExit->click();
    settle();
    team1[3] = QStringLiteral("SA350-1 Harbour Bakery");
    EXPECT_EQ(get(QStringLiteral("/2026/Team#1/350.txt")), day(team1));
    EXPECT_TRUE(get(QStringLiteral("/Slips.txt")).endsWith(slips()[1].encode()));
}

TEST_F(SlipReschedule, NoKeepsTheRecord)
{
    const QByteArray before = get(QStringLiteral("/Slips.txt"));
    frmCallRecord& form = open();
    form.fgSummary_Click(rowOf(form, 5, QStringLiteral("SA350-2")));
    dialogs().expectMessage(MsgResult::No, QStringLiteral("Reschedule this Attention"));
    form.cmdReschedule->click();
    EXPECT_EQ(get(QStringLiteral("/Slips.txt")), before);
    EXPECT_TRUE(form.txtAcctNo->text().isEmpty());
    EXPECT_TRUE(form.isVisible());
}

TEST_F(SlipReschedule, AMeetingIsBookedAnewAsAMeeting)
{
    program().vars().gScreenMode = 10;
    frmCallRecord& form = open();
    form.fgSummary_Click(rowOf(form, 0, QStringLiteral("12/17/2026"), 1));
    dialogs().expectMessage(MsgResult::Yes, QStringLiteral("Reschedule this Attention"));
    form.cmdReschedule->click();
    settle();
    EXPECT_EQ(program().vars().gScreenMode, 7);
    EXPECT_EQ(get(QStringLiteral("/Meetings.txt")), meeting("1").encode());
}

} // namespace
