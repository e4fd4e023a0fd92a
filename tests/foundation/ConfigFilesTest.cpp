/*
 * Tests that the settings, business data, team assignment and problem code files load into and
 * save from the program's shared variables and configuration, and that SetupFilesExist checks all
 * four. ConfigFilesTest gives each test the program from ProgramFixture plus short access to the
 * two objects the loaders write and the savers read. A typical test seeds that state and the files
 * with put, calls one routine, then compares the state and the file bytes read back with get or
 * isFile. Parameterised suites pair input bytes with the state a load must leave, so one test body
 * covers many file contents.
 */
#include "foundation/ConfigFiles.h"
#include "foundation/ProgramName.h"
#include "support/ProgramFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

using namespace DarivadiradUniqueRoutines;

// The nine CRLF lines a fresh program saves. The save and load tests below show the order: start
// hour, work week, the alarms and prompts switches, colour, two flags that together pick the
// service invoice style, slip style and size.
const QByteArray kWrittenSettings =
    "8\r\n5\r\n#TRUE#\r\n#TRUE#\r\n1\r\n#FALSE#\r\n#FALSE#\r\n1\r\n1\r\n";

// The loaders and savers reach vars() and config() through program(), so tests set and inspect the
// same objects the routines use.
class ConfigFilesTest : public ProgramFixture
{
protected:
    static QString settingsFile() { return QString::fromLatin1(kSettingsFileName); }

    DarivadiradVariables& vars() { return program().vars(); }
    Configuration& config() { return program().config(); }
};

// LoadSettings

// What the loaders leave behind, in one comparable value.
struct LoadedSettings
{
    // The initialisers are what a load leaves for a line that is missing or unreadable, as the
    // empty file and the 19-byte garbage case with NULs and #MAYBE# show. A start hour other than
    // 7, such as 9, reads as 8.
    int gStartHour = 8;
    // Work weeks 5, 7, 61 and 62 are kept as read, while another number such as 9 reads as 5.
    int gWorkWeek = 5;
    bool gAlarms = true;
    bool gPrompts = true;
    // Colour, slip style and size read as ticked (1) when stored as 2 or -1, as the
    // SwitchesStoredAsTwoAreTicked case expects.
    int ckColor = 1;
    // Lines six and seven pick the style: both #FALSE# is RepairStyle, #TRUE# then #FALSE# is
    // OfficeStyle, and #FALSE# then #TRUE# or both #TRUE# is ServiceOrderStyle.
    int optServiceInvoice = Configuration::RepairStyle;
    int ckSlipStyle = 1;
    int ckSize = 1;
    // The caption follows ckSize and is not stored: size 1 gives this text, size 0 gives "A4
    // Size".
    QString ckSizeCaption = QStringLiteral("USA Letter Size");
    // Only continuous slip numbers (slip style 0) make the frame visible, as the slip number test
    // checks.
    bool fraSlipNoVisible = false;

    // The defaulted comparison covers all ten fields, so one EXPECT_EQ reports a whole load.
    bool operator==(const LoadedSettings&) const = default;
};

// Lets gtest print both sides of a failed comparison by field name instead of as raw bytes.
void PrintTo(const LoadedSettings& s, std::ostream* os)
{
    *os << "start " << s.gStartHour << ", week " << s.gWorkWeek << ", alarms " << s.gAlarms
        << ", prompts " << s.gPrompts << ", colour " << s.ckColor << ", invoice "
        << s.optServiceInvoice << ", slip style " << s.ckSlipStyle << ", size " << s.ckSize << " \""
        << s.ckSizeCaption.toStdString() << "\", slip frame " << s.fraSlipNoVisible;
}

struct SettingsCase
{
    const char* name;
    QByteArray content;
    LoadedSettings expected;
};

void PrintTo(const SettingsCase& c, std::ostream* os)
{
    *os << c.name;
}

class LoadSettingsCases : public ConfigFilesTest, public ::testing::WithParamInterface<SettingsCase>
{
};

TEST_P(LoadSettingsCases, ReadsAndNormalisesEveryValue)
{
    // Values a load must replace, whatever they were.
    vars().gStartHour = 0;
    vars().gWorkWeek = 0;
    config().ckColor = 5;
    config().ckSlipStyle = 5;
    config().ckSize = 5;
    config().optServiceInvoice = -1;
    // An empty content still creates an empty file, which differs from the no-file test further
    // down.
    put(settingsFile(), GetParam().content);

    LoadSettings(program());

    // The aggregate initialiser takes the values in LoadedSettings' field order, so the list must
    // keep that order.
    const LoadedSettings loaded{
        vars().gStartHour,      vars().gWorkWeek,           vars().gAlarms,       vars().gPrompts,
        config().ckColor,       config().optServiceInvoice, config().ckSlipStyle, config().ckSize,
        config().ckSizeCaption, config().fraSlipNoVisible};
    EXPECT_EQ(loaded, GetParam().expected);
    // The options shown always stand for the shared values.
    EXPECT_EQ(config().workWeekOption, vars().gWorkWeek);
    // The option is Seven exactly when the hour is 7, so the 9 in StartHourOtherThanSevenIsEight
    // must end as Eight on both sides.
    EXPECT_EQ(config().startHourOption == Configuration::StartHour::Seven, vars().gStartHour == 7);
    // The ticked switches are ints, 1 for true and 0 for false, and must match the bools after
    // every load.
    EXPECT_EQ(config().ckAlarms, vars().gAlarms ? 1 : 0);
    EXPECT_EQ(config().ckPrompts, vars().gPrompts ? 1 : 0);
}

// Starts from the defaults and applies one change, so each case lists only the fields that differ.
LoadedSettings with(std::function<void(LoadedSettings&)> change)
{
    LoadedSettings s;
    change(s);
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    ConfigFiles, LoadSettingsCases,
    ::testing::Values(
        SettingsCase{"AsWritten", kWrittenSettings, {}},
        SettingsCase{"SevenAndMondayToSaturday",
                     "7\r\n61\r\n#FALSE#\r\n#TRUE#\r\n0\r\n#TRUE#\r\n#FALSE#\r\n1\r\n0\r\n",
                     with([](LoadedSettings& s) {
                         // Start hour 7 and work week 61 are kept, alarms are off, colour and size
                         // are 0, and #TRUE#, #FALSE# on lines six and seven give OfficeStyle.
                         s.gStartHour = 7;
                         s.gWorkWeek = 61;
                         s.gAlarms = false;
                         s.ckColor = 0;
                         s.optServiceInvoice = Configuration::OfficeStyle;
                         s.ckSize = 0;
                         s.ckSizeCaption = QStringLiteral("A4 Size");
                     })},
        SettingsCase{"SundayToFridayAndWholeWeek", "8\r\n62\r\n",
                     with([](LoadedSettings& s) { s.gWorkWeek = 62; })},
        SettingsCase{"UnknownWorkWeekIsMondayToFriday", "8\r\n9\r\n", {}},
        SettingsCase{"StartHourOtherThanSevenIsEight", "9\r\n7\r\n",
                     with([](LoadedSettings& s) { s.gWorkWeek = 7; })},
        SettingsCase{"BothStyleLinesTrueIsServiceOrder",
                     "8\r\n5\r\n#TRUE#\r\n#TRUE#\r\n1\r\n#TRUE#\r\n#TRUE#\r\n1\r\n1\r\n",
                     with([](LoadedSettings& s) {
                         // Both style lines #TRUE# load the same style as the #FALSE#, #TRUE# pair
                         // SaveSettings writes for it.
                         s.optServiceInvoice = Configuration::ServiceOrderStyle;
                     })},
        SettingsCase{"SwitchesStoredAsTwoAreTicked",
                     "8\r\n5\r\n#TRUE#\r\n#TRUE#\r\n2\r\n#FALSE#\r\n#FALSE#\r\n2\r\n-1\r\n",
                     {}},
        SettingsCase{"TruncatedAfterLineFour", "7\r\n62\r\n#FALSE#\r\n#FALSE#\r\n",
                     with([](LoadedSettings& s) {
                         // The four present lines are taken as written and the five missing ones
                         // keep their defaults.
                         s.gStartHour = 7;
                         s.gWorkWeek = 62;
                         s.gAlarms = false;
                         s.gPrompts = false;
                     })},
        SettingsCase{"GarbageAndNulBytes", QByteArray("x\r\n\0\0\0,,\"\r\n#MAYBE#\r\n", 19), {}},
        SettingsCase{"EmptyFileGivesDefaults", "", {}}),
    [](const ::testing::TestParamInfo<SettingsCase>& info) { return info.param.name; });

// Every value starts away from its default, so each expectation proves the load reset it when
// neither the file nor a backup copy exists.
TEST_F(ConfigFilesTest, LoadSettingsWithoutTheFileTakesTheDefaults)
{
    vars().gStartHour = 7;
    vars().gWorkWeek = 61;
    vars().gAlarms = false;
    vars().gPrompts = false;
    config().ckColor = 0;
    config().ckSlipStyle = 0;
    config().ckSize = 0;
    config().optServiceInvoice = Configuration::OfficeStyle;
    config().startHourOption = Configuration::StartHour::Seven;
    config().workWeekOption = 61;
    config().ckAlarms = 0;
    config().ckPrompts = 0;

    LoadSettings(program());

    EXPECT_EQ(vars().gStartHour, 8);
    EXPECT_EQ(vars().gWorkWeek, 5);
    EXPECT_TRUE(vars().gAlarms);
    EXPECT_TRUE(vars().gPrompts);
    EXPECT_EQ(config().ckColor, 1);
    EXPECT_EQ(config().ckSlipStyle, 1);
    EXPECT_EQ(config().ckSize, 1);
    EXPECT_EQ(config().ckSizeCaption, u"Use Letter Size");
    EXPECT_EQ(config().optServiceInvoice, Configuration::RepairStyle);
    EXPECT_EQ(config().startHourOption, Configuration::StartHour::Eight);
    EXPECT_EQ(config().workWeekOption, 5);
    EXPECT_EQ(config().ckAlarms, 1);
    EXPECT_EQ(config().ckPrompts, 1);
    EXPECT_FALSE(isFile(settingsFile())) << "loading must not create the file";
}

// Only the backup copy exists; the load reads its two lines and writes the same bytes back under
// the live name.
TEST_F(ConfigFilesTest, LoadSettingsRestoresTheFileFromItsBackupCopy)
{
    put("/Backup" + settingsFile(), "7\r\n7\r\n");
    LoadSettings(program());
    EXPECT_EQ(vars().gStartHour, 7);
    EXPECT_EQ(vars().gWorkWeek, 7);
    EXPECT_EQ(get(settingsFile()), "7\r\n7\r\n");
}

// Slip style 0 on line eight means continuous numbers, and the load then reads the next number
// from SlipNo.txt into the text box, the sequence counter and the slip number.
TEST_F(ConfigFilesTest, ContinuousSlipNumbersShowTheFrameAndLoadTheNextNumber)
{
    put(settingsFile(), "8\r\n5\r\n#TRUE#\r\n#TRUE#\r\n1\r\n#FALSE#\r\n#FALSE#\r\n0\r\n1\r\n");
    put("/SlipNo.txt", "2500\r\n");
    LoadSettings(program());
    EXPECT_EQ(config().ckSlipStyle, 0);
    EXPECT_TRUE(config().fraSlipNoVisible);
    EXPECT_EQ(config().txtNextSlip, u"2500");
    EXPECT_EQ(vars().gSlipSeq, 2500);
    EXPECT_EQ(vars().gSlipNo, u"2500");

    // Back to daily numbers: the frame is hidden again.
    put(settingsFile(), kWrittenSettings);
    // Reloading settings with slip style 1 must hide a frame left visible, so the load sets the
    // flag both ways, not only on.
    LoadSettings(program());
    EXPECT_FALSE(config().fraSlipNoVisible);
}

// SaveSettings

TEST_F(ConfigFilesTest, SaveSettingsWritesTheNineLinesExactlyAndDropsTheBackupCopy)
{
    // Any backup bytes serve; the save writes the nine lines built from the fresh program's state
    // and deletes the backup.
    put("/Backup" + settingsFile(), "old");
    ASSERT_TRUE(SaveSettings(program()));
    EXPECT_EQ(get(settingsFile()), kWrittenSettings);
    EXPECT_FALSE(isFile("/Backup" + settingsFile()));
}

TEST_F(ConfigFilesTest, SavedSettingsLoadBackAsTheyWere)
{
    // Every saved field differs from kWrittenSettings, so each line of the file is checked and
    // then read back.
    vars().gStartHour = 7;
    vars().gWorkWeek = 62;
    vars().gAlarms = false;
    vars().gPrompts = true;
    config().ckColor = 0;
    config().optServiceInvoice = Configuration::ServiceOrderStyle;
    config().ckSize = 0;
    ASSERT_TRUE(SaveSettings(program()));
    // ServiceOrderStyle is written as #FALSE# then #TRUE# on lines six and seven.
    EXPECT_EQ(get(settingsFile()),
              "7\r\n62\r\n#FALSE#\r\n#TRUE#\r\n0\r\n#FALSE#\r\n#TRUE#\r\n1\r\n0\r\n");

    // Default-constructing both objects before loading means only the file can carry the values
    // back.
    vars() = DarivadiradVariables();
    config() = Configuration();
    LoadSettings(program());
    EXPECT_EQ(vars().gStartHour, 7);
    EXPECT_EQ(vars().gWorkWeek, 62);
    EXPECT_FALSE(vars().gAlarms);
    EXPECT_EQ(config().ckColor, 0);
    EXPECT_EQ(config().optServiceInvoice, Configuration::ServiceOrderStyle);
    EXPECT_EQ(config().ckSize, 0);
    // The caption is not in the file; the load derives it from the size 0 it read.
    EXPECT_EQ(config().ckSizeCaption, u"A4 Size");
}

TEST_F(ConfigFilesTest, SaveSettingsUnderDailyNumbersStartsTheCounterForToday)
{
    // A fresh program uses daily numbers, so the save also writes Counter.txt: the quoted day of
    // the year, then a counter starting at 1. gSlipNo joins SA, that day and the counter as
    // SA348-1.
    ASSERT_TRUE(SaveSettings(program()));
    // 14 December 2026 is day 348.
    EXPECT_EQ(get("/Counter.txt"), "\"348\",1\r\n");
    EXPECT_EQ(vars().gSlipNo, u"SA348-1");
}

TEST_F(ConfigFilesTest, SaveSettingsUnderContinuousNumbersStoresTheNextNumber)
{
    // Under continuous numbers the text box value goes to SlipNo.txt, and no Counter.txt is
    // written.
    config().ckSlipStyle = 0;
    config().txtNextSlip = QStringLiteral("4711");
    ASSERT_TRUE(SaveSettings(program()));
    EXPECT_EQ(get("/SlipNo.txt"), "4711\r\n");
    EXPECT_FALSE(config().slipError);
    EXPECT_FALSE(isFile("/Counter.txt"));
}

TEST_F(ConfigFilesTest, ARefusedNextNumberSetsTheErrorButTheSettingsAreSaved)
{
    put("/SlipNo.txt", "1200\r\n");
    config().ckSlipStyle = 0;
    config().txtNextSlip = QStringLiteral("ABC");
    // The fixture's dialogs expect this message, answered with OK. The save still returns true and
    // writes slip style 0, but SlipNo.txt keeps 1200.
    dialogs().expectMessage(MsgResult::OK, "The Slip Number MUST be Numeric");
    EXPECT_TRUE(SaveSettings(program()));
    EXPECT_TRUE(config().slipError);
    EXPECT_EQ(get(settingsFile()),
              "8\r\n5\r\n#TRUE#\r\n#TRUE#\r\n1\r\n#FALSE#\r\n#FALSE#\r\n0\r\n1\r\n");
    EXPECT_EQ(get("/SlipNo.txt"), "1200\r\n");
}

TEST_F(ConfigFilesTest, AStaleSlipErrorNeverStopsALaterSave)
{
    // A save under daily numbers and one with a numeric next number both leave slipError false, so
    // an earlier refusal does not carry over.
    config().slipError = true;
    ASSERT_TRUE(SaveSettings(program())); // daily numbers: no slip number to check
    EXPECT_FALSE(config().slipError);

    config().slipError = true;
    config().ckSlipStyle = 0;
    config().txtNextSlip = QStringLiteral("1000");
    ASSERT_TRUE(SaveSettings(program()));
    EXPECT_FALSE(config().slipError);
}

TEST_F(ConfigFilesTest, SaveSettingsReportsAFileThatCannotBeWritten)
{
    // A directory where the settings file should be cannot be opened for writing, and SaveSettings
    // reports that by returning false.
    ASSERT_TRUE(QDir().mkpath(path(settingsFile()))); // a folder in the file's place
    EXPECT_FALSE(SaveSettings(program()));
}

// MyBusinessData.txt

TEST_F(ConfigFilesTest, BusinessDataWithCommasAndAQuoteRoundTrips)
{
    // Commas and double quotes in the fields: the save wraps each field in double quotes and turns
    // inner quotes into apostrophes, so the commas need no escaping and the line still splits into
    // nine fields.
    config().txtBusiness = {"Smith & Sons, Plumbing",
                            "12 \"Main\" Street",
                            "Suite 4",
                            "Springfield",
                            "IL",
                            "62701",
                            "(217) 555-0100",
                            "Fax 555-0101",
                            "Tax no. 1,234"};
    // Unlike the settings and list savers, SaveBusiness leaves an existing backup copy in place.
    put("/Backup/MyBusinessData.txt", "older copy");
    ASSERT_TRUE(SaveBusiness(program()));
    EXPECT_EQ(get("/MyBusinessData.txt"),
              "\"Smith & Sons, Plumbing\",\"12 'Main' Street\",\"Suite 4\",\"Springfield\","
              "\"IL\",\"62701\",\"(217) 555-0100\",\"Fax 555-0101\",\"Tax no. 1,234\"\r\n");
    EXPECT_EQ(get("/Backup/MyBusinessData.txt"), "older copy") << "the backup copy stays";

    // Clearing both arrays shows the load fills gBusiness and txtBusiness from the file.
    vars().gBusiness = {};
    config().txtBusiness = {};
    LoadBusinessData(program());
    // The apostrophes stay apostrophes on reading, so the original double quotes are not restored.
    const std::array<QString, 9> expected = {
        "Smith & Sons, Plumbing", "12 'Main' Street", "Suite 4",      "Springfield", "IL", "62701",
        "(217) 555-0100",         "Fax 555-0101",     "Tax no. 1,234"};
    EXPECT_EQ(vars().gBusiness, expected);
    EXPECT_EQ(config().txtBusiness, expected);
}

TEST_F(ConfigFilesTest, AShortBusinessFileKeepsWhatItHoldsAndEmptiesTheRest)
{
    // Two fields and no line break: the seven missing entries become empty strings rather than
    // keeping "stale", and txtBusiness gets the same nine values.
    vars().gBusiness.fill(QStringLiteral("stale"));
    put("/MyBusinessData.txt", "\"Acme\",\"1 Road\"");
    LoadBusinessData(program());
    EXPECT_EQ(vars().gBusiness[0], u"Acme");
    EXPECT_EQ(vars().gBusiness[1], u"1 Road");
    for (int k = 2; k < 9; ++k)
        EXPECT_EQ(vars().gBusiness[k], QString()) << k;
    EXPECT_EQ(config().txtBusiness, vars().gBusiness);
}

TEST_F(ConfigFilesTest, WithoutBusinessDataNothingChanges)
{
    // With no file the load leaves both arrays as they were, including what was typed into
    // txtBusiness.
    vars().gBusiness[0] = QStringLiteral("kept");
    config().txtBusiness[0] = QStringLiteral("typed");
    LoadBusinessData(program());
    EXPECT_EQ(vars().gBusiness[0], u"kept");
    EXPECT_EQ(config().txtBusiness[0], u"typed");
}

// Assignto.txt

struct AssignCase
{
    const char* name;
    std::optional<QByteArray> content; // nullopt: no file
    // The first entry is a marker, "populated" when the file was read and "empty" when there was
    // none. One entry follows per line.
    QStringList gAssign;
};

void PrintTo(const AssignCase& c, std::ostream* os)
{
    *os << c.name;
}

class LoadAssignmentsCases : public ConfigFilesTest,
                             public ::testing::WithParamInterface<AssignCase>
{
};

TEST_P(LoadAssignmentsCases, BuildsTheTeamListsFromTheFile)
{
    // Stale entries in both lists show the load replaces them rather than appending.
    vars().gAssign = QStringList{"populated", "stale team"};
    config().cboAssignments = QStringList{"stale team"};
    if (GetParam().content)
        put("/Assignto.txt", *GetParam().content);

    // The lists are filled from gAssign after the load, and cboAssignments must end as gAssign
    // without its marker.
    LoadAssignments(program());
    FillAssignmentLists(program());

    EXPECT_EQ(vars().gAssign, GetParam().gAssign);
    // For both the empty file and the missing file this is an empty list, since the marker is all
    // gAssign holds.
    EXPECT_EQ(config().cboAssignments, GetParam().gAssign.mid(1));
}

INSTANTIATE_TEST_SUITE_P(
    ConfigFiles, LoadAssignmentsCases,
    ::testing::Values(AssignCase{"TwoTeams",
                                 "\"Truck 1\"\r\n\"Truck 2\"\r\n",
                                 {"populated", "Truck 1", "Truck 2"}},
                      AssignCase{"ACommaInAName",
                                 "\"North, East\"\r\n\"South\"\r\n",
                                 {"populated", "North, East", "South"}},
                      AssignCase{"NoFinalLineBreak", "\"Truck 1\"", {"populated", "Truck 1"}},
                      AssignCase{"EmptyFile", "", {"populated"}},
                      AssignCase{"NoFile", std::nullopt, {"empty"}}),
    [](const ::testing::TestParamInfo<AssignCase>& info) { return info.param.name; });

TEST_F(ConfigFilesTest, SaveAssignmentsWritesOneQuotedNamePerLineAndDropsTheBackupCopy)
{
    put("/Backup/Assignto.txt", "\"Old team\"\r\n");
    // One double-quoted name per CRLF line: inner double quotes become apostrophes, while the
    // comma and the apostrophe pass through.
    config().cboAssignments = QStringList{"North, East", "Bob's \"fast\" van"};
    ASSERT_TRUE(SaveAssignments(program()));
    EXPECT_EQ(get("/Assignto.txt"), "\"North, East\"\r\n\"Bob's 'fast' van\"\r\n");
    EXPECT_FALSE(isFile("/Backup/Assignto.txt"));

    // Reading back gives the apostrophe form after the "populated" marker.
    LoadAssignments(program());
    EXPECT_EQ(vars().gAssign, (QStringList{"populated", "North, East", "Bob's 'fast' van"}));
}

// ProblemCode.txt

TEST_F(ConfigFilesTest, LoadProblemCodesRestoresADeletedFileFromItsBackupCopy)
{
    // Only the backup exists: the load copies it back to the live name and fills cboProblems from
    // it, replacing "stale".
    put("/Backup/ProblemCode.txt", "\"No heat\"\r\n\"Leak, kitchen\"\r\n");
    config().cboProblems = QStringList{"stale"};
    LoadProblemCodes(program());
    EXPECT_EQ(config().cboProblems, (QStringList{"No heat", "Leak, kitchen"}));
    EXPECT_EQ(get("/ProblemCode.txt"), "\"No heat\"\r\n\"Leak, kitchen\"\r\n");
}

TEST_F(ConfigFilesTest, WithoutProblemCodesTheListKeepsWhatItHolds)
{
    // With neither a file nor a backup copy, cboProblems keeps its entries.
    config().cboProblems = QStringList{"typed in the setup"};
    LoadProblemCodes(program());
    EXPECT_EQ(config().cboProblems, QStringList{"typed in the setup"});
}

TEST_F(ConfigFilesTest, TheSetupsProblemWriterDropsTheBackupCopyTheBoardsKeepsIt)
{
    put("/Backup/ProblemCode.txt", "\"Old\"\r\n");
    // SaveProblemCodes writes the list it is given and leaves the backup copy. SaveProblems writes
    // cboProblems in its own order and deletes the backup.
    ASSERT_TRUE(SaveProblemCodes(program(), QStringList{"A leak", "No heat"}));
    EXPECT_EQ(get("/ProblemCode.txt"), "\"A leak\"\r\n\"No heat\"\r\n");
    EXPECT_EQ(get("/Backup/ProblemCode.txt"), "\"Old\"\r\n");

    config().cboProblems = QStringList{"No heat", "A leak"};
    ASSERT_TRUE(SaveProblems(program()));
    EXPECT_EQ(get("/ProblemCode.txt"), "\"No heat\"\r\n\"A leak\"\r\n");
    EXPECT_FALSE(isFile("/Backup/ProblemCode.txt"));
}

// SetupFilesExist

class SetupFilesExistTest : public ConfigFilesTest
{
protected:
    // Writes valid contents for the four files SetupFilesExist checks: one team, a business line
    // with only the first of nine fields filled, one problem code and the nine written settings
    // lines.
    void putAllFour()
    {
        put("/Assignto.txt", "\"Truck 1\"\r\n");
        put("/MyBusinessData.txt", "\"Acme\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n");
        put("/ProblemCode.txt", "\"No heat\"\r\n");
        put(settingsFile(), kWrittenSettings);
    }
};

TEST_F(SetupFilesExistTest, TrueWhenAllFourFilesHoldWhatTheProgramNeeds)
{
    putAllFour();
    EXPECT_TRUE(SetupFilesExist(program()));
}

TEST_F(SetupFilesExistTest, StopsAtTheFirstMissingFileWithoutRestoringTheOthers)
{
    putAllFour();
    // The business data has no backup, while the problem codes and settings exist only as backups.
    // The call returns false and neither backup comes back, so the business data is checked before
    // those two files.
    ASSERT_TRUE(QFile::remove(path("/MyBusinessData.txt")));
    ASSERT_TRUE(QDir().mkpath(path("/Backup")));
    ASSERT_TRUE(QFile::rename(path("/ProblemCode.txt"), path("/Backup/ProblemCode.txt")));
    ASSERT_TRUE(QFile::rename(path(settingsFile()), path("/Backup" + settingsFile())));

    EXPECT_FALSE(SetupFilesExist(program()));
    // Assignto.txt was present, so the files checked earlier are untouched.
    EXPECT_TRUE(isFile("/Assignto.txt"));
    EXPECT_FALSE(isFile("/ProblemCode.txt"));
    EXPECT_FALSE(isFile(settingsFile()));
}

TEST_F(SetupFilesExistTest, RestoresMissingFilesOnTheWay)
{
    putAllFour();
    // Both missing files have backups, so the check restores them and goes on to return true.
    QDir().mkpath(path("/Backup"));
    QFile::rename(path("/Assignto.txt"), path("/Backup/Assignto.txt"));
    QFile::rename(path(settingsFile()), path("/Backup" + settingsFile()));
    EXPECT_TRUE(SetupFilesExist(program()));
    EXPECT_TRUE(isFile("/Assignto.txt"));
    EXPECT_TRUE(isFile(settingsFile()));
}

struct ListContentCase
{
    const char* name;
    const char* file;
    QByteArray content;
    // The expected answer of SetupFilesExist. Teams that are empty or only spaces don't count, one
    // named team or problem code is enough, a bare CRLF holds no problem code, and an empty
    // business data file still passes.
    bool exists;
};

void PrintTo(const ListContentCase& c, std::ostream* os)
{
    *os << c.name;
}

class SetupListCases : public SetupFilesExistTest,
                       public ::testing::WithParamInterface<ListContentCase>
{
};

TEST_P(SetupListCases, NeedsAtLeastOneTeamAndOneProblemCode)
{
    // Every case writes all four valid files and then replaces one. The seeded "loaded" entries
    // show the check reads the files without writing to gAssign or cboProblems.
    putAllFour();
    put(GetParam().file, GetParam().content);
    vars().gAssign = QStringList{"populated", "loaded"};
    config().cboProblems = QStringList{"loaded"};

    EXPECT_EQ(SetupFilesExist(program()), GetParam().exists);
    EXPECT_EQ(vars().gAssign, (QStringList{"populated", "loaded"})) << "state left alone";
    EXPECT_EQ(config().cboProblems, QStringList{"loaded"}) << "state left alone";
}

INSTANTIATE_TEST_SUITE_P(
    ConfigFiles, SetupListCases,
    ::testing::Values(
        ListContentCase{"EmptyAssignto", "/Assignto.txt", "", false},
        ListContentCase{"BlankTeamOnly", "/Assignto.txt", "\"\"\r\n\"  \"\r\n", false},
        ListContentCase{"OneTeam", "/Assignto.txt", "\"T\"", true},
        ListContentCase{"EmptyProblemCode", "/ProblemCode.txt", "\r\n", false},
        ListContentCase{"TwoProblemCodes", "/ProblemCode.txt", "\"a\"\r\n\"b\"\r\n", true},
        ListContentCase{"EmptyBusinessDataStillCounts", "/MyBusinessData.txt", "", true}),
    [](const ::testing::TestParamInfo<ListContentCase>& info) { return info.param.name; });

} // namespace
