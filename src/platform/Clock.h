#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

// Today's date and the time of day. Much of the program turns on them (the
// 20:00 rule, the purge of past days, the year folders from day 121), so every
// reader goes through this service and tests set the time they need.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;

    QDate today() const { return now().date(); }
    QTime timeOfDay() const { return now().time(); }
};

class SystemClock final : public Clock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};
