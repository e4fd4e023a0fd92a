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
    {kServiceHistoryFile, ServiceHistoryRecord::kLength,
     PlaceOf(kServiceHistoryRecordFields, &ServiceHistoryRecord::AcctNo).offset},
    {kBillingHistoryFile, BillingHistoryRecord::kLength,
     PlaceOf(kBillingHistoryRecordFields, &BillingHistoryRecord::AcctNo).offset},
};

// A file as the purge of all found it when its journal was written: what it
// held then goes, and only that.
struct Seen
{
    qint64 size = 0; // -1: not noted, the whole file goes
    quint32 checksum = 0;
};

struct Purge
{
    bool all = false;
    QString account;
    Seen seen[std::size(kFiles)];
};

QByteArray description(const Purge& purge)
{
    WrittenLineWriter writer;
    writer.text(purge.all ? kAll : kAccount).text(purge.account);
    if (purge.all) {
        for (const Seen& seen : purge.seen)
            writer.integer(seen.size).integer(seen.checksum);
    }
    return writer.endLine().bytes();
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
    // A journal of the purge of all that notes no lengths (written before
    // they were noted) purges each file whole, as it was meant then.
    for (Seen& seen : purge.seen) {
        seen.size = reader.readInteger(-1);
        seen.checksum = quint32(reader.readInteger(0));
    }
    return purge;
}

std::optional<Seen> seenNow(CommonDiskRoutines& disk, const QString& name)
{
    if (!disk.FileIsPresent(name))
        return Seen();
    const std::optional<QByteArray> bytes = disk.ReadFile(name);
    if (!bytes)
        return std::nullopt;
    return Seen{bytes->size(), ChangeJournal::Checksum(*bytes)};
}

// The purge of all from one file: the records it held when the journal was
// written go, those a sibling appended since stay. Done once the file no
// longer begins with what the journal saw, so a repeat changes nothing.
bool purgeAllOf(CommonDiskRoutines& disk, const HistoryFile& file, const Seen& seen)
{
    if (!disk.FileIsPresent(file.name)) {
        // An old copy put back later would bring the purged history back.
        return disk.KillFile(CommonDiskRoutines::BackupName(file.name));
    }
    if (seen.size < 0)
        return disk.DeleteFileAndBackup(file.name);
    const std::optional<QByteArray> bytes = disk.ReadFile(file.name);
    if (!bytes)
        return false;
    if (seen.size == 0 || bytes->size() < seen.size ||
        ChangeJournal::Checksum(QByteArrayView(*bytes).first(seen.size)) != seen.checksum)
        return true;
    if (bytes->size() == seen.size)
        return disk.DeleteFileAndBackup(file.name);
    const qint64 purgedRecords = seen.size / file.length;
    disk.KillFile(kAccountsTempFile);
    return disk.CompactRecordFile(
        file.name, file.length,
        [purgedRecords](qint64 record, const QByteArray&) { return record > purgedRecords; },
        kAccountsTempFile);
}

// One file purged from what it holds now; purging it again changes
// nothing more.
bool purgeFile(CommonDiskRoutines& disk, int index, const Purge& purge)
{
    const HistoryFile& file = kFiles[index];
    if (purge.all)
        return purgeAllOf(disk, file, purge.seen[index]);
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
        if (!purgeFile(disk, i, purge))
            return {i, false};
        if (marking && !ChangeJournal::MarkDone(disk, i + 1))
            return {i, true};
    }
    return {};
}

} // namespace

ChangeJournal::Guarded Guards(const ChangeJournal::Entry&)
{
    ChangeJournal::Guarded files;
    for (const HistoryFile& file : kFiles)
        files.files.append(file.name);
    return files;
}

ChangeJournal::Outcome Repair(Program& program, const ChangeJournal::Entry& entry)
{
    using ChangeJournal::Outcome;
    const std::optional<Purge> purge = parse(entry.description);
    if (!purge)
        return Outcome::Contrary;
    // A purge asked for is never taken back (and its records cannot come
    // back): it is finished, also when it was given up.
    return purgeFrom(program.disk(), *purge, entry.stepsDone, !entry.undo).file < 0 ? Outcome::Done
                                                                                    : Outcome::Left;
}

namespace {

Result run(Program& program, Purge purge)
{
    CommonDiskRoutines& disk = program.disk();
    Result result;
    const auto describe = [&]() -> std::optional<QByteArray> {
        for (size_t i = 0; purge.all && i < std::size(kFiles); ++i) {
            const std::optional<Seen> seen = seenNow(disk, kFiles[i].name);
            if (!seen)
                return std::nullopt;
            purge.seen[i] = *seen;
        }
        return description(purge);
    };
    if (!ChangeJournal::Begin(program, kKind, describe)) {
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
    Purge purge;
    purge.account = account.trimmed();
    return run(program, purge);
}

Result PurgeAll(Program& program)
{
    Purge purge;
    purge.all = true;
    return run(program, purge);
}

} // namespace HistoryPurge
