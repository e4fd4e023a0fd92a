#pragma once

#include "foundation/SlotColumn.h"

#include <QDate>
#include <QString>

#include <array>

// One hour slot of a team's day as the documents print it.
struct SlotPrintData
{
    QString text;      // the board grid's slot text ("No Event Scheduled", "SA110-1 Jones"...)
    QString timeLabel; // the grid's time label, "08:00am"
    QString hourLabel; // the day view's hour label, "8AM"
    SlotColumns data;  // SlotData
    QString reason;    // SlotReason, as stored (untrimmed)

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
