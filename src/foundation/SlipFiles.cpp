#include "foundation/SlipFiles.h"

#include "foundation/Program.h"
#include "foundation/TextForms.h"

#include <QFile>

#include <optional>

namespace DarivadiradUniqueRoutines {

RecordFile OpenSlipFile(Program& program, const QString& name)
{
    program.disk().FileExists(name);
    RecordFile file = program.disk().OpenRandomFile(name, SlipRecord::Length);
    program.vars().gRecCount = file.count();
    return file;
}

bool AppendSlipRecord(Program& program, const QString& name)
{
    RecordFile file = OpenSlipFile(program, name);
    return file.write(program.vars().gRecCount + 1, program.vars().gSlip.encode()) && file.flush();
}

bool PurgeOldMeetings(Program& program)
{
    CommonDiskRoutines& disk = program.disk();
    if (!disk.FileExists(kMeetingsFile))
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
        file.open(QIODevice::ReadOnly) && file.size() % SlipRecord::Length == 0) {
        constexpr qint64 kBlock = qint64(SlipRecord::Length) * 4096;
        bool allStay = true;
        qint64 read = 0;
        const qint64 size = file.size();
        while (allStay && read < size) {
            const QByteArray block = file.read(qMin(kBlock, size - read));
            if (block.isEmpty() || block.size() % SlipRecord::Length != 0) {
                allStay = false;
                break;
            }
            read += block.size();
            for (qsizetype at = 0; allStay && at < block.size(); at += SlipRecord::Length)
                allStay =
                    stays(QByteArray::fromRawData(block.constData() + at, SlipRecord::Length));
        }
        if (allStay)
            return disk.KillFile(CommonDiskRoutines::BackupName(kMeetingsFile));
    }

    return disk.CompactRecordFile(
        kMeetingsFile, SlipRecord::Length,
        [&stays](qint64, const QByteArray& record) { return stays(record); });
}

} // namespace DarivadiradUniqueRoutines
