#include "customers/FoundCustomersModel.h"
#include "foundation/CustomerRecords.h"
#include "support/ModelCheck.h"

#include <QPersistentModelIndex>
#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Records whose first bytes are their name and the next their town: the
// model keeps bytes, what a column shows of them is the window's business.
constexpr int kTownAt = 40;

QString textAt(QByteArrayView record, int at)
{
    return QString::fromLatin1(record.sliced(at, 20)).trimmed();
}

QString cellText(QByteArrayView record, FoundCustomersModel::Column column)
{
    switch (column) {
    case FoundCustomersModel::Customer:
        return textAt(record, 0);
    case FoundCustomersModel::City:
        return textAt(record, kTownAt);
    default:
        return QString();
    }
}

struct Found
{
    const char* name;
    const char* town;
    int record;
};

// The rows of a search: the records' bytes in the order of the numbers.
void fill(FoundCustomersModel& model, const std::vector<Found>& found)
{
    QList<int> records;
    QByteArray bytes;
    for (const Found& f : found) {
        QByteArray record(CustomerRecord::kLength, ' ');
        record.replace(0, int(qstrlen(f.name)), f.name);
        record.replace(kTownAt, int(qstrlen(f.town)), f.town);
        bytes += record;
        records.append(f.record);
    }
    model.replaceRows(records, bytes);
}

QStringList column(const FoundCustomersModel& model, int col)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts.append(model.index(row, col).data().toString());
    return texts;
}

const std::vector<Found> kTown = {
    {"Smith", "Springfield", 7},  {"Fox", "Shelbyville", 12},  {"Gray", "Springfield", 3},
    {"Acme", "Capital City", 40}, {"Baker", "Shelbyville", 9},
};

struct SortCase
{
    const char* name;
    FoundCustomersModel::Column column;
    Qt::SortOrder order;
    QStringList recs; // the Rec column after the sort
};

class FoundCustomersSort : public ::testing::TestWithParam<SortCase>
{
};

} // namespace

// Each sort moves the rows a view holds on to with them: a selected row
// stays on its customer. Rows of equal texts keep their order, in either
// direction; the record numbers sort as the texts they show.
TEST_P(FoundCustomersSort, KeepsEveryHeldRowOnItsCustomer)
{
    const SortCase& c = GetParam();
    FoundCustomersModel model(&cellText);
    ModelCheck check(&model);
    fill(model, kTown);
    std::vector<QPersistentModelIndex> held;
    for (int row = 0; row < model.rowCount(); ++row)
        held.emplace_back(model.index(row, row % FoundCustomersModel::ColumnCount));

    model.sort(c.column, c.order);

    EXPECT_EQ(column(model, FoundCustomersModel::Rec), c.recs);
    for (size_t i = 0; i < held.size(); ++i) {
        ASSERT_TRUE(held[i].isValid());
        EXPECT_EQ(held[i].column(), int(i) % FoundCustomersModel::ColumnCount);
        EXPECT_EQ(model.index(held[i].row(), FoundCustomersModel::Rec).data().toInt(),
                  kTown[i].record)
            << "held row " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Columns, FoundCustomersSort,
                         ::testing::Values(SortCase{"CustomerUp",
                                                    FoundCustomersModel::Customer,
                                                    Qt::AscendingOrder,
                                                    {"40", "9", "12", "3", "7"}},
                                           SortCase{"CustomerDown",
                                                    FoundCustomersModel::Customer,
                                                    Qt::DescendingOrder,
                                                    {"7", "3", "12", "9", "40"}},
                                           SortCase{"CityUp",
                                                    FoundCustomersModel::City,
                                                    Qt::AscendingOrder,
                                                    {"40", "12", "9", "7", "3"}},
                                           SortCase{"CityDown",
                                                    FoundCustomersModel::City,
                                                    Qt::DescendingOrder,
                                                    {"7", "3", "12", "9", "40"}},
                                           SortCase{"RecAsTexts",
                                                    FoundCustomersModel::Rec,
                                                    Qt::AscendingOrder,
                                                    {"12", "3", "40", "7", "9"}},
                                           SortCase{"AllEqual",
                                                    FoundCustomersModel::Phone,
                                                    Qt::AscendingOrder,
                                                    {"7", "12", "3", "40", "9"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A new search replaces the rows at once, however many it finds; the rows a
// view held on to are gone, and a sort of an empty list is harmless.
TEST(FoundCustomersModel, NewRowsReplaceTheOldAtOnce)
{
    FoundCustomersModel model(&cellText);
    ModelCheck check(&model);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), int(FoundCustomersModel::ColumnCount));
    model.sort(FoundCustomersModel::Customer, Qt::AscendingOrder);

    fill(model, kTown);
    const QPersistentModelIndex held = model.index(4, FoundCustomersModel::Customer);
    EXPECT_EQ(column(model, FoundCustomersModel::Customer),
              QStringList({"Smith", "Fox", "Gray", "Acme", "Baker"}));
    EXPECT_EQ(
        column(model, FoundCustomersModel::City),
        QStringList({"Springfield", "Shelbyville", "Springfield", "Capital City", "Shelbyville"}));

    fill(model, {{"Lee", "Ogdenville", 2}, {"Kim", "Ogdenville", 5}});
    EXPECT_FALSE(held.isValid());
    EXPECT_EQ(column(model, FoundCustomersModel::Rec), QStringList({"2", "5"}));
    model.sort(FoundCustomersModel::Customer, Qt::AscendingOrder);
    EXPECT_EQ(column(model, FoundCustomersModel::Customer), QStringList({"Kim", "Lee"}));

    fill(model, {});
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_FALSE(model.index(0, 0).isValid());
    EXPECT_FALSE(model.index(0, 0).data().isValid());
}
