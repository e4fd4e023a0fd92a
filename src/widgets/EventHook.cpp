#include "widgets/EventHook.h"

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
