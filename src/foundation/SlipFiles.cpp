#include "foundation/SlipFiles.h"

#include "foundation/Program.h"
#include "foundation/TextForms.h"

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
    if (!program.disk().FileExists(kMeetingsFile))
        return true;
    {
        const RecordFile meetings = OpenSlipFile(program, kMeetingsFile);
        if (program.vars().gRecCount < 1)
            return true;
    }
    const QDate today = program.clock().today();
    return program.disk().CompactRecordFile(
        kMeetingsFile, SlipRecord::Length, [today](qint64, const QByteArray& record) {
            const QDate date =
                TextForms::parseShortDate(SlipRecord::fieldBytes(record, &SlipRecord::EventDate));
            return !date.isValid() || date >= today;
        });
}

} // namespace DarivadiradUniqueRoutines
