/*
 * Works out which of a team day's twelve slots a slip record holds by matching each slot's text
 * against the record. An Owner takes a record's slot range and the text it leaves in a slot: a
 * Slips.txt record leaves its slip number, and a Meetings.txt record leaves a prefix followed by
 * its name. claim rates how firmly a slot's text matches. DayOwners gives each slot to the firmest
 * claim. FreedSlots frees a slot only when no other record of the same team and date claims it at
 * least as firmly; its Program overload reads those records from Slips.txt and Meetings.txt.
 */
#include "foundation/SlotOwnership.h"

#include "foundation/CommonDiskRoutines.h"
#include "foundation/Program.h"
#include "foundation/SlipFiles.h"
#include "foundation/TeamDayStore.h"
#include "foundation/TextForms.h"
#include "platform/Clock.h"

namespace SlotOwnership {

using DarivadiradUniqueRoutines::Meetings;
using DarivadiradUniqueRoutines::SlipFile;
using DarivadiradUniqueRoutines::Slips;

namespace {

const QString kMeetingPrefix = QStringLiteral("Mtg - ");
const QString kRecurringPrefix = QStringLiteral("Recurring Event - ");

// The Name field's width in the record layout, 30.
constexpr int kNameWidth = PlaceOf(kSlipRecordFields, &SlipRecord::Name).width;

// A name as the slip record stores and reads it back: cut to the width of
// its field, then trimmed by the names' rule on both sides.
QStringView storedName(QStringView name)
{
    return TextForms::trimmedNameView(name.left(kNameWidth));
}

int slotCount(const SlipRecord& record)
{
    // A record counted in days takes eight slots. Otherwise it takes its duration, and a duration
    // that is unreadable or below 1 counts as one slot.
    if (record.Mode.trimmed() == QLatin1String("Days"))
        return 8;
    bool ok = false;
    const int count = record.Duration.trimmed().toInt(&ok);
    return ok && count >= 1 ? count : 1;
}

} // namespace

SlotRange RangeOf(const SlipRecord& record)
{
    bool ok = false;
    const int start = record.StartSlot.trimmed().toInt(&ok);
    // An unreadable start, or one outside 1 to 12, gives an empty range, so the record owns
    // nothing.
    if (!ok || start < 1 || start > 12)
        return {};
    // Counted in 64 bits: a sibling's count near the int limit must not wrap.
    const qint64 last = qint64(start) + slotCount(record) - 1;
    // For example, start 10 with a duration of 5 gives 14, which is cut to 12, so the range is 10
    // to 12.
    return {start, int(qMin<qint64>(12, last))};
}

Owner::Owner(SlipFile file, const SlipRecord& record, const std::array<QString, 13>& slotTime)
    : m_range(RangeOf(record)), m_file(file)
{
    if (m_range.isEmpty())
        return;
    if (file == Slips) {
        m_slipNo = TextForms::trimmedName(record.SlipNo);
        // A service slip with no number would match every text, so it owns no slot.
        if (m_slipNo.isEmpty())
            m_range = {};
        return;
    }
    m_name = storedName(record.Name).toString();
    // A meeting's prefix carries the time of its first slot, read from slotTime indexed from 1.
    // Every other Meetings.txt record uses the recurring prefix.
    if (record.Reason.trimmed().startsWith(kMeetingPrefix))
        m_prefix = kMeetingPrefix + slotTime[size_t(m_range.first)] + QStringLiteral(" - ");
    else
        m_prefix = kRecurringPrefix;
}

bool Owner::nameMatches(QStringView text, bool* whole) const
{
    // The booking text without its name ends in the prefix's last word.
    QStringView name;
    if (text.startsWith(m_prefix))
        name = text.sliced(m_prefix.size());
    else if (text != TextForms::trimmedNameView(m_prefix))
        return false;
    // The name as it was handed over (leading blanks and all) and as the
    // record may have been given it, trimmed.
    const QStringView trimmedName = TextForms::trimmedNameView(name);
    *whole = trimmedName == m_name;
    // The cut forms let a name longer than its field, shown whole in the slot, match the record
    // that stored it cut to 30 characters. Such a match is not whole, so its claim is weaker.
    return *whole || storedName(name) == m_name || storedName(trimmedName) == m_name;
}

bool Owner::owns(int slot, const QString& slotText) const
{
    if (!m_range.contains(slot))
        return false;
    const QStringView text = TextForms::trimmedNameView(slotText);
    if (m_file == Slips) {
        // The slip number must stand at the start, followed by a blank or
        // the end, so "SA45-1" never takes a slot of "SA45-10".
        return text.startsWith(m_slipNo) &&
               (text.size() == m_slipNo.size() || text[m_slipNo.size()] == u' ');
    }
    bool whole = false;
    return nameMatches(text, &whole);
}

int Owner::claim(int slot, const DayTexts& day) const
{
    if (!m_range.contains(slot))
        return 0;
    const QStringView text = TextForms::trimmedNameView(day[size_t(slot - 1)]);
    // A slip number always counts as a whole match, so a service slip's claim is at least 3.
    bool whole = true;
    if (m_file == Slips) {
        if (!owns(slot, day[size_t(slot - 1)]))
            return 0;
    } else if (!nameMatches(text, &whole)) {
        return 0;
    }
    // A match scores 1, a whole name adds 2, and text equal to the range's first slot adds 1. So a
    // whole name that repeats the first slot's text scores 4, and a cut name that differs from it
    // scores 1.
    int firmness = 1;
    if (whole)
        firmness += 2;
    if (text == TextForms::trimmedNameView(day[size_t(m_range.first - 1)]))
        firmness += 1;
    return firmness;
}

int DayOwners::add(const Owner& owner)
{
    const int index = m_count++;
    for (int slot = owner.range().first; slot <= owner.range().last; ++slot) {
        const int firmness = owner.claim(slot, m_day);
        // Only a strictly firmer claim takes the slot, so on equal firmness the owner added first
        // keeps it.
        if (firmness > m_claim[size_t(slot - 1)]) {
            m_claim[size_t(slot - 1)] = firmness;
            m_owner[size_t(slot - 1)] = index;
        }
    }
    return index;
}

int DayOwners::ownerOf(int slot) const
{
    return slot >= 1 && slot <= 12 ? m_owner[size_t(slot - 1)] : -1;
}

std::array<bool, 12> FreedSlots(const Owner& record, const std::vector<Owner>& others,
                                const DayTexts& day)
{
    std::array<bool, 12> freed{};
    for (int slot = record.range().first; slot <= record.range().last; ++slot) {
        const int mine = record.claim(slot, day);
        if (mine == 0)
            continue;
        bool heldElsewhere = false;
        for (const Owner& other : others) {
            // An equal claim by another record, such as a twin of this one, keeps the slot booked.
            if (other.claim(slot, day) >= mine) {
                heldElsewhere = true;
                break;
            }
        }
        freed[size_t(slot - 1)] = !heldElsewhere;
    }
    return freed;
}

std::array<bool, 12> FreedSlots(Program& program, SlipFile file, const SlipRecord& record,
                                const DayTexts& day, const QByteArray& stored)
{
    using namespace DarivadiradUniqueRoutines;
    const std::array<QString, 13>& slotTime = program.vars().gSlotTime;
    const Owner mine(file, record, slotTime);
    const int team = TeamNumber(record.Team);
    const QDate date = TextForms::parseShortDate(record.EventDate.trimmed());
    // When the range, team or date cannot be read, nothing is freed.
    if (mine.range().isEmpty() || team < 1 || !date.isValid())
        return {};
    std::vector<Owner> others;
    // Only the first byte-equal copy of the stored record in its own file is skipped, so an
    // identical twin still counts among the others. With no stored bytes, nothing is skipped.
    bool passedOver = stored.isEmpty();
    for (const SlipFile kind : {Slips, Meetings}) {
        const QByteArray bytes = program.disk().ReadFile(SlipFileName(kind)).value_or(QByteArray());
        // A partial record at the end of the file is not read.
        const qsizetype count = bytes.size() / SlipRecord::kLength;
        for (qsizetype n = 0; n < count; ++n) {
            const QByteArray raw = QByteArray::fromRawData(
                bytes.constData() + n * SlipRecord::kLength, SlipRecord::kLength);
            if (!passedOver && kind == file && raw == stored) {
                passedOver = true;
                continue;
            }
            // Only records of the same team and date compete. These two fields are read without
            // decoding the rest of the record.
            if (TeamNumber(SlipRecord::fieldText(raw, &SlipRecord::Team)) != team ||
                TextForms::parseShortDate(SlipRecord::fieldText(raw, &SlipRecord::EventDate)) !=
                    date)
                continue;
            others.emplace_back(kind, SlipRecord::fromBytes(raw), slotTime);
        }
    }
    return FreedSlots(mine, others, day);
}

bool DayUnreadable(Program& program, const SlipRecord& record)
{
    using namespace DarivadiradUniqueRoutines;
    const QDate date = TextForms::parseShortDate(record.EventDate.trimmed());
    const int team = TeamNumber(record.Team);
    // A past or unreadable date, or a team below 1, is not looked up and counts as readable.
    if (!date.isValid() || date < program.clock().today() || team < 1)
        return false;
    return !TeamDayReader(program, team).read(date);
}

std::array<bool, 12> OwnedSlots(SlipFile file, const SlipRecord& record,
                                const std::array<QString, 12>& day,
                                const std::array<QString, 13>& slotTime)
{
    std::array<bool, 12> owned{};
    const Owner owner(file, record, slotTime);
    // Each slot in the range is owned when its own text matches, with no other record competing
    // for it.
    for (int slot = owner.range().first; slot <= owner.range().last; ++slot)
        owned[size_t(slot - 1)] = owner.owns(slot, day[size_t(slot - 1)]);
    return owned;
}

} // namespace SlotOwnership
