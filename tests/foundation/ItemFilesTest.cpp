/*
 * Checks the fixed-length record types and the loaders and savers of the item, service and preset
 * files. Hand-made golden byte strings fix each record's layout, and a record must parse from them
 * and write them back unchanged. The fixture tests then place files in a temporary program folder
 * with `put`, run the loaders, and check the catalogue's lists and price tables. Most price tables
 * are 1-based, with entry 0 as a placeholder. Saver tests check the bytes written with `get`, and
 * refusal tests check that a failed save leaves the old file as it was.
 */
#include "foundation/ItemFiles.h"
#include "foundation/ItemRecords.h"
#include "support/ProgramFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace DarivadiradUniqueRoutines;

namespace {

// Text as the sibling programs store it: single bytes padded with blanks.
QByteArray padded(const QByteArray& text, int width)
{
    // Callers pass texts no longer than `width`; the result is exactly `width` bytes.
    return text + QByteArray(width - text.size(), ' ');
}

// Amounts are counted in ten-thousandths, so money(125000) is 12.50.
Currency money(qint64 tenThousandths)
{
    return Currency::fromTenThousandths(tenThousandths);
}

// Golden records, laid out by hand from the record formats.

// "Furnace tune-up", "$89.50", hours code 3.
const QByteArray kServiceGolden =
    padded("Furnace tune-up", 60) + padded("$89.50", 10) + QByteArray::fromHex("0300");

// " Filter 16x25" (the leading blank belongs to the record), "SKU-1", Price1
// 12.34, Price2 -5.50, and fields this program does not use.
const QByteArray kItemGolden = padded(" Filter 16x25", 50) + padded("SKU-1", 20) +
                               QByteArray::fromHex("08e2010000000000" // Price1 12.34
                                                   "2829ffffffffffff" // Price2 -5.50
                                                   "0700"             // Field5
                                                   "0102030405060708" // Field6
                                                   "aabbccdd"         // Field7
                                                   "eeff"             // Field8
                                                   "2020");           // Field9

// "Gasket", 7.25, and the two unused fields.
const QByteArray kCustomGolden =
    padded("Gasket", 50) + QByteArray::fromHex("341b010000000000" // Price 7.25
                                               "1122334455667788" // Field3
                                               "99aabbcc");       // Field4

// A Repair preset: the texts keep their blanks.
const QByteArray kInvoiceItemGolden = padded("Labor per hour", 30) + "      $65.00";

// 60 + 10 + 2 = 72 bytes make one service record.
TEST(ItemRecords, ServiceRecordRoundTripsItsBytes)
{
    ASSERT_EQ(kServiceGolden.size(), ServiceRecord::kLength);
    const ServiceRecord record = ServiceRecord::fromBytes(kServiceGolden);
    EXPECT_EQ(TrimmedField(record.Description), u"Furnace tune-up");
    EXPECT_EQ(TrimmedField(record.PriceText), u"$89.50");
    EXPECT_EQ(record.HoursCode, 3);
    // Compared as hex so a failure shows which bytes differ.
    EXPECT_EQ(record.toBytes().toHex(), kServiceGolden.toHex());
}

TEST(ItemRecords, ItemRecordRoundTripsItsBytesIncludingUnusedFields)
{
    // 50 + 20 + 8 + 8 + 2 + 8 + 4 + 2 + 2 = 104 bytes. The fields this program never reads must
    // also come back unchanged.
    ASSERT_EQ(kItemGolden.size(), ItemRecord::kLength);
    const ItemRecord record = ItemRecord::fromBytes(kItemGolden);
    EXPECT_EQ(TrimmedField(record.ItemName), u"Filter 16x25");
    // Price1 is 12.34 (123400 ten-thousandths); Price2 is negative.
    EXPECT_EQ(record.Price1, money(123400));
    EXPECT_EQ(record.Price2, money(-55000));
    EXPECT_EQ(record.Field5, 7);
    EXPECT_EQ(record.toBytes().toHex(), kItemGolden.toHex());
}

TEST(ItemRecords, CustomItemRecordRoundTripsItsBytes)
{
    // 50 + 8 + 8 + 4 = 70 bytes.
    ASSERT_EQ(kCustomGolden.size(), CustomItemRecord::kLength);
    const CustomItemRecord record = CustomItemRecord::fromBytes(kCustomGolden);
    EXPECT_EQ(TrimmedField(record.ItemName), u"Gasket");
    EXPECT_EQ(record.Price, money(72500));
    EXPECT_EQ(record.toBytes().toHex(), kCustomGolden.toHex());
}

TEST(ItemRecords, InvoiceItemRecordRoundTripsItsBytesWithTheBlanks)
{
    // 30 + 12 = 42 bytes, both fields text.
    ASSERT_EQ(kInvoiceItemGolden.size(), InvoiceItemRecord::kLength);
    const InvoiceItemRecord record = InvoiceItemRecord::fromBytes(kInvoiceItemGolden);
    // Unlike the other records, these texts are kept with their trailing blanks, and the price
    // stays right-aligned.
    EXPECT_EQ(record.Description, u"Labor per hour                ");
    EXPECT_EQ(record.PriceText, u"      $65.00");
    EXPECT_EQ(record.toBytes(), kInvoiceItemGolden);
}

TEST(ItemRecords, NewRecordsHaveBlankTextsAndZeroNumbers)
{
    // A default record writes 50 name bytes, 20 blanks, and 34 zero bytes for all the numeric
    // fields.
    ItemRecord item;
    item.ItemName = u"Valve"_qs;
    EXPECT_EQ(item.toBytes().toHex(),
              (padded("Valve", 50) + QByteArray(20, ' ') + QByteArray(34, '\0')).toHex());
    // A text longer than its field is cut.
    InvoiceItemRecord preset;
    // 31 characters into a 30-character field: the last one is cut, and the price field is all
    // blanks.
    preset.Description = QString(31, QLatin1Char('x'));
    EXPECT_EQ(preset.toBytes(), QByteArray(30, 'x') + QByteArray(12, ' '));
}

TEST(ItemRecords, AShortRecordReadsMissingBytesAsBlanksAndZeros)
{
    // 70 bytes hold only the two texts, so every number reads as zero, yet the record still writes
    // out at the full 104 bytes.
    const ItemRecord record = ItemRecord::fromBytes(kItemGolden.left(70));
    EXPECT_EQ(TrimmedField(record.ItemName), u"Filter 16x25");
    EXPECT_EQ(record.Price1, Currency());
    EXPECT_EQ(record.Price2, Currency());
    EXPECT_EQ(record.Field5, 0);
    EXPECT_EQ(record.toBytes().size(), ItemRecord::kLength);

    // Cut at 40 bytes, the description is those bytes plus 20 blanks, and the price is ten blanks.
    const ServiceRecord service = ServiceRecord::fromBytes(kServiceGolden.left(40));
    EXPECT_EQ(service.Description, QString::fromLatin1(kServiceGolden.left(40)) + QString(20, ' '));
    EXPECT_EQ(service.PriceText, QString(10, QLatin1Char(' ')));
}

// The files, through a program folder

class ItemFilesTest : public ProgramFixture
{
protected:
    ItemCatalogue& items() { return program().items(); }

    // Built through ItemRecord so every field the test does not set is zero.
    static QByteArray item(const QByteArray& name, qint64 price1, qint64 price2)
    {
        ItemRecord record;
        record.ItemName = QString::fromLatin1(name);
        record.Price1 = money(price1);
        record.Price2 = money(price2);
        return record.toBytes();
    }

    static QByteArray custom(const QByteArray& name, qint64 price)
    {
        CustomItemRecord record;
        record.ItemName = QString::fromLatin1(name);
        record.Price = money(price);
        return record.toBytes();
    }

    // Built by hand, with the hours code left at zero.
    static QByteArray service(const QByteArray& name, const QByteArray& price)
    {
        return padded(name, 60) + padded(price, 10) + QByteArray(2, '\0');
    }
};

TEST_F(ItemFilesTest, WithoutAnyFileEveryListStaysEmpty)
{
    // The loader must not touch `gRecCount` when no file exists; 77 shows that it stays as it was.
    program().vars().gRecCount = 77;
    LoadItemCatalogue(program());
    EXPECT_TRUE(items().lstServices.isEmpty());
    EXPECT_TRUE(items().lstItems.isEmpty());
    EXPECT_TRUE(items().lstRItems().isEmpty());
    EXPECT_TRUE(items().lstCurrentServices.isEmpty());
    EXPECT_TRUE(items().lstCurrentItems.isEmpty());
    EXPECT_TRUE(items().lstInvoiceItems.isEmpty());
    EXPECT_FALSE(items().inventoriedItemsFound);
    EXPECT_FALSE(items().fraSelectedItemsVisible);
    EXPECT_EQ(program().vars().gRecCount, 77);
    // A size of 1 is the 1-based table holding only its placeholder.
    EXPECT_EQ(program().vars().gCurServicePrice.size(), 1u);
    // Loading with no files creates no file, not even an empty one.
    EXPECT_TRUE(QDir(folder()).entryList(QDir::Files).isEmpty()) << "nothing is created";
}

TEST_F(ItemFilesTest, InventoriedItemsComeFirstThenCustomItemsWithTheirPrices)
{
    // Three inventoried items and two custom ones: the lists put the inventoried items first, and
    // InvItemCount counts only those three.
    put(u"/VNInventoriedItems.txt"_qs,
        item("Filter", 1000, 1100) + item("Valve", 2000, 2200) + item("Pump", 3000, 3300));
    put(u"/CustomItems.txt"_qs, custom("Gasket", 500) + custom("Hose", 700));
    LoadItemCatalogue(program());

    EXPECT_TRUE(items().inventoriedItemsFound);
    EXPECT_EQ(items().InvItemCount, 3);
    EXPECT_EQ(items().lstItems,
              (QStringList{u"Filter"_qs, u"Valve"_qs, u"Pump"_qs, u"Gasket"_qs, u"Hose"_qs}));
    // `lstRItems` offers only the inventoried items, for the repair presets.
    EXPECT_EQ(items().lstRItems(), (QStringList{u"Filter"_qs, u"Valve"_qs, u"Pump"_qs}));
    // The setup's prices, 1-based: Price1, then the custom price.
    EXPECT_EQ(items().ItemPrice, (std::vector<Currency>{money(0), money(1000), money(2000),
                                                        money(3000), money(500), money(700)}));
    // The work order's: Price2, then the custom price.
    EXPECT_EQ(items().workOrderItemPrices,
              (QList<Currency>{money(1100), money(2200), money(3300), money(500), money(700)}));

    // Loading again gives the same lists, never the custom items twice.
    LoadItemCatalogue(program());
    // A second catalogue load plus a separate custom load still yields 5 items and 6 setup prices
    // (5 plus the placeholder), so custom items are never appended twice.
    LoadCustomItems(program());
    EXPECT_EQ(items().ItemTotal(), 5);
    EXPECT_EQ(items().workOrderItemPrices.size(), 5);
    EXPECT_EQ(items().ItemPrice.size(), 6u);
}

TEST_F(ItemFilesTest, CustomItemsAloneAreListedOnceAndNotOfferedForRepairPresets)
{
    put(u"/CustomItems.txt"_qs, custom("Gasket", 500) + custom("Hose", 700));
    LoadItemCatalogue(program());
    LoadCustomItems(program());
    EXPECT_FALSE(items().inventoriedItemsFound);
    EXPECT_EQ(items().lstItems, (QStringList{u"Gasket"_qs, u"Hose"_qs}));
    EXPECT_EQ(items().workOrderItemPrices, (QList<Currency>{money(500), money(700)}));
    // With no inventoried file, the custom items alone fill `lstItems`, while `lstRItems` stays
    // empty.
    EXPECT_TRUE(items().lstRItems().isEmpty());
}

TEST_F(ItemFilesTest, LoadersHaveNoRecordLimit)
{
    QByteArray services;
    QByteArray customs;
    // 300 records of each kind, to show no fixed cap cuts the lists short.
    for (int i = 1; i <= 300; ++i) {
        services += service("Service " + QByteArray::number(i), "$1.00");
        customs += custom("Part " + QByteArray::number(i), i * 10000);
    }
    put(u"/Services.txt"_qs, services);
    put(u"/CustomItems.txt"_qs, customs);
    LoadItemCatalogue(program());
    EXPECT_EQ(items().lstServices.size(), 300);
    EXPECT_EQ(items().lstServices.last(), u"Service 300");
    EXPECT_EQ(items().lstItems.size(), 300);
    // The 300th custom price is 300 × 10000 ten-thousandths; index 300 works because ItemPrice is
    // 1-based.
    EXPECT_EQ(items().ItemPrice[300], money(3000000));
}

TEST_F(ItemFilesTest, ATruncatedLastRecordReadsBlanksAndZerosNotTheRecordBefore)
{
    // The second record stops after its two texts (70 of 104 bytes), which
    // still counts as a record.
    put(u"/VNInventoriedItems.txt"_qs, item("Filter", 1234, 5678) + item("Valve", 99, 99).left(70));
    // Valve's prices read as zero, not as Filter's 1234 and 5678 left from the record before it.
    LoadAdditionalItems(program());
    EXPECT_EQ(items().lstItems, (QStringList{u"Filter"_qs, u"Valve"_qs}));
    EXPECT_EQ(items().ItemPrice[2], Currency());
    EXPECT_EQ(items().workOrderItemPrices[1], Currency());

    // A service cut inside its name: the price field is all blanks.
    put(u"/Services.txt"_qs, service("Tune-up", "$89.50") + padded("Inspection", 40));
    // "Inspection" is padded only to 40 bytes, so its name is whole but its price reads as zero.
    LoadServices(program());
    EXPECT_EQ(items().lstServices, (QStringList{u"Tune-up"_qs, u"Inspection"_qs}));
    EXPECT_EQ(items().ServicePrice[2], Currency());
}

struct PriceCase
{
    QByteArray stored;
    qint64 expected; // ten-thousandths
};

TEST_F(ItemFilesTest, ServicePricesReadAsAmountsAndAnUnreadableOneAsZeroKeepingItsEntry)
{
    // Examples: "$1,234.56" reads as 12345600, "(5.00)" as −5.00, and " 12.5 " as 12.50. Text that
    // is not a single amount, such as "abc", ".", "$1.2.3" or nothing at all, reads as zero.
    const PriceCase cases[] = {
        {"$12.50", 125000}, {"12.50", 125000}, {"$1,234.56", 12345600},
        {" 12.5 ", 125000}, {"abc", 0},        {"", 0},
        {"(5.00)", -50000}, {".", 0},          {"$1.2.3", 0},
    };
    QByteArray content;
    for (const PriceCase& c : cases)
        content += service("S", c.stored);
    put(u"/Services.txt"_qs, content);
    put(u"/CurrentServices.txt"_qs, content);
    LoadServices(program());
    LoadCurrentServices(program());

    const qsizetype count = qsizetype(std::size(cases));
    ASSERT_EQ(items().lstServices.size(), count);
    ASSERT_EQ(items().lstCurrentServices.size(), count);
    // One more than the number of cases, because of the placeholder in entry 0.
    ASSERT_EQ(program().vars().gCurServicePrice.size(), std::size(cases) + 1);
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Both price tables are 1-based, while `servicePriceTexts` is 0-based and holds the stored
        // text trimmed, even when it read as zero.
        EXPECT_EQ(items().ServicePrice[i + 1], money(cases[i].expected)) << cases[i].stored.data();
        EXPECT_EQ(program().vars().gCurServicePrice[i + 1], money(cases[i].expected))
            << cases[i].stored.data();
        EXPECT_EQ(items().servicePriceTexts[qsizetype(i)],
                  QString::fromLatin1(cases[i].stored).trimmed());
    }
    EXPECT_TRUE(items().fraSelectedItemsVisible);
}

TEST_F(ItemFilesTest, CurrentItemsGiveNamesAndPresetPrices)
{
    // The preset price taken for each item is its Price2: −5.50 for the golden record, 2.00 for
    // Valve.
    put(u"/CurrentItems.txt"_qs, kItemGolden + item("Valve", 1, 20000));
    LoadCurrentItems(program());
    EXPECT_EQ(items().lstCurrentItems, (QStringList{u"Filter 16x25"_qs, u"Valve"_qs}));
    EXPECT_EQ(program().vars().gCurItemPrice,
              (std::vector<Currency>{money(0), money(-55000), money(20000)}));
    EXPECT_TRUE(items().fraSelectedItemsVisible);
}

TEST_F(ItemFilesTest, APresetFileOnlyInTheBackupFolderIsRestoredAndLoaded)
{
    // Only the backup copy exists; loading copies it back to the main file, byte for byte.
    put(u"/Backup/CurrentServices.txt"_qs, kServiceGolden);
    LoadCurrentServices(program());
    EXPECT_EQ(items().lstCurrentServices, QStringList{u"Furnace tune-up"_qs});
    EXPECT_EQ(get(u"/CurrentServices.txt"_qs), kServiceGolden);
}

// Service Order presets

TEST_F(ItemFilesTest, ServicesChosenAreStoredAgainAsCurrencyTextByteForByte)
{
    // What Services.txt holds in the program's own currency form comes back
    // unchanged, except the hours code, which the presets do not keep.
    const QByteArray services = service("Tune-up", "$89.50") + service("Inspection", "$1,250.00") +
                                service("Repair", "$0.00");
    put(u"/Services.txt"_qs, services);
    LoadServices(program());
    // Indices are 0-based positions in the service list. The file comes out in list order
    // (Tune-up, Inspection, Repair) even though {2, 0, 1} were passed.
    ASSERT_TRUE(SaveCurrentServices(program(), {2, 0, 1}));
    EXPECT_EQ(get(u"/CurrentServices.txt"_qs).toHex(), services.toHex());

    // Prices in another form are written in the program's form.
    put(u"/Services.txt"_qs, service("Tune-up", "89.5") + service("Visit", " 12 "));
    LoadServices(program());
    ASSERT_TRUE(SaveCurrentServices(program(), {1}));
    // Only index 1 is saved; " 12 " is written back as "$12.00".
    EXPECT_EQ(get(u"/CurrentServices.txt"_qs), service("Visit", "$12.00"));
    LoadCurrentServices(program());
    EXPECT_EQ(items().lstCurrentServices, QStringList{u"Visit"_qs});
    // The saved preset reads back as 12.00, or 120000 ten-thousandths.
    EXPECT_EQ(program().vars().gCurServicePrice[1], money(120000));
}

TEST_F(ItemFilesTest, ItemsChosenAreStoredWithThePriceRoundedToTheCent)
{
    put(u"/VNInventoriedItems.txt"_qs, item("Filter", 123450, 1) + item("Valve", 20000, 2));
    put(u"/CustomItems.txt"_qs, custom("Gasket", 7249));
    LoadItemCatalogue(program());
    // {2, 0} picks Filter (inventoried) and Gasket (custom), written in list order. The price
    // stored is the setup price rounded to the cent: Filter's Price1 of 12.345 becomes 12.35, and
    // its Price2 is not used.
    ASSERT_TRUE(SaveCurrentItems(program(), {2, 0}));

    const QByteArray expected = padded("Filter", 50) + QByteArray(20, ' ') +
                                QByteArray::fromHex("0000000000000000"
                                                    "6ce2010000000000"
                                                    "0000" // 12.345 -> 12.35
                                                    "00000000000000000000000000000000") +
                                padded("Gasket", 50) + QByteArray(20, ' ') +
                                QByteArray::fromHex("0000000000000000"
                                                    "201c000000000000"
                                                    "0000" // 0.7249 -> 0.72
                                                    "00000000000000000000000000000000");
    EXPECT_EQ(get(u"/CurrentItems.txt"_qs).toHex(), expected.toHex());
}

TEST_F(ItemFilesTest, ChoosingNothingWritesAnEmptyPresetFile)
{
    put(u"/VNInventoriedItems.txt"_qs, item("Filter", 100, 100));
    LoadItemCatalogue(program());
    // An empty choice still succeeds and writes an empty file.
    ASSERT_TRUE(SaveCurrentServices(program(), {}));
    // Index 0 alone saves just the one item.
    ASSERT_TRUE(SaveCurrentItems(program(), {0}));
    EXPECT_EQ(get(u"/CurrentServices.txt"_qs), QByteArray());
    LoadCurrentServices(program());
    EXPECT_TRUE(items().lstCurrentServices.isEmpty());
    // Loading the empty preset file still counts as a load, so the selected-items frame becomes
    // visible.
    EXPECT_TRUE(items().fraSelectedItemsVisible);
}

TEST_F(ItemFilesTest, ChoicesThePresetsCannotHoldAreRefusedAndTheFileKept)
{
    QByteArray services;
    for (int i = 1; i <= 9; ++i)
        services += service("Service " + QByteArray::number(i), "$1.00");
    services += service("Big", "$1.00") + service("Bigger", "$1.00");
    put(u"/Services.txt"_qs, services);
    put(u"/CurrentServices.txt"_qs, "old presets");
    LoadServices(program());
    // Amounts whose currency text is longer than the field's 10 characters.
    items().ServicePrice[10] = money(1234567800);  // $123,456.78
    items().ServicePrice[11] = money(12345678900); // $1,234,567.89

    // More than eight choices are refused.
    EXPECT_FALSE(SaveCurrentServices(program(), {0, 1, 2, 3, 4, 5, 6, 7, 8})) << "nine services";
    // Eleven services occupy indices 0 to 10, so index 11 is outside the list.
    EXPECT_FALSE(SaveCurrentServices(program(), {0, 11})) << "not in the list";
    EXPECT_FALSE(SaveCurrentServices(program(), {-1}));
    // Index 10 is "Bigger"; even without separators, "$1234567.89" is 11 characters, one more than
    // the field holds.
    EXPECT_FALSE(SaveCurrentServices(program(), {10})) << "$1234567.89 needs 11 characters";
    EXPECT_EQ(get(u"/CurrentServices.txt"_qs), "old presets");

    // Eight is the most, and a price too long with its separators is written
    // without them.
    EXPECT_TRUE(SaveCurrentServices(program(), {0, 1, 2, 3, 4, 5, 6, 9}));
    // Read back through the record decoder so the price field can be checked as text.
    const QList<ServiceRecord> written =
        DecodeRecords<ServiceRecord>(get(u"/CurrentServices.txt"_qs));
    ASSERT_EQ(written.size(), 8);
    // Index 9, "$123,456.78", is 11 characters with its separator but 10 without, so it fits only
    // with the comma dropped.
    EXPECT_EQ(written.last().PriceText.toStdString(), "$123456.78");
}

TEST_F(ItemFilesTest, DeleteCurrentSelectionsRemovesBothFilesWithTheirBackupCopies)
{
    for (const QString& name : {u"/CurrentItems.txt"_qs, u"/CurrentServices.txt"_qs,
                                u"/Backup/CurrentItems.txt"_qs, u"/Backup/CurrentServices.txt"_qs})
        put(name, kServiceGolden);
    LoadCurrentServices(program());
    ASSERT_FALSE(items().lstCurrentServices.isEmpty());

    // Both presets and both backup copies are removed, and the loaded current services are cleared
    // with them.
    EXPECT_TRUE(DeleteCurrentSelections(program()));
    EXPECT_FALSE(isFile(u"/CurrentItems.txt"_qs));
    EXPECT_FALSE(isFile(u"/CurrentServices.txt"_qs));
    EXPECT_FALSE(isFile(u"/Backup/CurrentItems.txt"_qs));
    EXPECT_FALSE(isFile(u"/Backup/CurrentServices.txt"_qs));
    EXPECT_TRUE(items().lstCurrentServices.isEmpty());
    // The current-service price table is back to only its placeholder.
    EXPECT_EQ(program().vars().gCurServicePrice.size(), 1u);
}

// Repair presets

TEST_F(ItemFilesTest, RepairPresetsRoundTripByteForByte)
{
    // The second record's price is left-aligned with trailing blanks, and those blanks must also
    // survive the round trip.
    const QByteArray content = kInvoiceItemGolden + padded("Freon, per lb", 30) + "$1,234.50   ";
    put(u"/InvoiceItems.txt"_qs, content);
    LoadInvoiceItems(program());
    // The loader sets `gRecCount` to the number of records read.
    EXPECT_EQ(program().vars().gRecCount, 2);
    EXPECT_EQ(items().lstInvoiceItems, (QStringList{u"Labor per hour                "_qs,
                                                    u"Freon, per lb                 "_qs}));
    EXPECT_EQ(items().lstInvoiceItemsCost, (QStringList{u"      $65.00"_qs, u"$1,234.50   "_qs}));

    ASSERT_TRUE(SaveInvoiceItems(program()));
    EXPECT_EQ(get(u"/InvoiceItems.txt"_qs), content);
}

TEST_F(ItemFilesTest, RepairPresetsAreCutToTheirFieldsAndTooLongPricesRefused)
{
    // A 31-character description and a price of 14 characters, both longer than their 30- and
    // 12-character fields.
    items().lstInvoiceItems = {QString(31, QLatin1Char('d')), u"Big"_qs};
    items().lstInvoiceItemsCost = {u"$5.00"_qs, u"$12,345,678.90"_qs};
    ASSERT_TRUE(SaveInvoiceItems(program()));
    // The description is cut to 30; "$12,345,678.90" fits 12 only without commas as
    // "$12345678.90". A short price is padded on the right.
    EXPECT_EQ(get(u"/InvoiceItems.txt"_qs),
              QByteArray(30, 'd') + "$5.00       " + padded("Big", 30) + "$12345678.90");
    LoadInvoiceItems(program());
    EXPECT_EQ(items().lstInvoiceItems.first(), QString(30, QLatin1Char('d')));

    const QByteArray before = get(u"/InvoiceItems.txt"_qs);
    // Without commas this is "$123456789.00", 13 characters, so the whole save is refused and the
    // file is left as it was.
    items().lstInvoiceItemsCost[1] = u"$123,456,789.00"_qs;
    EXPECT_FALSE(SaveInvoiceItems(program()));
    EXPECT_EQ(get(u"/InvoiceItems.txt"_qs), before);
}

TEST_F(ItemFilesTest, AnEmptyRepairListLeavesNoFileAndLoadsEmpty)
{
    put(u"/InvoiceItems.txt"_qs, kInvoiceItemGolden);
    put(u"/Backup/InvoiceItems.txt"_qs, kInvoiceItemGolden);
    items().lstInvoiceItems.clear();
    items().lstInvoiceItemsCost.clear();
    // Saving an empty list removes the file and its backup copy instead of writing an empty file.
    ASSERT_TRUE(SaveInvoiceItems(program()));
    EXPECT_FALSE(isFile(u"/InvoiceItems.txt"_qs));
    EXPECT_FALSE(isFile(u"/Backup/InvoiceItems.txt"_qs));

    items().lstInvoiceItems = {u"stale"_qs};
    items().lstInvoiceItemsCost = {u"$1.00"_qs};
    // The lists are filled with stale entries first, to show the loader clears them even when no
    // file exists.
    LoadInvoiceItems(program());
    EXPECT_TRUE(items().lstInvoiceItems.isEmpty()) << "emptied also without a file";
    EXPECT_TRUE(items().lstInvoiceItemsCost.isEmpty());
}

TEST_F(ItemFilesTest, DamagedBytesInRepairPresetsReadAsBlanks)
{
    // NUL bytes inside and after the texts.
    put(u"/InvoiceItems.txt"_qs,
        QByteArray("Nul\0ed", 6) + QByteArray(24, '\0') + "$1.00" + QByteArray(7, '\0'));
    LoadInvoiceItems(program());
    // Each NUL byte reads as one blank, so field widths and positions stay the same.
    EXPECT_EQ(items().lstInvoiceItems, QStringList{u"Nul ed"_qs + QString(24, QLatin1Char(' '))});
    EXPECT_EQ(items().lstInvoiceItemsCost, QStringList{u"$1.00       "_qs});
}

TEST(FitPriceText, DropsThousandsSeparatorsOnlyWhenItMustAndRefusesWhatStillDoesNotFit)
{
    // A text that already fits, like "$12,345.67" at exactly 10 characters, keeps its separators.
    // "$123,456.78" (11) fits only as "$123456.78". "$1234567.89" is still 11, so it gives no
    // value. The parentheses of a negative amount count toward the width: 13 characters become 12.
    EXPECT_EQ(FitPriceText(u"$1,234.56"_qs, 10), u"$1,234.56"_qs);
    EXPECT_EQ(FitPriceText(u"$12,345.67"_qs, 10), u"$12,345.67"_qs);
    EXPECT_EQ(FitPriceText(u"$123,456.78"_qs, 10), u"$123456.78"_qs);
    EXPECT_EQ(FitPriceText(u"$1,234,567.89"_qs, 10), std::nullopt);
    EXPECT_EQ(FitPriceText(u"($123,456.78)"_qs, 12), u"($123456.78)"_qs);
}

} // namespace
