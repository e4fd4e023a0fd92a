/*
 * Checks the setup window's behaviour outside the save-all. It covers the USA or international
 * address style, which is chosen again at each activation from the stored name and postal code. It
 * also covers the business boxes' limits, refused characters, clear and reload, and the problem
 * list's add and delete. Further groups cover which tabs each invoice style shows and how the
 * advance pictures move through them, the help pages, option ticks, and characters the data files'
 * code page cannot hold. Most tests act as a user would, through clicks, typing and scripted
 * message answers.
 */
#include "SetupFixture.h"

#include "foundation/ConfigFiles.h"
#include "support/UserInput.h"

#include <QAccessible>
#include <QAccessibleActionInterface>

using namespace UserInput;

// ---------------------------------------------------------------------------
// Business data and address style

namespace {

struct StyleCase
{
    const char* name;
    QString company, postal;
    // The address style the stored name and postal code should give.
    bool usa;
};

void PrintTo(const StyleCase& c, std::ostream* os)
{
    *os << c.name;
}

class AddressStyle : public SetupFixture, public ::testing::WithParamInterface<StyleCase>
{
};

} // namespace

TEST_P(AddressStyle, IsDecidedFromTheStoredDataAtEveryActivation)
{
    const StyleCase& c = GetParam();
    program().vars().gBusiness[0] = c.company;
    program().vars().gBusiness[5] = c.postal;
    // Two rounds, with a hide between them, show that the style is decided again at each
    // activation and not only at the first.
    for (int round = 0; round < 2; ++round) {
        frmSetup& form = open();
        EXPECT_EQ(form.cmdAddress->text(),
                  c.usa ? Configuration::kUsaAddress : Configuration::kInternationalAddress);
        EXPECT_EQ(program().config().usaAddress(), c.usa);
        EXPECT_EQ(form.txtBusiness[5]->isVisible(), c.usa);
        EXPECT_EQ(form.lblPostal->isVisible(), c.usa);
        EXPECT_EQ(form.lblAddress[3]->text(), c.usa ? "City" : "Address 3");
        EXPECT_EQ(form.lblAddress[4]->text(), c.usa ? "State" : "Address 4");
        // The fifth box takes 2 characters as a USA State and 55 as a fourth address line.
        EXPECT_EQ(form.txtBusiness[4]->typingLimit(), c.usa ? 2 : 55);
        form.Hide();
        settle();
    }
}

// Only a name without a postal code gives the international style. A postal code alone, or an
// empty installation, gives USA.
INSTANTIATE_TEST_SUITE_P(
    Cases, AddressStyle,
    ::testing::Values(StyleCase{"NameWithoutPostalCodeIsInternational", "Acme", "", false},
                      StyleCase{"NameAndPostalCodeIsUsa", "Acme", "62701", true},
                      StyleCase{"FreshInstallationIsUsa", "", "", true},
                      StyleCase{"NoNameButAPostalCodeIsUsa", "", "K1A 0B1", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SetupFixture, SwitchingToInternationalStoresAnEmptyPostalCode)
{
    frmSetup& form = open();
    fillBusiness(form);
    addTeam(form, QStringLiteral("A"));
    addProblem(form, QStringLiteral("B"));
    EXPECT_TRUE(click(form.cmdQuit));
    settle();
    ASSERT_FALSE(form.isVisible());

    form.Show();
    settle();
    ASSERT_EQ(form.cmdAddress->text(), Configuration::kUsaAddress);
    // The switch to international empties the postal box. Switching back brings back the stored
    // 62701, and a third click leaves international. The save then writes an empty sixth field,
    // and the next activation opens international.
    EXPECT_TRUE(click(form.cmdAddress));
    EXPECT_EQ(form.txtBusiness[5]->text(), QString());
    // Back and forth shows the postal code last stored.
    EXPECT_TRUE(click(form.cmdAddress));
    EXPECT_EQ(form.txtBusiness[5]->text(), QStringLiteral("62701"));
    EXPECT_TRUE(click(form.cmdAddress));
    EXPECT_TRUE(click(form.cmdQuit));
    settle();
    EXPECT_EQ(get(QStringLiteral("/MyBusinessData.txt")),
              "\"Acme Heating\",\"12 Elm Street\",\"Suite 4\",\"Springfield\",\"IL\",\"\","
              "\"(217) 555-0100\",\"Lic. 4711\",\"Fax 555-0101\"\r\n");

    form.Show();
    settle();
    EXPECT_EQ(form.cmdAddress->text(), Configuration::kInternationalAddress);
}

TEST_F(SetupFixture, StoredTextLongerThanTheBoxLimitSurvivesLoadAndSave)
{
    // A state written out in full by a sibling program, with a postal code,
    // so the two-character USA State box shows it.
    put(QStringLiteral("/MyBusinessData.txt"),
        "\"Acme\",\"1 Main\",\"\",\"Toronto\",\"Ontario\",\"M5V 2T6\",\"416-555-0100\",\"\","
        "\"\"\r\n");
    // The stored "Ontario" is longer than the State box's 2-character limit. It is shown whole and
    // written back unchanged, because the limit applies only to typing.
    DarivadiradUniqueRoutines::LoadBusinessData(program());
    frmSetup& form = open();
    EXPECT_EQ(form.txtBusiness[4]->text(), QStringLiteral("Ontario"));
    // The save stops at the missing assignment, after the business data.
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("at least one assignment"));
    EXPECT_TRUE(click(form.cmdQuit));
    settle();
    EXPECT_EQ(get(QStringLiteral("/MyBusinessData.txt")),
              "\"Acme\",\"1 Main\",\"\",\"Toronto\",\"Ontario\",\"M5V 2T6\",\"416-555-0100\","
              "\"\",\"\"\r\n");
}

// Activation takes boxes 0 to 7 from gBusiness again. Box 8 keeps the unsaved "Aux", and the
// configuration's copy also returns to the stored "Acme".
TEST_F(SetupFixture, ActivationReplacesUnsavedEditsOfTheFirstEightBoxes)
{
    program().vars().gBusiness[0] = QStringLiteral("Acme");
    program().vars().gBusiness[5] = QStringLiteral("62701");
    frmSetup& form = open();
    form.txtBusiness[0]->setText(QStringLiteral("Edited"));
    form.txtBusiness[8]->setText(QStringLiteral("Aux"));
    form.Hide();
    form.Show();
    settle();
    EXPECT_EQ(form.txtBusiness[0]->text(), QStringLiteral("Acme"));
    EXPECT_EQ(form.txtBusiness[8]->text(), QStringLiteral("Aux"));
    EXPECT_EQ(program().config().txtBusiness[0], QStringLiteral("Acme"));
}

TEST_F(SetupFixture, ClearAsksFirstAndEmptiesEveryBoxWithoutSaving)
{
    program().vars().gBusiness = {"Acme",     "1 Main", "", "Springfield", "IL", "62701",
                                  "555-0100", "x",      "y"};
    DarivadiradUniqueRoutines::BuildBusiness(program());
    frmSetup& form = open();

    // Answering No leaves the boxes as they were. The next answer, Yes, empties all nine and puts
    // the focus on the first, and MyBusinessData.txt is still not written.
    dialogs().expectMessage(MsgResult::No, QStringLiteral("Do you want to reset (clear)all"));
    EXPECT_TRUE(click(form.Image4));
    settle();
    EXPECT_EQ(form.txtBusiness[0]->text(), QStringLiteral("Acme"));
    EXPECT_EQ(dialogs().lastMessage().title, QStringLiteral("Reset Business Data"));

    dialogs().expectMessage(MsgResult::Yes);
    EXPECT_TRUE(click(form.Image4));
    settle(); // the closed box is no reason for an Activate
    for (TextBox* box : form.txtBusiness)
        EXPECT_EQ(box->text(), QString());
    EXPECT_TRUE(hasFocus(&form, form.txtBusiness[0]));
    EXPECT_EQ(get(QStringLiteral("/MyBusinessData.txt")), "<missing>");
}

TEST_F(SetupFixture, ReloadTakesTheStoredData)
{
    // Image5 reloads from the file, so the edited name goes back to "Acme" and the ninth field,
    // "Aux 2", is read too.
    put(QStringLiteral("/MyBusinessData.txt"),
        "\"Acme\",\"\",\"\",\"\",\"\",\"62701\",\"555-0100\",\"\",\"Aux 2\"\r\n");
    frmSetup& form = open();
    form.txtBusiness[0]->setText(QStringLiteral("Edited"));
    EXPECT_TRUE(click(form.Image5));
    EXPECT_EQ(form.txtBusiness[0]->text(), QStringLiteral("Acme"));
    EXPECT_EQ(form.txtBusiness[8]->text(), QStringLiteral("Aux 2"));
}

TEST_F(SetupFixture, BusinessBoxesRefuseTheDoubleQuote)
{
    frmSetup& form = open();
    // Each box refuses the pasted text whole because of the double quote, with a message. An
    // apostrophe is accepted and reaches the configuration.
    for (TextBox* box : form.txtBusiness) {
        dialogs().expectMessage(MsgResult::OK, QStringLiteral("(\")"));
        paste(box, QStringLiteral("5\" pipe"));
        EXPECT_EQ(box->text(), QString());
    }
    type(form.txtBusiness[0], QStringLiteral("Joe's"));
    EXPECT_EQ(program().config().txtBusiness[0], QStringLiteral("Joe's"));
}

TEST_F(SetupFixture, TypingLimitsOfTheBusinessBoxes)
{
    frmSetup& form = open();
    // Typing stops at each limit: 10 for the postal code, 12 for the telephone ("(217) 555-01"),
    // and 2 for the State in the USA style of a fresh installation.
    type(form.txtBusiness[5], QStringLiteral("12345678901"));
    type(form.txtBusiness[6], QStringLiteral("(217) 555-01009"));
    type(form.txtBusiness[4], QStringLiteral("ILL"));
    EXPECT_EQ(form.txtBusiness[5]->text(), QStringLiteral("1234567890"));
    EXPECT_EQ(form.txtBusiness[6]->text(), QStringLiteral("(217) 555-01"));
    EXPECT_EQ(form.txtBusiness[4]->text(), QStringLiteral("IL"));
}

// ---------------------------------------------------------------------------
// Problem descriptions

TEST_F(SetupFixture, ProblemAddRefusesEmptyAndDuplicateSilently)
{
    // Adding a duplicate or an empty text changes nothing, with no message and no beep. The file
    // keeps one entry, and the focus ends on cmdSavePC.
    frmSetup& form = open();
    EXPECT_TRUE(clickTab(form.tabSetup, frmSetup::TabProblems));
    addProblem(form, QStringLiteral("No heat"));
    addProblem(form, QStringLiteral("No heat"));
    addProblem(form, QString());
    EXPECT_TRUE(dialogs().messages().empty());
    EXPECT_EQ(dialogs().beeps(), 0);
    EXPECT_EQ(form.cboProblems->items(), QStringList{QStringLiteral("No heat")});
    EXPECT_EQ(get(QStringLiteral("/ProblemCode.txt")), "\"No heat\"\r\n");
    EXPECT_TRUE(hasFocus(&form, form.cmdSavePC));
}

TEST_F(SetupFixture, ProblemDeleteRemovesTheFirstEqualAndAlwaysRewrites)
{
    put(QStringLiteral("/ProblemCode.txt"), "\"Leak, kitchen\"\r\n\"No heat\"\r\n");
    DarivadiradUniqueRoutines::LoadProblemCodes(program());
    frmSetup& form = open();
    EXPECT_TRUE(clickTab(form.tabSetup, frmSetup::TabProblems));
    // A text not in the list removes nothing, yet the file is still written again with the same
    // entries.
    enter(form.cboProblems, QStringLiteral("Noise"));
    EXPECT_TRUE(click(form.cmdDeletePC));
    EXPECT_EQ(get(QStringLiteral("/ProblemCode.txt")), "\"Leak, kitchen\"\r\n\"No heat\"\r\n");
    // Picking entry 0 deletes "Leak, kitchen". Its comma stays inside the quotes, so it was read
    // as one entry.
    pick(form.cboProblems, 0);
    EXPECT_TRUE(click(form.cmdDeletePC));
    EXPECT_EQ(get(QStringLiteral("/ProblemCode.txt")), "\"No heat\"\r\n");
    EXPECT_EQ(form.cboProblems->items(), QStringList{QStringLiteral("No heat")});
    EXPECT_TRUE(hasFocus(&form, form.cboProblems));
}

// ---------------------------------------------------------------------------
// Tabs

namespace {

struct TabsCase
{
    const char* name;
    int style;
    bool repairShown, serviceOrderShown;
    // The indexes of each currentChanged after starting from Help, up to tab 0. Hidden tabs must
    // be skipped.
    std::vector<int> advanceFrom4; // tabs the main advance picture goes through
};

void PrintTo(const TabsCase& c, std::ostream* os)
{
    *os << c.name;
}

class InvoiceTabs : public SetupFixture, public ::testing::WithParamInterface<TabsCase>
{
};

} // namespace

TEST_P(InvoiceTabs, FollowTheInvoiceStyle)
{
    const TabsCase& c = GetParam();
    program().config().optServiceInvoice = c.style;
    frmSetup& form = open();
    EXPECT_EQ(form.tabSetup->isTabVisible(frmSetup::TabRepair), c.repairShown);
    EXPECT_EQ(form.tabSetup->isTabVisible(frmSetup::TabServiceOrder), c.serviceOrderShown);
    EXPECT_TRUE(form.optServiceInvoice[c.style]->isChecked());

    std::vector<int> shown;
    // The handler also fails the test if the advance ever brings up a tab that is hidden.
    QObject::connect(form.tabSetup, &QTabWidget::currentChanged, [&](int i) {
        shown.push_back(i);
        EXPECT_TRUE(form.tabSetup->isTabVisible(i));
    });
    EXPECT_TRUE(clickTab(form.tabSetup, frmSetup::TabHelp));
    shown.clear();
    // Clicks Image1[0] until tab 0 comes up, recording each step.
    while (shown.empty() || shown.back() != 0)
        EXPECT_TRUE(click(form.Image1[0]));
    EXPECT_EQ(shown, c.advanceFrom4);
}

// The office style goes 6, 0. Repair adds its tab 5 before 6, and the service order adds tab 7
// after 6.
INSTANTIATE_TEST_SUITE_P(Cases, InvoiceTabs,
                         ::testing::Values(TabsCase{"Office", 0, false, false, {6, 0}},
                                           TabsCase{"Repair", 1, true, false, {5, 6, 0}},
                                           TabsCase{"ServiceOrder", 2, false, true, {6, 7, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SetupFixture, ChoosingAStyleShowsItsTabAtOnce)
{
    frmSetup& form = open();
    EXPECT_TRUE(clickTab(form.tabSetup, frmSetup::TabRepair));
    // The style options stand on another page: they are pressed here with
    // the Repair page in front, as only code can, to show that a tab hidden
    // while in front takes its page off the screen with it.
    form.optServiceInvoice[2]->click();
    EXPECT_EQ(program().config().optServiceInvoice, Configuration::ServiceOrderStyle);
    EXPECT_FALSE(form.tabSetup->isTabVisible(frmSetup::TabRepair));
    EXPECT_TRUE(form.tabSetup->isTabVisible(frmSetup::TabServiceOrder));
    EXPECT_NE(form.tabSetup->currentIndex(), int(frmSetup::TabRepair))
        << "the hidden tab's page is not left on screen";
    form.optServiceInvoice[0]->click();
    EXPECT_FALSE(form.tabSetup->isTabVisible(frmSetup::TabServiceOrder));
}

TEST_F(SetupFixture, SubTabAdvanceCyclesAndPointerArrowsDoNothing)
{
    frmSetup& form = open();
    std::vector<int> shown;
    // Image1[5] moves through the four sub-pages and wraps from the last to 0.
    EXPECT_TRUE(clickTabsOf(form.Image1[5]));
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(click(form.Image1[5]));
        shown.push_back(form.tabSub->currentIndex());
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 0}));
    // Pointers 1 to 4 change neither the tab nor the sub-tab. They are not buttons to
    // accessibility tools, and they take no focus.
    for (int i = 1; i <= 4; ++i) {
        EXPECT_TRUE(clickTabsOf(form.Image1Pointer[i]));
        const int tab = form.tabSetup->currentIndex();
        const int sub = form.tabSub->currentIndex();
        EXPECT_TRUE(UserInput::clickInside(form.Image1Pointer[i]));
        EXPECT_EQ(form.tabSetup->currentIndex(), tab) << i;
        EXPECT_EQ(form.tabSub->currentIndex(), sub) << i;
        // A picture that does nothing is no button to the desktop: a screen
        // reader reads where it points and offers no press.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(form.Image1Pointer[i]);
        ASSERT_NE(face, nullptr);
        EXPECT_NE(face->role(), QAccessible::Button) << i;
        EXPECT_TRUE(face->text(QAccessible::Name).startsWith("Points to")) << i;
        QAccessibleActionInterface* actions = face->actionInterface();
        EXPECT_FALSE(actions &&
                     actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
            << i;
        EXPECT_EQ(form.Image1Pointer[i]->focusPolicy(), Qt::NoFocus) << i;
    }
}

TEST_F(SetupFixture, GoingToTheAssignmentsTabResetsItsButtons)
{
    program().config().cboAssignments = {QStringLiteral("A")};
    frmSetup& form = open();
    EXPECT_TRUE(clickTab(form.tabSetup, frmSetup::TabAssignments));
    // Picking an existing team disables cmdSave. Leaving the tab and coming back enables it again,
    // disables change and delete, and puts the focus on the combo.
    pick(form.cboAssignments, 0);
    EXPECT_FALSE(form.cmdSave->isEnabled());
    EXPECT_TRUE(clickTab(form.tabSetup, frmSetup::TabHelp));
    EXPECT_TRUE(clickTab(form.tabSetup, frmSetup::TabAssignments));
    EXPECT_TRUE(form.cmdSave->isEnabled());
    EXPECT_FALSE(form.cmdChange[0]->isEnabled());
    EXPECT_FALSE(form.cmdDelete->isEnabled());
    EXPECT_TRUE(hasFocus(&form, form.cboAssignments));
}

TEST_F(SetupFixture, HelpPagesToggle)
{
    frmSetup& form = open();
    EXPECT_TRUE(clickTab(form.tabSetup, frmSetup::TabHelp));
    EXPECT_TRUE(form.fraHelp1->isVisible());
    EXPECT_FALSE(form.fraHelp2->isVisible());
    EXPECT_TRUE(click(form.cmdHelp[1]));
    EXPECT_FALSE(form.fraHelp1->isVisible());
    EXPECT_TRUE(form.fraHelp2->isVisible());
    EXPECT_TRUE(click(form.cmdHelp[0]));
    EXPECT_TRUE(form.fraHelp1->isVisible());
}

// Whatever tab was in front when the window was hidden, activation brings up tab 0 with the focus
// on the first business box.
TEST_F(SetupFixture, ActivationOpensOnTheFirstTab)
{
    frmSetup& form = open();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Vorlan Dispatcher Setup Form"));
    EXPECT_TRUE(clickTab(form.tabSetup, frmSetup::TabProblems));
    form.Hide();
    form.Show();
    settle();
    EXPECT_EQ(form.tabSetup->currentIndex(), 0);
    EXPECT_TRUE(hasFocus(&form, form.txtBusiness[0]));
}

TEST_F(SetupWithModem, OptionTicksWriteThroughToTheConfiguration)
{
    frmSetup& form = open();
    EXPECT_TRUE(clickTab(form.tabSetup, frmSetup::TabOperations));
    EXPECT_TRUE(clickTab(form.tabSub, frmSetup::SubPhone));
    // The caller-ID tick sets ckCallerID to 1 and shows lblCallID, and a second click hides it
    // again. Turning off alarms changes only the configuration, while gAlarms keeps its value
    // until the save.
    EXPECT_TRUE(click(form.ckCallerID));
    EXPECT_EQ(program().config().ckCallerID, 1);
    EXPECT_TRUE(form.lblCallID->isVisible());
    EXPECT_TRUE(click(form.ckCallerID));
    EXPECT_FALSE(form.lblCallID->isVisible());
    EXPECT_TRUE(clickTabsOf(form.ckAlarms));
    EXPECT_TRUE(click(form.ckAlarms));
    EXPECT_EQ(program().config().ckAlarms, 0);
    EXPECT_TRUE(program().vars().gAlarms) << "takes effect with the save";
}

// Every box whose text goes to a data file takes only what the files' code
// page holds: anything else would be stored as "?" without a word.
TEST_F(SetupFixture, DataBoxesRefuseCharactersTheFilesCannotHold)
{
    // The boxes are collected from every tab, and focusControl brings each one up before typing.
    frmSetup& form = open();
    std::vector<QLineEdit*> boxes(form.txtBusiness.begin(), form.txtBusiness.end());
    boxes.push_back(form.cboAssignments->edit());
    boxes.push_back(form.cboProblems->edit());
    boxes.push_back(form.txtInvoiceItem);
    for (QLineEdit* box : boxes) {
        SCOPED_TRACE(box->objectName().toStdString());
        ASSERT_TRUE(focusControl(box)) << "the box's tab is there to be picked";
        dialogs().expectMessage(MsgResult::OK, QStringLiteral("This character, (Ł) is invalid"));
        dialogs().expectMessage(MsgResult::OK, QStringLiteral("(ź)"));
        // "Łódź" is typed one key at a time: Ł and ź are refused with a message each, and ó is
        // kept, leaving "ód". A paste containing 日 is refused whole, while the later " €5" is
        // accepted.
        type(box, QStringLiteral("Łódź"));
        EXPECT_EQ(box->text().toStdString(), "ód") << "the code page holds ó";
        dialogs().expectMessage(MsgResult::OK, QStringLiteral("(日)"));
        paste(box, QStringLiteral("日本 €5"));
        EXPECT_EQ(box->text().toStdString(), "ód") << "a paste is refused whole";
        ASSERT_FALSE(dialogs().messages().empty());
        EXPECT_EQ(dialogs().lastMessage().title.toStdString(), "Invalid Key entry");
        checkScriptUsed();
    }
    paste(form.txtBusiness[0], QStringLiteral(" €5"));
    EXPECT_EQ(program().config().txtBusiness[0].toStdString(), "ód €5");
}
