/*
 * Converts a TelCall.txt record to and from its 35 bytes through kTelCallRecordFields.
 */
#include "foundation/TelCallRecord.h"

QByteArray TelCallRecord::toBytes() const
{
    return EncodeRecord(*this, kTelCallRecordFields);
}

TelCallRecord TelCallRecord::fromBytes(const QByteArray& bytes)
{
    return DecodeRecord<TelCallRecord>(bytes, kTelCallRecordFields);
}
