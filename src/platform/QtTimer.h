/*
 * Runs a Timer on one QTimer and passes each start, stop, query and single-shot setting straight
 * to it. Timeouts reach the handler only while the program's event loop runs.
 */
#pragma once

#include "platform/Timers.h"

#include <QTimer>

// A Timer on the program's event loop.
class QtTimer final : public Timer
{
public:
    QtTimer();

    void start(int intervalMs) override;
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }
    int interval() const override { return m_timer.interval(); }
    void setSingleShot(bool singleShot) override { m_timer.setSingleShot(singleShot); }

private:
    QTimer m_timer;
};
