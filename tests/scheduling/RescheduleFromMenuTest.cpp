#include "BoardFixture.h"
#include "SlipSummaryInput.h"

#include "app/frmStartup.h"
#include "customers/frmCustomer.h"
#include "foundation/CustomerRecords.h"
#include "platform/ClickableLabel.h"
#include "scheduling/frmCallRecord.h"
#include "support/TestCustomers.h"
#include "support/UserInput.h"

namespace {

// A person books a service attention from the menu, later moves it to another
// day through the slip browser, and the program started again on the same
// folder shows it on the new day only.
class RescheduleFromMenu : public BoardFixture
{
protected:
    // The same program folder opened by a program started anew: its own
    // shared state, windows and fakes, loaded as start-up loads them.
    std::unique_ptr<Program> restart()
    {
        PlatformServices services;
        services.clock = std::make_unique<FakeClock>(QDateTime(kToday, QTime(11, 0)));
        auto scripted = std::make_unique<ScriptedDialogs>();
        restartDialogs = scripted.get();
        services.dialogs = std::move(scripted);
        services.printer =
            std::make_unique<RecordingPrinter>(folder() + QStringLiteral(".print.pdf"));
        services.layouts = std::make_unique<MemoryLayoutStore>();
        services.desktop = std::make_unique<FakeDesktop>();
        services.instance = std::make_unique<FakeSingleInstance>();
        services.timers = std::make_unique<ManualTimers>();
        auto again = std::make_unique<Program>(folder(), std::move(services));
        again->setTerminate([](int) {});
        again->setShowMenu([] {});
        again->forms().setModalHandler([](Form& form) {
            ADD_FAILURE() << "unexpected modal window " << form.formName().toStdString();
            form.Hide();
        });
        using namespace DarivadiradUniqueRoutines;
        LoadAssignments(*again);
        FillAssignmentLists(*again);
        LoadProblemCodes(*again);
        BuildSlotTimes(*again);
        InitYearFolders(*again);
        LoadSlipNumber(*again);
        return again;
    }

    ScriptedDialogs* restartDialogs = nullptr;
};

TEST_F(RescheduleFromMenu, AServiceSlipMovedToAnotherDayStaysThereAfterARestart)
{
    put(QStringLiteral("/CustomerData.txt"),
        businessCustomer(QStringLiteral("C1"), QStringLiteral("Acme Bakery")).toBytes());
    const QDate wednesday(2026, 12, 16);

    // Create a Service Slip: the customer window, Select, the board.
    ASSERT_TRUE(chooseCustomerFromMenu(1));
    frmMain& board = program().form<frmMain>();
    ASSERT_TRUE(board.isVisible());
    clickRow(board, 4);
    dialogs().expectMessage(MsgResult::OK,
                            QStringLiteral("Service  Attention SA348-1 has been Scheduled"));
    EXPECT_TRUE(UserInput::click(board.cmdSave));
    settle();
    ASSERT_TRUE(program().form<frmStartup>().isVisible());
    ASSERT_TRUE(get(dayPath(1, kToday)).contains("\"SA348-1 Acme Bakery\"\r\n"));

    // The slip browser: find the slip, Re-Schedule it.
    EXPECT_TRUE(UserInput::click(program().form<frmStartup>().lblSub[9]));
    settle();
    frmCallRecord& browser = program().form<frmCallRecord>();
    ASSERT_TRUE(browser.isVisible());
    int row = -1;
    for (int r = 0; r < browser.summaryRows(); ++r) {
        if (browser.summaryText(r, 5) == QStringLiteral("SA348-1"))
            row = r;
    }
    ASSERT_GE(row, 0);
    EXPECT_TRUE(clickSummaryRow(browser, row));
    dialogs().expectMessage(MsgResult::Yes, QStringLiteral("Reschedule this Attention"));
    EXPECT_TRUE(UserInput::click(browser.cmdReschedule));
    settle();
    frmMain& again = program().form<frmMain>();
    ASSERT_TRUE(again.isVisible());
    EXPECT_FALSE(browser.isVisible());

    // On the board: Wednesday, the sixth hour, Schedule.
    clickDate(again, wednesday);
    clickRow(again, 6);
    // Booked anew, it takes the next slip number.
    dialogs().expectMessage(MsgResult::OK,
                            QStringLiteral("Service  Attention SA348-2 has been Scheduled"));
    EXPECT_TRUE(UserInput::click(again.cmdSave));
    settle();
    EXPECT_TRUE(program().form<frmStartup>().isVisible());
    const QString movedTo = QStringLiteral("SA348-2");
    // One record left for the slip, of the new day.
    const QByteArray stored = get(QStringLiteral("/Slips.txt"));
    ASSERT_EQ(stored.size(), SlipRecord::kLength);
    EXPECT_EQ(SlipRecord::fromBytes(stored).EventDate, QStringLiteral("12/16/2026"));
    EXPECT_EQ(SlipRecord::fromBytes(stored).SlipNo, movedTo);

    // The program started again shows the booking on Wednesday only.
    std::unique_ptr<Program> restarted = restart();
    restarted->vars().gScreenMode = ScreenMode::WorkSchedules;
    frmMain& shown = restarted->form<frmMain>();
    shown.Show();
    restarted->forms().processPendingActivations();
    pickTeam(shown, 0);
    clickDate(shown, wednesday);
    EXPECT_EQ(shown.slotText(6), movedTo + QStringLiteral(" Acme Bakery"));
    QStringList wednesdayRows = rows(shown);
    EXPECT_EQ(wednesdayRows.filter(QStringLiteral("Acme Bakery")).size(), 1);
    clickDate(shown, kToday);
    EXPECT_EQ(rows(shown), freeDay());
    EXPECT_TRUE(restartDialogs->scriptUsed());
    shown.Unload();
    restarted->forms().processPendingActivations();
}

} // namespace
