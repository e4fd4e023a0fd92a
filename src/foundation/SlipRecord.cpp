#include "foundation/SlipRecord.h"

#include "foundation/RecordReader.h"
#include "foundation/RecordWriter.h"

#include <array>

namespace {

using F = SlipRecord::Field;

constexpr std::array<F, 20> kFields{{
    {"EventType", 0, 10, &SlipRecord::EventType}, {"SlipNo", 10, 10, &SlipRecord::SlipNo},
    {"Team", 20, 2, &SlipRecord::Team},           {"Mode", 22, 6, &SlipRecord::Mode},
    {"Duration", 28, 2, &SlipRecord::Duration},   {"EventDate", 30, 10, &SlipRecord::EventDate},
    {"StartSlot", 40, 2, &SlipRecord::StartSlot}, {"Reason", 42, 30, &SlipRecord::Reason},
    {"Status", 72, 20, &SlipRecord::Status},      {"Field10", 92, 20, &SlipRecord::Field10},
    {"PayForm", 112, 20, &SlipRecord::PayForm},   {"Amount", 132, 10, &SlipRecord::Amount},
    {"AcctNo", 142, 20, &SlipRecord::AcctNo},     {"Name", 162, 30, &SlipRecord::Name},
    {"Street", 192, 35, &SlipRecord::Street},     {"Apt", 227, 25, &SlipRecord::Apt},
    {"City", 252, 20, &SlipRecord::City},         {"State", 272, 2, &SlipRecord::State},
    {"Zip", 274, 10, &SlipRecord::Zip},           {"Tel", 284, 13, &SlipRecord::Tel},
}};

constexpr bool fieldsFillTheRecord()
{
    int next = 0;
    for (const F& field : kFields) {
        if (field.offset != next || field.width <= 0)
            return false;
        next += field.width;
    }
    return next == SlipRecord::Length;
}
static_assert(fieldsFillTheRecord(), "the slip fields must lie back to back over 297 bytes");

} // namespace

std::span<const SlipRecord::Field> SlipRecord::fields()
{
    return kFields;
}

QByteArray SlipRecord::encode() const
{
    RecordWriter writer;
    for (const F& field : kFields)
        writer.text(this->*field.member, field.width);
    return writer.bytes();
}

SlipRecord SlipRecord::decode(const QByteArray& record)
{
    SlipRecord slip;
    RecordReader reader(record);
    for (const F& field : kFields)
        slip.*field.member = reader.text(field.width);
    return slip;
}

QString SlipRecord::fieldText(const QByteArray& record, QString SlipRecord::*member)
{
    // The missing bytes of a short record would read as padding.
    return RecordReader::trimmedText(fieldBytes(record, member));
}

QByteArrayView SlipRecord::fieldBytes(const QByteArray& record, QString SlipRecord::*member)
{
    for (const F& field : kFields) {
        if (field.member == member) {
            const qsizetype from = qMin<qsizetype>(field.offset, record.size());
            const qsizetype to = qMin<qsizetype>(field.offset + field.width, record.size());
            return QByteArrayView(record).sliced(from, to - from);
        }
    }
    return {};
}
