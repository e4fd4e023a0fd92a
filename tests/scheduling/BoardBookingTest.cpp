/*
 * Tests the scheduling board through a fixture that opens it in service-slip or meeting mode. The
 * fixture also scripts dialogs, controls the clock, and reads and writes the data folder. A
 * booking is a run of hourly slots on one team's day. The user picks a team, sets the hours and
 * clicks a start row. Save then writes the day file, stores the slip or meeting record and
 * advances the slip number. Refused placements, clears, reloads and failed saves must leave the
 * grid and files unchanged.
 */
#include "BoardFixture.h"
#include "support/UserInput.h"

#include <QFileInfo>

namespace {

using Booking = BoardFixture;

// The text each booked slot shows: the fixture's starting slip number followed by the chosen
// customer's name.
const QString kBooked = QStringLiteral("SA348-1 Jane Doe");

TEST_F(Booking, ServiceSlipOfTwoHoursIsStoredWithItsDayAndNumber)
{
    frmMain& board = open(ScreenMode::ServiceSlip);
    EXPECT_EQ(board.windowTitle(), "Scheduling Screen");
    EXPECT_EQ(board.Calender->selectedDate(), kToday);
    EXPECT_EQ(board.lstTeam->currentText(), "Truck 1");
    // Team index 1 writes to dayPath(2, …), so file team numbers are one above the list index.
    pickTeam(board, 1);
    board.cboService->setEditText(QStringLiteral("Leak"));
    setHours(board, 2);
    clickRow(board, 3);
    EXPECT_EQ(board.slotText(3), kBooked);
    EXPECT_EQ(board.slotText(4), kBooked);
    EXPECT_EQ(board.slotText(5), "No Event Scheduled");

    dialogs().expectMessage(MsgResult::OK,
                            QStringLiteral("Service  Attention SA348-1 has been Scheduled"));
    EXPECT_TRUE(UserInput::click(board.cmdSave));
    settle();
    EXPECT_EQ(dialogs().lastMessage().title, "Confirmation");

    QStringList day = freeDay();
    // Rows count from 1 but the day list from 0, so rows 3 and 4 are entries 2 and 3.
    day[2] = day[3] = kBooked;
    EXPECT_EQ(get(dayPath(2, kToday)), dayBytes(day));
    EXPECT_EQ(get(QStringLiteral("/Slips.txt")),
              booked("Service", "SA348-1", 2, 2, kToday, 3, "Leak").toBytes());
    // After slip SA348-1 the counter holds 348 and 2, and the next slip number becomes SA348-2.
    EXPECT_EQ(get(QStringLiteral("/Counter.txt")), "\"348\",2\r\n");
    EXPECT_EQ(program().vars().gSlipNo, "SA348-2");
    // A successful save hides the board and shows the menu once.
    EXPECT_TRUE(board.isHidden());
    EXPECT_EQ(menuShown, 1);
}

TEST_F(Booking, MeetingNamesItsStartHourAndHasNoSlipNumber)
{
    frmMain& board = open(ScreenMode::Meeting);
    clickRow(board, 3);
    // A meeting's slot text names its start hour, and row 3 gives 08:00.
    const QString meeting = QStringLiteral("Mtg - 08:00 - Jane Doe");
    EXPECT_EQ(board.slotText(3), meeting);
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("Customer Meeting has been Scheduled"));
    EXPECT_TRUE(UserInput::click(board.cmdSave));
    settle();
    QStringList day = freeDay();
    // The meeting fills one slot, goes to Meetings.txt and leaves the slip number unused.
    day[2] = meeting;
    EXPECT_EQ(get(dayPath(1, kToday)), dayBytes(day));
    EXPECT_EQ(get(QStringLiteral("/Meetings.txt")),
              booked("Meeting", "", 1, 1, kToday, 3, meeting).toBytes());
    EXPECT_FALSE(isFile(QStringLiteral("/Slips.txt")) && !get("/Slips.txt").isEmpty());
    EXPECT_EQ(program().vars().gSlipNo, "SA348-1");
}

TEST_F(Booking, ContinuousNumbersAdvanceSlipNoTxt)
{
    // Style 0 takes continuous numbers from SlipNo.txt, so the number is reloaded before the board
    // opens.
    program().config().ckSlipStyle = 0;
    put(QStringLiteral("/SlipNo.txt"), "1234\r\n");
    DarivadiradUniqueRoutines::LoadSlipNumber(program());
    frmMain& board = open(ScreenMode::ServiceSlip);
    clickRow(board, 1);
    EXPECT_EQ(board.slotText(1), "1234 Jane Doe");
    dialogs().expectMessage(MsgResult::OK,
                            QStringLiteral("Service  Attention 1234 has been Scheduled"));
    EXPECT_TRUE(UserInput::click(board.cmdSave));
    settle();
    // Saving advances the stored number by one, from 1234 to 1235.
    EXPECT_EQ(get(QStringLiteral("/SlipNo.txt")), "1235\r\n");
    EXPECT_EQ(SlipRecord::fromBytes(get(QStringLiteral("/Slips.txt"))).SlipNo, "1234");
}

struct Refusal
{
    const char* name;
    int start;
    int hours;
    std::array<const char*, 12> day;
    const char* message; // nullptr: a beep and nothing else
};

class PlacementRefusals : public BoardFixture, public ::testing::WithParamInterface<Refusal>
{
};

TEST_P(PlacementRefusals, LeaveTheGridAsItWas)
{
    const Refusal& c = GetParam();
    // Fills the day's slots from the array, and nullptr entries stay free.
    putDay(1, kToday, c.day);
    frmMain& board = open(ScreenMode::ServiceSlip);
    setHours(board, c.hours);
    // The grid is captured after the hours are set, so only the click could change it.
    const QStringList before = rows(board);
    if (c.message)
        dialogs().expectMessage(MsgResult::OK, QString::fromLatin1(c.message));
    clickRow(board, c.start);
    EXPECT_EQ(rows(board), before);
    if (c.message) {
        EXPECT_EQ(dialogs().lastMessage().title, "Selection Error");
    }
    // Nothing was placed: Schedule asks for a time and writes nothing.
    dialogs().expectMessage(MsgResult::OK,
                            QStringLiteral("You have not selected a Time for this Event"));
    EXPECT_TRUE(UserInput::click(board.cmdSave));
    EXPECT_FALSE(isFile(QStringLiteral("/Slips.txt")) && !get("/Slips.txt").isEmpty());
}

// Row 11 plus three hours would need rows 11 to 13 of only 12. Rows 3 to 5 run into the busy fifth
// slot. A day full of Vacation entries refuses even a single hour.
INSTANTIATE_TEST_SUITE_P(
    Table, PlacementRefusals,
    ::testing::Values(
        Refusal{"PastTheLastSlot", 11, 3, {}, "Hours Requested exceed Hours Remaining this Date"},
        Refusal{"OneBusySlotInTheRange",
                3,
                3,
                {nullptr, nullptr, nullptr, nullptr, "SA1 Bob"},
                "Event already Scheduled Here"},
        Refusal{"BlockedDay",
                1,
                1,
                {"Vacation", "Vacation", "Vacation", "Vacation", "Vacation", "Vacation", "Vacation",
                 "Vacation", "Vacation", "Vacation", "Vacation", "Vacation"},
                "Event already Scheduled Here"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Booking, TenPlusThreeTakesTheLastThreeSlots)
{
    frmMain& board = open(ScreenMode::ServiceSlip);
    setHours(board, 3);
    // Row 10 with three hours ends exactly on row 12, the last slot, so it is accepted.
    clickRow(board, 10);
    EXPECT_EQ(rows(board).mid(9), QStringList({kBooked, kBooked, kBooked}));
}

TEST_F(Booking, SecondPlacementBeepsAndChangesNothing)
{
    frmMain& board = open(ScreenMode::Meeting);
    clickRow(board, 3);
    const QStringList placed = rows(board);
    // A second click while a placement exists beeps with no message and keeps the first placement.
    clickRow(board, 6);
    EXPECT_EQ(rows(board), placed);
    EXPECT_EQ(dialogs().beeps(), 1);
    EXPECT_TRUE(dialogs().messages().empty());
}

TEST_F(Booking, NewHourCountTakesThePlacementBack)
{
    frmMain& board = open(ScreenMode::ServiceSlip);
    clickRow(board, 3);
    // Changing the hours takes the placement back, so Save asks for a time and writes no day file.
    setHours(board, 2);
    EXPECT_EQ(rows(board), freeDay());
    dialogs().expectMessage(MsgResult::OK,
                            QStringLiteral("You have not selected a Time for this Event"));
    EXPECT_TRUE(UserInput::click(board.cmdSave));
    EXPECT_EQ(dialogs().lastMessage().title, "Click on a Time");
    EXPECT_EQ(dialogs().lastMessage().icon, MsgIcon::Critical);
    EXPECT_EQ(dialogs().beeps(), 1);
    EXPECT_FALSE(QFileInfo::exists(path(dayPath(1, kToday))));
}

TEST_F(Booking, ReloadingTheDayTakesThePlacementBack)
{
    frmMain& board = open(ScreenMode::ServiceSlip);
    clickRow(board, 3);
    // Picking another team reloads the day and drops the placement. Choosing another date does the
    // same below.
    pickTeam(board, 1);
    dialogs().expectMessage(MsgResult::OK,
                            QStringLiteral("You have not selected a Time for this Event"));
    EXPECT_TRUE(UserInput::click(board.cmdSave));

    clickRow(board, 3);
    clickDate(board, kToday.addDays(1));
    dialogs().expectMessage(MsgResult::OK,
                            QStringLiteral("You have not selected a Time for this Event"));
    EXPECT_TRUE(UserInput::click(board.cmdSave));
    EXPECT_FALSE(QFileInfo::exists(path(dayPath(1, kToday))));
    EXPECT_FALSE(QFileInfo::exists(path(dayPath(2, kToday))));
    EXPECT_FALSE(QFileInfo::exists(path(dayPath(1, kToday.addDays(1)))));
    EXPECT_FALSE(isFile(QStringLiteral("/Slips.txt")) && !get("/Slips.txt").isEmpty());
}

TEST_F(Booking, PastDateBecomesTodayWithBeepAndMessage)
{
    frmMain& board = open(ScreenMode::ServiceSlip);
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("Your Calendar Selection is Invalid"));
    // A date before today is refused: the calendar returns to today with a beep and the scripted
    // message.
    clickDate(board, kToday.addDays(-3));
    EXPECT_EQ(board.Calender->selectedDate(), kToday);
    EXPECT_EQ(dialogs().beeps(), 1);
}

TEST_F(Booking, PastDateWithoutAlarmsOrPromptsIsQuiet)
{
    // With alarms and prompts off, the same refusal happens with no beep and no message, since
    // none is scripted.
    program().vars().gAlarms = false;
    program().vars().gPrompts = false;
    frmMain& board = open(ScreenMode::ServiceSlip);
    clickDate(board, kToday.addDays(-3));
    EXPECT_EQ(board.Calender->selectedDate(), kToday);
    EXPECT_EQ(dialogs().beeps(), 0);
}

struct DefaultDate
{
    const char* name;
    QDateTime now;
    QDate shown;
};

class DefaultDates : public BoardFixture, public ::testing::WithParamInterface<DefaultDate>
{
};

TEST_P(DefaultDates, FollowTheEveningRuleAndTheWorkWeek)
{
    clock().set(GetParam().now);
    frmMain& board = open(ScreenMode::ServiceSlip);
    EXPECT_EQ(board.Calender->selectedDate(), GetParam().shown);
    EXPECT_EQ(program().vars().gWorkDate, GetParam().shown);
}

// Before 20:00 today is shown, and from 20:00 the next day. The cases named for Saturday and
// Friday evening both land on the following Monday.
INSTANTIATE_TEST_SUITE_P(
    Table, DefaultDates,
    ::testing::Values(DefaultDate{"MorningIsToday", QDateTime(QDate(2026, 12, 14), QTime(19, 59)),
                                  QDate(2026, 12, 14)},
                      DefaultDate{"EveningIsTomorrow", QDateTime(QDate(2026, 12, 14), QTime(20, 0)),
                                  QDate(2026, 12, 15)},
                      DefaultDate{"SaturdayIsMonday", QDateTime(QDate(2026, 12, 19), QTime(10, 0)),
                                  QDate(2026, 12, 21)},
                      DefaultDate{"FridayEveningIsMonday",
                                  QDateTime(QDate(2026, 12, 18), QTime(21, 0)),
                                  QDate(2026, 12, 21)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Booking, ClearAsksAndRewritesTheDayAtOnce)
{
    putDay(1, kToday, {nullptr, "SA1 Bob"});
    frmMain& board = open(ScreenMode::ServiceSlip);
    // Places row 5 after the existing booking in row 2. Clear asks first, and answering No keeps
    // the placement.
    clickRow(board, 5);
    dialogs().expectMessage(MsgResult::No,
                            QStringLiteral("This will reset the time selected for this event"));
    EXPECT_TRUE(UserInput::click(board.cmdClear));
    EXPECT_EQ(board.slotText(5), kBooked);
    EXPECT_EQ(dialogs().lastMessage().title, "Clearing Time Slots");
    dialogs().expectMessage(MsgResult::Yes,
                            QStringLiteral("This will reset the time selected for this event"));
    // Yes clears the placement and rewrites the day file at once, without Save, keeping the other
    // booking.
    EXPECT_TRUE(UserInput::click(board.cmdClear));
    EXPECT_EQ(board.slotText(5), "No Event Scheduled");
    QStringList day = freeDay();
    day[1] = QStringLiteral("SA1 Bob");
    EXPECT_EQ(get(dayPath(1, kToday)), dayBytes(day));
}

TEST_F(Booking, UnscheduledSlipIsStoredWithoutTimeOrNumber)
{
    frmMain& board = open(ScreenMode::ServiceSlip);
    clickRow(board, 3);
    // Checking save-unscheduled disables the hours grid. Save then stores the slip in
    // UnscheduledSlips.txt and writes no day file.
    EXPECT_TRUE(UserInput::click(board.ckSaveUnscheduled));
    EXPECT_FALSE(board.fgHours->isEnabled());
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("An Open Slip has been Created"));
    EXPECT_TRUE(UserInput::click(board.cmdSave));
    settle();
    EXPECT_EQ(dialogs().lastMessage().title, "Vorlan Dispatcher");
    const SlipRecord stored = SlipRecord::fromBytes(get(QStringLiteral("/UnscheduledSlips.txt")));
    EXPECT_EQ(stored.SlipNo, "SA348-1");
    EXPECT_EQ(stored.Name, "Jane Doe");
    EXPECT_EQ(stored.Reason, "Leak");
    EXPECT_FALSE(QFileInfo::exists(path(dayPath(1, kToday))));
    // The number does not advance, so the next board reuses SA348-1 with the box unchecked and the
    // grid enabled.
    EXPECT_EQ(program().vars().gSlipNo, "SA348-1");
    EXPECT_EQ(menuShown, 1);

    frmMain& again = open(ScreenMode::ServiceSlip);
    EXPECT_EQ(again.BoardSlipNo, "SA348-1");
    EXPECT_TRUE(again.fgHours->isEnabled());
    EXPECT_FALSE(again.ckSaveUnscheduled->isChecked());
}

TEST_F(Booking, EmptyTeamListShowsNothingAndBooksNothing)
{
    // Without Assignto.txt the reloaded team list is empty. Save and Clear are disabled, and
    // clicks place nothing.
    QFile::remove(path(QStringLiteral("/Assignto.txt")));
    DarivadiradUniqueRoutines::LoadAssignments(program());
    frmMain& board = open(ScreenMode::ServiceSlip);
    EXPECT_TRUE(dialogs().messages().empty());
    EXPECT_EQ(board.lstTeam->count(), 0);
    EXPECT_EQ(rows(board), freeDay());
    EXPECT_FALSE(board.cmdSave->isEnabled());
    EXPECT_FALSE(board.cmdClear->isEnabled());
    clickRow(board, 3);
    EXPECT_EQ(rows(board), freeDay());
}

TEST_F(Booking, QuoteInTheCustomerNameNeverReachesTheFiles)
{
    chooseCustomer(QStringLiteral("Bob \"The Plumber\" Ray"));
    frmMain& board = open(ScreenMode::ServiceSlip);
    clickRow(board, 2);
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("has been Scheduled"));
    EXPECT_TRUE(UserInput::click(board.cmdSave));
    // Double quotes in the name become single quotes, because each slot text is stored between
    // double quotes.
    EXPECT_TRUE(get(dayPath(1, kToday)).contains("\"SA348-1 Bob 'The Plumber' Ray\"\r\n"));
    EXPECT_EQ(SlipRecord::fromBytes(get(QStringLiteral("/Slips.txt"))).Name,
              "Bob 'The Plumber' Ray");
}

TEST_F(Booking, BookingIntoNextYearMakesItsFoldersFirst)
{
    // With the 2027 folder gone, choosing a date in that year must create the year and team
    // folders before any save.
    ASSERT_TRUE(QDir(path(QStringLiteral("/2027"))).removeRecursively());
    frmMain& board = open(ScreenMode::ServiceSlip);
    const QDate next(2027, 1, 4);
    clickDate(board, next);
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("/2027/Team#1"))).isDir());
    clickRow(board, 1);
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("has been Scheduled"));
    EXPECT_TRUE(UserInput::click(board.cmdSave));
    EXPECT_TRUE(get(dayPath(1, next)).startsWith("\"SA348-1 Jane Doe\""));
    // The event date is stored as month/day/year without leading zeros.
    EXPECT_EQ(SlipRecord::fromBytes(get(QStringLiteral("/Slips.txt"))).EventDate, "1/4/2027");
}

TEST_F(Booking, FailedDaySaveIsReportedAndStoresNoRecord)
{
    frmMain& board = open(ScreenMode::ServiceSlip);
    clickRow(board, 1);
    // The team's folder cannot be made: a file stands in its place.
    ASSERT_TRUE(QDir(path(QStringLiteral("/2026/Team#1"))).removeRecursively());
    // A plain file at the team folder's path makes the day save fail. No slip record is stored,
    // the number stays and the board stays open.
    put(QStringLiteral("/2026/Team#1"), "not a folder");
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("could not be Saved"));
    EXPECT_TRUE(UserInput::click(board.cmdSave));
    EXPECT_FALSE(isFile(QStringLiteral("/Slips.txt")) && !get("/Slips.txt").isEmpty());
    EXPECT_EQ(program().vars().gSlipNo, "SA348-1");
    EXPECT_FALSE(board.isHidden());
}

TEST_F(Booking, NoSlipNumberLeftBooksNothing)
{
    frmMain& board = open(ScreenMode::ServiceSlip);
    // Both the program's and the board's slip numbers are emptied, so Save reports none left and
    // writes nothing.
    program().vars().gSlipNo.clear();
    board.BoardSlipNo.clear();
    clickRow(board, 1);
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("no Slip Number left"));
    EXPECT_TRUE(UserInput::click(board.cmdSave));
    EXPECT_FALSE(QFileInfo::exists(path(dayPath(1, kToday))));
    EXPECT_FALSE(isFile(QStringLiteral("/Slips.txt")) && !get("/Slips.txt").isEmpty());
}

TEST_F(Booking, CustomerBoxShowsTheChosenCustomerAndCannotBeChanged)
{
    frmMain& board = open(ScreenMode::Meeting);
    EXPECT_TRUE(UserInput::chooseMenu(board.mnuCustomer));
    EXPECT_FALSE(board.fraCustomer->isHidden());
    EXPECT_TRUE(board.fraTime->isHidden());
    // Each address line is indented by three spaces after a leading newline. Clicking inside only
    // shows a message.
    EXPECT_EQ(board.txtAccount->toPlainText(),
              "\n   Jane Doe\n   12 Elm Street\n   Apt 4\n   Springfield, IL\n   217-555-0100");
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("Customer Data cannot be Altered"));
    EXPECT_TRUE(UserInput::clickInside(board.txtAccount));
    EXPECT_EQ(dialogs().lastMessage().title, "Customer Info");
}

TEST_F(Booking, TeamStepperStopsAtBothEnds)
{
    frmMain& board = open(ScreenMode::ServiceSlip);
    // The stepper stands in the team calendar.
    EXPECT_TRUE(UserInput::chooseMenu(board.mnuTeamCal));
    // Down at the first team stays at index 0. Three Ups stop at index 2, and gTeam follows as
    // "3".
    UserInput::clickDown(board.UpDnTeam);
    EXPECT_EQ(board.lstTeam->currentIndex(), 0);
    UserInput::clickUp(board.UpDnTeam);
    UserInput::clickUp(board.UpDnTeam);
    UserInput::clickUp(board.UpDnTeam);
    EXPECT_EQ(board.lstTeam->currentIndex(), 2);
    EXPECT_EQ(program().vars().gTeam, "3");
}

TEST_F(Booking, ABookingIsThereAfterTheProgramStartsAgain)
{
    frmMain& board = open(ScreenMode::ServiceSlip);
    pickTeam(board, 2);
    clickRow(board, 7);
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("has been Scheduled"));
    EXPECT_TRUE(UserInput::click(board.cmdSave));
    settle();
    // Unload closes the board. A fresh board for another customer must read the booking back from
    // the files for team index 2.
    board.Unload();
    settle();
    chooseCustomer(QStringLiteral("Someone Else"));
    frmMain& fresh = open(ScreenMode::Meeting);
    pickTeam(fresh, 2);
    EXPECT_EQ(fresh.slotText(7), kBooked);
}

} // namespace

namespace {

TEST_F(Booking, ADayChosenWithTheKeyboardIsLoadedLikeAClickedOne)
{
    putDay(3, kToday.addDays(1), {"SA1 Bob"});
    frmMain& board = open(ScreenMode::ServiceSlip);
    pickTeam(board, 2);
    clickRow(board, 5);
    // The arrow keys move the calendar's selection without a click.
    board.Calender->setSelectedDate(kToday.addDays(1));
    EXPECT_EQ(board.slotText(1), "SA1 Bob");
    EXPECT_EQ(board.SelectedEvent, "No Slot Selected");
    EXPECT_EQ(program().vars().gWorkDate, kToday.addDays(1));
}

} // namespace
