/*
 * Tests a dialog double that answers message, input, colour, font, file and printer dialogs from a
 * script set up beforehand. Each call takes the next scripted answer in order and is recorded. A
 * call with nothing queued, or a message whose text lacks the expected fragment, raises a
 * non-fatal gtest failure. Answers left unused can be listed afterward.
 */
#include "support/ScriptedDialogs.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

TEST(ScriptedDialogs, UnexpectedBoxesFailTheTest)
{
    ScriptedDialogs dialogs;
    // EXPECT_NONFATAL_FAILURE checks the failure text while letting the surrounding test pass.
    EXPECT_NONFATAL_FAILURE(dialogs.MsgBox("Delete all slips?", MsgButtons::YesNo),
                            "unexpected message box: \"Delete all slips?\"");
    EXPECT_NONFATAL_FAILURE(dialogs.InputBox("Account number", "Find"), "unexpected input box");
    EXPECT_NONFATAL_FAILURE(dialogs.ShowColor(0), "unexpected colour dialog");
    EXPECT_NONFATAL_FAILURE(dialogs.ShowFont({}), "unexpected font dialog");
    EXPECT_NONFATAL_FAILURE(dialogs.ShowOpen("Logo", "All|*.*", {}), "unexpected file dialog");
    // Still recorded, so the failure can say what was shown.
    EXPECT_EQ(dialogs.messageTexts(), QStringList{"Delete all slips?"});
}

TEST(ScriptedDialogs, ScriptedAnswersComeBackInOrderAndBoxesAreRecorded)
{
    ScriptedDialogs dialogs;
    // The text is only a fragment, so "Are you Sure" matches the box "Are you Sure?". The second
    // expectation gives no fragment and accepts any text.
    dialogs.expectMessage(MsgResult::Yes, "Are you Sure");
    dialogs.expectMessage(MsgResult::No);
    dialogs.queueInput("A100");

    EXPECT_EQ(dialogs.MsgBox("Are you Sure?", MsgButtons::YesNo, MsgIcon::Question),
              MsgResult::Yes);
    EXPECT_EQ(dialogs.MsgBox("Again?", MsgButtons::YesNo, MsgIcon::Question, "Confirmation"),
              MsgResult::No);
    EXPECT_EQ(dialogs.InputBox("Account number", "Find"), "A100");
    EXPECT_TRUE(dialogs.scriptUsed());

    ASSERT_EQ(dialogs.messages().size(), 2u);
    const MessageRequest& first = dialogs.messages()[0];
    EXPECT_EQ(first.title, "Vorlan Dispatcher") << "a box without a title has the program's";
    EXPECT_EQ(first.buttons, MsgButtons::YesNo);
    EXPECT_EQ(first.icon, MsgIcon::Question);
    EXPECT_EQ(dialogs.lastMessage().title, "Confirmation");
}

TEST(ScriptedDialogs, BoxWithOtherTextThanScriptedFails)
{
    ScriptedDialogs dialogs;
    dialogs.expectMessage(MsgResult::OK, "Saved");
    EXPECT_NONFATAL_FAILURE(dialogs.MsgBox("Deleted"), "does not contain \"Saved\"");
}

TEST(ScriptedDialogs, UnusedScriptIsReported)
{
    ScriptedDialogs dialogs;
    dialogs.expectMessage(MsgResult::OK, "Saved");
    dialogs.queuePrinterAnswer(false);
    EXPECT_FALSE(dialogs.scriptUsed());
    // Unused entries are described in the order they were queued.
    EXPECT_EQ(dialogs.unusedScript(),
              (QStringList{"message box containing \"Saved\"", "printer dialog"}));
}

TEST(ScriptedDialogs, UnscriptedBoxesCanBeAllowed)
{
    ScriptedDialogs dialogs;
    // With unscripted messages allowed, a box gets a default answer: Yes for YesNo and OK for a
    // plain box.
    dialogs.allowUnscriptedMessages(true);
    EXPECT_EQ(dialogs.MsgBox("Continue?", MsgButtons::YesNo), MsgResult::Yes);
    EXPECT_EQ(dialogs.MsgBox("Done."), MsgResult::OK);
    EXPECT_EQ(dialogs.messages().size(), 2u);
}

} // namespace
