#include "foundation/CustomerFileStore.h"

#include "foundation/ChangeJournal.h"
#include "foundation/CommonDiskRoutines.h"
#include "foundation/CustomerRecords.h"
#include "foundation/Program.h"
#include "foundation/SafeFile.h"
#include "foundation/WrittenLineReader.h"
#include "foundation/WrittenLineWriter.h"

#include <QFile>

#include <array>
#include <optional>

namespace CustomerFileStore {

namespace {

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

QByteArray fillerFor(const File& file, QDate today)
{
    if (file.length == ContractRecord::kLength)
        return ContractRecord::defaults(today).toBytes();
    if (file.length == CycleRecord::kLength)
        return CycleRecord::defaults().toBytes();
    return CustomerRecord().toBytes();
}

// The steps of an add and of a delete, marked in the journal as each is done.
enum AddStep
{
    ContractWritten = 1,
    CycleWritten,
    CustomerWritten,
};
enum DeleteStep
{
    CustomerReplaced = 1, // then ContractReplaced, CycleReplaced: one per file of kFiles
    BackupsRefreshed = 4,
};

// A file's content as a delete found it when it made the file's copy: the
// copy replaces the file only while the file is still so, else the record
// is taken out of what the file holds now (another program may have
// written it since).
struct Seen
{
    bool copied = false;
    qint64 size = 0;
    quint32 checksum = 0;
};

std::optional<Seen> seenNow(CommonDiskRoutines& disk, const char* fileName)
{
    Seen seen;
    const QString file = name(fileName);
    if (!disk.FileIsPresent(file))
        return seen;
    const std::optional<QByteArray> content = disk.ReadFile(file);
    if (!content)
        return std::nullopt;
    seen.size = content->size();
    seen.checksum = ChangeJournal::Checksum(*content);
    return seen;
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
    disk.FileExistsOrRestore(fileName);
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

struct DeleteJournal
{
    qint64 n = 0;
    std::array<Seen, 3> seen;
};

QByteArray deleteDescription(const DeleteJournal& d)
{
    WrittenLineWriter writer;
    writer.integer(d.n).endLine();
    for (const Seen& seen : d.seen)
        writer.flag(seen.copied).integer(seen.size).integer(seen.checksum).endLine();
    return writer.bytes();
}

std::optional<DeleteJournal> parseDelete(const QByteArray& bytes)
{
    WrittenLineReader reader(bytes);
    DeleteJournal d;
    d.n = reader.readInteger(0);
    for (Seen& seen : d.seen) {
        seen.copied = reader.readFlag(false);
        seen.size = reader.readInteger(-1);
        seen.checksum = quint32(reader.readInteger(-1));
        if (seen.size < 0)
            return std::nullopt;
    }
    if (d.n < 1)
        return std::nullopt;
    return d;
}

// The delete past its journal, from the step after `done`: each copy still
// beside its file replaces it (a copy that is gone has replaced it already),
// the mirror's copies follow.
bool finishDelete(CommonDiskRoutines& disk, const DeleteJournal& d, int done)
{
    const auto allBut = [n = d.n](qint64 record, const QByteArray&) { return record != n; };
    for (int i = 0; i < int(kFiles.size()); ++i) {
        if (done >= CustomerReplaced + i)
            continue;
        const File& file = kFiles[size_t(i)];
        const QString copy = name(file.copyName);
        const Seen& seen = d.seen[size_t(i)];
        if (seen.copied && disk.FileIsPresent(copy)) {
            const std::optional<Seen> now = seenNow(disk, file.fileName);
            if (!now)
                return false;
            bool replaced = false;
            if (now->size == seen.size && now->checksum == seen.checksum) {
                replaced = disk.ReplaceFile(copy, name(file.fileName));
            } else {
                // Changed since its copy was made: the record leaves what the
                // file holds now, and the older copy goes.
                replaced = disk.CompactRecordFile(name(file.fileName), file.length, allBut) &&
                           disk.KillFile(copy);
            }
            if (!replaced)
                return false;
        }
        if (!ChangeJournal::MarkDone(disk, CustomerReplaced + i))
            return false;
    }
    if (done < BackupsRefreshed) {
        // A copy older than the delete would bring the deleted customer back
        // in one file and not in the others, shifting every later customer's
        // billing records. Where it cannot be refreshed it goes.
        for (const char* fileName : {CustomerRecord::kFileName, ContractRecord::kFileName}) {
            const QString file = name(fileName);
            if (!disk.BackupFile(file) && !disk.KillFile(CommonDiskRoutines::BackupName(file)))
                return false;
        }
    }
    return true;
}

struct AddJournal
{
    qint64 n = 0;
    qint64 contractBefore = 0;
    qint64 cycleBefore = 0;
};

QByteArray addDescription(const AddJournal& a)
{
    return WrittenLineWriter()
        .integer(a.n)
        .integer(a.contractBefore)
        .integer(a.cycleBefore)
        .endLine()
        .bytes();
}

std::optional<AddJournal> parseAdd(const QByteArray& bytes)
{
    WrittenLineReader reader(bytes);
    AddJournal a;
    a.n = reader.readInteger(0);
    a.contractBefore = reader.readInteger(-1);
    a.cycleBefore = reader.readInteger(-1);
    if (a.n < 1 || a.contractBefore < 0 || a.cycleBefore < 0)
        return std::nullopt;
    return a;
}

// Every file back to its length before the add: nothing of the new customer
// stays, not even a torn record.
bool takeBackAdd(CommonDiskRoutines& disk, const AddJournal& a)
{
    return disk.TruncateFile(name(CustomerRecord::kFileName),
                             (a.n - 1) * CustomerRecord::kLength) &&
           disk.TruncateFile(name(ContractRecord::kFileName), a.contractBefore) &&
           disk.TruncateFile(name(CycleRecord::kFileName), a.cycleBefore);
}

// An add past its journal. The customer record is written last, so the
// customer file says whether the add took place: when the record is there
// whole the customer is kept with its billing records; otherwise every file
// goes back to its length before the add.
bool finishAdd(CommonDiskRoutines& disk, const AddJournal& a, const ChangeJournal::Entry& entry,
               QDate today)
{
    if (entry.stepsDone >= CustomerWritten)
        return true;
    if (!entry.undo &&
        disk.FileSize(name(CustomerRecord::kFileName)) >= a.n * CustomerRecord::kLength)
        return padBilling(disk, a.n, today);
    return takeBackAdd(disk, a);
}

// The customer the window loaded, written where it is now, and only what
// changed of it.
Stored storeInPlace(CommonDiskRoutines& disk, qint64 n, const QString& acctNo,
                    const Records& records, QDate today, QString* error)
{
    const QString customers = name(CustomerRecord::kFileName);
    RecordFile file = disk.OpenRandomFile(customers, CustomerRecord::kLength);
    if (!file.isOpen()) {
        if (error)
            *error = file.errorString();
        return {};
    }
    // Another program that added or removed a customer before this one has
    // moved it: record n is then somebody else.
    const QByteArray stored = file.read(n);
    if (stored.isEmpty() || TrimmedField(CustomerRecord::fromBytes(stored).AcctNo) != acctNo)
        return {Stored::Moved, n};
    // Read as the window reads it, so only a change of the record counts.
    if (!records.loaded.isEmpty() && CustomerRecord::fromBytes(stored).toBytes() != records.loaded)
        return {Stored::Changed, n};
    const QByteArray& customer = records.customer;
    if (stored != customer.leftJustified(CustomerRecord::kLength, ' ', true) &&
        !(file.write(n, customer) && file.flush())) {
        if (error)
            *error = file.errorString();
        return {};
    }
    file.close();
    // The billing records are the sibling programs' to change; a file that
    // falls short of this customer gets default records up to it, so the
    // three stay parallel.
    if (!padBilling(disk, n, today)) {
        if (error)
            *error = QStringLiteral("The billing files could not be completed.");
        return {};
    }
    return {Stored::Saved, n};
}

} // namespace

ChangeJournal::Outcome RepairAdd(Program& program, const ChangeJournal::Entry& entry)
{
    using ChangeJournal::Outcome;
    const std::optional<AddJournal> a = parseAdd(entry.description);
    if (!a)
        return Outcome::Contrary;
    return finishAdd(program.disk(), *a, entry, program.clock().today()) ? Outcome::Done
                                                                         : Outcome::Left;
}

ChangeJournal::Outcome RepairDelete(Program& program, const ChangeJournal::Entry& entry)
{
    using ChangeJournal::Outcome;
    const std::optional<DeleteJournal> d = parseDelete(entry.description);
    if (!d)
        return Outcome::Contrary;
    return finishDelete(program.disk(), *d, entry.stepsDone) ? Outcome::Done : Outcome::Left;
}

ChangeJournal::Guarded Files()
{
    ChangeJournal::Guarded files;
    for (const File& file : kFiles)
        files.files << name(file.fileName) << name(file.copyName);
    return files;
}

Stored Store(Program& program, qint64 n, const QString& acctNo, const Records& records,
             QString* error)
{
    CommonDiskRoutines& disk = program.disk();
    const QDate today = program.clock().today();
    // A pending change (a delete a failed write left) moves the records: it
    // is finished before anything here is measured or written.
    if (!ChangeJournal::Settle(program, Files())) {
        if (error)
            *error = QStringLiteral("A change of the Customer Files that was under way could "
                                    "not be completed.");
        return {};
    }
    const QString customers = name(CustomerRecord::kFileName);
    disk.FileExistsOrRestore(customers);
    if (disk.FileSize(name(CustomerRecord::kFileName)) % CustomerRecord::kLength != 0) {
        // Written after a half record, the customer would land inside it.
        if (error)
            *error = QStringLiteral("CustomerData.txt ends in an incomplete record.");
        return {};
    }
    if (n >= 1)
        return storeInPlace(disk, n, acctNo, records, today, error);

    // A new customer, right after the last one.
    AddJournal add;
    const auto describe = [&]() -> std::optional<QByteArray> {
        add.n = CustomerFiles::CustomerCount(disk) + 1;
        disk.FileExistsOrRestore(name(ContractRecord::kFileName));
        add.contractBefore = disk.FileSize(name(ContractRecord::kFileName));
        add.cycleBefore = disk.FileSize(name(CycleRecord::kFileName));
        return addDescription(add);
    };
    if (!ChangeJournal::Begin(program, kAddKind, describe)) {
        if (error)
            *error = QStringLiteral("The change could not be prepared.");
        return {};
    }
    const auto step = [&](const QString& fileName, int length, const QByteArray& record,
                          const QByteArray& filler, int done) {
        return WriteRecord(disk, fileName, length, add.n, record, filler, error) &&
               ChangeJournal::MarkDone(disk, done);
    };
    if (step(name(ContractRecord::kFileName), ContractRecord::kLength, records.contract,
             fillerFor(kFiles[1], today), ContractWritten) &&
        step(name(CycleRecord::kFileName), CycleRecord::kLength, records.cycle,
             fillerFor(kFiles[2], today), CycleWritten) &&
        step(customers, CustomerRecord::kLength, records.customer, QByteArray(), CustomerWritten)) {
        ChangeJournal::End(disk);
        return {Stored::Saved, add.n};
    }
    if (disk.FileSize(name(CustomerRecord::kFileName)) >= add.n * CustomerRecord::kLength) {
        // Stored whole, only its mark failed: should it fail again, the
        // journal stays, and start-up finds the customer there and keeps it.
        if (ChangeJournal::MarkDone(disk, CustomerWritten))
            ChangeJournal::End(disk);
        return {Stored::Saved, add.n};
    }
    // Nothing of the new customer stays; should that fail too, start-up
    // takes it back by the abandoned journal.
    if (takeBackAdd(disk, add))
        ChangeJournal::End(disk);
    else
        ChangeJournal::Abandon(disk);
    if (error && error->isEmpty())
        *error = QStringLiteral("The customer files could not be written.");
    return {};
}

Deletion DeleteCustomer(Program& program, qint64 n)
{
    CommonDiskRoutines& disk = program.disk();
    const auto allBut = [n](qint64 record, const QByteArray&) { return record != n; };
    DeleteJournal d;
    d.n = n;
    // The copies below are this delete's only once no change left pending
    // guards the customer files: a waiting delete's copies are its own.
    if (!ChangeJournal::Settle(program, Files()))
        return Deletion::NotDeleted;
    // The copies are made of the files as a pending change leaves them.
    const auto describe = [&]() -> std::optional<QByteArray> {
        // Copies left by a delete that never took effect are not this one's.
        if (!removeCopies(disk))
            return std::nullopt;
        for (size_t i = 0; i < kFiles.size(); ++i) {
            const File& file = kFiles[i];
            const QString fileName = name(file.fileName);
            // The customer file is always compacted; a billing file only when
            // it is there (FileExistsOrRestore brings it back from its copy
            // first).
            if (file.length != CustomerRecord::kLength && !disk.FileExistsOrRestore(fileName))
                continue;
            // What the file held is noted from the very bytes the copy was
            // made of: a sibling's write just before is then never taken for
            // ours.
            CommonDiskRoutines::SourceRead read;
            if (!disk.WriteCompactedCopy(fileName, file.length, allBut, name(file.copyName), &read))
                return std::nullopt;
            d.seen[i] = {true, read.size, read.checksum};
        }
        // The copies' names reach the disk before the journal that relies on
        // them: after a power cut a journal never names a copy that is not
        // there.
        if (!SafeFile::syncFolder(disk.programFolder()))
            return std::nullopt;
        return deleteDescription(d);
    };
    if (!ChangeJournal::Begin(program, kDeleteKind, describe)) {
        removeCopies(disk);
        return Deletion::NotDeleted;
    }
    // From here on the delete takes place: what a failure or a crash leaves
    // undone, start-up finishes.
    if (!finishDelete(disk, d, 0))
        return Deletion::Pending;
    ChangeJournal::End(disk);
    return Deletion::Deleted;
}

bool RemoveLeftCopies(CommonDiskRoutines& disk)
{
    // Copies beside the files with no change under way belong to a delete
    // that stopped before its journal: its files are untouched.
    if (!ChangeJournal::Pending(disk))
        return removeCopies(disk);
    return true;
}

qint64 CompletePartialCustomer(CommonDiskRoutines& disk, QDate today)
{
    const qint64 size = disk.FileSize(name(CustomerRecord::kFileName));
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
