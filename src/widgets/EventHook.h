#pragma once

#include <QObject>

#include <functional>

class QEvent;

// Hands the events of a widget (or of any object) to a handler before the
// object sees them: the handlers that Qt has no signal for, such as a focus
// leaving a box, a double click in a text box or a key going down. The
// handler returns true to take an event, so that the object never sees it.
//
// The hook is a child of the object it is made on, so it lives as long as
// that object; deleting it removes it from every object it watches.
class EventHook final : public QObject
{
public:
    using Handler = std::function<bool(QEvent*)>;

    EventHook(QObject* target, Handler handler);

    // Hands this object's events to the same handler too.
    void watch(QObject* other);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Handler m_handler;
};

// Whether the event is the focus leaving a control for another control of
// its window, which is what a box's "lost focus" handling answers: not the
// window losing the activation (to a question the handling itself asks, to
// another program) nor the control's own list opening.
bool LeavesForAnotherControl(const QEvent* event);
