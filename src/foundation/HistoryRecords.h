#pragma once

#include "foundation/RecordLayout.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>
#include <utility>
#include <vector>

// The two account history files. Sibling programs append to them; this
// program only reads them and drops whole records, so a record is always
// written back as the bytes it was read as.

// ServiceHistory.txt: what was done for an account, and by whom.
struct ServiceHistoryRecord
{
    static constexpr int kLength = 145;

    QString Name;
    QString AcctNo;
    QString ServiceDate;     // date text, M/d/yyyy
    QString ServiceProvided; // may hold CR LF
    QString ServicedBy;

    QByteArray toBytes() const;
    static ServiceHistoryRecord fromBytes(const QByteArray& bytes);
};

inline constexpr RecordLayout<ServiceHistoryRecord, 5> kServiceHistoryRecordFields{{
    {"Name", 0, 30, &ServiceHistoryRecord::Name},
    {"AcctNo", 30, 25, &ServiceHistoryRecord::AcctNo},
    {"ServiceDate", 55, 15, &ServiceHistoryRecord::ServiceDate},
    {"ServiceProvided", 70, 35, &ServiceHistoryRecord::ServiceProvided},
    {"ServicedBy", 105, 40, &ServiceHistoryRecord::ServicedBy},
}};
static_assert(IsContiguousLayout(kServiceHistoryRecordFields, ServiceHistoryRecord::kLength));

// CAHistory.txt: the account's invoices and other billing entries.
struct BillingHistoryRecord
{
    static constexpr int kLength = 155;

    QString Name;
    QString AcctNo;
    QString EntryDate;  // date text, M/d/yyyy
    QString Reference;  // invoice number or reference; may hold CR LF
    QString AmountText; // the amount as a number in text

    QByteArray toBytes() const;
    static BillingHistoryRecord fromBytes(const QByteArray& bytes);
};

inline constexpr RecordLayout<BillingHistoryRecord, 5> kBillingHistoryRecordFields{{
    {"Name", 0, 45, &BillingHistoryRecord::Name},
    {"AcctNo", 45, 25, &BillingHistoryRecord::AcctNo},
    {"EntryDate", 70, 15, &BillingHistoryRecord::EntryDate},
    {"Reference", 85, 60, &BillingHistoryRecord::Reference},
    {"AmountText", 145, 10, &BillingHistoryRecord::AmountText},
}};
static_assert(IsContiguousLayout(kBillingHistoryRecordFields, BillingHistoryRecord::kLength));

namespace HistoryRecords {

inline const QString kServiceHistoryFile = QStringLiteral("/ServiceHistory.txt");
inline const QString kBillingHistoryFile = QStringLiteral("/CAHistory.txt");
inline const QString kAccountsTempFile = QStringLiteral("/AccountsTemp.txt");

// Which records a history listing shows: dated within first..last (both
// days included) and, when account is set, of that account (trimmed texts,
// any letter case, as account numbers always compare).
struct HistoryFilter
{
    QDate first;
    QDate last;
    std::optional<QString> account;
};

// One record a history listing keeps: where its bytes begin in the listing
// and what the filter and the total needed to read of it. Its other texts
// are read from the bytes only when they are shown.
struct KeptRecord
{
    qint64 at = 0;         // in HistoryListing::content
    qint64 amount = 0;     // ten-thousandths, when isNumber
    qint32 day = 0;        // the record's date, as a Julian day
    bool isNumber = false; // the amount text reads as a number
    bool twoLines = false; // the service or reference text holds a line break
};

// The records of one history file that pass a filter, in file order.
struct HistoryListing
{
    // The fields of a history record, in stored order.
    enum Field
    {
        Name,
        Account,
        Date,
        Text,
        ByText
    };

    QByteArray content;                          // the kept records' bytes, end to end
    std::array<std::pair<int, int>, 5> fields{}; // offset and width of each Field
    std::vector<KeptRecord> kept;
    qint64 total = 0; // the numeric amounts of the kept records

    // A field of a kept record as the listings show it: without its padding.
    QString text(qsizetype row, Field field) const;
    QDate date(qsizetype row) const { return QDate::fromJulianDay(kept[row].day); }
};

// The records of the file content that pass the filter, in file order. A
// record whose date does not read as a date cannot be placed in a range and
// is left out; nothing else is.
HistoryListing ServiceListing(const QByteArray& content, const HistoryFilter& filter);
HistoryListing BillingListing(const QByteArray& content, const HistoryFilter& filter);

// The same of the file at the path, read from start to end in reused blocks;
// nothing when it cannot be opened or read. The listing is made in the memory
// of `spare`, a listing no longer shown: a window that lists a year again and
// again then does not ask the system for megabytes, and fault them in, each
// time.
std::optional<HistoryListing> ServiceListingOfFile(const QString& path, const HistoryFilter& filter,
                                                   HistoryListing spare = {});
std::optional<HistoryListing> BillingListingOfFile(const QString& path, const HistoryFilter& filter,
                                                   HistoryListing spare = {});

// The same account, as account numbers compare.
bool SameAccount(const QString& a, const QString& b);

} // namespace HistoryRecords
