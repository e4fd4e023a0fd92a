#pragma once

#include <QDate>
#include <QString>

#include <array>

// The per-slot columns of a team's day, as the board's day scan fills them
// from the slip records.
enum SlotColumn
{
    SlotTel = 0,
    SlotName = 1,
    SlotStreet = 2,
    SlotCity = 3, // USA style: "City, ST Zip"; international: the city alone
    SlotSlipNo = 4,
    SlotEventDate = 5,
    SlotZip = 6, // international style only
    SlotAcctNo = 7
};

// One hour slot of a team's day as the documents print it.
struct SlotPrintData
{
    QString text;      // the board grid's slot text ("No Event Scheduled", "SA110-1 Jones"...)
    QString timeLabel; // the grid's time label, "08:00am"
    QString hourLabel; // the day view's hour label, "8AM"
    std::array<QString, 8> data; // SlotData, by SlotColumn
    QString reason;              // SlotReason, as stored (untrimmed)

    const QString& operator[](SlotColumn column) const { return data[column]; }
};

// A team's day, everything its printed documents need: the board gathers it
// and the documents draw from it, never from the board's controls.
struct DayPrintData
{
    static constexpr int kSlots = 12;

    std::array<SlotPrintData, kSlots> rows;
    QString teamName;
    QDate date;
};
