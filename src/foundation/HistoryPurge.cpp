#include "foundation/HistoryPurge.h"

#include "foundation/ChangeJournal.h"
#include "foundation/CommonDiskRoutines.h"
#include "foundation/Cp1252.h"
#include "foundation/HistoryRecords.h"
#include "foundation/Program.h"
#include "foundation/WrittenLineReader.h"
#include "foundation/WrittenLineWriter.h"

#include <optional>

namespace HistoryPurge {

using namespace HistoryRecords;

namespace {

const QString kKind = QStringLiteral("HistoryPurge");
const QString kAll = QStringLiteral("All");
const QString kAccount = QStringLiteral("Account");

struct HistoryFile
{
    const QString& name;
    int length;
    int accountOffset;
};

// In the order they are purged; step n is the purge of file n.
const HistoryFile kFiles[] = {
    {kServiceHistoryFile, ServiceHistoryRecord::kLength, kServiceHistoryRecordFields[1].offset},
    {kBillingHistoryFile, BillingHistoryRecord::kLength, kBillingHistoryRecordFields[1].offset},
};

struct Purge
{
    bool all = false;
    QString account;
};

QByteArray description(const Purge& purge)
{
    return WrittenLineWriter()
        .text(purge.all ? kAll : kAccount)
        .text(purge.account)
        .endLine()
        .bytes();
}

std::optional<Purge> parse(const QByteArray& bytes)
{
    WrittenLineReader reader(bytes);
    const QString what = reader.readText();
    Purge purge;
    purge.all = what == kAll;
    purge.account = reader.readText();
    if (!purge.all && what != kAccount)
        return std::nullopt;
    return purge;
}

// One file purged from what it holds now; purging it again changes
// nothing more.
bool purgeFile(CommonDiskRoutines& disk, const HistoryFile& file, const Purge& purge)
{
    if (purge.all)
        return disk.DeleteFileAndBackup(file.name);
    // The kept records go to AccountsTemp.txt, which then replaces the file
    // in one step; they are copied as the sibling programs wrote them.
    disk.KillFile(kAccountsTempFile);
    return disk.CompactRecordFile(
        file.name, file.length,
        [&](qint64, const QByteArray& record) {
            return !SameAccount(
                Cp1252::decode(QByteArrayView(record).sliced(file.accountOffset, 25)),
                purge.account);
        },
        kAccountsTempFile);
}

// Where a purge stopped: the file that failed, and whether it was purged
// (only its mark failed).
struct Stop
{
    int file = -1; // -1: every file is purged and marked
    bool purged = false;
};

// The files from the one after `done` on, each marked unless the journal
// is an abandoned one (which takes no marks; each file is purged again).
Stop purgeFrom(CommonDiskRoutines& disk, const Purge& purge, int done, bool marking = true)
{
    for (int i = done; i < int(std::size(kFiles)); ++i) {
        if (!purgeFile(disk, kFiles[i], purge))
            return {i, false};
        if (marking && !ChangeJournal::MarkDone(disk, i + 1))
            return {i, true};
    }
    return {};
}

bool repair(Program& program, const ChangeJournal::Entry& entry)
{
    const std::optional<Purge> purge = parse(entry.description);
    // A purge asked for is never taken back (and its records cannot come
    // back): it is finished, also when it was given up.
    return !purge || purgeFrom(program.disk(), *purge, entry.stepsDone, !entry.undo).file < 0;
}

Result run(Program& program, const Purge& purge)
{
    RegisterRepair();
    CommonDiskRoutines& disk = program.disk();
    Result result;
    if (!ChangeJournal::Begin(program, kKind, description(purge))) {
        result.file = ChangeJournal::kJournalFile.mid(1);
        return result;
    }
    const Stop stop = purgeFrom(disk, purge, 0);
    if (stop.file < 0) {
        ChangeJournal::End(disk);
        result.outcome = Outcome::Purged;
        return result;
    }
    result.file = kFiles[stop.file].name.mid(1);
    // A file is purged whole or not at all: a failure at the first one left
    // both as they were.
    if (stop.file == 0 && !stop.purged) {
        ChangeJournal::End(disk);
        return result;
    }
    // The account is purged from one file: the rest is finished by the next
    // change or the next start.
    result.outcome = Outcome::Unfinished;
    return result;
}

} // namespace

Result PurgeAccount(Program& program, const QString& account)
{
    return run(program, {false, account.trimmed()});
}

Result PurgeAll(Program& program)
{
    return run(program, {true, QString()});
}

void RegisterRepair()
{
    ChangeJournal::RegisterKind(kKind, repair);
}

} // namespace HistoryPurge
