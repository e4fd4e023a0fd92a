#include "customers/FoundCustomersModel.h"
#include "foundation/CustomerRecords.h"
#include "support/ModelCheck.h"
#include "support/TestCustomers.h"

#include <QPersistentModelIndex>
#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Found
{
    const char* name;
    const char* town;
    int record;
};

// The rows of a search: Business customers' records in the order of the
// numbers.
void fill(FoundCustomersModel& model, const std::vector<Found>& found)
{
    QList<int> records;
    QByteArray bytes;
    for (const Found& f : found) {
        CustomerRecord customer = businessCustomer(QString::number(f.record), f.name);
        customer.CityAddr3 = f.town;
        bytes += customer.toBytes();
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
    FoundCustomersModel model;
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
    FoundCustomersModel model;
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

// Each column shows its field of the record as the file holds it, without
// the padding: a person by title, first and last name, a Business by its
// name; the record number is offered as a number, and 0 past the rows.
TEST(FoundCustomersModel, EachColumnShowsItsFieldOfTheRecord)
{
    FoundCustomersModel model;
    ModelCheck check(&model);
    CustomerRecord person =
        personCustomer(QStringLiteral("P1"), QStringLiteral("Ms"), QStringLiteral("Ann"),
                       QStringLiteral("B"), QStringLiteral("Carter"));
    person.Tel = QStringLiteral("217-555-0199");
    person.Address1 = QStringLiteral("9 Elm Street");
    person.CityAddr3 = QStringLiteral("Shelbyville");
    const CustomerRecord business =
        businessCustomer(QStringLiteral("B1"), QStringLiteral("Caf\u00e9 Noir"));
    QByteArray bytes = person.toBytes() + business.toBytes();
    // A field padded with NULs, as some writers left it.
    bytes.replace(PlaceOf(kCustomerRecordFields, &CustomerRecord::LastName).offset + 6, 2,
                  QByteArray(2, '\0'));
    model.replaceRows({14, 3}, bytes);

    const auto row = [&](int r) {
        QStringList texts;
        for (int c = 0; c < FoundCustomersModel::ColumnCount; ++c)
            texts.append(model.index(r, c).data().toString());
        return texts;
    };
    EXPECT_EQ(row(0),
              QStringList({"Ms Ann Carter", "217-555-0199", "9 Elm Street", "Shelbyville", "14"}));
    EXPECT_EQ(row(1), QStringList({QStringLiteral("Caf\u00e9 Noir"), "217-555-0100",
                                   "1 Main Street", "Springfield", "3"}));
    EXPECT_EQ(model.recordOf(0), 14);
    EXPECT_EQ(model.recordOf(1), 3);
    EXPECT_EQ(model.recordOf(2), 0);
    EXPECT_EQ(model.recordOf(-1), 0);

    model.sort(FoundCustomersModel::Customer, Qt::AscendingOrder);
    EXPECT_EQ(model.recordOf(0), 3);
    EXPECT_EQ(model.recordOf(1), 14);
}
