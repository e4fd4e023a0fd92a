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

QDateTime OleDate::toDateTime(double days)
{
    if (!std::isfinite(days) || days <= kMinDays || days >= kMaxDays)
        return QDateTime();
    const double whole = std::trunc(days);
    qint64 msecs = std::llround(std::fabs(days - whole) * double(kMsecsPerDay));
    QDate date = epoch().addDays(qint64(whole));
    if (msecs >= kMsecsPerDay) { // rounding reached the next midnight
        msecs = 0;
        date = date.addDays(1);
    }
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(int(msecs)));
}

QDate OleDate::toDate(double days)
{
    return toDateTime(days).date();
}
