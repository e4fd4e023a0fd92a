/*
 * Tests how the setup form adds, renames and deletes assignments (teams). Their names live in
 * Assignto.txt, and each team has a numbered folder in a tree for each year. The Teams fixture
 * writes the list and each team's folders with an owner file, then loads the lists as start-up
 * does. tree() reads back which owner each folder holds, so a renumbering shows as a folder name
 * paired with another team's owner. The delete tests check several things: team numbers in the
 * slip files move down with the folders, work from today on blocks a delete, and a delete that
 * fails part-way, or stops before its journal, leaves every file as it was.
 */
#include "SetupFixture.h"

#include "app/VorlanMasterModule.h"
#include "foundation/ConfigFiles.h"
#include "foundation/SlipRecord.h"
#include "support/TestSlips.h"
#include "support/UserInput.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

#include <functional>

using namespace UserInput;

namespace {

// Today, by the fixture's clock, and the days around it.
const QDate kToday(2026, 12, 14);

// Twelve slots, each holding the free-slot marker, make a day with nothing booked;
// TeamWithOnlyPastWorkIsDeleted shows such a day of today does not block a delete.
QByteArray freeDay()
{
    QByteArray day;
    for (int slot = 0; slot < 12; ++slot)
        day += "\"No Event Scheduled\"\r\n";
    return day;
}

// A slip record of the team on that date ("M/d/yyyy"; empty for none).
QByteArray slip(int team, const QString& date, const QString& name = QStringLiteral("Smith"))
{
    // The team goes in as text; toBytes places it in the record's team field, which the delete
    // tests read as two bytes at offset 20, e.g. team 3 as "3 ".
    SlipRecord record = serviceSlip(QStringLiteral("SA-348-1"), QString::number(team), date,
                                    QStringLiteral("3"), QStringLiteral("1"));
    record.Reason = QStringLiteral("No heat");
    record.Status = QStringLiteral("Scheduled");
    record.Name = name;
    record.Tel = QStringLiteral("555-0100");
    return record.toBytes();
}

QString shortDate(QDate date)
{
    // Month and day carry no leading zero, e.g. month 3, day 7 gives "3/7/" and then the year, the
    // form slip() takes.
    return QStringLiteral("%1/%2/%3").arg(date.month()).arg(date.day()).arg(date.year());
}

// Text of the message a refused delete shows, scripted in DeleteRefused before the click.
const QString kStillBooked = QStringLiteral(
    "This Assignment still has Service Slips, Meetings or Events scheduled from today on.");

// A program folder with teams already set up: Assignto.txt, both year trees
// (it is past day 121, so next year's exists too) and the lists loaded as
// start-up loads them. Each team folder holds a file "owner" naming its team
// and the file of day 20: in this year's tree a booking of the past, in next
// year's a free day.
class Teams : public SetupFixture
{
protected:
    // Team n is the nth name, so its folders are Team#n, and its owner file holds "team n" and
    // moves with the folder. In years up to today's, day 20 gets the owner as a booking in the
    // past; in later years it gets a free day. An empty years list writes Assignto.txt alone.
    void withTeams(const QStringList& names, const QStringList& years = {"2026", "2027"})
    {
        QByteArray file;
        for (const QString& name : names)
            file += "\"" + name.toLatin1() + "\"\r\n";
        put(QStringLiteral("/Assignto.txt"), file);
        for (const QString& year : years) {
            for (int n = 1; n <= names.size(); ++n) {
                const QByteArray owner = "team " + QByteArray::number(n);
                put(folder(year, n) + QStringLiteral("/owner"), owner);
                dayFile(year, n, 20,
                        year.toInt() <= kToday.year() ? "\"" + owner + "\"\r\n" : freeDay());
            }
        }
        // Loading comes last, once every file exists, as at start-up, so open() finds the teams.
        DarivadiradUniqueRoutines::LoadAssignments(program());
        DarivadiradUniqueRoutines::FillAssignmentLists(program());
    }

    static QString folder(const QString& year, int team)
    {
        // Team numbers count from 1, so row 1 of the list is Team#2.
        return QStringLiteral("/%1/Team#%2").arg(year).arg(team);
    }

    void dayFile(const QString& year, int team, int day, const QByteArray& content)
    {
        // ASSERT here leaves only this helper; a failed mkpath does not stop the calling test.
        ASSERT_TRUE(QDir().mkpath(path(folder(year, team))));
        put(folder(year, team) + QStringLiteral("/%1.txt").arg(day), content);
    }

    // The folders of a year tree and whose they are.
    QStringList tree(const QString& year) const
    {
        QStringList out;
        const QDir dir(path(QStringLiteral("/") + year));
        // Entries are sorted by name, so Team#10 comes before Team#2; a plain file, or a folder
        // without a readable owner file, is listed by name alone.
        for (const QString& entry :
             dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name)) {
            QFile file(dir.filePath(entry) + QStringLiteral("/owner"));
            out.append(file.open(QIODevice::ReadOnly)
                           ? entry + QLatin1Char('=') + QString::fromLatin1(file.readAll())
                           : entry);
        }
        return out;
    }

    void deleteTeam(frmSetup& form, int row)
    {
        EXPECT_TRUE(clickTab(form.tabSetup, frmSetup::TabAssignments));
        // The row is 0-based, so row 1 deletes team 2.
        pick(form.cboAssignments, row);
        EXPECT_TRUE(click(form.cmdDelete));
    }
};

} // namespace

TEST_F(Teams, AddMakesTheFolderAndSavesAtOnce)
{
    frmSetup& form = open();
    EXPECT_TRUE(clickTab(form.tabSetup, frmSetup::TabAssignments));
    addTeam(form, QStringLiteral("Truck 1"));
    // Add writes Assignto.txt at once, without Save, and makes the team's folder in this year's
    // tree.
    EXPECT_EQ(get(QStringLiteral("/Assignto.txt")), "\"Truck 1\"\r\n");
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("/2026/Team#1"))).isDir());
    EXPECT_EQ(form.cboAssignments->items(), QStringList{QStringLiteral("Truck 1")});
    // The box is cleared and keeps focus, ready for the next name.
    EXPECT_EQ(form.cboAssignments->text(), QString());
    EXPECT_TRUE(hasFocus(&form, form.cboAssignments));
}

TEST_F(Teams, EmptyNameIsRefusedWithBeepAndPromptAsSwitched)
{
    struct Case
    {
        bool alarms, prompts;
    };
    // All four settings of the two switches: the beep follows gAlarms alone and the message
    // follows gPrompts alone.
    for (const Case c :
         {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
        SCOPED_TRACE(testing::Message() << "alarms " << c.alarms << " prompts " << c.prompts);
        program().vars().gAlarms = c.alarms;
        program().vars().gPrompts = c.prompts;
        frmSetup& form = open();
        // The beep count runs on across passes, so each pass compares against its own starting
        // count.
        const int beeps = dialogs().beeps();
        if (c.prompts)
            dialogs().expectMessage(MsgResult::OK, QStringLiteral("Enter an Assignment Name"));
        addTeam(form, QString());
        EXPECT_EQ(dialogs().beeps() - beeps, c.alarms ? 1 : 0);
        EXPECT_EQ(form.cboAssignments->count(), 0);
        checkScriptUsed();
    }
    // No pass wrote Assignto.txt, so it is still absent.
    EXPECT_EQ(get(QStringLiteral("/Assignto.txt")), "<missing>");
}

TEST_F(Teams, DuplicateIsRefusedSilently)
{
    withTeams({"North", "South"}, {});
    frmSetup& form = open();
    // An exact duplicate is turned down with no beep and no message, and focus moves to Save.
    addTeam(form, QStringLiteral("South"));
    EXPECT_EQ(dialogs().beeps(), 0);
    EXPECT_EQ(form.cboAssignments->text(), QString());
    EXPECT_TRUE(hasFocus(&form, form.cmdSave));
    // The compare is case-sensitive, so a name differing only in case is added.
    addTeam(form, QStringLiteral("south"));
    EXPECT_EQ(form.cboAssignments->items(), (QStringList{"North", "South", "south"}))
        << "letter case counts";
}

TEST_F(Teams, The31stIsRefusedWithABeepOnly)
{
    QStringList names;
    for (int i = 1; i <= 30; ++i)
        names.append(QStringLiteral("Team %1").arg(i));
    // Thirty teams, with no year folders, fill the list, so the 31st add is refused and nothing on
    // disk changes.
    withTeams(names, {});
    frmSetup& form = open();
    const QByteArray before = get(QStringLiteral("/Assignto.txt"));
    addTeam(form, QStringLiteral("Team 31"));
    EXPECT_EQ(dialogs().beeps(), 1);
    EXPECT_EQ(form.cboAssignments->count(), 30);
    EXPECT_EQ(get(QStringLiteral("/Assignto.txt")), before);
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("/2026/Team#31"))));
}

TEST_F(Teams, DoubleQuoteIsRefusedTypedAndPasted)
{
    frmSetup& form = open();
    EXPECT_TRUE(clickTab(form.tabSetup, frmSetup::TabAssignments));
    TextBox* box = form.cboAssignments->edit();
    // A typed quote is dropped while the rest of the typing stays. A pasted text holding a quote
    // is rejected whole, so the box keeps "6". Each refusal shows the message and beeps, 2 beeps
    // in all.
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("(\")"));
    type(box, QStringLiteral("6\""));
    EXPECT_EQ(box->text(), QStringLiteral("6"));
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("(\")"));
    paste(box, QStringLiteral("Bob \"fast\" van"));
    EXPECT_EQ(box->text(), QStringLiteral("6"));
    EXPECT_EQ(dialogs().beeps(), 2);
}

TEST_F(Teams, EnterAddsOnlyFromTheAssignmentBox)
{
    frmSetup& form = open();
    // The name is typed but not yet added; Return in the business box or the problems box must not
    // add it, and only Return in the assignment box does.
    enter(form.cboAssignments, QStringLiteral("Truck 1"));
    pressKey(form.txtBusiness[0], Qt::Key_Return);
    pressKey(form.cboProblems->edit(), Qt::Key_Return);
    EXPECT_EQ(form.cboAssignments->count(), 0);
    pressKey(form.cboAssignments->edit(), Qt::Key_Return);
    EXPECT_EQ(form.cboAssignments->items(), QStringList{QStringLiteral("Truck 1")});
}

TEST_F(Teams, EnterAddsNothingWhileAPickedNameIsEdited)
{
    withTeams({"North", "South"});
    frmSetup& form = open();
    EXPECT_TRUE(clickTab(form.tabSetup, frmSetup::TabAssignments));
    const QByteArray before = get(QStringLiteral("/Assignto.txt"));
    // Picking row 1 and then typing makes the text an edit of South, so Return must not add it as
    // a new team: no third name, no file change and no Team#3 folder.
    pick(form.cboAssignments, 1);
    enter(form.cboAssignments, QStringLiteral("Southwest"));
    pressKey(form.cboAssignments->edit(), Qt::Key_Return);
    EXPECT_EQ(form.cboAssignments->items(), (QStringList{"North", "South"}));
    EXPECT_EQ(get(QStringLiteral("/Assignto.txt")), before);
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("/2026/Team#3"))));
}

TEST_F(Teams, ChangeRenamesInPlaceAndRefusesADuplicate)
{
    withTeams({"North", "South", "East"});
    frmSetup& form = open();
    EXPECT_TRUE(clickTab(form.tabSetup, frmSetup::TabAssignments));
    // Change stays off until a team is picked.
    EXPECT_FALSE(form.cmdChange[0]->isEnabled());

    pick(form.cboAssignments, 1);
    EXPECT_EQ(form.cboAssignments->text(), QStringLiteral("South"));
    EXPECT_FALSE(form.cmdSave->isEnabled());
    EXPECT_TRUE(form.cmdChange[0]->isEnabled());
    EXPECT_TRUE(form.cmdDelete->isEnabled());

    enter(form.cboAssignments, QStringLiteral("East"));
    // South cannot take East, the name of team 3, and Assignto.txt stays as it was.
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("Another Assignment already has"));
    EXPECT_TRUE(click(form.cmdChange[0]));
    EXPECT_EQ(get(QStringLiteral("/Assignto.txt")), "\"North\"\r\n\"South\"\r\n\"East\"\r\n");

    // The comma stays inside the quoted line, so the list still holds three teams.
    enter(form.cboAssignments, QStringLiteral("South, West"));
    EXPECT_TRUE(click(form.cmdChange[0]));
    EXPECT_EQ(get(QStringLiteral("/Assignto.txt")), "\"North\"\r\n\"South, West\"\r\n\"East\"\r\n");
    // gAssign holds one entry ahead of the names, so team 2 is index 2.
    EXPECT_EQ(program().vars().gAssign.value(2), QStringLiteral("South, West"));
    // After a rename, Save comes back and Change and Delete wait for a new pick; the folders keep
    // their owners, since a rename moves no folder.
    EXPECT_TRUE(form.cmdSave->isEnabled());
    EXPECT_FALSE(form.cmdChange[0]->isEnabled());
    EXPECT_FALSE(form.cmdDelete->isEnabled());
    EXPECT_EQ(tree(QStringLiteral("2026")),
              (QStringList{"Team#1=team 1", "Team#2=team 2", "Team#3=team 3"}));
}

TEST_F(Teams, DeleteRenumbersTheFoldersOfBothYearTrees)
{
    withTeams({"A", "B", "C", "D"});
    frmSetup& form = open();
    EXPECT_TRUE(clickTab(form.tabSetup, frmSetup::TabAssignments));
    // A day file without an extension goes with its folder too.
    put(QStringLiteral("/2027/Team#2/notes"), "x");
    // Deleting row 1 removes team 2. Teams 3 and 4 become 2 and 3 in both trees, and Team#2's old
    // contents, the notes file included, are gone.
    deleteTeam(form, 1);

    EXPECT_TRUE(dialogs().messages().empty());
    // TeamNo is left at 2, the number of the deleted team.
    EXPECT_EQ(form.TeamNo, 2);
    EXPECT_EQ(get(QStringLiteral("/Assignto.txt")), "\"A\"\r\n\"C\"\r\n\"D\"\r\n");
    EXPECT_EQ(form.cboAssignments->items(), (QStringList{"A", "C", "D"}));
    EXPECT_EQ(program().vars().gAssign, (QStringList{"populated", "A", "C", "D"}));
    for (const QString& year : {QStringLiteral("2026"), QStringLiteral("2027")})
        EXPECT_EQ(tree(year), (QStringList{"Team#1=team 1", "Team#2=team 3", "Team#3=team 4"}))
            << year.toStdString();

    // The position clicked before now names another team: Change waits for a
    // new click.
    EXPECT_FALSE(form.cmdChange[0]->isEnabled());
    EXPECT_EQ(form.AssignIdx, -1);
    EXPECT_TRUE(form.cmdSave->isEnabled());
}

TEST_F(Teams, DeleteTheOnlyTeam)
{
    withTeams({"Solo"});
    frmSetup& form = open();
    deleteTeam(form, 0);
    // With the last team gone, Assignto.txt is written empty rather than removed, and both trees
    // are emptied.
    EXPECT_EQ(get(QStringLiteral("/Assignto.txt")), "");
    EXPECT_TRUE(tree(QStringLiteral("2026")).isEmpty());
    EXPECT_TRUE(tree(QStringLiteral("2027")).isEmpty());
}

TEST_F(Teams, DeleteLeavesEarlierYearsAlone)
{
    // Trees of the year before and of this year: the earlier tree keeps both folders, while this
    // year's loses team 1 and B's folder becomes Team#1.
    withTeams({"A", "B"}, {"2025", "2026"});
    frmSetup& form = open();
    deleteTeam(form, 0);
    EXPECT_EQ(tree(QStringLiteral("2025")), (QStringList{"Team#1=team 1", "Team#2=team 2"}));
    EXPECT_EQ(tree(QStringLiteral("2026")), (QStringList{"Team#1=team 2"}));
}

TEST_F(Teams, NameNotInTheListDeletesNothing)
{
    withTeams({"A", "B"});
    frmSetup& form = open();
    EXPECT_TRUE(clickTab(form.tabSetup, frmSetup::TabAssignments));
    // The lower-case "a" matches no name, so the Delete, enabled here directly, removes nothing.
    enter(form.cboAssignments, QStringLiteral("a"));
    form.cmdDelete->setEnabled(true);
    EXPECT_TRUE(click(form.cmdDelete));
    EXPECT_EQ(form.cboAssignments->count(), 2);
    EXPECT_EQ(tree(QStringLiteral("2026")), (QStringList{"Team#1=team 1", "Team#2=team 2"}));
}

TEST_F(Teams, DeleteRenumbersTheTeamsOfTheSlipRecords)
{
    QStringList names;
    for (int n = 1; n <= 12; ++n)
        names.append(QStringLiteral("Team %1").arg(n));
    // With twelve teams, numbers reach two digits: team 12 becomes 11 and team 10 becomes 9 in the
    // same two bytes.
    withTeams(names);
    const QString yesterday = shortDate(kToday.addDays(-1));
    const QString tomorrow = shortDate(kToday.addDays(1));

    // A record with bytes no text field would make: NUL padding and a
    // Windows-1252 letter; every byte but the team's must stay.
    QByteArray odd = slip(12, tomorrow, QStringLiteral("Ren"));
    // Offsets 100 and 165 lie outside the team field at 20, so they must come through untouched.
    odd[100] = '\0';
    odd[165] = char(0xE9);
    // The last record of the file cut short by a crash.
    const QByteArray cut = slip(4, tomorrow).left(150);
    // After team 2 goes, team 1 stays, team 2's past slip drops to 0, and 3 and 10 become 2 and 9.
    put(QStringLiteral("/Slips.txt"), slip(1, tomorrow) + slip(2, yesterday) + slip(3, tomorrow) +
                                          slip(10, tomorrow) + odd + cut);
    put(QStringLiteral("/Backup/Slips.txt"), slip(3, tomorrow));
    put(QStringLiteral("/Meetings.txt"), slip(1, tomorrow));
    put(QStringLiteral("/Backup/Meetings.txt"), slip(1, tomorrow));
    // The unscheduled slip has no date and names team 5, which becomes 4; team 2's completed slip
    // drops to 0.
    put(QStringLiteral("/UnscheduledSlips.txt"), slip(5, QString()));
    put(QStringLiteral("/CompletedSlips.txt"), slip(2, yesterday) + slip(3, yesterday));

    frmSetup& form = open();
    deleteTeam(form, 1);
    EXPECT_TRUE(dialogs().messages().empty());

    QByteArray oddAfter = odd;
    oddAfter.replace(20, 2, "11");
    QByteArray cutAfter = cut;
    cutAfter.replace(20, 2, "3 ");
    // The deleted team's past records name no team any more.
    EXPECT_EQ(get(QStringLiteral("/Slips.txt")), slip(1, tomorrow) + slip(0, yesterday) +
                                                     slip(2, tomorrow) + slip(9, tomorrow) +
                                                     oddAfter + cutAfter);
    // Each record is 297 bytes, so the fourth starts at byte 891 and its team field at 911; it
    // held 10 and now holds "9 ".
    EXPECT_EQ(get(QStringLiteral("/Slips.txt")).mid(297 * 3 + 20, 2), "9 ") << "byte level";
    EXPECT_EQ(get(QStringLiteral("/Meetings.txt")), slip(1, tomorrow));
    EXPECT_EQ(get(QStringLiteral("/UnscheduledSlips.txt")), slip(4, QString()));
    EXPECT_EQ(get(QStringLiteral("/CompletedSlips.txt")), slip(0, yesterday) + slip(2, yesterday));
    // A copy with the old numbers must not come back; an unchanged file
    // keeps its copy.
    EXPECT_EQ(get(QStringLiteral("/Backup/Slips.txt")), "<missing>");
    EXPECT_EQ(get(QStringLiteral("/Backup/Meetings.txt")), slip(1, tomorrow));

    // Sorted by name, the second of the 11 folders left is Team#10, which now holds team 11's
    // owner file.
    EXPECT_EQ(tree(QStringLiteral("2027")).value(1), QStringLiteral("Team#10=team 11"));
    EXPECT_EQ(tree(QStringLiteral("2027")).size(), 11);
}

TEST_F(Teams, TeamWithOnlyPastWorkIsDeleted)
{
    withTeams({"A", "B", "C"});
    const QString yesterday = shortDate(kToday.addDays(-1));
    const QString tomorrow = shortDate(kToday.addDays(1));
    // Team 2 has a booking yesterday, a free day today and only blank lines on day 5 of next year;
    // none of these counts as work from today on.
    dayFile(QStringLiteral("2026"), 2, kToday.dayOfYear() - 1, "\"Smith\"\r\n");
    dayFile(QStringLiteral("2026"), 2, kToday.dayOfYear(), freeDay());
    dayFile(QStringLiteral("2027"), 2, 5, "\r\n  \r\n");
    // The work of other teams and the completed work of this one do not
    // hold the deletion up.
    dayFile(QStringLiteral("2026"), 3, kToday.dayOfYear(), "\"Jones\"\r\n");
    put(QStringLiteral("/Slips.txt"), slip(2, yesterday) + slip(3, tomorrow));
    put(QStringLiteral("/Meetings.txt"), slip(1, shortDate(kToday)));
    // A completed slip dated tomorrow is not work to come, and it is renumbered to 0 along with
    // the rest.
    put(QStringLiteral("/CompletedSlips.txt"), slip(2, tomorrow));

    frmSetup& form = open();
    deleteTeam(form, 1);
    EXPECT_TRUE(dialogs().messages().empty());
    EXPECT_EQ(get(QStringLiteral("/Assignto.txt")), "\"A\"\r\n\"C\"\r\n");
    EXPECT_EQ(tree(QStringLiteral("2026")), (QStringList{"Team#1=team 1", "Team#2=team 3"}));
    EXPECT_EQ(get(QStringLiteral("/Slips.txt")), slip(0, yesterday) + slip(2, tomorrow));
    EXPECT_EQ(get(QStringLiteral("/CompletedSlips.txt")), slip(0, tomorrow));
}

// Work of the team from today on, in one of the places it can be.
struct BookedCase
{
    // Names the case in test names and in failure output.
    const char* name;
    // Writes team 2's work through the fixture, after withTeams has built the teams.
    std::function<void(Teams&)> book;
};

// gtest prints a parameter through PrintTo, so a failing case shows its name.
void PrintTo(const BookedCase& c, std::ostream* os)
{
    *os << c.name;
}

// The using lines make dayFile and put public, so the case lambdas, given a Teams&, can call them
// after a cast to this class.
class DeleteRefused : public Teams, public ::testing::WithParamInterface<BookedCase>
{
public:
    using Teams::dayFile;
    using Teams::put;
};

TEST_P(DeleteRefused, WhileTheTeamHasWorkFromTodayOn)
{
    withTeams({"A", "B", "C"});
    // Team 3's slip three days ahead is present in every case, so the refusal must come from team
    // 2's own work.
    put(QStringLiteral("/Slips.txt"), slip(3, shortDate(kToday.addDays(3))));
    // The case adds team 2's work; the state is read only afterwards, so the comparison includes
    // that work.
    GetParam().book(*this);
    const QStringList before2026 = tree(QStringLiteral("2026"));
    const QStringList before2027 = tree(QStringLiteral("2027"));
    const QByteArray slips = get(QStringLiteral("/Slips.txt"));
    const QByteArray meetings = get(QStringLiteral("/Meetings.txt"));
    const QByteArray stored = get(QStringLiteral("/UnscheduledSlips.txt"));

    frmSetup& form = open();
    dialogs().expectMessage(MsgResult::OK, kStillBooked);
    deleteTeam(form, 1);

    // Exactly one message appears; the checks below show that nothing on disk or in the list
    // changed.
    ASSERT_EQ(dialogs().messages().size(), 1u);
    EXPECT_EQ(dialogs().messages().front().title, QStringLiteral("Assignment Not Deleted"));
    EXPECT_EQ(tree(QStringLiteral("2026")), before2026);
    EXPECT_EQ(tree(QStringLiteral("2027")), before2027);
    EXPECT_EQ(get(QStringLiteral("/Assignto.txt")), "\"A\"\r\n\"B\"\r\n\"C\"\r\n");
    EXPECT_EQ(get(QStringLiteral("/Slips.txt")), slips);
    EXPECT_EQ(get(QStringLiteral("/Meetings.txt")), meetings);
    EXPECT_EQ(get(QStringLiteral("/UnscheduledSlips.txt")), stored);
    EXPECT_EQ(form.cboAssignments->items(), (QStringList{"A", "B", "C"}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeleteRefused,
    ::testing::Values(
        BookedCase{"DayFileOfToday",
                   [](Teams& t) {
                       // The fixture object is a DeleteRefused, so the downcast holds. The day
                       // file of today has its first slot free and a booking in the second.
                       static_cast<DeleteRefused&>(t).dayFile(
                           QStringLiteral("2026"), 2, kToday.dayOfYear(),
                           "\"No Event Scheduled\"\r\n\"SA-348-1 Smith\"\r\n");
                   }},
        BookedCase{"DayFileOfNextYear",
                   [](Teams& t) {
                       // Work in next year's tree blocks the delete as well as work in this
                       // year's.
                       static_cast<DeleteRefused&>(t).dayFile(QStringLiteral("2027"), 2, 40,
                                                              "\"Mtg Office\"\r\n");
                   }},
        BookedCase{"SlipDatedTomorrow",
                   [](Teams& t) {
                       static_cast<DeleteRefused&>(t).put(
                           QStringLiteral("/Slips.txt"), slip(3, shortDate(kToday.addDays(3))) +
                                                             slip(2, shortDate(kToday.addDays(1))));
                   }},
        BookedCase{"MeetingToday",
                   [](Teams& t) {
                       static_cast<DeleteRefused&>(t).put(QStringLiteral("/Meetings.txt"),
                                                          slip(2, shortDate(kToday)));
                   }},
        BookedCase{"StoredSlipWithAnUnreadableDate",
                   [](Teams& t) {
                       // A date that cannot be read counts as booked, so it also blocks the
                       // delete.
                       static_cast<DeleteRefused&>(t).put(QStringLiteral("/UnscheduledSlips.txt"),
                                                          slip(2, QStringLiteral("13/45/20x6")));
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

// A folder operation or a write that fails part-way leaves the folders of
// both trees, Assignto.txt, the slip files and the list exactly as they were.
enum class Obstacle
{
    // Next year's folder of the team holds a folder of its own.
    FolderInsideTheTeamFolder,
    // Next year's Team#3 is a file, not a folder, so Team#4 cannot take its
    // name; this year's renames are done by then.
    FileInTheWayOfARename,
    // Assignto.txt cannot be written, after the folders and the slip records
    // have been renumbered.
    AssigntoCannotBeWritten,
    // The renumbered Slips.txt cannot be written beside it (a folder holds
    // its name), as on a full disk.
    SlipsCopyCannotBeWritten,
};

struct FailureCase
{
    const char* name;
    // Picks the setup made by the switch in the test.
    Obstacle obstacle;
    // Expected message text, scripted before the delete.
    const char* message;
};

void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.name;
}

class DeleteFailure : public Teams, public ::testing::WithParamInterface<FailureCase>
{
};

TEST_P(DeleteFailure, LeavesEverythingAsItWas)
{
    withTeams({"A", "B", "C", "D"});
    const QString yesterday = shortDate(kToday.addDays(-1));
    const QString tomorrow = shortDate(kToday.addDays(1));
    // Slips of teams 2, 3 and 4, plus a backup and a completed slip, mean a finished delete would
    // rewrite or drop each file, so any partial change would show.
    put(QStringLiteral("/Slips.txt"), slip(2, yesterday) + slip(3, tomorrow) + slip(4, tomorrow));
    put(QStringLiteral("/Backup/Slips.txt"), slip(3, tomorrow));
    put(QStringLiteral("/CompletedSlips.txt"), slip(4, yesterday));
    switch (GetParam().obstacle) {
    case Obstacle::FolderInsideTheTeamFolder:
        ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("/2027/Team#2/kept"))));
        break;
    case Obstacle::FileInTheWayOfARename:
        // Next year's Team#3 folder is replaced by a plain file, so the rename of Team#4 onto that
        // name fails.
        ASSERT_TRUE(QDir(path(QStringLiteral("/2027/Team#3"))).removeRecursively());
        put(QStringLiteral("/2027/Team#3"), "in the way");
        break;
    case Obstacle::AssigntoCannotBeWritten:
        ASSERT_TRUE(QFile::remove(path(QStringLiteral("/Assignto.txt"))));
        // A folder now holds Assignto.txt's name, so writing it fails.
        ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("/Assignto.txt"))));
        break;
    case Obstacle::SlipsCopyCannotBeWritten:
        // The x inside keeps Slips.txt.renumbered a non-empty folder, so the copy cannot be
        // written under that name.
        ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("/Slips.txt.renumbered/x"))));
        break;
    }
    // Snapshots are taken with the obstacle in place, so the obstacle itself is part of the state
    // that must remain.
    const QStringList before2026 = tree(QStringLiteral("2026"));
    const QStringList before2027 = tree(QStringLiteral("2027"));
    const QByteArray assignto = get(QStringLiteral("/Assignto.txt"));
    const QByteArray slips = get(QStringLiteral("/Slips.txt"));
    const QByteArray completed = get(QStringLiteral("/CompletedSlips.txt"));

    frmSetup& form = open();
    dialogs().expectMessage(MsgResult::OK, QString::fromLatin1(GetParam().message));
    deleteTeam(form, 1);

    EXPECT_EQ(tree(QStringLiteral("2026")), before2026);
    EXPECT_EQ(tree(QStringLiteral("2027")), before2027);
    EXPECT_EQ(get(QStringLiteral("/Assignto.txt")), assignto);
    EXPECT_EQ(get(QStringLiteral("/Slips.txt")), slips);
    // The backup survives because the delete never took effect.
    EXPECT_EQ(get(QStringLiteral("/Backup/Slips.txt")), slip(3, tomorrow));
    EXPECT_EQ(get(QStringLiteral("/CompletedSlips.txt")), completed);
    EXPECT_EQ(form.cboAssignments->items(), (QStringList{"A", "B", "C", "D"}));
    EXPECT_EQ(program().vars().gAssign, (QStringList{"populated", "A", "B", "C", "D"}));
    EXPECT_EQ(form.cboAssignments->text(), QStringLiteral("B")) << "ready to try again";
    // No change is left under way, and nothing of one beside the files.
    EXPECT_FALSE(isFile(QStringLiteral("/PendingChange.txt")));
    EXPECT_FALSE(isFile(QStringLiteral("/PendingChange.undo")));
    for (const char* copy :
         {"/Slips.txt.renumbered", "/CompletedSlips.txt.renumbered", "/Assignto.txt.renumbered"})
        EXPECT_FALSE(isFile(QString::fromLatin1(copy))) << copy;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeleteFailure,
    ::testing::Values(FailureCase{"FolderInsideTheTeamFolder", Obstacle::FolderInsideTheTeamFolder,
                                  "The Assignment was not deleted."},
                      FailureCase{"FileInTheWayOfARename", Obstacle::FileInTheWayOfARename,
                                  "The Assignment was not deleted."},
                      FailureCase{"AssigntoCannotBeWritten", Obstacle::AssigntoCannotBeWritten,
                                  "Could not save Assignto.txt"},
                      FailureCase{"SlipsCopyCannotBeWritten", Obstacle::SlipsCopyCannotBeWritten,
                                  "Could not save Slips.txt"}),
    [](const auto& info) { return std::string(info.param.name); });

// A delete stopped after it wrote the renumbered copies but before its
// journal never took place: start-up removes the copies and the files stay
// as they were; the list still holds the team, and deleting it again works.
TEST_F(Teams, CopiesOfADeleteStoppedBeforeItsJournalGoAtStartUp)
{
    withTeams({"A", "B", "C"});
    const QString yesterday = shortDate(kToday.addDays(-1));
    const QString tomorrow = shortDate(kToday.addDays(1));
    const QByteArray slips = slip(2, yesterday) + slip(3, tomorrow);
    put(QStringLiteral("/Slips.txt"), slips);
    // Copies as a delete of team 2 would write them, with no journal beside them.
    put(QStringLiteral("/Slips.txt.renumbered"), slip(0, yesterday) + slip(2, tomorrow));
    put(QStringLiteral("/Assignto.txt.renumbered"), "\"A\"\r\n\"C\"\r\n");
    const QStringList before = tree(QStringLiteral("2026"));

    // Run as at start-up: with no journal, both copies are removed, no message is shown, and the
    // real files stay as they were.
    VorlanMasterModule::RepairAfterCrash(program());
    EXPECT_TRUE(dialogs().messages().empty());
    EXPECT_FALSE(isFile(QStringLiteral("/Slips.txt.renumbered")));
    EXPECT_FALSE(isFile(QStringLiteral("/Assignto.txt.renumbered")));
    EXPECT_EQ(get(QStringLiteral("/Slips.txt")), slips);
    EXPECT_EQ(get(QStringLiteral("/Assignto.txt")), "\"A\"\r\n\"B\"\r\n\"C\"\r\n");
    EXPECT_EQ(tree(QStringLiteral("2026")), before);

    frmSetup& form = open();
    // Deleting again gives the same Slips.txt the removed copy held.
    deleteTeam(form, 1);
    EXPECT_TRUE(dialogs().messages().empty());
    EXPECT_EQ(get(QStringLiteral("/Assignto.txt")), "\"A\"\r\n\"C\"\r\n");
    EXPECT_EQ(get(QStringLiteral("/Slips.txt")), slip(0, yesterday) + slip(2, tomorrow));
    EXPECT_EQ(tree(QStringLiteral("2026")), (QStringList{"Team#1=team 1", "Team#2=team 3"}));
}

// A blank team could not be booked or told apart, and a file of blank names
// keeps the setup from ever counting as done: Change refuses what Add does.
TEST_F(Teams, ChangeRefusesAnEmptyOrBlankNameAsAddDoes)
{
    withTeams({"North", "South"});
    program().vars().gAlarms = true;
    program().vars().gPrompts = true;
    const QByteArray before = get(QStringLiteral("/Assignto.txt"));
    frmSetup& form = open();
    EXPECT_TRUE(clickTab(form.tabSetup, frmSetup::TabAssignments));
    // An empty name and a name of spaces are both refused.
    for (const QString& blank : {QString(), QStringLiteral("   ")}) {
        pick(form.cboAssignments, 1);
        enter(form.cboAssignments, blank);
        const int beeps = dialogs().beeps();
        dialogs().expectMessage(MsgResult::OK, QStringLiteral("Enter an Assignment Name"));
        EXPECT_TRUE(click(form.cmdChange[0]));
        EXPECT_EQ(dialogs().beeps() - beeps, 1);
        checkScriptUsed();
        EXPECT_EQ(get(QStringLiteral("/Assignto.txt")), before);
        EXPECT_EQ(form.cboAssignments->items(), (QStringList{"North", "South"}));
        EXPECT_TRUE(hasFocus(&form, form.cboAssignments));
        EXPECT_TRUE(form.cmdChange[0]->isEnabled()) << "a name can still be given";
    }

    // A visit to the tab gives Add back.
    EXPECT_TRUE(clickTab(form.tabSetup, frmSetup::TabBusiness));
    EXPECT_TRUE(clickTab(form.tabSetup, frmSetup::TabAssignments));
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("Enter an Assignment Name"));
    // Spaces alone count as no name for Add too.
    addTeam(form, QStringLiteral("  "));
    checkScriptUsed();
    EXPECT_EQ(get(QStringLiteral("/Assignto.txt")), before);
}

// A team's number is its line, so blank lines an old file holds stay where
// they are through a load, a change and the save-all.
TEST_F(Teams, BlankLinesOfAStoredTeamFileKeepTheirPlace)
{
    withTeams({"North", "", "East"});
    frmSetup& form = open();
    EXPECT_TRUE(clickTab(form.tabSetup, frmSetup::TabAssignments));
    EXPECT_EQ(form.cboAssignments->items(), (QStringList{"North", "", "East"}));
    pick(form.cboAssignments, 2);
    enter(form.cboAssignments, QStringLiteral("East Side"));
    EXPECT_TRUE(click(form.cmdChange[0]));
    EXPECT_EQ(get(QStringLiteral("/Assignto.txt")), "\"North\"\r\n\"\"\r\n\"East Side\"\r\n");
    // The blank name keeps index 2 of gAssign, so the renamed team 3 is at index 3.
    EXPECT_EQ(program().vars().gAssign.value(3), QStringLiteral("East Side"));
}
