#pragma once

#include "foundation/RecordLayout.h"

// The records of the item and service lists. Services.txt, VNInventoriedItems.txt
// and CustomItems.txt come from the sibling invoicing and inventory programs;
// CurrentServices.txt, CurrentItems.txt and InvoiceItems.txt are written here.
// Fields this program does not use are kept as they came, so a record read
// and written back is byte for byte the same.

// Services.txt, CurrentServices.txt.
struct ServiceRecord
{
    static constexpr int kLength = 72;
    static constexpr int kPriceTextWidth = 10;

    QString Description;
    QString PriceText;    // currency text, "$#,##0.00"
    qint16 HoursCode = 0; // length code of the service, in extra hours

    QByteArray toBytes() const;
    static ServiceRecord fromBytes(const QByteArray& bytes);
};

inline constexpr RecordLayout<ServiceRecord, 3> kServiceRecordFields{{
    {"Description", 0, 60, &ServiceRecord::Description},
    {"PriceText", 60, 10, &ServiceRecord::PriceText},
    {"HoursCode", 70, 2, &ServiceRecord::HoursCode},
}};
static_assert(IsContiguousLayout(kServiceRecordFields, ServiceRecord::kLength));

// VNInventoriedItems.txt, CurrentItems.txt.
struct ItemRecord
{
    static constexpr int kLength = 104;

    QString ItemName;
    QString Field2;
    Currency Price1; // the setup's price of an inventoried item
    Currency Price2; // the work order's price; the preset price in CurrentItems.txt
    qint16 Field5 = 0;
    QByteArray Field6 = QByteArray(8, '\0');
    QByteArray Field7 = QByteArray(4, '\0');
    QByteArray Field8 = QByteArray(2, '\0');
    QByteArray Field9 = QByteArray(2, '\0');

    QByteArray toBytes() const;
    static ItemRecord fromBytes(const QByteArray& bytes);
};

inline constexpr RecordLayout<ItemRecord, 9> kItemRecordFields{{
    {"ItemName", 0, 50, &ItemRecord::ItemName},
    {"Field2", 50, 20, &ItemRecord::Field2},
    {"Price1", 70, 8, &ItemRecord::Price1},
    {"Price2", 78, 8, &ItemRecord::Price2},
    {"Field5", 86, 2, &ItemRecord::Field5},
    {"Field6", 88, 8, &ItemRecord::Field6},
    {"Field7", 96, 4, &ItemRecord::Field7},
    {"Field8", 100, 2, &ItemRecord::Field8},
    {"Field9", 102, 2, &ItemRecord::Field9},
}};
static_assert(IsContiguousLayout(kItemRecordFields, ItemRecord::kLength));

// CustomItems.txt.
struct CustomItemRecord
{
    static constexpr int kLength = 70;

    QString ItemName;
    Currency Price;
    QByteArray Field3 = QByteArray(8, '\0');
    QByteArray Field4 = QByteArray(4, '\0');

    QByteArray toBytes() const;
    static CustomItemRecord fromBytes(const QByteArray& bytes);
};

inline constexpr RecordLayout<CustomItemRecord, 4> kCustomItemRecordFields{{
    {"ItemName", 0, 50, &CustomItemRecord::ItemName},
    {"Price", 50, 8, &CustomItemRecord::Price},
    {"Field3", 58, 8, &CustomItemRecord::Field3},
    {"Field4", 66, 4, &CustomItemRecord::Field4},
}};
static_assert(IsContiguousLayout(kCustomItemRecordFields, CustomItemRecord::kLength));

// InvoiceItems.txt: the Repair invoice's preset items.
struct InvoiceItemRecord
{
    static constexpr int kLength = 42;
    static constexpr int kDescriptionWidth = 30;
    static constexpr int kPriceTextWidth = 12;

    QString Description;
    QString PriceText;

    QByteArray toBytes() const;
    static InvoiceItemRecord fromBytes(const QByteArray& bytes);
};

inline constexpr RecordLayout<InvoiceItemRecord, 2> kInvoiceItemRecordFields{{
    {"Description", 0, 30, &InvoiceItemRecord::Description},
    {"PriceText", 30, 12, &InvoiceItemRecord::PriceText},
}};
static_assert(IsContiguousLayout(kInvoiceItemRecordFields, InvoiceItemRecord::kLength));
