#include "BoardFixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>

#include "support/TestSlips.h"
#include "support/UserInput.h"
#include "telephony/frmDialer.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>

namespace {

using DayView = BoardFixture;

SlipRecord record(const char* type, const char* slipNo, int team, QDate date, int start, int hours,
                  const char* name, const char* tel, const char* reason = "Leak")
{
    SlipRecord r = serviceSlip(QString::fromLatin1(slipNo), team, date, start, hours);
    r.EventType = QString::fromLatin1(type);
    r.Reason = QString::fromLatin1(reason);
    r.Status = QStringLiteral("Scheduled");
    setSpringfieldCustomer(r, QStringLiteral("ACC-") + QString::fromLatin1(name).left(3),
                           QString::fromLatin1(name), QString::fromLatin1(tel));
    return r;
}

TEST_F(DayView, ScanFillsEachSlotFromTheRecordThatOwnsIt)
{
    const QDate day = kToday.addDays(1);
    putDay(2, day,
           {nullptr, nullptr, "SA349-2 Owner", "SA349-2 Owner", nullptr, nullptr,
            "Mtg - 01:00 - Meg", "Mtg - 01:00 - Meg", "Mtg - 01:00 - Meg"});
    SlipRecord badStart = record("Service", "SA349-9", 2, day, 15, 1, "Bad Start", "555-0009");
    SlipRecord stale = record("Service", "SA349-1", 2, day, 3, 1, "Stale Co", "555-0001");
    SlipRecord lastYear =
        record("Service", "SA349-2", 2, day.addYears(-1), 3, 2, "Old Owner", "555-0003");
    SlipRecord owner = record("Service", "SA349-2", 2, day, 3, 2, "Owner", "555-0002", "No heat");
    SlipRecord otherTeam = record("Service", "SA349-2", 1, day, 3, 2, "Elsewhere", "555-0004");
    // Team 12's field holds team 2's digit: it is still another team.
    SlipRecord team12 = record("Service", "SA349-2", 12, day, 3, 2, "Twelve", "555-0012");
    put(QStringLiteral("/Slips.txt"), badStart.toBytes() + stale.toBytes() + lastYear.toBytes() +
                                          team12.toBytes() + owner.toBytes() + otherTeam.toBytes());
    put(QStringLiteral("/Meetings.txt"),
        record("Meeting", "", 2, day, 7, 3, "Meg", "555-0007", "Mtg - 01:00 - Meg").toBytes());

    frmMain& board = open(ScreenMode::WorkSchedules);
    clickDate(board, day);
    pickTeam(board, 1);
    EXPECT_TRUE(UserInput::click(board.cmdView[0]));
    EXPECT_FALSE(board.fraDay->isHidden());
    EXPECT_EQ(board.fraDay->title(), "Work Schedule for Truck 2 12/15/2026");

    // The owner's two slots, the slip number on the first only.
    EXPECT_EQ(board.SlotData[2][SlotTel], "555-0002");
    EXPECT_EQ(board.SlotData[2][SlotName], "Owner");
    EXPECT_EQ(board.SlotData[2][SlotCity], "Springfield, IL 62701");
    EXPECT_EQ(board.SlotData[2][SlotSlipNo], "SA349-2");
    EXPECT_EQ(board.SlotData[2][SlotEventDate], "12/15/2026");
    EXPECT_EQ(board.SlotData[2][SlotAcctNo], "ACC-Own");
    EXPECT_EQ(board.SlotData[3][SlotName], "Owner");
    EXPECT_EQ(board.SlotData[3][SlotSlipNo], "");
    EXPECT_EQ(board.SlotReason[2], QStringLiteral("No heat").leftJustified(30));
    EXPECT_EQ(board.txtHourSlot[2]->toPlainText(),
              "Owner\n1 Main St\nSpringfield,IL\n555-0002\nNo heat");
    EXPECT_EQ(board.txtHourSlot[2]->property("tag").toString(), "Owner");
    EXPECT_EQ(board.Label2[3]->property("tag").toString(), "555-0002");
    // The meeting read after the slips: three slots.
    for (int row : {6, 7, 8})
        EXPECT_EQ(board.SlotData[row][SlotName], "Meg");
    EXPECT_EQ(board.SlotRow, 6);
    // Free slots have no customer.
    for (int row : {0, 1, 4, 5, 9, 10, 11}) {
        EXPECT_EQ(board.SlotData[row][SlotTel], "");
        EXPECT_EQ(board.txtHourSlot[row]->toPlainText(), "\n\n         No Event Scheduled");
    }

    EXPECT_TRUE(UserInput::click(board.cmdView[1]));
    EXPECT_TRUE(board.fraDay->isHidden());
}

TEST_F(DayView, AMeetingKeepsItsRowBesideTheSameCustomersInvoicedRecurringEvent)
{
    // The recurring event was booked from 08:00 for two hours; the meeting
    // held 08:00, so the event took 09:00 alone, and its record still starts
    // at 08:00.
    const QDate day = kToday.addDays(1);
    putDay(1, day, {nullptr, nullptr, "Mtg - 08:00 - Jane Doe", "SA349-1 Jane Doe"});
    put(QStringLiteral("/Slips.txt"),
        record("Service", "SA349-1", 1, day, 3, 2, "Jane Doe", "555-0001", "Weekly service")
            .toBytes());
    put(QStringLiteral("/Meetings.txt"),
        record("Meeting", "", 1, day, 3, 1, "Jane Doe", "555-0001", "Mtg - 08:00 - Jane Doe")
            .toBytes());

    frmMain& board = open(ScreenMode::WorkSchedules);
    clickDate(board, day);
    pickTeam(board, 0);
    EXPECT_TRUE(UserInput::click(board.cmdView[0]));
    EXPECT_EQ(board.SlotReason[2].trimmed(), "Mtg - 08:00 - Jane Doe");
    EXPECT_EQ(board.SlotData[2][SlotSlipNo], "");
    EXPECT_EQ(board.SlotReason[3].trimmed(), "Weekly service");
    EXPECT_EQ(board.SlotData[3][SlotSlipNo], "SA349-1");
    EXPECT_TRUE(board.txtHourSlot[2]->toPlainText().endsWith("Mtg - 08:00 - Jane Doe"));
    EXPECT_TRUE(board.txtHourSlot[3]->toPlainText().endsWith("Weekly service"));
}

// The scan rules out other days and teams by the records' bytes before it
// reads them as texts; every way a stored date or team can be written must
// still be read as the text reading reads it.
TEST_F(DayView, ScanReadsEveryWritingOfTheDateAndTeamAsTheTextDoes)
{
    const QDate day(2027, 1, 5);
    struct Case
    {
        const char* date;
        const char* team;
        bool shown;
    };
    const Case cases[] = {
        {"1/5/2027", "2", true},
        {"01/05/2027", "2", true},
        {"1/05/2027", "2", true},
        {"01/5/2027", "2", true},
        {"\t1/5/2027", "2", true},
        {"1/5/2027\v", "2", true},
        {"\xa0"
         "1/5/2027\f",
         "2", true},
        {"1/5/2027", " 2", true},
        {"1/5/2027", "2\t", true},
        {"1/5/2027",
         "\xa0"
         "2",
         true},
        {"11/5/2027", "2", false},
        {"1/15/2027", "2", false},
        {"1/5/27", "2", false},
        {"1/5/20270", "2", false},
        {"1/5/2027 x", "2", false},
        {"1/5/2027", "12", false},
        {"1/5/2027", "20", false},
        {"1/5/2027", "02", false},
    };
    putDay(2, day, {nullptr, nullptr, "SA5-1 Owner"});
    frmMain& board = open(ScreenMode::WorkSchedules);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "date \"" << c.date << "\" team \"" << c.team << '"');
        SlipRecord slip = record("Service", "SA5-1", 2, day, 3, 1, "Owner", "555-0002");
        slip.EventDate = QString::fromLatin1(c.date);
        slip.Team = QString::fromLatin1(c.team);
        put(QStringLiteral("/Slips.txt"), slip.toBytes());
        clickDate(board, day);
        pickTeam(board, 1);
        EXPECT_TRUE(UserInput::click(board.cmdView[0]));
        EXPECT_EQ(board.SlotData[2][SlotName], c.shown ? "Owner" : "");
        EXPECT_TRUE(UserInput::click(board.cmdView[1]));
    }
}

// A busy office's slip files hold years of records and are read a block at a
// time: the day's records are found wherever they lie, at a block's first or
// last place, in the middle or at the end, and a short last record the file
// was cut at is no booking.
TEST_F(DayView, ScanFindsTheDaysRecordsAnywhereInALargeFile)
{
    const QDate day = kToday.addDays(1);
    // 882 records of 297 bytes fill one block of the read.
    constexpr int kPerBlock = 256 * 1024 / SlipRecord::kLength;
    struct Place
    {
        int at;
        int start;
        const char* name;
    };
    const Place places[] = {{0, 1, "First"},
                            {kPerBlock - 1, 3, "Block End"},
                            {kPerBlock, 5, "Block Start"},
                            {2 * kPerBlock + 17, 7, "Middle"},
                            {3 * kPerBlock + 400, 9, "Last"}};
    QByteArray slips;
    int next = 0;
    for (int n = 0; n <= places[4].at; ++n) {
        if (n == places[next].at) {
            const Place& p = places[next++];
            slips += record("Service", "SA349-1", 2, day, p.start, 1, p.name, "555-0100").toBytes();
        } else {
            // Other days and other teams of the same day.
            slips += record("Service", "SA1-1", n % 3 == 0 ? 1 : 2,
                            n % 3 == 0 ? day : day.addDays(1 + n % 700), 11, 1, "Other", "555-0999")
                         .toBytes();
        }
    }
    // A booking of the day cut short by a crash: no slot is its.
    slips += record("Service", "SA349-1", 2, day, 11, 1, "Cut Short", "555-0101")
                 .toBytes()
                 .left(SlipRecord::kLength / 4);
    put(QStringLiteral("/Slips.txt"), slips);
    putDay(2, day,
           {"SA349-1 First", nullptr, "SA349-1 Block End", nullptr, "SA349-1 Block Start", nullptr,
            "SA349-1 Middle", nullptr, "SA349-1 Last", nullptr, "SA349-1 Cut Short"});

    frmMain& board = open(ScreenMode::WorkSchedules);
    clickDate(board, day);
    pickTeam(board, 1);
    EXPECT_TRUE(UserInput::click(board.cmdView[0]));
    for (const Place& p : places) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(board.SlotData[p.start - 1][SlotName], p.name);
        EXPECT_TRUE(board.txtHourSlot[p.start - 1]->toPlainText().startsWith(p.name));
    }
    EXPECT_EQ(board.SlotData[10][SlotName], "");
    EXPECT_EQ(board.SlotRow, 8);
}

TEST_F(DayView, EveryColumnIsClearedForANewScan)
{
    program().config().cmdAddressCaption = Configuration::kInternationalAddress;
    put(QStringLiteral("/Slips.txt"),
        record("Service", "SA348-5", 1, kToday, 1, 1, "Ann", "555-1").toBytes());
    putDay(1, kToday, {"SA348-5 Ann"});
    frmMain& board = open(ScreenMode::WorkSchedules);
    board.LoadDayDetails();
    EXPECT_EQ(board.SlotData[0][SlotZip], "62701");
    EXPECT_EQ(board.SlotData[0][SlotCity], "Springfield");
    pickTeam(board, 1);
    board.LoadDayDetails();
    EXPECT_EQ(board.SlotData[0][SlotZip], "");
    EXPECT_EQ(board.SlotData[0][SlotAcctNo], "");
}

TEST_F(DayView, HourLabelDialsOnlyWhileThePhoneIsOn)
{
    put(QStringLiteral("/Slips.txt"),
        record("Service", "SA348-5", 1, kToday, 2, 1, "Ann Lee", "555-0101").toBytes());
    putDay(1, kToday, {nullptr, "SA348-5 Ann Lee"});
    frmMain& board = open(ScreenMode::ServiceSlip);
    EXPECT_TRUE(UserInput::click(board.cmdView[0]));
    QString dialedName, dialedNumber;
    int modals = 0;
    program().forms().setModalHandler([&](Form& form) {
        ++modals;
        auto& dialer = static_cast<frmDialer&>(form);
        dialedName = dialer.lblName->text();
        dialedNumber = dialer.lblNumber->text();
        form.Hide();
    });
    program().vars().gPhoneOn = false;
    EXPECT_TRUE(UserInput::click(board.Label2[1]));
    settle();
    EXPECT_EQ(modals, 0);
    program().vars().gPhoneOn = true;
    EXPECT_TRUE(UserInput::click(board.Label2[0])); // nobody booked there
    settle();
    EXPECT_EQ(modals, 0);
    EXPECT_TRUE(UserInput::click(board.Label2[1]));
    EXPECT_EQ(modals, 0); // the press returns; the dialer opens from the event loop
    settle();
    EXPECT_EQ(modals, 1);
    EXPECT_EQ(dialedNumber, "555-0101");
    EXPECT_EQ(dialedName, "Ann Lee");
    // Coming back from the dialer rebuilds the board: the day view is closed.
    EXPECT_TRUE(board.fraDay->isHidden());
}

TEST_F(DayView, MonthCalendarCountsBookedHoursOfTheTeam)
{
    // December 2026 starts on a Tuesday: day 1 in box 2.
    putDay(1, kToday.addDays(2), {"SA1 A", "SA1 A", "Vacation"});
    putDay(1, kToday, {"SA2 B"});
    putDay(1, kToday.addDays(-1), {"SA3 C", "SA3 C"});
    putDay(1, kToday.addDays(3), {});
    putDay(2, kToday.addDays(4), {"SA4 D"});
    frmMain& board = open(ScreenMode::ServiceSlip);
    EXPECT_TRUE(UserInput::chooseMenu(board.mnuTeamCal));
    EXPECT_FALSE(board.fraTeamCal->isHidden());
    EXPECT_EQ(board.txtCurrentDate->text(), "Dec 2026");
    EXPECT_EQ(board.txtCurrentTeam->text(), "Truck 1");
    EXPECT_EQ(board.Text1[0]->text(), "");
    EXPECT_EQ(board.Text1[1]->text(), "");
    EXPECT_EQ(board.Text1[2]->text(), "1");
    const auto box = [&board](int day) { return board.Text1[2 + day - 1]; };
    const QColor red(255, 0, 0), blue(0, 0, 255);
    EXPECT_EQ(box(16)->text(), "3 h");
    EXPECT_EQ(box(16)->palette().color(QPalette::ButtonText), red);
    EXPECT_EQ(box(14)->text(), "1 h");
    EXPECT_EQ(box(13)->text(), "13");
    EXPECT_EQ(box(13)->palette().color(QPalette::ButtonText), blue);
    EXPECT_EQ(box(17)->text(), "17");
    EXPECT_EQ(box(18)->text(), "18");
    EXPECT_EQ(board.Text1[2 + 31]->text(), "");

    UserInput::clickUp(board.UpDnTeam);
    EXPECT_EQ(board.txtCurrentTeam->text(), "Truck 2");
    EXPECT_EQ(box(18)->text(), "1 h");
    EXPECT_EQ(box(16)->text(), "16");

    // A click on a day box picks that day and loads it.
    EXPECT_TRUE(UserInput::clickInside(board.Text1[2 + 21 - 1]));
    EXPECT_TRUE(board.fraTeamCal->isHidden());
    EXPECT_EQ(board.Calender->selectedDate(), QDate(2026, 12, 21));
}

// What a day box means is in its name, not in its colour alone: its date, and
// the hours booked when it shows a count, beginning with the words it shows.
TEST_F(DayView, MonthCalendarBoxesSayTheirDateAndWhatTheirNumberIs)
{
    putDay(1, kToday.addDays(1), {"SA1 A", "SA1 A", "SA1 A", "SA1 A", "SA1 A"});
    putDay(1, kToday.addDays(2), {"SA2 B"});
    putDay(1, kToday.addDays(-1), {"SA3 C", "SA3 C"});
    frmMain& board = open(ScreenMode::ServiceSlip);
    EXPECT_TRUE(UserInput::chooseMenu(board.mnuTeamCal));
    const auto name = [&board](int box) {
        return QAccessible::queryAccessibleInterface(board.Text1[box])->text(QAccessible::Name);
    };
    const auto day = [](int d) { return 2 + d - 1; }; // December 2026 starts on a Tuesday
    EXPECT_EQ(name(0), "No day");
    EXPECT_EQ(name(day(1)), "1 December");
    EXPECT_EQ(name(day(13)), "13 December"); // a past day is not counted
    EXPECT_EQ(name(day(14)), "14 December");
    EXPECT_EQ(name(day(15)), "5 h booked, 15 December");
    EXPECT_EQ(name(day(16)), "1 h booked, 16 December");
    EXPECT_EQ(name(day(31)), "31 December");
    EXPECT_EQ(name(day(32)), "No day");

    UserInput::clickUp(board.UpDnTeam); // another team, nothing booked
    EXPECT_EQ(name(day(15)), "15 December");
    clickDate(board, QDate(2027, 2, 1));
    if (!board.fraTeamCal->isHidden()) {
        EXPECT_TRUE(UserInput::chooseMenu(board.mnuTeamCal));
    }
    EXPECT_TRUE(UserInput::chooseMenu(board.mnuTeamCal));
    EXPECT_EQ(name(1), "1 February"); // February 2027 starts on a Monday
}

TEST_F(DayView, MonthCalendarCountsDaysStoredInAnySpellingAndAnUnreadableDayAsFull)
{
    putDay(1, kToday.addDays(1), {"SA1 A", "SA1 A"});
    // The same team's folder as another program spells it, and a day file
    // in capitals.
    ASSERT_TRUE(QDir(path(QStringLiteral("/2026")))
                    .rename(QStringLiteral("Team#1"), QStringLiteral("TEAM#1")));
    put(QStringLiteral("/2026/TEAM#1/351.TXT"),
        "\"SA2 B\"\r\n\"SA2 B\"\r\n\"SA2 B\"\r\n\"No Event Scheduled\"\r\n");
    // A folder in a day file's place: the day cannot be read, so all of it is busy.
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("/2026/TEAM#1/352.txt"))));
    frmMain& board = open(ScreenMode::ServiceSlip);
    EXPECT_TRUE(UserInput::chooseMenu(board.mnuTeamCal));
    const auto box = [&board](int day) { return board.Text1[2 + day - 1]; };
    EXPECT_EQ(box(15)->text(), "2 h");
    EXPECT_EQ(box(17)->text(), "3 h");
    EXPECT_EQ(box(18)->text(), "12 h");
    EXPECT_EQ(box(19)->text(), "19");
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("/2026/TEAM#1/352.txt"))));
}

enum class Press
{
    Click,
    Space,
    Return,
    Assistive
};

// A day box opens its day: to the keyboard and the desktop it is a button,
// pressed by a click, Space, Return or a screen reader; the keyboard then goes
// on in the day opened, so the next Space stays on the board. On screen a
// count of booked hours carries its unit; a box outside the month is no
// button a person can press.
TEST_F(DayView, MonthCalendarDayBoxesAreButtonsThatOpenTheirDay)
{
    putDay(1, kToday.addDays(2), {"SA1 A", "SA1 A"});
    frmMain& board = open(ScreenMode::ServiceSlip);
    const auto box = [&board](int day) { return board.Text1[2 + day - 1]; };
    const auto face = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w); };
    const std::pair<Press, int> presses[] = {
        {Press::Click, 21}, {Press::Space, 22}, {Press::Return, 23}, {Press::Assistive, 16}};
    for (const auto& [how, day] : presses) {
        SCOPED_TRACE(day);
        EXPECT_TRUE(UserInput::chooseMenu(board.mnuTeamCal));
        ASSERT_FALSE(board.fraTeamCal->isHidden());
        EXPECT_EQ(box(16)->text(), "2 h");
        EXPECT_EQ(box(17)->text(), "17");
        EXPECT_EQ(face(board.Text1[0])->role(), QAccessible::Button);
        EXPECT_FALSE(board.Text1[0]->isEnabled()); // no day there
        QWidget* pressed = box(day);
        ASSERT_EQ(face(pressed)->role(), QAccessible::Button);
        ASSERT_TRUE(pressed->isEnabled());
        pressed->setFocus();
        switch (how) {
        case Press::Click:
            EXPECT_TRUE(UserInput::clickInside(pressed));
            break;
        case Press::Space:
            QTest::keyClick(pressed, Qt::Key_Space);
            break;
        case Press::Return:
            UserInput::pressKey(pressed, Qt::Key_Return);
            break;
        case Press::Assistive: {
            QAccessibleActionInterface* actions = face(pressed)->actionInterface();
            ASSERT_NE(actions, nullptr);
            actions->doAction(QAccessibleActionInterface::pressAction());
            // The desktop's press shows the button down a moment first.
            for (int wait = 0; wait < 50 && !board.fraTeamCal->isHidden(); ++wait)
                QTest::qWait(20);
            break;
        }
        }
        settle();
        EXPECT_TRUE(board.fraTeamCal->isHidden());
        EXPECT_EQ(board.Calender->selectedDate(), QDate(2026, 12, day));
        EXPECT_EQ(board.focusWidget(), board.fgHours);
        if (board.focusWidget())
            QTest::keyClick(board.focusWidget(), Qt::Key_Space);
        settle();
        EXPECT_TRUE(board.isVisible()) << "the next Space left the board";
    }
}

TEST_F(DayView, MonthStartingOnWednesdayPutsDayOneInBoxThree)
{
    frmMain& board = open(ScreenMode::ServiceSlip);
    clickDate(board, QDate(2027, 9, 6));
    EXPECT_TRUE(UserInput::chooseMenu(board.mnuTeamCal));
    EXPECT_EQ(board.Text1[3]->text(), "1");
    EXPECT_TRUE(UserInput::clickInside(board.Text1[9]));
    EXPECT_EQ(board.Calender->selectedDate(), QDate(2027, 9, 7));
}

TEST_F(DayView, TextMessageIsNeverOffered)
{
    frmMain& board = open(ScreenMode::ServiceSlip);
    EXPECT_FALSE(board.cmdSaveTextMessage->isEnabled());
    EXPECT_EQ(board.cmdSaveTextMessage->text(), "Text Message");
}

} // namespace
