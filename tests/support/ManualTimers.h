#pragma once

#include "platform/Timers.h"
#include "support/ManualTimer.h"

#include <vector>

// Timers driven by the test: no real waiting, ticks when the test fires them.
class ManualTimers final : public Timers
{
public:
    ~ManualTimers() override;

    std::unique_ptr<Timer> create() override;

    // The timers alive now, oldest first.
    const std::vector<ManualTimer*>& timers() const { return m_timers; }
    std::vector<ManualTimer*> activeTimers() const;
    ManualTimer* last() const { return m_timers.empty() ? nullptr : m_timers.back(); }
    // One tick for every timer that is running; returns how many fired.
    int fireAll();

private:
    friend class ManualTimer;
    void forget(ManualTimer* timer);

    std::vector<ManualTimer*> m_timers;
};
