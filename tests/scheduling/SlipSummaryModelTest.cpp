#include "scheduling/SlipSummaryModel.h"
#include "support/ModelCheck.h"

#include "SlipBrowserFixture.h"

#include <QStringList>

namespace {

struct OrderCase
{
    const char* name;
    // The date of the far booking: near the others, or so far that the
    // dates spread wider than the rows and are sorted, not counted out.
    QString farDate;
    QString farJulDate;
};

class SlipSummaryModelTest : public SlipBrowserFixture,
                             public ::testing::WithParamInterface<OrderCase>
{
protected:
    QStringList column(const SlipSummaryModel& model, int column) const
    {
        QStringList texts;
        for (int row = 0; row < model.rowCount(); ++row)
            texts << model.data(model.index(row, column), Qt::DisplayRole).toString();
        return texts;
    }
};

// The model as Qt's checker sees it, filled, in order, and reset by a second
// reading after a sibling program appended a booking; with the dates close
// together and spread over two centuries, and a date that cannot be read.
TEST_P(SlipSummaryModelTest, ListsByDateAndStaysSoundThroughResets)
{
    std::vector<SlipRecord> records = slips();
    records.push_back(slip("SA1-1", GetParam().farDate, "1", "1", "1", "D400", "Far Farm"));
    records.push_back(slip("SA0-1", "13/45/2026", "1", "1", "1", "E500", "Bad Date"));
    put(QStringLiteral("/Slips.txt"), bytes(records));
    put(QStringLiteral("/Meetings.txt"), bytes({meeting("1"), meeting("2")}));

    SlipSummaryModel model;
    ModelCheck checker(&model);
    model.read(program(), clock().now().date());

    ASSERT_EQ(model.columnCount(), SlipSummaryModel::ColumnCount);
    EXPECT_EQ(model.headerData(SlipSummaryModel::AccountName, Qt::Horizontal, Qt::DisplayRole),
              QStringLiteral("Account  Name"));
    EXPECT_EQ(column(model, SlipSummaryModel::Date),
              (QStringList{"13/45/2026", "12/16/2025", "12/15/2026", "12/16/2026", "12/16/2026",
                           "12/17/2026", "12/17/2026", "1/5/2027", GetParam().farDate}));
    EXPECT_EQ(column(model, SlipSummaryModel::AccountNumber),
              (QStringList{"E500", "A100", "B200", "A100", "A100", "", "", "C300", "D400"}));
    EXPECT_EQ(column(model, SlipSummaryModel::EventType),
              (QStringList{"Sevice Attn", "Sevice Attn", "Sevice Attn", "Sevice Attn",
                           "Sevice Attn", "", "", "Sevice Attn", "Sevice Attn"}));
    EXPECT_EQ(column(model, SlipSummaryModel::JulDate),
              (QStringList{"0", "350", "349", "350", "350", "351", "351", "1004",
                           GetParam().farJulDate}));
    EXPECT_EQ(column(model, SlipSummaryModel::SlipNo),
              (QStringList{"SA0-1", "SA350-1", "SA349-1", "SA350-1", "SA350-2", "", "", "SA5-1",
                           "SA1-1"}));

    records.push_back(slip("SA2-1", "12/14/2026", "2", "1", "1", "F600", "Late Booking"));
    put(QStringLiteral("/Slips.txt"), bytes(records));
    model.read(program(), clock().now().date());
    ASSERT_EQ(model.rowCount(), 10);
    EXPECT_EQ(model.text(2, SlipSummaryModel::AccountName), QStringLiteral("Late Booking"));
}

INSTANTIATE_TEST_SUITE_P(Cases, SlipSummaryModelTest,
                         ::testing::Values(OrderCase{"NearDates", "2/1/2027", "1031"},
                                           OrderCase{"FarDates", "12/31/2199", "1364"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A row stands for its own record: not for one that reads the same in the
// grid but differs elsewhere (a meeting of another team), nor for a record
// cut short.
TEST_F(SlipBrowserFixture, ARowKnowsItsRecordFromOneThatReadsTheSame)
{
    const SlipRecord own = meeting("1");
    put(QStringLiteral("/Meetings.txt"), bytes({own}));
    SlipSummaryModel model;
    model.read(program(), clock().now().date());
    ASSERT_EQ(model.rowCount(), 1);
    const SlipSummary::Summary& summary = model.summary();
    const SlipSummary::SummaryRow& row = model.row(0);
    EXPECT_TRUE(summary.isListed(row, own.toBytes()));
    EXPECT_FALSE(summary.isListed(row, meeting("2").toBytes()));
    SlipRecord later = own;
    later.StartSlot = QStringLiteral("3");
    EXPECT_FALSE(summary.isListed(row, later.toBytes()));
    EXPECT_FALSE(summary.isListed(row, own.toBytes().left(SlipRecord::kLength - 1)));
}

} // namespace
