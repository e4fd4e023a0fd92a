#pragma once

#include <QAbstractItemView>
#include <QHeaderView>
#include <QTableView>

// Gives a list or grid the height of at least `rows` rows of its font (and a
// grid's header row), so however its window is laid out or restored it shows
// a list and not a slot.
inline void setMinimumRows(QAbstractItemView* view, int rows)
{
    int rowHeight = view->fontMetrics().lineSpacing() + 4;
    int header = 0;
    if (auto* table = qobject_cast<QTableView*>(view)) {
        rowHeight = table->verticalHeader()->defaultSectionSize();
        if (!table->horizontalHeader()->isHidden())
            header = table->horizontalHeader()->sizeHint().height();
    }
    view->setMinimumHeight(rows * rowHeight + header + 2 * view->frameWidth());
}
