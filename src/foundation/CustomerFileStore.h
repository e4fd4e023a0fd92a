#pragma once

#include "foundation/ChangeJournal.h"

#include <QByteArray>
#include <QDate>
#include <QString>

class CommonDiskRoutines;
class Program;

// Writing the three parallel customer files: record n of CustomerData.txt,
// ContractInfo.txt and CycleInfo.txt belongs to customer n. Readers are in
// foundation/CustomerRecords.h. The order of every write, and what start-up
// does after a crash, is in foundation/WriteOrder.md ("customer add and
// delete").
namespace CustomerFileStore {

// The compacted files of a delete, complete before any of them replaces its
// file.
inline constexpr char kCustomerCopy[] = "/CUSTOMER.TMP";
inline constexpr char kContractCopy[] = "/CONTRACT.TMP";
inline constexpr char kCycleCopy[] = "/CYCLE.TMP";

// Customer n as three records, already encoded.
struct Records
{
    QByteArray customer;
    QByteArray contract;
    QByteArray cycle;
    // Customer n as it was read for the window (a store in place): a record
    // changed since is not written over.
    QByteArray loaded;
};

// What Store made of a customer.
struct Stored
{
    enum Kind
    {
        Failed,  // nothing could be stored (the reason in *error)
        Saved,   // stored as `record`
        Moved,   // record n no longer holds the customer loaded: nothing written
        Changed, // record n was changed since it was loaded: nothing written
    };
    Kind kind = Failed;
    qint64 record = 0;
};

// Stores a customer.
// A new customer (n < 1) goes right after the last customer the file holds
// now, whatever count the window took: its contract and cycle records first,
// the customer record last, under the change journal, so a crash or a failed
// write leaves either no new customer and the billing files as they were, or
// the whole customer. A change left pending is finished first (through the
// journal's one way in): while one is, nothing is stored.
// A customer loaded from record n is written in place, and only what changed:
// its customer record when it differs from the stored one, never its contract
// and cycle records, which the sibling programs change while the customer is
// on screen (a billing file shorter than n gets default records up to n).
// First record n must still hold acctNo, the account number the customer
// was loaded with: when another program added or removed a customer before
// it meanwhile, nothing is written and the answer is Moved. Then record n
// must still be `loaded` (when given): when another program has changed it
// since (a restore, a hand edit), nothing is written and the answer is
// Changed, so only what the user changed is ever stored.
Stored Store(Program& program, qint64 n, const QString& acctNo, const Records& records,
             QString* error = nullptr);

// Removes customer n from the three files together: each compacted file is
// written beside its file, then, under the journal, all of them replace
// their files and the backup mirror's copies of CustomerData.txt and
// ContractInfo.txt are refreshed from the new files, so a copy restored
// later is parallel with the others. A billing file that does not exist
// stays missing, so the next activation rebuilds it.
enum class Deletion
{
    Deleted,
    NotDeleted, // nothing was changed
    Pending,    // under way, a write failed: start-up finishes it
};
Deletion DeleteCustomer(Program& program, qint64 n);

// The journal's kinds of an add and a delete, and their repairs
// (ChangeKinds.cpp).
inline const QString kAddKind = QStringLiteral("CustomerAdd");
inline const QString kDeleteKind = QStringLiteral("CustomerDelete");
// The files a customer add or delete writes, and every store of a customer:
// what a pending one guards, whatever step it reached.
ChangeJournal::Guarded Files();
ChangeJournal::Outcome RepairAdd(Program& program, const ChangeJournal::Entry& entry);
ChangeJournal::Outcome RepairDelete(Program& program, const ChangeJournal::Entry& entry);

// Start-up, after the pending change is finished: copies a delete left
// beside the files before its journal was written (so it never took effect)
// are removed. False when one of them stays.
bool RemoveLeftCopies(CommonDiskRoutines& disk);

// A CustomerData.txt whose length is not a whole number of records ends in a
// record a crash or another program left half written. Its bytes are kept:
// the record is completed with blanks, so it shows as a customer the user can
// mend or delete, and no later add writes over it; the billing files get
// default records up to it. Answers that record's number, or 0 when the file
// was whole; -1 when it could not be completed (the file is then left as it
// was).
qint64 CompletePartialCustomer(CommonDiskRoutines& disk, QDate today);

} // namespace CustomerFileStore
