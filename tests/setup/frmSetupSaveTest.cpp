/*
 * Drives the setup window's save-all through cmdQuit and checks the order of its checks: the
 * telephone number first, then at least one assignment, then at least one problem code, then the
 * slip number. For each stop, the table-driven SaveStops suite checks the message, its title, the
 * tab and box that get the focus, and which files were already written. Single tests follow the
 * slip-error flag across two saves, compare the first-run files byte for byte, check that a team
 * folder is made for each team, and check that a failed write keeps the window open. They also
 * check that closing by the control box runs the program's end while a hide by the program does
 * not.
 */
#include "SetupFixture.h"

#include "foundation/ConfigFiles.h"
#include "support/UserInput.h"

#include <QDir>
#include <QFileInfo>

#include <functional>

using namespace UserInput;

namespace {

// These are the bytes the save writes to the settings file when no option was touched.
// FirstRunWritesTheSetupFilesByteForByte compares them exactly, CRLF endings included.
const QByteArray kDefaultSettings =
    "8\r\n5\r\n#TRUE#\r\n#TRUE#\r\n1\r\n#FALSE#\r\n#FALSE#\r\n1\r\n1\r\n";
const QString kSettings = QStringLiteral("/VorlanDispatcherSettings.txt");

// One way the save can stop: what the user left, the message, and the tab
// and box the window shows for the correction.
struct StopCase
{
    const char* name;
    // Runs after fillBusiness and after the switch to the Help tab, so it can spoil a field or add
    // a team.
    std::function<void(frmSetup&)> prepare; // after the business data are filled in
    QString message;
    // An empty title stands for "Vorlan Dispatcher", which the test substitutes.
    QString title; // empty: the program's own title
    int tab;
    // Only checked when it is 0 or more. Most stops do not depend on a sub-tab.
    int subTab; // -1: not checked
    // Returns the control that must hold the focus after the message. It is called after the save,
    // so it sees the window as it is then.
    std::function<QWidget*(frmSetup&)> focus;
    // Compared with filesIn, which sorts by name and lists no folders, so the list must be
    // alphabetical.
    QStringList written; // the files in the program folder afterwards
};

void PrintTo(const StopCase& c, std::ostream* os)
{
    *os << c.name;
}

// Each button saves at once: cmdSave writes Assignto.txt and cmdSavePC writes ProblemCode.txt,
// before any save-all. The NoProblemCode case relies on this and expects Assignto.txt to be there.
void addTeamAndProblem(frmSetup& form)
{
    EXPECT_TRUE(clickTab(form.tabSetup, frmSetup::TabAssignments));
    form.cboAssignments->edit()->setText(QStringLiteral("Truck 1"));
    EXPECT_TRUE(click(form.cmdSave));
    EXPECT_TRUE(clickTab(form.tabSetup, frmSetup::TabProblems));
    form.cboProblems->edit()->setText(QStringLiteral("No heat"));
    EXPECT_TRUE(click(form.cmdSavePC));
}

QStringList filesIn(const QString& folder)
{
    // Only files, sorted by name. Team folders made by the save do not appear, so cases stay
    // comparable with a plain list.
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

class SaveStops : public SetupFixture, public ::testing::WithParamInterface<StopCase>
{
};

} // namespace

TEST_P(SaveStops, StopsWithItsMessageOnTheBoxToCorrect)
{
    const StopCase& c = GetParam();
    frmSetup& form = open();
    fillBusiness(form);
    // The user may press the button from any tab.
    EXPECT_TRUE(clickTab(form.tabSetup, frmSetup::TabHelp));
    c.prepare(form);

    dialogs().expectMessage(MsgResult::OK, c.message);
    EXPECT_TRUE(click(form.cmdQuit));
    settle();

    // A second message would mean the save went on after its first stop.
    ASSERT_EQ(dialogs().messages().size(), 1u);
    const MessageRequest& shown = dialogs().messages().front();
    EXPECT_EQ(shown.text, c.message);
    EXPECT_EQ(shown.title, c.title.isEmpty() ? QStringLiteral("Vorlan Dispatcher") : c.title);
    EXPECT_TRUE(form.isVisible()) << "the window stays open";
    EXPECT_EQ(form.tabSetup->currentIndex(), c.tab);
    if (c.subTab >= 0) {
        EXPECT_EQ(form.tabSub->currentIndex(), c.subTab);
    }
    QWidget* box = c.focus(form);
    EXPECT_TRUE(hasFocus(&form, box));
    // A focused control on a hidden page would leave the user nothing to type into.
    EXPECT_TRUE(box->isVisible()) << "the focus is on a control the user can see";
    EXPECT_EQ(filesIn(folder()), c.written);
    dialogs().clear();
}

// The written lists show where each stop falls. A telephone refusal comes before any file is
// written. The assignment check comes after MyBusinessData.txt. The slip check comes after the
// settings, phone and caller-ID files. "12" passes the telephone check and stops at the
// assignments.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveStops,
    ::testing::Values(
        StopCase{"EmptyTelephone",
                 [](frmSetup& f) { f.txtBusiness[6]->setText(QString()); },
                 QStringLiteral("Your Telephone Number (structure) is invalid"),
                 {},
                 frmSetup::TabBusiness,
                 -1,
                 [](frmSetup& f) { return f.txtBusiness[6]; },
                 {}},
        StopCase{"TelephoneEndingInLetters",
                 [](frmSetup& f) { f.txtBusiness[6]->setText(QStringLiteral("555-12AB")); },
                 QStringLiteral("Your Telephone Number (structure) is invalid"),
                 {},
                 frmSetup::TabBusiness,
                 -1,
                 [](frmSetup& f) { return f.txtBusiness[6]; },
                 {}},
        StopCase{"TelephoneEndingInASignedNumber",
                 [](frmSetup& f) { f.txtBusiness[6]->setText(QStringLiteral("555 -123")); },
                 QStringLiteral("Your Telephone Number (structure) is invalid"),
                 {},
                 frmSetup::TabBusiness,
                 -1,
                 [](frmSetup& f) { return f.txtBusiness[6]; },
                 {}},
        StopCase{"NoAssignment",
                 [](frmSetup&) {},
                 QStringLiteral("You must create at least one assignment"),
                 QStringLiteral("Files Missing"),
                 frmSetup::TabAssignments,
                 -1,
                 [](frmSetup& f) { return f.cboAssignments; },
                 {QStringLiteral("MyBusinessData.txt")}},
        StopCase{"TwoCharacterTelephonePassesToTheAssignments",
                 [](frmSetup& f) { f.txtBusiness[6]->setText(QStringLiteral("12")); },
                 QStringLiteral("You must create at least one assignment"),
                 QStringLiteral("Files Missing"),
                 frmSetup::TabAssignments,
                 -1,
                 [](frmSetup& f) { return f.cboAssignments; },
                 {QStringLiteral("MyBusinessData.txt")}},
        StopCase{"NoProblemCode",
                 [](frmSetup& f) {
                     EXPECT_TRUE(clickTab(f.tabSetup, frmSetup::TabAssignments));
                     f.cboAssignments->edit()->setText(QStringLiteral("Truck 1"));
                     EXPECT_TRUE(click(f.cmdSave));
                     // Leaving the Assignments tab means the save must move the window to Problems
                     // by itself.
                     EXPECT_TRUE(clickTab(f.tabSetup, frmSetup::TabHelp));
                 },
                 QStringLiteral("You must create at least one problem code"),
                 QStringLiteral("Files Missing"),
                 frmSetup::TabProblems,
                 -1,
                 [](frmSetup& f) { return f.cboProblems; },
                 {QStringLiteral("Assignto.txt"), QStringLiteral("MyBusinessData.txt")}},
        StopCase{"NextSlipNumberNotNumeric",
                 [](frmSetup& f) {
                     addTeamAndProblem(f);
                     EXPECT_TRUE(clickTab(f.tabSetup, frmSetup::TabOperations));
                     EXPECT_TRUE(clickTab(f.tabSub, frmSetup::SubScheduling));
                     // Ticking the slip style shows the slip number frame, so txtNextSlip can be
                     // typed into and is checked.
                     EXPECT_TRUE(click(f.ckSlipStyle));
                     f.txtNextSlip->setText(QStringLiteral("ABC"));
                     // With Business in front, the save must switch both to Operations and to its
                     // Scheduling sub-tab.
                     EXPECT_TRUE(clickTab(f.tabSetup, frmSetup::TabBusiness));
                 },
                 QStringLiteral("The Slip Number MUST be Numeric"),
                 {},
                 frmSetup::TabOperations,
                 frmSetup::SubScheduling,
                 [](frmSetup& f) { return f.txtNextSlip; },
                 {QStringLiteral("Assignto.txt"), QStringLiteral("CallID.txt"),
                  QStringLiteral("MyBusinessData.txt"), QStringLiteral("Phone.txt"),
                  QStringLiteral("ProblemCode.txt"),
                  QStringLiteral("VorlanDispatcherSettings.txt")}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SetupFixture, TelephoneRefusalSavesNothingAndEmptiesTheBox)
{
    frmSetup& form = open();
    fillBusiness(form);
    // "12AB" ends in letters, as in the TelephoneEndingInLetters case. Only the telephone box is
    // emptied, and nothing is written.
    form.txtBusiness[6]->setText(QStringLiteral("12AB"));
    dialogs().expectMessage(MsgResult::OK,
                            QStringLiteral("Your Telephone Number (structure) is invalid"));
    EXPECT_TRUE(click(form.cmdQuit));
    settle();
    EXPECT_EQ(form.txtBusiness[6]->text(), QString());
    EXPECT_TRUE(QDir(folder()).isEmpty());
    // No Activate after the message box put the other boxes back.
    EXPECT_EQ(form.txtBusiness[0]->text(), QStringLiteral("Acme Heating"));
}

TEST_F(SetupFixture, NonNumericSlipNumberEmptiesTheBoxAndTheNextSaveGoesThrough)
{
    frmSetup& form = open();
    fillBusiness(form);
    addTeamAndProblem(form);
    EXPECT_TRUE(clickTab(form.tabSetup, frmSetup::TabOperations));
    EXPECT_TRUE(clickTab(form.tabSub, frmSetup::SubScheduling));
    EXPECT_TRUE(click(form.ckSlipStyle));
    EXPECT_TRUE(form.fraSlipNo->isVisible());
    // The box starts at 1000 once the slip style is ticked.
    EXPECT_EQ(form.txtNextSlip->text(), QStringLiteral("1000"));
    form.txtNextSlip->setText(QStringLiteral("ABC"));

    dialogs().expectMessage(MsgResult::OK, QStringLiteral("The Slip Number MUST be Numeric"));
    EXPECT_TRUE(click(form.cmdQuit));
    settle();
    // After the refusal, the box is empty, the flag is cleared and SlipNo.txt is not written. The
    // fixed number on the next save then goes through and writes "2500" with CRLF.
    EXPECT_EQ(form.txtNextSlip->text(), QString());
    EXPECT_FALSE(program().config().slipError) << "cleared once shown";
    EXPECT_EQ(get(QStringLiteral("/SlipNo.txt")), "<missing>");

    form.txtNextSlip->setText(QStringLiteral("2500"));
    EXPECT_TRUE(click(form.cmdQuit));
    settle();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(get(QStringLiteral("/SlipNo.txt")), "2500\r\n");
}

TEST_F(SetupFixture, StaleSlipErrorFromTheBoardDoesNotStopTheSave)
{
    frmSetup& form = open();
    fillBusiness(form);
    addTeamAndProblem(form);
    // An earlier refusal outside the setup left the flag set.
    program().config().slipError = true;
    EXPECT_TRUE(click(form.cmdQuit));
    settle();
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(dialogs().messages().empty());
}

TEST_F(SetupFixture, FirstRunWritesTheSetupFilesByteForByte)
{
    frmSetup& form = open();
    EXPECT_EQ(form.tabSetup->currentIndex(), frmSetup::TabBusiness);
    EXPECT_TRUE(hasFocus(&form, form.txtBusiness[0]));
    fillBusiness(form);
    EXPECT_TRUE(clickTab(form.tabSetup, frmSetup::TabAssignments));
    enter(form.cboAssignments, QStringLiteral("Truck 1"));
    // Return in the combo's edit adds "Truck 1" as a team, just as the add button does.
    pressKey(form.cboAssignments->edit(), Qt::Key_Return);
    // A name with a comma is stored quoted, so "North, East" stays one entry in Assignto.txt.
    addTeam(form, QStringLiteral("North, East"));
    EXPECT_TRUE(clickTab(form.tabSetup, frmSetup::TabProblems));
    addProblem(form, QStringLiteral("No heat"));

    EXPECT_TRUE(click(form.cmdQuit));
    settle();

    EXPECT_TRUE(dialogs().messages().empty());
    EXPECT_FALSE(form.isVisible()) << "back to the menu";
    EXPECT_EQ(get(QStringLiteral("/MyBusinessData.txt")),
              "\"Acme Heating\",\"12 Elm Street\",\"Suite 4\",\"Springfield\",\"IL\",\"62701\","
              "\"(217) 555-0100\",\"Lic. 4711\",\"Fax 555-0101\"\r\n");
    EXPECT_EQ(get(QStringLiteral("/Assignto.txt")), "\"Truck 1\"\r\n\"North, East\"\r\n");
    EXPECT_EQ(get(QStringLiteral("/ProblemCode.txt")), "\"No heat\"\r\n");
    EXPECT_EQ(get(kSettings), kDefaultSettings);
    // There is one numbered Team# folder for each of the two teams and none for a third.
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("/2026/Team#1"))).isDir());
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("/2026/Team#2"))).isDir());
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("/2026/Team#3"))));
    EXPECT_TRUE(DarivadiradUniqueRoutines::SetupFilesExist(program()));
    // After the save, gAssign holds "populated" followed by the team names in order.
    EXPECT_EQ(program().vars().gAssign,
              (QStringList{QStringLiteral("populated"), QStringLiteral("Truck 1"),
                           QStringLiteral("North, East")}));
}

TEST_F(SetupFixture, SaveMakesTheFolderOfEveryTeam)
{
    // Three teams loaded before the window opens get Team#1 to Team#3 from the save, without
    // adding any in the window.
    put(QStringLiteral("/Assignto.txt"), "\"A\"\r\n\"B\"\r\n\"C\"\r\n");
    put(QStringLiteral("/ProblemCode.txt"), "\"No heat\"\r\n");
    DarivadiradUniqueRoutines::LoadAssignments(program());
    DarivadiradUniqueRoutines::FillAssignmentLists(program());
    DarivadiradUniqueRoutines::LoadProblemCodes(program());
    frmSetup& form = open();
    EXPECT_EQ(form.cboAssignments->count(), 3);
    fillBusiness(form);
    EXPECT_TRUE(click(form.cmdQuit));
    settle();
    EXPECT_FALSE(form.isVisible());
    for (int n = 1; n <= 3; ++n)
        EXPECT_TRUE(QFileInfo(path(QStringLiteral("/2026/Team#%1").arg(n))).isDir()) << n;
}

TEST_F(SetupFixture, FailedWriteIsReportedAndTheWindowStaysOpen)
{
    frmSetup& form = open();
    fillBusiness(form);
    addTeamAndProblem(form);
    // A folder where the settings file belongs: it cannot be written.
    ASSERT_TRUE(QDir().mkpath(path(kSettings)));
    // Only the file's name is required in the message. The folder is still there afterwards, and
    // the window stays open.
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("VorlanDispatcherSettings.txt"));
    EXPECT_TRUE(click(form.cmdQuit));
    settle();
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(QFileInfo(path(kSettings)).isDir());
}

TEST_F(SetupFixture, ControlBoxCloseRunsTheProgramsEnd)
{
    // The program installs its end as the control-box handler at start-up.
    int ends = 0;
    // The count proves the handler runs exactly once when the window is closed by the user.
    program().forms().setControlBoxHandler([&] { ++ends; });
    frmSetup& form = open();
    form.close();
    EXPECT_EQ(ends, 1);
}

TEST_F(SetupFixture, HidingByTheProgramDoesNotEndIt)
{
    frmSetup& form = open();
    // A hide by code, and the events that follow it, must not end the program.
    form.Hide();
    settle();
    EXPECT_FALSE(terminated());
}

// The save-all tells what is still missing, below its usual first line, so
// the user knows what to do.
TEST_F(SetupFixture, SaveAllNamesTheSetupFileStillMissing)
{
    // The two names are empty and blank, so no team has a name. The second line of the message
    // names Assignto.txt, the window stays open, and the Business tab stays in front.
    put(QStringLiteral("/Assignto.txt"), "\"\"\r\n\"  \"\r\n");
    put(QStringLiteral("/ProblemCode.txt"), "\"No heat\"\r\n");
    DarivadiradUniqueRoutines::LoadAssignments(program());
    DarivadiradUniqueRoutines::FillAssignmentLists(program());
    DarivadiradUniqueRoutines::LoadProblemCodes(program());
    frmSetup& form = open();
    fillBusiness(form);
    dialogs().expectMessage(MsgResult::OK,
                            QStringLiteral("You Have Not Created All Required Files\n"
                                           "No Assignment has a name (Assignto.txt)."));
    EXPECT_TRUE(click(form.cmdQuit));
    settle();
    checkScriptUsed();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.tabSetup->currentIndex(), frmSetup::TabBusiness);
}
