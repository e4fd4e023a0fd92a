/*
 * Tests a line edit whose typing limit bounds only what the user adds. Text set by the program is
 * kept whole even past the limit, while typed or pasted input is cut to what fits. A table of
 * cases sets a limit and a starting text and places the cursor or selects everything. It then
 * types or pastes and checks the result.
 */
#include "platform/TextBox.h"
#include "support/UserInput.h"

#include <gtest/gtest.h>

using namespace UserInput;

namespace {

struct LimitCase
{
    const char* name;
    int limit;
    QString before; // set by the program
    int cursor;     // where the user types or pastes; -1 selects everything
    bool pasted;
    QString input;
    QString after;
};

void PrintTo(const LimitCase& c, std::ostream* os)
{
    *os << c.name;
}

class TextBoxLimit : public ::testing::TestWithParam<LimitCase>
{
};

} // namespace

TEST_P(TextBoxLimit, LimitsOnlyWhatTheUserAdds)
{
    const LimitCase& c = GetParam();
    TextBox box;
    box.setTypingLimit(c.limit);
    box.setText(c.before);
    EXPECT_EQ(box.text(), c.before) << "the program's text is never cut";
    if (c.cursor < 0)
        box.selectAll();
    else
        box.setCursorPosition(c.cursor);
    if (c.pasted)
        paste(&box, c.input);
    else
        type(&box, c.input);
    EXPECT_EQ(box.text(), c.after);
}

// With limit 5 and "ab", pasting "12345" keeps three characters: "ab123" at the end, or "a123b"
// after the first. Selecting all of a longer text lets new input replace it up to the limit. A
// limit of 0 means no limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextBoxLimit,
    ::testing::Values(
        LimitCase{"TypingStopsAtTheLimit", 2, "", 0, false, "ONT", "ON"},
        LimitCase{"LongStoredTextKeptAndNotLengthened", 2, "Ontario", 7, false, "x", "Ontario"},
        LimitCase{"ReplacingAllOfALongTextTakesTheLimit", 2, "Ontario", -1, false, "NY", "NY"},
        LimitCase{"PasteKeepsWhatFits", 5, "ab", 2, true, "12345", "ab123"},
        LimitCase{"PasteInTheMiddleKeepsTheEnd", 5, "ab", 1, true, "12345", "a123b"},
        LimitCase{"PasteOverASelection", 4, "abcd", -1, true, "123456", "1234"},
        LimitCase{"PasteIntoAFullBoxIsRefused", 3, "abc", 3, true, "z", "abc"},
        LimitCase{"NoLimit", 0, "x", 1, false, "yz", "xyz"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextBox, BackspaceWorksOnATextOverTheLimit)
{
    TextBox box;
    box.setTypingLimit(2);
    box.setText(QStringLiteral("Ontario"));
    box.setCursorPosition(7);
    // Deleting works even though the text stays over the limit.
    pressKey(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), QStringLiteral("Ontari"));
}

TEST(TextBox, AnyTextSetThroughTheBaseClassIsKeptWhole)
{
    TextBox box;
    box.setTypingLimit(2);
    // Goes around TextBox::setText through the base class. The box still keeps the whole text and
    // refuses the extra typed character.
    static_cast<QLineEdit&>(box).setText(QStringLiteral("Ontario"));
    EXPECT_EQ(box.text(), QStringLiteral("Ontario"));
    type(&box, QStringLiteral("x"));
    EXPECT_EQ(box.text(), QStringLiteral("Ontario"));
}

TEST(TextBox, EnterStillReportedOverTheLimit)
{
    // QLineEdit reports Enter only for text its validator accepts.
    TextBox box;
    box.setTypingLimit(2);
    box.setText(QStringLiteral("Ontario"));
    int presses = 0;
    QObject::connect(&box, &QLineEdit::returnPressed, [&] { ++presses; });
    // Return is still reported even though the text is longer than the limit.
    pressKey(&box, Qt::Key_Return);
    EXPECT_EQ(presses, 1);
}
