/*
 * A tick disarms a single-shot timer before its handler, which may destroy it, runs.
 */
#include "support/ManualTimer.h"

#include "support/ManualTimers.h"

ManualTimer::~ManualTimer()
{
    if (m_owner)
        m_owner->forget(this);
}

void ManualTimer::trigger()
{
    if (!m_active)
        return;
    if (m_singleShot)
        m_active = false;
    fire();
}
