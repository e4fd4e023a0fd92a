#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>

// The caption that names a control on screen also names it to the desktop:
// Alt with the caption's marked letter reaches the control, and screen readers
// and desktop test tools find it by that caption.
inline QLabel* controlLabel(const QString& text, QWidget* control, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(control);
    control->setAccessibleName(text);
    return label;
}

// A line of guidance beside the controls, wrapped to the width it is given.
inline QLabel* hintLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

// The caption beside a label that shows a value (a count, a time, a status):
// the desktop reads the value itself and takes the caption as its label, so a
// screen reader says both and the value follows every change.
inline QLabel* valueCaption(const QString& text, QLabel* value, QWidget* parent)
{
    auto* caption = new QLabel(text, parent);
    caption->setBuddy(value);
    return caption;
}

// A choice (a combo box) with no caption beside it on screen. On Linux the
// desktop reads a combo box by its entry and ignores a name set on it, so what
// the choice is also goes into its description; other desktops read the name.
inline void nameChoice(QWidget* choice, const QString& what)
{
    choice->setAccessibleName(what);
    choice->setAccessibleDescription(what);
}
