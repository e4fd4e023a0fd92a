#include "StartupTestSupport.h"
#include "app/VorlanMasterModule.h"
#include "app/frmSplash.h"
#include "app/frmStartup.h"
#include "platform/ClickableLabel.h"
#include "setup/frmSetup.h"
#include "support/ProgramFixture.h"
#include "support/UserInput.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QGroupBox>
#include <QPushButton>

using namespace startup_test;

namespace {

// The ways a control can be pressed without the mouse.
enum class Press
{
    Space,
    Return,
    KeypadEnter,
    Assistive
};

// Labels a press method for SCOPED_TRACE, so a failure names the way that was used.
const char* describe(Press how)
{
    switch (how) {
    case Press::Space:
        return "Space";
    case Press::Return:
        return "Return";
    case Press::KeypadEnter:
        return "keypad Enter";
    case Press::Assistive:
        return "a screen reader's press";
    }
    // Only reached for a value outside the enumeration.
    return "";
}

QAccessibleInterface* face(QWidget* w)
{
    return QAccessible::queryAccessibleInterface(w);
}

// Presses a picture or entry the way a keyboard or an assistive tool does.
void press(QWidget* control, Press how)
{
    switch (how) {
    case Press::Space:
        UserInput::pressKey(control, Qt::Key_Space);
        break;
    case Press::Return:
        UserInput::pressKey(control, Qt::Key_Return);
        break;
    case Press::KeypadEnter:
        UserInput::pressKey(control, Qt::Key_Enter, Qt::KeypadModifier);
        break;
    // The control must list the press action before the action is done. A failed ASSERT here
    // returns from press without pressing.
    case Press::Assistive: {
        QAccessibleActionInterface* actions = face(control)->actionInterface();
        ASSERT_NE(actions, nullptr);
        ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
        break;
    }
    }
}

// Moves the keyboard focus with Tab, as a person does, until it reaches the
// control; fails when it never does.
void tabTo(QWidget& window, QWidget* control)
{
    // At most 30 Tab presses, so a focus chain that skips the control ends in the failure below
    // instead of looping. When nothing has focus yet, the Tab goes to the window itself.
    for (int i = 0; i < 30 && window.focusWidget() != control; ++i)
        UserInput::pressKey(window.focusWidget() ? window.focusWidget() : &window, Qt::Key_Tab);
    ASSERT_EQ(window.focusWidget(), control) << "Tab never reaches the control";
}

class SplashByKeyboard : public ProgramFixture
{
protected:
    // Runs the program's start-up and lets queued events settle, so the splash is shown and
    // focused.
    frmSplash& startSplash()
    {
        VorlanMasterModule::Main(program());
        settle();
        return program().form<frmSplash>();
    }
};

TEST_F(SplashByKeyboard, ThePicturesAreButtonsNamedByTheirTips)
{
    frmSplash& splash = startSplash();
    // Continue is clicked first so that the welcome panel is up before the pictures are inspected.
    EXPECT_TRUE(UserInput::click(splash.cmdContinue[0]));
    settle();
    const std::pair<int, QString> pictures[] = {{0, "Shows the Setup Screen"},
                                                {1, "Yes me, I'm the LOGO"}};
    for (const auto& [index, tip] : pictures) {
        SCOPED_TRACE(index);
        QAccessibleInterface* picture = face(splash.Image1[index]);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->role(), QAccessible::Button);
        EXPECT_EQ(picture->text(QAccessible::Name), tip);
        EXPECT_TRUE(picture->state().focusable);
        // The accessible button must still show its image.
        EXPECT_FALSE(splash.Image1[index]->pixmap().isNull()) << "still a picture";
    }
}

TEST_F(SplashByKeyboard, EnterOnTheFreshSplashIsContinue)
{
    frmSplash& splash = startSplash();
    ASSERT_EQ(splash.focusWidget(), splash.cmdContinue[0]);
    UserInput::pressKey(splash.focusWidget(), Qt::Key_Return);
    settle();
    // A first run: Continue shows the welcome panel, as its click does.
    EXPECT_FALSE(splash.fraWelcome->isHidden());
    EXPECT_EQ(visibleWindows(), QStringList{"frmSplash"});
    // and the keyboard is then on the logo the panel points at.
    EXPECT_EQ(splash.focusWidget(), splash.Image1[1]);
}

TEST_F(SplashByKeyboard, EachPictureOpensTheSetupAsItsClickDoes)
{
    // Eight passes: each of the two pictures, pressed in each of the four ways, on a freshly
    // started splash.
    for (const int index : {0, 1}) {
        for (const Press how :
             {Press::Space, Press::Return, Press::KeypadEnter, Press::Assistive}) {
            SCOPED_TRACE(testing::Message() << "picture " << index << " by " << describe(how));
            frmSplash& splash = startSplash();
            // As in the fresh-splash test, the logo is reached after Continue has shown the
            // welcome panel.
            if (index == 1) {
                EXPECT_TRUE(UserInput::click(splash.cmdContinue[0]));
                settle();
            }
            tabTo(splash, splash.Image1[index]);
            press(splash.Image1[index], how);
            settle();
            EXPECT_FALSE(program().forms().isLoaded<frmSplash>());
            EXPECT_EQ(visibleWindows(), QStringList{"frmSetup"});
            EXPECT_EQ(program().forms().activeForm(), &program().form<frmSetup>());
            // Unloading the setup window leaves nothing loaded, so the next pass starts its own
            // splash.
            program().form<frmSetup>().Unload();
            settle();
        }
    }
}

// Stands in for an entry's feature window.
class EntryWindow final : public Form
{
public:
    explicit EntryWindow(Program& program) : Form(program.forms(), QStringLiteral("frmTarget")) {}
};

class MenuByKeyboard : public ProgramFixture
{
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        frmStartup::setEntryWindowsForTest(
            [](Program& p, int) -> Form* { return &p.form<EntryWindow>(); });
    }
    void TearDown() override
    {
        // Cleared in TearDown so later tests get the real entry windows back.
        frmStartup::setEntryWindowsForTest({});
        ProgramFixture::TearDown();
    }
    frmStartup& showMenu()
    {
        frmStartup& menu = program().form<frmStartup>();
        menu.Show();
        settle();
        return menu;
    }
};

TEST_F(MenuByKeyboard, EntriesAreButtonsNamedByTheirCaptions)
{
    frmStartup& menu = showMenu();
    for (int i = 0; i < frmStartup::kEntries; ++i) {
        // Entry 11 is skipped because it is never shown.
        if (i == 11)
            continue; // never shown
        SCOPED_TRACE(i);
        QAccessibleInterface* entry = face(menu.lblSub[i]);
        EXPECT_EQ(entry->role(), QAccessible::Button);
        EXPECT_EQ(entry->text(QAccessible::Name), menu.lblSub[i]->text());
    }
    EXPECT_EQ(face(menu.lblSub[1])->text(QAccessible::Name), "Create a Service Slip");
}

TEST_F(MenuByKeyboard, AnEntryPressedFromTheKeyboardOrByAScreenReaderOpensItsRoutine)
{
    // With this file present, entry 8 is enabled, as the assert below requires. Without the file
    // (as in the disabled-entry test) it is disabled.
    put("/UnscheduledSlips.txt", QByteArray(297, 'U'));
    for (const Press how : {Press::Space, Press::Return, Press::Assistive}) {
        SCOPED_TRACE(describe(how));
        // Reset on each pass, so each press method has to set StoredSlips on its own.
        program().vars().gScreenMode = ScreenMode::None;
        frmStartup& menu = showMenu();
        ASSERT_TRUE(menu.lblSub[8]->isEnabled());
        tabTo(menu, menu.lblSub[8]);
        press(menu.lblSub[8], how);
        settle();
        EXPECT_EQ(program().vars().gScreenMode, ScreenMode::StoredSlips);
        EXPECT_FALSE(program().forms().isLoaded<frmStartup>());
        EXPECT_EQ(visibleWindows(), QStringList{"frmTarget"});
        program().form<EntryWindow>().Unload();
        settle();
    }
}

TEST_F(MenuByKeyboard, ADisabledEntryCannotBeReachedOrPressed)
{
    frmStartup& menu = showMenu();
    ClickableLabel* stored = menu.lblSub[8];
    // No unscheduled-slips file is written here, so entry 8 starts disabled.
    ASSERT_FALSE(stored->isEnabled());
    UserInput::pressKey(stored, Qt::Key_Space);
    EXPECT_FALSE(face(stored)->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
    // The action is sent even though it is not listed. The checks below show that it changed
    // nothing.
    face(stored)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    settle();
    EXPECT_EQ(program().vars().gScreenMode, ScreenMode::None);
    EXPECT_TRUE(program().forms().isLoaded<frmStartup>());

    // Tab walks the enabled entries and passes this one by.
    if (!menu.focusWidget())
        UserInput::pressKey(&menu, Qt::Key_Tab);
    QWidget* first = menu.focusWidget();
    ASSERT_NE(first, nullptr);
    QWidget* at = first;
    // Walks the whole Tab cycle until it comes back to the first control. The walk also stops if
    // the focus is lost.
    do {
        EXPECT_NE(at, stored);
        UserInput::pressKey(at, Qt::Key_Tab);
        at = menu.focusWidget();
    } while (at && at != first);
}

} // namespace
