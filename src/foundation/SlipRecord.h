#pragma once

#include "foundation/RecordLayout.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// One booked event as the slip files hold it: 297 bytes of twenty
// left-justified, space-padded Windows-1252 texts, with no separators. The
// sibling programs read these files too, so the layout is fixed byte for
// byte; it is declared once, in kSlipRecordFields.
struct SlipRecord
{
    static constexpr int kLength = 297;

    QString EventType; // "Service", "Meeting" or an event title
    QString SlipNo;
    QString Team;      // team number as text
    QString Mode;      // unit of the duration: "Hours"
    QString Duration;  // hours, which is the number of slots
    QString EventDate; // M/d/yyyy (TextForms::shortDate)
    QString StartSlot; // "1" to "12"
    QString Reason;
    QString Status;
    QString Field10; // written empty, read by nobody; kept as it came
    QString PayForm;
    QString Amount; // currency text (TextForms::currency)
    QString AcctNo;
    QString Name;
    QString Street;
    QString Apt;
    QString City;
    QString State;
    QString Zip;
    QString Tel;

    // Each value cut or padded to its field's width (kSlipRecordFields).
    QByteArray toBytes() const;
    // Each field trimmed of its padding; a short record reads its missing
    // fields as empty texts.
    static SlipRecord fromBytes(const QByteArray& bytes);
    // One field of a stored record without decoding the rest (the meeting
    // purge reads only the date of each record).
    static QString fieldText(const QByteArray& record, QString SlipRecord::*member);
    // The stored bytes of one field, padding included; shorter when the
    // record is.
    static QByteArrayView fieldBytes(const QByteArray& record, QString SlipRecord::*member);

    bool operator==(const SlipRecord&) const = default;
};

// The twenty fields in the order and at the offsets they have in a record.
inline constexpr RecordLayout<SlipRecord, 20> kSlipRecordFields{{
    {"EventType", 0, 10, &SlipRecord::EventType}, {"SlipNo", 10, 10, &SlipRecord::SlipNo},
    {"Team", 20, 2, &SlipRecord::Team},           {"Mode", 22, 6, &SlipRecord::Mode},
    {"Duration", 28, 2, &SlipRecord::Duration},   {"EventDate", 30, 10, &SlipRecord::EventDate},
    {"StartSlot", 40, 2, &SlipRecord::StartSlot}, {"Reason", 42, 30, &SlipRecord::Reason},
    {"Status", 72, 20, &SlipRecord::Status},      {"Field10", 92, 20, &SlipRecord::Field10},
    {"PayForm", 112, 20, &SlipRecord::PayForm},   {"Amount", 132, 10, &SlipRecord::Amount},
    {"AcctNo", 142, 20, &SlipRecord::AcctNo},     {"Name", 162, 30, &SlipRecord::Name},
    {"Street", 192, 35, &SlipRecord::Street},     {"Apt", 227, 25, &SlipRecord::Apt},
    {"City", 252, 20, &SlipRecord::City},         {"State", 272, 2, &SlipRecord::State},
    {"Zip", 274, 10, &SlipRecord::Zip},           {"Tel", 284, 13, &SlipRecord::Tel},
}};
static_assert(IsContiguousLayout(kSlipRecordFields, SlipRecord::kLength));

inline QByteArrayView SlipRecord::fieldBytes(const QByteArray& record, QString SlipRecord::*member)
{
    return PlaceOf(kSlipRecordFields, member).in(record);
}
