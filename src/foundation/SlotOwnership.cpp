#include "foundation/SlotOwnership.h"

namespace SlotOwnership {

namespace {

const QString kMeetingPrefix = QStringLiteral("Mtg - ");
const QString kRecurringPrefix = QStringLiteral("Recurring Event - ");

int nameWidth()
{
    static const int width = [] {
        for (const SlipRecord::Field& field : SlipRecord::fields()) {
            if (field.member == &SlipRecord::Name)
                return field.width;
        }
        return 0;
    }();
    return width;
}

int slotCount(const SlipRecord& record)
{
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
    if (!ok || start < 1 || start > 12)
        return {};
    // Counted in 64 bits: a sibling's count near the int limit must not wrap.
    const qint64 last = qint64(start) + slotCount(record) - 1;
    return {start, int(qMin<qint64>(12, last))};
}

Owner::Owner(SlipFile file, const SlipRecord& record, const std::array<QString, 13>& slotTime)
    : m_range(RangeOf(record)), m_file(file)
{
    if (m_range.isEmpty())
        return;
    if (file == Slips) {
        m_slipNo = record.SlipNo.trimmed();
        if (m_slipNo.isEmpty())
            m_range = {};
        return;
    }
    const QString name = record.Name.trimmed();
    m_nameCut = !name.isEmpty() && name.size() >= nameWidth();
    if (record.Reason.trimmed().startsWith(kMeetingPrefix))
        m_expected = kMeetingPrefix + slotTime[size_t(m_range.first)] + QStringLiteral(" - ") + name;
    else
        m_expected = kRecurringPrefix + name;
    m_expected = m_expected.trimmed();
}

bool Owner::owns(int slot, const QString& slotText) const
{
    if (!m_range.contains(slot))
        return false;
    if (m_file == Slips) {
        // Byte-cheap: the slip number must stand at the start, followed by a
        // blank or the end, so "SA45-1" never takes a slot of "SA45-10".
        const QStringView text = QStringView(slotText).trimmed();
        return text.startsWith(m_slipNo) &&
               (text.size() == m_slipNo.size() || text[m_slipNo.size()] == u' ');
    }
    const QStringView text = QStringView(slotText).trimmed();
    return m_nameCut ? text.startsWith(m_expected) : text == m_expected;
}

std::array<bool, 12> OwnedSlots(SlipFile file, const SlipRecord& record,
                                const std::array<QString, 12>& day,
                                const std::array<QString, 13>& slotTime)
{
    std::array<bool, 12> owned{};
    const Owner owner(file, record, slotTime);
    for (int slot = owner.range().first; slot <= owner.range().last; ++slot)
        owned[size_t(slot - 1)] = owner.owns(slot, day[size_t(slot - 1)]);
    return owned;
}

} // namespace SlotOwnership
