#include "foundation/SlipFiles.h"

#include "foundation/Program.h"
#include "foundation/TextForms.h"

#include <QFile>

#include <optional>

namespace DarivadiradUniqueRoutines {

const QString& SlipFileName(SlipFile file)
{
    return file == Meetings ? kMeetingsFile : kSlipsFile;
}

std::optional<SlipFile> SlipFileNamed(QStringView name)
{
    if (name == kSlipsFile)
        return Slips;
    if (name == kMeetingsFile)
        return Meetings;
    return std::nullopt;
}

RecordFile OpenSlipFile(Program& program, const QString& name)
{
    program.disk().FileExistsOrRestore(name);
    RecordFile file = program.disk().OpenRandomFile(name, SlipRecord::kLength);
    program.vars().gRecCount = file.count();
    return file;
}

bool AppendSlipRecord(Program& program, const QString& name)
{
    RecordFile file = OpenSlipFile(program, name);
    return file.write(program.vars().gRecCount + 1, program.vars().gSlip.toBytes()) && file.flush();
}

bool PurgeOldMeetings(Program& program)
{
    CommonDiskRoutines& disk = program.disk();
    if (!disk.FileExistsOrRestore(kMeetingsFile))
        return true;
    {
        const RecordFile meetings = OpenSlipFile(program, kMeetingsFile);
        if (program.vars().gRecCount < 1)
            return true;
    }
    const QDate today = program.clock().today();
    const auto stays = [today](const QByteArray& record) {
        const QDate date =
            TextForms::parseShortDate(SlipRecord::fieldBytes(record, &SlipRecord::EventDate));
        return !date.isValid() || date >= today;
    };

    // Most start-ups find no meeting in the past, and a rewrite would give
    // back the same bytes: the file is then left alone, and only its backup
    // copy goes, as it goes with every rewrite. A file that does not end on
    // a whole record is rewritten, which completes its last record. The file
    // is read in blocks up to its first past meeting, so a purge that finds
    // one early does not read the file twice.
    if (QFile file(disk.Resolve(kMeetingsFile));
        file.open(QIODevice::ReadOnly) && file.size() % SlipRecord::kLength == 0) {
        constexpr qint64 kBlock = qint64(SlipRecord::kLength) * 4096;
        bool allStay = true;
        qint64 read = 0;
        const qint64 size = file.size();
        while (allStay && read < size) {
            const QByteArray block = file.read(qMin(kBlock, size - read));
            if (block.isEmpty() || block.size() % SlipRecord::kLength != 0) {
                allStay = false;
                break;
            }
            read += block.size();
            for (qsizetype at = 0; allStay && at < block.size(); at += SlipRecord::kLength)
                allStay =
                    stays(QByteArray::fromRawData(block.constData() + at, SlipRecord::kLength));
        }
        if (allStay)
            return disk.KillFile(CommonDiskRoutines::BackupName(kMeetingsFile));
    }

    return disk.CompactRecordFile(
        kMeetingsFile, SlipRecord::kLength,
        [&stays](qint64, const QByteArray& record) { return stays(record); });
}

qint64 FindSlipRecord(const QByteArray& content, const QByteArray& record, qint64 hint)
{
    const int length = SlipRecord::kLength;
    const qint64 count = RecordFile::countFor(content.size(), length);
    auto at = [&](qint64 n) {
        QByteArray r = content.mid((n - 1) * length, length);
        return r.append(QByteArray(length - r.size(), ' '));
    };
    if (hint >= 1 && hint <= count && at(hint) == record)
        return hint;
    for (qint64 n = 1; n <= count; ++n) {
        if (at(n) == record)
            return n;
    }
    return 0;
}

bool HoldsSlipRecord(Program& program, const QString& name, const QByteArray& record)
{
    if (!program.disk().FileExistsOrRestore(name))
        return false;
    const std::optional<QByteArray> content = program.disk().ReadFile(name);
    return content && FindSlipRecord(*content, record, 0) > 0;
}

SlipRecordRemoval TakeOutSlipRecord(Program& program, const QString& name, const QByteArray& record,
                                    qint64 recordNo)
{
    CommonDiskRoutines& disk = program.disk();
    if (!disk.FileExistsOrRestore(name))
        return SlipRecordRemoval::NotHeld;
    const std::optional<QByteArray> content = disk.ReadFile(name);
    if (!content)
        return SlipRecordRemoval::Unreadable;
    const qint64 target = FindSlipRecord(*content, record, recordNo);
    if (target == 0)
        return SlipRecordRemoval::NotHeld;
    // The last stored slip takes its file with it: the menu offers the
    // stored slips while the file is there.
    if (name == kUnscheduledSlipsFile &&
        RecordFile::countFor(content->size(), SlipRecord::kLength) == 1)
        return disk.DeleteFileAndBackup(name) ? SlipRecordRemoval::Removed
                                              : SlipRecordRemoval::NotDeleted;
    return disk.CompactRecordFile(name, SlipRecord::kLength,
                                  [target](qint64 n, const QByteArray&) { return n != target; })
               ? SlipRecordRemoval::Removed
               : SlipRecordRemoval::NotCompacted;
}

bool RemoveSlipRecord(Program& program, const QString& name, const QByteArray& record,
                      qint64 recordNo)
{
    const SlipRecordRemoval removal = TakeOutSlipRecord(program, name, record, recordNo);
    return removal == SlipRecordRemoval::Removed || removal == SlipRecordRemoval::NotHeld;
}

} // namespace DarivadiradUniqueRoutines
