#include "app/VorlanMasterModule.h"
#include "StartupTestSupport.h"
#include "app/frmSplash.h"
#include "app/frmStartup.h"
#include "foundation/RecordWriter.h"
#include "setup/frmSetup.h"
#include "support/ProgramFixture.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

#include "platform/ClickableLabel.h"
#include "platform/SimpleCombo.h"
#include "platform/TextBox.h"

using namespace startup_test;
using VorlanMasterModule::Main;

namespace {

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

class StartUp : public ProgramFixture
{
protected:
    frmSplash& splash() { return program().form<frmSplash>(); }
};

TEST_F(StartUp, DataFoldersOfAnEmptyFolderAreExactlyTheTen)
{
    VorlanMasterModule::CreateDataFolders(program());
    EXPECT_EQ(allFolders(folder()), kDataFolders);
    EXPECT_TRUE(QDir(folder()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(StartUp, FirstRunLeavesTheSplashAloneOnScreenWithNoTeams)
{
    Main(program());

    EXPECT_FALSE(terminated());
    EXPECT_TRUE(dialogs().messages().empty());
    const QStringList folders = allFolders(folder());
    for (const QString& expected : kDataFolders)
        EXPECT_TRUE(folders.contains(expected)) << expected.toStdString();
    EXPECT_FALSE(folders.contains("AuxFiles/AuxFile0")) << "no customers, no aux folders";
    EXPECT_EQ(program().vars().gAssign.value(0), "empty");
    EXPECT_EQ(program().vars().gWorkDate, QDate(2026, 12, 14));
    EXPECT_EQ(program().vars().gYear, "2026");
    EXPECT_FALSE(program().vars().gSlotTime[12].isEmpty());
    EXPECT_EQ(visibleWindows(), QStringList{"frmSplash"});
    EXPECT_EQ(loadedNames(program()),
              (QStringList{"frmSetup", "frmSplash", "frmStartup", "frmMain", "frmCustomer"}));

    settle();
    EXPECT_TRUE(
        splash().lblVersion->text().contains(QRegularExpression(R"(^Version \d+\.\d+\.\d+$)")))
        << splash().lblVersion->text().toStdString();
}

TEST_F(StartUp, ContinueOnAFirstRunShowsTheWelcomePanelWhoseLogoOpensTheSetup)
{
    Main(program());
    settle();
    ASSERT_TRUE(splash().fraWelcome->isHidden());

    splash().cmdContinue[0]->click();
    settle();
    EXPECT_FALSE(splash().fraWelcome->isHidden());
    EXPECT_EQ(visibleWindows(), QStringList{"frmSplash"});
    EXPECT_EQ(splash().Image1[1]->toolTip(), "Yes me, I'm the LOGO");

    splash().Image1[1]->click();
    settle();
    EXPECT_FALSE(program().forms().isLoaded<frmSplash>());
    EXPECT_EQ(visibleWindows(), QStringList{"frmSetup"});
    EXPECT_EQ(program().forms().activeForm(), &program().form<frmSetup>());
}

TEST_F(StartUp, AFirstRunEndsInTheMenuOnceTheSetupIsSaved)
{
    Main(program());
    settle();
    splash().cmdContinue[0]->click();
    settle();
    splash().Image1[1]->click();
    settle();

    frmSetup& setup = program().form<frmSetup>();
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
    setup.cboAssignments->edit()->setText(QStringLiteral("Truck 1"));
    setup.cmdSave->click();
    setup.cboProblems->edit()->setText(QStringLiteral("No heat"));
    setup.cmdSavePC->click();
    setup.cmdQuit->click();
    settle();

    EXPECT_EQ(visibleWindows(), QStringList{"frmStartup"});
    EXPECT_EQ(program().forms().activeForm(), &program().form<frmStartup>());
    EXPECT_TRUE(DarivadiradUniqueRoutines::SetupFilesExist(program()));
}

TEST_F(StartUp, TheSplashLogoOpensTheSetupDirectly)
{
    Main(program());
    settle();
    splash().Image1[0]->click();
    settle();
    EXPECT_FALSE(program().forms().isLoaded<frmSplash>());
    EXPECT_EQ(visibleWindows(), QStringList{"frmSetup"});
}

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

TEST_P(SplashContinue, GoesToTheMenuOnlyWhenTheFourFilesAreThere)
{
    const ContinueCase& c = GetParam();
    writeSetupFiles(program());
    const QByteArray teams = get("/Assignto.txt");
    ASSERT_FALSE(teams.isEmpty());
    if (c.assigntoInBackup)
        put("/Backup/Assignto.txt", teams);
    if (!c.assigntoInProgramFolder) {
        ASSERT_TRUE(QFile::remove(path("/Assignto.txt")));
    }

    Main(program());
    settle();
    splash().cmdContinue[0]->click();
    settle();

    if (c.menuExpected) {
        EXPECT_FALSE(program().forms().isLoaded<frmSplash>());
        EXPECT_EQ(visibleWindows(), QStringList{"frmStartup"});
        EXPECT_EQ(get("/Assignto.txt"), teams);
        EXPECT_EQ(program().vars().gAssign, (QStringList{"populated", "Team A", "Team B"}));
        EXPECT_EQ(program().config().cboAssignments, (QStringList{"Team A", "Team B"}));
        EXPECT_EQ(program().config().cboProblems, QStringList{"No heat"});
    } else {
        EXPECT_EQ(visibleWindows(), QStringList{"frmSplash"});
        EXPECT_FALSE(splash().fraWelcome->isHidden());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SplashContinue,
                         ::testing::Values(ContinueCase{"AllFourFiles", true, false, true},
                                           ContinueCase{"TeamsRestoredFromBackup", false, true,
                                                        true},
                                           ContinueCase{"TeamsLostForGood", false, false, false}),
                         [](const ::testing::TestParamInfo<ContinueCase>& info) {
                             return std::string(info.param.name);
                         });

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
    EXPECT_TRUE(QDir(folder()).isEmpty());
    EXPECT_TRUE(program().forms().loadedForms().empty());
}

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
    EXPECT_EQ(blocker.readAll(), QByteArray("not a folder"));
}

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

TEST_F(AuxFolders, EmptyCustomerFileMakesNone)
{
    put("/CustomerData.txt", "");
    VorlanMasterModule::CreateDataFolders(program());
    EXPECT_EQ(allFolders(folder()), kDataFolders);
}

TEST_F(AuxFolders, CustomerFileComesBackFromTheBackupFirst)
{
    writeCustomers({"C3"});
    ASSERT_TRUE(QDir(folder()).mkpath("Backup"));
    ASSERT_TRUE(QFile::rename(path("/CustomerData.txt"), path("/Backup/CustomerData.txt")));
    VorlanMasterModule::CreateDataFolders(program());
    EXPECT_TRUE(QFileInfo(path("/AuxFiles/C3/AuxFile5")).isDir());
}

TEST_F(StartUp, OpenWebPageWritesTheShortcutAndOpensTheAddress)
{
    VorlanMasterModule::OpenWebPage(program(), "https://www.example.com/page");
    EXPECT_EQ(get("/Temp.url"), "[InternetShortcut]\r\nURL = https://www.example.com/page\r\n");
    EXPECT_EQ(desktop().openedUrls(), QStringList{"https://www.example.com/page"});
}

} // namespace
