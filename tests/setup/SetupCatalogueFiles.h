#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>

// Price-list files as the sibling programs write them, built byte by byte so
// the tests do not lean on the codecs they check.
namespace SetupCatalogueFiles {

// Text padded with blanks (or cut) to its field.
inline QByteArray text(const QByteArray& value, int width)
{
    return value.leftJustified(width, ' ', true);
}

inline QByteArray int16(qint16 value)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// A currency field: the amount in ten-thousandths.
inline QByteArray currency(qint64 tenThousandths)
{
    QByteArray bytes(8, '\0');
    qToLittleEndian(tenThousandths, bytes.data());
    return bytes;
}

inline QByteArray serviceRecord(const QByteArray& description, const QByteArray& price)
{
    return text(description, 60) + text(price, 10) + int16(0);
}

inline QByteArray itemRecord(const QByteArray& name, qint64 price1, qint64 price2 = 0)
{
    return text(name, 50) + text("", 20) + currency(price1) + currency(price2) + int16(0) +
           QByteArray(16, '\0');
}

inline QByteArray customItemRecord(const QByteArray& name, qint64 price)
{
    return text(name, 50) + currency(price) + QByteArray(12, '\0');
}

inline QByteArray invoiceItemRecord(const QByteArray& description, const QByteArray& price)
{
    return text(description, 30) + text(price, 12);
}

// Ten services "Service 1".."Service 10" at $11.50, $12.50, ... $20.50.
inline QByteArray tenServices()
{
    QByteArray bytes;
    for (int i = 1; i <= 10; ++i)
        bytes += serviceRecord(QByteArray("Service ") + QByteArray::number(i),
                               "$" + QByteArray::number(10 + i) + ".50");
    return bytes;
}

// Inventoried items "Part 1".."Part n" at Price1 $1.25, $2.25, ...; the work
// order's Price2 is a dollar more.
inline QByteArray inventoriedItems(int n)
{
    QByteArray bytes;
    for (int i = 1; i <= n; ++i)
        bytes += itemRecord(QByteArray("Part ") + QByteArray::number(i), i * 10000 + 2500,
                            (i + 1) * 10000 + 2500);
    return bytes;
}

} // namespace SetupCatalogueFiles
