#include "foundation/SlipRecord.h"

#include "foundation/RecordReader.h"

QByteArray SlipRecord::encode() const
{
    return EncodeRecord(*this, kSlipRecordFields);
}

SlipRecord SlipRecord::decode(const QByteArray& record)
{
    // Unlike the other record types, a slip's texts are read trimmed of
    // their padding, as every reader of them compares and shows them.
    SlipRecord slip;
    RecordReader reader(record);
    for (const RecordField<SlipRecord>& field : kSlipRecordFields)
        slip.*std::get<QString SlipRecord::*>(field.member) = reader.text(field.width);
    return slip;
}

QString SlipRecord::fieldText(const QByteArray& record, QString SlipRecord::*member)
{
    // The missing bytes of a short record would read as padding.
    return RecordReader::trimmedText(fieldBytes(record, member));
}
