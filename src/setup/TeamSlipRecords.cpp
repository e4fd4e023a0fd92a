#include "setup/TeamSlipRecords.h"

#include "foundation/CommonDiskRoutines.h"
#include "foundation/SlipFiles.h"
#include "foundation/SlipRecord.h"
#include "foundation/TeamDayStore.h"
#include "foundation/TextForms.h"

using namespace DarivadiradUniqueRoutines;

namespace {

struct SlipFile
{
    const QString& name;
    bool holdsBookings; // completed slips are history, not bookings
};

const SlipFile kSlipFiles[] = {
    {kSlipsFile, true},
    {kMeetingsFile, true},
    {kUnscheduledSlipsFile, true},
    {kCompletedSlipsFile, false},
};

// Where the Team field lies; the records are patched in place there, so every
// other byte stays exactly as stored.
const SlipRecord::Field& teamField()
{
    static const SlipRecord::Field* team = [] {
        for (const SlipRecord::Field& field : SlipRecord::fields())
            if (field.member == &SlipRecord::Team)
                return &field;
        return static_cast<const SlipRecord::Field*>(nullptr);
    }();
    return *team;
}

QString shown(const QString& name)
{
    return name.mid(1);
}

} // namespace

TeamSlipRecords::TeamSlipRecords(CommonDiskRoutines& disk, int team, QDate today)
    : m_disk(disk), m_team(team), m_today(today)
{}

void TeamSlipRecords::setTeam(QByteArray& records, qsizetype at, int team)
{
    const SlipRecord::Field& field = teamField();
    const QByteArray text = QByteArray::number(team).leftJustified(field.width, ' ', true);
    // A record cut short at the end of the file keeps its length.
    for (int i = 0; i < field.width && at + field.offset + i < records.size(); ++i)
        records[at + field.offset + i] = text[i];
}

bool TeamSlipRecords::prepare()
{
    m_files.clear();
    m_bookedFile.clear();
    m_failure.clear();
    for (const SlipFile& file : kSlipFiles) {
        if (!m_disk.FileExists(file.name))
            continue;
        const std::optional<QByteArray> bytes = m_disk.ReadFile(file.name);
        if (!bytes) {
            m_failure = shown(file.name) + QStringLiteral(" cannot be read.");
            return false;
        }
        QByteArray after = *bytes;
        for (qsizetype at = 0; at < after.size(); at += SlipRecord::Length) {
            const QByteArray record = after.mid(at, SlipRecord::Length);
            const int team = TeamNumber(SlipRecord::fieldText(record, &SlipRecord::Team));
            if (team == m_team) {
                if (file.holdsBookings && m_bookedFile.isEmpty()) {
                    // A date that cannot be read may be a booking: keep it.
                    const QDate date = TextForms::parseShortDate(
                        SlipRecord::fieldBytes(record, &SlipRecord::EventDate));
                    if (!date.isValid() || date >= m_today)
                        m_bookedFile = shown(file.name);
                }
                setTeam(after, at, 0);
            } else if (team > m_team) {
                setTeam(after, at, team - 1);
            }
        }
        if (after != *bytes)
            m_files.push_back({file.name, *bytes, after});
    }
    return true;
}

bool TeamSlipRecords::write()
{
    m_failure.clear();
    for (File& file : m_files) {
        if (!m_disk.OverwriteFile(file.name, file.after)) {
            m_failure = QStringLiteral("Could not save ") + shown(file.name) + QLatin1Char('.');
            undo();
            return false;
        }
        file.written = true;
    }
    return true;
}

void TeamSlipRecords::undo()
{
    for (File& file : m_files) {
        if (file.written)
            m_disk.OverwriteFile(file.name, file.before);
        file.written = false;
    }
}

void TeamSlipRecords::finish()
{
    // A copy with the old numbers, put back one day for a lost file, would
    // hand the records to the wrong teams.
    for (File& file : m_files) {
        if (file.written)
            m_disk.KillFile(CommonDiskRoutines::BackupName(file.name));
        file.written = false;
    }
}
