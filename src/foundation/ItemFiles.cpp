/*
 * Loads the item and service lists from the sibling programs' price files and this program's
 * preset files into the program's ItemCatalogue and the shared price variables, and writes the
 * presets back. LoadItemCatalogue runs the loaders in a required order: the item lists are
 * emptied, inventoried items load before custom ones, and each custom load keeps the first
 * InvItemCount entries and replaces the rest. A loader whose file is missing or unreadable leaves
 * its lists as they were; only LoadInvoiceItems empties its lists first. Each saver checks every
 * selection and price before writing, so a failing one leaves the file untouched.
 */
#include "foundation/ItemFiles.h"

#include "foundation/ItemRecords.h"
#include "foundation/Program.h"
#include "foundation/TextForms.h"

#include <algorithm>

namespace DarivadiradUniqueRoutines {

namespace {

const QString kServicesFile = QStringLiteral("/Services.txt");
const QString kCurrentServicesFile = QStringLiteral("/CurrentServices.txt");
const QString kInventoriedItemsFile = QStringLiteral("/VNInventoriedItems.txt");
const QString kCurrentItemsFile = QStringLiteral("/CurrentItems.txt");
const QString kCustomItemsFile = QStringLiteral("/CustomItems.txt");
const QString kInvoiceItemsFile = QStringLiteral("/InvoiceItems.txt");

// The records of a file, restored from the Backup folder first when it can
// be; nullopt when the file is missing or cannot be read.
template <class R> std::optional<QList<R>> ReadRecords(Program& program, const QString& name)
{
    if (!program.disk().FileExistsOrRestore(name))
        return std::nullopt;
    const std::optional<QByteArray> content = program.disk().ReadFile(name);
    if (!content)
        return std::nullopt;
    return DecodeRecords<R>(*content);
}

// A kept-padding text as a list shows it: NUL bytes of a damaged file would
// end the text in some controls, so they read as blanks.
QString PaddedField(QString field)
{
    field.replace(QChar(0), QLatin1Char(' '));
    return field;
}

// Positions in list order, each once; nullopt when one is outside the list or
// there are more than the invoice can print.
std::optional<QList<int>> ChosenPositions(const QList<int>& selected, qsizetype listSize)
{
    // Sorting and then dropping repeats turns, for example, {3, 1, 3} into {1, 3}. Records are
    // then written in list order whatever the order of selection, and a position chosen twice
    // counts once against the limit; an empty selection passes with no positions.
    QList<int> positions = selected;
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    if (positions.size() > kMaxServiceOrderSelections)
        return std::nullopt;
    for (int position : positions) {
        if (position < 0 || position >= listSize)
            return std::nullopt;
    }
    return positions;
}

Currency PriceAt(const std::vector<Currency>& prices, qsizetype oneBased)
{
    // An index outside the array gives a default Currency rather than reading past the end; slot 0
    // is the unused one of the 1-based arrays.
    return oneBased >= 0 && size_t(oneBased) < prices.size() ? prices[size_t(oneBased)]
                                                             : Currency();
}

// The amount as its currency text shows it: rounded to the cent, halves away
// from zero.
Currency RoundedToCents(Currency amount)
{
    // C++ % keeps the sign of the dividend, so both signs round away from zero: 12349 (1.2349) has
    // rest 49 and becomes 12300, 12350 becomes 12400, and -12350 has rest -50 and becomes -12400.
    qint64 units = amount.tenThousandths();
    const qint64 rest = units % 100;
    units -= rest;
    if (rest >= 50)
        units += 100;
    else if (rest <= -50)
        units -= 100;
    return Currency::fromTenThousandths(units);
}

} // namespace

Currency PriceFromText(const QString& text)
{
    bool ok = false;
    // A text that does not read as an amount gives a default Currency, not a failure.
    const qint64 units = TextForms::parseCurrency(TrimmedField(text), &ok);
    return ok ? Currency::fromTenThousandths(units) : Currency();
}

std::optional<QString> FitPriceText(const QString& text, int width)
{
    // Only the grouping commas are given up to fit, and never digits: "1,234.56" at width 7
    // becomes "1234.56", while at width 6 it gives nullopt and the caller refuses the save.
    if (text.size() <= width)
        return text;
    QString ungrouped = text;
    ungrouped.remove(QLatin1Char(','));
    if (ungrouped.size() <= width)
        return ungrouped;
    return std::nullopt;
}

void LoadItemCatalogue(Program& program)
{
    // SizeItemPriceArray must run first, and the inventoried items before the custom ones, because
    // LoadCustomItems keeps exactly the first InvItemCount entries.
    SizeItemPriceArray(program);
    LoadAdditionalItems(program);
    LoadCustomItems(program);
    LoadInvoiceItems(program);
    LoadServices(program);
    LoadCurrentServices(program);
    LoadCurrentItems(program);
}

void SizeItemPriceArray(Program& program)
{
    ItemCatalogue& items = program.items();
    // With no VNInventoriedItems.txt, InvItemCount stays 0, so the custom items make up the whole
    // list and the Repair tab offers none.
    items.inventoriedItemsFound = false;
    items.InvItemCount = 0;
    items.lstItems.clear();
    items.ItemPrice.assign(1, Currency());
    items.workOrderItemPrices.clear();
}

void LoadAdditionalItems(Program& program)
{
    const auto records = ReadRecords<ItemRecord>(program, kInventoriedItemsFile);
    if (!records)
        return;
    ItemCatalogue& items = program.items();
    items.inventoriedItemsFound = true;
    // InvItemCount marks where the custom items begin in all three parallel lists.
    items.InvItemCount = int(records->size());
    items.lstItems.clear();
    items.ItemPrice.assign(1, Currency());
    items.workOrderItemPrices.clear();
    for (const ItemRecord& record : *records) {
        items.lstItems.append(TrimmedField(record.ItemName));
        items.ItemPrice.push_back(record.Price1);
        items.workOrderItemPrices.append(record.Price2);
    }
}

void LoadCustomItems(Program& program)
{
    const auto records = ReadRecords<CustomItemRecord>(program, kCustomItemsFile);
    if (!records)
        return;
    ItemCatalogue& items = program.items();
    // Custom items always follow the inventoried ones; a second load replaces
    // them rather than adding them again.
    items.lstItems.resize(items.InvItemCount);
    // ItemPrice has one more entry than the list because of its unused slot 0: with 3 inventoried
    // items, lstItems keeps 3 entries and ItemPrice keeps 4.
    items.ItemPrice.resize(size_t(items.InvItemCount) + 1);
    items.workOrderItemPrices.resize(items.InvItemCount);
    for (const CustomItemRecord& record : *records) {
        items.lstItems.append(TrimmedField(record.ItemName));
        items.ItemPrice.push_back(record.Price);
        items.workOrderItemPrices.append(record.Price);
    }
}

void LoadInvoiceItems(Program& program)
{
    ItemCatalogue& items = program.items();
    items.lstInvoiceItems.clear();
    items.lstInvoiceItemsCost.clear();
    const auto records = ReadRecords<InvoiceItemRecord>(program, kInvoiceItemsFile);
    if (!records)
        return;
    // gRecCount changes only when InvoiceItems.txt was read; a missing file leaves the previous
    // count.
    program.vars().gRecCount = records->size();
    for (const InvoiceItemRecord& record : *records) {
        // Padding is kept so that a save can write the texts back as they were stored.
        items.lstInvoiceItems.append(PaddedField(record.Description));
        items.lstInvoiceItemsCost.append(PaddedField(record.PriceText));
    }
}

void LoadServices(Program& program)
{
    const auto records = ReadRecords<ServiceRecord>(program, kServicesFile);
    if (!records)
        return;
    ItemCatalogue& items = program.items();
    items.lstServices.clear();
    items.servicePriceTexts.clear();
    // The unused slot 0 is restored before the prices are appended, keeping price i with service i
    // - 1.
    items.ServicePrice.assign(1, Currency());
    for (const ServiceRecord& record : *records) {
        items.lstServices.append(TrimmedField(record.Description));
        items.servicePriceTexts.append(TrimmedField(record.PriceText));
        items.ServicePrice.push_back(PriceFromText(record.PriceText));
    }
}

void LoadCurrentServices(Program& program)
{
    const auto records = ReadRecords<ServiceRecord>(program, kCurrentServicesFile);
    if (!records)
        return;
    ItemCatalogue& items = program.items();
    std::vector<Currency>& prices = program.vars().gCurServicePrice;
    items.lstCurrentServices.clear();
    prices.assign(1, Currency());
    for (const ServiceRecord& record : *records) {
        items.lstCurrentServices.append(TrimmedField(record.Description));
        prices.push_back(PriceFromText(record.PriceText));
    }
    // This is set only when the preset file was read; a missing file leaves the flag as it was.
    items.fraSelectedItemsVisible = true;
}

void LoadCurrentItems(Program& program)
{
    const auto records = ReadRecords<ItemRecord>(program, kCurrentItemsFile);
    if (!records)
        return;
    ItemCatalogue& items = program.items();
    std::vector<Currency>& prices = program.vars().gCurItemPrice;
    items.lstCurrentItems.clear();
    prices.assign(1, Currency());
    for (const ItemRecord& record : *records) {
        items.lstCurrentItems.append(TrimmedField(record.ItemName));
        // SaveCurrentItems stores the setup's ItemPrice, rounded, in Price2, so this reads back
        // the price that was saved.
        prices.push_back(record.Price2);
    }
    items.fraSelectedItemsVisible = true;
}

bool SaveInvoiceItems(Program& program)
{
    const ItemCatalogue& items = program.items();
    // An empty list removes the file and its Backup copy rather than writing a file with no
    // records.
    if (items.lstInvoiceItems.isEmpty())
        return program.disk().DeleteFileAndBackup(kInvoiceItemsFile);
    QList<InvoiceItemRecord> records;
    for (qsizetype i = 0; i < items.lstInvoiceItems.size(); ++i) {
        InvoiceItemRecord record;
        record.Description = items.lstInvoiceItems.at(i);
        // QList::value gives an empty text when the cost list is shorter, and an empty price fits
        // any width.
        const QString cost = items.lstInvoiceItemsCost.value(i);
        // The padding the list keeps does not count against the field.
        const std::optional<QString> price =
            FitPriceText(TrimmedField(cost), InvoiceItemRecord::kPriceTextWidth);
        // One price that cannot fit aborts the whole save before anything is written.
        if (!price)
            return false;
        // The stored text, padding included, is kept when it fits the field; otherwise the trimmed
        // and, if needed, ungrouped text is written.
        record.PriceText = cost.size() <= InvoiceItemRecord::kPriceTextWidth ? cost : *price;
        records.append(record);
    }
    return program.disk().RewriteDroppingBackup(kInvoiceItemsFile, EncodeRecords(records));
}

bool DeleteCurrentSelections(Program& program)
{
    // Both deletions are attempted, and the lists and prices are emptied even when one deletion
    // fails; the result reports whether both files are gone.
    const bool itemsGone = program.disk().DeleteFileAndBackup(kCurrentItemsFile);
    const bool servicesGone = program.disk().DeleteFileAndBackup(kCurrentServicesFile);
    ItemCatalogue& items = program.items();
    items.lstCurrentItems.clear();
    items.lstCurrentServices.clear();
    program.vars().gCurItemPrice.assign(1, Currency());
    program.vars().gCurServicePrice.assign(1, Currency());
    return itemsGone && servicesGone;
}

bool SaveCurrentServices(Program& program, const QList<int>& selected)
{
    const ItemCatalogue& items = program.items();
    const std::optional<QList<int>> positions = ChosenPositions(selected, items.lstServices.size());
    if (!positions)
        return false;
    QList<ServiceRecord> records;
    for (int i : *positions) {
        // ServicePrice is 1-based, so list position i reads entry i + 1.
        const Currency price = PriceAt(items.ServicePrice, i + 1);
        const std::optional<QString> text = FitPriceText(
            TextForms::currency(price.tenThousandths()), ServiceRecord::kPriceTextWidth);
        if (!text)
            return false;
        ServiceRecord record;
        record.Description = items.lstServices.at(i);
        record.PriceText = *text;
        record.HoursCode = 0;
        records.append(record);
    }
    return program.disk().RewriteDroppingBackup(kCurrentServicesFile, EncodeRecords(records));
}

bool SaveCurrentItems(Program& program, const QList<int>& selected)
{
    const ItemCatalogue& items = program.items();
    const std::optional<QList<int>> positions = ChosenPositions(selected, items.lstItems.size());
    if (!positions)
        return false;
    QList<ItemRecord> records;
    for (int i : *positions) {
        ItemRecord record;
        record.ItemName = items.lstItems.at(i);
        // Rounded to the cent so that the stored amount matches the currency text the setup showed
        // for it.
        record.Price2 = RoundedToCents(PriceAt(items.ItemPrice, i + 1));
        record.Field5 = 0;
        records.append(record);
    }
    return program.disk().RewriteDroppingBackup(kCurrentItemsFile, EncodeRecords(records));
}

} // namespace DarivadiradUniqueRoutines
