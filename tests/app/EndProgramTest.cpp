#include "StartupTestSupport.h"
#include "app/VorlanMasterModule.h"
#include "app/frmSplash.h"
#include "app/frmStartup.h"
#include "support/ProgramFixture.h"
#include "support/UserInput.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPushButton>

using namespace startup_test;
using VorlanMasterModule::EndProgram;

namespace {

// A window loaded after start-up that tries, while it is being unloaded at
// the end, everything that must not happen any more: ending again, a
// title-bar close of a window still loaded, loading and showing a window.
class LateWindow final : public Form
{
public:
    explicit LateWindow(Program& program)
        : Form(program.forms(), QStringLiteral("frmLate")), m_program(program)
    {}
    bool duringUnload = false;

protected:
    void Form_Unload(bool&) override;

private:
    Program& m_program;
};

class Watcher final : public Form
{
public:
    explicit Watcher(Program& program) : Form(program.forms(), QStringLiteral("frmWatcher")) {}
    static inline int loads = 0;
    static inline int activations = 0;

protected:
    void Form_Load() override { ++loads; }
    void Form_Activate() override { ++activations; }
};

void LateWindow::Form_Unload(bool&)
{
    duringUnload = true;
    EndProgram(m_program);
    m_program.form<frmStartup>().close();
    m_program.form<Watcher>().Show();
}

class EndProgramTest : public ProgramFixture
{
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        program().setTerminate([this](int code) { ends.push_back(code); });
        Watcher::loads = 0;
        Watcher::activations = 0;
    }

    std::vector<int> ends;
};

TEST_F(EndProgramTest, BacksUpUnloadsInReverseAndEndsOnce)
{
    VorlanMasterModule::Main(program());
    settle();
    put("/Slips.txt", QByteArray(297, 'S'));
    put("/Backup/Slips.txt", "old copy");
    program().form<LateWindow>();
    const QStringList loaded = loadedNames(program());
    ASSERT_EQ(loaded, (QStringList{"frmSetup", "frmSplash", "frmStartup", "frmMain", "frmCustomer",
                                   "frmLate"}));

    EndProgram(program());

    EXPECT_EQ(ends, std::vector<int>{VorlanMasterModule::kExitNormal});
    EXPECT_EQ(get("/Backup/Slips.txt"), QByteArray(297, 'S'));
    EXPECT_TRUE(program().forms().loadedForms().empty());

    // Each window saved its layout once, the last loaded first.
    QStringList expectedSaves;
    for (auto it = loaded.rbegin(); it != loaded.rend(); ++it)
        expectedSaves << (*it == "frmSplash" ? "VorlanDispatcherSplash/" : "VorlanDispatcher/") +
                             *it;
    EXPECT_EQ(layouts().saveLog().join(", ").toStdString(), expectedSaves.join(", ").toStdString());

    // Nothing the late window tried got through: no second end, no load, no
    // activation, and the menu was unloaded by the program, not closed.
    EXPECT_EQ(Watcher::loads, 0);
    settle();
    EXPECT_EQ(Watcher::activations, 0);

    EndProgram(program());
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_EQ(layouts().totalSaves(), int(expectedSaves.size()));
}

TEST_F(EndProgramTest, ATitleBarCloseEndsTheProgram)
{
    VorlanMasterModule::Main(program());
    settle();
    program().form<frmSplash>().close();
    EXPECT_EQ(ends, std::vector<int>{VorlanMasterModule::kExitNormal});
    EXPECT_TRUE(program().forms().loadedForms().empty());
    EXPECT_EQ(layouts().saves("frmSplash", "VorlanDispatcherSplash"), 1);
    EXPECT_EQ(layouts().saves("frmStartup"), 1);
}

TEST_F(EndProgramTest, MenuExitEndsTheProgram)
{
    writeSetupFiles(program());
    VorlanMasterModule::Main(program());
    settle();
    // The menu is on screen once the splash is passed.
    EXPECT_TRUE(UserInput::click(program().form<frmSplash>().cmdContinue[0]));
    settle();
    EXPECT_TRUE(UserInput::chooseMenu(program().form<frmStartup>().mnuExit));
    EXPECT_EQ(ends, std::vector<int>{VorlanMasterModule::kExitNormal});
    EXPECT_TRUE(program().forms().isEnding());
}

TEST_F(EndProgramTest, ABackupThatFailsIsReported)
{
    VorlanMasterModule::Main(program());
    settle();
    put("/Slips.txt", QByteArray(297, 'S'));
    // A folder where the copy should go cannot be replaced by a file.
    ASSERT_TRUE(QDir().mkpath(path("/Backup/Slips.txt/x")));
    dialogs().expectMessage(MsgResult::OK, "could not be copied to the Backup folder");

    EndProgram(program());

    EXPECT_EQ(ends, std::vector<int>{VorlanMasterModule::kExitNormal});
    EXPECT_EQ(get("/Slips.txt"), QByteArray(297, 'S'));
}

} // namespace
