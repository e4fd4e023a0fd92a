#pragma once

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QWidget>

// Names a control to the desktop, with the parts of it that the desktop reads
// as controls of their own: the box typed into of a list that takes typing,
// and a calendar's grid of days. Unnamed, a screen reader says of them only
// "edit" or "table".
inline void setControlName(QWidget* control, const QString& name)
{
    control->setAccessibleName(name);
    if (auto* list = qobject_cast<QComboBox*>(control); list && list->lineEdit())
        list->lineEdit()->setAccessibleName(name);
    if (auto* days = control->findChild<QWidget*>(QStringLiteral("qt_calendar_calendarview"),
                                                  Qt::FindDirectChildrenOnly))
        days->setAccessibleName(name);
}

// The caption that names a control on screen also names it to the desktop:
// Alt with the caption's marked letter reaches the control, and screen readers
// and desktop test tools find it by that caption.
inline QLabel* controlLabel(const QString& text, QWidget* control, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(control);
    setControlName(control, text);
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

namespace ControlLabelDetail {

// Shows and hides a caption with the control it names.
class CaptionFollower final : public QObject
{
public:
    CaptionFollower(QLabel* caption, QWidget* control) : QObject(caption), m_caption(caption)
    {
        control->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ShowToParent)
            m_caption->show();
        else if (event->type() == QEvent::HideToParent)
            m_caption->hide();
        return QObject::eventFilter(watched, event);
    }

private:
    QLabel* m_caption;
};

} // namespace ControlLabelDetail

// The caption of a control that the window shows and hides by mode: it names
// the control (on Linux the only way a combo box's purpose reaches the
// desktop) and shows only while the control does.
inline QLabel* followingLabel(const QString& text, QWidget* control, QWidget* parent)
{
    QLabel* label = controlLabel(text, control, parent);
    new ControlLabelDetail::CaptionFollower(label, control);
    return label;
}

// The toolkit draws a calendar's month arrows as pictures without a name; a
// person at a screen reader hears what they do.
inline void nameCalendarButtons(QWidget* calendar)
{
    if (auto* previous = calendar->findChild<QWidget*>(QStringLiteral("qt_calendar_prevmonth")))
        previous->setAccessibleName(QStringLiteral("Previous Month"));
    if (auto* next = calendar->findChild<QWidget*>(QStringLiteral("qt_calendar_nextmonth")))
        next->setAccessibleName(QStringLiteral("Next Month"));
}
