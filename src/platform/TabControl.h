#pragma once

#include <QTabWidget>

// A tab control whose hidden tabs stay out of reach. QTabWidget makes a hidden
// tab current when asked to and shows its page; here the current tab is always
// a visible one:
// - setCurrentIndex on a hidden tab changes nothing;
// - hiding the current tab moves to the next visible tab (or the one before
//   when none follows) first.
// currentChanged reports each real change once, for the tab now shown.
class TabControl : public QTabWidget
{
    Q_OBJECT

public:
    explicit TabControl(QWidget* parent = nullptr);

    // Answers false when the tab is hidden or out of range (then nothing
    // changes).
    bool setCurrentIndex(int index);
    void setTabVisible(int index, bool visible);

    // The tab whose page holds the widget (directly or deeper down), or -1.
    int tabOf(const QWidget* widget) const;
};

// Gives the control the focus, bringing forward first the tab of every tab
// control that holds it, the outermost first, so the focus never lands on a
// control the user cannot see. False, and nothing changes, when one of those
// tabs is hidden.
bool focusControl(QWidget* control);
