#include "support/ManualTimers.h"

#include <algorithm>

ManualTimers::~ManualTimers()
{
    for (ManualTimer* timer : m_timers)
        timer->m_owner = nullptr;
}

std::unique_ptr<Timer> ManualTimers::create()
{
    auto timer = std::make_unique<ManualTimer>(this);
    m_timers.push_back(timer.get());
    return timer;
}

std::vector<ManualTimer*> ManualTimers::activeTimers() const
{
    std::vector<ManualTimer*> out;
    for (ManualTimer* timer : m_timers)
        if (timer->isActive())
            out.push_back(timer);
    return out;
}

int ManualTimers::fireAll()
{
    // A handler may start, stop or destroy timers: only the ones running at
    // the start tick, and only while they still exist.
    const std::vector<ManualTimer*> due = activeTimers();
    int fired = 0;
    for (ManualTimer* timer : due) {
        if (std::find(m_timers.begin(), m_timers.end(), timer) == m_timers.end() ||
            !timer->isActive())
            continue;
        timer->trigger();
        ++fired;
    }
    return fired;
}

void ManualTimers::forget(ManualTimer* timer)
{
    m_timers.erase(std::remove(m_timers.begin(), m_timers.end(), timer), m_timers.end());
}
