/*
 * Tests the four-grid day schedule view against team and day files written into the program's file
 * area. The Display fixture writes the team list to Assignto.txt and one file per team and day,
 * then opens the form. Tests read back the captions, cell text and bold, accessible names and
 * layout. A modal handler plays the user's part in any slip view that a cell click opens. The
 * parameterised SlipView suite checks which record in Slips.txt, Meetings.txt or
 * ProjectRecords.txt a clicked cell text is matched to.
 */
#include "scheduling/frmDisplay.h"
#include "app/VorlanMasterModule.h"
#include "foundation/ConfigFiles.h"
#include "foundation/SlipRecord.h"
#include "foundation/TeamDayStore.h"
#include "platform/UpDown.h"
#include "scheduling/frmSlip.h"
#include "support/AccessibleCheck.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFixture.h"
#include "support/Screens.h"
#include "support/Screenshots.h"
#include "support/TestSlips.h"
#include "support/UserInput.h"
#include "telephony/frmDialer.h"

#include <QAccessible>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTableWidget>
#include <QToolButton>

using namespace DarivadiradUniqueRoutines;

namespace {

// Inputs to record(), as Latin-1 text. Reason and tel have defaults, so a six-field brace list
// like {"SA1-4", "1", "12/14/2026", "3", "4", "Mary Smith"} takes "No heat" and "555-0100".
struct Slip
{
    const char* slipNo;
    const char* team;
    const char* date;
    const char* start;
    const char* hours;
    const char* name;
    const char* reason = "No heat";
    const char* tel = "555-0100";
};

// Builds one service slip record and returns its bytes, so records can be joined with + into a
// whole Slips.txt. The account is "A-" plus the first three letters of the name, so "Mary Smith"
// gives "A-Mar", which the slip-label test expects. Every record gets the street "12 Elm St".
QByteArray record(const Slip& s)
{
    SlipRecord r = serviceSlip(QString::fromLatin1(s.slipNo), QString::fromLatin1(s.team),
                               QString::fromLatin1(s.date), QString::fromLatin1(s.start),
                               QString::fromLatin1(s.hours));
    r.Reason = QString::fromLatin1(s.reason);
    setSpringfieldCustomer(r, QStringLiteral("A-") + QString::fromLatin1(s.name).left(3),
                           QString::fromLatin1(s.name), QString::fromLatin1(s.tel));
    r.Street = QStringLiteral("12 Elm St");
    return r.toBytes();
}

// One quoted line per team, CRLF-ended, "Team 1" up to "Team n". When n is 0 the result is empty.
QByteArray teams(int n)
{
    QByteArray bytes;
    for (int i = 1; i <= n; ++i)
        bytes += "\"Team " + QByteArray::number(i) + "\"\r\n";
    return bytes;
}

// Day files live under year, then team, then day of year. For example, team 1 on 2026-12-14 gives
// "/2026/Team#1/348.txt".
QString dayFile(int team, QDate date)
{
    return QStringLiteral("/%1/Team#%2/%3.txt").arg(date.year()).arg(team).arg(date.dayOfYear());
}

// Starts with every slot free and fills only the listed slots. Slot numbers are 1-based, so {2,
// "..."} writes index 1, the 07:00am row.
DaySlots day(std::initializer_list<std::pair<int, const char*>> busy)
{
    DaySlots slots;
    slots.fill(kFreeSlot);
    for (const auto& [slot, text] : busy)
        slots[slot - 1] = QString::fromLatin1(text);
    return slots;
}

// Column 1 of each of the twelve rows holds the event text; column 0 holds the hour label. Every
// row is expected to have an item.
QStringList events(const QTableWidget* grid)
{
    QStringList texts;
    for (int row = 0; row < 12; ++row)
        texts << grid->item(row, 1)->text();
    return texts;
}

} // namespace

// Writes files with put(), opens frmDisplay and records what slip views showed.
class Display : public ProgramFixture
{
protected:
    // The tests rely on the form opening on this date. One click on the up button is expected to
    // give today.addDays(1).
    const QDate today{2026, 12, 14};

    void putDay(int team, QDate date, const DaySlots& slots)
    {
        put(dayFile(team, date), DayScheduleBytes(slots));
    }

    // Settling lets the work queued by Show() finish before a test inspects the grids.
    frmDisplay& open()
    {
        frmDisplay& form = program().form<frmDisplay>();
        form.Show();
        settle();
        return form;
    }

    // Plays the user's part in the slip view: records what it showed, then
    // closes it as "&Close" does.
    void recordSlipViews()
    {
        // Modals other than the slip are hidden at once so a test never waits on them. A slip that
        // is no longer visible when the handler runs, as when "No Data Available" has closed it,
        // is logged as "<closed>" instead of its labels.
        program().forms().setModalHandler([this](Form& modal) {
            auto* slip = qobject_cast<frmSlip*>(&modal);
            if (!slip) {
                modal.Hide();
                return;
            }
            if (slip->isVisible())
                m_seen << slip->lblName->text() + QStringLiteral(" | ") + slip->lblDate->text() +
                              QStringLiteral(" | ") + slip->lblProblem->text();
            else
                m_seen << QStringLiteral("<closed>");
            if (slip->isVisible()) {
                EXPECT_TRUE(UserInput::click(slip->cmdAttn));
            }
        });
    }

    // The row argument is the 1-based slot number and grid is 1 to 4. Only column 1, the event
    // column, is clicked.
    void clickCell(frmDisplay& form, int grid, int row)
    {
        UserInput::clickCell(form.fgHours[grid], row - 1, 1);
        settle();
    }

    // One entry per slip modal, in the order they opened.
    QStringList m_seen;
};

// Ten teams make three groups of four. The last group is still captioned "Teams 9-12" although
// only teams 9 and 10 exist.
TEST_F(Display, GroupsOfFourOverTenTeams)
{
    put("/Assignto.txt", teams(10));
    putDay(9, today, day({{2, "SA9-1 Mary Smith"}}));
    putDay(1, today, day({{1, "SA1-1 Tom Jones"}}));
    frmDisplay& form = open();

    ASSERT_EQ(form.lstTeams->count(), 3);
    EXPECT_EQ(form.lstTeams->item(0)->text(), "Teams 1-4");
    EXPECT_EQ(form.lstTeams->item(2)->text(), "Teams 9-12");
    EXPECT_EQ(form.lblTeam[1]->text(), "Team 1");
    EXPECT_EQ(form.lblTeam[4]->text(), "Team 4");
    EXPECT_EQ(events(form.fgHours[1])[0], "SA1-1 Tom Jones");
    // Slot 1 holds a service slip and is bold; slot 2 is free and is not bold.
    EXPECT_TRUE(form.fgHours[1]->item(0, 1)->font().bold());
    EXPECT_FALSE(form.fgHours[1]->item(1, 1)->font().bold());

    // Row 2 is the third group. Its missing teams 11 and 12 leave captions 3 and 4 empty and their
    // grids free.
    UserInput::clickRow(form.lstTeams, 2);
    EXPECT_EQ(form.lblTeam[1]->text(), "Team 9");
    EXPECT_EQ(form.lblTeam[2]->text(), "Team 10");
    EXPECT_EQ(form.lblTeam[3]->text(), "");
    EXPECT_EQ(form.lblTeam[4]->text(), "");
    // Team 9's slot 2 now shows in the first grid.
    EXPECT_EQ(events(form.fgHours[1])[1], "SA9-1 Mary Smith");
    for (int g = 2; g <= 4; ++g)
        EXPECT_EQ(events(form.fgHours[g]), QStringList(12, kFreeSlot)) << g;
}

TEST_F(Display, EveryGridLabelsItsHours)
{
    put("/Assignto.txt", teams(2));
    frmDisplay& form = open();
    // The list has no noon row, so row 6 reads 01:00pm.
    const QStringList expected{"06:00am", "07:00am", "08:00am", "09:00am", "10:00am", "11:00am",
                               "01:00pm", "02:00pm", "03:00pm", "04:00pm", "05:00pm", "06:00pm"};
    for (int g = 1; g <= 4; ++g)
        for (int row = 0; row < 12; ++row)
            EXPECT_EQ(form.fgHours[g]->item(row, 0)->text(), expected[row]);
}

TEST_F(Display, AShortDayFileLeavesTheRestFreeAndAnEmptyTeamFileShowsFreeGrids)
{
    put("/Assignto.txt", teams(1));
    // Only two lines are in this day file; the other ten slots must come out free.
    put(dayFile(1, today), "\"Vacation\"\r\n\"Vacation\"\r\n");
    frmDisplay& form = open();
    QStringList expected(12, kFreeSlot);
    expected[0] = expected[1] = "Vacation";
    EXPECT_EQ(events(form.fgHours[1]), expected);

    // Unloading drops the shown form so the next open() reads the emptied team file again.
    form.Unload();
    settle();
    put("/Assignto.txt", "");
    frmDisplay& empty = open();
    EXPECT_EQ(empty.lstTeams->count(), 0);
    EXPECT_EQ(events(empty.fgHours[1]), QStringList(12, kFreeSlot));
    // An empty team file still shows the form. Only a missing file ends the program, as
    // WithoutATeamFileTheProgramEnds shows.
    EXPECT_TRUE(empty.isVisible());
}

TEST_F(Display, AStaleViewIsReadAgainWhenShownFromTheMenu)
{
    put("/Assignto.txt", teams(6));
    frmDisplay& form = open();
    // Row 1 is teams 5-8, so the second grid is team 6.
    UserInput::clickRow(form.lstTeams, 1);
    EXPECT_TRUE(UserInput::click(form.UpDown1->upButton()));
    ASSERT_EQ(form.DTPicker1->date(), today.addDays(1));
    // The Schedule button hides the display; the day file below is written while it is hidden.
    EXPECT_TRUE(UserInput::click(form.cmdSchedule));
    ASSERT_FALSE(form.isVisible());

    // Booked while the display was hidden.
    putDay(6, today.addDays(1), day({{5, "SA6-1 New Booking"}}));
    form.Show();
    settle();
    EXPECT_EQ(form.lblTeam[2]->text(), "Team 6");
    EXPECT_EQ(events(form.fgHours[2])[4], "SA6-1 New Booking");

    // After midnight of a day that has gone, the view moves to today.
    EXPECT_TRUE(UserInput::click(form.cmdSchedule));
    // Moving the clock two days ahead makes the shown date, today plus one, a day that has gone.
    clock().set(today.addDays(2));
    putDay(5, today.addDays(2), day({{1, "SA5-9 Later"}}));
    form.Show();
    settle();
    EXPECT_EQ(form.DTPicker1->date(), today.addDays(2));
    EXPECT_EQ(events(form.fgHours[1])[0], "SA5-9 Later");
    // Moving to today happens quietly, with no message box.
    EXPECT_TRUE(dialogs().messages().empty());
}

TEST_F(Display, StepsIntoTheNewYearsFoldersAndRefusesThePast)
{
    clock().set(QDate(2026, 12, 31));
    put("/Assignto.txt", teams(1));
    // The day after 2026-12-31 is read from the 2027 folder, day 1.
    putDay(1, QDate(2027, 1, 1), day({{3, "SA1-5 New Year"}}));
    frmDisplay& form = open();
    EXPECT_TRUE(UserInput::click(form.UpDown1->upButton()));
    EXPECT_EQ(form.DTPicker1->date(), QDate(2027, 1, 1));
    EXPECT_EQ(events(form.fgHours[1])[2], "SA1-5 New Year");

    // The first down click returns to 2026-12-31, which is today, and is allowed. The message is
    // scripted for the second click, which would go before today.
    EXPECT_TRUE(UserInput::click(form.UpDown1->downButton()));
    dialogs().expectMessage(MsgResult::OK, "Date selection cannot be before today");
    EXPECT_TRUE(UserInput::click(form.UpDown1->downButton()));
    // The refused step leaves the date on today and beeps once.
    EXPECT_EQ(form.DTPicker1->date(), QDate(2026, 12, 31));
    EXPECT_EQ(dialogs().beeps(), 1);
}

TEST_F(Display, WithoutATeamFileTheProgramEnds)
{
    // Lets the end of the program be seen through terminated().
    VorlanMasterModule::InstallEndProgram(program());
    dialogs().expectMessage(MsgResult::OK, "No assignments Found");
    // Creating the form is enough, without showing it: with no Assignto.txt the message, the beep
    // and the end all follow.
    program().form<frmDisplay>();
    EXPECT_TRUE(terminated());
    EXPECT_EQ(dialogs().beeps(), 1);
}

TEST_F(Display, ClicksOnFreeBlockedAndUnmatchedCells)
{
    put("/Assignto.txt", teams(1));
    put("/Meetings.txt", QByteArray());
    // Slot 1 is blocked by "Vacation", slot 2 is a service slip and slot 5 is free.
    putDay(1, today, day({{1, "Vacation"}, {2, "SA1-1 Tom Jones"}}));
    recordSlipViews();
    frmDisplay& form = open();
    clickCell(form, 1, 5); // free
    // A free cell beeps. The clicks that follow must add no further beep and open no slip.
    EXPECT_EQ(dialogs().beeps(), 1);
    clickCell(form, 1, 1); // blocked
    // Only Meetings.txt: a service slip cell finds no file to look in.
    clickCell(form, 1, 2);
    EXPECT_TRUE(m_seen.isEmpty());
    EXPECT_EQ(dialogs().beeps(), 1);
}

TEST_F(Display, EveryRowOfAFourHourSlipOpensThatSlip)
{
    put("/Assignto.txt", teams(1));
    // A four-hour slip starting at slot 3 covers slots 3 to 6.
    put("/Slips.txt", record({"SA1-4", "1", "12/14/2026", "3", "4", "Mary Smith"}));
    putDay(1, today,
           day({{3, "SA1-4 Mary Smith"},
                {4, "SA1-4 Mary Smith"},
                {5, "SA1-4 Mary Smith"},
                {6, "SA1-4 Mary Smith"}}));
    recordSlipViews();
    frmDisplay& form = open();
    for (int row = 3; row <= 6; ++row) {
        EXPECT_TRUE(form.fgHours[1]->item(row - 1, 1)->font().bold());
        clickCell(form, 1, row);
    }
    // Each of the four rows opens the same record, not only the starting one.
    EXPECT_EQ(m_seen, QStringList(4, "Mary Smith | 12/14/2026 | No heat"));
}

struct SlipViewCase
{
    const char* name;
    int grid;
    int row;
    const char* seen;
};

class SlipView : public Display, public ::testing::WithParamInterface<SlipViewCase>
{
};

TEST_P(SlipView, ShowsTheRecordBehindTheCell)
{
    const SlipViewCase& c = GetParam();
    put("/Assignto.txt", teams(2));
    // Two SA45-1 records differ only by year, and the 2026 one is expected. SA45-10 must not be
    // matched by SA45-1. 1007 is a slip number with no letters.
    put("/Slips.txt", record({"SA45-1", "1", "12/14/2025", "1", "1", "Last Year", "Old"}) +
                          record({"SA45-1", "1", "12/14/2026", "1", "1", "Amy Short", "Short"}) +
                          record({"SA45-10", "2", "12/14/2026", "2", "1", "Ben Ten", "Tenth"}) +
                          record({"1007", "2", "12/14/2026", "4", "1", "Cy Numeric", "Numbered"}));
    SlipRecord meetingA, meetingB;
    meetingA.EventType = meetingB.EventType = QStringLiteral("Meeting");
    meetingA.EventDate = meetingB.EventDate = QStringLiteral("12/14/2026");
    meetingA.Team = QStringLiteral("1");
    meetingB.Team = QStringLiteral("2");
    meetingA.StartSlot = QStringLiteral("5");
    meetingB.StartSlot = QStringLiteral("5");
    meetingA.Reason = QStringLiteral("Mtg - 10:00 - Dora Meet");
    meetingB.Reason = QStringLiteral("Mtg - 10:00 - Dora Two");
    meetingA.Name = QStringLiteral("Dora Meet");
    meetingB.Name = QStringLiteral("Dora Two");
    // The meetings are written team 2 first and both start at slot 5, so the team field decides
    // which one each grid opens.
    put("/Meetings.txt", meetingB.toBytes() + meetingA.toBytes());
    SlipRecord project;
    project.SlipNo = QStringLiteral("77");
    project.Reason = QStringLiteral("Pj Roof");
    project.Name = QStringLiteral("Roof Project");
    project.EventDate = QStringLiteral("12/14/2026");
    SlipRecord otherProject = project;
    otherProject.SlipNo = QStringLiteral("78");
    otherProject.Name = QStringLiteral("Other Roof");
    // Both projects share the reason "Pj Roof". The number after it in the cell, 77 or 79, picks
    // record 77 or none.
    put("/ProjectRecords.txt", otherProject.toBytes() + project.toBytes());

    putDay(1, today,
           day({{1, "SA45-1 Amy Short"},
                {5, "Mtg - 10:00 - Dora Meet"},
                {7, "Pj Roof 77"},
                {8, "Pj Roof 79"}}));
    putDay(2, today,
           day({{2, "SA45-10 Ben Ten"}, {4, "1007 Cy Numeric"}, {5, "Mtg - 10:00 - Dora Two"}}));
    recordSlipViews();
    // The message is scripted before the click so it is waiting when "No Data Available" comes up.
    if (QString::fromLatin1(c.seen) == QLatin1String("<none>"))
        dialogs().expectMessage(MsgResult::OK, "No Data Available");
    frmDisplay& form = open();
    clickCell(form, c.grid, c.row);
    if (QString::fromLatin1(c.seen) == QLatin1String("<none>")) {
        EXPECT_EQ(m_seen, QStringList{"<closed>"});
        // After a failed match the slip form is not left showing.
        EXPECT_FALSE(program().form<frmSlip>().isVisible());
    } else {
        EXPECT_EQ(m_seen, QStringList{QString::fromLatin1(c.seen)});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cells, SlipView,
    ::testing::Values(
        SlipViewCase{"ShortNumber", 1, 1, "Amy Short | 12/14/2026 | Short"},
        SlipViewCase{"LongerNumber", 2, 2, "Ben Ten | 12/14/2026 | Tenth"},
        SlipViewCase{"NumericNumber", 2, 4, "Cy Numeric | 12/14/2026 | Numbered"},
        SlipViewCase{"MeetingTeam1", 1, 5, "Dora Meet | 12/14/2026 | Mtg - 10:00 - Dora Meet"},
        SlipViewCase{"MeetingTeam2", 2, 5, "Dora Two | 12/14/2026 | Mtg - 10:00 - Dora Two"},
        SlipViewCase{"Project", 1, 7, "Roof Project | 12/14/2026 | Pj Roof"},
        SlipViewCase{"NoMatch", 1, 8, "<none>"}),
    [](const ::testing::TestParamInfo<SlipViewCase>& info) {
        // Test names built from the case names, such as
        // Cells/SlipView.ShowsTheRecordBehindTheCell/Project.
        return std::string(info.param.name);
    });

TEST_F(Display, TheSlipViewShowsEveryLabelAndDialsWhenAPhoneIsOn)
{
    Screenshots screenshots;
    put("/Assignto.txt", teams(1));
    // Phone.txt turns the phone on and sets port 3, which the test checks in gCommPort.
    put("/Phone.txt", "#TRUE#\r\n3\r\n");
    put("/Slips.txt",
        record({"SA1-2", "1", "12/14/2026", "3", "2", "Mary Smith", "Leaking valve", "555-0199"}));
    putDay(1, today, day({{3, "SA1-2 Mary Smith"}, {4, "SA1-2 Mary Smith"}}));
    QStringList dialed;
    QStringList shown;
    program().forms().setModalHandler([&](Form& modal) {
        if (auto* dialer = qobject_cast<frmDialer*>(&modal)) {
            dialed << dialer->lblName->text() + " / " + dialer->lblNumber->text();
            modal.Hide();
            return;
        }
        // Every modal other than the dialer is treated as the slip view.
        auto& slip = static_cast<frmSlip&>(modal);
        shown = {slip.lblServiceSlip->text(), slip.lblName->text(),     slip.lblStreet->text(),
                 slip.lblCity->text(),        slip.lblState->text(),    slip.lblZip->text(),
                 slip.lblTelephone->text(),   slip.lblAccount->text(),  slip.lblDate->text(),
                 slip.lblTime->text(),        slip.lblDuration->text(), slip.lblProblem->text(),
                 slip.lblAssignTo->text()};
        EXPECT_TRUE(slip.fraDial->isVisibleTo(&slip));
        // Clicking the dialer image opens the dialer modal while the slip is still up; the branch
        // above logs it.
        EXPECT_TRUE(UserInput::click(slip.imgDialer));
        expectLayoutClean(slip);
        expectControlsNamed(slip);
        Screenshots::shoot(slip, QStringLiteral("frmSlip"));
        EXPECT_TRUE(UserInput::click(slip.cmdAttn));
    });
    frmDisplay& form = open();
    // Row 4 is the second hour of a slip starting at slot 3. The labels show the slip's start
    // time, 08:00, and its duration "2  Hours ", with two spaces and a trailing space.
    clickCell(form, 1, 4);
    EXPECT_EQ(shown, (QStringList{"SA1-2 Mary Smith", "Mary Smith", "12 Elm St", "Springfield",
                                  "IL", "62701", "555-0199", "A-Mar", "12/14/2026", "08:00",
                                  "2  Hours ", "Leaking valve", "Team 1"}));
    EXPECT_EQ(dialed, QStringList{"Mary Smith / 555-0199"});
    EXPECT_EQ(program().vars().gCommPort, 3);
}

TEST_F(Display, WithThePhoneOffTheDialFrameIsHidden)
{
    put("/Phone.txt", "#FALSE#\r\n1\r\n");
    // The dial frame's visibility is set when the slip form is created from Phone.txt; nothing has
    // to be shown.
    frmSlip& slip = program().form<frmSlip>();
    EXPECT_FALSE(slip.fraDial->isVisibleTo(&slip));
}

// Each grid is named for the desktop by the team it shows, as its caption
// shows it; a grid past the last team says so, never a team that is not there.
TEST_F(Display, EachGridIsNamedByTheTeamItShows)
{
    // Five named teams. The second group holds Ann and three grids with no team.
    put("/Assignto.txt", "\"North Truck\"\r\n\"South Truck\"\r\n\"Installers\"\r\n\"Bob\"\r\n"
                         "\"Ann\"\r\n");
    frmDisplay& form = open();
    const auto names = [&form] {
        QStringList out;
        for (int g = 1; g <= 4; ++g)
            out << QAccessible::queryAccessibleInterface(form.fgHours[g])->text(QAccessible::Name);
        return out;
    };
    EXPECT_EQ(names(), (QStringList{"North Truck Schedule", "South Truck Schedule",
                                    "Installers Schedule", "Bob Schedule"}));
    UserInput::clickRow(form.lstTeams, 1);
    EXPECT_EQ(names(), (QStringList{"Ann Schedule", "No Team 6", "No Team 7", "No Team 8"}));
    expectControlsNamed(form);
}

// On a 1366x768 laptop the display opens whole on the screen; its grids and
// its Menu button can all be reached.
TEST_F(Display, OnALaptopScreenItOpensWholeAndEveryControlIsReachable)
{
    Screenshots screenshots;
    put("/Assignto.txt", teams(4));
    QScreen* laptop = laptopScreen();
    ASSERT_TRUE(laptop);
    frmDisplay& form = program().form<frmDisplay>();
    // Placed just inside the laptop screen so the frame test measures the form's size, not where
    // it was placed.
    form.move(laptop->geometry().topLeft() + QPoint(10, 10));
    form.Show();
    settle();
    EXPECT_TRUE(laptop->availableGeometry().contains(form.frameGeometry()))
        << form.frameGeometry().width() << "x" << form.frameGeometry().height();
    // Only a form that scrolls its contents has the direct-child scroll area; otherwise every
    // control must already lie inside the form.
    auto* scroll = form.scrollsContents()
                       ? form.findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly)
                       : nullptr;
    for (QWidget* control : std::initializer_list<QWidget*>{
             form.cmdSchedule, form.lstTeams, form.DTPicker1, form.fgHours[1], form.fgHours[2],
             form.fgHours[3], form.fgHours[4]}) {
        if (scroll) {
            // Scrolled as far as the whole control shows.
            const QRect in(control->mapTo(scroll->widget(), QPoint(0, 0)), control->size());
            // Margins of half the size plus one around the centre make the scroll area bring the
            // whole control into view, not just its centre.
            scroll->ensureVisible(in.center().x(), in.center().y(), in.width() / 2 + 1,
                                  in.height() / 2 + 1);
        }
        // The control's rectangle in form coordinates, taken after any scrolling.
        const QRect seen(control->mapTo(&form, QPoint(0, 0)), control->size());
        EXPECT_TRUE(form.rect().contains(seen)) << control->objectName().toStdString();
    }
    expectControlsNamed(form);
    Screenshots::shoot(form, QStringLiteral("frmDisplay-laptop-1366x768"));
}

// An office of two teams: the grids of teams it does not have are not shown
// empty under no caption; to the desktop they are hidden too, and still say
// that they have no team.
TEST_F(Display, GridsOfTeamsTheOfficeDoesNotHaveAreHidden)
{
    Screenshots screenshots;
    put("/Assignto.txt", "\"North Truck\"\r\n\"South Truck\"\r\n");
    // A meeting in team 2's slot 2 shows that the grids that are present still fill.
    putDay(2, today, day({{2, "Mtg - 07:00 - Ann Lee"}}));
    frmDisplay& form = open();
    for (int g = 1; g <= 4; ++g) {
        const bool present = g <= 2;
        EXPECT_EQ(form.fgHours[g]->isVisibleTo(&form), present) << g;
        EXPECT_EQ(form.lblTeam[g]->isVisibleTo(&form), present) << g;
        // Hidden grids are also marked invisible to the accessibility interface, and keep a "No
        // Team n" name.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(form.fgHours[g])->state().invisible,
                  !present)
            << g;
    }
    EXPECT_EQ(form.fgHours[3]->accessibleName(), "No Team 3");
    EXPECT_EQ(events(form.fgHours[2])[1], "Mtg - 07:00 - Ann Lee");
    expectLayoutClean(form);
    expectControlsNamed(form);
    Screenshots::shoot(form, QStringLiteral("frmDisplay-two-teams"));
}

TEST_F(Display, ScreenshotWithFourBusyDays)
{
    Screenshots screenshots;
    put("/Assignto.txt", "\"North Truck\"\r\n\"South Truck\"\r\n\"Installers\"\r\n\"Bob\"\r\n");
    // Covers each kind of cell: a two-hour slip, a meeting, a numeric slip number, a whole day of
    // vacation, a project and a recurring event.
    putDay(1, today,
           day({{3, "SA1-2 Mary Smith"}, {4, "SA1-2 Mary Smith"}, {8, "SA1-3 Tom Jones"}}));
    putDay(2, today, day({{2, "Mtg - 07:00 - Ann Lee"}, {6, "1044 Peter Park"}}));
    putDay(3, today,
           day({{1, "Vacation"},
                {2, "Vacation"},
                {3, "Vacation"},
                {4, "Vacation"},
                {5, "Vacation"},
                {6, "Vacation"},
                {7, "Vacation"},
                {8, "Vacation"},
                {9, "Vacation"},
                {10, "Vacation"},
                {11, "Vacation"},
                {12, "Vacation"}}));
    putDay(4, today,
           day({{7, "Pj Roof 77"}, {8, "Pj Roof 77"}, {12, "Recurring Event - Cleaning"}}));
    frmDisplay& form = open();
    expectLayoutClean(form);
    expectControlsNamed(form);
    Screenshots::shoot(form, QStringLiteral("frmDisplay"));
}
