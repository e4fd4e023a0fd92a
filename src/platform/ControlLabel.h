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
