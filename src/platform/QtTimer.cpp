/*
 * Relays each QTimer timeout to Timer::fire, which runs the handler.
 */
#include "platform/QtTimer.h"

QtTimer::QtTimer()
{
    // The connection belongs to m_timer, so it ends when this object is destroyed.
    QObject::connect(&m_timer, &QTimer::timeout, [this] { fire(); });
}

void QtTimer::start(int intervalMs)
{
    m_timer.start(intervalMs);
}
