/*
 * Tests a tab widget that can hide tabs and bring a control's tabs forward for focus. The fixture
 * builds four outer tabs and nests a two-tab control in outer tab 2, with a line edit on each
 * inner page. It records every currentChanged index. A hidden tab must never become current, and
 * hiding the current tab moves to a visible one. Focusing a control selects each tab that encloses
 * it.
 */
#include "platform/TabControl.h"

#include <QLineEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Four tabs; tab 2 holds an inner tab control of two tabs with a box on each.
class Tabs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < 4; ++i)
            outer.addTab(new QWidget, QStringLiteral("Tab %1").arg(i));
        auto* layout = new QVBoxLayout(outer.widget(2));
        inner = new TabControl;
        layout->addWidget(inner);
        for (int i = 0; i < 2; ++i) {
            auto* page = new QWidget;
            boxes[i] = new QLineEdit(page);
            inner->addTab(page, QStringLiteral("Sub %1").arg(i));
        }
        QObject::connect(&outer, &QTabWidget::currentChanged,
                         [this](int index) { changes.push_back(index); });
        outer.resize(400, 300);
        outer.show();
    }

    TabControl outer;
    TabControl* inner = nullptr;
    QLineEdit* boxes[2] = {};
    std::vector<int> changes;
};

} // namespace

TEST_F(Tabs, AHiddenTabNeverBecomesCurrent)
{
    outer.setTabVisible(1, false);
    // Returns false for a hidden tab and emits no change.
    EXPECT_FALSE(outer.setCurrentIndex(1));
    EXPECT_EQ(outer.currentIndex(), 0);
    EXPECT_TRUE(changes.empty());
    EXPECT_FALSE(outer.widget(1)->isVisible());

    EXPECT_TRUE(outer.setCurrentIndex(3));
    EXPECT_EQ(changes, std::vector<int>{3});
}

TEST_F(Tabs, HidingTheCurrentTabMovesToAVisibleOne)
{
    outer.setCurrentIndex(1);
    changes.clear();
    outer.setTabVisible(1, false);
    // Hiding current tab 1 moves to the next visible tab, which is 2.
    EXPECT_EQ(outer.currentIndex(), 2);
    EXPECT_EQ(changes, std::vector<int>{2});

    outer.setTabVisible(2, false);
    outer.setTabVisible(3, false);
    EXPECT_EQ(outer.currentIndex(), 0) << "none follows: the one before";

    outer.setTabVisible(1, true);
    EXPECT_TRUE(outer.isTabVisible(1));
    // Showing a tab again does not make it current.
    EXPECT_EQ(outer.currentIndex(), 0);
}

TEST_F(Tabs, FocusBringsForwardEveryTabThatHoldsTheControl)
{
    ASSERT_EQ(outer.currentIndex(), 0);
    // Selects outer tab 2 and inner tab 1 before focusing, so the box is visible when it takes
    // focus.
    EXPECT_TRUE(focusControl(boxes[1]));
    EXPECT_EQ(outer.currentIndex(), 2);
    EXPECT_EQ(inner->currentIndex(), 1);
    EXPECT_EQ(outer.focusWidget(), boxes[1]);
    EXPECT_TRUE(boxes[1]->isVisible());
}

TEST_F(Tabs, FocusOnAControlOfAHiddenTabIsRefused)
{
    inner->setTabVisible(1, false);
    // The inner tab holding the box is hidden, so the call fails and leaves the outer tab alone.
    EXPECT_FALSE(focusControl(boxes[1]));
    EXPECT_EQ(outer.currentIndex(), 0);
    EXPECT_TRUE(changes.empty());
    EXPECT_NE(outer.focusWidget(), boxes[1]);
}
