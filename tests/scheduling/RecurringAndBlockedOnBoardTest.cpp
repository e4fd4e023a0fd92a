/*
 * Checks that work set up in the menu's other windows reaches the board. A weekly recurring event
 * shows on each matching day, and a blocked day fills with its reason and refuses bookings until
 * it is restored. OnBoard::fromMenu shows the start menu, clicks one of its label entries and
 * returns the window that opens, expecting it to be visible.
 */
#include "app/frmStartup.h"
#include "scheduling/BoardFixture.h"
#include "scheduling/frmBlock.h"
#include "scheduling/frmReccuringEvents.h"
#include "support/UserInput.h"

#include <QDateEdit>
#include <QListWidget>
#include <QRadioButton>

namespace {

const QDate kToday(2026, 12, 14);

class OnBoard : public BoardFixture
{
protected:
    // The menu's entry, as a click on it opens the window.
    template <class W> W& fromMenu(int entry)
    {
        frmStartup& menu = program().form<frmStartup>();
        menu.Show();
        // Settling after each step lets queued window activations run before the next click or
        // check.
        settle();
        EXPECT_TRUE(UserInput::click(menu.lblSub[entry]));
        settle();
        W& window = program().form<W>();
        EXPECT_TRUE(window.isVisible());
        return window;
    }
};

TEST_F(OnBoard, AWeeklyVisitOverTwoMonthsShowsOnTheBoardEachWeek)
{
    auto& events = fromMenu<frmReccuringEvents>(5);
    EXPECT_EQ(program().vars().gScreenMode, ScreenMode::RecurringEvents);
    EXPECT_TRUE(UserInput::click(events.cmdContinue)); // the customer chosen in the customer window
    events.lstAssignto->setCurrentIndex(1);
    events.cboEventTitle->setEditText(QStringLiteral("Lawn care"));
    EXPECT_TRUE(UserInput::click(events.CmdButton[4])); // Select by Date Range
    EXPECT_TRUE(UserInput::click(events.optDays[2]));
    EXPECT_TRUE(UserInput::clickRow(events.lstDays, 3)); // Wednesday
    events.dtStart->setDate(kToday);
    events.dtEnd->setDate(kToday.addMonths(2));
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("Events have been Scheduled"));
    EXPECT_TRUE(UserInput::click(events.CmdButton[5])); // Create
    EXPECT_TRUE(UserInput::click(events.CmdButton[3])); // Menu
    settle();

    frmMain& board = open(ScreenMode::ServiceSlip);
    pickTeam(board, 1);
    int week = 0;
    // Starts on the first chosen weekday of the range and steps a week at a time to its end. Each
    // visit carries the next slip number, so week 0 shows SA348-1, and the range yields nine
    // weeks.
    for (QDate d = QDate(2026, 12, 16); d <= kToday.addMonths(2); d = d.addDays(7), ++week) {
        SCOPED_TRACE(d.toString(Qt::ISODate).toStdString());
        clickDate(board, d);
        EXPECT_EQ(board.slotText(3), QStringLiteral("SA348-%1 Jane Doe").arg(week + 1));
        EXPECT_EQ(board.slotText(2), QStringLiteral("No Event Scheduled"));
        // The following day stays free, so only the chosen weekday was booked.
        clickDate(board, d.addDays(1));
        EXPECT_EQ(board.slotText(3), QStringLiteral("No Event Scheduled"));
    }
    EXPECT_EQ(week, 9);
    // There is one fixed-length slip record per weekly visit, nine in all.
    EXPECT_EQ(get(QStringLiteral("/Slips.txt")).size(), 9 * SlipRecord::kLength);
}

TEST_F(OnBoard, ABlockedDayRefusesABookingUntilItIsRestored)
{
    const QDate friday(2026, 12, 18);
    auto& block = fromMenu<frmBlock>(3);
    block.lstAssignto->setCurrentRow(0);
    block.Calender->setSelectedDate(friday);
    dialogs().expectMessage(MsgResult::Yes, QStringLiteral("Prevent Work Scheduling"));
    EXPECT_TRUE(UserInput::click(block.CmdAccept));
    EXPECT_TRUE(UserInput::click(block.cmdExit));
    settle();

    frmMain& board = open(ScreenMode::ServiceSlip);
    clickDate(board, friday);
    // However the board tells the user, the slot stays the reason's.
    dialogs().allowUnscriptedMessages(true);
    clickRow(board, 3);
    dialogs().allowUnscriptedMessages(false);
    EXPECT_EQ(rows(board), QStringList(12, QStringLiteral("Vacation")));
    EXPECT_TRUE(UserInput::click(board.cmdExit));
    settle();
    // Leaving the board writes the day back with all twelve slots still holding the reason.
    EXPECT_EQ(get(dayPath(1, friday)), dayBytes(QStringList(12, QStringLiteral("Vacation"))));

    block.Show();
    settle();
    // optAction[1] switches the window to restoring, which puts the day's file back to free slots.
    EXPECT_TRUE(UserInput::click(block.optAction[1]));
    block.lstAssignto->setCurrentRow(0);
    block.Calender->setSelectedDate(friday);
    dialogs().expectMessage(MsgResult::Yes, QStringLiteral("Restore Previous Blocked Days"));
    EXPECT_TRUE(UserInput::click(block.CmdAccept));
    EXPECT_EQ(get(dayPath(1, friday)), dayBytes(freeDay()));
}

} // namespace
