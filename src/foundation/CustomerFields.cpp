/*
 * Reads customer fields straight from a record's bytes, trimming each field as bytes and decoding
 * it from Cp1252. A record typed "Business" shows its Name, and a person gets a name built from
 * the name parts. searchedField maps a search mode to the field it compares.
 */
#include "foundation/CustomerFields.h"

#include "foundation/Cp1252.h"
#include "foundation/FieldMatch.h"

#include <array>

namespace CustomerFields {

namespace {

bool isBusiness(QByteArrayView record)
{
    // The type is compared as trimmed bytes, so it is never decoded.
    return trimmedFieldBytes(kAcctType.in(record)) == "Business";
}

} // namespace

QString text(QByteArrayView record, FieldPlace field)
{
    return Cp1252::decode(trimmedFieldBytes(field.in(record)));
}

QString accountEntry(QByteArrayView record)
{
    if (isBusiness(record))
        return text(record, kName);
    // For example "Smith", "Ann" and MI "B" give "Smith, Ann B".
    QString entry = text(record, kLastName) + QStringLiteral(", ") + text(record, kFirstName);
    if (const QString mi = text(record, kMi); !mi.isEmpty())
        entry += QLatin1Char(' ') + mi;
    return entry;
}

QString foundName(QByteArrayView record)
{
    if (isBusiness(record))
        return text(record, kName);
    return text(record, kTitle) + QLatin1Char(' ') + text(record, kFirstName) + QLatin1Char(' ') +
           text(record, kLastName);
}

FieldPlace searchedField(int mode)
{
    static constexpr std::array<FieldPlace, 8> kFields{
        kName,
        kAddress1,
        placeOf(&CustomerRecord::Address2),
        kCity,
        placeOf(&CustomerRecord::State),
        placeOf(&CustomerRecord::ZipAddr4),
        kTel,
        kLastName,
    };
    // Modes 0 to 7 index kFields in order, and a negative mode or 8 and above gives the account
    // number.
    return mode >= 0 && mode < int(kFields.size()) ? kFields[mode] : kAcctNo;
}

} // namespace CustomerFields
