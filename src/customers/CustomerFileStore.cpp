#include "customers/CustomerFileStore.h"

#include "foundation/CommonDiskRoutines.h"
#include "foundation/CustomerRecords.h"
#include "foundation/PlainLines.h"
#include "foundation/SafeFile.h"

#include <QFile>
#include <QFileInfo>

#include <array>

namespace CustomerFileStore {

namespace {

const QString kAdd = QStringLiteral("Add");
const QString kDelete = QStringLiteral("Delete");

QString name(const char* fileName)
{
    return QString::fromLatin1(fileName);
}

// The three files, each with the copy a delete writes beside it.
struct File
{
    const char* fileName;
    int length;
    const char* copyName;
};
constexpr std::array<File, 3> kFiles{{
    {CustomerRecord::kFileName, CustomerRecord::kLength, kCustomerCopy},
    {ContractRecord::kFileName, ContractRecord::kLength, kContractCopy},
    {CycleRecord::kFileName, CycleRecord::kLength, kCycleCopy},
}};

// The length of a file in bytes; 0 when it is not there.
qint64 sizeOf(const CommonDiskRoutines& disk, const char* fileName)
{
    const QFileInfo info(disk.Resolve(name(fileName)));
    return info.isFile() ? info.size() : 0;
}

QByteArray fillerFor(const File& file, QDate today)
{
    if (file.length == ContractRecord::kLength)
        return ContractRecord::defaults(today).toBytes();
    if (file.length == CycleRecord::kLength)
        return CycleRecord::defaults().toBytes();
    return CustomerRecord().toBytes();
}

bool writeJournal(CommonDiskRoutines& disk, const QStringList& lines)
{
    return disk.OverwriteFile(name(kJournal), PlainLines::write(lines));
}

bool removeJournal(CommonDiskRoutines& disk)
{
    return disk.KillFile(name(kJournal));
}

bool removeCopies(CommonDiskRoutines& disk)
{
    bool removed = true;
    for (const File& file : kFiles)
        removed = disk.KillFile(name(file.copyName)) && removed;
    return removed;
}

// Writes one record at position n of a record file, pushed to the disk. A
// file shorter than n - 1 records is first padded with `filler` records, so a
// sibling program never reads a hole of zero bytes as a record. A missing
// file comes back from its backup copy first.
bool WriteRecord(CommonDiskRoutines& disk, const QString& fileName, int length, qint64 n,
                 const QByteArray& record, const QByteArray& filler, QString* error = nullptr)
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

// The billing files get default records up to customer n where they are
// shorter; a missing one stays missing (the window rebuilds it).
bool padBilling(CommonDiskRoutines& disk, qint64 n, QDate today)
{
    bool padded = true;
    for (const File& file : {kFiles[1], kFiles[2]}) {
        const QString fileName = name(file.fileName);
        if (!disk.FileIsPresent(fileName))
            continue;
        const QByteArray filler = fillerFor(file, today);
        if (disk.RecordCount(fileName, file.length) < n)
            padded = WriteRecord(disk, fileName, file.length, n, filler, filler) && padded;
    }
    return padded;
}

// The delete past its journal: every copy still beside its file replaces it,
// the mirror's copies follow, and the journal goes.
bool finishDelete(CommonDiskRoutines& disk)
{
    for (const File& file : kFiles) {
        const QString copy = name(file.copyName);
        if (disk.FileIsPresent(copy) && !disk.ReplaceFile(copy, name(file.fileName)))
            return false;
    }
    // A copy older than the delete would bring the deleted customer back in
    // one file and not in the others, shifting every later customer's
    // billing records. Where it cannot be refreshed it goes.
    for (const char* fileName : {CustomerRecord::kFileName, ContractRecord::kFileName}) {
        const QString file = name(fileName);
        if (!disk.BackupFile(file))
            disk.KillFile(CommonDiskRoutines::BackupName(file));
    }
    return removeJournal(disk);
}

// An add past its journal. The customer record is written last, so the
// customer file says whether the add took place: when it reached the file
// (even torn) the customer is kept, completed with blanks, with its billing
// records; when it did not, the billing files go back to their lengths
// before the add.
bool finishAdd(CommonDiskRoutines& disk, const QStringList& journal, QDate today, bool* undone)
{
    bool ok = journal.size() >= 4;
    const qint64 n = ok ? journal.at(1).toLongLong(&ok) : 0;
    bool contractOk = false;
    bool cycleOk = false;
    const qint64 contractBefore = ok ? journal.at(2).toLongLong(&contractOk) : 0;
    const qint64 cycleBefore = ok ? journal.at(3).toLongLong(&cycleOk) : 0;
    if (!ok || !contractOk || !cycleOk || n < 1)
        return removeJournal(disk); // not one this program wrote: nothing to undo
    const qint64 stored = sizeOf(disk, CustomerRecord::kFileName);
    if (stored > (n - 1) * CustomerRecord::kLength) {
        *undone = false;
        return CompletePartialCustomer(disk, today) >= 0 && padBilling(disk, n, today) &&
               removeJournal(disk);
    }
    *undone = true;
    return disk.TruncateFile(name(ContractRecord::kFileName), contractBefore) &&
           disk.TruncateFile(name(CycleRecord::kFileName), cycleBefore) && removeJournal(disk);
}

// The customer the window loaded, written where it is now, and only what
// changed of it.
qint64 storeInPlace(CommonDiskRoutines& disk, qint64 n, const QString& acctNo,
                    const QByteArray& customer, QDate today, QString* error)
{
    const QString customers = name(CustomerRecord::kFileName);
    RecordFile file = disk.OpenRandomFile(customers, CustomerRecord::kLength);
    if (!file.isOpen()) {
        if (error)
            *error = file.errorString();
        return 0;
    }
    // Another program that added or removed a customer before this one has
    // moved it: record n is then somebody else.
    const QByteArray stored = file.read(n);
    if (stored.isEmpty() || TrimmedField(CustomerRecord::fromBytes(stored).AcctNo) != acctNo)
        return kMoved;
    if (stored != customer.leftJustified(CustomerRecord::kLength, ' ', true) &&
        !(file.write(n, customer) && file.flush())) {
        if (error)
            *error = file.errorString();
        return 0;
    }
    file.close();
    // The billing records are the sibling programs' to change; a file that
    // falls short of this customer gets default records up to it, so the
    // three stay parallel.
    if (!padBilling(disk, n, today)) {
        if (error)
            *error = QStringLiteral("The billing files could not be completed.");
        return 0;
    }
    return n;
}

} // namespace

qint64 Store(CommonDiskRoutines& disk, qint64 n, const QString& acctNo, const Records& records,
             QDate today, QString* error)
{
    const QString customers = name(CustomerRecord::kFileName);
    disk.FileExists(customers);
    if (sizeOf(disk, CustomerRecord::kFileName) % CustomerRecord::kLength != 0) {
        // Written after a half record, the customer would land inside it.
        if (error)
            *error = QStringLiteral("CustomerData.txt ends in an incomplete record.");
        return 0;
    }
    const qint64 count = CustomerFiles::CustomerCount(disk);
    const auto writeAll = [&](qint64 at) {
        return WriteRecord(disk, name(ContractRecord::kFileName), ContractRecord::kLength, at,
                           records.contract, fillerFor(kFiles[1], today), error) &&
               WriteRecord(disk, name(CycleRecord::kFileName), CycleRecord::kLength, at,
                           records.cycle, fillerFor(kFiles[2], today), error) &&
               WriteRecord(disk, customers, CustomerRecord::kLength, at, records.customer,
                           QByteArray(), error);
    };
    if (n >= 1)
        return storeInPlace(disk, n, acctNo, records.customer, today, error);

    // A new customer, right after the last one.
    const qint64 at = count + 1;
    disk.FileExists(name(ContractRecord::kFileName));
    const qint64 contractBefore = sizeOf(disk, ContractRecord::kFileName);
    const qint64 cycleBefore = sizeOf(disk, CycleRecord::kFileName);
    if (!writeJournal(disk, {kAdd, QString::number(at), QString::number(contractBefore),
                             QString::number(cycleBefore)})) {
        if (error)
            *error = QStringLiteral("The change could not be prepared.");
        return 0;
    }
    if (writeAll(at)) {
        // The customer is stored; a journal left behind only finishes it again.
        removeJournal(disk);
        return at;
    }
    // Nothing of the new customer stays; should that fail too, start-up
    // takes it back by the journal.
    if (disk.TruncateFile(customers, count * CustomerRecord::kLength) &&
        disk.TruncateFile(name(ContractRecord::kFileName), contractBefore) &&
        disk.TruncateFile(name(CycleRecord::kFileName), cycleBefore))
        removeJournal(disk);
    return 0;
}

bool DeleteCustomer(CommonDiskRoutines& disk, qint64 n)
{
    // Copies left by a delete that never took effect are not this one's.
    if (!removeCopies(disk))
        return false;
    const auto allBut = [n](qint64 record, const QByteArray&) { return record != n; };
    bool written = true;
    for (const File& file : kFiles) {
        const QString fileName = name(file.fileName);
        // The customer file is always compacted; a billing file only when it
        // is there (FileExists brings it back from its copy first).
        if (file.length != CustomerRecord::kLength && !disk.FileExists(fileName))
            continue;
        written = written &&
                  disk.WriteCompactedCopy(fileName, file.length, allBut, name(file.copyName));
    }
    if (!written || !writeJournal(disk, {kDelete, QString::number(n)})) {
        removeCopies(disk);
        return false;
    }
    // From here on the delete takes place: what a crash leaves undone,
    // start-up finishes.
    finishDelete(disk);
    return true;
}

Repair RepairAfterCrash(CommonDiskRoutines& disk, QDate today)
{
    Repair repair;
    const QString journalName = name(kJournal);
    if (!disk.FileIsPresent(journalName)) {
        // A delete that stopped before its journal: its files are untouched.
        if (!removeCopies(disk))
            repair.failed = true;
        return repair;
    }
    const std::optional<QByteArray> content = disk.ReadFile(journalName);
    if (!content) {
        repair.failed = true;
        return repair;
    }
    const QStringList journal = PlainLines::read(*content);
    const QString change = journal.value(0);
    bool done = false;
    if (change == kDelete) {
        done = finishDelete(disk);
        repair.deleteCompleted = done;
    } else if (change == kAdd) {
        bool undone = false;
        done = finishAdd(disk, journal, today, &undone);
        repair.addUndone = done && undone;
        repair.addCompleted = done && !undone;
    } else {
        done = removeJournal(disk);
    }
    repair.failed = !done;
    return repair;
}

qint64 CompletePartialCustomer(CommonDiskRoutines& disk, QDate today)
{
    const qint64 size = sizeOf(disk, CustomerRecord::kFileName);
    const qint64 rest = size % CustomerRecord::kLength;
    if (rest == 0)
        return 0;
    const qint64 n = size / CustomerRecord::kLength + 1;
    // Only blanks are added after the bytes the record has.
    QFile customers(disk.Resolve(name(CustomerRecord::kFileName)));
    if (!customers.open(QIODevice::WriteOnly | QIODevice::Append))
        return -1;
    const QByteArray blanks(CustomerRecord::kLength - rest, ' ');
    if (customers.write(blanks) != blanks.size() || !SafeFile::syncToDisk(customers))
        return -1;
    customers.close();
    return padBilling(disk, n, today) ? n : -1;
}

} // namespace CustomerFileStore
