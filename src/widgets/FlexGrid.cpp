#include "widgets/FlexGrid.h"

#include "widgets/EventHook.h"

#include <QHeaderView>
#include <QPointer>
#include <QScrollBar>
#include <QTableView>
#include <QWheelEvent>

#include <algorithm>

namespace FlexGrid {

namespace {

// One notch of a standard mouse wheel.
constexpr int NotchDelta = 120;

// Top row and scroll position are visual rows, as the user sees them.
int topRow(QTableView* grid)
{
    const int top = grid->verticalHeader()->visualIndexAt(0);
    return top < 0 ? 0 : top;
}

void setTopRow(QTableView* grid, int visualRow)
{
    QHeaderView* header = grid->verticalHeader();
    const int logical = header->logicalIndex(visualRow);
    if (logical < 0)
        return;
    int value = 0;
    if (grid->verticalScrollMode() == QAbstractItemView::ScrollPerItem) {
        // Per item, the scroll bar counts the rows that are not hidden.
        for (int v = 0; v < visualRow; ++v)
            if (!header->isSectionHidden(header->logicalIndex(v)))
                ++value;
    } else {
        value = header->sectionPosition(logical);
    }
    // The scroll bar's range keeps the last page full: near the end the top row
    // stops where the last row reaches the bottom.
    grid->verticalScrollBar()->setValue(value);
}

// Scrolls the grid a page per notch of the wheel; true when the event was
// taken. `pending` keeps the part of a notch that has come so far.
bool wheelByNotches(QTableView* grid, QWheelEvent* wheel, int& pending)
{
    const int delta = wheel->angleDelta().y();
    // A horizontal scroll carries no vertical delta: leave it to the grid.
    if (delta == 0)
        return false;
    // Touchpads send a notch in small pieces; a page per piece would fly.
    if ((pending > 0) != (delta > 0))
        pending = 0;
    pending += delta;
    while (std::abs(pending) >= NotchDelta) {
        const int step = pending > 0 ? NotchDelta : -NotchDelta;
        MouseWheelScroll(grid, step);
        pending -= step;
    }
    // Consumed: the grid's own scrolling must not move it a second time,
    // and an accepted event goes no further up the window.
    wheel->accept();
    return true;
}

struct Hook
{
    QPointer<QTableView> grid;
    QPointer<EventHook> filter;
};

Hook& hook()
{
    static Hook state;
    return state;
}

} // namespace

int WheelPageRows(int gridHeight, int rowHeight)
{
    const int lines = rowHeight > 0 ? gridHeight / rowHeight : 0;
    return std::max(lines, 10);
}

int MouseWheelScroll(int topRow, int rows, int fixedRows, int pageRows, int delta)
{
    if (rows <= fixedRows || delta == 0)
        return topRow;
    if (delta > 0)
        return std::max(topRow - pageRows, fixedRows);
    return std::min(topRow + pageRows, rows - 1);
}

void MouseWheelScroll(QTableView* grid, int delta)
{
    if (!grid || !grid->model())
        return;
    const int rows = grid->verticalHeader()->count();
    if (rows == 0)
        return;
    const int rowHeight =
        grid->verticalHeader()->sectionSize(grid->verticalHeader()->logicalIndex(0));
    const int page = WheelPageRows(grid->height(), rowHeight);
    setTopRow(grid, MouseWheelScroll(topRow(grid), rows, 0, page, delta));
}

void HookMouseWheel(QWidget* window, QTableView* grid)
{
    UnhookMouseWheel();
    if (!grid)
        return;
    // Owned by the grid, so a grid that closes takes its hook along. It
    // watches the grid (its viewport, scroll bar and frame) and the window,
    // which sees the wheel events that its other children leave unused.
    // The grid is looked at only for a wheel event: the closing of the grid
    // sends its children's and window's last events here while it is no
    // longer a QTableView, only the QWidget being torn down.
    auto* filter = new EventHook(
        grid, [grid = QPointer<QTableView>(grid), pending = 0](QEvent* event) mutable {
            return event->type() == QEvent::Wheel && grid &&
                   wheelByNotches(grid, static_cast<QWheelEvent*>(event), pending);
        });
    filter->watch(grid->viewport());
    filter->watch(grid->verticalScrollBar());
    if (window && window != grid)
        filter->watch(window);
    hook() = {grid, filter};
}

void UnhookMouseWheel()
{
    // A deleted filter drops out of every object it watched.
    delete hook().filter.data();
    hook() = {};
}

QTableView* hookedGrid()
{
    return hook().filter ? hook().grid.data() : nullptr;
}

} // namespace FlexGrid
