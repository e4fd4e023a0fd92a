/*
 * Checks that HeadlessDialogs, given an output stream, writes a message box's text to it after the
 * program title in brackets, and answers each button set with a fixed result. The stream is a
 * temporary file that is read back after the call. A second test checks that the platform reports
 * itself as headless while the tests run.
 */
#include "platform/HeadlessDialogs.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace {

struct HeadlessCase
{
    const char* name;
    MsgButtons buttons;
    MsgResult answer;
};

class HeadlessMessage : public ::testing::TestWithParam<HeadlessCase>
{
};

// Nobody can answer a box without a screen: it is written out and answered
// so that nothing changes.
TEST_P(HeadlessMessage, IsWrittenOutAndAnsweredSafely)
{
    // The temporary file is closed by fclose when the pointer leaves scope, and the assertion
    // below stops the test if tmpfile fails.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::tmpfile(), &std::fclose);
    ASSERT_TRUE(out);
    HeadlessDialogs dialogs(out.get());
    dialogs.setProgramTitle(QStringLiteral("Vorlan Dispatcher"));

    EXPECT_EQ(dialogs.MsgBox("First line\nSecond line", GetParam().buttons), GetParam().answer);

    // The write left the position at the end, so it must go back to the start before reading.
    std::rewind(out.get());
    char buffer[256] = {};
    // Reading at most 255 bytes keeps the last byte zero, and building the string from n gives its
    // exact length.
    const std::size_t n = std::fread(buffer, 1, sizeof buffer - 1, out.get());
    EXPECT_EQ(std::string(buffer, n), "[Vorlan Dispatcher] First line\nSecond line\n");
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, HeadlessMessage,
    ::testing::Values(HeadlessCase{"OK", MsgButtons::OK, MsgResult::OK},
                      HeadlessCase{"OKCancel", MsgButtons::OKCancel, MsgResult::Cancel},
                      HeadlessCase{"YesNo", MsgButtons::YesNo, MsgResult::No},
                      HeadlessCase{"YesNoCancel", MsgButtons::YesNoCancel, MsgResult::Cancel}),
    [](const ::testing::TestParamInfo<HeadlessCase>& info) {
        // The case name becomes the test's suffix, for example
        // HeadlessMessage.IsWrittenOutAndAnsweredSafely/YesNo.
        return std::string(info.param.name);
    });

TEST(HeadlessDialogs, TestsRunWithoutAScreen)
{
    EXPECT_TRUE(HeadlessDialogs::platformIsHeadless());
}

} // namespace
