/*
 * Checks FlexGrid's page-wise mouse wheel. WheelPageRows turns a grid height and a row height into
 * the rows one notch moves, never fewer than 10. MouseWheelScroll turns a top row, row counts,
 * page size and wheel delta into a new top row that stays between the fixed rows and the last row.
 * HookMouseWheel makes wheel events over a window move one grid a page per notch and consumes
 * them; hookedGrid reports which grid is held, and UnhookMouseWheel gives the grid back its usual
 * scrolling. Each hook test runs once per vertical scroll mode.
 */
#include "widgets/FlexGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>

using FlexGrid::MouseWheelScroll;

TEST(WheelPageRows, RowsTheGridHoldsAtLeastTen)
{
    // 15 rows of 20 fill 300 pixels. 310 also gives 15, because the part row is dropped. 120 gives
    // only 6 and is raised to 10, as are a zero height and a zero row height.
    EXPECT_EQ(FlexGrid::WheelPageRows(300, 20), 15);
    EXPECT_EQ(FlexGrid::WheelPageRows(310, 20), 15);
    EXPECT_EQ(FlexGrid::WheelPageRows(120, 20), 10);
    EXPECT_EQ(FlexGrid::WheelPageRows(300, 0), 10);
    EXPECT_EQ(FlexGrid::WheelPageRows(0, 20), 10);
}

TEST(MouseWheelScroll, Table)
{
    const int up = 120, down = -120;
    const struct
    {
        // fixedRows is the lowest top allowed and rows - 1 the highest. Up moves the top back by
        // pageRows and down moves it forward.
        int top, rows, fixedRows, pageRows, delta, newTop;
    } cases[] = {
        {40, 100, 1, 15, up, 25},   {5, 100, 1, 10, up, 1}, // a grid showing 6 rows still moves 10
        {25, 30, 1, 10, down, 29},                          // never past the last row
        {10, 100, 1, 15, down, 25}, {1, 100, 1, 15, up, 1},
        {0, 100, 0, 15, up, 0},     {0, 100, 0, 15, down, 15},
        {99, 100, 0, 15, down, 99}, {1, 1, 1, 10, down, 1}, // only the fixed row: nothing to scroll
        {1, 1, 1, 10, up, 1},       {0, 0, 0, 10, down, 0},
        {40, 100, 1, 15, 0, 40}, // no vertical movement
    };
    // In the first case 40 - 15 = 25. From 5, ten rows up would give -5, which stops at fixed row
    // 1. From 25, ten rows down would give 35, which stops at row 29 of 30.
    for (const auto& c : cases)
        EXPECT_EQ(MouseWheelScroll(c.top, c.rows, c.fixedRows, c.pageRows, c.delta), c.newTop)
            << "top " << c.top << " rows " << c.rows << " delta " << c.delta;
}

namespace {

// Counts the wheel events that reach a widget.
class WheelCounter : public QObject
{
public:
    int count = 0;
    // The filter only counts and answers false, so the window still handles each wheel event it
    // sees.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Wheel)
            ++count;
        return false;
    }
};

} // namespace

// A window with a grid of 100 rows of 20 pixels, 400 pixels high: a page is
// 20 rows.
class WheelHook : public ::testing::TestWithParam<QAbstractItemView::ScrollMode>
{
protected:
    void SetUp() override
    {
        grid = makeGrid();
        label = new QLabel(QStringLiteral("Found"), &window);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(label);
        layout->addWidget(grid);
        window.installEventFilter(&windowWheels);
        window.show();
        QApplication::processEvents();
        // These asserts pin the sizes that the page arithmetic rests on: one notch moves 20 rows,
        // so the top goes from 50 to 70.
        ASSERT_EQ(grid->height(), 400);
        ASSERT_EQ(grid->rowHeight(0), 20);
        setTop(grid, 50);
        ASSERT_EQ(top(grid), 50);
    }

    // FlexGrid itself holds the hooked grid, not the fixture, so each test unhooks here before the
    // next one hooks its own grid.
    void TearDown() override { FlexGrid::UnhookMouseWheel(); }

    QTableWidget* makeGrid(QWidget* parent = nullptr)
    {
        auto* g = new QTableWidget(100, 30, parent);
        g->verticalHeader()->setMinimumSectionSize(1);
        g->verticalHeader()->setDefaultSectionSize(20);
        g->setFixedSize(300, 400);
        // GetParam supplies the scroll mode, so every hook test runs for both per-item and
        // per-pixel scrolling.
        g->setVerticalScrollMode(GetParam());
        return g;
    }

    // rowAt(0) is the row at the top of the viewport, and each test reads the scroll position this
    // way.
    static int top(QTableView* g) { return g->rowAt(0); }
    static void setTop(QTableView* g, int row)
    {
        g->scrollTo(g->model()->index(row, 0), QAbstractItemView::PositionAtTop);
    }

    // Sends one wheel event to `target` and answers whether it was accepted.
    static bool wheel(QWidget* target, QPoint angleDelta)
    {
        QWheelEvent event(QPointF(10, 10), QPointF(10, 10), QPoint(), angleDelta, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &event);
        return event.isAccepted();
    }
    // A negative delta scrolls down and a positive one scrolls up; 120 is one notch.
    static bool notch(QWidget* target, int delta) { return wheel(target, QPoint(0, delta)); }

    QWidget window;
    WheelCounter windowWheels;
    QLabel* label = nullptr;
    QTableWidget* grid = nullptr;
};

TEST_P(WheelHook, OneNotchMovesOnePageOnceAndIsConsumed)
{
    FlexGrid::HookMouseWheel(&window, grid);
    ASSERT_EQ(FlexGrid::hookedGrid(), grid);

    EXPECT_TRUE(notch(grid->viewport(), -120));
    // -120 is one notch down, a page of 20 rows, so 50 becomes 70; +120 brings it back.
    EXPECT_EQ(top(grid), 70);
    EXPECT_TRUE(notch(grid->viewport(), 120));
    EXPECT_EQ(top(grid), 50);
    setTop(grid, 10);
    EXPECT_TRUE(notch(grid->viewport(), 120));
    // From 10, a page up would reach -10, so the top stops at row 0.
    EXPECT_EQ(top(grid), 0);
    // Accepted, so Qt hands it to no parent; the window's own filter saw none.
    EXPECT_EQ(windowWheels.count, 0);
}

TEST_P(WheelHook, TheLastPageStaysFull)
{
    FlexGrid::HookMouseWheel(&window, grid);
    for (int i = 0; i < 5; ++i)
        notch(grid->viewport(), -120);
    // Five notches would ask for row 150. The top stops where row 99 is still the last row shown,
    // which is past 70.
    const int lastTop = top(grid);
    EXPECT_GT(lastTop, 70);
    EXPECT_EQ(grid->rowAt(grid->viewport()->height() - 1), 99);
}

TEST_P(WheelHook, SmallDeltasAddUpToOneNotch)
{
    FlexGrid::HookMouseWheel(&window, grid);
    for (int i = 0; i < 3; ++i) {
        // Three pieces of 30 make only 90 of the 120 that a notch needs, so the top stays at 50.
        EXPECT_TRUE(notch(grid->viewport(), -30));
        EXPECT_EQ(top(grid), 50) << "after piece " << i + 1;
    }
    notch(grid->viewport(), -30);
    EXPECT_EQ(top(grid), 70);

    // A change of direction starts a new notch.
    notch(grid->viewport(), -60);
    // The leftover -60 is dropped when the direction turns, and the two +60 make one notch up, so
    // 70 goes back to 50.
    notch(grid->viewport(), 60);
    notch(grid->viewport(), 60);
    EXPECT_EQ(top(grid), 50);
    // Two notches in one event move two pages.
    notch(grid->viewport(), 240);
    // 240 is two notches: 40 rows up from 50 is 10.
    EXPECT_EQ(top(grid), 10);
}

TEST_P(WheelHook, HorizontalScrollIsLeftToTheGrid)
{
    FlexGrid::HookMouseWheel(&window, grid);
    const int left = grid->horizontalScrollBar()->value();
    wheel(grid->viewport(), QPoint(-120, 0));
    EXPECT_EQ(top(grid), 50);
    // A sideways delta leaves the top row where it is and still moves the horizontal scroll bar.
    EXPECT_GT(grid->horizontalScrollBar()->value(), left);
}

TEST_P(WheelHook, WheelOverTheRestOfTheWindowScrollsTheGrid)
{
    FlexGrid::HookMouseWheel(&window, grid);
    // A notch on the window itself, outside the grid, still moves the grid a page, and so does a
    // notch on the grid's own scroll bar.
    notch(&window, -120);
    EXPECT_EQ(top(grid), 70);
    notch(grid->verticalScrollBar(), 120);
    EXPECT_EQ(top(grid), 50);
}

TEST_P(WheelHook, AfterUnhookTheGridScrollsAsAnyOther)
{
    QWidget otherWindow;
    // twin is built like grid but never hooked, so it shows how a plain grid scrolls.
    QTableWidget* twin = makeGrid(&otherWindow);
    otherWindow.show();
    QApplication::processEvents();
    setTop(twin, 50);

    FlexGrid::HookMouseWheel(&window, grid);
    FlexGrid::UnhookMouseWheel();
    EXPECT_EQ(FlexGrid::hookedGrid(), nullptr);

    notch(grid->viewport(), -120);
    notch(twin->viewport(), -120);
    EXPECT_EQ(top(grid), top(twin));
    // Unhooked, a notch moves grid as far as twin, which is less than a page. A notch on the
    // window afterwards leaves the two grids matching.
    EXPECT_LT(top(grid), 70);
    notch(&window, -120);
    EXPECT_EQ(top(grid), top(twin));

    FlexGrid::UnhookMouseWheel(); // harmless without a hook
}

TEST_P(WheelHook, HookingAgainNeverScrollsTwice)
{
    FlexGrid::HookMouseWheel(&window, grid);
    // Hooking the same grid twice still moves it one page per notch, not two.
    FlexGrid::HookMouseWheel(&window, grid);
    notch(grid->viewport(), -120);
    EXPECT_EQ(top(grid), 70);
}

TEST_P(WheelHook, HookingAnotherGridReleasesTheFirst)
{
    QWidget otherWindow;
    QTableWidget* other = makeGrid(&otherWindow);
    otherWindow.show();
    QApplication::processEvents();

    FlexGrid::HookMouseWheel(&window, grid);
    FlexGrid::HookMouseWheel(&otherWindow, other);
    EXPECT_EQ(FlexGrid::hookedGrid(), other);

    notch(other->viewport(), -120);
    // other was never scrolled, so it starts at row 0 and one notch brings it to 20. A notch on
    // the first window no longer moves grid from 50.
    EXPECT_EQ(top(other), 20);
    notch(&window, -120);
    EXPECT_EQ(top(grid), 50);
}

TEST_P(WheelHook, EmptyGridAndClosedGridAreHarmless)
{
    grid->setRowCount(0);
    FlexGrid::HookMouseWheel(&window, grid);
    // With no rows there is nothing to move, but the notch is still consumed.
    EXPECT_TRUE(notch(grid->viewport(), -120));

    delete grid;
    grid = nullptr;
    // Deleting the hooked grid clears hookedGrid. Wheeling over the window and unhooking still run
    // after that.
    EXPECT_EQ(FlexGrid::hookedGrid(), nullptr);
    notch(&window, -120);
    FlexGrid::UnhookMouseWheel();
}

INSTANTIATE_TEST_SUITE_P(ScrollModes, WheelHook,
                         ::testing::Values(QAbstractItemView::ScrollPerItem,
                                           QAbstractItemView::ScrollPerPixel),
                         [](const auto& info) {
                             // Names the two instances PerItem and PerPixel in the test output.
                             return info.param == QAbstractItemView::ScrollPerItem
                                        ? std::string("PerItem")
                                        : std::string("PerPixel");
                         });
