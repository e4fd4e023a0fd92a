#pragma once

#include <functional>
#include <memory>

// A repeating or single-shot timer. The caller-ID monitor and the dialer wait
// through these, never in a loop of their own, and tests drive them by hand.
class Timer
{
public:
    virtual ~Timer() = default;
    virtual void start(int intervalMs) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    virtual int interval() const = 0;
    virtual void setSingleShot(bool singleShot) = 0;
    void setHandler(std::function<void()> handler) { m_handler = std::move(handler); }

protected:
    void fire()
    {
        // A handler may destroy its own timer (the window that owns it is
        // unloaded), so it runs from a copy.
        if (auto handler = m_handler)
            handler();
    }

private:
    std::function<void()> m_handler;
};

class Timers
{
public:
    virtual ~Timers() = default;
    virtual std::unique_ptr<Timer> create() = 0;
};
