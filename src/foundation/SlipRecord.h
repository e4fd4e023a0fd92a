#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <span>

// One booked event as the slip files hold it: 297 bytes of twenty
// left-justified, space-padded Windows-1252 texts, with no separators. The
// sibling programs read these files too, so the layout is fixed byte for
// byte; it is declared once, in fields().
struct SlipRecord
{
    static constexpr int Length = 297;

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

    struct Field
    {
        const char* name;
        int offset;
        int width;
        QString SlipRecord::*member;
    };
    // The twenty fields in the order and at the offsets they have in a record.
    static std::span<const Field> fields();

    // Each value cut or padded to its field's width.
    QByteArray encode() const;
    // Each field trimmed of its padding; a short record reads its missing
    // fields as empty texts.
    static SlipRecord decode(const QByteArray& record);
    // One field of a stored record without decoding the rest (the meeting
    // purge reads only the date of each record).
    static QString fieldText(const QByteArray& record, QString SlipRecord::*member);
    // The stored bytes of one field, padding included; shorter when the
    // record is.
    static QByteArrayView fieldBytes(const QByteArray& record, QString SlipRecord::*member);

    bool operator==(const SlipRecord&) const = default;
};
