/*
 * Exercises the slip browser against Slips.txt and Meetings.txt in a test folder. The summary grid
 * lists both files' records by date. A click or a search loads one record into the detail boxes
 * and the program's globals, and Continue walks through a file. Delete, Completed and Reschedule
 * rewrite the record files and free hours in the team day files. Parameterised suites cover how a
 * sibling program may change Slips.txt, what happens to it between listing and click, and which
 * files hold records. Failure tests block scratch or day files with folders.
 */
#include "SlipBrowserFixture.h"
#include "SlipSummaryInput.h"

#include "app/frmStartup.h"
#include "foundation/SafeFile.h"
#include "support/StartAgain.h"
#include "support/UserInput.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QTest>

#include <functional>

#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

using namespace DarivadiradUniqueRoutines;

class SlipBrowser : public SlipBrowserFixture
{
protected:
    void clickRow(frmCallRecord& form, int row)
    {
        // A failed row lookup gives -1, so a negative row fails the test instead of clicking
        // nowhere.
        ASSERT_GE(row, 0);
        EXPECT_TRUE(clickSummaryRow(form, row));
    }
    // Queues answers for a change's question and its follow-up. Only a Yes leads on to the second
    // dialog, so after a No nothing more is queued.
    void answerTwice(MsgResult first, MsgResult second = MsgResult::Yes)
    {
        dialogs().expectMessage(first);
        if (first == MsgResult::Yes)
            dialogs().expectMessage(second);
    }
};

TEST_F(SlipBrowser, ListsEveryBookingByItsFullDate)
{
    putBookings();
    frmCallRecord& form = open();
    // Seven rows: every slip and meeting that putBookings writes, last year's and next year's
    // included, sorted by full date.
    ASSERT_EQ(form.summaryRows(), 7);
    const QStringList dates = [&] {
        QStringList d;
        for (int row = 0; row < form.summaryRows(); ++row)
            d << form.summaryText(row, 0);
        return d;
    }();
    EXPECT_EQ(dates, (QStringList{"12/16/2025", "12/15/2026", "12/16/2026", "12/16/2026",
                                  "12/17/2026", "12/17/2026", "1/5/2027"}));
    // The key column keeps its text: day of the year, plus 999 for next year.
    EXPECT_EQ(form.summaryText(0, 4), QStringLiteral("350"));
    // The key is the day of the year: 12/16/2025 is day 350, and 1/5/2027 is day 5 plus 999,
    // giving 1004.
    EXPECT_EQ(form.summaryText(6, 4), QStringLiteral("1004"));
    EXPECT_EQ(form.summaryText(1, 1), QStringLiteral("Sevice Attn"));
    EXPECT_EQ(form.summaryText(1, 2), QStringLiteral("Mill Garage"));
    EXPECT_EQ(form.summaryText(1, 3), QStringLiteral("B200"));
    EXPECT_EQ(form.summaryText(1, 5), QStringLiteral("SA349-1"));
    // Row 4 is a meeting, which has no event type or slip number.
    EXPECT_EQ(form.summaryText(4, 1), QString());
    EXPECT_EQ(form.summaryText(4, 5), QString());

    EXPECT_TRUE(form.optSearchfor[0]->isChecked());
    EXPECT_FALSE(form.optSearchfor[1]->isChecked());
    EXPECT_TRUE(form.optSearchfor[0]->isEnabled());
    EXPECT_TRUE(form.optSearchfor[1]->isEnabled());
    // With slips present the slips file is chosen, kind 1, and Delete waits until a record is
    // loaded.
    EXPECT_EQ(form.fileKind(), 1);
    EXPECT_TRUE(form.cmdSearch->isVisible());
    EXPECT_TRUE(form.optSearchby[0]->isChecked());
    EXPECT_FALSE(form.cmdCancel->isEnabled());
}

// Rows of one date stay as the files hold them: the meetings first, then
// the service slips, each in file order.
TEST_F(SlipBrowser, RowsOfOneDateKeepTheOrderOfTheirFiles)
{
    // Records are put out of date order. On 12/20 the file order of the slips is Third, Fourth,
    // Fifth, and the meetings Office and Yard share that date.
    put(QStringLiteral("/Slips.txt"),
        bytes({slip("SA354-1", "12/20/2026", "1", "1", "1", "C1", "Third"),
               slip("SA353-1", "12/19/2026", "1", "1", "1", "C2", "First"),
               slip("SA354-2", "12/20/2026", "2", "1", "1", "C3", "Fourth"),
               slip("SA354-3", "12/20/2026", "1", "5", "1", "C4", "Fifth")}));
    SlipRecord first = meeting("2");
    first.EventDate = QStringLiteral("12/20/2026");
    SlipRecord second = meeting("1");
    second.EventDate = QStringLiteral("12/20/2026");
    second.Name = QStringLiteral("Yard");
    put(QStringLiteral("/Meetings.txt"), bytes({first, second}));
    frmCallRecord& form = open();
    QStringList names;
    for (int row = 0; row < form.summaryRows(); ++row)
        names << form.summaryText(row, 2);
    // The 12/19 slip leads. Then come the two 12/20 meetings in file order, then the three 12/20
    // slips in file order.
    EXPECT_EQ(names, (QStringList{"First", "Office", "Yard", "Third", "Fourth", "Fifth"}));
}

// The grid shows the files as they were when the window opened, whatever
// changes in them meanwhile; each opening lists them as they are then, grown
// by another program's bookings or cut down by deletions.
TEST_F(SlipBrowser, EachOpeningListsTheFilesAsTheyAreThen)
{
    putBookings();
    frmCallRecord& form = open();
    ASSERT_EQ(form.summaryRows(), 7);

    // Another program books a slip; the listing on screen stays as it was.
    SlipRecord added = slip("SA352-1", "12/18/2026", "2", "4", "1", "D400", "Ferry Cafe");
    // The new slip is appended to the file while the window is open.
    put(QStringLiteral("/Slips.txt"), bytes(slips()) + added.toBytes());
    EXPECT_EQ(form.summaryRows(), 7);
    EXPECT_EQ(rowOf(form, 2, QStringLiteral("Ferry Cafe")), -1);

    // Hiding and opening again is what reads the files again.
    form.Hide();
    open();
    ASSERT_EQ(form.summaryRows(), 8);
    const int row = rowOf(form, 2, QStringLiteral("Ferry Cafe"));
    ASSERT_GE(row, 0);
    EXPECT_EQ(form.summaryText(row, 0), QStringLiteral("12/18/2026"));
    EXPECT_EQ(form.summaryText(row, 3), QStringLiteral("D400"));
    EXPECT_EQ(form.summaryText(row, 5), QStringLiteral("SA352-1"));

    // The files cut down to one slip each way (and a short last meeting,
    // shown with its missing bytes as blanks): the rows of records no
    // longer there are gone, and the texts are the new records'.
    put(QStringLiteral("/Slips.txt"), added.toBytes());
    SlipRecord yard = meeting("2");
    yard.Name = QStringLiteral("Yard");
    // The meeting is cut 20 bytes short of a full record.
    put(QStringLiteral("/Meetings.txt"), yard.toBytes().left(SlipRecord::kLength - 20));
    // Until it opens again, the rows are the ones listed, texts and all.
    EXPECT_EQ(form.summaryText(row, 2), QStringLiteral("Ferry Cafe"));
    EXPECT_EQ(form.summaryText(0, 0), QStringLiteral("12/16/2025"));
    form.Hide();
    open();
    ASSERT_EQ(form.summaryRows(), 2);
    // Yard sorts ahead of the 12/18 slip, and its blank event type shows as empty.
    EXPECT_EQ(form.summaryText(0, 2), QStringLiteral("Yard"));
    EXPECT_EQ(form.summaryText(0, 1), QString());
    EXPECT_EQ(form.summaryText(1, 2), QStringLiteral("Ferry Cafe"));
    EXPECT_EQ(form.summaryText(1, 1), QStringLiteral("Sevice Attn"));

    // The meeting's row shows its record, read where the listing found it.
    EXPECT_TRUE(clickSummaryRow(form, 0));
    EXPECT_EQ(form.txtName->text(), QStringLiteral("Yard"));
    EXPECT_EQ(form.fileKind(), 2);
}

// What a sibling program does to Slips.txt: each leaves the file's stamp
// changed, one way or another, and the listing must follow.
struct SiblingWrite
{
    const char* name;
    // Receives the full path of Slips.txt and a whole record's bytes; each variant asserts its own
    // file steps.
    std::function<void(const QString& path, const QByteArray& record)> write;
};

// Each write leaves a different trace: a longer file, only a new change time, or a new file under
// the old name.
const SiblingWrite kSiblingWrites[] = {
    {"Append",
     [](const QString& path, const QByteArray& record) {
         QFile file(path);
         // Appending adds a record, so the file grows.
         ASSERT_TRUE(file.open(QIODevice::Append));
         ASSERT_EQ(file.write(record), record.size());
     }},
    {"RewriteInPlaceKeepingItsTime",
     [](const QString& path, const QByteArray& record) {
         // The first record over written with another of its length, and
         // the file's time set back as a quick rewrite within one clock tick
         // would leave it: only the entry's change time tells.
         const QByteArray name = QFile::encodeName(path);
         struct stat before;
         ASSERT_EQ(::stat(name.constData(), &before), 0);
         QFile file(path);
         ASSERT_TRUE(file.open(QIODevice::ReadWrite));
         ASSERT_EQ(file.write(record), record.size());
         file.close();
         // utimensat takes the access time first and the modification time second. Setting both
         // back leaves only the change time different, because the call itself updates it.
         const timespec times[2] = {before.st_atim, before.st_mtim};
         ASSERT_EQ(::utimensat(AT_FDCWD, name.constData(), times, 0), 0);
     }},
    {"ReplacedByAnotherFile",
     [](const QString& path, const QByteArray& record) {
         QFile file(path);
         ASSERT_TRUE(file.open(QIODevice::ReadOnly));
         // The first record is swapped for the new one and the rest is kept, so the new file has
         // the old length.
         const QByteArray content = record + file.readAll().mid(record.size());
         file.close();
         TestFiles::put(path + QStringLiteral(".new"), content);
         // rename puts the new file under the old name in one step.
         ASSERT_EQ(::rename(QFile::encodeName(path + QStringLiteral(".new")).constData(),
                            QFile::encodeName(path).constData()),
                   0);
     }},
};

class SlipBrowserSibling : public SlipBrowserFixture,
                           public ::testing::WithParamInterface<SiblingWrite>
{
protected:
    // A slip of the first slip's length, and a name no other row has.
    QByteArray siblingSlip() const
    {
        return slip("SA352-1", "12/18/2026", "2", "4", "1", "D400", "Ferry Cafe").toBytes();
    }
};

// The window reads the files while it is being made: a sibling's write
// between that reading and the window's showing is listed all the same.
TEST_P(SlipBrowserSibling, AWriteWhileTheWindowIsMadeIsListed)
{
    putBookings();
    // form<> builds the window, and building it reads the files, all before Show.
    frmCallRecord& form = program().form<frmCallRecord>();
    // Time for the reading to be over before the write (a reading still
    // going when the file is written reads it as written).
    QTest::qWait(100);
    GetParam().write(path(QStringLiteral("/Slips.txt")), siblingSlip());
    // Show must notice the write and list the files again.
    form.Show();
    settle();
    EXPECT_GE(rowOf(form, 2, QStringLiteral("Ferry Cafe")), 0);
}

// A listing of files left alone for a while is kept for the next opening;
// whatever a sibling does to the files after it, the next opening lists the
// files as they then are.
TEST_P(SlipBrowserSibling, AKeptListingGivesWayToASiblingsWrite)
{
    putBookings();
    // Only what was read of files that had been left alone is kept.
    QTest::qWait(2100);
    frmCallRecord& form = open();
    ASSERT_EQ(form.summaryRows(), 7);
    form.Hide();
    // A second opening with the files unchanged still lists the same seven rows and no new slip.
    frmCallRecord& again = open();
    ASSERT_EQ(again.summaryRows(), 7);
    EXPECT_EQ(rowOf(again, 2, QStringLiteral("Ferry Cafe")), -1);
    again.Hide();

    // Each variant changes Slips.txt after the kept listing; for the in-place rewrite only the
    // change time differs.
    GetParam().write(path(QStringLiteral("/Slips.txt")), siblingSlip());
    frmCallRecord& after = open();
    const int row = rowOf(after, 2, QStringLiteral("Ferry Cafe"));
    ASSERT_GE(row, 0);
    // The click must load the new record from the changed file, not the bytes of the earlier
    // listing.
    EXPECT_TRUE(clickSummaryRow(after, row));
    EXPECT_EQ(after.txtName->text(), QStringLiteral("Ferry Cafe"));
}

// Names each instance after its variant so the test names say which write failed.
INSTANTIATE_TEST_SUITE_P(Writes, SlipBrowserSibling, ::testing::ValuesIn(kSiblingWrites),
                         [](const auto& info) { return std::string(info.param.name); });

struct FilesCase
{
    const char* name;
    // Whether Slips.txt is written with the standard slips.
    bool slips;
    // Whether Meetings.txt gets a single meeting.
    bool meetings;
    // The fileKind() to expect: 1 for slips, 2 for meetings, 0 when neither file holds records.
    int fileKind;
    // Whether the search by slip number should be enabled.
    bool confirmationSearch;
    // Whether Completed should be visible.
    bool completedShown;
};

class SlipBrowserFiles : public SlipBrowserFixture, public ::testing::WithParamInterface<FilesCase>
{
};

TEST_P(SlipBrowserFiles, TheOptionsFollowTheFilesThatHoldRecords)
{
    const FilesCase c = GetParam();
    if (c.slips)
        put(QStringLiteral("/Slips.txt"), bytes(slips()));
    if (c.meetings)
        put(QStringLiteral("/Meetings.txt"), bytes({meeting("1")}));
    frmCallRecord& form = open();
    EXPECT_EQ(form.optSearchfor[0]->isChecked(), c.slips);
    EXPECT_EQ(form.optSearchfor[0]->isEnabled(), c.slips);
    // Meetings are preselected only when there are no slips to prefer.
    EXPECT_EQ(form.optSearchfor[1]->isChecked(), c.meetings && !c.slips);
    EXPECT_EQ(form.optSearchfor[1]->isEnabled(), c.meetings);
    EXPECT_EQ(form.fileKind(), c.fileKind);
    EXPECT_EQ(form.cmdSearch->isVisible(), c.slips || c.meetings);
    EXPECT_EQ(form.optSearchby[2]->isEnabled(), c.confirmationSearch);
    EXPECT_EQ(form.cmdCompleted->isVisible(), c.completedShown);
    // Clicking a grid without rows does nothing.
    if (form.summaryRows() == 0) {
        ASSERT_TRUE(UserInput::chooseMenu(form.mnuView));
        ASSERT_TRUE(UserInput::reachable(form.fgSummary));
        // A click on the empty viewport must leave the grid showing instead of switching to the
        // detail.
        QTest::mouseClick(form.fgSummary->viewport(), Qt::LeftButton);
        EXPECT_TRUE(form.fraSummary->isVisible());
    }
}

// With meetings only, the slip-number search is disabled and Completed is hidden. With neither
// file, nothing is chosen (kind 0) and Search is hidden, while those two keep their default
// states.
INSTANTIATE_TEST_SUITE_P(Cases, SlipBrowserFiles,
                         ::testing::Values(FilesCase{"Both", true, true, 1, true, true},
                                           FilesCase{"MeetingsOnly", false, true, 2, false, false},
                                           FilesCase{"SlipsOnly", true, false, 1, true, true},
                                           FilesCase{"Neither", false, false, 0, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SlipBrowser, AClickLoadsExactlyTheRecordOfItsRow)
{
    putBookings();
    frmCallRecord& form = open();
    // Two bookings of A100 on 16 December, for two teams.
    const int second = rowOf(form, 5, QStringLiteral("SA350-2"));
    clickRow(form, second);
    EXPECT_FALSE(form.fraSummary->isVisible());
    // The detail is SA350-2's: team 2 at 10:00 on Wednesday 12/16/2026 for one hour.
    EXPECT_EQ(form.txtReference->text(), QStringLiteral("SA350-2"));
    EXPECT_EQ(form.txtTime->text(), QStringLiteral("10:00"));
    EXPECT_EQ(form.txtDay->text(), QStringLiteral("Wednesday"));
    EXPECT_EQ(form.txtDate->text(), QStringLiteral("12/16/2026"));
    EXPECT_EQ(form.txtDuration->text(), QStringLiteral("1  Hours "));
    EXPECT_EQ(form.txtAmount->text(), QStringLiteral("$0.00"));
    EXPECT_EQ(program().vars().gSlip.Team, QStringLiteral("2"));
    EXPECT_EQ(program().vars().gSelAcctNo, QStringLiteral("A100"));
    EXPECT_EQ(program().vars().gSelName, QStringLiteral("Harbour Bakery"));
    EXPECT_TRUE(form.cmdCancel->isEnabled());
    EXPECT_TRUE(form.cmdReschedule->isEnabled());
    EXPECT_TRUE(form.cmdCompleted->isEnabled());

    const int first = rowOf(form, 5, QStringLiteral("SA350-1"), 1);
    clickRow(form, first);
    // Team 1's SA350-1 on the same day loads its own hour and team.
    EXPECT_EQ(form.txtTime->text(), QStringLiteral("08:00"));
    EXPECT_EQ(program().vars().gSlip.Team, QStringLiteral("1"));
}

// What became of Slips.txt (in the program folder) between the listing and
// the click: the row still shows exactly its own record wherever the file
// now is, or says it is gone.
struct AfterListingCase
{
    const char* name;
    // Alters the program folder between the listing and the click.
    std::function<void(const QString& folder)> change;
    // Whether the row still loads SA350-2 or reports it gone.
    bool shown;
};

// Lets googletest print a case by its name, since the change function cannot be printed.
void PrintTo(const AfterListingCase& c, std::ostream* out)
{
    *out << c.name;
}

// Moves Slips.txt to a path under the folder, making any missing parent folder first.
void moveSlips(const QString& folder, const char* to)
{
    const QString target = folder + QLatin1String(to);
    QDir().mkpath(QFileInfo(target).path());
    ASSERT_TRUE(QFile::rename(folder + QStringLiteral("/Slips.txt"), target));
}

// Rewrites Slips.txt with only the bytes from `from` on, at most `length` of them. A length of -1
// keeps the rest of the file, as QByteArray::mid does.
void keepOfSlips(const QString& folder, qsizetype from, qsizetype length)
{
    QFile file(folder + QStringLiteral("/Slips.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray kept = file.readAll().mid(from, length);
    file.close();
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(kept), kept.size());
}

class SlipBrowserAfterListing : public SlipBrowser,
                                public ::testing::WithParamInterface<AfterListingCase>
{
};

TEST_P(SlipBrowserAfterListing, ARowFindsItsRecordOrSaysItIsGone)
{
    putBookings();
    frmCallRecord& form = open();
    const int row = rowOf(form, 5, QStringLiteral("SA350-2"));
    // The change comes after the listing, so the row must find its record again at the click.
    GetParam().change(folder());
    if (!GetParam().shown)
        dialogs().expectMessage(MsgResult::OK, QStringLiteral("This Event is no longer on file"));
    clickRow(form, row);
    EXPECT_EQ(form.txtReference->text(), GetParam().shown ? QStringLiteral("SA350-2") : QString());
    EXPECT_EQ(form.cmdCancel->isEnabled(), GetParam().shown);
    if (GetParam().shown) {
        EXPECT_EQ(program().vars().gSlip.Team, QStringLiteral("2"));
    }
}

// SA350-2 is the third record. Truncated's cut at two records plus 100 bytes falls inside it,
// while Moved drops the first record and leaves it whole, one record earlier.
INSTANTIATE_TEST_SUITE_P(
    Cases, SlipBrowserAfterListing,
    ::testing::Values(
        AfterListingCase{"Unchanged", [](const QString&) {}, true},
        // Spelt otherwise now: found by the name resolver.
        AfterListingCase{"RenamedInOtherCase",
                         [](const QString& folder) { moveSlips(folder, "/SLIPS.TXT"); }, true},
        // Gone, with its backup copy put back.
        AfterListingCase{"RestoredFromBackup",
                         [](const QString& folder) { moveSlips(folder, "/Backup/Slips.txt"); },
                         true},
        // An earlier record removed: the row's record moved up by one.
        AfterListingCase{
            "Moved", [](const QString& folder) { keepOfSlips(folder, SlipRecord::kLength, -1); },
            true},
        // Cut short inside the row's record.
        AfterListingCase{
            "Truncated",
            [](const QString& folder) { keepOfSlips(folder, 0, 2 * SlipRecord::kLength + 100); },
            false},
        AfterListingCase{
            "Gone",
            [](const QString& folder) { QFile::remove(folder + QStringLiteral("/Slips.txt")); },
            false},
        AfterListingCase{"AFolderInItsPlace",
                         [](const QString& folder) {
                             QFile::remove(folder + QStringLiteral("/Slips.txt"));
                             // A folder under the file's name, so the path exists but cannot be
                             // read as a file.
                             QDir().mkpath(folder + QStringLiteral("/Slips.txt"));
                         },
                         false}),
    [](const auto& info) { return std::string(info.param.name); });

// A damaged last record, cut short by a sibling program, is listed and shown
// padded with blanks; the records before it are shown as they are.
TEST_F(SlipBrowser, AShortLastRecordIsListedAndShown)
{
    putBookings();
    const QByteArray whole = get(QStringLiteral("/Slips.txt"));
    // The last record (C300, 5 Jan 2027) keeps its fields up to the first
    // letters of its city.
    put(QStringLiteral("/Slips.txt"), whole.left(whole.size() - 40));
    frmCallRecord& form = open();
    // The short record still counts as a row.
    ASSERT_EQ(form.summaryRows(), 7);
    const int row = rowOf(form, 0, QStringLiteral("1/5/2027"));
    ASSERT_GE(row, 0);
    EXPECT_EQ(form.summaryText(row, 3), QStringLiteral("C300"));
    clickRow(form, row);
    EXPECT_EQ(form.txtAcctNo->text(), QStringLiteral("C300"));
    // SA5-1 is the slip of day 5, the 1/5/2027 date.
    EXPECT_EQ(form.txtReference->text(), QStringLiteral("SA5-1"));
    // Being in the future, the padded record may still be deleted.
    EXPECT_TRUE(form.cmdCancel->isEnabled());
}

TEST_F(SlipBrowser, AMeetingRowSelectsTheMeetingsFile)
{
    putBookings();
    frmCallRecord& form = open();
    // The second 12/17 row is team 2's meeting. Loading it switches the browser to the meetings
    // file.
    clickRow(form, rowOf(form, 0, QStringLiteral("12/17/2026"), 1));
    EXPECT_TRUE(form.optSearchfor[1]->isChecked());
    EXPECT_FALSE(form.optSearchfor[0]->isChecked());
    EXPECT_EQ(form.fileKind(), 2);
    EXPECT_FALSE(form.cmdCompleted->isVisible());
    EXPECT_EQ(form.txtReference->text(), QStringLiteral("Mtg - 07:00 - Office"));
    EXPECT_EQ(program().vars().gSlip.Team, QStringLiteral("2"));
}

TEST_F(SlipBrowser, APastRowIsRefused)
{
    putBookings();
    frmCallRecord& form = open();
    dialogs().expectMessage(MsgResult::OK,
                            QStringLiteral("This slip can not be rescheduled or deleted\n"
                                           "(Date has expired)"));
    // Row 0 is the 12/16/2025 slip, dated before today, so it is refused with a beep and the
    // detail stays empty.
    clickRow(form, 0);
    EXPECT_EQ(dialogs().beeps(), 1);
    EXPECT_TRUE(form.txtAcctNo->text().isEmpty());
}

TEST_F(SlipBrowser, SearchesByAccountAndBySlipNumber)
{
    putBookings();
    frmCallRecord& form = open();
    EXPECT_TRUE(UserInput::click(form.optSearchby[1]));
    EXPECT_TRUE(form.txtTelNo->isVisible());
    // The account number is trimmed before the search, so the spaces around B200 do not matter.
    form.txtTelNo->setText(QStringLiteral("  B200 "));
    EXPECT_TRUE(UserInput::click(form.cmdSearch));
    EXPECT_EQ(form.txtReference->text(), QStringLiteral("SA349-1"));
    EXPECT_EQ(form.txtDay->text(), QStringLiteral("Tuesday"));

    EXPECT_TRUE(UserInput::click(form.optSearchby[2]));
    EXPECT_TRUE(form.txtConfNo->isVisible());
    form.txtConfNo->setText(QStringLiteral("SA350-2"));
    EXPECT_TRUE(UserInput::click(form.cmdSearch));
    EXPECT_EQ(form.txtTime->text(), QStringLiteral("10:00"));

    // The slip number is taken exactly as typed.
    form.txtConfNo->setText(QStringLiteral("SA350-2 "));
    dialogs().expectMessage(MsgResult::OK,
                            QStringLiteral("No Call Record with this Search Criteria Exists"));
    EXPECT_TRUE(UserInput::click(form.cmdSearch));
    EXPECT_EQ(dialogs().lastMessage().title, QStringLiteral("Search Not found"));
    EXPECT_TRUE(form.txtAcctNo->text().isEmpty());

    // Last year's slip comes first in the file: shown, but not to be changed.
    EXPECT_TRUE(UserInput::click(form.optSearchby[1]));
    form.txtTelNo->setText(QStringLiteral("A100"));
    EXPECT_TRUE(UserInput::click(form.cmdSearch));
    EXPECT_EQ(form.txtDate->text(), QStringLiteral("12/16/2025"));
    // A past slip is shown, but all three change buttons stay disabled.
    EXPECT_FALSE(form.cmdCancel->isEnabled());
    EXPECT_FALSE(form.cmdReschedule->isEnabled());
    EXPECT_FALSE(form.cmdCompleted->isEnabled());
}

// Daily confirmation numbers come round every year (SA349-22 is 15 December
// of every year): the search shows the visit still to come, else the latest
// one past, wherever the file holds them.
TEST_F(SlipBrowser, SearchByConfirmationNumberShowsTheComingVisitElseTheLatestPast)
{
    struct Case
    {
        const char* name;
        std::vector<const char*> dates; // of the SA349-22 records, in file order
        QDate today;
        // The date the search must show.
        const char* shown;
    };
    const QDate monday(2026, 12, 14);
    // Today is Monday 12/14/2026 in each case, so 12/15/2026 is the coming visit, and a record
    // dated today counts as coming.
    const Case cases[] = {
        {"coming last in the file",
         {"12/15/2024", "12/15/2025", "12/15/2026"},
         monday,
         "12/15/2026"},
        {"coming first in the file",
         {"12/15/2026", "12/15/2025", "12/15/2024"},
         monday,
         "12/15/2026"},
        {"the nearest of two to come",
         {"12/15/2027", "12/15/2026", "12/15/2025"},
         monday,
         "12/15/2026"},
        {"dated today", {"12/15/2025", "12/14/2026"}, monday, "12/14/2026"},
        {"all past: the latest", {"12/15/2024", "12/15/2025", "12/15/2023"}, monday, "12/15/2025"},
        {"a date that cannot be read comes last", {"", "12/15/2024"}, monday, "12/15/2024"},
        {"only one", {"12/15/2024"}, monday, "12/15/2024"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<SlipRecord> records = {
            slip("SA349-2", "12/15/2026", "1", "1", "1", "B200", "Mill Garage")};
        for (const char* date : c.dates)
            records.push_back(slip("SA349-22", QString::fromLatin1(date), "2", "4", "1", "A100",
                                   QStringLiteral("Harbour Bakery %1").arg(QLatin1String(date))));
        put(QStringLiteral("/Slips.txt"), bytes(records));
        // The clock is set before opening, since the choice depends on today.
        clock().set(c.today);

        frmCallRecord& form = open();
        EXPECT_TRUE(UserInput::click(form.optSearchby[2]));
        form.txtConfNo->setText(QStringLiteral("SA349-22"));
        EXPECT_TRUE(UserInput::click(form.cmdSearch));
        EXPECT_EQ(form.txtReference->text(), QStringLiteral("SA349-22"));
        EXPECT_EQ(form.txtDate->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(form.txtName->text(),
                  QStringLiteral("Harbour Bakery %1").arg(QLatin1String(c.shown)));
        // Hidden so that the next case's opening reads the rewritten file.
        form.Hide();
    }
    // No case may raise a not-found or any other message.
    EXPECT_TRUE(dialogs().messages().empty());
}

TEST_F(SlipBrowser, TheWalkShowsEachRecordThenStartsAgain)
{
    putBookings();
    frmCallRecord& form = open();
    // optSearchfor[1] chooses Meetings.txt. Search shows its first record, team 1's meeting.
    EXPECT_TRUE(UserInput::click(form.optSearchfor[1]));
    EXPECT_TRUE(UserInput::click(form.cmdSearch));
    EXPECT_EQ(program().vars().gSlip.Team, QStringLiteral("1"));
    EXPECT_TRUE(form.cmdContinue->isVisible());
    EXPECT_TRUE(UserInput::click(form.cmdContinue));
    EXPECT_EQ(program().vars().gSlip.Team, QStringLiteral("2"));
    // At the last record Continue is hidden, and Search starts again from the first record.
    EXPECT_FALSE(form.cmdContinue->isVisible());
    EXPECT_TRUE(UserInput::click(form.cmdSearch));
    EXPECT_EQ(program().vars().gSlip.Team, QStringLiteral("1"));
}

TEST_F(SlipBrowser, StatusAndDateDecideWhatMayBeChanged)
{
    std::vector<SlipRecord> records = {
        slip("SA348-1", "12/14/2026", "1", "1", "1", "T1", "Today Scheduled"),
        slip("SA348-2", "12/14/2026", "1", "2", "1", "T2", "Today Done"),
        slip("SA349-1", "12/15/2026", "1", "1", "1", "T3", "Tomorrow"),
    };
    records[1].Status = QStringLiteral("Completed");
    records[2].Status = QStringLiteral("Completed");
    put(QStringLiteral("/Slips.txt"), bytes(records));
    frmCallRecord& form = open();
    // Today is 12/14/2026. A scheduled slip dated today may be changed and a completed one dated
    // today may not, but a completed slip dated tomorrow still may.
    const bool expected[] = {true, false, true};
    EXPECT_TRUE(UserInput::click(form.cmdSearch));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(form.cmdCancel->isEnabled(), expected[i]) << i;
        EXPECT_EQ(form.cmdReschedule->isEnabled(), expected[i]) << i;
        EXPECT_EQ(form.cmdCompleted->isEnabled(), expected[i]) << i;
        if (i < 2) {
            // Continue moves on after each of the first two records; the third is the last.
            EXPECT_TRUE(UserInput::click(form.cmdContinue));
        }
    }
}

TEST_F(SlipBrowser, DeleteRemovesOnlyTheShownSlipAndItsOwnSlots)
{
    putBookings();
    const QByteArray team2Day = get(QStringLiteral("/2026/Team#2/350.txt"));
    frmCallRecord& form = open();
    // Team 1's SA350-1 on 12/16/2026, the second record in Slips.txt.
    clickRow(form, rowOf(form, 5, QStringLiteral("SA350-1"), 1));
    answerTwice(MsgResult::Yes);
    EXPECT_TRUE(UserInput::click(form.cmdCancel));

    std::vector<SlipRecord> kept = slips();
    kept.erase(kept.begin() + 1);
    EXPECT_EQ(get(QStringLiteral("/Slips.txt")), bytes(kept));
    auto team1 = freeDay();
    // Slot 9 holds SA350-10, whose number starts with SA350-1. It stays booked, so only the slots
    // of exactly this slip are freed.
    team1[9] = QStringLiteral("SA350-10 Quay Chandlers");
    EXPECT_EQ(get(QStringLiteral("/2026/Team#1/350.txt")), day(team1));
    EXPECT_EQ(get(QStringLiteral("/2026/Team#2/350.txt")), team2Day);
    EXPECT_TRUE(form.txtAcctNo->text().isEmpty());
    EXPECT_FALSE(form.cmdCancel->isEnabled());
    // The work date and team globals take the deleted slip's day and team.
    EXPECT_EQ(program().vars().gWorkDate, QDate(2026, 12, 16));
    EXPECT_EQ(program().vars().gTeam, QStringLiteral("1"));
    EXPECT_FALSE(isFile(QStringLiteral("/CompletedSlips.txt")));
}

TEST_F(SlipBrowser, ANoAnswerChangesNothing)
{
    putBookings();
    const QByteArray before = get(QStringLiteral("/Slips.txt"));
    frmCallRecord& form = open();
    clickRow(form, rowOf(form, 5, QStringLiteral("SA350-2")));
    // Yes to the question, then No to "Are You Sure?".
    answerTwice(MsgResult::Yes, MsgResult::No);
    EXPECT_TRUE(UserInput::click(form.cmdCancel));
    // The browser moves on as Continue does: to the first record of the walk.
    EXPECT_EQ(form.txtDate->text(), QStringLiteral("12/16/2025"));
    clickRow(form, rowOf(form, 5, QStringLiteral("SA350-2")));
    // A No to Completed's first question asks nothing further.
    answerTwice(MsgResult::No);
    EXPECT_TRUE(UserInput::click(form.cmdCompleted));
    // Neither refusal touched Slips.txt.
    EXPECT_EQ(get(QStringLiteral("/Slips.txt")), before);
}

TEST_F(SlipBrowser, CompletedKeepsACopyOfTheSlip)
{
    putBookings();
    const SlipRecord earlier = slip("SA1-1", "1/2/2026", "1", "1", "1", "X", "Earlier");
    // Two earlier records already sit in the file, and the completed slip is appended after them.
    put(QStringLiteral("/CompletedSlips.txt"), bytes({earlier, earlier}));
    frmCallRecord& form = open();
    clickRow(form, rowOf(form, 5, QStringLiteral("SA350-2")));
    answerTwice(MsgResult::Yes);
    EXPECT_TRUE(UserInput::click(form.cmdCompleted));

    const std::vector<SlipRecord> all = slips();
    // all[2] is SA350-2, the third record.
    EXPECT_EQ(get(QStringLiteral("/CompletedSlips.txt")), bytes({earlier, earlier, all[2]}));
    std::vector<SlipRecord> kept = all;
    kept.erase(kept.begin() + 2);
    EXPECT_EQ(get(QStringLiteral("/Slips.txt")), bytes(kept));
    // Team 2's day 350 held only SA350-2 and is now wholly free.
    EXPECT_EQ(get(QStringLiteral("/2026/Team#2/350.txt")), day(freeDay()));
}

TEST_F(SlipBrowser, CompletingIntoAMissingFileMakesItTheFirstRecord)
{
    putBookings();
    frmCallRecord& form = open();
    clickRow(form, rowOf(form, 5, QStringLiteral("SA349-1")));
    answerTwice(MsgResult::Yes);
    EXPECT_TRUE(UserInput::click(form.cmdCompleted));
    // With no CompletedSlips.txt, completing creates it holding just SA349-1, the fourth record of
    // Slips.txt.
    EXPECT_EQ(get(QStringLiteral("/CompletedSlips.txt")), slips()[3].toBytes());
}

TEST_F(SlipBrowser, DeletingOneTeamsMeetingKeepsTheOtherTeamsAndTheRecurringVisit)
{
    putBookings();
    const QByteArray team2Day = get(QStringLiteral("/2026/Team#2/351.txt"));
    frmCallRecord& form = open();
    // The first 12/17 row is team 1's Office meeting.
    clickRow(form, rowOf(form, 0, QStringLiteral("12/17/2026"), 0));
    ASSERT_EQ(program().vars().gSlip.Team, QStringLiteral("1"));
    answerTwice(MsgResult::Yes);
    EXPECT_TRUE(UserInput::click(form.cmdCancel));

    // Only team 2's meeting record is left.
    EXPECT_EQ(get(QStringLiteral("/Meetings.txt")), meeting("2").toBytes());
    auto team1 = freeDay();
    // Slot 6 of team 1's day is a recurring event, not this meeting, and it stays.
    team1[6] = QStringLiteral("Recurring Event - Office");
    EXPECT_EQ(get(QStringLiteral("/2026/Team#1/351.txt")), day(team1));
    EXPECT_EQ(get(QStringLiteral("/2026/Team#2/351.txt")), team2Day);
}

TEST_F(SlipBrowser, ARowDeletesItsOwnMeetingAfterAnEarlierRowWasDeleted)
{
    // An earlier meeting ahead of the two teams' "Office" meetings: once it
    // is gone, the numbers of the other two have moved up by one.
    SlipRecord earlier = meeting("1");
    earlier.EventDate = QStringLiteral("12/16/2026");
    earlier.Reason = QStringLiteral("Mtg - 07:00 - Office");
    put(QStringLiteral("/Meetings.txt"), bytes({earlier, meeting("1"), meeting("2")}));
    auto team1 = freeDay();
    // The meeting fills slots 1 and 2 of team 1's days, and the same content is put for team 2's
    // 12/17 day.
    team1[1] = team1[2] = QStringLiteral("Mtg - 07:00 - Office");
    put(QStringLiteral("/2026/Team#1/350.txt"), day(team1));
    put(QStringLiteral("/2026/Team#1/351.txt"), day(team1));
    put(QStringLiteral("/2026/Team#2/351.txt"), day(team1));
    frmCallRecord& form = open();
    clickRow(form, rowOf(form, 0, QStringLiteral("12/16/2026")));
    answerTwice(MsgResult::Yes);
    EXPECT_TRUE(UserInput::click(form.cmdCancel));

    // The grid is as it was; team 1's row still means team 1's meeting.
    clickRow(form, rowOf(form, 0, QStringLiteral("12/17/2026"), 0));
    ASSERT_EQ(program().vars().gSlip.Team, QStringLiteral("1"));
    answerTwice(MsgResult::Yes);
    EXPECT_TRUE(UserInput::click(form.cmdCancel));
    EXPECT_EQ(get(QStringLiteral("/Meetings.txt")), meeting("2").toBytes());
    // Team 1's 12/17 day is freed, and team 2's is left as it was put.
    EXPECT_EQ(get(QStringLiteral("/2026/Team#1/351.txt")), day(freeDay()));
    EXPECT_EQ(get(QStringLiteral("/2026/Team#2/351.txt")), day(team1));

    // A row whose record is gone says so and changes nothing.
    const QByteArray meetings = get(QStringLiteral("/Meetings.txt"));
    // Back to the grid, which still lists the row just deleted.
    EXPECT_TRUE(UserInput::chooseMenu(form.mnuView));
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("This Event is no longer on file"));
    clickRow(form, rowOf(form, 0, QStringLiteral("12/17/2026"), 0));
    // The refusal leaves the grid showing and nothing loaded.
    EXPECT_TRUE(form.fraSummary->isVisible());
    EXPECT_TRUE(form.txtAcctNo->text().isEmpty());
    EXPECT_FALSE(form.cmdCancel->isEnabled());
    EXPECT_EQ(get(QStringLiteral("/Meetings.txt")), meetings);
}

TEST_F(SlipBrowser, AWholeDaySlipIsFreedWholeByDeleteAndByCompletion)
{
    for (const bool completed : {false, true}) {
        SCOPED_TRACE(completed ? "completed" : "deleted");
        // Written by a sibling program: one day, eight hours from 06:00.
        SlipRecord whole = slip("SA350-5", "12/16/2026", "1", "1", "1", "D500", "Whole Day Co");
        whole.Mode = QStringLiteral("Days");
        const SlipRecord next = slip("SA350-50", "12/16/2026", "1", "9", "1", "D501", "Next Co");
        put(QStringLiteral("/Slips.txt"), bytes({whole, next}));
        // Each pass starts without CompletedSlips.txt, so the completion writes it with this slip
        // alone.
        QFile::remove(path(QStringLiteral("/CompletedSlips.txt")));
        auto team1 = freeDay();
        for (int i = 0; i < 8; ++i)
            team1[size_t(i)] = QStringLiteral("SA350-5 Whole Day Co");
        // Slot 8 holds SA350-50, whose number starts with SA350-5, and it must survive.
        team1[8] = QStringLiteral("SA350-50 Next Co");
        put(QStringLiteral("/2026/Team#1/350.txt"), day(team1));
        frmCallRecord& form = open();
        clickRow(form, rowOf(form, 5, QStringLiteral("SA350-5")));
        if (completed) {
            answerTwice(MsgResult::Yes);
            EXPECT_TRUE(UserInput::click(form.cmdCompleted));
            EXPECT_EQ(get(QStringLiteral("/CompletedSlips.txt")), whole.toBytes());
        } else {
            answerTwice(MsgResult::Yes);
            EXPECT_TRUE(UserInput::click(form.cmdCancel));
        }
        auto after = freeDay();
        after[8] = QStringLiteral("SA350-50 Next Co");
        EXPECT_EQ(get(QStringLiteral("/2026/Team#1/350.txt")), day(after));
        EXPECT_EQ(get(QStringLiteral("/Slips.txt")), next.toBytes());
        // Exit before the next pass, which rewrites the files and opens the window again.
        EXPECT_TRUE(UserInput::click(form.cmdExit));
    }
}

TEST_F(SlipBrowser, DeletingARecurringOccurrenceKeepsTheMeetingInItsRange)
{
    // The recurring visit was booked from 07:00 for three hours around the
    // customer's meeting at 08:00, which kept its hour.
    SlipRecord visit = meeting("1");
    visit.Reason = QStringLiteral("Check-up");
    visit.Duration = QStringLiteral("3");
    SlipRecord office = meeting("1");
    // StartSlot 3 puts the meeting in slot 2, 08:00, inside the visit's range of slots 1 to 3.
    office.StartSlot = QStringLiteral("3");
    office.Duration = QStringLiteral("1");
    office.Reason = QStringLiteral("Mtg - 08:00 - Office");
    put(QStringLiteral("/Meetings.txt"), bytes({visit, office}));
    auto team1 = freeDay();
    team1[1] = team1[3] = QStringLiteral("Recurring Event - Office");
    team1[2] = QStringLiteral("Mtg - 08:00 - Office");
    put(QStringLiteral("/2026/Team#1/351.txt"), day(team1));
    frmCallRecord& form = open();
    EXPECT_TRUE(UserInput::click(form.optSearchfor[1]));
    EXPECT_TRUE(UserInput::click(form.cmdSearch));
    // The walk's first meeting record is the visit.
    ASSERT_EQ(program().vars().gSlip.Reason, QStringLiteral("Check-up"));
    answerTwice(MsgResult::Yes);
    EXPECT_TRUE(UserInput::click(form.cmdCancel));

    auto after = freeDay();
    after[2] = QStringLiteral("Mtg - 08:00 - Office");
    // Only the visit's recurring slots 1 and 3 are freed; the meeting keeps 08:00 and its record.
    EXPECT_EQ(get(QStringLiteral("/2026/Team#1/351.txt")), day(after));
    EXPECT_EQ(get(QStringLiteral("/Meetings.txt")), office.toBytes());
}

TEST_F(SlipBrowser, ACustomerNamedLikeTheContractOverlayKeepsItsHourWhenAnotherSlipGoes)
{
    putBookings();
    std::vector<SlipRecord> all = slips();
    all.push_back(slip("SA350-3", "12/16/2026", "1", "6", "1", "A300", "Acme - Contract Event"));
    put(QStringLiteral("/Slips.txt"), bytes(all));
    auto team1 = freeDay();
    // SA350-1 holds slots 2 and 3; slot 5 is a customer whose name ends like a contract event.
    team1[2] = team1[3] = QStringLiteral("SA350-1 Harbour Bakery");
    team1[5] = QStringLiteral("SA350-3 Acme - Contract Event");
    put(QStringLiteral("/2026/Team#1/350.txt"), day(team1));
    frmCallRecord& form = open();
    clickRow(form, rowOf(form, 5, QStringLiteral("SA350-1"), 1));
    answerTwice(MsgResult::Yes);
    EXPECT_TRUE(UserInput::click(form.cmdCancel));

    auto after = freeDay();
    after[5] = QStringLiteral("SA350-3 Acme - Contract Event");
    // Only the deleted slip's slots are freed, and the look-alike name keeps slot 5.
    EXPECT_EQ(get(QStringLiteral("/2026/Team#1/350.txt")), day(after));
}

TEST_F(SlipBrowser, OnlyTheAccountBoxIsOpenToTyping)
{
    frmCallRecord& form = open();
    EXPECT_FALSE(form.txtAcctNo->isReadOnly());
    for (QLineEdit* box :
         {form.txtName, form.txtStreet, form.txtApt, form.txtCity, form.txtSt, form.txtZip,
          form.txtTel, form.txtDay, form.txtDate, form.txtTime, form.txtDuration, form.txtReference,
          form.txtStatus, form.txtForm, form.txtAmount})
        EXPECT_TRUE(box->isReadOnly()) << box->objectName().toStdString();
}

TEST_F(SlipBrowser, ANoCustomerEventTitledServiceTakesOnlyItself)
{
    SlipRecord titled = meeting("1");
    titled.EventType = QStringLiteral("Service");
    titled.Name = QString();
    // A meeting with no customer, whose type and reason are both Service, placed ahead of the two
    // Office meetings.
    titled.Reason = QStringLiteral("Service");
    put(QStringLiteral("/Meetings.txt"), bytes({titled, meeting("1"), meeting("2")}));
    frmCallRecord& form = open();
    EXPECT_TRUE(UserInput::click(form.optSearchfor[1]));
    EXPECT_TRUE(UserInput::click(form.cmdSearch));
    answerTwice(MsgResult::Yes);
    EXPECT_TRUE(UserInput::click(form.cmdCancel));
    // Deleting it removes only its own record.
    EXPECT_EQ(get(QStringLiteral("/Meetings.txt")), bytes({meeting("1"), meeting("2")}));
}

TEST_F(SlipBrowser, AFailedRewriteLeavesTheFileAsItWas)
{
    putBookings();
    const QByteArray before = get(QStringLiteral("/Slips.txt"));
    const QByteArray dayBefore = get(QStringLiteral("/2026/Team#1/350.txt"));
    // The deletion's scratch file cannot be made.
    QDir().mkpath(path(QStringLiteral("/TemporaryFile.txt")));
    frmCallRecord& form = open();
    clickRow(form, rowOf(form, 5, QStringLiteral("SA350-1"), 1));
    answerTwice(MsgResult::Yes);
    // The failure is reported, and Slips.txt and the day file keep their bytes.
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("could not be rewritten"));
    EXPECT_TRUE(UserInput::click(form.cmdCancel));
    EXPECT_EQ(get(QStringLiteral("/Slips.txt")), before);
    EXPECT_EQ(get(QStringLiteral("/2026/Team#1/350.txt")), dayBefore);
}

TEST_F(SlipBrowser, ACompletionWhoseDayCannotBeSavedIsToldAndFinishedAtTheNextStart)
{
    putBookings();
    const QString day = QStringLiteral("/2026/Team#2/350.txt");
    // The new content of SA350-2's day cannot be made beside it.
    const QString blocked = path(day + QLatin1String(SafeFile::kTemporarySuffix));
    ASSERT_TRUE(QDir().mkpath(blocked));
    frmCallRecord& form = open();
    clickRow(form, rowOf(form, 5, QStringLiteral("SA350-2")));
    answerTwice(MsgResult::Yes);
    // The completion goes ahead for Slips.txt but warns that the day still shows the event.
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("still show the removed Event"));
    EXPECT_TRUE(UserInput::click(form.cmdCompleted));

    std::vector<SlipRecord> kept = slips();
    kept.erase(kept.begin() + 2);
    EXPECT_EQ(get(QStringLiteral("/Slips.txt")), bytes(kept));
    // Not yet a completed slip while its hours still show it booked.
    EXPECT_FALSE(isFile(QStringLiteral("/CompletedSlips.txt")));
    // The unfinished part is recorded in PendingChange.txt.
    EXPECT_TRUE(isFile(QStringLiteral("/PendingChange.txt")));

    ASSERT_TRUE(QDir(blocked).removeRecursively());
    // Starting the program again at 10:05 on 12/14/2026 finishes the pending change. The day is
    // freed, the slip lands in CompletedSlips.txt and the pending record is removed.
    StartedAgain again = startAgain(folder(), QDateTime(QDate(2026, 12, 14), QTime(10, 5)));
    EXPECT_EQ(get(day), this->day(freeDay()));
    EXPECT_EQ(get(QStringLiteral("/CompletedSlips.txt")), slips()[2].toBytes());
    EXPECT_EQ(get(QStringLiteral("/Slips.txt")), bytes(kept));
    EXPECT_FALSE(isFile(QStringLiteral("/PendingChange.txt")));
}

// A record whose day has a file that cannot be read (a folder in its place,
// as any user can meet it): its hours are not known, so it is not deleted,
// completed or rescheduled, in the board's words, and nothing changes. Once
// the day can be read the same delete goes through and frees them.
TEST_F(SlipBrowser, ARecordWhoseDayCannotBeReadIsNeverTakenOffWithoutAWord)
{
    struct Way
    {
        const char* name;
        // Text that the first question contains.
        const char* question;
        bool confirmed; // asked "Are You Sure?" after the question
        // Presses the button for this way.
        std::function<void(frmCallRecord&)> click;
    };
    const Way ways[] = {
        {"delete", "Delete this Attention", true,
         [](frmCallRecord& f) { EXPECT_TRUE(UserInput::click(f.cmdCancel)); }},
        {"complete", "Service Slip has been completed?", true,
         [](frmCallRecord& f) { EXPECT_TRUE(UserInput::click(f.cmdCompleted)); }},
        {"reschedule", "Reschedule this Attention", false,
         [](frmCallRecord& f) { EXPECT_TRUE(UserInput::click(f.cmdReschedule)); }},
    };
    const QString dayFile = QStringLiteral("/2026/Team#1/350.txt");
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        putBookings();
        ASSERT_TRUE(QFile::remove(path(dayFile)));
        // Team 1's day 350 is replaced by a folder of the same name.
        ASSERT_TRUE(QDir().mkpath(path(dayFile)));
        const QByteArray slipsBefore = get(QStringLiteral("/Slips.txt"));
        frmCallRecord& form = open();
        clickRow(form, rowOf(form, 5, QStringLiteral("SA350-1"), 1));
        dialogs().expectMessage(MsgResult::Yes, QString::fromLatin1(way.question));
        if (way.confirmed)
            dialogs().expectMessage(MsgResult::Yes, QStringLiteral("Are You Sure?"));
        dialogs().expectMessage(MsgResult::OK,
                                QStringLiteral("The Schedule of Truck 1 for 12/16/2026 could not "
                                               "be read.\nNothing was changed."));
        way.click(form);
        settle();
        // Every queued answer was used, so the refusal came after the questions.
        EXPECT_TRUE(dialogs().scriptUsed());
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(get(QStringLiteral("/Slips.txt")), slipsBefore);
        EXPECT_TRUE(QFileInfo(path(dayFile)).isDir());
        // Neither a pending removal record nor a completed copy is left behind.
        EXPECT_FALSE(isFile(QStringLiteral("/PendingSlipRemoval.txt")));
        EXPECT_FALSE(isFile(QStringLiteral("/CompletedSlips.txt")));
        // Removing the folder lets the next pass put a readable day again.
        ASSERT_TRUE(QDir(path(dayFile)).removeRecursively());
        EXPECT_TRUE(UserInput::click(form.cmdExit));
        settle();
    }

    putBookings();
    frmCallRecord& form = open();
    clickRow(form, rowOf(form, 5, QStringLiteral("SA350-1"), 1));
    answerTwice(MsgResult::Yes);
    EXPECT_TRUE(UserInput::click(form.cmdCancel));
    auto team1 = freeDay();
    // Only SA350-10's slot 9 is left booked.
    team1[9] = QStringLiteral("SA350-10 Quay Chandlers");
    EXPECT_EQ(get(dayFile), day(team1));
}

TEST_F(SlipBrowser, TheCompletionProgramHidesCompleted)
{
    putBookings();
    // A file of this name in the program folder hides Completed, whatever the file holds.
    put(QStringLiteral("/VorlanServiceCompletion.exe"), "MZ");
    frmCallRecord& form = open();
    EXPECT_FALSE(form.cmdCompleted->isVisible());
    clickRow(form, rowOf(form, 5, QStringLiteral("SA350-2")));
    EXPECT_FALSE(form.cmdCompleted->isVisible());
    EXPECT_FALSE(form.cmdCompleted->isEnabled());
    // Delete stays available.
    EXPECT_TRUE(form.cmdCancel->isEnabled());
}

TEST_F(SlipBrowser, ListViewTogglesTheGrid)
{
    putBookings();
    frmCallRecord& form = open();
    // The browser opens in the detail view.
    EXPECT_FALSE(form.fraSummary->isVisible());
    EXPECT_TRUE(UserInput::chooseMenu(form.mnuView));
    EXPECT_TRUE(form.fraSummary->isVisible());
    EXPECT_EQ(form.mnuView->text(), QStringLiteral("Detail View"));
    EXPECT_TRUE(UserInput::click(form.cmdHide));
    EXPECT_FALSE(form.fraSummary->isVisible());
    EXPECT_EQ(form.mnuView->text(), QStringLiteral("Detail View"));
}

TEST_F(SlipBrowser, MenuEntryNineOpensTheBrowser)
{
    // Entry 9 of the startup menu returns the program's browser form.
    EXPECT_EQ(frmStartup::entryWindow(program(), 9), &program().form<frmCallRecord>());
}

} // namespace
