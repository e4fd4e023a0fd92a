/*
 * Exercises the team-day schedule store through ProgramFixture: the calendar helpers, the
 * Year/Team#N/DayNumber.txt path built by MakeTeamDayPath, loading and saving twelve quoted slot
 * lines, year-folder upkeep at start-up, and the purge of past days recorded in PurgedDate.txt.
 * Each test builds files under the fixture folder with put, sets the fixture clock, calls the
 * store, then checks files with get, isFile and entries. The store reports through the shared
 * DarivadiradVariables (gDaySlots indexed 1 to 12, gPath, gDayNo, gYear, gDayOfYear) as well as
 * through return values, so tests check both. Table tests call wipe between cases so each starts
 * from an empty folder.
 */
#include "foundation/TeamDayStore.h"
#include "foundation/CrashPoints.h"
#include "foundation/SafeFile.h"
#include "foundation/SlipFiles.h"
#include "support/ProgramFixture.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <string>
#include <vector>

#include <sys/stat.h>

using namespace DarivadiradUniqueRoutines;

namespace {

// Turns a date into its ISO text so EXPECT_EQ compares and prints plain strings.
std::string iso(QDate date)
{
    return date.toString(Qt::ISODate).toStdString();
}

// Copies a DaySlots array to std::strings in order, so whole days compare against freeDay() and
// print on failure; element 0 here is slot 1.
std::vector<std::string> texts(const DaySlots& slots)
{
    std::vector<std::string> out;
    for (const QString& slot : slots)
        out.push_back(slot.toStdString());
    return out;
}

// Reads the board's shared gDaySlots, which are indexed 1 to 12 with index 0 left out, so the
// result lines up with texts() of a DaySlots array indexed 0 to 11.
std::vector<std::string> sharedSlots(const DarivadiradVariables& v)
{
    std::vector<std::string> out;
    for (int i = 1; i <= 12; ++i)
        out.push_back(v.gDaySlots[i].toStdString());
    return out;
}

// The day the store yields when nothing is booked: twelve slots, each holding the free text.
std::vector<std::string> freeDay()
{
    return std::vector<std::string>(12, "No Event Scheduled");
}

class TeamDayStoreTest : public ProgramFixture
{
protected:
    DarivadiradVariables& vars() { return program().vars(); }

    // Fills gAssign with a fixed first entry and then Team 1 to Team n; later checks depend on
    // that count, e.g. setTeams(3) gives next-year folders Team#1 to Team#3.
    void setTeams(int n)
    {
        vars().gAssign = QStringList{QStringLiteral("populated")};
        for (int i = 1; i <= n; ++i)
            vars().gAssign << QStringLiteral("Team %1").arg(i);
    }

    bool isDir(const QString& relative) const { return QFileInfo(path(relative)).isDir(); }

    // Lists names under a fixture folder, sorted and including hidden entries, so the join(' ')
    // comparisons are stable and stray temporary files show up.
    QStringList entries(const QString& relative = QString()) const
    {
        return QDir(path(relative))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    // Empties the program folder, for table cases that each need a fresh one.
    void wipe()
    {
        ASSERT_TRUE(QDir(folder()).removeRecursively());
        // removeRecursively deletes the folder itself, so it is made again for the next case.
        ASSERT_TRUE(QDir().mkpath(folder()));
    }

    // Makes only the year folder; later tests show MakeTeamDayPath and SaveTeamDay need it and
    // never make it themselves.
    void makeYear(int year) { ASSERT_TRUE(QDir().mkpath(path(QString::number(year)))); }
};

// Calendar rules

TEST_F(TeamDayStoreTest, AdjustToWorkDayMovesOnlyOffTheNonWorkingDaysOfEachWorkWeek)
{
    // Three consecutive days: a Saturday, the Sunday after it and the Monday after that.
    const QDate sat(2025, 6, 7), sun(2025, 6, 8), mon(2025, 6, 9);
    struct Case
    {
        int code;
        QDate from;
        QDate to;
    };
    // Each row is a code, a start day and the expected day: code 5 moves both weekend days to
    // Monday, 61 moves only Sunday, 62 moves Saturday on to Sunday, 7 moves nothing, and codes
    // outside these (0, 99) leave the date as given; Monday never moves.
    const Case cases[] = {
        {5, sat, mon},  {5, sun, mon},  {5, mon, mon},  //
        {61, sat, sat}, {61, sun, mon}, {61, mon, mon}, //
        {62, sat, sun}, {62, sun, sun}, {62, mon, mon}, //
        {7, sat, sat},  {7, sun, sun},  {7, mon, mon},  //
        {0, sat, sat},  {99, sun, sun},
    };
    for (const Case& c : cases) {
        QDate date = c.from;
        // The date is passed by reference: AdjustToWorkDay both returns the adjusted day and
        // writes it back, as the second check holds.
        const QDate result = AdjustToWorkDay(date, c.code);
        EXPECT_EQ(iso(result), iso(c.to)) << "code " << c.code << " from " << iso(c.from);
        EXPECT_EQ(iso(date), iso(c.to)) << "the caller's date changes too";
    }
}

TEST_F(TeamDayStoreTest, DefaultScheduleDateTurnsToTomorrowAtEightInTheEvening)
{
    const QDate friday(2025, 6, 6);
    // Eight in the evening is the turning point: one second before it the default stays today, and
    // from it to midnight the default is the next day.
    clock().set(friday, QTime(19, 59, 59));
    EXPECT_EQ(iso(DefaultScheduleDate(program().clock())), iso(friday));
    clock().set(friday, QTime(20, 0));
    EXPECT_EQ(iso(DefaultScheduleDate(program().clock())), iso(friday.addDays(1)));
    clock().set(friday, QTime(23, 59));
    EXPECT_EQ(iso(DefaultScheduleDate(program().clock())), iso(friday.addDays(1)));

    // As the scheduling windows use it: Friday evening under Monday to Friday
    // proposes Monday.
    clock().set(friday, QTime(20, 0));
    // A Friday at eight gives Saturday, which code 5 then moves on to Monday.
    QDate date = DefaultScheduleDate(program().clock());
    EXPECT_EQ(iso(AdjustToWorkDay(date, 5)), iso(QDate(2025, 6, 9)));
}

TEST_F(TeamDayStoreTest, SlotLabelsRunFromSixToSixWithoutTheNoonHour)
{
    // BuildSlotTimes fills gSlotTime 1 to 12 with hour labels on a twelve-hour clock: six to
    // eleven, then one to six, with no label for twelve.
    BuildSlotTimes(program());
    const char* expected[] = {"06:00", "07:00", "08:00", "09:00", "10:00", "11:00",
                              "01:00", "02:00", "03:00", "04:00", "05:00", "06:00"};
    for (int i = 1; i <= 12; ++i)
        EXPECT_EQ(vars().gSlotTime[i].toStdString(), expected[i - 1]) << "slot " << i;
}

// Paths

TEST_F(TeamDayStoreTest, TheDayFileIsNamedByYearTeamAndDayOfTheYear)
{
    struct Case
    {
        QDate date;
        const char* team;
        const char* file;
        const char* dayNo;
    };
    // Each row gives a date, the team text as typed, the expected path under the fixture folder
    // and gDayNo. The day number is the day of the year: the first row's date is day 32, a year's
    // last day is 366 in a leap year and 365 otherwise. The team text is trimmed and read as a
    // whole number, so " 12 " gives Team#12 and "07" gives Team#7.
    const Case cases[] = {
        {QDate(2026, 2, 1), "2", "2026/Team#2/32.txt", "32"},
        {QDate(2024, 12, 31), "1", "2024/Team#1/366.txt", "366"},
        {QDate(2025, 12, 31), "1", "2025/Team#1/365.txt", "365"},
        {QDate(2025, 2, 14), "3", "2025/Team#3/45.txt", "45"},
        {QDate(2026, 1, 1), " 12 ", "2026/Team#12/1.txt", "1"},
        {QDate(2026, 1, 1), "07", "2026/Team#7/1.txt", "1"},
    };
    for (const Case& c : cases) {
        // The year folder must exist beforehand; MakeTeamDayPath makes the team folder beneath it
        // but not the day file.
        makeYear(c.date.year());
        // On success gPath holds the full day-file path and gDayNo the day number as text.
        EXPECT_TRUE(MakeTeamDayPath(program(), c.date, QString::fromLatin1(c.team))) << c.file;
        EXPECT_EQ(vars().gPath.toStdString(), path(QString::fromLatin1(c.file)).toStdString());
        EXPECT_EQ(vars().gDayNo.toStdString(), c.dayNo);
        EXPECT_TRUE(QFileInfo(vars().gPath).dir().exists()) << "the team folder is made";
        EXPECT_FALSE(QFileInfo::exists(vars().gPath)) << "but not the day file";
    }
}

TEST_F(TeamDayStoreTest, ATeamTextThatIsNotAPositiveWholeNumberMakesNoFolderAndSavesNothing)
{
    makeYear(2026);
    const QDate day(2026, 3, 2);
    // Only a plain positive number passes: empty, blank, zero, signed, fractional, slash and mixed
    // forms all fail, including "+3" and "00".
    for (const char* team : {"", " ", "0", "00", "-1", "x", "1/2", "2x", "1.5", "+3"}) {
        const QString text = QString::fromLatin1(team);
        // gPath is set to a stale value first to show a failed call clears it rather than leaving
        // an earlier path.
        vars().gPath = QStringLiteral("stale");
        EXPECT_FALSE(MakeTeamDayPath(program(), day, text)) << '"' << team << '"';
        EXPECT_TRUE(vars().gPath.isEmpty()) << '"' << team << '"';

        // A booked board slot before each call shows a failed load still resets the shared slots
        // to the free text.
        vars().gDaySlots[3] = QStringLiteral("SA61-1 Smith");
        EXPECT_EQ(texts(LoadTeamDay(program(), day, text)), freeDay());
        EXPECT_EQ(vars().gDaySlots[3].toStdString(), "No Event Scheduled");

        // Refilled so the failed save has a booking it could have written, yet the year folder
        // stays empty.
        vars().gDaySlots[3] = QStringLiteral("SA61-1 Smith");
        EXPECT_FALSE(SaveTeamDay(program(), day, text)) << '"' << team << '"';
    }
    // No team text, good or bad, left anything under the year folder.
    EXPECT_TRUE(entries(QStringLiteral("2026")).isEmpty())
        << entries("2026").join(' ').toStdString();
}

// Loading

TEST_F(TeamDayStoreTest, LoadingAMissingDayGivesAFreeDayAndNeverCreatesTheFile)
{
    makeYear(2026);
    // A leftover board slot shows that loading a missing file still overwrites all twelve shared
    // slots.
    vars().gDaySlots[1] = QStringLiteral("left over");
    const DaySlots slots = LoadTeamDay(program(), QDate(2026, 2, 1), QStringLiteral("2"));
    EXPECT_EQ(texts(slots), freeDay());
    EXPECT_EQ(sharedSlots(vars()), freeDay());
    EXPECT_FALSE(QFileInfo::exists(path("2026/Team#2/32.txt")));
    EXPECT_TRUE(entries("2026/Team#2").isEmpty());

    // Nor does a copy of it come back from the Backup folder.
    put("Backup/2026/Team#2/32.txt", "\"SA32-1 Jones\"\r\n");
    EXPECT_EQ(texts(LoadTeamDay(program(), QDate(2026, 2, 1), QStringLiteral("2"))), freeDay());
    EXPECT_FALSE(QFileInfo::exists(path("2026/Team#2/32.txt")));
}

TEST_F(TeamDayStoreTest, LoadingAMissingYearGivesAFreeDayAndMakesNoFolder)
{
    // No year folder exists, and the fixture folder stays empty afterward, so loading never makes
    // year or team folders.
    EXPECT_EQ(texts(LoadTeamDay(program(), QDate(2031, 5, 5), QStringLiteral("1"))), freeDay());
    EXPECT_TRUE(entries().isEmpty());
}

TEST_F(TeamDayStoreTest, AShortFileFillsTheFirstSlotsAndLeavesTheRestFree)
{
    // Five lines fill slots 1 to 5 and slots 6 to 12 take the free text; the surrounding quotes
    // are stripped, and the comma inside the first line stays part of its text.
    put("2026/Team#1/60.txt", "\"SA60-1 Smith, John\"\r\n"
                              "\"No Event Scheduled\"\r\n"
                              "\"Mtg - 08:00 - Brown\"\r\n"
                              "\"Recurring Event - Filters\"\r\n"
                              "\"Vacation\"\r\n");
    // Shared slot 9 must be replaced by the free text, since the file has no ninth line.
    vars().gDaySlots[9] = QStringLiteral("left over");
    const DaySlots slots = LoadTeamDay(program(), QDate(2026, 3, 1), QStringLiteral("1"));
    std::vector<std::string> expected = freeDay();
    expected[0] = "SA60-1 Smith, John";
    expected[2] = "Mtg - 08:00 - Brown";
    expected[3] = "Recurring Event - Filters";
    expected[4] = "Vacation";
    EXPECT_EQ(texts(slots), expected);
    EXPECT_EQ(sharedSlots(vars()), expected);
}

TEST_F(TeamDayStoreTest, ReadingSurvivesBareLinesOtherLineEndsAndDamage)
{
    // Lines as other writers and a damaged disk leave them: bare text with a
    // comma, LF and CR endings, an empty line, NUL bytes, a missing closing
    // quote, garbage after the closing quote, a Windows-1252 letter, and
    // more than twelve lines.
    QByteArray bytes = "SA1-1 Smith, John\n"
                       "\"Holiday\"\r"
                       "\r\n"
                       "\"SA1-2 Caf\xE9 Noir\"\r\n";
    // The explicit length of 12 keeps the embedded NUL bytes, which a plain literal would cut at
    // the first NUL.
    bytes += QByteArray("\"\0\0Pj 12\"\0\r\n", 12);
    bytes += "\"Personal Day\r\n"
             "\"Sick Day\",junk\r\n";
    for (int i = 8; i <= 14; ++i)
        bytes += "\"line " + QByteArray::number(i) + "\"\r\n";
    put("2026/Team#1/1.txt", bytes);

    const DaySlots slots = LoadTeamDay(program(), QDate(2026, 1, 1), QStringLiteral("1"));
    const std::vector<std::string> expected = {"SA1-1 Smith, John",
                                               "Holiday",
                                               "No Event Scheduled",
                                               "SA1-2 Caf\u00e9 Noir",
                                               "Pj 12",
                                               "Personal Day",
                                               "Sick Day",
                                               "line 8",
                                               "line 9",
                                               "line 10",
                                               "line 11",
                                               "line 12"};
    EXPECT_EQ(texts(slots), expected);
}

// A day is found however its folder and file are spelt as stored, and what
// stands in a day file's place reads the same through the single-day load and
// through the reader of a team's days.
TEST_F(TeamDayStoreTest, EveryWayOfReadingADayAgreesWhateverStandsInItsPlace)
{
    // What stands at the day file's stored path: a regular file, a folder, a named pipe, a
    // symbolic link to a file, a link to nothing, or nothing at all.
    enum Kind
    {
        File,
        Folder,
        Pipe,
        LinkToFile,
        DanglingLink,
        Nothing,
    };
    struct Case
    {
        const char* stored; // under the year folder
        Kind kind;
        const char* first; // the first slot read; nullptr: unreadable
    };
    const QByteArray vacation = "\"Vacation\"\r\n\"SA60-1 Smith\"\r\n";
    // Folder and file names match without regard to case, but the name must be exactly the day
    // number with a txt extension: 060, 600, 6, .TX and .TXTX are other files and read as a free
    // day. A folder, pipe or dangling link found as the day file makes the day unreadable; a link
    // to a file reads through to it.
    const Case cases[] = {
        {"Team#1/60.txt", File, "Vacation"},
        {"TEAM#1/60.TXT", File, "Vacation"},
        {"team#1/60.Txt", File, "Vacation"},
        {"Team#1/60.txt", Folder, nullptr},
        {"TEAM#1/60.txt", Folder, nullptr},
        {"Team#1/60.txt", Pipe, nullptr},
        {"Team#1/60.txt", LinkToFile, "Vacation"},
        {"Team#1/60.TXT", LinkToFile, "Vacation"},
        {"Team#1/60.txt", DanglingLink, nullptr},
        {"Team#1/61.txt", File, "No Event Scheduled"},  // another day only
        {"TEAM#1/060.TXT", File, "No Event Scheduled"}, // another name, not a spelling
        {"TEAM#1/60.TXTX", File, "No Event Scheduled"},
        {"TEAM#1/60.TX", File, "No Event Scheduled"},
        {"TEAM#1/600.TXT", File, "No Event Scheduled"},
        {"TEAM#1/6.TXT", File, "No Event Scheduled"},
        {"Team#1", Nothing, "No Event Scheduled"}, // an empty team folder
        {"", Nothing, "No Event Scheduled"},       // no team folder
    };
    const QDate day(2026, 3, 1); // day 60
    for (const Case& c : cases) {
        // Each case starts from an empty folder so a differently spelt team folder from an earlier
        // case cannot be matched.
        wipe();
        makeYear(2026);
        const QString stored = path(QStringLiteral("2026/") + QLatin1String(c.stored));
        const QString folder = QFileInfo(stored).path();
        switch (c.kind) {
        case File:
            ASSERT_TRUE(QDir().mkpath(folder));
            put(QStringLiteral("2026/") + QLatin1String(c.stored), vacation);
            break;
        case Folder:
            ASSERT_TRUE(QDir().mkpath(stored));
            break;
        case Pipe:
            ASSERT_TRUE(QDir().mkpath(folder));
            // A named pipe: the expected result is unreadable, and a load that waited on the pipe
            // for a writer would hang the test.
            ASSERT_EQ(::mkfifo(QFile::encodeName(stored).constData(), 0600), 0);
            break;
        case LinkToFile:
            ASSERT_TRUE(QDir().mkpath(folder));
            put(QStringLiteral("elsewhere.txt"), vacation);
            // The link target sits outside the team folder, so its content is reached only by
            // following the link.
            ASSERT_TRUE(QFile::link(path("elsewhere.txt"), stored));
            break;
        case DanglingLink:
            ASSERT_TRUE(QDir().mkpath(folder));
            ASSERT_TRUE(QFile::link(path("gone.txt"), stored));
            break;
        case Nothing:
            // An empty stored path means no team folder at all; otherwise an empty team folder is
            // made.
            if (*c.stored) {
                ASSERT_TRUE(QDir().mkpath(stored));
            }
            break;
        }
        const std::string what = std::string(c.stored) + " kind " + std::to_string(c.kind);
        // An unreadable day puts this text in slot 1 in place of a booking and raises the
        // unreadable flag.
        const std::string expected = c.first ? c.first : "Schedule could not be read";

        bool unreadable = false;
        const DaySlots loaded = LoadTeamDay(program(), day, QStringLiteral("1"), &unreadable);
        EXPECT_EQ(loaded[0].toStdString(), expected) << what;
        EXPECT_EQ(unreadable, c.first == nullptr) << what;
        EXPECT_EQ(vars().gDaySlots[1].toStdString(), expected) << what;
        // When the day file is found under its stored spelling, gPath names that stored path
        // rather than the Team#1/60.txt spelling; the check is skipped for other names and for the
        // cases with nothing stored.
        if (c.kind != Nothing && QFileInfo(stored).fileName().compare(QLatin1String("60.txt"),
                                                                      Qt::CaseInsensitive) == 0) {
            EXPECT_EQ(vars().gPath.toStdString(), stored.toStdString()) << what;
        }

        // The reader is built for one team and returns no value for an unreadable day, and
        // otherwise the same slots LoadTeamDay gave.
        TeamDayReader reader(program(), 1);
        const std::optional<DaySlots> read = reader.read(day);
        EXPECT_EQ(read.has_value(), c.first != nullptr) << what;
        if (read) {
            EXPECT_EQ(texts(*read), texts(loaded)) << what;
        }
        // The reader goes on to other days of the team as well.
        EXPECT_EQ(texts(*reader.read(day.addDays(2))), freeDay()) << what;
    }
}

TEST_F(TeamDayStoreTest, AnOverlongDamagedDayFileGivesItsFirstSlots)
{
    QByteArray bytes = "\"Holiday\"\r\n\"SA1-1 Smith\"\r\n";
    // 100 000 bytes of x follow two good lines, so the file runs past the 64 KiB that is read.
    bytes += QByteArray(100'000, 'x');
    put("2026/Team#2/1.txt", bytes);
    std::vector<std::string> expected = freeDay();
    expected[0] = "Holiday";
    expected[1] = "SA1-1 Smith";
    // Starts true to show the load clears the flag for a readable file.
    bool unreadable = true;
    EXPECT_EQ(
        texts(LoadTeamDay(program(), QDate(2026, 1, 1), QStringLiteral("2"), &unreadable)).front(),
        expected.front());
    EXPECT_FALSE(unreadable);
    TeamDayReader reader(program(), 2);
    const DaySlots read = reader.read(QDate(2026, 1, 1)).value();
    EXPECT_EQ(texts(read)[1], expected[1]);
    // Slot 3 is the run of x cut at the read limit: the first 26 bytes are the two quoted lines,
    // so slot 3 holds 65 536 minus 26 characters.
    EXPECT_EQ(read[2].size(), 64 * 1024 - bytes.indexOf('x')) << "the first 64 KiB are read";
}

TEST_F(TeamDayStoreTest, ReadingADayFileLeavesTheSharedSlotsAlone)
{
    put("2026/Team#4/100.txt", "\"Vacation\"\r\n\"Vacation\"\r\n");
    vars().gPath = path("2026/Team#4/100.txt");
    for (int i = 1; i <= 12; ++i)
        vars().gDaySlots[i] = QStringLiteral("board %1").arg(i);

    std::vector<std::string> expected = freeDay();
    expected[0] = expected[1] = "Vacation";
    // ReadDaySchedule reads by path and returns the slots without writing gDaySlots, which keep
    // their board values.
    EXPECT_EQ(texts(ReadDaySchedule(vars().gPath).value()), expected);
    for (int i = 1; i <= 12; ++i)
        EXPECT_EQ(vars().gDaySlots[i].toStdString(), "board " + std::to_string(i));
    // Index 0 of gDaySlots is not a slot and stays empty.
    EXPECT_EQ(vars().gDaySlots[0].toStdString(), "");
}

// Saving

TEST_F(TeamDayStoreTest, SavingWritesTwelveQuotedLinesByteForByte)
{
    makeYear(2026);
    // ClearDaySlots sets every board slot to the free text, as the untouched slots in the expected
    // bytes show.
    ClearDaySlots(program());
    vars().gDaySlots[1] = QStringLiteral("SA32-1 Smith, John");
    vars().gDaySlots[2] = QStringLiteral("SA32-2 Caf\u00e9 \"Noir\"");
    vars().gDaySlots[12] = QStringLiteral("Mtg - 06:00 - Brown");
    ASSERT_TRUE(SaveTeamDay(program(), QDate(2026, 2, 1), QStringLiteral("2")));

    // Each slot is written as a quoted line ending in CR LF; é is stored as one Windows-1252 byte,
    // and double quotes inside a text become single quotes, since a reader ends a text at its next
    // double quote.
    QByteArray expected = "\"SA32-1 Smith, John\"\r\n"
                          "\"SA32-2 Caf\xE9 'Noir'\"\r\n";
    for (int i = 3; i <= 11; ++i)
        expected += "\"No Event Scheduled\"\r\n";
    expected += "\"Mtg - 06:00 - Brown\"\r\n";
    EXPECT_EQ(get("2026/Team#2/32.txt"), expected);
    // Only the day file is in the team folder, so the save leaves no temporary file behind.
    EXPECT_EQ(entries("2026/Team#2"), QStringList{QStringLiteral("32.txt")});

    // And it loads back as it was saved (the quote as a single quote).
    vars().gDaySlots[1].clear();
    const DaySlots slots = LoadTeamDay(program(), QDate(2026, 2, 1), QStringLiteral("2"));
    EXPECT_EQ(slots[0].toStdString(), "SA32-1 Smith, John");
    EXPECT_EQ(slots[1], QStringLiteral("SA32-2 Caf\u00e9 'Noir'"));
    EXPECT_EQ(slots[11].toStdString(), "Mtg - 06:00 - Brown");
}

TEST_F(TeamDayStoreTest, SavingTheBoardsSlotsFreesTheOverlayWhileSlotsHeldByACallerAreKeptWhole)
{
    makeYear(2026);
    ClearDaySlots(program());
    // Slot 4 ends exactly with " - Contract Event", the overlay's form: the save writes it as free
    // and frees the board slot. Slots 5 to 7 only contain the words or differ in case, so they are
    // bookings and are kept.
    vars().gDaySlots[4] = QStringLiteral("Acme - Contract Event");
    vars().gDaySlots[5] = QStringLiteral("SA45-1 Contract Events Ltd");
    vars().gDaySlots[6] = QStringLiteral("SA45-2 Contract Event Planners");
    vars().gDaySlots[7] = QStringLiteral("Acme - contract event"); // not the overlay's case
    ASSERT_TRUE(SaveTeamDay(program(), QDate(2026, 2, 14), QStringLiteral("1")));

    EXPECT_EQ(vars().gDaySlots[4].toStdString(), "No Event Scheduled");
    std::vector<std::string> expected = freeDay();
    expected[4] = "SA45-1 Contract Events Ltd";
    expected[5] = "SA45-2 Contract Event Planners";
    expected[6] = "Acme - contract event";
    EXPECT_EQ(texts(ReadDaySchedule(path("2026/Team#1/45.txt")).value()), expected);
    EXPECT_EQ(sharedSlots(vars()), expected);

    // The overload for slots the caller holds stores every text it is given:
    // its callers read their day from the file, where no overlay ever is, so
    // a text ending like the overlay's is a booking (a customer named "Acme -
    // Contract Event"). It leaves the board's slots alone.
    DaySlots slots;
    // Every slot the caller does not set holds kFreeSlot.
    slots.fill(kFreeSlot);
    slots[0] = QStringLiteral("Zenith Co - Contract Event");
    slots[1] = QStringLiteral("SA45-3 Contract Events Ltd");
    slots[2] = QStringLiteral("SA45-4 Acme - Contract Event");
    vars().gDaySlots[1] = QStringLiteral("board");
    // Day 46, one day after the first save's day 45.
    ASSERT_TRUE(SaveTeamDay(program(), QDate(2026, 2, 15), QStringLiteral("1"), slots));
    expected = freeDay();
    expected[0] = "Zenith Co - Contract Event";
    expected[1] = "SA45-3 Contract Events Ltd";
    expected[2] = "SA45-4 Acme - Contract Event";
    EXPECT_EQ(texts(ReadDaySchedule(path("2026/Team#1/46.txt")).value()), expected);
    EXPECT_EQ(vars().gDaySlots[1].toStdString(), "board");
}

TEST_F(TeamDayStoreTest, SavingIntoAYearWhoseFolderIsGoneFailsAndNeverMakesItAgain)
{
    makeYear(2025);
    ClearDaySlots(program());
    vars().gDaySlots[1] = QStringLiteral("SA10-1 Smith");
    ASSERT_TRUE(SaveTeamDay(program(), QDate(2025, 1, 10), QStringLiteral("1")));
    // After one good save the year folder is removed, so the next calls must fail on its absence
    // rather than make it again.
    ASSERT_TRUE(QDir(path("2025")).removeRecursively());

    EXPECT_FALSE(SaveTeamDay(program(), QDate(2025, 1, 10), QStringLiteral("1")));
    // The empty DaySlots{} shows the caller-held overload also fails when the year folder is
    // missing.
    EXPECT_FALSE(SaveTeamDay(program(), QDate(2025, 1, 10), QStringLiteral("1"), DaySlots{}));
    EXPECT_FALSE(MakeTeamDayPath(program(), QDate(2025, 1, 10), QStringLiteral("1")));
    // MakeTeamDayPath has still set gPath to the would-be path, unlike a bad team text, where
    // gPath ends up empty.
    EXPECT_EQ(vars().gPath.toStdString(), path("2025/Team#1/10.txt").toStdString());
    EXPECT_TRUE(entries().isEmpty()) << entries().join(' ').toStdString();
}

TEST_F(TeamDayStoreTest, ASaveOverAnExistingDayReplacesItWhole)
{
    // A 5000-byte file of x is already in place; the save must replace all of it, leaving no tail
    // of the old bytes after the twelve new lines.
    put("2026/Team#1/45.txt", QByteArray(5000, 'x'));
    ClearDaySlots(program());
    vars().gDaySlots[2] = QStringLiteral("Holiday");
    ASSERT_TRUE(SaveTeamDay(program(), QDate(2026, 2, 14), QStringLiteral("1")));
    QByteArray expected = "\"No Event Scheduled\"\r\n\"Holiday\"\r\n";
    for (int i = 3; i <= 12; ++i)
        expected += "\"No Event Scheduled\"\r\n";
    EXPECT_EQ(get("2026/Team#1/45.txt"), expected);
    EXPECT_EQ(entries("2026/Team#1"), QStringList{QStringLiteral("45.txt")});
}

// Year folders

class YearFoldersTest : public TeamDayStoreTest
{
protected:
    // Three teams are listed, yet the 2025 folder also holds Team#0 and Team#9, which are not, and
    // the 2026 folder exists and is empty.
    void SetUp() override
    {
        TeamDayStoreTest::SetUp();
        setTeams(3);
        for (int team : {1, 2, 3, 9})
            put(QStringLiteral("2025/Team#%1/300.txt").arg(team), "\"Holiday\"\r\n");
        put("2025/Team#0/1.txt", "\"Holiday\"\r\n");
        makeYear(2026);
    }
};

TEST_F(YearFoldersTest, OnDay120LastYearStaysAndNextYearIsNotMade)
{
    // Day 120 is the last day on which last year's folder is kept and next year's is not yet made.
    clock().set(QDate(2026, 4, 30)); // day 120
    InitYearFolders(program());
    EXPECT_EQ(vars().gYear.toStdString(), "2026");
    EXPECT_EQ(vars().gDayOfYear, 120);
    EXPECT_EQ(entries().join(' ').toStdString(), "2025 2026");
    // Nothing in last year's tree is removed on day 120, whatever team numbers its folders carry.
    EXPECT_EQ(entries("2025").join(' ').toStdString(), "Team#0 Team#1 Team#2 Team#3 Team#9");
    EXPECT_TRUE(entries("2026").isEmpty()) << "an existing year folder is left as it is";
}

TEST_F(YearFoldersTest, OnDay121LastYearsTreeGoesAndNextYearGetsOneFolderPerTeam)
{
    clock().set(QDate(2026, 5, 1)); // day 121
    InitYearFolders(program());
    EXPECT_EQ(vars().gDayOfYear, 121);
    // From day 121 the 2025 tree goes whole, Team#0 and Team#9 included, and 2027 is made with one
    // folder per listed team.
    EXPECT_EQ(entries().join(' ').toStdString(), "2026 2027");
    EXPECT_EQ(entries("2027").join(' ').toStdString(), "Team#1 Team#2 Team#3");

    // A later start-up finds nothing left to do.
    InitYearFolders(program());
    EXPECT_EQ(entries().join(' ').toStdString(), "2026 2027");
}

TEST_F(YearFoldersTest, ForeignContentInLastYearsFolderIsLeftAndStartUpGoesOn)
{
    put("2025/notes.txt", "mine");
    put("2025/Archive/old.txt", "mine too");
    put("2025/Team#2/Sub/x.txt", "nested");
    clock().set(QDate(2026, 5, 1));
    InitYearFolders(program());

    // Only day files and team folders are removed; other files, other folders and a folder nested
    // in a team folder are kept, so the year folder stays and the call still goes on to make next
    // year.
    EXPECT_EQ(entries("2025").join(' ').toStdString(), "Archive Team#2 notes.txt");
    EXPECT_EQ(entries("2025/Team#2").join(' ').toStdString(), "Sub") << "its files are gone";
    EXPECT_EQ(get("2025/notes.txt"), "mine");
    EXPECT_EQ(get("2025/Archive/old.txt"), "mine too");
    EXPECT_EQ(entries("2027").join(' ').toStdString(), "Team#1 Team#2 Team#3");
}

// The folder a team delete moves a deleted team's days into, left behind
// when it could not be removed then, goes with its year like a team folder;
// a name that only looks like it is not ours.
TEST_F(YearFoldersTest, AFolderOfADeletedTeamGoesWithItsYear)
{
    put("2025/Deleted Team#2/300.txt", "\"Holiday\"\r\n");
    put("2025/Deleted Team#2 3/301.txt", "\"Holiday\"\r\n");
    put("2025/Deleted Team#x/keep.txt", "mine");
    put("2025/Team#2 3/keep.txt", "mine too");
    clock().set(QDate(2026, 5, 1));
    InitYearFolders(program());
    // "Deleted Team#2" and "Deleted Team#2 3" went with the year; "Deleted Team#x" and "Team#2 3"
    // are not names the store removes, so they keep the year folder.
    EXPECT_EQ(entries("2025").join(' ').toStdString(), "Deleted Team#x Team#2 3");

    QDir(path("2025/Deleted Team#x")).removeRecursively();
    QDir(path("2025/Team#2 3")).removeRecursively();
    put("2025/Deleted Team#4/1.txt", "\"Holiday\"\r\n");
    // Once the kept folders are gone, a later start-up removes the whole year, including a
    // deleted-team folder added since.
    InitYearFolders(program());
    EXPECT_EQ(entries().join(' ').toStdString(), "2026 2027") << "nothing keeps the year";
}

TEST_F(YearFoldersTest, AnExistingNextYearIsLeftAsItIs)
{
    // Next year already exists with content; it is neither filled with team folders nor emptied.
    put("2027/Team#1/5.txt", "\"Vacation\"\r\n");
    clock().set(QDate(2026, 6, 1));
    InitYearFolders(program());
    EXPECT_EQ(entries("2027").join(' ').toStdString(), "Team#1");
    EXPECT_TRUE(isFile("2027/Team#1/5.txt"));
}

TEST_F(YearFoldersTest, CheckScheduleYearMakesOnlyLaterYears)
{
    clock().set(QDate(2026, 2, 1));
    InitYearFolders(program());
    // Past and current years pass without making anything; only a later year gets its folder tree,
    // one Team#N per listed team.
    EXPECT_TRUE(CheckScheduleYear(program(), 2025));
    EXPECT_TRUE(CheckScheduleYear(program(), 2026));
    EXPECT_FALSE(isDir("2027"));
    EXPECT_TRUE(CheckScheduleYear(program(), 2028));
    EXPECT_EQ(entries("2028").join(' ').toStdString(), "Team#1 Team#2 Team#3");
    // MakeYearFolders rejects an empty name and one that climbs out of the program folder.
    EXPECT_FALSE(MakeYearFolders(program(), QStringLiteral("")));
    EXPECT_FALSE(MakeYearFolders(program(), QStringLiteral("../x")));
}

// The purge of past days

TEST_F(TeamDayStoreTest, PurgeDeletesThePastDaysOfEveryTeamFromTheStoredDay)
{
    struct Case
    {
        const char* name;
        // Content of PurgedDate.txt, or no value for a missing file; storedBackup is the same for
        // the copy under Backup.
        std::optional<QByteArray> stored;
        std::optional<QByteArray> storedBackup;
        QDate today;
        int firstDeleted; // 0: none
        int lastDeleted;
        QByteArray storedAfter;
    };
    // First row traced: today is day 69, so yesterday is 68; the purge deletes days 60 to 68 of
    // each listed team and stores 68. A stored value it cannot use (text, NULs, negative, too big
    // for 32 bits, missing) starts from day 1, and a missing file is taken from Backup when one is
    // there. A stored day past yesterday deletes nothing, and on the first day of the year 0 is
    // stored.
    const Case cases[] = {
        {"stored 60, today 10 March", "60\r\n", {}, QDate(2025, 3, 10), 60, 68, "68\r\n"},
        {"after New Year", "364\r\n", {}, QDate(2025, 1, 5), 0, 0, "4\r\n"},
        {"garbage", "yesterday\r\n", {}, QDate(2025, 3, 10), 1, 68, "68\r\n"},
        {"NUL bytes", QByteArray(8, '\0'), {}, QDate(2025, 3, 10), 1, 68, "68\r\n"},
        {"negative", "-5\r\n", {}, QDate(2025, 3, 10), 1, 68, "68\r\n"},
        {"beyond 32 bits", "99999999999\r\n", {}, QDate(2025, 3, 10), 1, 68, "68\r\n"},
        {"missing", {}, {}, QDate(2025, 3, 10), 1, 68, "68\r\n"},
        {"restored from Backup", {}, "60\r\n", QDate(2025, 3, 10), 60, 68, "68\r\n"},
        {"first of January", "364\r\n", {}, QDate(2025, 1, 1), 0, 0, "0\r\n"},
    };
    // Days at and beside each edge of the deleted ranges, plus 1, 2 and 364.
    const int days[] = {1, 2, 59, 60, 61, 67, 68, 69, 70, 364};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wipe();
        setTeams(2);
        // Team 3 has files but is not in gAssign, so its days must survive every case.
        for (int team : {1, 2, 3}) // team 3 is not in the team list
            for (int day : days)
                put(QStringLiteral("2025/Team#%1/%2.txt").arg(team).arg(day), "\"Holiday\"\r\n");
        if (c.stored)
            put("PurgedDate.txt", *c.stored);
        if (c.storedBackup)
            put("Backup/PurgedDate.txt", *c.storedBackup);
        clock().set(c.today);
        // gDayOfYear starts at a day that is not today to show the purge sets it to today's day of
        // the year.
        vars().gDayOfYear = 200; // the board's date, which is not today

        PurgeOldSchedules(program());

        for (int team : {1, 2, 3}) {
            for (int day : days) {
                // firstDeleted 0 means no day is deleted; otherwise a listed team's day inside the
                // inclusive range is gone.
                const bool deleted = team <= 2 && day >= c.firstDeleted && day <= c.lastDeleted &&
                                     c.firstDeleted > 0;
                EXPECT_EQ(isFile(QStringLiteral("2025/Team#%1/%2.txt").arg(team).arg(day)),
                          !deleted)
                    << "team " << team << " day " << day;
            }
        }
        EXPECT_EQ(get("PurgedDate.txt"), c.storedAfter);
        EXPECT_EQ(vars().gDayOfYear, c.today.dayOfYear());
    }
}

TEST_F(TeamDayStoreTest, ADayThePurgeCannotDeleteKeepsThePurgeDateSoTheNextStartTriesAgain)
{
    // A full disk and an I/O error are each tried as the refused removal.
    for (const int error : {ENOSPC, EIO}) {
        SCOPED_TRACE(error);
        wipe();
        setTeams(1);
        for (int day : {60, 61, 62})
            put(QStringLiteral("2025/Team#1/%1.txt").arg(day), "\"Holiday\"\r\n");
        put("PurgedDate.txt", "60\r\n");
        clock().set(QDate(2025, 3, 10));

        // One removal refused: the date must not say that day is gone.
        CrashPoints::failAttempt(2, error);
        PurgeOldSchedules(program());
        const bool failed = CrashPoints::attemptFailed();
        // Disarmed before the assertion, so a failing ASSERT cannot leave the failure armed for
        // later cases.
        CrashPoints::failAttempt(0, 0);
        ASSERT_TRUE(failed);
        // The stored date stays at 60 so the next start retries the whole range; one of the three
        // days survived.
        EXPECT_EQ(get("PurgedDate.txt"), "60\r\n");
        EXPECT_EQ(entries("2025/Team#1").size(), 1);

        // With nothing armed, the second run deletes the remaining day and advances the date to
        // 68.
        PurgeOldSchedules(program());
        EXPECT_EQ(entries("2025/Team#1"), QStringList());
        EXPECT_EQ(get("PurgedDate.txt"), "68\r\n");
    }
}

TEST_F(TeamDayStoreTest, APurgeDateThatCannotBeReadIsSaidAndNeitherItNorAnyDayIsTouched)
{
    // A folder in its place, and (where permissions hold for this user) a
    // file nobody may read.
    const bool permissionsHold = ::geteuid() != 0;
    for (const bool folderInPlace : {true, false}) {
        if (!folderInPlace && !permissionsHold)
            continue;
        SCOPED_TRACE(folderInPlace ? "a folder in its place" : "a file nobody may read");
        wipe();
        setTeams(1);
        put("2026/Team#1/5.txt", "\"Holiday\"\r\n");
        // A usable Backup copy exists, to show an unreadable PurgedDate.txt is not replaced from
        // Backup as a missing one is.
        put("Backup/PurgedDate.txt", "1\r\n");
        if (folderInPlace) {
            ASSERT_TRUE(QDir().mkpath(path("PurgedDate.txt")));
        } else {
            put("PurgedDate.txt", "300\r\n");
            QFile::setPermissions(path("PurgedDate.txt"), QFileDevice::Permissions());
        }
        dialogs().clear();
        // Exactly one OK message naming the file is scripted; the store must show it and no other.
        dialogs().expectMessage(MsgResult::OK, QStringLiteral("PurgedDate.txt could not be read"));

        PurgeOldSchedules(program());

        EXPECT_TRUE(dialogs().scriptUsed()) << dialogs().unusedScript().join(u'\n').toStdString();
        EXPECT_EQ(dialogs().messages().size(), 1u);
        // The day file survives, so no day was deleted on a date that could not be read.
        EXPECT_TRUE(isFile("2026/Team#1/5.txt"));
        if (folderInPlace) {
            EXPECT_TRUE(isDir("PurgedDate.txt"));
        } else {
            EXPECT_EQ(QFile::permissions(path("PurgedDate.txt")), QFileDevice::Permissions());
            // Read access is given back only so the unchanged contents can be checked.
            QFile::setPermissions(path("PurgedDate.txt"),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            EXPECT_EQ(get("PurgedDate.txt"), "300\r\n");
        }
        // No SafeFile temporary file is left in the fixture folder.
        EXPECT_EQ(entries().filter(SafeFile::kTemporarySuffix), QStringList());
    }
}

TEST_F(TeamDayStoreTest, PurgeTouchesOnlyTheCurrentYearAndDayFiles)
{
    setTeams(1);
    put("PurgedDate.txt", "1\r\n");
    put("2025/Team#1/5.txt", "x");
    put("2026/Team#1/5.txt", "x");
    put("2026/Team#1/05.txt", "x");
    put("2026/Team#1/notes.txt", "x");
    put("2026/Team#1/6.TXT", "x");
    clock().set(QDate(2026, 1, 10));
    // Stored day 1 and today day 10 purge days 1 to 9 of the current year only: 5.txt and 6.TXT
    // go, the extension's case not mattering, while 05.txt and notes.txt are not day-file names
    // and stay, and the earlier year's 5.txt is kept.
    PurgeOldSchedules(program());
    EXPECT_TRUE(isFile("2025/Team#1/5.txt"));
    EXPECT_EQ(entries("2026/Team#1").join(' ').toStdString(), "05.txt notes.txt");
}

// A file's identity and age: a rewrite puts a new file in its place.
struct Written
{
    // A rewrite that puts a new file in place changes the inode; the modification time catches a
    // write into the same file. The defaulted equality compares both.
    ino_t inode = 0;
    QDateTime modified;
    bool operator==(const Written&) const = default;
};

TEST_F(TeamDayStoreTest, PurgeWritesItsDateOnlyWhenTheDateChanges)
{
    struct Case
    {
        const char* name;
        QByteArray stored;
        bool rewritten;
    };
    // Today is 14 December 2026, day 348: the purge stores 347.
    const Case cases[] = {
        {"purged today already", "347\r\n", false},
        {"purged yesterday", "346\r\n", true},
        {"same day, other form", "347\n", true},
        {"garbage", "x\r\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wipe();
        setTeams(1);
        clock().set(QDate(2026, 12, 14));
        put("2026/Team#1/300.txt", "\"Holiday\"\r\n");
        put("2026/Team#1/348.txt", "\"Holiday\"\r\n");
        put("PurgedDate.txt", c.stored);
        const QString file = path("PurgedDate.txt");
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::ReadWrite));
        // The old time is set far in the past so a rewrite changes the modification time even
        // within the same second.
        ASSERT_TRUE(old.setFileTime(QDateTime(QDate(2020, 1, 1), QTime(0, 0)),
                                    QFileDevice::FileModificationTime));
        old.close();
        const auto written = [&file] {
            struct stat status;
            // A failing stat yields inode 0, which still differs from a real file's inode.
            return Written{::stat(QFile::encodeName(file).constData(), &status) == 0 ? status.st_ino
                                                                                     : 0,
                           QFileInfo(file).lastModified()};
        };
        const Written before = written();

        PurgeOldSchedules(program());

        EXPECT_EQ(get("PurgedDate.txt"), "347\r\n");
        EXPECT_EQ(written() != before, c.rewritten);
        // Day 300 was purged before by the stored date, or is now.
        EXPECT_EQ(isFile("2026/Team#1/300.txt"), c.stored.startsWith("34"));
        // Day 348 is today and is not purged.
        EXPECT_TRUE(isFile("2026/Team#1/348.txt"));
    }
}

TEST_F(TeamDayStoreTest, PurgeOfSchedulesEndsWithThePurgeOfPastMeetings)
{
    setTeams(1);
    SlipRecord past;
    past.EventType = QStringLiteral("Meeting");
    past.EventDate = QStringLiteral("12/13/2026");
    SlipRecord today = past;
    today.EventDate = QStringLiteral("12/14/2026");
    // Two meeting slips one day apart; only the later one may remain after the schedule purge.
    put("Meetings.txt", past.toBytes() + today.toBytes());
    PurgeOldSchedules(program());
    // Meetings.txt keeps just the later slip, so PurgeOldSchedules also runs the purge of past
    // meetings.
    EXPECT_EQ(get("Meetings.txt"), today.toBytes());
}

} // namespace
