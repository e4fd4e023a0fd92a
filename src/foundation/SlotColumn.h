#pragma once

#include <QString>

#include <array>

// The per-slot columns of a team's day (the board's SlotData): the day scan
// fills them from the slip records, the printed documents read them.
enum SlotColumn
{
    SlotTel = 0,
    SlotName = 1,
    SlotStreet = 2,
    SlotCity = 3, // USA style: "City, ST Zip"; international: the city alone
    SlotSlipNo = 4,
    SlotEventDate = 5,
    SlotZip = 6, // international style only
    SlotAcctNo = 7,
};

// One slot's texts, by SlotColumn. An empty telephone marks a slot without a
// customer booking.
using SlotColumns = std::array<QString, 8>;
