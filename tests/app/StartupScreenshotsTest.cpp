#include "StartupTestSupport.h"
#include "app/VorlanMasterModule.h"
#include "app/frmSplash.h"
#include "app/frmStartup.h"
#include "support/AccessibleCheck.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFixture.h"
#include "support/Screenshots.h"
#include "support/UserInput.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QPushButton>

using namespace startup_test;

namespace {

// Pictures of the first windows, rendered as they show, under the build
// folder's screenshots/ for a person to look at; each state shown is also
// checked for cut-off or covered captions and for unnamed controls.
class StartupScreenshots : public ProgramFixture
{
protected:
    Screenshots m_screenshots;
    static void shoot(QWidget& window, const QString& name)
    {
        SCOPED_TRACE(name.toStdString());
        expectLayoutClean(window);
        expectControlsNamed(window);
        Screenshots::shoot(window, name);
    }
};

TEST_F(StartupScreenshots, SplashAndWelcomePanel)
{
    VorlanMasterModule::Main(program());
    settle();
    frmSplash& splash = program().form<frmSplash>();
    shoot(splash, "splash");
    EXPECT_TRUE(UserInput::click(splash.cmdContinue[0]));
    settle();
    shoot(splash, "welcome");
}

TEST_F(StartupScreenshots, Menu)
{
    writeSetupFiles(program());
    QFile sibling(path("/VorlanContractScheduling.exe"));
    ASSERT_TRUE(sibling.open(QIODevice::WriteOnly));
    sibling.close();
    VorlanMasterModule::Main(program());
    settle();
    dialogs().expectMessage(MsgResult::Yes);
    EXPECT_TRUE(UserInput::click(program().form<frmSplash>().cmdContinue[0]));
    settle();
    shoot(program().form<frmStartup>(), "menu");

    // The same menu after a No to the print warning, with its two notes.
    program().vars().printWarningYes = false;
    program().form<frmStartup>().Unload();
    settle();
    dialogs().expectMessage(MsgResult::No);
    frmStartup& menu = program().form<frmStartup>();
    menu.Show();
    settle();
    shoot(menu, "menu-print-warning");
}

} // namespace
