#pragma once

#include "foundation/RecordLayout.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class CommonDiskRoutines;

// The customer file: three headerless record files kept parallel, record n of
// each belonging to customer n. CustomerData.txt is written by the customer
// window; ContractInfo.txt and CycleInfo.txt belong to the sibling contract
// and cycle-invoicing programs, and this program only writes their default
// records and keeps them parallel. Every field this program does not edit is
// kept as it came (the dates included), so a record read and written back is
// byte for byte the same.

// CustomerData.txt.
struct CustomerRecord
{
    static constexpr int kLength = 328;
    static constexpr char kFileName[] = "/CustomerData.txt";

    QString AcctNo;
    QString Name;
    QString Address1;
    QString Address2;
    QString CityAddr3; // USA style: city; international style: address line 3
    QString City;      // the city box at the last store; read by nobody
    QString State;
    QString Zip;      // the postal-code box as typed
    QString ZipAddr4; // USA style: postal code; international style: address line 4
    QString Tel;
    QString Cell;
    QString FaxEmail;
    QString Title;
    QString FirstName;
    QString MI;
    QString LastName;
    QString AcctType; // "Individual" or "Business"
    qint16 Flag1 = 0; // 1 in a record this program creates
    qint16 Flag2 = 0;

    // The account's display name: a Business's trimmed name, otherwise the
    // person's full name (BuildFullName).
    QString displayName() const;
    bool isBusiness() const;

    QByteArray toBytes() const;
    static CustomerRecord fromBytes(const QByteArray& bytes);
};

inline constexpr RecordLayout<CustomerRecord, 19> kCustomerRecordFields{{
    {"AcctNo", 0, 20, &CustomerRecord::AcctNo},
    {"Name", 20, 45, &CustomerRecord::Name},
    {"Address1", 65, 35, &CustomerRecord::Address1},
    {"Address2", 100, 25, &CustomerRecord::Address2},
    {"CityAddr3", 125, 25, &CustomerRecord::CityAddr3},
    {"City", 150, 20, &CustomerRecord::City},
    {"State", 170, 2, &CustomerRecord::State},
    {"Zip", 172, 10, &CustomerRecord::Zip},
    {"ZipAddr4", 182, 25, &CustomerRecord::ZipAddr4},
    {"Tel", 207, 13, &CustomerRecord::Tel},
    {"Cell", 220, 13, &CustomerRecord::Cell},
    {"FaxEmail", 233, 30, &CustomerRecord::FaxEmail},
    {"Title", 263, 10, &CustomerRecord::Title},
    {"FirstName", 273, 15, &CustomerRecord::FirstName},
    {"MI", 288, 1, &CustomerRecord::MI},
    {"LastName", 289, 25, &CustomerRecord::LastName},
    {"AcctType", 314, 10, &CustomerRecord::AcctType},
    {"Flag1", 324, 2, &CustomerRecord::Flag1},
    {"Flag2", 326, 2, &CustomerRecord::Flag2},
}};
static_assert(IsContiguousLayout(kCustomerRecordFields, CustomerRecord::kLength));

// ContractInfo.txt. The sibling contract program owns the values; the
// schedule board reads the events (ServiceName, TeamName, EventDate,
// StartTime, Name).
struct ContractRecord
{
    static constexpr int kLength = 386;
    static constexpr char kFileName[] = "/ContractInfo.txt";

    QString ServiceName;
    QString Field2;
    Currency Field3;
    QString Weekday;
    QString TeamName;
    QByteArray EventDate = QByteArray(8, '\0'); // Date, kept as stored
    QByteArray Field7 = QByteArray(8, '\0');    // Date, kept as stored
    qint16 Field8 = 0;
    qint16 Field9 = 0;
    qint16 Field10 = 0;
    QString StartTime;
    QString AcctNo;
    QString Name;
    QString Street;
    QString Apt;
    QString City;
    QString State;
    QString Zip;
    QString Tel;
    QString Field20;
    qint16 Field21 = 0;
    QString Field22;

    // The record this program writes for a new customer and when it rebuilds
    // a missing file: nothing selected, dated today.
    static ContractRecord defaults(QDate today);

    // EventDate as a date; invalid when the stored value is not a sound date.
    QDate eventDate() const;

    QByteArray toBytes() const;
    static ContractRecord fromBytes(const QByteArray& bytes);
};

inline constexpr RecordLayout<ContractRecord, 22> kContractRecordFields{{
    {"ServiceName", 0, 35, &ContractRecord::ServiceName},
    {"Field2", 35, 15, &ContractRecord::Field2},
    {"Field3", 50, 8, &ContractRecord::Field3},
    {"Weekday", 58, 9, &ContractRecord::Weekday},
    {"TeamName", 67, 40, &ContractRecord::TeamName},
    {"EventDate", 107, 8, &ContractRecord::EventDate},
    {"Field7", 115, 8, &ContractRecord::Field7},
    {"Field8", 123, 2, &ContractRecord::Field8},
    {"Field9", 125, 2, &ContractRecord::Field9},
    {"Field10", 127, 2, &ContractRecord::Field10},
    {"StartTime", 129, 20, &ContractRecord::StartTime},
    {"AcctNo", 149, 20, &ContractRecord::AcctNo},
    {"Name", 169, 30, &ContractRecord::Name},
    {"Street", 199, 35, &ContractRecord::Street},
    {"Apt", 234, 25, &ContractRecord::Apt},
    {"City", 259, 20, &ContractRecord::City},
    {"State", 279, 2, &ContractRecord::State},
    {"Zip", 281, 10, &ContractRecord::Zip},
    {"Tel", 291, 13, &ContractRecord::Tel},
    {"Field20", 304, 30, &ContractRecord::Field20},
    {"Field21", 334, 2, &ContractRecord::Field21},
    {"Field22", 336, 50, &ContractRecord::Field22},
}};
static_assert(IsContiguousLayout(kContractRecordFields, ContractRecord::kLength));

// CycleInfo.txt, the sibling cycle-invoicing program's billing values.
struct CycleRecord
{
    static constexpr int kLength = 69;
    static constexpr char kFileName[] = "/CycleInfo.txt";

    QString Field1;
    Currency Field2;
    qint16 Field3 = 0;
    QString Field4;
    qint16 Field5 = 0;
    qint16 Field6 = 0;

    static CycleRecord defaults();

    QByteArray toBytes() const;
    static CycleRecord fromBytes(const QByteArray& bytes);
};

inline constexpr RecordLayout<CycleRecord, 6> kCycleRecordFields{{
    {"Field1", 0, 35, &CycleRecord::Field1},
    {"Field2", 35, 8, &CycleRecord::Field2},
    {"Field3", 43, 2, &CycleRecord::Field3},
    {"Field4", 45, 20, &CycleRecord::Field4},
    {"Field5", 65, 2, &CycleRecord::Field5},
    {"Field6", 67, 2, &CycleRecord::Field6},
}};
static_assert(IsContiguousLayout(kCycleRecordFields, CycleRecord::kLength));

// Plain readers for every window that needs the customer file. A missing file
// has no records; a record past the end reads as a blank customer (contract
// and cycle: their defaults), never as an error. A missing CustomerData.txt
// comes back from its backup copy first, as every reader of it does; nothing
// here creates a file.
namespace CustomerFiles {

qint64 CustomerCount(CommonDiskRoutines& disk);
CustomerRecord ReadCustomer(CommonDiskRoutines& disk, qint64 n);
// The whole file in one read.
QList<CustomerRecord> ReadAllCustomers(CommonDiskRoutines& disk);
// Trimmed account numbers, and display names, of records 1..count in order.
QStringList ReadAccountNumbers(CommonDiskRoutines& disk);
// The same of the customer file at a path Resolve gave; touches nothing of
// the program, so it may run on a thread of its own.
QStringList ReadAccountNumbersAt(const QString& path);
// The same of the customer file's bytes, read already; touches nothing else,
// so another thread may decode them.
QStringList AccountNumbersIn(const QByteArray& content);
QStringList ReadAccountNames(CommonDiskRoutines& disk);
// Hands records 1 to `limit` to `visit` in order (the record number and its
// bytes; a short last record, counted as the data files always are, as the
// bytes it has), reading the file once, a few hundred records at a time, so
// a scan never holds a large file in memory. `visit` answers whether to go
// on. False when the file could not be read to its end: a reader that takes
// the whole file would have had no records then.
bool ScanCustomers(CommonDiskRoutines& disk, qint64 limit,
                   const std::function<bool(qint64 record, QByteArrayView bytes)>& visit);
// The bytes of the customer file as they are now, to its end; nothing when it
// cannot be read (a missing file holds no record). A list of every customer
// keeps the bytes for its rows' texts: the file is read into one of two
// buffers kept for it, the one no list holds any more, so listing the
// customers again and again neither asks the system for megabytes nor
// faults them in each time, whatever the allocator's history.
std::optional<QByteArray> ReadCustomerFile(CommonDiskRoutines& disk);
// The first record whose trimmed account number equals the trimmed text,
// letter case ignored (two such numbers name the same files); 0 when none.
qint64 FindAccount(CommonDiskRoutines& disk, const QString& acctNo);

qint64 ContractCount(CommonDiskRoutines& disk);
ContractRecord ReadContract(CommonDiskRoutines& disk, qint64 n, QDate today);
QList<ContractRecord> ReadAllContracts(CommonDiskRoutines& disk);
CycleRecord ReadCycle(CommonDiskRoutines& disk, qint64 n);

} // namespace CustomerFiles
