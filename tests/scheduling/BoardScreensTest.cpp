/*
 * Checks that the scheduling board is built correctly for each ScreenMode, then tests how it
 * behaves across showings. A table of Screen rows drives one parameterized test. Each row lists
 * the caption, the instruction label, the visible frames, the enabled buttons, the shown menus and
 * the team count expected in one mode. The fixture tests cover the "All Teams" entry, and check
 * that booking fields and invoice style are read afresh at each showing. They also cover Print's
 * dependence on the chosen team's day, the startup menu's entries, and rescheduling: a slip is
 * handed over with SetRescheduleRequest before open(ScreenMode::Reschedule) shows the board.
 */
#include "BoardFixture.h"

#include "app/frmStartup.h"
#include "support/UserInput.h"

#include <QRadioButton>

#include <cstring>

namespace {

// One row of the mode table. Each flag stands for a visible frame or an enabled button, so a
// single row states the whole expected look of one mode.
struct Screen
{
    const char* name;
    ScreenMode mode;
    const char* caption;
    const char* instruction; // the one instruction label shown
    // grid covers fgHours, fraCalendar and lstTeam together; time is fraTime, reason is
    // cboService, unscheduled is fraUnscheduled, copies is fraCopies and invoiceType is
    // fraInvoiceType.
    bool grid, time, reason, unscheduled, copies, invoiceType;
    // schedule covers both cmdSave and cmdClear; print is cmdPrint and toggleView is cmdView[0].
    bool schedule, print, toggleView;
    QStringList menus; // besides "Toggle Memo"
    // A value of -1 skips the count check, as the StoredSlips row does with its hidden list.
    int teams;         // entries of the team list
};

// Value-parameterized on Screen, so each table row runs AreBuiltForTheirMode against a fresh
// BoardFixture.
class Screens : public BoardFixture, public ::testing::WithParamInterface<Screen>
{
};

// Lists the visible toggle menus in a fixed order, then "Invoices" when the invoice submenu shows.
// The whole list is compared with Screen::menus, so a row must name its menus in this same order.
// mnuMemo is left out because every mode shows it and the test checks it on its own.
QStringList shownMenus(const frmMain& board)
{
    QStringList out;
    for (QAction* a : {board.mnuCustomer, board.mnuTeamCal, board.mnuInvoiceStyle})
        if (a->isVisible())
            out << a->text();
    // A submenu's presence in the menu bar is read from its menuAction, not from the QMenu widget,
    // which is only shown while popped up.
    if (board.mnuInvoiceS->menuAction()->isVisible())
        out << QStringLiteral("Invoices");
    return out;
}

// Returns the text of the first non-hidden label of the four, or an empty string when all are
// hidden. isHidden reads only the label's own flag, so the answer does not depend on an ancestor's
// state.
QString shownInstruction(const frmMain& board)
{
    for (QLabel* l :
         {board.lblService, board.lblAttend, board.lblPrintSched, board.lblPrintInvoices})
        if (!l->isHidden())
            return l->text();
    return {};
}

TEST_P(Screens, AreBuiltForTheirMode)
{
    const Screen& s = GetParam();
    // A service slip on the day, so the print screens have something to print.
    putDay(1, kToday, {nullptr, nullptr, "SA300-1 Bob"});
    frmMain& board = open(s.mode);
    EXPECT_EQ(board.windowTitle(), s.caption);
    const QString instruction = shownInstruction(board);
    // Only the start of the label is compared, up to the expected text's length. For example,
    // "Assign the SA" matches any label that begins with those 13 characters.
    EXPECT_EQ(instruction.left(int(strlen(s.instruction))), QString::fromLatin1(s.instruction));
    // An empty expected prefix would match any text, so this check is what requires that no
    // instruction label shows at all in the StoredSlips row.
    EXPECT_EQ(instruction.isEmpty(), strlen(s.instruction) == 0);
    EXPECT_EQ(!board.fgHours->isHidden(), s.grid);
    EXPECT_EQ(!board.fraCalendar->isHidden(), s.grid);
    EXPECT_EQ(!board.lstTeam->isHidden(), s.grid);
    EXPECT_EQ(!board.fraTime->isHidden(), s.time);
    EXPECT_EQ(!board.cboService->isHidden(), s.reason);
    EXPECT_EQ(!board.fraUnscheduled->isHidden(), s.unscheduled);
    EXPECT_EQ(!board.fraCopies->isHidden(), s.copies);
    EXPECT_EQ(!board.fraInvoiceType->isHidden(), s.invoiceType);
    // The customer frame starts hidden in every mode; only its menu toggle shows it.
    EXPECT_TRUE(board.fraCustomer->isHidden());
    EXPECT_EQ(board.cmdSave->isEnabled(), s.schedule);
    EXPECT_EQ(board.cmdClear->isEnabled(), s.schedule);
    EXPECT_EQ(board.cmdPrint->isEnabled(), s.print);
    EXPECT_EQ(board.cmdView[0]->isEnabled(), s.toggleView);
    EXPECT_FALSE(board.cmdSaveTextMessage->isEnabled());
    EXPECT_EQ(shownMenus(board), s.menus);
    EXPECT_TRUE(board.mnuMemo->isVisible());
    // A negative count skips the check, because the StoredSlips screen hides the team list.
    if (s.teams >= 0) {
        EXPECT_EQ(board.lstTeam->count(), s.teams);
    }
    // The store-unscheduled box belongs only to the two service-booking modes. The print-reason
    // and add-memo boxes belong only to Invoices.
    EXPECT_EQ(!board.ckSaveUnscheduled->isHidden(),
              s.mode == ScreenMode::ServiceSlip || s.mode == ScreenMode::Reschedule);
    EXPECT_EQ(!board.ckPrintReason->isHidden(), s.mode == ScreenMode::Invoices);
    EXPECT_EQ(!board.ckAddMemo->isHidden(), s.mode == ScreenMode::Invoices);
}

// Menus shown by the ServiceSlip, Meeting and Reschedule rows.
const QStringList kBookingMenus{"Toggle Customer", "Toggle Team/Month"};

// The lambda turns each row's name into the test's name, so names must be unique and usable as
// identifiers. The Schedules row expects 4 teams because that screen adds "All Teams" as the
// fourth entry, at index 3.
INSTANTIATE_TEST_SUITE_P(
    Table, Screens,
    ::testing::Values(Screen{"ServiceSlip", ScreenMode::ServiceSlip, "Scheduling Screen",
                             "Assign the SA", true, true, true, false, false, false, true, false,
                             true, kBookingMenus, 3},
                      Screen{"Meeting", ScreenMode::Meeting, "Scheduling Screen",
                             "Select who is to attend", true, true, false, false, false, false,
                             true, false, true, kBookingMenus, 3},
                      Screen{"Schedules",
                             ScreenMode::WorkSchedules,
                             "Print Setup Screen",
                             "Select the Date and Team",
                             true,
                             false,
                             false,
                             false,
                             true,
                             false,
                             false,
                             true,
                             true,
                             {"Toggle Team/Month"},
                             4},
                      Screen{"Invoices",
                             ScreenMode::Invoices,
                             "Print Invoices Screen",
                             "Select a Team and Date.",
                             true,
                             false,
                             false,
                             false,
                             false,
                             true,
                             false,
                             true,
                             true,
                             {"Toggle Team/Month", "Toggle Invoice Style", "Invoices"},
                             3},
                      Screen{"StoredSlips",
                             ScreenMode::StoredSlips,
                             "Scheduling Screen",
                             "",
                             false,
                             false,
                             false,
                             true,
                             false,
                             false,
                             false,
                             false,
                             true,
                             {},
                             -1},
                      Screen{"RescheduleWithoutHandOver", ScreenMode::Reschedule,
                             "Scheduling Screen", "Assign the SA", true, true, true, false, false,
                             false, true, false, true, kBookingMenus, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// Picking "All Teams" hides the hour grid, the team calendar and its menu, and leaves Print and
// copies available. The second half then opens a real team's calendar to check the Up stepper.
TEST_F(BoardFixture, AllTeamsHidesTheGridAndOffersPrint)
{
    frmMain& board = open(ScreenMode::WorkSchedules);
    EXPECT_EQ(board.lstTeam->itemText(3), "All Teams");
    pickTeam(board, 3);
    EXPECT_TRUE(board.fgHours->isHidden());
    EXPECT_TRUE(board.fraTeamCal->isHidden());
    EXPECT_FALSE(board.mnuTeamCal->isVisible());
    EXPECT_TRUE(board.cmdPrint->isEnabled());
    EXPECT_FALSE(board.fraCopies->isHidden());
    // The stepper, in the team calendar a team's grid offers, never reaches
    // "All Teams".
    pickTeam(board, 2);
    // Asserted first, so that chooseMenu is never tried on a menu that is not shown.
    ASSERT_TRUE(board.mnuTeamCal->isVisible());
    // With team index 2, the last real team, shown in the team calendar, one click Up must leave
    // the index at 2 with the grid visible.
    EXPECT_TRUE(UserInput::chooseMenu(board.mnuTeamCal));
    UserInput::clickUp(board.UpDnTeam);
    EXPECT_EQ(board.lstTeam->currentIndex(), 2);
    EXPECT_FALSE(board.fgHours->isHidden());
}

// Every booking field is changed away from its default, then the board is left and reopened. Each
// field must come back at its default: one hour, no slot, first team, today, the first reason
// "Leak" and a free day.
TEST_F(BoardFixture, EveryShowingStartsAFreshBooking)
{
    frmMain& board = open(ScreenMode::ServiceSlip);
    pickTeam(board, 2);
    setHours(board, 3);
    clickDate(board, kToday.addDays(2));
    board.cboService->setCurrentIndex(1);
    clickRow(board, 1);
    EXPECT_TRUE(UserInput::click(board.cmdExit));
    settle();
    // Exit must have returned to the menu exactly once before the board is opened again.
    EXPECT_EQ(menuShown, 1);
    open(ScreenMode::ServiceSlip);
    EXPECT_EQ(board.txtTime->text(), "1");
    // SelectedEvent holds this text whenever no hour row has been clicked.
    EXPECT_EQ(board.SelectedEvent, "No Slot Selected");
    EXPECT_EQ(board.lstTeam->currentIndex(), 0);
    EXPECT_EQ(board.Calender->selectedDate(), kToday);
    EXPECT_EQ(board.cboService->currentText(), "Leak");
    // The grid shows today's empty day again, not the day clicked before Exit.
    EXPECT_EQ(rows(board), freeDay());
}

// The config's optServiceInvoice picks the checked option and InvoiceStyle at each showing. A
// click changes the style only until the board is shown again.
TEST_F(BoardFixture, InvoiceOptionFollowsTheSetupAtEveryShowing)
{
    program().config().optServiceInvoice = 2;
    frmMain& board = open(ScreenMode::Invoices);
    EXPECT_TRUE(board.optInvoiceType[2]->isChecked());
    EXPECT_EQ(board.InvoiceStyle, 2);
    EXPECT_TRUE(UserInput::click(board.optInvoiceType[0]));
    EXPECT_EQ(board.InvoiceStyle, 0);
    EXPECT_TRUE(UserInput::click(board.cmdExit));
    settle();
    open(ScreenMode::Invoices);
    EXPECT_TRUE(board.optInvoiceType[2]->isChecked());
    EXPECT_EQ(board.InvoiceStyle, 2);
}

// Team 1's day holds only a meeting and a recurring event, and team 2's holds a service slip in
// its second slot. Print therefore stays disabled on the first team shown and enables once index 1
// is picked.
TEST_F(BoardFixture, InvoiceModeOffersPrintOnlyForAServiceSlip)
{
    putDay(1, kToday, {"Mtg - 06:00 - Ann", "Recurring Event - Lawn"});
    putDay(2, kToday, {nullptr, "1234 Bob"});
    frmMain& board = open(ScreenMode::Invoices);
    EXPECT_FALSE(board.cmdPrint->isEnabled());
    pickTeam(board, 1);
    EXPECT_TRUE(board.cmdPrint->isEnabled());
    EXPECT_TRUE(board.cmdView[0]->isEnabled());
}

// Entries 2, 4 and 8 must each return the board form itself. Setting gScreenMode before Show then
// checks that Show keeps that mode and sets the caption that matches it.
TEST_F(BoardFixture, MenuEntriesOpenTheBoardInTheirModes)
{
    for (const auto& [entry, mode, title] :
         std::initializer_list<std::tuple<int, ScreenMode, const char*>>{
             {2, ScreenMode::WorkSchedules, "Print Setup Screen"},
             {4, ScreenMode::Invoices, "Print Invoices Screen"},
             {8, ScreenMode::StoredSlips, "Scheduling Screen"}}) {
        Form* window = frmStartup::entryWindow(program(), entry);
        ASSERT_EQ(window, &program().form<frmMain>());
        program().vars().gScreenMode = mode;
        window->Show();
        settle();
        EXPECT_EQ(program().vars().gScreenMode, mode);
        EXPECT_EQ(window->windowTitle(), title);
        // Hidden again, so that the next entry's Show starts from a hidden board.
        window->Hide();
    }
}

// A slip handed over for rescheduling, with its stored team and duration as text, and the expected
// mode, zero-based team index and hours after opening.
struct RescheduleCase
{
    const char* name;
    bool service;
    const char* team;
    const char* duration;
    ScreenMode screen;
    int teamIndex;
    const char* hours;
};

class Reschedule : public BoardFixture, public ::testing::WithParamInterface<RescheduleCase>
{
};

// The booked slip's Team, Duration and Reason are overwritten from the case, then the slip is
// handed to the board before it opens in Reschedule mode. The board must switch gScreenMode by the
// slip's kind, take the slip's team and clamped hours, and clear ReschedulePending.
TEST_P(Reschedule, BooksTheSlipAnewWithItsTeamAndHours)
{
    const RescheduleCase& c = GetParam();
    SlipRecord slip = booked(c.service ? "Service" : "Meeting", "SA300-1", 1, 1, kToday, 3, "Leak");
    slip.Team = QString::fromLatin1(c.team);
    slip.Duration = QString::fromLatin1(c.duration);
    slip.Reason = QStringLiteral("Dripping tap");
    frmMain& board = program().form<frmMain>();
    board.SetRescheduleRequest({c.service, slip, DarivadiradUniqueRoutines::Slips, slip.toBytes()});
    frmMain& shown = open(ScreenMode::Reschedule);
    EXPECT_EQ(program().vars().gScreenMode, c.screen);
    EXPECT_EQ(shown.lstTeam->currentIndex(), c.teamIndex);
    // gTeam holds the one-based team number as text, so index 2 gives "3".
    EXPECT_EQ(program().vars().gTeam, QString::number(c.teamIndex + 1));
    EXPECT_EQ(shown.txtTime->text(), c.hours);
    // Only services carry a reason box; the Meeting row shows no cboService.
    if (c.service) {
        EXPECT_EQ(shown.cboService->currentText(), "Dripping tap");
    }
    EXPECT_FALSE(shown.ReschedulePending);
}

// A team outside the list falls back to index 0. A meeting takes the first team and one hour
// whatever the slip holds. Durations clamp into 1..12, so "40" gives "12" and "0" gives "1".
INSTANTIATE_TEST_SUITE_P(
    Table, Reschedule,
    ::testing::Values(
        RescheduleCase{"ServiceOfTeamThree", true, "3", "2", ScreenMode::ServiceSlip, 2, "2"},
        RescheduleCase{"MeetingTakesTheFirstTeam", false, "3", "2", ScreenMode::Meeting, 0, "1"},
        RescheduleCase{"TeamNoLongerThere", true, "9", "2", ScreenMode::ServiceSlip, 0, "2"},
        RescheduleCase{"LengthClampedToTwelve", true, "2", "40", ScreenMode::ServiceSlip, 1, "12"},
        RescheduleCase{"LengthClampedToOne", true, "2", "0", ScreenMode::ServiceSlip, 1, "1"}),
    [](const auto& info) { return std::string(info.param.name); });

// The slip sits both in Slips.txt and on team 1's day in slot 3.
TEST_F(BoardFixture, AbandonedRescheduleLeavesTheSlipWhereItWas)
{
    const SlipRecord slip = booked("Service", "SA300-1", 1, 1, kToday, 3, "Leak");
    put(QStringLiteral("/Slips.txt"), slip.toBytes());
    putDay(1, kToday, {nullptr, nullptr, "SA300-1 Jane Doe"});
    // The day's bytes are taken before the board opens, so any write made while the slot shows as
    // free would make the check below fail.
    const QByteArray day = get(dayPath(1, kToday));
    program().form<frmMain>().SetRescheduleRequest(
        {true, slip, DarivadiradUniqueRoutines::Slips, slip.toBytes(), 1});
    frmMain& board = open(ScreenMode::Reschedule);
    // Its hour is this booking's to take, shown free.
    EXPECT_EQ(board.slotText(3), "No Event Scheduled");
    EXPECT_TRUE(UserInput::click(board.cmdExit));
    // Leaving without saving must restore neither more nor less than was there: both files keep
    // their bytes.
    EXPECT_EQ(get(QStringLiteral("/Slips.txt")), slip.toBytes());
    EXPECT_EQ(get(dayPath(1, kToday)), day);
    // A second showing without a hand-over is a plain service slip, and the
    // hour is the slip's again.
    open(ScreenMode::Reschedule);
    EXPECT_EQ(program().vars().gScreenMode, ScreenMode::ServiceSlip);
    EXPECT_EQ(board.slotText(3), "SA300-1 Jane Doe");
    EXPECT_TRUE(UserInput::click(board.cmdExit));
}

} // namespace
