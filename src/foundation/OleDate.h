#pragma once

#include <QDate>
#include <QDateTime>

// Dates as the record files store them: a double counting days since
// 30 December 1899, the fraction being the time of day. Before that day the
// whole part counts backwards while the fraction still runs forwards
// (-1.25 is 29 December 1899, 06:00), the Windows rule the files follow.
// Date and time are taken as written, with no time zone conversion.
class OleDate
{
public:
    static QDate epoch() { return QDate(1899, 12, 30); }

    static double fromDate(QDate date);
    static double fromDateTime(const QDateTime& dateTime);

    // An invalid QDate/QDateTime for NaN, infinities and values past the years
    // 100..9999 that the format allows; a damaged record must not crash a reader.
    static QDate toDate(double days);
    static QDateTime toDateTime(double days);
};
