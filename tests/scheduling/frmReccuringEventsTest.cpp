/*
 * Tests the window that books one event on many dates, whether clicked on the calendar or walked
 * from a date range. The Recurring fixture sets up two crews, a five-day work week, prompts, slot
 * times and the slip counter. ready() then picks a customer, uncovers the calendar and types a
 * title. Booking writes invoiced events to Slips.txt with consecutive numbers and other categories
 * to Meetings.txt. It also fills each crew's day files and saves Counter.txt. Tests read these
 * back with records() and day(), and they cover refused clicks, busy slots, files that cannot be
 * read or written, and a restart after a crash.
 */
#include "scheduling/frmReccuringEvents.h"
#include "foundation/SlipFiles.h"
#include "foundation/SlipNumbering.h"
#include "foundation/SlipRecord.h"
#include "foundation/TeamDayStore.h"
#include "foundation/TextForms.h"
#include "platform/UpDown.h"
#include "support/AccessibleCheck.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFixture.h"
#include "support/Screenshots.h"
#include "support/StartAgain.h"
#include "support/UserInput.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>

using namespace DarivadiradUniqueRoutines;

namespace {

const QDate kToday(2026, 12, 14); // a Monday

// Stands for the customer window, which picks a customer beside this window.
class CustomerWindow final : public Form
{
public:
    // Registers with the program's forms under the name frmCustomer, with no controls of its own.
    explicit CustomerWindow(Program& program) : Form(program.forms(), QStringLiteral("frmCustomer"))
    {}
};

DaySlots freeSlots()
{
    DaySlots slots;
    slots.fill(kFreeSlot);
    return slots;
}

// Cuts the file into whole SlipRecord::kLength pieces. An empty file gives an empty list, and a
// trailing partial piece is dropped.
QList<SlipRecord> records(const QByteArray& file)
{
    QList<SlipRecord> out;
    for (qsizetype at = 0; at + SlipRecord::kLength <= file.size(); at += SlipRecord::kLength)
        out << SlipRecord::fromBytes(file.mid(at, SlipRecord::kLength));
    return out;
}

class Recurring : public ProgramFixture
{
protected:
    // Team 1 is "North Crew", which the busy-slot message names. The counter is loaded after the
    // slip style is set, and the first number the tests expect is SA348-1, 348 being kToday's day
    // of year.
    void SetUp() override
    {
        ProgramFixture::SetUp();
        DarivadiradVariables& v = program().vars();
        v.gAssign = QStringList{QStringLiteral("populated"), QStringLiteral("North Crew"),
                                QStringLiteral("South Crew")};
        v.gWorkWeek = 5;
        v.gAlarms = true;
        v.gPrompts = true;
        BuildSlotTimes(program());
        program().config().ckSlipStyle = 1;
        LoadSlipCounter(program());
        // Counts calls to show the menu instead of showing one.
        program().setShowMenu([this] { ++menuShown; });
    }

    // Fills the selected-customer globals as the customer window would.
    void selectCustomer()
    {
        DarivadiradVariables& v = program().vars();
        v.gSelAcctNo = QStringLiteral("1001");
        v.gSelName = QStringLiteral("Greenway Properties");
        v.gSelStreet = QStringLiteral("12 Elm St");
        v.gSelApt = QStringLiteral("Suite 4");
        v.gSelCity = QStringLiteral("Springfield");
        v.gSelState = QStringLiteral("IL");
        v.gSelZip = QStringLiteral("62701");
        v.gSelTel = QStringLiteral("217-555-0100");
    }

    frmReccuringEvents& open()
    {
        frmReccuringEvents& w = program().form<frmReccuringEvents>();
        w.Show();
        settle();
        return w;
    }

    // A customer chosen, the calendar uncovered, the title typed.
    frmReccuringEvents& ready(QRadioButton*(frmReccuringEvents::*category) = nullptr)
    {
        selectCustomer();
        frmReccuringEvents& w = open();
        if (category) {
            // The category asks for the customer again; it comes back
            // through a new activation.
            EXPECT_TRUE(UserInput::click(w.*category));
            w.ResetEventForm();
        }
        EXPECT_TRUE(UserInput::click(w.cmdContinue));
        w.cboEventTitle->setEditText(QStringLiteral("Weekly lawn care"));
        return w;
    }

    void click(frmReccuringEvents& w, QDate d) { UserInput::clickDate(w.EventCalendar, d); }

    QStringList listed(frmReccuringEvents& w)
    {
        QStringList out;
        for (int i = 0; i < w.lstEventDates->count(); ++i)
            out << w.lstEventDates->item(i)->text();
        return out;
    }

    // For example, team 1 on 2026-12-15 gives "/2026/Team#1/349.txt".
    static QString dayName(int team, QDate d)
    {
        return QStringLiteral("/%1/Team#%2/%3.txt").arg(d.year()).arg(team).arg(d.dayOfYear());
    }
    void putDay(int team, QDate d, const DaySlots& slots)
    {
        put(dayName(team, d), DayScheduleBytes(slots));
    }
    // Calls value() on the result, so the day file must be readable.
    DaySlots day(int team, QDate d) { return ReadDaySchedule(path(dayName(team, d))).value(); }

    int menuShown = 0;
};

TEST_F(Recurring, CalendarClickTable)
{
    DaySlots busy = freeSlots();
    // Index 5 is slot 6, 11:00, which a 10:00 start of two hours covers.
    busy[5] = QStringLiteral("SA350-2 Someone"); // 11:00
    putDay(1, QDate(2026, 12, 16), busy);
    struct Case
    {
        const char* what;
        int workWeek;
        bool prompts;
        QDate date;
        const char* message; // nullptr: no box
        int beeps;
        bool accepted;
    };
    // Work-week codes as these cases show: 5 refuses Saturday, 61 allows Saturday but not Sunday,
    // 62 allows Sunday but not Saturday, and 7 allows Sunday. With prompts off a refused click
    // still beeps, but no box appears.
    const Case cases[] = {
        {"yesterday, prompts on", 5, true, kToday.addDays(-1), "Your Calendar Selection is Invalid",
         1, false},
        {"yesterday, prompts off", 5, false, kToday.addDays(-1), nullptr, 1, false},
        {"Saturday under 5", 5, true, QDate(2026, 12, 19),
         "You cannot Schedule an Event on a Non-Work Day", 1, false},
        {"Sunday under 61", 61, true, QDate(2026, 12, 20),
         "You cannot Schedule an Event on a Non-Work Day", 1, false},
        {"Saturday under 61", 61, true, QDate(2026, 12, 19), nullptr, 0, true},
        {"Saturday under 62", 62, true, QDate(2026, 12, 26),
         "You cannot Schedule an Event on a Non-Work Day", 1, false},
        {"Sunday under 62", 62, true, QDate(2026, 12, 27), nullptr, 0, true},
        {"Sunday under 7", 7, true, QDate(2027, 1, 3), nullptr, 0, true},
        {"11:00 busy for 10:00 + 2 hours", 5, true, QDate(2026, 12, 16),
         "An Event is Scheduled on 12/16/2026\nat 11:00\nfor North Crew", 1, false},
        {"today, no file", 5, true, kToday, nullptr, 0, true},
    };
    frmReccuringEvents& w = ready();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(UserInput::click(w.CmdButton[0])); // Clear All
        program().vars().gWorkWeek = c.workWeek;
        program().vars().gPrompts = c.prompts;
        EXPECT_TRUE(UserInput::click(w.optTime[4])); // 10:00am
        EXPECT_TRUE(UserInput::click(w.updnTime->upButton()));
        ASSERT_EQ(w.hourCount(), 2);
        // Clears the record of earlier boxes and beeps so each case counts only its own.
        dialogs().clear();
        if (c.message)
            dialogs().expectMessage(MsgResult::OK, QString::fromUtf8(c.message));
        click(w, c.date);
        EXPECT_EQ(dialogs().beeps(), c.beeps);
        EXPECT_EQ(int(dialogs().messages().size()), c.message ? 1 : 0);
        EXPECT_EQ(listed(w),
                  c.accepted ? QStringList{TextForms::shortDate(c.date)} : QStringList{});
        if (!c.accepted) {
            // A refused click leaves the calendar's selection on yesterday.
            EXPECT_EQ(w.EventCalendar->selectedDate(), kToday.addDays(-1));
        }
        checkScriptUsed();
    }
    // The date without a day file got one, twelve free slots.
    EXPECT_EQ(get(dayName(1, kToday)), DayScheduleBytes(freeSlots()));
}

TEST_F(Recurring, ADateClickedTwiceIsListedOnce)
{
    frmReccuringEvents& w = ready();
    click(w, QDate(2026, 12, 15));
    // The second click on a listed date beeps once, with no box, and adds nothing.
    click(w, QDate(2026, 12, 15));
    EXPECT_EQ(listed(w), QStringList{QStringLiteral("12/15/2026")});
    EXPECT_EQ(dialogs().beeps(), 1);
    EXPECT_TRUE(dialogs().messages().empty());
}

TEST_F(Recurring, HoursFitTheDay)
{
    frmReccuringEvents& w = ready();
    // 06:00pm is the last slot, so two hours do not fit and the count stays 1.
    EXPECT_TRUE(UserInput::click(w.optTime[11])); // 06:00pm
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("Not enough Hours in a Day!!!"));
    EXPECT_TRUE(UserInput::click(w.updnTime->upButton()));
    EXPECT_EQ(dialogs().lastMessage().title, QStringLiteral("Too Many Hours Selected"));
    EXPECT_EQ(w.txtTime->text(), QStringLiteral("1"));

    // From slot 3 the twelve slots leave room for ten hours, which nine up clicks reach.
    EXPECT_TRUE(UserInput::click(w.optTime[2])); // 08:00am: ten hours fit
    for (int i = 0; i < 9; ++i)
        EXPECT_TRUE(UserInput::click(w.updnTime->upButton()));
    EXPECT_EQ(w.txtTime->text(), QStringLiteral("10"));
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("Not enough Hours in a Day!!!"));
    EXPECT_TRUE(UserInput::click(w.updnTime->upButton()));
    // A refused eleventh hour sets the count back to 1, not 10.
    EXPECT_EQ(w.hourCount(), 1);

    EXPECT_TRUE(UserInput::click(w.updnTime->upButton()));
    // Changing the start time also sets the count back to 1.
    EXPECT_TRUE(UserInput::click(w.optTime[3])); // another start time
    EXPECT_EQ(w.txtTime->text(), QStringLiteral("1"));
    EXPECT_TRUE(w.txtTime->isReadOnly());
}

TEST_F(Recurring, RangeWalkTable)
{
    struct Case
    {
        const char* what;
        QDate start, end;
        int frequency, weekday;
        QStringList expected;
    };
    // Frequency 0 steps 7 days from the start, 1 steps 14 days, 2 takes each given weekday (5 is
    // Friday) and -1 gives nothing. The end date is included. Dates before today are dropped, so a
    // start of 12/7 keeps 12/14, 12/21 and 12/28.
    const Case cases[] = {
        {"weekly, five Mondays",
         QDate(2026, 12, 14),
         QDate(2027, 1, 11),
         0,
         0,
         {"12/14/2026", "12/21/2026", "12/28/2026", "1/4/2027", "1/11/2027"}},
        {"every 14 days, six weeks",
         QDate(2026, 12, 15),
         QDate(2027, 1, 26),
         1,
         0,
         {"12/15/2026", "12/29/2026", "1/12/2027", "1/26/2027"}},
        {"Fridays, end inclusive and never past it",
         QDate(2026, 12, 14),
         QDate(2027, 1, 1),
         2,
         5,
         {"12/18/2026", "12/25/2026", "1/1/2027"}},
        {"Fridays, end on a Thursday",
         QDate(2026, 12, 14),
         QDate(2026, 12, 31),
         2,
         5,
         {"12/18/2026", "12/25/2026"}},
        {"end before start", QDate(2026, 12, 20), QDate(2026, 12, 17), 0, 0, {}},
        {"past start",
         QDate(2026, 12, 7),
         QDate(2026, 12, 28),
         0,
         0,
         {"12/14/2026", "12/21/2026", "12/28/2026"}},
        {"no frequency", QDate(2026, 12, 14), QDate(2026, 12, 28), -1, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList got;
        for (const QDate& d :
             frmReccuringEvents::RangeDates(c.start, c.end, c.frequency, c.weekday, kToday))
            got << TextForms::shortDate(d);
        EXPECT_EQ(got, c.expected);
    }
}

TEST_F(Recurring, CreateWithoutFrequencySaysWhyAndListsNothing)
{
    frmReccuringEvents& w = ready();
    // CmdButton[4] uncovers the range frame and CmdButton[5] walks it.
    EXPECT_TRUE(UserInput::click(w.CmdButton[4]));
    EXPECT_TRUE(w.fraRange->isVisibleTo(&w));
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("Click a Frequency Button"));
    EXPECT_TRUE(UserInput::click(w.CmdButton[5]));
    EXPECT_TRUE(listed(w).isEmpty());
    // Nothing was booked, so no slip file was written.
    EXPECT_FALSE(isFile(QStringLiteral("/Slips.txt")));
}

TEST_F(Recurring, TheEventIsLockedFromTheFirstDate)
{
    frmReccuringEvents& w = ready();
    EXPECT_TRUE(UserInput::click(w.optTime[5]));
    click(w, QDate(2026, 12, 15));
    click(w, QDate(2026, 12, 16));
    // Listing the first date locks the crew, the start time and the hours.
    EXPECT_FALSE(w.lstAssignto->isEnabled());
    EXPECT_FALSE(w.fraTime->isEnabled());
    EXPECT_FALSE(w.updnTime->isEnabled());
    w.lstEventDates->setCurrentRow(1);
    // The first click removes row 1, the second removes the row that is left.
    EXPECT_TRUE(UserInput::click(w.CmdButton[1]));
    EXPECT_TRUE(UserInput::click(w.CmdButton[1]));
    EXPECT_TRUE(listed(w).isEmpty());
    EXPECT_FALSE(w.CmdButton[1]->isEnabled());
    // Removing every date keeps the lock; only Clear All lifts it.
    EXPECT_FALSE(w.fraTime->isEnabled());
    EXPECT_TRUE(UserInput::click(w.CmdButton[0]));
    EXPECT_TRUE(w.fraTime->isEnabled());
    EXPECT_TRUE(w.lstAssignto->isEnabled());
    EXPECT_TRUE(w.optTime[2]->isChecked());
    // After Clear All the start is optTime[2], 08:00am, which startSlot() reports as 2.
    EXPECT_EQ(w.startSlot(), 2);
}

TEST_F(Recurring, NoCustomerClearsTheSelectedCustomerAndShowsTheCalendar)
{
    selectCustomer();
    frmReccuringEvents& w = open();
    EXPECT_TRUE(UserInput::click(w.optNoCustomer));
    EXPECT_TRUE(program().vars().gSelName.isEmpty());
    EXPECT_TRUE(program().vars().gSelAcctNo.isEmpty());
    EXPECT_FALSE(w.fraOptions->isVisibleTo(&w));
    EXPECT_TRUE(w.EventCalendar->isVisibleTo(&w));
}

TEST_F(Recurring, WithoutACustomerTheInvoiceCategoryAsksForOne)
{
    frmReccuringEvents& w = open();
    EXPECT_TRUE(w.optInvoice->isChecked());
    // The invoice category is checked by default and needs a customer before Continue is allowed.
    EXPECT_FALSE(w.cmdContinue->isEnabled());
    // The customer window, shown beside this one, hands the customer back
    // and shows this window again.
    CustomerWindow& picker = program().form<CustomerWindow>();
    // Customer picking goes to a callback here, which shows the CustomerWindow.
    w.setCustomerPicker([&] { picker.Show(); });
    EXPECT_TRUE(UserInput::click(w.cmdCustomer));
    settle();
    // While the customer is picked, the screen mode records that this window asked for it, and the
    // window stays visible.
    EXPECT_EQ(program().vars().gScreenMode, ScreenMode::RecurringEvents);
    EXPECT_TRUE(w.isVisible());
    selectCustomer();
    picker.Hide();
    // Showing the window again is the new activation that reads the chosen customer.
    w.Show();
    settle();
    EXPECT_TRUE(w.cmdContinue->isEnabled());
    EXPECT_TRUE(w.txtCustomer->toPlainText().contains(QStringLiteral("Greenway Properties")));
    // The address ends with two spaces before the state and none before the zip.
    EXPECT_TRUE(w.txtCustomer->toPlainText().endsWith(QStringLiteral("Springfield  IL62701")));
}

TEST_F(Recurring, ThreeInvoicedDatesGetConsecutiveSlipNumbers)
{
    frmReccuringEvents& w = ready();
    // Each date is a single hour at the default 08:00am start, for crew 1.
    for (const QDate& d : {QDate(2026, 12, 15), QDate(2026, 12, 16), QDate(2026, 12, 17)})
        click(w, d);
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("Events have been Scheduled"));
    EXPECT_TRUE(UserInput::click(w.CmdButton[2]));
    const QList<SlipRecord> slips = records(get(QStringLiteral("/Slips.txt")));
    ASSERT_EQ(slips.size(), 3);
    const QStringList numbers{QStringLiteral("SA348-1"), QStringLiteral("SA348-2"),
                              QStringLiteral("SA348-3")};
    for (int i = 0; i < 3; ++i) {
        const QDate d = QDate(2026, 12, 15 + i);
        EXPECT_EQ(slips[i].SlipNo, numbers[i]);
        EXPECT_EQ(slips[i].EventDate, TextForms::shortDate(d));
        EXPECT_EQ(slips[i].EventType, QStringLiteral("Service"));
        // The record stores the start as "3", and its text lands in day index 2.
        EXPECT_EQ(slips[i].StartSlot, QStringLiteral("3"));
        EXPECT_EQ(slips[i].Team, QStringLiteral("1"));
        EXPECT_EQ(slips[i].AcctNo, QStringLiteral("1001"));
        EXPECT_EQ(slips[i].Amount, QStringLiteral("$0.00"));
        EXPECT_EQ(slips[i].Reason, QStringLiteral("Weekly lawn care"));
        EXPECT_EQ(day(1, d)[2], numbers[i] + QStringLiteral(" Greenway Properties"));
    }
    // The counter is kept at once, without going through the menu button.
    EXPECT_EQ(get(QStringLiteral("/Counter.txt")), "\"348\",4\r\n");
    EXPECT_TRUE(listed(w).isEmpty()); // the window is reset
}

TEST_F(Recurring, ASecondSlotBusyBooksTheFirstAndListsTheConflict)
{
    DaySlots busy = freeSlots();
    // Index 4 is the 10:00 slot. It is booked only after the date was listed, so listing it was
    // allowed.
    busy[4] = QStringLiteral("Recurring Event - Staff meeting"); // 10:00
    frmReccuringEvents& w = ready(&frmReccuringEvents::optNonBillable);
    EXPECT_TRUE(UserInput::click(w.optTime[3])); // 09:00am
    EXPECT_TRUE(UserInput::click(w.updnTime->upButton()));
    click(w, QDate(2026, 12, 15));
    putDay(1, QDate(2026, 12, 15), busy); // booked meanwhile, from the board
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("Events have been Scheduled"));
    EXPECT_TRUE(UserInput::click(w.CmdButton[2]));
    DaySlots expected = busy;
    // Only the free first hour, index 3, is written; the busy second hour is kept and listed as a
    // conflict.
    expected[3] = QStringLiteral("Recurring Event - Greenway Properties");
    EXPECT_EQ(day(1, QDate(2026, 12, 15)), expected);
    EXPECT_TRUE(w.fraConflict->isVisibleTo(&w));
    ASSERT_EQ(w.fgConflict->rowCount(), 3);
    EXPECT_EQ(w.fgConflict->item(1, 0)->text(), QStringLiteral("12/15/2026"));
    EXPECT_EQ(w.fgConflict->item(1, 1)->text(), QStringLiteral("10:00am"));
    const QList<SlipRecord> meetings = records(get(QStringLiteral("/Meetings.txt")));
    ASSERT_EQ(meetings.size(), 1);
    EXPECT_EQ(meetings[0].EventType, QStringLiteral("Meeting"));
    // The meeting stores the two hours asked for, although only one was booked. A non-billable
    // event writes no slip file.
    EXPECT_EQ(meetings[0].Duration, QStringLiteral("2"));
    EXPECT_FALSE(isFile(QStringLiteral("/Slips.txt")));
}

TEST_F(Recurring, ADateWithEverySlotBusyGetsNoRecordAndNoNumber)
{
    DaySlots busy = freeSlots();
    busy[2] = QStringLiteral("SA349-1 Someone");
    frmReccuringEvents& w = ready();
    click(w, QDate(2026, 12, 15));
    // The only hour asked for, 08:00 at index 2, is taken after the date was listed.
    putDay(1, QDate(2026, 12, 15), busy);
    EXPECT_TRUE(UserInput::click(w.CmdButton[2]));
    EXPECT_TRUE(dialogs().messages().empty()); // no success reported
    EXPECT_TRUE(w.lblNothingScheduled->isVisibleTo(&w));
    EXPECT_TRUE(w.fraConflict->isVisibleTo(&w));
    EXPECT_EQ(w.fgConflict->item(1, 0)->text(), QStringLiteral("12/15/2026"));
    EXPECT_EQ(w.fgConflict->item(1, 1)->text(), QStringLiteral("08:00am"));
    EXPECT_EQ(records(get(QStringLiteral("/Slips.txt"))).size(), 0);
    // No record was written, so the number SA348-1 is still unused and the counter stays at 1.
    EXPECT_EQ(program().vars().gSlipNo, QStringLiteral("SA348-1"));
    EXPECT_EQ(get(QStringLiteral("/Counter.txt")), "\"348\",1\r\n");
    EXPECT_EQ(day(1, QDate(2026, 12, 15)), busy);
}

// Forty invoiced dates; the program dies at the twentieth (here: while its
// day file cannot be read and the window says so).
TEST_F(Recurring, AFortyDateScheduleStoppedMidwayLeavesTheCounterAheadOfEveryNumber)
{
    // Written so the restarted program finds the crews.
    put(QStringLiteral("/Assignto.txt"), "\"North Crew\"\r\n\"South Crew\"\r\n");
    frmReccuringEvents& w = ready();
    QList<QDate> dates;
    // Forty weekdays, starting the day after kToday.
    for (QDate d(2026, 12, 15); dates.size() < 40; d = d.addDays(1)) {
        if (d.dayOfWeek() <= 5)
            dates << d;
    }
    for (const QDate& d : dates)
        click(w, d);
    ASSERT_EQ(listed(w).size(), 40);
    QFile::remove(path(dayName(1, dates[19])));
    // A folder in place of the twentieth day file makes reading it fail.
    ASSERT_TRUE(QDir().mkpath(path(dayName(1, dates[19]))));

    const QString crashed = folder() + QStringLiteral(".crashed");
    // Copies the files while the failure box is up, so the copy holds the state of a run that died
    // at that moment.
    dialogs().whileShown([&](const MessageRequest& box) {
        if (box.text.contains(QStringLiteral("could not be read")))
            copyFolder(folder(), crashed);
    });
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("could not be read"));
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("Events have been Scheduled"));
    EXPECT_TRUE(UserInput::click(w.CmdButton[2]));

    // What the crash left: nineteen slips, each in its day, and the counter
    // past the last of them.
    const QList<SlipRecord> slips = records(TestFiles::get(crashed + QStringLiteral("/Slips.txt")));
    ASSERT_EQ(slips.size(), 19);
    for (int i = 0; i < 19; ++i) {
        EXPECT_EQ(slips[i].SlipNo, QStringLiteral("SA348-%1").arg(i + 1));
        EXPECT_EQ(ReadDaySchedule(crashed + dayName(1, dates[i])).value()[2],
                  slips[i].SlipNo + QStringLiteral(" Greenway Properties"));
    }
    // The counter was already past each of the nineteen numbers, at suffix 20.
    EXPECT_EQ(TestFiles::get(crashed + QStringLiteral("/Counter.txt")), "\"348\",20\r\n");

    // Started again, the next event gets the next number.
    StartedAgain again = startAgain(crashed, QDateTime(kToday, QTime(10, 5)));
    again.program->vars().gSelName = QStringLiteral("Greenway Properties");
    frmReccuringEvents& next = again.program->form<frmReccuringEvents>();
    next.Show();
    // Runs the activation that Show() queued, which reads the selected customer.
    again.program->forms().processPendingActivations();
    EXPECT_TRUE(UserInput::click(next.cmdContinue));
    next.cboEventTitle->setEditText(QStringLiteral("Weekly lawn care"));
    UserInput::clickDate(next.EventCalendar, QDate(2027, 3, 1));
    again.dialogs->expectMessage(MsgResult::OK, QStringLiteral("Events have been Scheduled"));
    EXPECT_TRUE(UserInput::click(next.CmdButton[2]));
    EXPECT_TRUE(again.dialogs->scriptUsed());
    const QList<SlipRecord> after = records(TestFiles::get(crashed + QStringLiteral("/Slips.txt")));
    ASSERT_EQ(after.size(), 20);
    // The restarted run continues from the saved counter without reusing any of the nineteen
    // numbers.
    EXPECT_EQ(after.last().SlipNo, QStringLiteral("SA348-20"));
    next.Unload();
    // Unloading and running the pending activations leaves the restarted program with no work
    // queued.
    again.program->forms().processPendingActivations();
}

TEST_F(Recurring, ARecordThatCannotBeWrittenIsSaidAndNothingIsReportedScheduled)
{
    for (const bool invoiced : {true, false}) {
        SCOPED_TRACE(invoiced ? "invoiced" : "no invoice");
        const QString file =
            invoiced ? QStringLiteral("/Slips.txt") : QStringLiteral("/Meetings.txt");
        // A folder where the records file should be makes the write fail.
        ASSERT_TRUE(QDir().mkpath(path(file)));
        frmReccuringEvents& w = ready(invoiced ? nullptr : &frmReccuringEvents::optNonBillable);
        click(w, QDate(2026, 12, 15));
        click(w, QDate(2026, 12, 16));
        dialogs().expectMessage(MsgResult::OK,
                                QStringLiteral("could not be Saved, so the Event was not "
                                               "Scheduled on 12/15/2026 and the dates after it"));
        EXPECT_TRUE(UserInput::click(w.CmdButton[2]));
        EXPECT_FALSE(
            dialogs().messageTexts().contains(QStringLiteral("Events have been Scheduled")));
        // Neither day file got the event, and the counter did not move.
        EXPECT_EQ(day(1, QDate(2026, 12, 15)), freeSlots());
        EXPECT_EQ(day(1, QDate(2026, 12, 16)), freeSlots());
        EXPECT_EQ(program().vars().gSlipNo, QStringLiteral("SA348-1"));
        EXPECT_EQ(get(QStringLiteral("/Counter.txt")), "\"348\",1\r\n");
        EXPECT_TRUE(w.lblNothingScheduled->isVisibleTo(&w));
        // Removes the folder and hides the window so the next pass opens it again from the start.
        QDir(path(file)).removeRecursively();
        w.Hide();
    }
}

TEST_F(Recurring, AnUnreadableDayIsSaidSkippedAndNeverWrittenOver)
{
    frmReccuringEvents& w = ready();
    click(w, QDate(2026, 12, 15));
    click(w, QDate(2026, 12, 16));
    QFile::remove(path(dayName(1, QDate(2026, 12, 15))));
    ASSERT_TRUE(QDir().mkpath(path(dayName(1, QDate(2026, 12, 15)))));
    dialogs().expectMessage(MsgResult::OK,
                            QStringLiteral("The Schedule of North Crew for 12/15/2026 could not be "
                                           "read"));
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("Events have been Scheduled"));
    EXPECT_TRUE(UserInput::click(w.CmdButton[2]));
    // The skipped day is left as it was, still a folder.
    EXPECT_TRUE(QFileInfo(path(dayName(1, QDate(2026, 12, 15)))).isDir());
    const QList<SlipRecord> slips = records(get(QStringLiteral("/Slips.txt")));
    ASSERT_EQ(slips.size(), 1);
    EXPECT_EQ(slips[0].SlipNo, QStringLiteral("SA348-1"));
    // The number goes to the next date that could be read; none was spent on the skipped one.
    EXPECT_EQ(slips[0].EventDate, QStringLiteral("12/16/2026"));
}

TEST_F(Recurring, ANoCustomerEventWithALongTitle)
{
    frmReccuringEvents& w = open();
    EXPECT_TRUE(UserInput::click(w.optNoCustomer));
    const QString title = QStringLiteral("Quarterly safety, training"); // 26 characters
    ASSERT_EQ(title.size(), 26);
    w.cboEventTitle->setEditText(title);
    click(w, QDate(2026, 12, 15));
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("Events have been Scheduled"));
    EXPECT_TRUE(UserInput::click(w.CmdButton[2]));
    // The day slot holds the whole title after "Recurring Event - ".
    EXPECT_EQ(day(1, QDate(2026, 12, 15))[2], QStringLiteral("Recurring Event - ") + title);
    const QList<SlipRecord> meetings = records(get(QStringLiteral("/Meetings.txt")));
    ASSERT_EQ(meetings.size(), 1);
    // The event type keeps only the first ten characters, trimmed. Name and reason keep the whole
    // title.
    EXPECT_EQ(meetings[0].EventType, title.left(10).trimmed()); // "Quarterly " as stored
    EXPECT_EQ(meetings[0].Name, title);
    EXPECT_EQ(meetings[0].Reason, title);
    EXPECT_TRUE(meetings[0].AcctNo.isEmpty());
    EXPECT_TRUE(meetings[0].Tel.isEmpty());
    // With no customer there is no account, telephone or slip number.
    EXPECT_TRUE(meetings[0].SlipNo.isEmpty());
}

TEST_F(Recurring, AWeeklyRangeBooksEachWeekAcrossTheYearEnd)
{
    frmReccuringEvents& w = ready();
    EXPECT_TRUE(UserInput::click(w.CmdButton[4]));
    // optDays[2] picks the weekday mode and row 2 of lstDays is Tuesday.
    EXPECT_TRUE(UserInput::click(w.optDays[2]));
    EXPECT_TRUE(UserInput::clickRow(w.lstDays, 2)); // Tuesday
    w.dtStart->setDate(QDate(2026, 12, 14));
    w.dtEnd->setDate(QDate(2027, 2, 14));
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("Events have been Scheduled"));
    EXPECT_TRUE(UserInput::click(w.CmdButton[5]));
    const QList<SlipRecord> slips = records(get(QStringLiteral("/Slips.txt")));
    // The Tuesdays from 12/15/2026 to 2/9/2027 make nine dates. Those after the year end go to the
    // 2027 folders.
    ASSERT_EQ(slips.size(), 9);
    for (int i = 0; i < 9; ++i) {
        const QDate d = QDate(2026, 12, 15).addDays(7 * i);
        EXPECT_EQ(slips[i].EventDate, TextForms::shortDate(d));
        EXPECT_EQ(day(1, d)[2], slips[i].SlipNo + QStringLiteral(" Greenway Properties"));
    }
}

TEST_F(Recurring, ScreenshotWithDatesListed)
{
    frmReccuringEvents& w = ready();
    for (const QDate& d : {QDate(2026, 12, 15), QDate(2026, 12, 22), QDate(2026, 12, 29)})
        click(w, d);
    Screenshots shots;
    Screenshots::shoot(w, QStringLiteral("frmReccuringEvents-dates"));
    expectLayoutClean(w);
    expectControlsNamed(w);
}

} // namespace
