#include "foundation/SlipRecord.h"

#include "foundation/RecordReader.h"
#include "foundation/TextForms.h"

QByteArray SlipRecord::toBytes() const
{
    return EncodeRecord(*this, kSlipRecordFields);
}

SlipRecord SlipRecord::fromBytes(const QByteArray& bytes)
{
    // Unlike the other record types, a slip's texts are read trimmed, as
    // every reader of them compares and shows them: by the names' rule, the
    // one the slot texts are trimmed by, so a name stored with a no-break
    // space at its end (as older versions did) still names its hours.
    SlipRecord slip;
    RecordReader reader(bytes);
    for (const RecordField<SlipRecord>& field : kSlipRecordFields)
        slip.*std::get<QString SlipRecord::*>(field.member) =
            TextForms::trimmedName(reader.text(field.width));
    return slip;
}

QString SlipRecord::fieldText(const QByteArray& record, QString SlipRecord::*member)
{
    // The missing bytes of a short record would read as padding.
    return TextForms::trimmedName(RecordReader::trimmedText(fieldBytes(record, member)));
}
