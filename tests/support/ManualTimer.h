#pragma once

#include "platform/Timers.h"

class ManualTimers;

// A timer that fires only when the test says so.
class ManualTimer final : public Timer
{
public:
    explicit ManualTimer(ManualTimers* owner) : m_owner(owner) {}
    ~ManualTimer() override;

    void start(int intervalMs) override
    {
        m_interval = intervalMs;
        m_active = true;
        ++m_starts;
    }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }
    int interval() const override { return m_interval; }
    void setSingleShot(bool singleShot) override { m_singleShot = singleShot; }
    bool isSingleShot() const { return m_singleShot; }
    int starts() const { return m_starts; }

    // One tick, as the event loop would deliver it; nothing when stopped. The
    // handler may destroy the timer.
    void trigger();

private:
    friend class ManualTimers;
    ManualTimers* m_owner;
    int m_interval = 0;
    int m_starts = 0;
    bool m_active = false;
    bool m_singleShot = false;
};
