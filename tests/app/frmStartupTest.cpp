/*
 * Tests the menu window frmStartup. This covers which entries the stored slips, meetings, modem
 * port and phone flag enable, and the print warning shown when the sibling scheduling program sits
 * in the folder. It also covers what entry clicks and menu items do, and the case where the saved
 * modem port is 0. StartupMenu shows the menu as its callers do, and unloads and shows it again to
 * act as a return from a feature window. setEntryWindowsForTest can replace each entry's window
 * with TargetWindow, which records gScreenMode when it loads and activates. TearDown clears that
 * hook so no later test sees it.
 */
#include "app/frmStartup.h"
#include "StartupTestSupport.h"
#include "app/VorlanMasterModule.h"
#include "customers/frmCustomer.h"
#include "foundation/ModemSettings.h"
#include "platform/ClickableLabel.h"
#include "platform/TabControl.h"
#include "platform/TextBox.h"
#include "setup/frmSetup.h"
#include "support/FakeModem.h"
#include "support/ProgramFixture.h"
#include "support/UserInput.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>

#include <optional>

using namespace startup_test;

namespace {

// Stands in for an entry's feature window: records what it saw of gScreenMode.
class TargetWindow final : public Form
{
public:
    // Registered as "frmTarget", the name visibleWindows then reports.
    explicit TargetWindow(Program& program)
        : Form(program.forms(), QStringLiteral("frmTarget")), m_program(program)
    {}
    // Stays empty if Load never runs, so comparing it with a mode then fails.
    std::optional<ScreenMode> modeAtLoad;
    std::optional<ScreenMode> modeAtActivate;
    // Starts true, so an Activate that never runs also fails the test, which expects false.
    bool menuLoadedAtActivate = true;

protected:
    void Form_Load() override { modeAtLoad = m_program.vars().gScreenMode; }
    void Form_Activate() override
    {
        modeAtActivate = m_program.vars().gScreenMode;
        // Records whether the menu was already unloaded when the target was activated.
        menuLoadedAtActivate = m_program.forms().isLoaded<frmStartup>();
    }

private:
    Program& m_program;
};

class StartupMenu : public ProgramFixture
{
protected:
    // The entry-window hook is static. It is cleared before the fixture's own teardown.
    void TearDown() override
    {
        frmStartup::setEntryWindowsForTest({});
        ProgramFixture::TearDown();
    }

    // Shows the menu as the splash or a feature window does, and lets its
    // Activate run.
    frmStartup& showMenu()
    {
        // settle() lets the menu's Activate run, which sets the entries' enabled states and may
        // ask the print question.
        frmStartup& menu = program().form<frmStartup>();
        menu.Show();
        settle();
        return menu;
    }

    // The menu comes back from a feature window: a fresh load.
    frmStartup& returnToMenu()
    {
        // Unloading first means the next Show loads the menu anew, running both Load and Activate.
        program().form<frmStartup>().Unload();
        settle();
        return showMenu();
    }

    // Lists the indexes, from 0 to kEntries − 1, whose label is enabled.
    static std::vector<int> enabledEntries(const frmStartup& menu)
    {
        std::vector<int> out;
        for (int i = 0; i < frmStartup::kEntries; ++i)
            if (menu.lblSub[i]->isEnabled())
                out.push_back(i);
        return out;
    }
};

// Stored slips, slips and meetings use 297 bytes per record, and −1 leaves that file out. The four
// flags are the expected enabled states of entries 0, 7, 8 and 9.
struct EnablingCase
{
    const char* name;
    int unscheduledBytes; // -1: no UnscheduledSlips.txt
    int slips;            // records in Slips.txt; -1: no file
    int meetings;         // records in Meetings.txt; -1: no file
    int commPort;
    int ckPhone;
    bool entry0, entry7, entry8, entry9;
};

class MenuEnabling : public StartupMenu, public ::testing::WithParamInterface<EnablingCase>
{
};

// The remaining entries are enabled whatever the data, while entry 11 and the two notes,
// Label1[12] and Label1[13], stay hidden.
TEST_P(MenuEnabling, FollowsTheStoredSlipsMeetingsModemAndPhone)
{
    const EnablingCase& c = GetParam();
    if (c.unscheduledBytes >= 0)
        put("/UnscheduledSlips.txt", QByteArray(c.unscheduledBytes, 'U'));
    if (c.slips >= 0)
        put("/Slips.txt", QByteArray(297 * c.slips, 'S'));
    if (c.meetings >= 0)
        put("/Meetings.txt", QByteArray(297 * c.meetings, 'M'));
    program().vars().gCommPort = c.commPort;
    program().config().ckPhone = c.ckPhone;

    const frmStartup& menu = showMenu();

    EXPECT_EQ(menu.lblSub[0]->isEnabled(), c.entry0);
    EXPECT_EQ(menu.lblSub[7]->isEnabled(), c.entry7);
    EXPECT_EQ(menu.lblSub[8]->isEnabled(), c.entry8);
    EXPECT_EQ(menu.lblSub[9]->isEnabled(), c.entry9);
    for (int always : {1, 2, 3, 4, 5, 6, 10, 12, 13, 14})
        EXPECT_TRUE(menu.lblSub[always]->isEnabled()) << "entry " << always;
    EXPECT_TRUE(menu.lblSub[11]->isHidden());
    EXPECT_TRUE(menu.Label1[12]->isHidden());
    EXPECT_TRUE(menu.Label1[13]->isHidden());
    // Both slip files exist afterwards: opening them makes them.
    EXPECT_TRUE(QFileInfo(path("/Slips.txt")).isFile());
    // Meetings.txt is not required when Slips.txt already holds records.
    EXPECT_TRUE(QFileInfo(path("/Meetings.txt")).isFile() || c.slips > 0);
}

// Entry 8 follows stored slips and needs at least one record (297 bytes), since an empty file
// leaves it off. Entry 9 follows a slip or a meeting. In ModemWithoutPhone, port 3 turns entry 7
// on and ckPhone 0 turns entry 0 off.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuEnabling,
    ::testing::Values(
        EnablingCase{"EmptyFolder", -1, -1, -1, 0, 1, true, false, false, false},
        EnablingCase{"OneStoredSlip", 297, -1, -1, 0, 1, true, false, true, false},
        EnablingCase{"EmptyStoredSlipFile", 0, -1, -1, 0, 1, true, false, false, false},
        EnablingCase{"OneSlip", -1, 1, -1, 0, 1, true, false, false, true},
        EnablingCase{"OneMeeting", -1, 0, 1, 0, 1, true, false, false, true},
        EnablingCase{"ModemWithoutPhone", -1, -1, -1, 3, 0, false, true, false, false}),
    [](const ::testing::TestParamInfo<EnablingCase>& info) {
        return std::string(info.param.name);
    });

// In an empty folder the menu makes both files with no bytes.
TEST_F(StartupMenu, EmptyFolderGetsEmptySlipAndMeetingFiles)
{
    showMenu();
    EXPECT_EQ(QFileInfo(path("/Slips.txt")).size(), 0);
    EXPECT_EQ(QFileInfo(path("/Meetings.txt")).size(), 0);
}

// Meetings.txt exists only in Backup. It comes back at its full 297 bytes, so entry 9 is enabled.
TEST_F(StartupMenu, SlipFilesLostComeBackFromTheBackup)
{
    ASSERT_TRUE(QDir(folder()).mkpath("Backup"));
    put("/Backup/Meetings.txt", QByteArray(297, 'M'));
    const frmStartup& menu = showMenu();
    EXPECT_TRUE(menu.lblSub[9]->isEnabled());
    EXPECT_EQ(QFileInfo(path("/Meetings.txt")).size(), 297);
}

// The sibling program's file in the program folder is what makes the menu ask the print question.
class PrintWarning : public StartupMenu
{
protected:
    void SetUp() override
    {
        StartupMenu::SetUp();
        put("/VorlanContractScheduling.exe", "sibling");
    }

    static inline const QString kText =
        "Vudezizeza's Contract Scheduling Program has been Detected\n"
        "Contract Events will be shown in Daily Time Slots\n"
        "We recommend using Vorlan Contract Scheduling to print Schedules\n"
        "Click YES to Enable Schedule and Invoice printing anyway";

    // Entries 2 and 4 are enabled, and the two notes hidden, exactly when printing is offered.
    void expectPrintingOffered(const frmStartup& menu, bool offered)
    {
        EXPECT_EQ(menu.lblSub[2]->isEnabled(), offered);
        EXPECT_EQ(menu.lblSub[4]->isEnabled(), offered);
        EXPECT_EQ(menu.Label1[12]->isHidden(), offered);
        EXPECT_EQ(menu.Label1[13]->isHidden(), offered);
    }
};

// A No hides printing and shows the two notes. Closing the message box is no new activation, but a
// fresh load asks again: 2 messages in all.
TEST_F(PrintWarning, NoHidesPrintingAndAsksAgainAtTheNextReturn)
{
    dialogs().expectMessage(MsgResult::No);
    frmStartup& menu = showMenu();
    ASSERT_EQ(dialogs().messages().size(), 1u);
    EXPECT_EQ(dialogs().lastMessage().text, kText);
    EXPECT_EQ(dialogs().lastMessage().title, "Print Warning");
    EXPECT_EQ(dialogs().lastMessage().buttons, MsgButtons::YesNo);
    expectPrintingOffered(menu, false);
    EXPECT_EQ(menu.Label1[12]->text(), "Use your Contract Scheduling Program");
    EXPECT_EQ(menu.Label1[13]->text(), "to Print Work Schedules and Invoices");

    // Closing the box is no new activation: nothing more is asked.
    settle();
    EXPECT_EQ(dialogs().messages().size(), 1u);

    dialogs().expectMessage(MsgResult::No);
    expectPrintingOffered(returnToMenu(), false);
    EXPECT_EQ(dialogs().messages().size(), 2u);
}

// A Yes is asked once. The two fresh loads that follow keep printing offered without asking again.
TEST_F(PrintWarning, YesHoldsForTheRestOfTheRun)
{
    dialogs().expectMessage(MsgResult::Yes);
    expectPrintingOffered(showMenu(), true);
    EXPECT_EQ(dialogs().messages().size(), 1u);

    // Returns to the menu load it afresh; the answer stays.
    expectPrintingOffered(returnToMenu(), true);
    expectPrintingOffered(returnToMenu(), true);
    EXPECT_EQ(dialogs().messages().size(), 1u);
}

// No on the first load, then Yes on the second, then no question on the third: 2 messages in all.
TEST_F(PrintWarning, NoThenYes)
{
    dialogs().expectMessage(MsgResult::No);
    showMenu();
    dialogs().expectMessage(MsgResult::Yes);
    expectPrintingOffered(returnToMenu(), true);
    expectPrintingOffered(returnToMenu(), true);
    EXPECT_EQ(dialogs().messages().size(), 2u);
}

// Without the sibling's file, no question is asked and printing stays offered.
TEST_F(StartupMenu, WithoutTheSiblingNothingIsAsked)
{
    const frmStartup& menu = showMenu();
    EXPECT_TRUE(dialogs().messages().empty());
    EXPECT_TRUE(menu.lblSub[2]->isEnabled());
    EXPECT_TRUE(menu.lblSub[4]->isEnabled());
}

// One stored slip enables entry 8, which is then clicked with a real press and release at (2, 2)
// inside the label. The mode must already be set when the target loads. The menu must be unloaded
// before the target activates, leaving frmTarget as the only window.
TEST_F(StartupMenu, EntryClickSetsTheModeShowsTheWindowAndUnloadsTheMenu)
{
    put("/UnscheduledSlips.txt", QByteArray(297, 'U'));
    frmStartup::setEntryWindowsForTest(
        [](Program& p, int) -> Form* { return &p.form<TargetWindow>(); });
    frmStartup& menu = showMenu();
    ASSERT_TRUE(menu.lblSub[8]->isEnabled());

    // A click as the mouse makes it.
    const QPointF inside(2, 2);
    QMouseEvent press(QEvent::MouseButtonPress, inside, menu.lblSub[8]->mapToGlobal(inside),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, inside, menu.lblSub[8]->mapToGlobal(inside),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(menu.lblSub[8], &press);
    QApplication::sendEvent(menu.lblSub[8], &release);
    settle();

    TargetWindow& target = program().form<TargetWindow>();
    EXPECT_EQ(program().vars().gScreenMode, ScreenMode::StoredSlips);
    EXPECT_EQ(target.modeAtLoad, ScreenMode::StoredSlips);
    EXPECT_EQ(target.modeAtActivate, ScreenMode::StoredSlips);
    EXPECT_FALSE(target.menuLoadedAtActivate);
    EXPECT_FALSE(program().forms().isLoaded<frmStartup>());
    EXPECT_EQ(visibleWindows(), QStringList{"frmTarget"});
}

// Port 1, a stored slip and a slip enable entries 7, 8 and 9, so all 14 clickable entries can be
// pressed, every index but the hidden 11. Each stores index + 1: entry 8 gives mode 9,
// StoredSlips.
TEST_F(StartupMenu, EveryEntryStoresItsIndexPlusOne)
{
    std::vector<int> asked;
    frmStartup::setEntryWindowsForTest([&](Program& p, int index) -> Form* {
        asked.push_back(index);
        return &p.form<TargetWindow>();
    });
    program().vars().gCommPort = 1;
    put("/UnscheduledSlips.txt", QByteArray(297, 'U'));
    put("/Slips.txt", QByteArray(297, 'S'));
    for (int index : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14}) {
        SCOPED_TRACE(index);
        frmStartup& menu = showMenu();
        EXPECT_TRUE(UserInput::click(menu.lblSub[index]));
        settle();
        EXPECT_EQ(program().vars().gScreenMode, static_cast<ScreenMode>(index + 1));
        EXPECT_FALSE(program().forms().isLoaded<frmStartup>());
        program().form<TargetWindow>().Unload();
        settle();
    }
    EXPECT_EQ(asked.size(), 14u);
}

// With no stored slips, entry 8 is disabled. Neither click() nor a direct call to lblSub_Click may
// change the mode, unload the menu or load the target.
TEST_F(StartupMenu, DisabledEntryDoesNothing)
{
    frmStartup::setEntryWindowsForTest(
        [](Program& p, int) -> Form* { return &p.form<TargetWindow>(); });
    frmStartup& menu = showMenu();
    ASSERT_FALSE(menu.lblSub[8]->isEnabled());
    // Pressed all the same, as only code can press a disabled entry, and its
    // handler called outright: it must still do nothing.
    menu.lblSub[8]->click();
    menu.lblSub_Click(8);
    settle();
    EXPECT_EQ(program().vars().gScreenMode, ScreenMode::None);
    EXPECT_TRUE(program().forms().isLoaded<frmStartup>());
    EXPECT_FALSE(program().forms().isLoaded<TargetWindow>());
}

// The hook returns nullptr for every entry, and the menu must stay loaded and be the only window.
TEST_F(StartupMenu, EntryWithoutItsWindowYetLeavesTheUserOnTheMenu)
{
    // Every entry has its window now; an entry without one still leaves the
    // user on the menu.
    frmStartup::setEntryWindowsForTest([](Program&, int) -> Form* { return nullptr; });
    frmStartup& menu = showMenu();
    EXPECT_TRUE(UserInput::click(menu.lblSub[3]));
    settle();
    EXPECT_TRUE(program().forms().isLoaded<frmStartup>());
    EXPECT_EQ(visibleWindows(), QStringList{"frmStartup"});
}

// Losing focus disables entries 4 and 9. A settle() does not turn them back on; only a fresh load
// does.
TEST_F(StartupMenu, LosingTheFocusDisablesInvoicesAndReschedulingUntilTheNextActivate)
{
    put("/Slips.txt", QByteArray(297, 'S'));
    frmStartup& menu = showMenu();
    ASSERT_TRUE(menu.lblSub[4]->isEnabled());
    ASSERT_TRUE(menu.lblSub[9]->isEnabled());
    menu.Form_LostFocus();
    EXPECT_FALSE(menu.lblSub[4]->isEnabled());
    EXPECT_FALSE(menu.lblSub[9]->isEnabled());
    // Coming back from the other application is no activation.
    settle();
    EXPECT_FALSE(menu.lblSub[4]->isEnabled());

    const frmStartup& again = returnToMenu();
    EXPECT_TRUE(again.lblSub[4]->isEnabled());
    EXPECT_TRUE(again.lblSub[9]->isEnabled());
}

// Create/Modify hides the menu, which stays loaded, and shows the setup.
TEST_F(StartupMenu, CreateModifyHidesTheMenuAndShowsTheSetup)
{
    frmStartup& menu = showMenu();
    EXPECT_TRUE(UserInput::chooseMenu(menu.mnuCreate));
    settle();
    EXPECT_TRUE(program().forms().isLoaded<frmStartup>());
    EXPECT_EQ(visibleWindows(), QStringList{"frmSetup"});
}

// An office that saved its setup before the modem was plugged in: Phone.txt
// holds port 0, which names no port. The modem found since on COM3 is the
// port in use: the menu offers the monitoring, the setup's phone tab shows
// COM3, and saving the setup writes 3.
class StartupMenuWithModem : public StartupMenu
{
protected:
    // Skipped when no pseudo-terminal can be opened. Otherwise the fake modem answers as port 3.
    void SetUp() override
    {
        StartupMenu::SetUp();
        if (!modem.isValid())
            GTEST_SKIP() << "no pseudo-terminal available";
        setSerialDevices(modem.onPort(3));
    }

    // Destroyed after the program, which closes the port first.
    FakeModem modem;
};

// Phone.txt says the phone is on, with port 0. The setShowMenu hook shows the menu when the
// program asks for it. The menu must offer monitoring, the phone tab must show 3, Quit must write
// 3 without a message, and a fresh LoadPhoneFile must read 3.
TEST_F(StartupMenuWithModem, StoredPortZeroLeavesTheModemFoundInUse)
{
    program().config().txtBusiness[6] = QStringLiteral("(217) 555-0100");
    startup_test::writeSetupFiles(program());
    put("/Phone.txt", "#TRUE#\r\n0\r\n");
    program().setShowMenu([this] { program().form<frmStartup>().Show(); });
    // Start-up loads the setup hidden; its Load probes for the modem.
    frmSetup& setup = program().form<frmSetup>();

    frmStartup& menu = showMenu();
    EXPECT_EQ(menu.lblSub[7]->text(), "Set Unattended Monitoring");
    EXPECT_TRUE(menu.lblSub[7]->isEnabled());

    EXPECT_TRUE(UserInput::chooseMenu(menu.mnuCreate));
    settle();
    ASSERT_TRUE(setup.isVisible());
    EXPECT_TRUE(UserInput::clickTab(setup.tabSetup, frmSetup::TabOperations));
    EXPECT_TRUE(UserInput::clickTab(setup.tabSub, frmSetup::SubPhone));
    EXPECT_EQ(setup.txtModemPort->text(), "3");

    EXPECT_TRUE(UserInput::click(setup.cmdQuit));
    settle();
    EXPECT_TRUE(dialogs().messages().empty());
    EXPECT_FALSE(setup.isVisible());
    EXPECT_EQ(get("/Phone.txt"), "#TRUE#\r\n3\r\n");
    // Back on the menu, and at the next start, the port is the modem's.
    EXPECT_TRUE(program().form<frmStartup>().lblSub[7]->isEnabled());
    // Reset to 0 first, so the 3 that follows can only come from the file.
    program().vars().gCommPort = 0;
    VorlanMasterModule::LoadPhoneFile(program());
    EXPECT_EQ(program().vars().gCommPort, 3);
}

// Compared by address: the menu's dialog must be the program's own dialog service.
TEST_F(StartupMenu, CommonDialogIsTheProgramsDialogs)
{
    EXPECT_EQ(&program().form<frmStartup>().dlgPrint(), &program().dialogs());
}

// item points to the menu's QAction member. title is nullptr for pages opened without a question.
// url points to one of the WebPages addresses.
struct PageCase
{
    const char* name;
    QAction* frmStartup::*item;
    const char* title; // nullptr: opened without asking
    const char* text;
    const QString* url;
};

class MenuPages : public StartupMenu, public ::testing::WithParamInterface<PageCase>
{
};

// A Yes, or no question at all, opens exactly one address and writes Temp.url with the same
// address in shortcut form.
TEST_P(MenuPages, YesOpensThePageThroughTheShortcut)
{
    const PageCase& c = GetParam();
    frmStartup& menu = showMenu();
    if (c.title)
        dialogs().expectMessage(MsgResult::Yes);
    EXPECT_TRUE(UserInput::chooseMenu((menu.*c.item)));

    if (c.title) {
        ASSERT_EQ(dialogs().messages().size(), 1u);
        EXPECT_EQ(dialogs().lastMessage().title, c.title);
        EXPECT_EQ(dialogs().lastMessage().text, c.text);
        EXPECT_EQ(dialogs().lastMessage().buttons, MsgButtons::YesNo);
    } else {
        EXPECT_TRUE(dialogs().messages().empty());
    }
    ASSERT_EQ(desktop().openedUrls(), QStringList{*c.url});
    // Every address used here must have a host ending in example.com.
    EXPECT_TRUE(QUrl(*c.url).host().endsWith("example.com")) << c.url->toStdString();
    QFile shortcut(path("/Temp.url"));
    ASSERT_TRUE(shortcut.open(QIODevice::ReadOnly));
    EXPECT_EQ(shortcut.readAll(), ("[InternetShortcut]\r\nURL = " + *c.url + "\r\n").toLatin1());
}

class AskedMenuPages : public MenuPages
{
};

// A No opens nothing and writes no Temp.url.
TEST_P(AskedMenuPages, NoOpensNothing)
{
    const PageCase& c = GetParam();
    frmStartup& menu = showMenu();
    dialogs().expectMessage(MsgResult::No);
    EXPECT_TRUE(UserInput::chooseMenu((menu.*c.item)));
    EXPECT_TRUE(desktop().openedUrls().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(path("/Temp.url")));
}

// These pages open straight away, with no question.
const PageCase kDirectPages[] = {
    PageCase{"Maker", &frmStartup::mnuVudezizeza, nullptr, nullptr, &WebPages::kMakerSite},
    PageCase{"Help", &frmStartup::mnuHelp, nullptr, nullptr, &WebPages::kUserManual},
    PageCase{"DepositSlips", &frmStartup::mnuDepositSlips, nullptr, nullptr,
             &WebPages::kDepositSlips},
};

// Each of these pages asks first, with its own title and text.
const PageCase kAskedPages[] = {
    PageCase{"Checks", &frmStartup::mnuDeluxe, "Connect to Deluxe",
             "Forms for Vudezizeza's Vorlan Checkbook Program\n"
             "Check SSLM102-1 and Envelope 92500\nClick YES to Connect",
             &WebPages::kChecks},
    PageCase{"PlainPaper", &frmStartup::mnuPPaper, "Order Paper",
             "Use Plain Paper for Reports (etc)\nClick Yes to connect to a Supplier",
             &WebPages::kCopyPaper},
    PageCase{"PerforatedPaper", &frmStartup::mnuPPPaper, "Order Paper",
             "Perforated Response Paper is used to create\n"
             "Field Invoices with a Tear-off Completion Summary\n"
             "Click Yes to connect to a Supplier",
             &WebPages::kPerforatedPaper},
    PageCase{"ProposalSets", &frmStartup::mnuGraytex, "Order Graytex Forms",
             "Graytex offers 2 and 3 part carbonless paper\n"
             "Suitable for creating a Proposal Form on which\n"
             "information can be hand written as well as printed\n"
             "Connect to Graytex Now",
             &WebPages::kCarbonlessForms},
    PageCase{"AddressLabels", &frmStartup::mnuAddress, "Order Paper",
             "30 to a Page Mailing Labels\nClick Yes to connect to a Supplier",
             &WebPages::kAddressLabels},
    PageCase{"ShippingLabels", &frmStartup::mnuLabels, "Order Labels",
             "Click YES to Connect to a Supplier", &WebPages::kShippingLabels},
};

// Names each instance after its case's name field.
std::string pageName(const ::testing::TestParamInfo<PageCase>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Direct, MenuPages, ::testing::ValuesIn(kDirectPages), pageName);
INSTANTIATE_TEST_SUITE_P(Asked, MenuPages, ::testing::ValuesIn(kAskedPages), pageName);
// The asked pages run twice: the Yes path through MenuPages and the No path here. The same "Asked"
// prefix is allowed because the two suites differ.
INSTANTIATE_TEST_SUITE_P(Asked, AskedMenuPages, ::testing::ValuesIn(kAskedPages), pageName);

// There are 15 captions in entry order, with index 11 blank. Help must have no submenu so that its
// own click opens the page.
TEST_F(StartupMenu, CaptionsAndMenusAreThoseOfTheMenu)
{
    const frmStartup& menu = showMenu();
    EXPECT_EQ(menu.windowTitle(), "Vorlan Dispatcher Sub Routine Menu");
    const QStringList captions = {"Place Reminder Calls",      "Create a Service Slip",
                                  "Daily Work Schedules",      "Schedule Vacation and Holiday Time",
                                  "Service Invoices",          "Schedule Recurring Events",
                                  "Schedule Customer Meeting", "Set Unattended Monitoring",
                                  "Schedule Stored Slip(s)",   "Reschedule a Slip(s)",
                                  "View Service History",      "",
                                  "Create a Service Contract", "Create a Work Order",
                                  "Display Schedules"};
    for (int i = 0; i < frmStartup::kEntries; ++i)
        EXPECT_EQ(menu.lblSub[i]->text(), captions[i]) << "entry " << i;
    EXPECT_EQ(menu.mnuCreate->text(), "Create/Modify");
    EXPECT_EQ(menu.mnuExit->text(), "&Exit");
    EXPECT_EQ(menu.mnuDeluxeForms->title(), "Deluxe Business Forms");
    EXPECT_EQ(menu.mnuPPPaper->text(), "Perforated Papaer");
    EXPECT_EQ(menu.mnuHelp->text(), "Help");
    EXPECT_EQ(menu.mnuHelp->menu(), nullptr) << "Help acts on its own click";
}

} // namespace

// allowUnscriptedMessages lets any message the customer window shows pass without a scripted
// answer. Entries 1, 6, 12 and 13 each open frmCustomer with mode entry + 1, and the window is
// hidden before the next entry is tried.
TEST_F(StartupMenu, TheCustomerEntriesOpenTheCustomerWindowInTheirModes)
{
    dialogs().allowUnscriptedMessages(true);
    // The entry between Service History and Contract is a blank line no one
    // can click.
    EXPECT_TRUE(showMenu().lblSub[11]->isHidden());
    for (const int entry : {1, 6, 12, 13}) {
        frmStartup& menu = showMenu();
        EXPECT_TRUE(UserInput::click(menu.lblSub[entry]));
        settle();
        EXPECT_EQ(program().vars().gScreenMode, static_cast<ScreenMode>(entry + 1));
        EXPECT_EQ(visibleWindows(), QStringList{"frmCustomer"}) << entry;
        program().form<frmCustomer>().Hide();
        settle();
    }
}
