/*
 * Drives the block window through clicks as a person makes them and checks the day files it leaves
 * under the test folder. A request names a team or all assignments, a first date, a day count and
 * a reason. It either fills every slot of each workday with the reason or, on Restore, frees the
 * slots that hold it. The fixture sets the assignment list and a five-day work week before each
 * test and counts returns to the menu. The last tests cover the blocked-days search: what it
 * lists, in what order, and what it leaves untouched.
 */
#include "scheduling/frmBlock.h"
#include "foundation/TeamDayStore.h"
#include "platform/UpDown.h"
#include "support/AccessibleCheck.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFixture.h"
#include "support/Screenshots.h"
#include "support/UserInput.h"

#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>

using namespace DarivadiradUniqueRoutines;

namespace {

// Builds a day file whose twelve slots all hold the same text, each slot one quoted line ended by
// CR LF, which is what a whole-day block is compared against.
QByteArray dayFile(const QString& text)
{
    QByteArray bytes;
    for (int i = 0; i < 12; ++i)
        bytes += "\"" + text.toLatin1() + "\"\r\n";
    return bytes;
}

// Encodes the slots with the program's own writer, so a test compares against exactly the bytes
// the program writes for those slots.
QByteArray dayFile(const DaySlots& slots)
{
    return DayScheduleBytes(slots);
}

// A day with every slot free; tests mark single slots busy on top of it.
DaySlots freeSlots()
{
    DaySlots slots;
    slots.fill(kFreeSlot);
    return slots;
}

class Block : public ProgramFixture
{
protected:
    // The first entry of gAssign is not listed. Row 0 is North Crew, so list row r is team r + 1
    // in the day file names, and row 3, one past the three teams, is All Assignments. A five-day
    // work week makes a multi-day request skip Saturday and Sunday. The show-menu hook only counts
    // its calls, for the exit test.
    void SetUp() override
    {
        ProgramFixture::SetUp();
        program().vars().gAssign =
            QStringList{QStringLiteral("populated"), QStringLiteral("North Crew"),
                        QStringLiteral("South Crew"), QStringLiteral("Van 3")};
        program().vars().gWorkWeek = 5;
        BuildSlotTimes(program());
        program().setShowMenu([this] { ++menuShown; });
    }

    // Shows the form the program hands out and settles the event loop, so the calendar and lists
    // hold their opening state before any click.
    frmBlock& open()
    {
        frmBlock& w = program().form<frmBlock>();
        w.Show();
        settle();
        return w;
    }

    // Day files live at /year/Team#team/dayOfYear.txt. For team 1 on 12/18/2026 that is
    // /2026/Team#1/352.txt.
    static QString dayName(int team, QDate d)
    {
        return QStringLiteral("/%1/Team#%2/%3.txt").arg(d.year()).arg(team).arg(d.dayOfYear());
    }
    QByteArray day(int team, QDate d) { return get(dayName(team, d)); }
    bool hasDay(int team, QDate d) { return isFile(dayName(team, d)); }

    // The request as a person makes it: team row, first day, count, reason.
    void request(frmBlock& w, int row, QDate first, int count, int reason = 0)
    {
        w.lstAssignto->setCurrentRow(row);
        UserInput::clickDate(w.Calender, first);
        // The count starts at 1, so count - 1 clicks on the up arrow reach it, and each click must
        // land.
        for (int i = 1; i < count; ++i)
            EXPECT_TRUE(UserInput::click(w.sldTimeReq->upButton()));
        // Restore disables the reason list, so a reason is only chosen when the list can take it.
        if (w.lstReason->isEnabled())
            w.lstReason->setCurrentIndex(reason);
    }

    int menuShown = 0;
};

// 12/18/2026 is a Friday, so any count above one meets a weekend at once.
const QDate kFriday(2026, 12, 18);

TEST_F(Block, ThreeHolidaysFromAFridaySkipTheWeekend)
{
    frmBlock& w = open();
    request(w, 0, kFriday, 3, 1);
    // The answer is queued before the click because the confirmation opens during the click.
    dialogs().expectMessage(MsgResult::Yes);
    EXPECT_TRUE(UserInput::click(w.CmdAccept));
    EXPECT_EQ(dialogs().lastMessage().text,
              QStringLiteral("You have Selected to\nPrevent Work Scheduling\nof 3 Consecutive "
                             "WORKDAYS\nStarting on 12/18/2026\nfor North Crew"));
    EXPECT_EQ(dialogs().lastMessage().title, QStringLiteral("Action Selection"));
    // Three workdays from the Friday are Friday 18, Monday 21 and Tuesday 22. The weekend between
    // them, the day after and team 2 get no file, and the calendar moves on to 12/23, the first
    // day after the block.
    for (const QDate& d : {kFriday, QDate(2026, 12, 21), QDate(2026, 12, 22)})
        EXPECT_EQ(day(1, d), dayFile(QStringLiteral("Holiday"))) << d.toString().toStdString();
    EXPECT_FALSE(hasDay(1, QDate(2026, 12, 19)));
    EXPECT_FALSE(hasDay(1, QDate(2026, 12, 23)));
    EXPECT_FALSE(hasDay(2, kFriday));
    EXPECT_EQ(w.Calender->selectedDate(), QDate(2026, 12, 23));
}

TEST_F(Block, AllAssignmentsWithOneTeamBusyWritesNothing)
{
    DaySlots busy = freeSlots();
    // Slot 3 is 09:00, the hour the refusal quotes, on Monday 12/21, the second workday of the
    // request.
    busy[3] = QStringLiteral("SA355-1 Greenway Properties");
    put(dayName(2, QDate(2026, 12, 21)), dayFile(busy));
    frmBlock& w = open();
    request(w, 3, kFriday, 3); // All Assignments
    EXPECT_EQ(w.lstAssignto->currentItem()->text(), QStringLiteral("All Assignments"));
    // Two answers are queued in order: Yes to the confirmation, then OK to the refusal.
    dialogs().expectMessage(MsgResult::Yes, QStringLiteral("for All Assignments"));
    dialogs().expectMessage(MsgResult::OK);
    EXPECT_TRUE(UserInput::click(w.CmdAccept));
    const MessageRequest& refused = dialogs().lastMessage();
    EXPECT_EQ(refused.text, QStringLiteral("An Event Exists at 09:00 on 12/21/2026\n"
                                           "Use the Reschedule Routine to\n"
                                           "Delete or Rechedule this Attention\n"
                                           "This Request will be aborted."));
    EXPECT_EQ(refused.title, QStringLiteral("Can't Block or UnBlock This Time"));
    EXPECT_EQ(refused.icon, MsgIcon::Critical);
    // No team's days were written, the earlier team's neither.
    for (int team = 1; team <= 3; ++team)
        EXPECT_FALSE(hasDay(team, kFriday)) << team;
    EXPECT_EQ(day(2, QDate(2026, 12, 21)), dayFile(busy));
    // The window is back at its start: Reserve, one day, first reason, first team.
    EXPECT_TRUE(w.optAction[0]->isChecked());
    EXPECT_EQ(w.txtTimeReq->text(), QStringLiteral("1"));
    EXPECT_EQ(w.lstAssignto->currentRow(), 0);
    // 12/14/2026 is the calendar's opening date, so the reset puts the selection back there and
    // not on the requested Friday.
    EXPECT_EQ(w.Calender->selectedDate(), QDate(2026, 12, 14));
}

TEST_F(Block, ReblockingWithTheSameReasonPassesAnotherReasonOrANameIsRefused)
{
    put(dayName(1, kFriday), dayFile(QStringLiteral("Vacation")));
    frmBlock& w = open();
    request(w, 0, kFriday, 1, 0);
    dialogs().expectMessage(MsgResult::Yes);
    EXPECT_TRUE(UserInput::click(w.CmdAccept));
    // Reserving Vacation over a day that is already all Vacation is accepted and leaves the file
    // byte for byte the same.
    EXPECT_EQ(day(1, kFriday), dayFile(QStringLiteral("Vacation")));

    // A different reason meets an event in the first slot, 06:00, so the request is refused and
    // the Vacation day stays.
    request(w, 0, kFriday, 1, 1); // Holiday over a Vacation day
    dialogs().expectMessage(MsgResult::Yes);
    dialogs().expectMessage(MsgResult::OK,
                            QStringLiteral("An Event Exists at 06:00 on 12/18/2026"));
    EXPECT_TRUE(UserInput::click(w.CmdAccept));
    EXPECT_EQ(day(1, kFriday), dayFile(QStringLiteral("Vacation")));

    // A booking whose text merely contains the reason word is a booking.
    DaySlots named = freeSlots();
    named[0] = QStringLiteral("SA352-2 Holiday Inn");
    put(dayName(1, kFriday.addDays(3)), dayFile(named));
    // 12/21 is three days after the Friday, the Monday after it.
    request(w, 0, kFriday.addDays(3), 1, 1);
    dialogs().expectMessage(MsgResult::Yes);
    dialogs().expectMessage(MsgResult::OK,
                            QStringLiteral("An Event Exists at 06:00 on 12/21/2026"));
    EXPECT_TRUE(UserInput::click(w.CmdAccept));
    EXPECT_EQ(day(1, kFriday.addDays(3)), dayFile(named));
}

TEST_F(Block, RestoreFreesOnlyTheReasonSlots)
{
    DaySlots mixed;
    mixed.fill(QStringLiteral("Sick Day"));
    // Every slot holds the reason except slot 5, a recurring event, which Restore must leave
    // alone.
    mixed[5] = QStringLiteral("Recurring Event - Staff meeting");
    put(dayName(3, kFriday), dayFile(mixed));
    put(dayName(3, QDate(2026, 12, 21)), dayFile(QStringLiteral("Sick Day")));
    frmBlock& w = open();
    // optAction[1] is Restore. Choosing it replaces the reasons with one disabled entry.
    EXPECT_TRUE(UserInput::click(w.optAction[1]));
    EXPECT_FALSE(w.lstReason->isEnabled());
    EXPECT_EQ(w.lstReason->currentText(), QStringLiteral("No Event Scheduled"));
    EXPECT_EQ(w.lstReason->count(), 1);
    // Row 2 is team 3. Two workdays from the Friday are Friday and Monday 12/21, and both days
    // already have files.
    request(w, 2, kFriday, 2);
    dialogs().expectMessage(MsgResult::Yes, QStringLiteral("Restore Previous Blocked Days"));
    EXPECT_TRUE(UserInput::click(w.CmdAccept));
    DaySlots kept = freeSlots();
    kept[5] = QStringLiteral("Recurring Event - Staff meeting");
    // Restore frees the slots whose text is the reason and keeps the rest, so Friday keeps only
    // slot 5 and Monday is wholly free.
    EXPECT_EQ(day(3, kFriday), dayFile(kept));
    EXPECT_EQ(day(3, QDate(2026, 12, 21)), dayFile(freeSlots()));
}

TEST_F(Block, NoInTheConfirmationWritesNothing)
{
    frmBlock& w = open();
    // Four days are asked for so that the count's reset to 1 after No can be seen.
    request(w, 0, kFriday, 4);
    dialogs().expectMessage(MsgResult::No);
    EXPECT_TRUE(UserInput::click(w.CmdAccept));
    EXPECT_FALSE(hasDay(1, kFriday));
    EXPECT_EQ(w.txtTimeReq->text(), QStringLiteral("1"));
}

TEST_F(Block, ADayInNextYearGetsItsFolders)
{
    frmBlock& w = open();
    const QDate january(2027, 1, 4);
    // Row 1 is team 2 and reason 2 is Personal Day. The 2027 day needs its year and team folders,
    // and the request makes them.
    request(w, 1, january, 1, 2);
    dialogs().expectMessage(MsgResult::Yes);
    EXPECT_TRUE(UserInput::click(w.CmdAccept));
    EXPECT_EQ(day(2, january), dayFile(QStringLiteral("Personal Day")));
}

TEST_F(Block, DayCountStaysWithinOneToThirty)
{
    frmBlock& w = open();
    // A down click at 1 leaves the count at its floor of 1.
    EXPECT_TRUE(UserInput::click(w.sldTimeReq->downButton()));
    EXPECT_EQ(w.dayCount(), 1);
    // Forty clicks inside the box leave it at 30, and an up click from there stays at that
    // ceiling.
    for (int i = 0; i < 40; ++i)
        EXPECT_TRUE(UserInput::clickInside(w.txtTimeReq));
    EXPECT_EQ(w.txtTimeReq->text(), QStringLiteral("30"));
    EXPECT_TRUE(UserInput::click(w.sldTimeReq->upButton()));
    EXPECT_EQ(w.dayCount(), 30);
}

TEST_F(Block, SearchGridListsBlockedDaysByTeamThenDate)
{
    // Team 2's days are put out of date order and team 1's day lies in the next year, so the grid
    // must sort by team and then by date. Team 3's day holds a booking, not a block, and is not
    // listed.
    put(dayName(2, QDate(2026, 12, 22)), dayFile(QStringLiteral("Vacation")));
    put(dayName(2, QDate(2026, 12, 21)), dayFile(QStringLiteral("Vacation")));
    put(dayName(1, QDate(2027, 1, 5)), dayFile(QStringLiteral("Sick Day")));
    DaySlots booked = freeSlots();
    booked[0] = QStringLiteral("SA355-1 Holiday Inn");
    put(dayName(3, QDate(2026, 12, 21)), dayFile(booked));
    frmBlock& w = open();
    EXPECT_TRUE(UserInput::chooseMenu(w.mnuBlocked));
    EXPECT_TRUE(w.fraBlockedDays->isVisible());
    // The search end is pushed into January so the 2027 day falls in range.
    w.DTEndSearch->setDate(QDate(2027, 1, 10));
    EXPECT_TRUE(UserInput::click(w.cmdSearch));
    // Five rows: the header, three blocked days and a trailing empty row.
    ASSERT_EQ(w.FGBlocked->rowCount(), 5);
    // Joins a row's three cells with |, counting an absent cell as empty.
    auto row = [&](int r) {
        QStringList cells;
        for (int c = 0; c < 3; ++c)
            cells << (w.FGBlocked->item(r, c) ? w.FGBlocked->item(r, c)->text() : QString());
        return cells.join(QLatin1Char('|'));
    };
    EXPECT_EQ(row(0), QStringLiteral("Team|Date|Reason"));
    EXPECT_EQ(row(1), QStringLiteral("North Crew|1/5/2027|Sick Day"));
    EXPECT_EQ(row(2), QStringLiteral("South Crew|12/21/2026|Vacation"));
    EXPECT_EQ(row(3), QStringLiteral("South Crew|12/22/2026|Vacation"));
    EXPECT_EQ(row(4), QStringLiteral("||"));

    Screenshots shots;
    Screenshots::shoot(w, QStringLiteral("frmBlock-grid"));
    expectLayoutClean(w);
    expectControlsNamed(w);

    // Clearing leaves only the header and one empty row.
    EXPECT_TRUE(UserInput::click(w.cmdClearGrid));
    EXPECT_EQ(w.FGBlocked->rowCount(), 2);
    EXPECT_EQ(row(1), QStringLiteral("||"));
}

TEST_F(Block, SearchFindsDaysWhateverTheirSpellingSkipsWhatCannotBeReadAndMakesNothing)
{
    // Folders and files as other programs store them, in any letter case.
    put(QStringLiteral("/2026/TEAM#1/355.TXT"), dayFile(QStringLiteral("Holiday")));
    put(QStringLiteral("/2026/TEAM#1/356.Txt"), dayFile(QStringLiteral("Vacation")));
    put(dayName(2, QDate(2026, 12, 23)), dayFile(QStringLiteral("Personal Day")));
    put(QStringLiteral("/2026/Team#2/358.tXt"), dayFile(QStringLiteral("Sick Day")));
    // A folder where a day file belongs cannot be read, and lists nothing.
    ASSERT_TRUE(QDir().mkpath(path(dayName(2, QDate(2026, 12, 21)))));
    // An empty 2027 folder lies inside the search range and must stay empty afterwards.
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("/2027"))));
    frmBlock& w = open();
    EXPECT_TRUE(UserInput::chooseMenu(w.mnuBlocked));
    w.DTEndSearch->setDate(QDate(2027, 1, 10));
    EXPECT_TRUE(UserInput::click(w.cmdSearch));
    QStringList rows;
    // Skips the header row and the trailing empty row.
    for (int r = 1; r < w.FGBlocked->rowCount() - 1; ++r)
        rows << w.FGBlocked->item(r, 0)->text() + u'|' + w.FGBlocked->item(r, 1)->text() + u'|' +
                    w.FGBlocked->item(r, 2)->text();
    // Day 355 of 2026 is 12/21, so the upper-case file is listed as North Crew on 12/21. Team 2's
    // day 355 is a folder and is left out.
    EXPECT_EQ(rows, QStringList({QStringLiteral("North Crew|12/21/2026|Holiday"),
                                 QStringLiteral("North Crew|12/22/2026|Vacation"),
                                 QStringLiteral("South Crew|12/23/2026|Personal Day"),
                                 QStringLiteral("South Crew|12/24/2026|Sick Day")}));
    // The search only reads: no team folder is made for it.
    EXPECT_TRUE(QDir(path(QStringLiteral("/2027"))).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("/2026/Team#3"))));
}

TEST_F(Block, SearchDatesBeforeTodayOrEndBeforeStartAreRefused)
{
    frmBlock& w = open();
    EXPECT_TRUE(UserInput::chooseMenu(w.mnuBlocked));
    w.DTStartSearch->setDate(QDate(2026, 12, 20));
    // An end before the start is invalid; the check runs when Return is pressed in the end box.
    w.DTEndSearch->setDate(QDate(2026, 12, 19));
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("Your Calendar Selection is Invalid"));
    ASSERT_TRUE(UserInput::reachable(w.DTEndSearch));
    UserInput::pressKey(w.DTEndSearch, Qt::Key_Return);
    // One beep comes with the message, and both boxes fall back to the opening date and the date a
    // month after it.
    EXPECT_EQ(dialogs().beeps(), 1);
    EXPECT_EQ(w.DTStartSearch->date(), QDate(2026, 12, 14));
    EXPECT_EQ(w.DTEndSearch->date(), QDate(2027, 1, 14));
}

TEST_F(Block, MenuHidesTheWindowAndShowsTheMenu)
{
    frmBlock& w = open();
    // cmdExit hides the window instead of closing it and hands control to the menu exactly once.
    EXPECT_TRUE(UserInput::click(w.cmdExit));
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(menuShown, 1);
}

} // namespace
