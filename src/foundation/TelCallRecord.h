#pragma once

#include "foundation/RecordLayout.h"

// One call the caller-ID monitor took, a record of TelCall.txt. The date of
// a call is not kept; the time is "hh:mm am/pm".
struct TelCallRecord
{
    static constexpr int kLength = 35;

    QString CallerName;   // cut to 15 characters
    QString CallerNumber; // "NNN-NNN-NNNN"
    QString TimeReceived; // "hh:mm am/pm"

    QByteArray toBytes() const;
    static TelCallRecord fromBytes(const QByteArray& bytes);
};

inline constexpr RecordLayout<TelCallRecord, 3> kTelCallRecordFields{{
    {"CallerName", 0, 15, &TelCallRecord::CallerName},
    {"CallerNumber", 15, 12, &TelCallRecord::CallerNumber},
    {"TimeReceived", 27, 8, &TelCallRecord::TimeReceived},
}};
static_assert(IsContiguousLayout(kTelCallRecordFields, TelCallRecord::kLength));
