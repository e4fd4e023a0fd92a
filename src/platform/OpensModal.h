#pragma once

#include <QAbstractButton>
#include <QObject>

#include <utility>

// A button or picture whose press opens a modal window (the dialer, a question
// box). The press returns at once and the handler runs from the event loop:
// whoever pressed it (a click, the keyboard, an assistive tool's press action,
// a test) gets its answer before the modal window takes over, instead of
// waiting until that window closes. A screen reader that presses a control
// and waits for the reply would otherwise hang.
template <typename Handler>
void connectOpensModal(QAbstractButton* button, QObject* context, Handler&& handler)
{
    QObject::connect(button, &QAbstractButton::clicked, context, std::forward<Handler>(handler),
                     Qt::QueuedConnection);
}
