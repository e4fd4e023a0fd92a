/*
 * Checks the per-key rules of VerifyDataRoutines and two text helpers. FilterNumericKey and
 * FilterQuoteKey hand back the key when it is kept and 0 when it is refused. nameKeyRefused only
 * answers the question, while FilterNameKey adds a beep and one message through ScriptedDialogs on
 * a refusal, and gives the focus back to a box when it is passed one. IsNumeric decides the number
 * case that lets every name key pass, and BuildFullName joins the parts of a name. KeyCase rows
 * drive the parameterized tables.
 */
#include "widgets/VerifyDataRoutines.h"
#include "support/ScriptedDialogs.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

using namespace VerifyDataRoutines;

namespace {

struct KeyCase
{
    const char* text;
    int key;
    bool kept;
};

// gtest prints each KeyCase through this in failure output, as the text, the key code and the
// verdict.
void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << '"' << c.text << "\" + " << c.key << (c.kept ? " kept" : " refused");
}

} // namespace

class NumericKey : public ::testing::TestWithParam<KeyCase>
{
};

// Digits and one ".", no leading "0", Backspace cancelled.
TEST_P(NumericKey, Decides)
{
    const KeyCase c = GetParam();
    // A refused key comes back as 0 and a kept one comes back unchanged.
    EXPECT_EQ(FilterNumericKey(c.key, QString::fromUtf8(c.text)), c.kept ? c.key : 0);
}

// A "0" is refused only into empty text, so "1" then "0" is kept. A first "." is allowed but a
// second is not.
INSTANTIATE_TEST_SUITE_P(
    Table, NumericKey,
    ::testing::Values(KeyCase{"", '0', false}, KeyCase{"", '1', true}, KeyCase{"1", '0', true},
                      KeyCase{"10", '.', true}, KeyCase{"", '.', true}, KeyCase{"10.5", '.', false},
                      KeyCase{"10.5", '9', true}, KeyCase{"10", 'a', false},
                      KeyCase{"", '-', false}, KeyCase{"10", ',', false}, KeyCase{"10", ' ', false},
                      KeyCase{"10", KeyBackspace, false}, KeyCase{"", KeyBackspace, false}));

class NameKey : public ::testing::TestWithParam<KeyCase>
{
};

TEST_P(NameKey, Decides)
{
    const KeyCase c = GetParam();
    // nameKeyRefused answers true for a refused key, so kept is inverted here.
    EXPECT_EQ(nameKeyRefused(c.key, QString::fromUtf8(c.text)), !c.kept);
}

// Seven characters are refused while the text is not a number. "A12" is not a number, so "/" is
// refused there too.
INSTANTIATE_TEST_SUITE_P(
    EachRefusedCharacter, NameKey,
    ::testing::Values(KeyCase{"Smith", ',', false}, KeyCase{"Smith", '&', false},
                      KeyCase{"Smith", '.', false}, KeyCase{"Smith", '\\', false},
                      KeyCase{"Smith", '*', false}, KeyCase{"Smith", '/', false},
                      KeyCase{"Smith", '?', false}, KeyCase{"", '&', false},
                      KeyCase{"A12", '/', false}));

// Letters, digits, space, hyphen, both quote marks and Backspace all pass the name rule.
INSTANTIATE_TEST_SUITE_P(OtherKeys, NameKey,
                         ::testing::Values(KeyCase{"Smith", 'a', true}, KeyCase{"Smith", '7', true},
                                           KeyCase{"Smith", ' ', true}, KeyCase{"Smith", '-', true},
                                           KeyCase{"Smith", '\'', true},
                                           KeyCase{"Smith", '"', true},
                                           KeyCase{"Smith", KeyBackspace, true},
                                           KeyCase{"", KeyBackspace, true}));

// While the box holds a number every key passes, the separators included:
// telephone and account numbers are typed as "555/1234" and "12.5".
INSTANTIATE_TEST_SUITE_P(NumericText, NameKey,
                         ::testing::Values(KeyCase{"123", '/', true}, KeyCase{"123", '&', true},
                                           KeyCase{"123", '\\', true}, KeyCase{"1,234", '.', true},
                                           KeyCase{"-3", '*', true}, KeyCase{"123/", '/', false}));

TEST(NameKeyRefusal, BeepsOnceAndShowsTheMessageTitledInvalidKeyEntry)
{
    ScriptedDialogs dialogs;
    // No text part is scripted, so any message is answered OK.
    dialogs.expectMessage(MsgResult::OK);

    // "Smith" is not a number, so "&" is refused and FilterNameKey returns 0.
    EXPECT_EQ(FilterNameKey('&', QStringLiteral("Smith"), dialogs), 0);

    EXPECT_EQ(dialogs.beeps(), 1);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.lastMessage().text,
              QStringLiteral("This character, (&) is invalid for this field"));
    EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("Invalid Key entry"));
    EXPECT_EQ(dialogs.lastMessage().buttons, MsgButtons::OK);
}

TEST(NameKeyRefusal, KeptKeysShowNothing)
{
    ScriptedDialogs dialogs; // fails on any box
    // "123" is a number, so "&" is kept and nothing is shown.
    EXPECT_EQ(FilterNameKey('&', QStringLiteral("123"), dialogs), '&');
    EXPECT_EQ(FilterNameKey(KeyBackspace, QStringLiteral("Smith"), dialogs), KeyBackspace);
    EXPECT_EQ(FilterNameKey('x', QStringLiteral("Smith"), dialogs), 'x');
    EXPECT_EQ(dialogs.beeps(), 0);
}

TEST(NameKeyRefusal, GivesTheFocusBackToTheBox)
{
    QWidget window;
    auto* box = new QLineEdit(&window);
    auto* other = new QLineEdit(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(box);
    layout->addWidget(other);
    window.show();
    other->setFocus();
    ASSERT_EQ(window.focusWidget(), other);

    ScriptedDialogs dialogs;
    dialogs.expectMessage(MsgResult::OK, QStringLiteral("(/)"));
    // Given the box as its last argument, FilterNameKey puts the focus on that box after the
    // message, even though the other box held it.
    EXPECT_EQ(FilterNameKey('/', QStringLiteral("Smith"), dialogs, box), 0);
    EXPECT_EQ(window.focusWidget(), box);
}

TEST(QuoteKey, RefusesOnlyTheDoubleQuoteWithTheSameMessage)
{
    ScriptedDialogs dialogs;
    // An apostrophe, the characters the name rule refuses, Backspace and a code above ASCII all
    // pass; only the plain '"' is refused.
    for (int key : {int('a'), int('\''), int('&'), int('/'), int('.'), KeyBackspace, 0x201C})
        EXPECT_EQ(FilterQuoteKey(key, dialogs), key) << key;
    EXPECT_EQ(dialogs.beeps(), 0);

    dialogs.expectMessage(MsgResult::OK);
    EXPECT_EQ(FilterQuoteKey('"', dialogs), 0);
    EXPECT_EQ(dialogs.beeps(), 1);
    EXPECT_EQ(dialogs.lastMessage().text,
              QStringLiteral("This character, (\") is invalid for this field"));
    EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("Invalid Key entry"));
}

TEST(CalendarSelection, ShowsTheMessageUnderTheProgramTitle)
{
    ScriptedDialogs dialogs;
    dialogs.expectMessage(MsgResult::OK);
    // Unlike a key refusal, this message comes with no beep.
    ShowInvalidCalendarSelection(dialogs);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("Your Calendar Selection is Invalid"));
    EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("Vorlan Dispatcher"));
    EXPECT_EQ(dialogs.lastMessage().buttons, MsgButtons::OK);
    EXPECT_EQ(dialogs.beeps(), 0);
}

TEST(IsNumeric, Table)
{
    const struct
    {
        const char* text;
        bool numeric;
    } cases[] = {
        {"123", true}, {" 12 ", true},   {"1,234", true}, {"-3", true},   {"+3", true},
        {"1.", true},  {".5", true},     {"12.50", true}, {"0", true},    {"", false},
        {" ", false},  {"12/", false},   {"abc", false},  {"1a", false},  {".", false},
        {"-", false},  {"1.2.3", false}, {",1", false},   {"1 2", false}, {"12&", false},
    };
    // " 12 " passes with spaces around it and "1,234" passes with a thousands comma. "1 2", ",1",
    // a lone "." or "-", and two dots all fail.
    for (const auto& c : cases)
        EXPECT_EQ(IsNumeric(QString::fromUtf8(c.text)), c.numeric) << '"' << c.text << '"';
}

TEST(BuildFullName, Table)
{
    const struct
    {
        const char *title, *first, *mi, *last, *full;
    } cases[] = {
        {"Mr", "John", "Q", "Public", "Mr John Q. Public"},
        {"", "Ann", "", "Lee", "Ann Lee"},
        {"", "", "", "", ""},
        {"  Dr ", " Jane  ", " R ", " Roe   ", "Dr Jane R. Roe"},
        {"Mrs", "", "", "Smith", "Mrs Smith"},
        {"", "", "", "Acme", "Acme"},
        {"   ", "   ", "   ", "   ", ""},
    };
    // Each part is trimmed, a middle initial gets a "." after it, and empty parts leave no extra
    // spaces, so an all-blank name gives "".
    for (const auto& c : cases)
        EXPECT_EQ(BuildFullName(QString::fromUtf8(c.title), QString::fromUtf8(c.first),
                                QString::fromUtf8(c.mi), QString::fromUtf8(c.last)),
                  QString::fromUtf8(c.full))
            << c.full;
}
