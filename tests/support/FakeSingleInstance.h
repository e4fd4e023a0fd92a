#pragma once

#include "platform/SingleInstance.h"

// The single-instance test as the test sets it.
class FakeSingleInstance final : public SingleInstance
{
public:
    bool acquire() override
    {
        ++m_calls;
        return !m_otherRunning;
    }

    // True: another copy holds the program folder, so acquire() fails.
    void setOtherInstanceRunning(bool running) { m_otherRunning = running; }
    int acquireCalls() const { return m_calls; }

private:
    bool m_otherRunning = false;
    int m_calls = 0;
};
