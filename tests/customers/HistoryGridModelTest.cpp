/*
 * Checks the financial history grid's model against Qt's model checker through a whole cycle: an
 * empty model, a billing listing filtered by date, a clear, and a second listing built while the
 * cleared listing's buffer is held. Three billing records are built in memory, a grid format
 * string supplies the columns and their captions, and each cell is read back as display text. This
 * covers the model's amount formatting, its trailing empty row and the account filter together.
 */
#include "customers/HistoryGridModel.h"
#include "support/ModelCheck.h"

#include "foundation/HistoryRecords.h"

#include <QFont>
#include <QFontMetrics>

#include <gtest/gtest.h>

using namespace HistoryRecords;

namespace {

// Each bar-separated part is one column of the grid; the header check below reads the last one's
// caption back as Amount once trimmed.
const QString kFinancialFormat =
    QStringLiteral("^Account              |<Name                                         |^Date    "
                   "                "
                   "|<Invoice Number    /Reference        |^     Amount  ");

// Three billing records back to back, as the history file holds them. The second has a line break
// in its reference and an amount that is no number. The third is dated before the first filter's
// range, so it shows only in the second listing.
QByteArray bills()
{
    QByteArray content;
    const struct
    {
        const char* account;
        const char* date;
        const char* reference;
        const char* amount;
    } rows[] = {
        {"A100", "12/1/2026", "INV-1", "125.5"},
        {"B200", "12/2/2026", "INV-2\r\nsecond line", "see note"},
        {"A100", "11/1/2025", "INV-0", "10"}, // outside the range
    };
    for (const auto& r : rows) {
        BillingHistoryRecord record;
        record.Name = QStringLiteral("Customer ") + QLatin1String(r.account);
        record.AcctNo = QLatin1String(r.account);
        record.EntryDate = QLatin1String(r.date);
        record.Reference = QLatin1String(r.reference);
        record.AmountText = QLatin1String(r.amount);
        content += record.toBytes();
    }
    return content;
}

// The financial grid's model as Qt's checker sees it: empty, listing, cleared
// and listing again in the memory of the cleared listing; the amount as
// currency where it reads as a number and as it stands where it does not.
TEST(HistoryGridModel, ListsClearsAndListsAgainSoundly)
{
    HistoryGridModel model(
        FlexGridFormat::ParseFormatString(kFinancialFormat, QFontMetrics(QFont())), true, nullptr);
    ModelCheck checker(&model);
    // The empty model already reports two rows, and clear brings it back to that count below.
    EXPECT_EQ(model.rowCount(), 2);
    ASSERT_EQ(model.columnCount(), HistoryGridModel::ColumnCount);

    const HistoryFilter filter{QDate(2026, 1, 1), QDate(2026, 12, 31), std::nullopt};
    model.show(BillingListing(bills(), filter));
    ASSERT_EQ(model.rowCount(), 3); // two records and one empty row
    const auto text = [&](int row, int column) {
        return model.data(model.index(row, column), Qt::DisplayRole).toString();
    };
    EXPECT_EQ(text(0, HistoryGridModel::Account), QStringLiteral("A100"));
    EXPECT_EQ(text(0, HistoryGridModel::Name), QStringLiteral("Customer A100"));
    EXPECT_EQ(text(0, HistoryGridModel::Date), QStringLiteral("12/1/2026"));
    EXPECT_EQ(text(0, HistoryGridModel::Detail), QStringLiteral("INV-1"));
    // The amount 125.5 shows as currency with two decimals, while the unparsable "see note" shows
    // as it stands.
    EXPECT_EQ(text(0, HistoryGridModel::Last), QStringLiteral("$125.50"));
    EXPECT_EQ(text(1, HistoryGridModel::Last), QStringLiteral("see note"));
    EXPECT_EQ(text(2, HistoryGridModel::Account), QString());
    EXPECT_EQ(model.headerData(HistoryGridModel::Last, Qt::Horizontal, Qt::DisplayRole)
                  .toString()
                  .trimmed(),
              QStringLiteral("Amount"));

    model.clear();
    EXPECT_EQ(model.rowCount(), 2);
    // The spare listing taken from the cleared model keeps its buffer's capacity; it stays alive
    // while the next listing is built and is released before show.
    std::optional<HistoryListing> again = std::nullopt;
    {
        HistoryListing spare = model.takeSpare();
        EXPECT_GT(spare.content.capacity(), 0);
        // The range now reaches back into 2025 and the account is given in lower case, yet both
        // A100 records are listed and B200 is left out, so the account match ignores case.
        again = BillingListing(
            bills(), HistoryFilter{QDate(2025, 1, 1), QDate(2026, 12, 31), QStringLiteral("a100")});
    }
    model.show(std::move(*again));
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(text(0, HistoryGridModel::Detail), QStringLiteral("INV-1"));
    EXPECT_EQ(text(1, HistoryGridModel::Detail), QStringLiteral("INV-0"));
}

} // namespace
