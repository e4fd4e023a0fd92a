#pragma once

#include <QDate>
#include <QString>
#include <Qt>

class ClickableLabel;
class QAbstractButton;
class QAction;
class QWidget;
class QAbstractItemView;
class QCalendarWidget;
class QComboBox;
class QTabWidget;
class UpDown;

// What a person's mouse and keyboard do to a window, for tests that drive
// windows as the user does. Each action that names a control fails the
// running test, and answers false, when no person could do it: the control
// hidden in its window (on a page not shown, in a frame hidden) or disabled.
// A handler that a test reaches only by emitting a control's signal itself
// would run where the user can never make it run.
namespace UserInput {

// Whether a person can reach the control; fails the test saying why not.
bool reachable(const QWidget* control);

// A left click on a button, check box or option button, as the mouse makes
// it: pressed, released over it, its clicked (and toggled) signals follow.
// A click the control does not take (it said no clicked) fails as well.
bool click(QAbstractButton* button);
// The same on a label the menus are made of.
bool click(ClickableLabel* label);
// A click in the middle of a control that says no clicked of its own (a text
// box, a box of a calendar), inside its viewport when it scrolls.
bool clickInside(QWidget* control);
// Clicks a check box or option button when it is not already in that state.
bool setChecked(QAbstractButton* box, bool checked);
// A click on a pair of arrows' up (right) or down (left) arrow.
bool clickUp(UpDown* arrows);
bool clickDown(UpDown* arrows);

// A click on a cell of a grid or a row of a list, scrolled into view first
// as a person scrolls to it; the view's own signals follow (pressed,
// current, clicked, and cellClicked or itemClicked of the widget classes).
bool clickCell(QAbstractItemView* view, int row, int column,
               Qt::MouseButton button = Qt::LeftButton);
inline bool clickRow(QAbstractItemView* list, int row)
{
    return clickCell(list, row, 0);
}

// An entry chosen from a drop-down list: the box shows it, then says it was
// activated, in the order Qt tells of a choice in the open list.
bool choose(QComboBox* box, int index);

// An entry chosen from a window's menus: fails unless the entry is enabled and
// shown, and so is every menu that leads to it, up to a menu bar shown in a
// window on screen or a menu open on screen; then the entry does what a click on it does.
bool chooseMenu(QAction* entry);

// A click on a tab of a tab control, which brings its page forward; fails
// when the tab is hidden, disabled or scrolled out of the bar.
bool clickTab(QTabWidget* tabs, int index);

// The tab of every tab control that holds the control clicked, the outermost
// first, as a person brings its page forward; tabs already in front are left
// alone.
bool clickTabsOf(QWidget* control);

// A click on a day of a month calendar, its month brought up first as the
// month arrows would; fails when the day cannot be picked (out of range).
bool clickDate(QCalendarWidget* calendar, QDate date);

// Each character typed into the box as one key press.
bool type(QWidget* box, const QString& keys);

// One key pressed in the widget.
void pressKey(QWidget* box, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The box left as a person leaves it: its window active, the focus in the
// box, then Tab pressed, which takes the focus to the next control (the
// window may give it back). Fails when the box cannot take the focus.
bool leaveByTab(QWidget* box);

// The paste shortcut with the text on the clipboard.
void paste(QWidget* box, const QString& clipboardText);

// The focus as the window will give it when it is active: the widget itself
// or the control it is the focus proxy of.
bool hasFocus(const QWidget* window, const QWidget* control);

} // namespace UserInput
