/*
 * Each record type turns itself into its fixed-length bytes, and back, by handing itself and its
 * layout table to EncodeRecord or DecodeRecord. A change to a record's fields therefore belongs in
 * its layout in the header.
 */
#include "foundation/ItemRecords.h"

QByteArray ServiceRecord::toBytes() const
{
    return EncodeRecord(*this, kServiceRecordFields);
}

ServiceRecord ServiceRecord::fromBytes(const QByteArray& bytes)
{
    return DecodeRecord(bytes, kServiceRecordFields);
}

QByteArray ItemRecord::toBytes() const
{
    return EncodeRecord(*this, kItemRecordFields);
}

ItemRecord ItemRecord::fromBytes(const QByteArray& bytes)
{
    return DecodeRecord(bytes, kItemRecordFields);
}

QByteArray CustomItemRecord::toBytes() const
{
    return EncodeRecord(*this, kCustomItemRecordFields);
}

CustomItemRecord CustomItemRecord::fromBytes(const QByteArray& bytes)
{
    return DecodeRecord(bytes, kCustomItemRecordFields);
}

// Under kInvoiceItemRecordFields, Description takes bytes 0 to 29 and PriceText bytes 30 to 41, 42
// bytes in all.
QByteArray InvoiceItemRecord::toBytes() const
{
    return EncodeRecord(*this, kInvoiceItemRecordFields);
}

InvoiceItemRecord InvoiceItemRecord::fromBytes(const QByteArray& bytes)
{
    return DecodeRecord(bytes, kInvoiceItemRecordFields);
}
