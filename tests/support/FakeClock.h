/*
 * A Clock whose now() answers a stored moment that only set() and advanceSecs() change.
 */
#pragma once

#include "platform/Clock.h"

// A clock the test sets and advances.
class FakeClock final : public Clock
{
public:
    explicit FakeClock(QDateTime now = QDateTime(QDate(2026, 12, 14), QTime(10, 0)))
        : m_now(std::move(now))
    {
    }
    QDateTime now() const override { return m_now; }
    void set(const QDateTime& now) { m_now = now; }
    // A date alone keeps ten o'clock unless a time is given.
    void set(QDate date, QTime time = QTime(10, 0)) { m_now = QDateTime(date, time); }
    void advanceSecs(qint64 secs) { m_now = m_now.addSecs(secs); }

private:
    QDateTime m_now;
};
