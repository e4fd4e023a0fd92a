#include "customers/CustomerFileStore.h"

#include "foundation/CommonDiskRoutines.h"
#include "foundation/CustomerRecords.h"

namespace CustomerFileStore {

bool WriteRecord(CommonDiskRoutines& disk, const QString& fileName, int length, qint64 n,
                 const QByteArray& record, const QByteArray& filler, QString* error)
{
    disk.FileExists(fileName);
    RecordFile file = disk.OpenRandomFile(fileName, length);
    bool ok = file.isOpen();
    for (qint64 gap = file.count() + 1; ok && gap < n; ++gap)
        ok = file.write(gap, filler);
    ok = ok && file.write(n, record) && file.flush();
    if (!ok && error)
        *error = file.errorString();
    return ok;
}

bool DeleteCustomer(CommonDiskRoutines& disk, qint64 n)
{
    const auto allBut = [n](qint64 record, const QByteArray&) { return record != n; };
    if (!disk.CompactRecordFile(QString::fromLatin1(CustomerRecord::kFileName),
                                CustomerRecord::kLength, allBut,
                                QStringLiteral("/CUSTOMER.TMP")))
        return false;
    for (const auto& [name, length] :
         {std::pair{CycleRecord::kFileName, CycleRecord::kLength},
          std::pair{ContractRecord::kFileName, ContractRecord::kLength}}) {
        const QString fileName = QString::fromLatin1(name);
        if (disk.FileExists(fileName) && !disk.CompactRecordFile(fileName, length, allBut))
            return false;
    }
    return true;
}

} // namespace CustomerFileStore
