#include "foundation/SlipFiles.h"

#include "foundation/Program.h"
#include "foundation/TextForms.h"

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
    // a whole record is rewritten, which completes its last record.
    if (const std::optional<QByteArray> bytes = disk.ReadFile(kMeetingsFile);
        bytes && bytes->size() % SlipRecord::Length == 0) {
        bool allStay = true;
        for (qsizetype at = 0; allStay && at < bytes->size(); at += SlipRecord::Length)
            allStay = stays(QByteArray::fromRawData(bytes->constData() + at, SlipRecord::Length));
        if (allStay)
            return disk.KillFile(CommonDiskRoutines::BackupName(kMeetingsFile));
    }

    return disk.CompactRecordFile(
        kMeetingsFile, SlipRecord::Length,
        [&stays](qint64, const QByteArray& record) { return stays(record); });
}

} // namespace DarivadiradUniqueRoutines
