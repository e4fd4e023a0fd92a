/*
 * Seeds a busy day, then pictures the board in its modes, checking each picture's layout and
 * accessible names. BoardPictures seeds team 1's days and the slip, meeting and contract files
 * before each test. Each test opens a mode and drives the UI to the state pictured. It then calls
 * expectLayoutClean and expectControlsNamed, then Screenshots::shoot. The last two tests repeat
 * this on a 1366x768 screen and in a larger desktop font. They check that the window fits the
 * screen's available area and that each visible push button can be seen whole, scrolling the
 * board's scroll area when the paper frame makes it taller than the screen.
 */
#include "BoardFixture.h"

#include "support/AccessibleCheck.h"
#include "support/LayoutCheck.h"
#include "support/Screens.h"
#include "support/Screenshots.h"
#include "support/UserInput.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCalendarWidget>
#include <QGuiApplication>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>

namespace {

// Builds one blank-filled record of 386 bytes, with its text fields written at fixed offsets and
// its date in binary.
QByteArray contractEvent()
{
    // A contract customer's visit at 01:00 on the fixture's today, team "Truck 1".
    QByteArray record(386, ' ');
    record.replace(0, 7, "Tune-up");
    record.replace(67, 7, "Truck 1");
    // The date is a double counting days from 30 December 1899, the epoch of OLE Automation dates.
    const double days = QDate(1899, 12, 30).daysTo(QDate(2026, 12, 14));
    // The double's eight bytes are copied as they lie in memory, so the record takes the host's
    // byte order.
    record.replace(107, 8, QByteArray(reinterpret_cast<const char*>(&days), 8));
    record.replace(129, 5, "01:00");
    record.replace(169, 7, "Ann Lee");
    return record;
}

class BoardPictures : public BoardFixture
{
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
        // Team 1 today holds Bob Ray's service over two slots and a meeting in a later slot.
        // Tomorrow has three booked slots, and four days ahead all twelve slots read "Vacation".
        putDay(1, kToday,
               {nullptr, nullptr, "SA347-3 Bob Ray", "SA347-3 Bob Ray", nullptr, nullptr, nullptr,
                nullptr, nullptr, "Mtg - 04:00 - Meg Hall"});
        SlipRecord bob = booked("Service", "SA347-3", 1, 2, kToday, 3, "Furnace makes noise");
        bob.Name = QStringLiteral("Bob Ray");
        SlipRecord meg = booked("Meeting", "", 1, 1, kToday, 10, "Mtg - 04:00 - Meg Hall");
        meg.Name = QStringLiteral("Meg Hall");
        put(QStringLiteral("/Slips.txt"), bob.toBytes());
        put(QStringLiteral("/Meetings.txt"), meg.toBytes());
        // The record gives the booking screen a contract customer's visit to draw.
        put(QStringLiteral("/ContractInfo.txt"), contractEvent());
        putDay(1, kToday.addDays(1), {"SA1 A", "SA1 A", "SA1 A"});
        putDay(1, kToday.addDays(4),
               {"Vacation", "Vacation", "Vacation", "Vacation", "Vacation", "Vacation", "Vacation",
                "Vacation", "Vacation", "Vacation", "Vacation", "Vacation"});
    }

    Screenshots shots;
};

// Pictures the booking screen with two hours set and row 5 chosen. It pictures it again after the
// customer menu toggles the customer frame into view.
TEST_F(BoardPictures, BookedDayWithAContractEvent)
{
    frmMain& board = open(ScreenMode::ServiceSlip);
    setHours(board, 2);
    clickRow(board, 5);
    expectLayoutClean(board);
    expectControlsNamed(board);
    Screenshots::shoot(board, QStringLiteral("board-service-slip"));
    EXPECT_TRUE(UserInput::chooseMenu(board.mnuCustomer));
    expectLayoutClean(board);
    expectControlsNamed(board);
    Screenshots::shoot(board, QStringLiteral("board-meeting-customer"));
}

TEST_F(BoardPictures, MonthCalendar)
{
    frmMain& board = open(ScreenMode::ServiceSlip);
    // The calendar's grid of days is read as the calendar it is.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(board.Calender->findChild<QAbstractItemView*>())
                  ->text(QAccessible::Name),
              "Calendar");
    // The team calendar is opened through its menu, as a user would, before the picture.
    EXPECT_TRUE(UserInput::chooseMenu(board.mnuTeamCal));
    expectLayoutClean(board);
    expectControlsNamed(board);
    Screenshots::shoot(board, QStringLiteral("board-month-calendar"));
}

TEST_F(BoardPictures, DayView)
{
    frmMain& board = open(ScreenMode::WorkSchedules);
    // cmdView[0] switches the print setup screen to its day view.
    EXPECT_TRUE(UserInput::click(board.cmdView[0]));
    expectLayoutClean(board);
    expectControlsNamed(board);
    Screenshots::shoot(board, QStringLiteral("board-day-view"));
}

TEST_F(BoardPictures, StoredSlips)
{
    // Two stored slips are seeded, so the stored-slip list has rows to picture.
    put(QStringLiteral("/UnscheduledSlips.txt"),
        booked("Service", "SA340-1", 1, 1, kToday, 0, "Leak").toBytes() +
            booked("Service", "SA341-1", 1, 1, kToday, 0, "No heat").toBytes());
    frmMain& board = open(ScreenMode::StoredSlips);
    expectLayoutClean(board);
    expectControlsNamed(board);
    Screenshots::shoot(board, QStringLiteral("board-stored-slips"));
}

// The invoice screen is pictured with the memo frame open, then with the paper frame Print shows.
// The test then exits, settles and reopens in WorkSchedules to picture that screen's paper frame.
TEST_F(BoardPictures, PrintScreens)
{
    frmMain& board = open(ScreenMode::Invoices);
    EXPECT_TRUE(UserInput::chooseMenu(board.mnuMemo));
    expectLayoutClean(board);
    expectControlsNamed(board);
    Screenshots::shoot(board, QStringLiteral("board-invoices"));
    // The paper frame stands beside the board's own Print.
    ASSERT_TRUE(board.cmdPrint->isEnabled());
    EXPECT_TRUE(UserInput::click(board.cmdPrint));
    ASSERT_TRUE(board.fraInvoice->isVisible());
    expectLayoutClean(board);
    expectControlsNamed(board);
    Screenshots::shoot(board, QStringLiteral("board-invoices-paper"));
    EXPECT_TRUE(UserInput::click(board.cmdExit));
    settle();
    open(ScreenMode::WorkSchedules);
    EXPECT_TRUE(UserInput::click(board.cmdPrint));
    expectLayoutClean(board);
    expectControlsNamed(board);
    Screenshots::shoot(board, QStringLiteral("board-schedules"));
}

// In the larger font of a person's desktop, at the designed size and on a
// 1366x768 laptop, the invoice screen's options keep their captions whole and
// the paper frames of both print screens picture the sheet whole, the
// remittance stub at its foot or at its head.
TEST_F(BoardPictures, PrintScreensInADesktopFontOnBothScreens)
{
    // Lives through both loops, so every showing below is in that font.
    const DesktopFont desktopFont;
    for (QScreen* screen : {QGuiApplication::primaryScreen(), laptopScreen()}) {
        ASSERT_TRUE(screen);
        for (const ScreenMode mode : {ScreenMode::Invoices, ScreenMode::WorkSchedules}) {
            SCOPED_TRACE(screen->name().toStdString() + " mode " +
                         std::to_string(static_cast<int>(mode)));
            program().vars().gScreenMode = mode;
            frmMain& board = program().form<frmMain>();
            // Placing the board inside the chosen screen's available area before Show is what puts
            // it on that screen, as checked next.
            board.move(screen->availableGeometry().topLeft() + QPoint(20, 20));
            board.Show();
            settle();
            EXPECT_EQ(board.screen(), screen);
            expectLayoutClean(board);
            const bool invoices = mode == ScreenMode::Invoices;
            // Invoices runs once per invoice option, three in all; the schedules screen has one
            // paper layout.
            for (int style = 0; style < (invoices ? 3 : 1); ++style) {
                if (invoices) {
                    EXPECT_TRUE(UserInput::click(board.optInvoiceType[style]));
                }
                EXPECT_TRUE(UserInput::click(board.cmdPrint));
                settle();
                ASSERT_TRUE(board.fraInvoice->isVisible());
                expectLayoutClean(board);
                // Screen width, mode number and style go into the name, so every picture in the
                // loops gets its own file.
                Screenshots::shoot(board, QStringLiteral("board-paper-desktop-font-%1-%2-%3")
                                              .arg(screen->geometry().width())
                                              .arg(static_cast<int>(mode))
                                              .arg(style));
                // Cancel closes the paper frame before the next style is clicked.
                EXPECT_TRUE(UserInput::click(board.cmdCancelPrint));
            }
            // Unloaded and settled, so the next pass's Show starts from a fresh form.
            board.Unload();
            settle();
        }
    }
}

// Whether a person sees the whole control without scrolling: nothing between
// it and the window cuts it.
bool wholeInView(const QWidget* control, const QWidget* window)
{
    // Starts from the control's rectangle in window coordinates and narrows it by each ancestor's
    // rectangle up to the window. Any clipping shrinks it, so only an uncut control stays equal to
    // its own rectangle. For example, a 100x30 button half below a viewport's edge shrinks to
    // 100x15 and fails.
    QRect seen(control->mapTo(window, QPoint(0, 0)), control->size());
    const QRect whole = seen;
    for (const QWidget* p = control->parentWidget(); p; p = p->parentWidget()) {
        seen &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
        if (p == window)
            break;
    }
    return seen == whole;
}

// On a 1366x768 laptop the board opens whole on the screen with every button
// of the screen in view; at its designed size on a larger screen nothing of
// it changes.
TEST_F(BoardPictures, OnALaptopScreenEveryButtonIsInView)
{
    QScreen* laptop = laptopScreen();
    ASSERT_TRUE(laptop);
    {
        // On the primary screen first: the board is not on the laptop, keeps its designed 1120x780
        // size, and does not scroll.
        frmMain& board = open(ScreenMode::ServiceSlip);
        EXPECT_NE(board.screen(), laptop);
        EXPECT_EQ(board.size(), QSize(1120, 780));
        EXPECT_FALSE(board.scrollsContents());
        board.Unload();
        settle();
    }
    for (const ScreenMode mode :
         {ScreenMode::ServiceSlip, ScreenMode::WorkSchedules, ScreenMode::Invoices}) {
        SCOPED_TRACE(static_cast<int>(mode));
        program().vars().gScreenMode = mode;
        frmMain& board = program().form<frmMain>();
        board.move(laptop->geometry().topLeft() + QPoint(20, 20));
        board.Show();
        settle();
        EXPECT_EQ(board.screen(), laptop);
        // frameGeometry includes the window frame, so the title bar must also fit. The size is
        // printed if it does not.
        EXPECT_TRUE(laptop->availableGeometry().contains(board.frameGeometry()))
            << board.frameGeometry().width() << "x" << board.frameGeometry().height();
        for (QPushButton* button : board.findChildren<QPushButton*>()) {
            // Buttons hidden in this mode are skipped; only those shown must be whole.
            if (button->isVisibleTo(&board)) {
                EXPECT_TRUE(wholeInView(button, &board)) << button->text().toStdString();
            }
        }
        expectLayoutClean(board);
        expectControlsNamed(board);
        if (mode == ScreenMode::Invoices) {
            // The paper frame makes the left column longer than the screen.
            EXPECT_TRUE(UserInput::click(board.cmdPrint));
            settle();
            ASSERT_TRUE(board.fraInvoice->isVisible());
            EXPECT_TRUE(laptop->availableGeometry().contains(board.frameGeometry()));
            // Only the board's direct child scroll area is taken. Each button is scrolled into
            // view first, because the paper frame pushes the lower buttons past the viewport.
            auto* scroll = board.findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
            ASSERT_TRUE(scroll);
            for (QPushButton* button : {board.cmdInvoiceContinue, board.cmdCancelPrint}) {
                // The rectangle is mapped into the scroll area's content widget, the coordinates
                // ensureVisible expects. Passing the width and height as margins brings the whole
                // button into view, not just its centre.
                const QRect in(button->mapTo(scroll->widget(), QPoint(0, 0)), button->size());
                scroll->ensureVisible(in.center().x(), in.center().y(), in.width(), in.height());
                EXPECT_TRUE(wholeInView(button, &board)) << button->text().toStdString();
            }
            Screenshots::shoot(board, QStringLiteral("board-laptop-paper-1366x768"));
        }
        if (mode == ScreenMode::ServiceSlip)
            Screenshots::shoot(board, QStringLiteral("board-laptop-1366x768"));
        board.Unload();
        settle();
    }
}

} // namespace
