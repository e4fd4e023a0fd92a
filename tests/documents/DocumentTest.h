#pragma once

#include "documents/DayPrintData.h"
#include "support/ProgramFixture.h"
#include "support/Screenshots.h"

#include <QDir>
#include <QFile>

#include <QRegularExpression>

#include <cmath>
#include <vector>

// A team's day as the board's day scan leaves it, and the texts the
// recording printer saw, for the tests of the printed documents.
namespace DocumentTest {

inline const QDate kDay(2026, 12, 14);

struct Booking
{
    QString text; // the board grid's slot text
    QString tel, name, street, city, slip, zip, acct, reason;
};

// Twelve free slots with the board's labels.
inline DayPrintData freeDay(const QString& team = QStringLiteral("Team 2"), QDate date = kDay)
{
    static const char* hours[] = {"6AM", "7AM", "8AM", "9AM", "10AM", "11AM",
                                  "1PM", "2PM", "3PM", "4PM", "5PM",  "6PM"};
    static const char* times[] = {"06:00am", "07:00am", "08:00am", "09:00am", "10:00am", "11:00am",
                                  "01:00pm", "02:00pm", "03:00pm", "04:00pm", "05:00pm", "06:00pm"};
    DayPrintData day;
    day.teamName = team;
    day.date = date;
    for (int r = 0; r < DayPrintData::kSlots; ++r) {
        day.rows[r].text = QStringLiteral("No Event Scheduled");
        day.rows[r].hourLabel = QString::fromLatin1(hours[r]);
        day.rows[r].timeLabel = QString::fromLatin1(times[r]);
    }
    return day;
}

// A booking of hours slots from row, filled as the day scan fills it: the
// first row has every column, the later rows the address and the reason.
inline void book(DayPrintData& day, int row, int hours, const Booking& b)
{
    for (int j = 0; j < hours; ++j) {
        SlotPrintData& slot = day.rows[row + j];
        slot.text = b.text;
        slot.reason = b.reason;
        slot.data = {b.tel, b.name, b.street, b.city, QString(), QString(), QString(), QString()};
        if (j == 0) {
            slot.data[SlotSlipNo] = b.slip;
            slot.data[SlotEventDate] = QStringLiteral("12/14/2026");
            slot.data[SlotZip] = b.zip;
            slot.data[SlotAcctNo] = b.acct;
        }
    }
}

inline Booking customer(const QString& slip, const QString& name)
{
    return {slip + QLatin1Char(' ') + name,
            QStringLiteral("214-555-0") + slip.mid(2, 3),
            name,
            QStringLiteral("12 Main St"),
            QStringLiteral("Dallas, TX 75001"),
            slip,
            QStringLiteral("75001"),
            QStringLiteral("A") + slip.mid(2, 3),
            QStringLiteral("No heat                       ")};
}

// One text operation of the recording printer.
struct Printed
{
    double x = 0, y = 0, size = 0;
    bool bold = false, underline = false, endLine = false;
    QString color;
};

inline std::vector<Printed> printed(const RecordingPrinter& printer, const QString& text)
{
    static const QRegularExpression op(QStringLiteral(
        "^print x=(\\S+) y=(\\S+) font=\"[^\"]*\" (\\S+) bold=(\\d) underline=(\\d)(?: italic=1)? "
        "color=(\\S+) text=\"(.*)\" endLine=(\\d)$"));
    std::vector<Printed> found;
    for (const QString& line : printer.operations()) {
        const auto m = op.match(line);
        if (!m.hasMatch() || m.captured(7) != text)
            continue;
        found.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(),
                         m.captured(3).toDouble(), m.captured(4) == u"1", m.captured(5) == u"1",
                         m.captured(8) == u"1", m.captured(6)});
    }
    return found;
}

// The one operation of the text; a test failure when there is not exactly one.
inline Printed printedOnce(const RecordingPrinter& printer, const QString& text)
{
    const auto found = printed(printer, text);
    EXPECT_EQ(found.size(), 1u) << "printed \"" << text.toStdString() << "\"";
    return found.empty() ? Printed{} : found.front();
}

// Twips, rounded as the recording printer writes them.
inline double inch(double inches)
{
    return std::round(inches * 1440 * 100) / 100;
}

// A copy of a printed PDF beside the window screenshots, for a person to look
// at (pdftoppm -png -r 60).
inline void keepPdf(const QString& file, const QString& name)
{
    const QString copy = QDir(Screenshots::folder()).filePath(name);
    QFile::remove(copy);
    EXPECT_TRUE(QFile::copy(file, copy)) << copy.toStdString();
}

} // namespace DocumentTest
