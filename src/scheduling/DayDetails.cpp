#include "scheduling/DayDetails.h"

#include "foundation/Cp1252.h"
#include "foundation/Program.h"
#include "foundation/RecordBlocks.h"
#include "foundation/RecordReader.h"
#include "foundation/SlotOwnership.h"
#include "foundation/TeamDayStore.h"
#include "foundation/TextForms.h"

#include <cstring>
#include <vector>

namespace DayScan {

namespace {

// Whether the bytes hold the text anywhere. By hand: a team field is a few
// bytes, a date field ten, shorter than the set-up of a library search.
bool holds(QByteArrayView bytes, QByteArrayView text)
{
    for (qsizetype at = 0; at + text.size() <= bytes.size(); ++at) {
        qsizetype i = 0;
        while (i < text.size() && bytes[at + i] == text[i])
            ++i;
        if (i == text.size())
            return true;
    }
    return false;
}

// A record of the day, and its claim on the slots.
struct Candidate
{
    SlipRecord record;
    SlotOwnership::Owner owner;
    QString reason; // as stored, padding included
};

void scanFile(DarivadiradUniqueRoutines::SlipFile file, const QByteArray& bytes, QDate date,
              const QString& team, const std::array<QString, 13>& slotTime,
              std::vector<Candidate>& candidates)
{
    const EventDateTest onTheDay(date);
    // A record of the team holds the team's text in its field, byte for byte
    // (the code page gives every byte its own character): a field without
    // those bytes is passed over before anything of it is decoded. A team
    // text the code page cannot hold is left to the full test.
    const QByteArray teamBytes = Cp1252::encode(team);
    const bool byBytes = Cp1252::decode(teamBytes) == team;
    const qsizetype count = bytes.size() / SlipRecord::kLength;
    for (qsizetype n = 0; n < count; ++n) {
        const QByteArray raw = QByteArray::fromRawData(bytes.constData() + n * SlipRecord::kLength,
                                                       SlipRecord::kLength);
        if (byBytes && !holds(SlipRecord::fieldBytes(raw, &SlipRecord::Team), teamBytes))
            continue;
        if (!onTheDay.matches(raw))
            continue;
        // The team and date decide most records; decode the rest only then.
        const QString recordTeam = SlipRecord::fieldText(raw, &SlipRecord::Team);
        if (recordTeam.trimmed() != team)
            continue;
        SlipRecord record = SlipRecord::fromBytes(raw);
        SlotOwnership::Owner owner(file, record, slotTime);
        if (owner.range().isEmpty())
            continue;
        candidates.push_back({std::move(record), std::move(owner),
                              Cp1252::decode(SlipRecord::fieldBytes(raw, &SlipRecord::Reason))});
    }
}

// Fills the slots the record owns among all the day's records.
void fill(const Candidate& c, int index, const SlotOwnership::DayOwners& owners, bool usaAddress,
          DayDetails& day)
{
    const SlipRecord& record = c.record;
    const QString text = record.Name.trimmed() + QLatin1Char('\n') + record.Street.trimmed() +
                         QLatin1Char('\n') + record.City.trimmed() + QLatin1Char(',') +
                         record.State.trimmed() + QLatin1Char('\n') + record.Tel.trimmed() +
                         QLatin1Char('\n') + record.Reason.trimmed();
    const QString cityLine = usaAddress ? record.City.trimmed() + QStringLiteral(", ") +
                                              record.State.trimmed() + QLatin1Char(' ') +
                                              record.Zip.trimmed()
                                        : record.City.trimmed();
    bool first = true;
    for (int slot = c.owner.range().first; slot <= c.owner.range().last; ++slot) {
        const int row = slot - 1;
        if (owners.ownerOf(slot) != index)
            continue;
        day.hourText[row] = text;
        day.hourTag[row] = record.Name.trimmed();
        day.labelTag[row] = record.Tel.trimmed();
        day.slotReason[row] = c.reason;
        auto& data = day.slotData[row];
        data[SlotTel] = record.Tel.trimmed();
        data[SlotName] = record.Name.trimmed();
        data[SlotStreet] = record.Street.trimmed();
        data[SlotCity] = cityLine;
        if (first) {
            // The slip number and the rest stand on the first slot the
            // booking holds: the printouts print one invoice from there.
            data[SlotSlipNo] = record.SlipNo.trimmed();
            data[SlotEventDate] = record.EventDate.trimmed();
            if (!usaAddress)
                data[SlotZip] = record.Zip.trimmed();
            data[SlotAcctNo] = record.AcctNo.trimmed();
            day.slotRow = row;
            first = false;
        }
    }
}

} // namespace

QString freeHourText()
{
    return QStringLiteral("\n\n         No Event Scheduled");
}

EventDateTest::EventDateTest(QDate date)
    : m_date(date),
      m_dayAndYear(date.isValid() ? QByteArray::number(date.day()) + '/' +
                                        QByteArray::number(date.year()).rightJustified(4, '0')
                                  : QByteArray())
{}

bool EventDateTest::matches(const QByteArray& record) const
{
    return matchesField(SlipRecord::fieldBytes(record, &SlipRecord::EventDate));
}

bool EventDateTest::matchesField(QByteArrayView dateField) const
{
    // Digits and "/" are the same bytes in the code page as in the text, and
    // the year is four digits, the day one or two. A scan asks this of every
    // record of years of them: the year is looked for four bytes at a time,
    // and the day only where the year stands.
    const qsizetype dayBytes = m_dayAndYear.size() - 4;
    // No day to look for: only the full reading can tell.
    if (dayBytes < 2)
        return TextForms::parseShortDate(RecordReader::trimmedText(dateField).trimmed()) == m_date;
    quint32 year;
    std::memcpy(&year, m_dayAndYear.constData() + dayBytes, 4);
    bool found = false;
    for (qsizetype at = dayBytes; !found && at + 4 <= dateField.size(); ++at) {
        quint32 here;
        std::memcpy(&here, dateField.data() + at, 4);
        found = here == year && std::memcmp(dateField.data() + at - dayBytes,
                                            m_dayAndYear.constData(), size_t(dayBytes)) == 0;
    }
    if (!found)
        return false;
    return TextForms::parseShortDate(RecordReader::trimmedText(dateField).trimmed()) == m_date;
}

DayDetails Scan(const QByteArray& slips, const QByteArray& meetings, QDate date,
                const QString& team, const std::array<QString, 12>& grid,
                const std::array<QString, 13>& slotTime, bool usaAddress)
{
    DayDetails day;
    day.hourText.fill(freeHourText());
    const QString wanted = team.trimmed();
    std::vector<Candidate> candidates;
    scanFile(DarivadiradUniqueRoutines::Slips, slips, date, wanted, slotTime, candidates);
    scanFile(DarivadiradUniqueRoutines::Meetings, meetings, date, wanted, slotTime, candidates);
    // Which record each slot shows is decided among all of the day's.
    SlotOwnership::DayOwners owners(grid);
    for (const Candidate& c : candidates)
        owners.add(c.owner);
    for (size_t i = 0; i < candidates.size(); ++i)
        fill(candidates[i], int(i), owners, usaAddress, day);
    return day;
}

QByteArray RecordsOfDay(Program& program, const QString& name, QDate date)
{
    CommonDiskRoutines& disk = program.disk();
    if (!disk.FileExistsOrRestore(name))
        return {};
    PathResolver::Entry entry;
    const QString path = disk.Resolve(name, entry);
    if (!entry.isFile)
        return {};
    const EventDateTest onTheDay(date);
    static const QByteArray blank(SlipRecord::kLength, ' ');
    static const QByteArrayView dateField = SlipRecord::fieldBytes(blank, &SlipRecord::EventDate);
    const qsizetype dateAt = dateField.data() - blank.constData();
    QByteArray day;
    // A short last record is no record of the day: the scan never placed one.
    RecordBlocks::Read(path, SlipRecord::kLength, [&](const char* bytes, qsizetype count) {
        for (const char* record = bytes; record < bytes + count * SlipRecord::kLength;
             record += SlipRecord::kLength) {
            if (onTheDay.matchesField(QByteArrayView(record + dateAt, dateField.size())))
                day.append(record, SlipRecord::kLength);
        }
        return true;
    });
    return day;
}

std::array<int, 32> BookedSlotsOfMonth(Program& program, QDate month, int team, QDate today)
{
    using namespace DarivadiradUniqueRoutines;
    std::array<int, 32> booked{};
    if (team < 1)
        return booked;
    const QDate first(month.year(), month.month(), 1);
    TeamDayReader days(program, team);
    for (int d = 1; d <= first.daysInMonth(); ++d) {
        const QDate date = first.addDays(d - 1);
        if (date < today)
            continue;
        // Straight from the schedule store: a missing day is a free day.
        const std::optional<DaySlots> slots = days.read(date);
        if (!slots) {
            booked[d] = 12; // every slot of an unreadable day is busy
            continue;
        }
        for (const QString& slot : *slots) {
            if (!slot.contains(kFreeSlot))
                ++booked[d];
        }
    }
    return booked;
}

} // namespace DayScan
