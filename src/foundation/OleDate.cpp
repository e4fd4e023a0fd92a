#include "foundation/OleDate.h"

#include <cmath>

namespace {

constexpr qint64 kMsecsPerDay = 86400000;
// 1 January 100 and 31 December 9999, the limits of the stored date type.
constexpr double kMinDays = -657434.0;
constexpr double kMaxDays = 2958466.0;

} // namespace

double OleDate::fromDate(QDate date)
{
    return date.isValid() ? double(epoch().daysTo(date)) : 0.0;
}

double OleDate::fromDateTime(const QDateTime& dateTime)
{
    if (!dateTime.isValid())
        return 0.0;
    const double days = double(epoch().daysTo(dateTime.date()));
    const double fraction = double(dateTime.time().msecsSinceStartOfDay()) / double(kMsecsPerDay);
    return days < 0 ? days - fraction : days + fraction;
}

namespace {

// The date and the time of day a stored value names; false outside the
// stored type's range.
bool split(double days, QDate& date, qint64& msecs)
{
    if (!std::isfinite(days) || days <= kMinDays || days >= kMaxDays)
        return false;
    const double whole = std::trunc(days);
    msecs = std::llround(std::fabs(days - whole) * double(kMsecsPerDay));
    date = OleDate::epoch().addDays(qint64(whole));
    if (msecs >= kMsecsPerDay) { // rounding reached the next midnight
        msecs = 0;
        date = date.addDays(1);
    }
    return true;
}

} // namespace

QDateTime OleDate::toDateTime(double days)
{
    QDate date;
    qint64 msecs = 0;
    if (!split(days, date, msecs))
        return QDateTime();
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(int(msecs)));
}

// Straight from the number: a date-time in local time would ask the time
// zone about every date read.
QDate OleDate::toDate(double days)
{
    QDate date;
    qint64 msecs = 0;
    return split(days, date, msecs) ? date : QDate();
}
