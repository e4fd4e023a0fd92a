/*
 * Tests a combo made of a text box and a list. The fixture fills the list with three entries, two
 * of which differ only in case, shows the widget and records each itemClicked index. Clicks and
 * arrow keys in the text are expected to copy the entry into the text and report its index.
 * Changes made by the program report nothing.
 */
#include "platform/SimpleCombo.h"
#include "platform/TextBox.h"
#include "support/UserInput.h"

#include <QListWidget>

#include <gtest/gtest.h>

using namespace UserInput;

namespace {

class Combo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        combo.setItems({QStringLiteral("North"), QStringLiteral("South"), QStringLiteral("north")});
        // Keeps every reported index in order, so tests can check both the count and the sequence.
        QObject::connect(&combo, &SimpleCombo::itemClicked,
                         [this](int index) { clicks.push_back(index); });
        combo.resize(200, 200);
        combo.show();
    }

    void click(int row) { UserInput::clickRow(combo.list(), row); }

    SimpleCombo combo;
    std::vector<int> clicks;
};

} // namespace

TEST_F(Combo, AClickCopiesTheEntryToTheTextAndReportsIt)
{
    click(1);
    EXPECT_EQ(combo.text(), QStringLiteral("South"));
    EXPECT_EQ(clicks, std::vector<int>{1});
}

TEST_F(Combo, UpAndDownInTheTextWalkTheList)
{
    // With no current row, the first Down selects row 0 and the second selects row 1. The first Up
    // returns to row 0, and the second Up at the top reports nothing, giving {0, 1, 0}.
    pressKey(combo.edit(), Qt::Key_Down);
    pressKey(combo.edit(), Qt::Key_Down);
    EXPECT_EQ(combo.text(), QStringLiteral("South"));
    pressKey(combo.edit(), Qt::Key_Up);
    pressKey(combo.edit(), Qt::Key_Up);
    EXPECT_EQ(combo.text(), QStringLiteral("North"));
    EXPECT_EQ(clicks, (std::vector<int>{0, 1, 0}));
}

TEST_F(Combo, ChangesByTheProgramReportNoClick)
{
    combo.setItems({QStringLiteral("East")});
    combo.setText(QStringLiteral("West"));
    EXPECT_EQ(combo.items(), QStringList{QStringLiteral("East")});
    EXPECT_EQ(combo.text(), QStringLiteral("West"));
    EXPECT_TRUE(clicks.empty());
}

TEST_F(Combo, FindIsExact)
{
    // Case matters: "north" matches index 2, not "North" at 0, and a trailing space gives -1.
    EXPECT_EQ(combo.findExact(QStringLiteral("north")), 2);
    EXPECT_EQ(combo.findExact(QStringLiteral("North ")), -1);
}

TEST_F(Combo, FocusGoesToTheText)
{
    combo.setFocus();
    EXPECT_TRUE(hasFocus(&combo, combo.edit()));
    EXPECT_EQ(combo.focusWidget(), combo.edit());
}
