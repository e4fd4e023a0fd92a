/*
 * Makes the slip files' new contents for a team delete without writing anything. prepare() reads
 * each file listed in kSlipFiles in turn. In the files that hold bookings, it looks for the first
 * record of the team that is dated today or later. It runs renumbered() over every file and keeps
 * only the files whose bytes change, each with its old and new content. renumbered() walks the
 * fixed-length records and patches the Team field in place through setTeam().
 */
#include "foundation/TeamSlipRecords.h"

#include "foundation/CommonDiskRoutines.h"
#include "foundation/SlipFiles.h"
#include "foundation/SlipRecord.h"
#include "foundation/TeamDayStore.h"
#include "foundation/TextForms.h"

using namespace DarivadiradUniqueRoutines;

namespace {

// One slip file to handle; name refers to the file's name constant rather than holding its own
// copy.
struct RecordsFile
{
    const QString& name;
    bool holdsBookings; // completed slips are history, not bookings
};

const RecordsFile kSlipFiles[] = {
    {kSlipsFile, true},
    {kMeetingsFile, true},
    {kUnscheduledSlipsFile, true},
    {kCompletedSlipsFile, false},
};

// Where the Team field lies; the records are patched in place there, so every
// other byte stays exactly as stored.
constexpr FieldPlace kTeamField = PlaceOf(kSlipRecordFields, &SlipRecord::Team);

// The stored name without its first character, the form that failure() and bookedFile() show the
// user.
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
    const FieldPlace& field = kTeamField;
    // The third argument true cuts a longer number to the field width, so the patch never spills
    // into the next field.
    const QByteArray text = QByteArray::number(team).leftJustified(field.width, ' ', true);
    // A record cut short at the end of the file keeps its length.
    for (int i = 0; i < field.width && at + field.offset + i < records.size(); ++i)
        records[at + field.offset + i] = text[i];
}

QByteArray TeamSlipRecords::renumbered(const QByteArray& records, int deleted)
{
    QByteArray after = records;
    // Steps one whole record at a time, and setTeam() writes only inside a short last record.
    // Deleting team 2: a record of team 2 gets 0, one of team 5 gets 4, one of team 1 stays as it
    // is.
    for (qsizetype at = 0; at < after.size(); at += SlipRecord::kLength) {
        const QByteArray record = after.mid(at, SlipRecord::kLength);
        const int team = TeamNumber(SlipRecord::fieldText(record, &SlipRecord::Team));
        if (team == deleted)
            setTeam(after, at, 0);
        else if (team > deleted)
            setTeam(after, at, team - 1);
    }
    return after;
}

bool TeamSlipRecords::prepare()
{
    m_files.clear();
    m_bookedFile.clear();
    m_failure.clear();
    for (const RecordsFile& file : kSlipFiles) {
        if (!m_disk.FileExistsOrRestore(file.name))
            continue;
        const std::optional<QByteArray> bytes = m_disk.ReadFile(file.name);
        if (!bytes) {
            m_failure = shown(file.name) + QStringLiteral(" cannot be read.");
            return false;
        }
        // Only the first booking file found is named; once it is set, later files are only
        // renumbered.
        if (file.holdsBookings && m_bookedFile.isEmpty()) {
            for (qsizetype at = 0; at < bytes->size(); at += SlipRecord::kLength) {
                const QByteArray record = bytes->mid(at, SlipRecord::kLength);
                if (TeamNumber(SlipRecord::fieldText(record, &SlipRecord::Team)) != m_team)
                    continue;
                // A date that cannot be read may be a booking: keep it.
                const QDate date = TextForms::parseShortDate(
                    SlipRecord::fieldBytes(record, &SlipRecord::EventDate));
                if (!date.isValid() || date >= m_today) {
                    m_bookedFile = shown(file.name);
                    break;
                }
            }
        }
        const QByteArray after = renumbered(*bytes, m_team);
        if (after != *bytes)
            m_files.push_back({file.name, *bytes, after});
    }
    return true;
}
