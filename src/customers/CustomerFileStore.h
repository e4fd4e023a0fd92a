#pragma once

#include <QByteArray>
#include <QString>

class CommonDiskRoutines;

// Writing the three parallel customer files. Readers are in
// foundation/CustomerRecords.h.
namespace CustomerFileStore {

// Writes one record at position n of a record file, pushed to the disk. A
// file shorter than n - 1 records is first padded with `filler` records, so a
// sibling program never reads a hole of zero bytes as a record. A missing
// file comes back from its backup copy first. False, with the reason in
// *error, when it could not be written.
bool WriteRecord(CommonDiskRoutines& disk, const QString& fileName, int length, qint64 n,
                 const QByteArray& record, const QByteArray& filler, QString* error = nullptr);

// Removes customer n from CustomerData.txt (through CUSTOMER.TMP), then from
// CycleInfo.txt and ContractInfo.txt (through TemporaryFile.txt), each file
// replaced in one step. A billing file that does not exist stays missing, so
// the next activation rebuilds it. False when a file could not be compacted;
// the files compacted before it stay compacted.
bool DeleteCustomer(CommonDiskRoutines& disk, qint64 n);

} // namespace CustomerFileStore
