/*
 * Sends every event of the target and any watched objects to one handler, and tells a focus move
 * between controls apart from a window's deactivation or popup.
 */
#include "widgets/EventHook.h"

#include <QFocusEvent>

#include <utility>

EventHook::EventHook(QObject* target, Handler handler)
    : QObject(target), m_handler(std::move(handler))
{
    target->installEventFilter(this);
}

void EventHook::watch(QObject* other)
{
    other->installEventFilter(this);
}

bool EventHook::eventFilter(QObject*, QEvent* event)
{
    return m_handler(event);
}

bool LeavesForAnotherControl(const QEvent* event)
{
    if (event->type() != QEvent::FocusOut)
        return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    // Any other reason, such as Tab or a mouse click, counts as moving to another control.
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}
