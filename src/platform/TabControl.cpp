/*
 * Keeps the current tab on a visible tab. It also lets focusControl reach a control nested in tab
 * controls. setCurrentIndex and setTabVisible check the visibility rules and then call the
 * QTabWidget base functions. tabOf finds the page holding a widget at any depth. focusControl
 * first checks every enclosing tab and only then switches any of them.
 */
#include "platform/TabControl.h"

#include <vector>

TabControl::TabControl(QWidget* parent) : QTabWidget(parent) {}

bool TabControl::setCurrentIndex(int index)
{
    // Checking visibility here is what keeps a hidden page from showing.
    if (index < 0 || index >= count() || !isTabVisible(index))
        return false;
    QTabWidget::setCurrentIndex(index);
    return true;
}

void TabControl::setTabVisible(int index, bool visible)
{
    if (index < 0 || index >= count() || isTabVisible(index) == visible)
        return;
    // Moving away before the tab is hidden means QTabWidget never has to choose a new current tab
    // itself. With tabs 0 to 3, tab 1 current and tab 2 hidden, hiding tab 1 selects 3. With 2 and
    // 3 both hidden it selects 0. If no other tab is visible, the current tab stays.
    if (!visible && index == currentIndex()) {
        int next = -1;
        for (int i = index + 1; i < count() && next < 0; ++i)
            if (isTabVisible(i))
                next = i;
        for (int i = index - 1; i >= 0 && next < 0; --i)
            if (isTabVisible(i))
                next = i;
        if (next >= 0)
            QTabWidget::setCurrentIndex(next);
    }
    QTabWidget::setTabVisible(index, visible);
}

int TabControl::tabOf(const QWidget* widget) const
{
    for (int i = 0; i < count(); ++i) {
        const QWidget* page = this->widget(i);
        // isAncestorOf covers deeper nesting, so an outer control also finds the page that
        // contains an inner tab control.
        if (page == widget || page->isAncestorOf(widget))
            return i;
    }
    return -1;
}

bool focusControl(QWidget* control)
{
    struct Step
    {
        TabControl* tabs;
        int index;
    };
    std::vector<Step> steps;
    // Parents are walked from inner to outer. Each check happens before any tab is switched, so a
    // hidden tab aborts with nothing changed.
    for (QWidget* w = control->parentWidget(); w; w = w->parentWidget()) {
        if (auto* tabs = qobject_cast<TabControl*>(w)) {
            const int index = tabs->tabOf(control);
            if (index < 0 || !tabs->isTabVisible(index))
                return false;
            steps.push_back({tabs, index});
        }
    }
    // Applied outermost first. For a control on tab 2 of an inner control that sits on tab 0 of an
    // outer one, the steps are (inner, 2) and (outer, 0), and the outer tab is switched first.
    for (auto it = steps.rbegin(); it != steps.rend(); ++it)
        it->tabs->setCurrentIndex(it->index);
    control->setFocus(Qt::OtherFocusReason);
    return true;
}
