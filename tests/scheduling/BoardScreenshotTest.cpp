#include "BoardFixture.h"

#include "support/AccessibleCheck.h"
#include "support/LayoutCheck.h"
#include "support/Screenshots.h"

namespace {

QByteArray contractEvent()
{
    // A contract customer's visit at 01:00 on the fixture's today, team "Truck 1".
    QByteArray record(386, ' ');
    record.replace(0, 7, "Tune-up");
    record.replace(67, 7, "Truck 1");
    const double days = QDate(1899, 12, 30).daysTo(QDate(2026, 12, 14));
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
        putDay(1, kToday, {nullptr, nullptr, "SA347-3 Bob Ray", "SA347-3 Bob Ray", nullptr, nullptr,
                           nullptr, nullptr, nullptr, "Mtg - 04:00 - Meg Hall"});
        SlipRecord bob = booked("Service", "SA347-3", 1, 2, kToday, 3, "Furnace makes noise");
        bob.Name = QStringLiteral("Bob Ray");
        SlipRecord meg = booked("Meeting", "", 1, 1, kToday, 10, "Mtg - 04:00 - Meg Hall");
        meg.Name = QStringLiteral("Meg Hall");
        put(QStringLiteral("/Slips.txt"), bob.encode());
        put(QStringLiteral("/Meetings.txt"), meg.encode());
        put(QStringLiteral("/ContractInfo.txt"), contractEvent());
        putDay(1, kToday.addDays(1), {"SA1 A", "SA1 A", "SA1 A"});
        putDay(1, kToday.addDays(4), {"Vacation", "Vacation", "Vacation", "Vacation", "Vacation",
                                      "Vacation", "Vacation", "Vacation", "Vacation", "Vacation",
                                      "Vacation", "Vacation"});
    }

    Screenshots shots;
};

TEST_F(BoardPictures, BookedDayWithAContractEvent)
{
    frmMain& board = open(2);
    setHours(board, 2);
    clickRow(board, 5);
    expectLayoutClean(board);
    expectControlsNamed(board);
    Screenshots::shoot(board, QStringLiteral("board-service-slip"));
    board.mnuCustomer->trigger();
    expectLayoutClean(board);
    expectControlsNamed(board);
    Screenshots::shoot(board, QStringLiteral("board-meeting-customer"));
}

TEST_F(BoardPictures, MonthCalendar)
{
    frmMain& board = open(2);
    board.mnuTeamCal->trigger();
    expectLayoutClean(board);
    expectControlsNamed(board);
    Screenshots::shoot(board, QStringLiteral("board-month-calendar"));
}

TEST_F(BoardPictures, DayView)
{
    frmMain& board = open(3);
    board.cmdView[0]->click();
    expectLayoutClean(board);
    expectControlsNamed(board);
    Screenshots::shoot(board, QStringLiteral("board-day-view"));
}

TEST_F(BoardPictures, StoredSlips)
{
    put(QStringLiteral("/UnscheduledSlips.txt"),
        booked("Service", "SA340-1", 1, 1, kToday, 0, "Leak").encode() +
            booked("Service", "SA341-1", 1, 1, kToday, 0, "No heat").encode());
    frmMain& board = open(9);
    expectLayoutClean(board);
    expectControlsNamed(board);
    Screenshots::shoot(board, QStringLiteral("board-stored-slips"));
}

TEST_F(BoardPictures, PrintScreens)
{
    frmMain& board = open(5);
    board.mnuMemo->trigger();
    expectLayoutClean(board);
    expectControlsNamed(board);
    Screenshots::shoot(board, QStringLiteral("board-invoices"));
    board.cmdExit->click();
    settle();
    open(3);
    board.cmdPrint->click();
    expectLayoutClean(board);
    expectControlsNamed(board);
    Screenshots::shoot(board, QStringLiteral("board-schedules"));
}

} // namespace
