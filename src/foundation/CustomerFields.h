#pragma once

#include "foundation/CustomerRecords.h"
#include "foundation/RecordLayout.h"

#include <QByteArrayView>
#include <QString>

// The fields the customer lists, the search and its results read straight
// from a record's bytes: only what is shown or compared is decoded, so the
// lists of a large file never make a text of every field of every customer.
// A record cut short by the file's end holds only the beginning of its fields.
namespace CustomerFields {

constexpr FieldPlace placeOf(QString CustomerRecord::*member)
{
    return PlaceOf(kCustomerRecordFields, member);
}

inline constexpr FieldPlace kAcctNo = placeOf(&CustomerRecord::AcctNo);
inline constexpr FieldPlace kName = placeOf(&CustomerRecord::Name);
inline constexpr FieldPlace kAddress1 = placeOf(&CustomerRecord::Address1);
inline constexpr FieldPlace kCity = placeOf(&CustomerRecord::CityAddr3);
inline constexpr FieldPlace kTel = placeOf(&CustomerRecord::Tel);
inline constexpr FieldPlace kCell = placeOf(&CustomerRecord::Cell);
inline constexpr FieldPlace kTitle = placeOf(&CustomerRecord::Title);
inline constexpr FieldPlace kFirstName = placeOf(&CustomerRecord::FirstName);
inline constexpr FieldPlace kMi = placeOf(&CustomerRecord::MI);
inline constexpr FieldPlace kLastName = placeOf(&CustomerRecord::LastName);
inline constexpr FieldPlace kAcctType = placeOf(&CustomerRecord::AcctType);

// A field's text as TrimmedField gives it of the decoded field: the padding
// bytes are the only bytes that decode to the padding characters.
QString text(QByteArrayView record, FieldPlace field);

// The account list's entry of a customer: a Business's name; a person as
// "Last, First" and the middle initial after a blank when there is one.
QString accountEntry(QByteArrayView record);

// The search results' name: a Business's name, or title, first and last name.
QString foundName(QByteArrayView record);

// The field a search mode compares: Name, Address1, Address2, CityAddr3,
// State, ZipAddr4, Tel, LastName; "by Account Number" (any other mode) the
// account number.
FieldPlace searchedField(int mode);

} // namespace CustomerFields
