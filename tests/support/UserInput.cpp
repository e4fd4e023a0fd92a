/*
 * Drives widgets the way a person would, and fails the running test with a message naming the
 * control when a person could not. Every entry point first checks that the control exists, is
 * shown within its window and is enabled. It then clicks, types or picks through real mouse and
 * key events where it can, and returns false after adding a failure. describe builds the control's
 * name for those messages. aimAt and clickTaken share the mouse clicks of buttons and labels.
 * menuPathProblem walks a menu entry's holders up to a shown menu bar or an open menu.
 */
#include "support/UserInput.h"

#include "platform/ClickableLabel.h"
#include "platform/UpDown.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace UserInput {

namespace {

// The control as a failure names it: its class, and its object or
// accessible name or caption where it has one.
std::string describe(const QWidget* control)
{
    // The name tried is the object name, then the accessible name, then a button's caption; the
    // window's class follows when the control is not the window itself.
    QString name = control->objectName();
    if (name.isEmpty())
        name = control->accessibleName();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control);
        name.isEmpty() && button)
        name = button->text();
    std::string text = control->metaObject()->className();
    if (!name.isEmpty())
        text += " \"" + name.toStdString() + "\"";
    if (const QWidget* window = control->window(); window != control)
        text += " of " + std::string(window->metaObject()->className());
    return text;
}

} // namespace

bool reachable(const QWidget* control)
{
    if (!control) {
        ADD_FAILURE() << "no such control";
        return false;
    }
    // The window itself skips this test. For anything else, visibility is judged within its
    // window, so a control on a tab page that is not shown counts as hidden even while the window
    // is off screen.
    if (control != control->window() && !control->isVisibleTo(control->window())) {
        ADD_FAILURE() << describe(control) << " is hidden: no person can reach it";
        return false;
    }
    // isEnabled is also false when any ancestor is disabled.
    if (!control->isEnabled()) {
        ADD_FAILURE() << describe(control) << " is disabled: no person can use it";
        return false;
    }
    return true;
}

namespace {

// Where a person points to press the control: a check box or option button
// takes a click only on its box and caption, so the mouse goes to the box, as
// the control may be drawn wider than both.
QPoint aimAt(QAbstractButton* button)
{
    const bool check = qobject_cast<QCheckBox*>(button);
    if (!check && !qobject_cast<QRadioButton*>(button))
        return button->rect().center();
    // The style's indicator rectangle is asked for with an option filled as the button would draw
    // itself, text and icon included, so the rectangle matches the button as drawn.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    return button->style()
        ->subElementRect(check ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator,
                         &option, button)
        .center();
}

// The click on the control as the mouse makes it, and whether the control took
// it: it said clicked, or what the click did deleted it before the spy heard.
template <typename Control> bool clickTaken(Control* control, QPoint at)
{
    // The spy must exist before the click in order to hear it. A null QPointer afterwards means
    // the click deleted the control, which counts as taken whatever the spy holds.
    QSignalSpy clicked(control, &Control::clicked);
    const QPointer<Control> alive(control);
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, at);
    if (alive && clicked.isEmpty()) {
        ADD_FAILURE() << describe(control) << " did not take the click";
        return false;
    }
    return true;
}

} // namespace

bool click(QAbstractButton* button)
{
    return reachable(button) && clickTaken(button, aimAt(button));
}

bool click(ClickableLabel* label)
{
    return reachable(label) && clickTaken(label, label->rect().center());
}

bool clickInside(QWidget* control)
{
    if (!reachable(control))
        return false;
    QWidget* target = control;
    // A scroll area's mouse events go to its viewport, so the click is sent there.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(control))
        target = area->viewport();
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
    return true;
}

bool setChecked(QAbstractButton* box, bool checked)
{
    if (!reachable(box))
        return false;
    // When the box is already in the wanted state there is no click, since a click would toggle it
    // away.
    if (box->isChecked() == checked)
        return true;
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, aimAt(box));
    if (box->isChecked() != checked) {
        ADD_FAILURE() << describe(box) << " did not change on a click";
        return false;
    }
    return true;
}

bool clickUp(UpDown* arrows)
{
    // The arrows are checked first, then click checks the up button itself.
    return reachable(arrows) && click(arrows->upButton());
}

bool clickDown(UpDown* arrows)
{
    return reachable(arrows) && click(arrows->downButton());
}

bool clickCell(QAbstractItemView* view, int row, int column, Qt::MouseButton button)
{
    if (!reachable(view))
        return false;
    // A view without a model, or a row or column out of range, gives an invalid index.
    const QModelIndex index = view->model() ? view->model()->index(row, column) : QModelIndex();
    if (!index.isValid()) {
        ADD_FAILURE() << describe(view) << " has no cell (" << row << ", " << column << ")";
        return false;
    }
    const auto* table = qobject_cast<const QTableView*>(view);
    const auto* list = qobject_cast<const QListView*>(view);
    // Hidden rows and columns are checked only for table and list views.
    if ((table && (table->isRowHidden(row) || table->isColumnHidden(column))) ||
        (list && list->isRowHidden(row))) {
        ADD_FAILURE() << describe(view) << ": cell (" << row << ", " << column << ") is hidden";
        return false;
    }
    if (!(index.flags() & Qt::ItemIsEnabled)) {
        ADD_FAILURE() << describe(view) << ": cell (" << row << ", " << column << ") is disabled";
        return false;
    }
    // scrollTo first brings the cell into view. Its centre must then lie inside the viewport, so a
    // cell still beyond the edge fails.
    view->scrollTo(index);
    const QRect cell = view->visualRect(index);
    if (!view->viewport()->rect().contains(cell.center())) {
        ADD_FAILURE() << describe(view) << ": cell (" << row << ", " << column
                      << ") is not on screen";
        return false;
    }
    QTest::mouseClick(view->viewport(), button, Qt::NoModifier, cell.center());
    return true;
}

bool choose(QComboBox* box, int index)
{
    if (!reachable(box))
        return false;
    if (index < 0 || index >= box->count()) {
        ADD_FAILURE() << describe(box) << " has no entry " << index;
        return false;
    }
    const QModelIndex entry = box->model()->index(index, box->modelColumn(), box->rootModelIndex());
    if (!(entry.flags() & Qt::ItemIsEnabled)) {
        ADD_FAILURE() << describe(box) << ": entry " << index << " is disabled";
        return false;
    }
    // setCurrentIndex emits no activated, which Qt sends only for a user's choice, so both
    // activated signals are emitted by hand once the index is set.
    box->setCurrentIndex(index);
    Q_EMIT box->activated(index);
    Q_EMIT box->textActivated(box->itemText(index));
    return true;
}

namespace {

// Why a person cannot reach the menu entry, or empty when one can: some way
// from the entry through enabled, shown menus to a menu bar on screen.
std::string menuPathProblem(const QAction* entry)
{
    const std::string name = '"' + entry->text().toStdString() + '"';
    if (!entry->isVisible())
        return "menu entry " + name + " is hidden: no person can reach it";
    if (!entry->isEnabled())
        return "menu entry " + name + " is disabled: no person can use it";
    std::string problem = "menu entry " + name + " sits in no menu bar";
    // Each holder of the entry is tried in turn, and the first reachable path returns empty;
    // otherwise the reason from the last holder tried is kept. A closed submenu is followed upward
    // through its own menuAction, so an entry in a submenu is reachable when the submenu's menu
    // sits in a shown menu bar.
    for (QObject* holder : entry->associatedObjects()) {
        if (auto* bar = qobject_cast<QMenuBar*>(holder)) {
            const QWidget* window = bar->window();
            if (!window->isVisible())
                problem = "the window of menu entry " + name + " is not shown";
            else if (!bar->isVisible())
                problem = "the menu bar of menu entry " + name + " is hidden";
            else if (!bar->isEnabled())
                problem = "the menu bar of menu entry " + name + " is disabled";
            else
                return {};
        } else if (auto* menu = qobject_cast<QMenu*>(holder)) {
            if (!menu->isEnabled()) {
                problem = "the menu holding " + name + " is disabled";
                // A disabled menu ends this path, but the other holders are still tried.
                continue;
            }
            if (menu->isVisible())
                return {}; // open on screen, as a context menu is
            const std::string above = menuPathProblem(menu->menuAction());
            if (above.empty())
                return {};
            problem = above;
        }
    }
    return problem;
}

} // namespace

bool chooseMenu(QAction* entry)
{
    if (!entry) {
        ADD_FAILURE() << "no such menu entry";
        return false;
    }
    if (const std::string problem = menuPathProblem(entry); !problem.empty()) {
        ADD_FAILURE() << problem;
        return false;
    }
    // trigger runs the entry's handlers without opening any menu, once the path is proved.
    entry->trigger();
    return true;
}

bool clickTab(QTabWidget* tabs, int index)
{
    if (!reachable(tabs))
        return false;
    QTabBar* bar = tabs->tabBar();
    // isTabVisible catches a tab hidden in the bar, which the index range alone would not.
    if (index < 0 || index >= bar->count() || !bar->isTabVisible(index)) {
        ADD_FAILURE() << describe(tabs) << " shows no tab " << index;
        return false;
    }
    if (!bar->isTabEnabled(index)) {
        ADD_FAILURE() << describe(tabs) << ": tab " << index << " is disabled";
        return false;
    }
    const QRect tab = bar->tabRect(index);
    if (!bar->rect().contains(tab.center())) {
        ADD_FAILURE() << describe(tabs) << ": tab " << index << " is not on screen";
        return false;
    }
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, tab.center());
    // A click that leaves another tab current fails here.
    if (tabs->currentIndex() != index) {
        ADD_FAILURE() << describe(tabs) << " did not go to tab " << index;
        return false;
    }
    return true;
}

bool clickTabsOf(QWidget* control)
{
    QList<std::pair<QTabWidget*, int>> tabs;
    // Walks from the control up to its window; a tab page's parent is the tab widget's stack, so a
    // page found there is recorded with its index. Prepending puts the outermost tab first. A
    // control on tab 2 of a tab widget that sits on tab 1 of another gives (outer, 1) then (inner,
    // 2), so each inner bar is shown before it is clicked.
    for (QWidget* page = control; page && !page->isWindow(); page = page->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget());
        auto* holder = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
        if (holder && holder->indexOf(page) >= 0)
            tabs.prepend({holder, holder->indexOf(page)});
    }
    for (const auto& [holder, index] : tabs) {
        // Tabs already current are not clicked.
        if (holder->currentIndex() != index && !clickTab(holder, index))
            return false;
    }
    return true;
}

bool clickDate(QCalendarWidget* calendar, QDate date)
{
    if (!reachable(calendar))
        return false;
    if (!date.isValid() || date < calendar->minimumDate() || date > calendar->maximumDate()) {
        ADD_FAILURE() << describe(calendar) << " cannot show "
                      << date.toString(Qt::ISODate).toStdString();
        return false;
    }
    // The calendar must show the date's month before its cells are searched; the grid is the
    // calendar's table view, found by its Qt object name.
    calendar->setCurrentPage(date.year(), date.month());
    auto* view = calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    if (!view) {
        ADD_FAILURE() << describe(calendar) << " has no grid of days";
        return false;
    }
    // A page shows the last days of the month before in its first row and
    // the first days of the month after in its last rows: a day number up to
    // 14 is the page's month at its first place, a later one at its last.
    const QAbstractItemModel* days = view->model();
    // Column 0 holds week numbers unless the vertical header is off.
    const int firstColumn =
        calendar->verticalHeaderFormat() == QCalendarWidget::NoVerticalHeader ? 0 : 1;
    QModelIndex found;
    for (int row = 0; row < days->rowCount(); ++row) {
        for (int col = firstColumn; col < days->columnCount(); ++col) {
            const QModelIndex cell = days->index(row, col);
            bool isNumber = false;
            // Cells that are not numbers are skipped. On a May page whose first row starts with
            // April 30, day 30 matches twice and the later cell, May 30, is kept. Day 3 keeps its
            // first match rather than the next month's 3 in the last rows.
            if (cell.data().toString().toInt(&isNumber) == date.day() && isNumber &&
                (!found.isValid() || date.day() > 14))
                found = cell;
        }
    }
    if (!found.isValid()) {
        ADD_FAILURE() << describe(calendar) << " shows no day " << date.day();
        return false;
    }
    const QRect cell = view->visualRect(found);
    if (!view->viewport()->rect().contains(cell.center())) {
        ADD_FAILURE() << describe(calendar) << ": day " << date.day() << " is not on screen";
        return false;
    }
    // What the calendar then shows is the owner's business (a handler may
    // put the selection back): the click itself must name the day.
    QSignalSpy clicked(calendar, &QCalendarWidget::clicked);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    // Exactly one clicked signal carrying the date is required; the selection afterwards is not
    // checked.
    if (clicked.size() != 1 || clicked.at(0).at(0).toDate() != date) {
        ADD_FAILURE() << describe(calendar) << " did not take the click on "
                      << date.toString(Qt::ISODate).toStdString();
        return false;
    }
    return true;
}

bool type(QWidget* box, const QString& keys)
{
    if (!reachable(box))
        return false;
    for (const QChar c : keys) {
        // Each character goes as one key press with key code 0 and the character as its text, sent
        // straight to the box. No focus is needed and no release follows.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
    }
    return true;
}

void pressKey(QWidget* box, int key, Qt::KeyboardModifiers modifiers)
{
    // Also sent straight to the widget, with no reachable check.
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(box, &press);
}

bool leaveByTab(QWidget* box)
{
    if (!reachable(box))
        return false;
    QWidget* window = box->window();
    // The window must be active before focus can be set and the Tab can move it on.
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) {
        ADD_FAILURE() << describe(window) << " does not become active";
        return false;
    }
    box->setFocus(Qt::MouseFocusReason);
    if (!box->hasFocus()) {
        ADD_FAILURE() << describe(box) << " does not take the focus";
        return false;
    }
    QTest::keyClick(box, Qt::Key_Tab);
    return true;
}

void paste(QWidget* box, const QString& clipboardText)
{
    // Replaces the clipboard's text, then sends Ctrl+V through pressKey.
    QGuiApplication::clipboard()->setText(clipboardText);
    pressKey(box, Qt::Key_V, Qt::ControlModifier);
}

bool hasFocus(const QWidget* window, const QWidget* control)
{
    const QWidget* focus = window->focusWidget();
    // A focus inside the control also counts, such as the line edit inside an editable combo box.
    return focus && (focus == control || control->isAncestorOf(focus));
}

} // namespace UserInput
