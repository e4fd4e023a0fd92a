/*
 * Tests the program's start-up routine, Main, on three kinds of folder: an empty one, one where
 * setup is finished, and one left by a run on the previous day. It also tests the data-folder step
 * on its own and the web-page shortcut writer. Each test builds its files with the fixture's put
 * helper or the setup's own writers, then calls Main or a single step. Next it calls settle() so
 * queued work runs. Last it checks files on disk, program variables, loaded and visible windows,
 * and the dialogs that were scripted. StartUpOnAnOfficeFolder and AuxFolders both build on
 * StartUp: the first writes an office folder left by an earlier start, and the second writes
 * fixed-width customer records that decide which account folders exist.
 */
#include "app/VorlanMasterModule.h"
#include "StartupTestSupport.h"
#include "app/frmSplash.h"
#include "app/frmStartup.h"
#include "foundation/RecordWriter.h"
#include "foundation/SafeFile.h"
#include "foundation/SlipRecord.h"
#include "foundation/TeamDayStore.h"
#include "platform/QtSerialPort.h"
#include "platform/TabControl.h"
#include "scheduling/frmBlock.h"
#include "scheduling/frmReccuringEvents.h"
#include "setup/frmSetup.h"
#include "support/ProgramFixture.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>

#include "platform/ClickableLabel.h"
#include "platform/SimpleCombo.h"
#include "platform/TextBox.h"
#include "support/UserInput.h"

using namespace startup_test;
using VorlanMasterModule::Main;

namespace {

// Kept sorted, as allFolders returns its list, so the two lists can be compared whole with
// EXPECT_EQ. The year folder is the one the fixture's clock gives.
const QStringList kDataFolders = {
    "2026",
    "AuxFiles",
    "Backup",
    "Backup/VNActiveAccounts",
    "Backup/VNActiveAccountsBACK",
    "Backup/VorlanDispatcher",
    "Templates",
    "Templates/Contracts",
    "VNActiveAccounts",
    "VorlanDispatcher",
};

// Base fixture for the tests that run Main and then look at the splash.
class StartUp : public ProgramFixture
{
protected:
    // Looked up on each call rather than kept, because clicks during a test can unload the splash.
    frmSplash& splash() { return program().form<frmSplash>(); }
};

// On an empty folder the step alone makes exactly the ten folders. It leaves no file of any kind,
// hidden files included.
TEST_F(StartUp, DataFoldersOfAnEmptyFolderAreExactlyTheTen)
{
    VorlanMasterModule::CreateDataFolders(program());
    EXPECT_EQ(allFolders(folder()), kDataFolders);
    EXPECT_TRUE(QDir(folder()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// A first run has no setup files. Main must end with no dialog and no termination, with only the
// splash visible and the five forms loaded in the order listed.
TEST_F(StartUp, FirstRunLeavesTheSplashAloneOnScreenWithNoTeams)
{
    Main(program());

    EXPECT_FALSE(terminated());
    EXPECT_TRUE(dialogs().messages().empty());
    const QStringList folders = allFolders(folder());
    for (const QString& expected : kDataFolders)
        EXPECT_TRUE(folders.contains(expected)) << expected.toStdString();
    // No customer file means no account folders, so not even AuxFiles/AuxFile0 is made.
    EXPECT_FALSE(folders.contains("AuxFiles/AuxFile0")) << "no customers, no aux folders";
    // value(0) gives an empty string when gAssign is empty, so that case fails as a plain mismatch
    // and does not crash.
    EXPECT_EQ(program().vars().gAssign.value(0), "empty");
    EXPECT_EQ(program().vars().gWorkDate, QDate(2026, 12, 14));
    EXPECT_EQ(program().vars().gYear, "2026");
    EXPECT_FALSE(program().vars().gSlotTime[12].isEmpty());
    EXPECT_EQ(visibleWindows(), QStringList{"frmSplash"});
    EXPECT_EQ(loadedNames(program()),
              (QStringList{"frmSetup", "frmSplash", "frmStartup", "frmMain", "frmCustomer"}));

    // The version text is checked only after settle(), once queued work has run.
    settle();
    EXPECT_TRUE(
        splash().lblVersion->text().contains(QRegularExpression(R"(^Version \d+\.\d+\.\d+$)")))
        << splash().lblVersion->text().toStdString();
}

// The welcome panel stays hidden until Continue is pressed. Its logo, Image1[1], then unloads the
// splash and makes the setup the active form.
TEST_F(StartUp, ContinueOnAFirstRunShowsTheWelcomePanelWhoseLogoOpensTheSetup)
{
    Main(program());
    settle();
    ASSERT_TRUE(splash().fraWelcome->isHidden());

    EXPECT_TRUE(UserInput::click(splash().cmdContinue[0]));
    settle();
    EXPECT_FALSE(splash().fraWelcome->isHidden());
    EXPECT_EQ(visibleWindows(), QStringList{"frmSplash"});
    EXPECT_EQ(splash().Image1[1]->toolTip(), "Yes me, I'm the LOGO");

    EXPECT_TRUE(UserInput::click(splash().Image1[1]));
    settle();
    EXPECT_FALSE(program().forms().isLoaded<frmSplash>());
    EXPECT_EQ(visibleWindows(), QStringList{"frmSetup"});
    EXPECT_EQ(program().forms().activeForm(), &program().form<frmSetup>());
}

// Runs a whole first run through the user's own clicks. It fills the business tab, saves one team
// with cmdSave and one problem code with cmdSavePC, then quits. The run must end on the menu with
// the setup files on disk.
TEST_F(StartUp, AFirstRunEndsInTheMenuOnceTheSetupIsSaved)
{
    Main(program());
    settle();
    EXPECT_TRUE(UserInput::click(splash().cmdContinue[0]));
    settle();
    EXPECT_TRUE(UserInput::click(splash().Image1[1]));
    settle();

    frmSetup& setup = program().form<frmSetup>();
    // The nine texts go into txtBusiness[0] to txtBusiness[8] in order; the last two stay empty.
    const char* business[9] = {"Acme Heating",
                               "12 Elm Street",
                               "Suite 4",
                               "Springfield",
                               "IL",
                               "62701",
                               "(217) 555-0100",
                               "",
                               ""};
    for (int i = 0; i < 9; ++i)
        setup.txtBusiness[i]->setText(QString::fromLatin1(business[i]));
    EXPECT_TRUE(UserInput::clickTab(setup.tabSetup, frmSetup::TabAssignments));
    setup.cboAssignments->edit()->setText(QStringLiteral("Truck 1"));
    EXPECT_TRUE(UserInput::click(setup.cmdSave));
    EXPECT_TRUE(UserInput::clickTab(setup.tabSetup, frmSetup::TabProblems));
    setup.cboProblems->edit()->setText(QStringLiteral("No heat"));
    EXPECT_TRUE(UserInput::click(setup.cmdSavePC));
    EXPECT_TRUE(UserInput::click(setup.cmdQuit));
    settle();

    EXPECT_EQ(visibleWindows(), QStringList{"frmStartup"});
    EXPECT_EQ(program().forms().activeForm(), &program().form<frmStartup>());
    EXPECT_TRUE(DarivadiradUniqueRoutines::SetupFilesExist(program()));
}

// The logo on the splash itself, Image1[0], opens the setup without going through Continue.
TEST_F(StartUp, TheSplashLogoOpensTheSetupDirectly)
{
    Main(program());
    settle();
    EXPECT_TRUE(UserInput::click(splash().Image1[0]));
    settle();
    EXPECT_FALSE(program().forms().isLoaded<frmSplash>());
    EXPECT_EQ(visibleWindows(), QStringList{"frmSetup"});
}

// One case says whether Assignto.txt stays in the program folder, whether a copy is put in Backup,
// and whether Continue should end on the menu.
struct ContinueCase
{
    const char* name;
    bool assigntoInProgramFolder;
    bool assigntoInBackup;
    bool menuExpected;
};

class SplashContinue : public StartUp, public ::testing::WithParamInterface<ContinueCase>
{
};

// All four setup files are written first, and then Assignto.txt is moved according to the case. If
// the file is only in Backup, it must come back byte for byte and the menu opens. If it is
// nowhere, the splash stays with its welcome panel, as on a first run.
TEST_P(SplashContinue, GoesToTheMenuOnlyWhenTheFourFilesAreThere)
{
    const ContinueCase& c = GetParam();
    writeSetupFiles(program());
    // These are the bytes SaveAssignments wrote. They serve both as the backup copy and as the
    // content expected after a restore.
    const QByteArray teams = get("/Assignto.txt");
    ASSERT_FALSE(teams.isEmpty());
    if (c.assigntoInBackup)
        put("/Backup/Assignto.txt", teams);
    if (!c.assigntoInProgramFolder) {
        ASSERT_TRUE(QFile::remove(path("/Assignto.txt")));
    }

    Main(program());
    settle();
    EXPECT_TRUE(UserInput::click(splash().cmdContinue[0]));
    settle();

    if (c.menuExpected) {
        EXPECT_FALSE(program().forms().isLoaded<frmSplash>());
        EXPECT_EQ(visibleWindows(), QStringList{"frmStartup"});
        EXPECT_EQ(get("/Assignto.txt"), teams);
        // gAssign starts with the marker "populated" and then lists the teams in file order.
        EXPECT_EQ(program().vars().gAssign, (QStringList{"populated", "Team A", "Team B"}));
        EXPECT_EQ(program().config().cboAssignments, (QStringList{"Team A", "Team B"}));
        EXPECT_EQ(program().config().cboProblems, QStringList{"No heat"});
    } else {
        EXPECT_EQ(visibleWindows(), QStringList{"frmSplash"});
        EXPECT_FALSE(splash().fraWelcome->isHidden());
    }
}

// The third argument names each instance after its name field, for example
// SplashContinue.GoesToTheMenuOnlyWhenTheFourFilesAreThere/TeamsLostForGood.
INSTANTIATE_TEST_SUITE_P(Cases, SplashContinue,
                         ::testing::Values(ContinueCase{"AllFourFiles", true, false, true},
                                           ContinueCase{"TeamsRestoredFromBackup", false, true,
                                                        true},
                                           ContinueCase{"TeamsLostForGood", false, false, false}),
                         [](const ::testing::TestParamInfo<ContinueCase>& info) {
                             return std::string(info.param.name);
                         });

// The fake single-instance service reports another copy running. The answer to the one message is
// scripted before Main runs.
TEST_F(StartUp, SecondCopyIsRefusedBeforeAnythingIsTouched)
{
    instance().setOtherInstanceRunning(true);
    dialogs().expectMessage(MsgResult::OK);

    Main(program());

    ASSERT_EQ(dialogs().messages().size(), 1u);
    EXPECT_EQ(dialogs().lastMessage().text,
              "Vorlan Dispatcher is already Running!\nLook for it on the Task Bar");
    EXPECT_EQ(dialogs().lastMessage().title, "Vorlan Dispatcher");
    EXPECT_EQ(dialogs().lastMessage().buttons, MsgButtons::OK);
    EXPECT_EQ(endCode(), VorlanMasterModule::kExitAlreadyRunning);
    // The folder being still empty shows the check comes before any folder, file or backup is
    // made.
    EXPECT_TRUE(QDir(folder()).isEmpty());
    EXPECT_TRUE(program().forms().loadedForms().empty());
}

// The program folder is replaced by a plain file. Main must show one message containing the
// expected phrase and end with kExitFolderNotWritable. It must load no form and save no window
// layout.
TEST_F(StartUp, UnwritableProgramFolderIsReportedOnceAndNothingIsBackedUp)
{
    // Root may write anywhere, so the folder is made unusable another way:
    // the program folder is a file.
    ASSERT_TRUE(QDir(folder()).removeRecursively());
    QFile blocker(folder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.write("not a folder");
    blocker.close();
    dialogs().expectMessage(MsgResult::OK, "cannot save anything in its folder");

    Main(program());

    EXPECT_EQ(dialogs().messages().size(), 1u);
    EXPECT_EQ(endCode(), VorlanMasterModule::kExitFolderNotWritable);
    EXPECT_TRUE(program().forms().loadedForms().empty());
    EXPECT_EQ(layouts().totalSaves(), 0);
    ASSERT_TRUE(blocker.open(QIODevice::ReadOnly));
    // Reading the file back proves Main neither wrote into it nor replaced it.
    EXPECT_EQ(blocker.readAll(), QByteArray("not a folder"));
}

// An office's folder as the program left it when it last started, yesterday
// (Sunday 13 December, day 347): two teams, their day files around today,
// a meeting that is now past, the counter of yesterday's slips, and the
// tree of last year.
class StartUpOnAnOfficeFolder : public StartUp
{
protected:
    // Builds a day file in the format DayScheduleBytes writes. Every slot says "No Event
    // Scheduled" except slot 3, so tests can compare whole files.
    static QByteArray dayFile(const QString& text)
    {
        DarivadiradUniqueRoutines::DaySlots slots;
        slots.fill(QStringLiteral("No Event Scheduled"));
        slots[3] = text;
        return DarivadiradUniqueRoutines::DayScheduleBytes(slots);
    }

    // Builds one Meeting slip record for team 1 at start slot 3, with its date as month/day/year
    // text. Meetings.txt is these records put end to end.
    static QByteArray meeting(const char* date, const char* name)
    {
        SlipRecord slip;
        slip.EventType = QStringLiteral("Meeting");
        slip.Team = QStringLiteral("1");
        slip.EventDate = QString::fromLatin1(date);
        slip.StartSlot = QStringLiteral("3");
        slip.Name = QString::fromLatin1(name);
        slip.Reason = QStringLiteral("Mtg - 08:00 - ") + slip.Name;
        return slip.toBytes();
    }

    // The same folder opened by a program started anew later that day.
    std::unique_ptr<Program> startedAgain()
    {
        // A second Program on the same folder with fresh fake services, and its clock set to 15:00
        // on the run's day. Any termination or modal window fails the test. The modal window is
        // hidden so that Main can still return.
        PlatformServices services;
        services.clock = std::make_unique<FakeClock>(QDateTime(QDate(2026, 12, 14), QTime(15, 0)));
        services.dialogs = std::make_unique<ScriptedDialogs>();
        services.printer =
            std::make_unique<RecordingPrinter>(folder() + QStringLiteral(".print.pdf"));
        services.layouts = std::make_unique<MemoryLayoutStore>();
        services.desktop = std::make_unique<FakeDesktop>();
        services.instance = std::make_unique<FakeSingleInstance>();
        services.timers = std::make_unique<ManualTimers>();
        services.serial = std::make_unique<QtSerialPort>([](int) { return QString(); });
        auto again = std::make_unique<Program>(folder(), std::move(services));
        again->setTerminate([](int code) { ADD_FAILURE() << "ended with " << code; });
        again->forms().setModalHandler([](Form& form) {
            ADD_FAILURE() << "unexpected modal window " << form.formName().toStdString();
            form.Hide();
        });
        Main(*again);
        return again;
    }

    // Writes the folder as a start on day 347 left it. Each file that has a backup copy gets
    // different content there, so a test can tell which copy was read or kept.
    void SetUp() override
    {
        StartUp::SetUp();
        writeSetupFiles(program());
        put("/ProblemCode.txt", "\"No heat\"\r\n\"Leak\"\r\n");
        // The teams saved as "Team A" and "Team B" keep their day files in the folders Team#1 and
        // Team#2.
        for (const char* team : {"Team#1", "Team#2"}) {
            for (int day : {346, 347, 348, 349})
                put(QStringLiteral("/2026/%1/%2.txt").arg(team).arg(day),
                    dayFile(QStringLiteral("SA%1-1 Customer").arg(day)));
        }
        put("/2025/Team#1/200.txt", dayFile("SA200-1 Old customer"));
        // The last purge reached day 346. The backup copy holds 345.
        put("/PurgedDate.txt", "346\r\n");
        put("/Backup/PurgedDate.txt", "345\r\n");
        put("/Meetings.txt", meeting("12/10/2026", "Past") + meeting("12/18/2026", "Future"));
        put("/Backup/Meetings.txt", meeting("12/10/2026", "Past"));
        // Counter.txt holds a day and the last slip number given out that day: on day 347, number
        // 5.
        put("/Counter.txt", "\"347\",5\r\n");
        put("/Backup/Counter.txt", "\"346\",2\r\n");
    }
};

// After Main on day 348, days 346 and 347 are removed for both teams and PurgedDate.txt moves to
// 347. Past meetings go, last year's tree goes, and the 2027 tree is made for the two teams only.
// The changed day makes the counter start again at 1.
TEST_F(StartUpOnAnOfficeFolder, PurgesThePastAndStartsTodaysSlipNumbers)
{
    Main(program());
    settle();

    EXPECT_FALSE(terminated());
    EXPECT_TRUE(dialogs().messages().empty());
    EXPECT_EQ(visibleWindows(), QStringList{"frmSplash"});
    EXPECT_EQ(loadedNames(program()),
              (QStringList{"frmSetup", "frmSplash", "frmStartup", "frmMain", "frmBlock",
                           "frmReccuringEvents", "frmCustomer"}));

    // The teams were known before the folders of the year and the purge:
    // both teams' past days are gone, today and tomorrow are as they were.
    for (const char* team : {"Team#1", "Team#2"}) {
        for (int day : {346, 347})
            EXPECT_FALSE(isFile(QStringLiteral("/2026/%1/%2.txt").arg(team).arg(day)))
                << team << " " << day;
        for (int day : {348, 349})
            EXPECT_EQ(get(QStringLiteral("/2026/%1/%2.txt").arg(team).arg(day)),
                      dayFile(QStringLiteral("SA%1-1 Customer").arg(day)))
                << team << " " << day;
    }
    // PurgedDate.txt now records yesterday, 347. Its Backup copy is left at 345.
    EXPECT_EQ(get("/PurgedDate.txt"), "347\r\n");
    EXPECT_EQ(get("/Backup/PurgedDate.txt"), "345\r\n") << "the purge date keeps its copy";
    // From day 121 on, last year's tree goes and next year's is made for
    // each team.
    EXPECT_FALSE(QFileInfo::exists(path("/2025")));
    EXPECT_TRUE(QFileInfo(path("/2027/Team#1")).isDir());
    EXPECT_TRUE(QFileInfo(path("/2027/Team#2")).isDir());
    EXPECT_FALSE(QFileInfo::exists(path("/2027/Team#3")));

    EXPECT_EQ(get("/Meetings.txt"), meeting("12/18/2026", "Future"));
    EXPECT_FALSE(isFile("/Backup/Meetings.txt")) << "the copy still holds the past meeting";
    EXPECT_FALSE(isFile("/TemporaryFile.txt"));

    // Under the daily style, today's first number.
    EXPECT_EQ(program().vars().gSlipNo, "SA348-1");
    EXPECT_EQ(get("/Counter.txt"), "\"348\",1\r\n");
    EXPECT_FALSE(isFile("/Backup/Counter.txt"));

    // What the hidden windows hold for the rest of the run.
    EXPECT_EQ(program().vars().gAssign, (QStringList{"populated", "Team A", "Team B"}));
    EXPECT_EQ(program().vars().gYear, "2026");
    EXPECT_EQ(program().vars().gDayOfYear, 348);
    // The two codes come from the ProblemCode.txt written in SetUp, which replaced the single code
    // SaveProblems wrote.
    EXPECT_EQ(program().config().cboProblems, (QStringList{"No heat", "Leak"}));
    QListWidget* blockTeams = program().form<frmBlock>().lstAssignto;
    // The block window's list holds the two teams plus one more entry for all of them, 3 in total.
    // The recurring-events combo holds 2, with Team B at index 1.
    ASSERT_EQ(blockTeams->count(), 3) << "the two teams and all of them";
    EXPECT_EQ(blockTeams->item(0)->text(), "Team A");
    EXPECT_EQ(blockTeams->item(1)->text(), "Team B");
    QComboBox* eventTeams = program().form<frmReccuringEvents>().lstAssignto;
    ASSERT_EQ(eventTeams->count(), 2);
    EXPECT_EQ(eventTeams->itemText(1), "Team B");
}

// A second start on day 348 keeps the counter, because its day already matches: "348",4 gives
// SA348-4. It leaves the meetings and the purge date as they were, yet removes the day-347 file
// that was put back.
TEST_F(StartUpOnAnOfficeFolder, ASecondStartOnTheSameDayChangesNothingMore)
{
    Main(program());
    settle();
    const QByteArray meetings = get("/Meetings.txt");
    // Changed from 1 to 4, as three more slips would leave it.
    put("/Counter.txt", "\"348\",4\r\n"); // three slips booked since
    put("/2026/Team#1/347.txt", dayFile("SA347-9 Put back by hand"));

    const std::unique_ptr<Program> second = startedAgain();

    EXPECT_EQ(second->vars().gSlipNo, "SA348-4");
    EXPECT_EQ(get("/Counter.txt"), "\"348\",4\r\n");
    EXPECT_EQ(get("/Meetings.txt"), meetings);
    EXPECT_EQ(get("/PurgedDate.txt"), "347\r\n");
    // Yesterday is purged again: nothing of the past may stay on the board.
    EXPECT_FALSE(isFile("/2026/Team#1/347.txt"));
    EXPECT_EQ(get("/2026/Team#2/348.txt"), dayFile("SA348-1 Customer"));
}

// Leftovers are files ending in SafeFile's temporary suffix, in any folder and in team folders of
// any year, plus the probe file .VorlanDispatcher- followed by six characters. Every user file
// differs from those patterns in one way and must keep its content.
TEST_F(StartUpOnAnOfficeFolder, RemovesWhatCrashedWritesLeftAndNothingOfTheUsers)
{
    // A crash between a safe write's sync and its rename leaves its temporary
    // file; one during the writability test leaves the probe.
    const QString stray = QLatin1String(SafeFile::kTemporarySuffix);
    QStringList leftovers = {
        "/Counter.txt" + stray, "/Backup/Slips.txt" + stray, "/2026/Team#1/348.txt" + stray,
        "/Templates/Contracts/Generic.rtf" + stray, "/.VorlanDispatcher-a1B2c3"};
    // Team folders enough that several threads list them.
    for (int team = 3; team <= 30; team += 3)
        leftovers << QStringLiteral("/2027/Team#%1/%2.txt").arg(team).arg(team) + stray;
    for (const QString& name : leftovers)
        put(name, "half written");
    // In order, these are: other backup-style suffixes, another extension, a longer name after the
    // probe prefix, the suffix missing its last character, and the suffix on a folder name rather
    // than a file.
    const QStringList users = {"/Notes.txt~",
                               "/2026/Team#1/348.txt.bak",
                               "/Backup/Slips.vdsafe",
                               "/.VorlanDispatcher-notes.txt",
                               "/AuxFiles/Letter.txt" + stray.chopped(1),
                               "/2027/Team#6/Photos" + stray + "/1.txt"};
    for (const QString& name : users)
        put(name, "the user's");

    Main(program());
    settle();

    for (const QString& name : leftovers)
        EXPECT_FALSE(QFileInfo::exists(path(name))) << name.toStdString();
    for (const QString& name : users)
        EXPECT_EQ(get(name), "the user's") << name.toStdString();
}

// A folder named "Deleted Team#N" sitting directly in a year folder is removed, in any letter case
// and also with a trailing " 2". A name with more text after it, or such a folder nested inside a
// team folder, is kept.
TEST_F(StartUpOnAnOfficeFolder, RemovesTheFoldersOfDeletedTeamsThatCouldNotBeRemovedAtTheDelete)
{
    // A team delete that could not remove the folder it set aside said so
    // and finished; the folder goes at the next start, in every year tree.
    put("/2026/Deleted Team#3/340.txt", dayFile("SA340-1 Old customer"));
    put("/2027/deleted team#2 2/5.txt", dayFile("SA5-1 Old customer"));
    // Not a folder a delete sets aside: the user's.
    put("/2026/Deleted Team#3 notes/1.txt", "the user's");
    put("/2026/Team#2/Deleted Team#1/1.txt", "the user's");

    Main(program());
    settle();

    EXPECT_FALSE(QFileInfo::exists(path("/2026/Deleted Team#3")));
    EXPECT_FALSE(QFileInfo::exists(path("/2027/deleted team#2 2")));
    EXPECT_EQ(get("/2026/Deleted Team#3 notes/1.txt"), "the user's");
    EXPECT_EQ(get("/2026/Team#2/Deleted Team#1/1.txt"), "the user's");
}

// While PendingChange.damaged is present, a set-aside team folder keeps its files.
TEST_F(StartUpOnAnOfficeFolder, AFolderSetAsideStaysBesideADamagedChangeRecord)
{
    // The change it belongs to may be the one whose record is damaged: what
    // it holds is left for the user to look at.
    put("/PendingChange.damaged", "\"TeamDelete\",9");
    put("/2026/Deleted Team#3/340.txt", dayFile("SA340-1 Old customer"));

    Main(program());
    settle();

    EXPECT_TRUE(QFileInfo::exists(path("/2026/Deleted Team#3/340.txt")));
}

// DataBoxSave.txt names the account whose save broke off, C7. Only C7's stray files are removed,
// then the note itself. C7's finished file and account C8 are left alone.
TEST_F(StartUpOnAnOfficeFolder, RemovesWhatACrashedSaveOfDataBoxesLeftInItsAccountsFolders)
{
    // Far too many account folders to list: the save notes its account.
    const QString stray = QLatin1String(SafeFile::kTemporarySuffix);
    put("/DataBoxSave.txt", "C7\r\n");
    put("/AuxFiles/C7/AuxFile2/Data.txt", "saved before");
    put("/AuxFiles/C7/AuxFile2/Data.txt" + stray, "half written");
    put("/AuxFiles/C7/AuxFile5/Data.txt" + stray, "half written");
    put("/AuxFiles/C8/AuxFile1/Notes.txt", "the user's");

    Main(program());
    settle();

    EXPECT_FALSE(QFileInfo::exists(path("/AuxFiles/C7/AuxFile2/Data.txt" + stray)));
    EXPECT_FALSE(QFileInfo::exists(path("/AuxFiles/C7/AuxFile5/Data.txt" + stray)));
    EXPECT_FALSE(QFileInfo::exists(path("/DataBoxSave.txt")));
    EXPECT_EQ(get("/AuxFiles/C7/AuxFile2/Data.txt"), "saved before");
    EXPECT_EQ(get("/AuxFiles/C8/AuxFile1/Notes.txt"), "the user's");
}

// A note naming ".." must not lead outside AuxFiles. The temporary file in the program folder's
// own AuxFile0 stays, and the note is still removed.
TEST_F(StartUpOnAnOfficeFolder, ANoteOfADataBoxSaveLeadsNowhereOutsideTheDataBoxes)
{
    const QString stray = QLatin1String(SafeFile::kTemporarySuffix);
    put("/DataBoxSave.txt", "..\r\n");
    put("/AuxFile0/Data.txt" + stray, "the user's");

    Main(program());
    settle();

    EXPECT_EQ(get("/AuxFile0/Data.txt" + stray), "the user's");
    EXPECT_FALSE(QFileInfo::exists(path("/DataBoxSave.txt")));
}

// Customer records are 328 bytes each: the account padded with spaces to 20 bytes, then a name
// padded to 308. For example, "A1" becomes A1, 18 spaces, "Some Customer" and 295 spaces.
class AuxFolders : public StartUp
{
protected:
    void writeCustomers(const QStringList& accounts)
    {
        QByteArray bytes;
        for (const QString& account : accounts) {
            QByteArray record = account.toLatin1().leftJustified(20, ' ');
            record += QByteArray("Some Customer").leftJustified(328 - 20, ' ');
            bytes += record;
        }
        put("/CustomerData.txt", bytes);
    }
};

// " B2 " is trimmed to B2. The blank account's six folders sit directly in AuxFiles. "1/2" and
// ".." get none, and a folder that already exists keeps its files.
TEST_F(AuxFolders, SafeAccountsGetSixFoldersAndUnsafeOnesNone)
{
    writeCustomers({"A1", " B2 ", "", "1/2", ".."});
    put("/AuxFiles/A1/AuxFile3/box.txt", "kept");

    VorlanMasterModule::CreateDataFolders(program());

    QStringList expected;
    for (const QString& base :
         {QString("AuxFiles/A1/"), QString("AuxFiles/B2/"), QString("AuxFiles/")})
        for (int i = 0; i < 6; ++i)
            expected << base + "AuxFile" + QString::number(i);
    expected << "AuxFiles"
             << "AuxFiles/A1"
             << "AuxFiles/B2";
    expected.sort();
    QStringList aux;
    for (const QString& f : allFolders(folder()))
        if (f.startsWith("AuxFiles"))
            aux << f;
    EXPECT_EQ(aux, expected);
    EXPECT_EQ(get("/AuxFiles/A1/AuxFile3/box.txt"), "kept");
    // Nothing was made beside the program folder either.
    EXPECT_EQ(QDir(folder() + "/..").entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{"program"});
}

// Folders already there, in another letter case or beside folders of the
// user's own, are the customer's: nothing is made beside them.
TEST_F(AuxFolders, CompleteFoldersInAnyLetterCaseAreLeftAsTheyAre)
{
    // b2 matches the existing B2 with its lower-case auxfile folders, and C3 has an extra Photos
    // folder. The step must make no folder in any of them.
    writeCustomers({"A1", "b2", "C3"});
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(QDir(folder()).mkpath(QStringLiteral("AuxFiles/A1/AuxFile%1").arg(i)));
        ASSERT_TRUE(QDir(folder()).mkpath(QStringLiteral("AuxFiles/B2/auxfile%1").arg(i)));
        ASSERT_TRUE(QDir(folder()).mkpath(QStringLiteral("AuxFiles/C3/AuxFile%1").arg(i)));
    }
    ASSERT_TRUE(QDir(folder()).mkpath("AuxFiles/C3/Photos"));
    put("/AuxFiles/B2/auxfile4/box.txt", "kept");
    const QStringList before = allFolders(folder() + "/AuxFiles");

    VorlanMasterModule::CreateDataFolders(program());

    EXPECT_EQ(allFolders(folder() + "/AuxFiles"), before);
    EXPECT_EQ(get("/AuxFiles/B2/auxfile4/box.txt"), "kept");
}

// "ab1", "AB1" and "ab1" share one folder, named with the first spelling. "Cd2" uses the existing
// CD2 and gets its missing AuxFile1 to AuxFile5 there.
TEST_F(AuxFolders, AccountsThatDifferOnlyInLetterCaseShareOneFolder)
{
    writeCustomers({"ab1", "AB1", "ab1", "Cd2"});
    ASSERT_TRUE(QDir(folder()).mkpath("AuxFiles/CD2/AuxFile0"));

    VorlanMasterModule::CreateDataFolders(program());

    QStringList expected{"AuxFiles", "AuxFiles/CD2", "AuxFiles/ab1"};
    for (int i = 0; i < 6; ++i)
        expected << QStringLiteral("AuxFiles/ab1/AuxFile%1").arg(i)
                 << QStringLiteral("AuxFiles/CD2/AuxFile%1").arg(i);
    expected.sort();
    QStringList aux;
    for (const QString& f : allFolders(folder()))
        if (f.startsWith("AuxFiles"))
            aux << f;
    EXPECT_EQ(aux, expected);
}

// Enough customers that their folders are looked at by several threads:
// every gap is found, wherever it lies, by the data folders' step alone and
// by a whole start-up, where the look goes on beside the rest.
class ManyAuxFolders : public AuxFolders, public ::testing::WithParamInterface<bool>
{
};

// 1000 accounts give 1000 × 7 = 7000 folders: each account folder and its six AuxFile folders.
// Then 14 are removed. The five single ones are AuxFile(i%6) for i = 0, 249, 250, 500 and 999,
// that is AuxFile0, 3, 4, 2 and 3. Two more come from AC0600, and all seven of AC0123. Either path
// must rebuild the exact list.
TEST_P(ManyAuxFolders, EveryMissingFolderAmongManyIsMadeAgain)
{
    const auto account = [](int i) {
        // Pads the number with zeros to four digits: 7 becomes AC0007.
        return QStringLiteral("AC%1").arg(i, 4, 10, QLatin1Char('0'));
    };
    QStringList accounts;
    for (int i = 0; i < 1000; ++i)
        accounts << account(i);
    writeCustomers(accounts);
    VorlanMasterModule::CreateDataFolders(program());
    const QStringList complete = allFolders(folder() + "/AuxFiles");
    ASSERT_EQ(complete.size(), 1000 * 7);

    QDir aux(folder() + "/AuxFiles");
    for (int i : {0, 249, 250, 500, 999})
        ASSERT_TRUE(aux.rmdir(account(i) + QStringLiteral("/AuxFile%1").arg(i % 6)));
    ASSERT_TRUE(aux.rmdir(account(600) + "/AuxFile5"));
    ASSERT_TRUE(aux.rmdir(account(600) + "/AuxFile0"));
    ASSERT_TRUE(QDir(aux.filePath(account(123))).removeRecursively());
    ASSERT_EQ(allFolders(folder() + "/AuxFiles").size(), 1000 * 7 - 14);

    if (GetParam()) {
        Main(program());
        settle();
    } else {
        VorlanMasterModule::CreateDataFolders(program());
    }
    EXPECT_EQ(allFolders(folder() + "/AuxFiles"), complete);
}

// true runs the whole of Main and false runs CreateDataFolders alone. Each is named for its path.
INSTANTIATE_TEST_SUITE_P(AuxFolders, ManyAuxFolders, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "ThroughTheWholeStartUp"
                                               : "ThroughTheDataFoldersStep";
                         });

// An empty customer file gives no account, so only the ten data folders are made.
TEST_F(AuxFolders, EmptyCustomerFileMakesNone)
{
    put("/CustomerData.txt", "");
    VorlanMasterModule::CreateDataFolders(program());
    EXPECT_EQ(allFolders(folder()), kDataFolders);
}

// CustomerData.txt exists only in Backup. The step must restore it before reading accounts, or C3
// would get no folders.
TEST_F(AuxFolders, CustomerFileComesBackFromTheBackupFirst)
{
    writeCustomers({"C3"});
    ASSERT_TRUE(QDir(folder()).mkpath("Backup"));
    ASSERT_TRUE(QFile::rename(path("/CustomerData.txt"), path("/Backup/CustomerData.txt")));
    VorlanMasterModule::CreateDataFolders(program());
    EXPECT_TRUE(QFileInfo(path("/AuxFiles/C3/AuxFile5")).isDir());
}

// The shortcut is written in internet-shortcut form with CRLF line ends, and the same address is
// passed to the desktop service.
TEST_F(StartUp, OpenWebPageWritesTheShortcutAndOpensTheAddress)
{
    VorlanMasterModule::OpenWebPage(program(), "https://www.example.com/page");
    EXPECT_EQ(get("/Temp.url"), "[InternetShortcut]\r\nURL = https://www.example.com/page\r\n");
    EXPECT_EQ(desktop().openedUrls(), QStringList{"https://www.example.com/page"});
}

} // namespace
