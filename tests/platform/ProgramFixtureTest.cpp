/*
 * Checks the test fixture that builds a program on fake services: an empty working folder, a clock
 * set to a known moment, and dialogs, printer, layouts, desktop and timers that the fixture also
 * hands out directly. It checks how paths are built, that ending the program is only recorded, and
 * where printed files go. It also checks how settle, unexpected modal windows and unused scripted
 * answers behave, since later tests rely on that.
 */
#include "support/ProgramFixture.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest-spi.h>

namespace {

// Counts Form_Activate calls, so a test can see when activation actually runs.
class ProbeWindow final : public Form
{
public:
    explicit ProbeWindow(Program& program) : Form(program.forms(), QStringLiteral("frmProbe")) {}
    int activations = 0;

protected:
    void Form_Activate() override { ++activations; }
};

using ProgramFixtureTest = ProgramFixture;

TEST_F(ProgramFixtureTest, ProgramRunsOnTheFakesInAnEmptyFolder)
{
    EXPECT_TRUE(QDir(folder()).isEmpty());
    EXPECT_EQ(program().programFolder(), folder());
    EXPECT_EQ(program().clock().now(), QDateTime(QDate(2026, 12, 14), QTime(10, 0)));
    EXPECT_EQ(&program().dialogs(), &dialogs());
    EXPECT_EQ(&program().printer(), &printer());
    EXPECT_EQ(&program().layouts(), &layouts());
    EXPECT_EQ(&program().desktop(), &desktop());
    EXPECT_EQ(&program().timers(), &timers());
    // Nothing else holds the lock on this folder, so acquiring it succeeds.
    EXPECT_TRUE(program().instance().acquire());
}

TEST_F(ProgramFixtureTest, PathTakesEitherSeparator)
{
    EXPECT_EQ(path("/Slips.txt"), folder() + "/Slips.txt");
    // Backslashes become slashes, and a path without a leading separator still lands inside the
    // folder.
    EXPECT_EQ(path("\\Backup\\Slips.txt"), folder() + "/Backup/Slips.txt");
    EXPECT_EQ(path("Templates"), folder() + "/Templates");
}

TEST_F(ProgramFixtureTest, TheEndIsRecordedNotCarriedOut)
{
    EXPECT_FALSE(terminated());
    // The code is only recorded, so the test goes on running after terminate.
    program().terminate(0);
    EXPECT_EQ(endCode(), 0);
}

TEST_F(ProgramFixtureTest, PrintedPagesLandBesideTheProgramFolder)
{
    printer().print("Hello");
    ASSERT_TRUE(printer().endDoc());
    ASSERT_EQ(printer().finishedFiles().size(), 1);
    EXPECT_TRUE(QFileInfo::exists(printer().pdfPath()));
    // The job's file is written outside folder(), which leaves the program's folder empty.
    EXPECT_FALSE(printer().pdfPath().startsWith(folder() + "/"));
    EXPECT_TRUE(QDir(folder()).isEmpty());
}

TEST_F(ProgramFixtureTest, SettleRunsTheQueuedActivate)
{
    ProbeWindow& window = program().form<ProbeWindow>();
    // Show only queues the activation; it runs when settle is called.
    window.Show();
    EXPECT_EQ(window.activations, 0);
    settle();
    EXPECT_EQ(window.activations, 1);
}

TEST_F(ProgramFixtureTest, UnexpectedModalWindowFailsAndIsClosed)
{
    ProbeWindow& window = program().form<ProbeWindow>();
    // The fixture reports a modal window that no test expected as a failure, and it closes the
    // window so the call returns.
    EXPECT_NONFATAL_FAILURE(window.ShowModal(), "unexpected modal window frmProbe");
    EXPECT_FALSE(window.isVisible());
}

TEST_F(ProgramFixtureTest, UnusedScriptedAnswerFailsTheTest)
{
    dialogs().expectMessage(MsgResult::OK, "Saved");
    // The check reports the unused answer with the text it waited for, then drops the script.
    EXPECT_NONFATAL_FAILURE(checkScriptUsed(), "message box containing \"Saved\"");
    EXPECT_TRUE(dialogs().scriptUsed()) << "the check forgets the script";
}

} // namespace
