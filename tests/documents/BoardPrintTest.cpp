/*
 * Checks BoardPrint::Print against the fixture's scripted dialogs and recording printer, for each
 * mode and invoice style. The checks cover how many printer dialogs are raised, which job names
 * the outcome lists, which PDFs are finished and what the printer recorded. Each test builds a
 * Request, queues printer answers and the expected message box before the call, then reads the
 * outcome and the printer's operation log. Cancel and failure cases also check the message shown,
 * the copy count and that the busy depth is back to zero. A parameterised suite checks which typed
 * answers ParseBlankCount turns into a blank count.
 */
#include "documents/BoardPrint.h"

#include "documents/DocumentTest.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using namespace DocumentTest;
using InvoiceBlocks::Style;

namespace {

// Adds to ProgramFixture the builders of a one-day request and a reader of the finished PDFs' bare
// names.
class BoardPrintTest : public ProgramFixture
{
protected:
    // Slips of one, two and one hours.
    static DayPrintData threeSlips()
    {
        DayPrintData day = freeDay();
        // Rows 1, 3–4 and 7 of freeDay's twelve slots; row 3 carries the 9AM label and the time
        // 09:00am, which the service-order test expects beside SA131-1.
        book(day, 1, 1, customer(u"SA130-1"_qs, u"Avery"_qs));
        book(day, 3, 2, customer(u"SA131-1"_qs, u"Baker"_qs));
        book(day, 7, 1, customer(u"SA132-1"_qs, u"Clark"_qs));
        return day;
    }

    // A non-zero blankCount makes the run print blank invoices whatever style is passed, as
    // PendingBlankCountPrints… shows.
    BoardPrint::Request invoices(Style style, DayPrintData day, int blankCount = 0)
    {
        BoardPrint::Request request;
        request.mode = BoardPrint::Mode::Invoices;
        request.style = style;
        request.blankCount = blankCount;
        request.days = {std::move(day)};
        return request;
    }

    // Only the file part is kept, so the expectations do not depend on the folder the recording
    // printer writes into.
    QStringList fileNames()
    {
        QStringList names;
        for (const QString& file : printer().finishedFiles())
            names << QFileInfo(file).fileName();
        return names;
    }
};

TEST_F(BoardPrintTest, CancelAtTheFirstDialogPrintsNothingAndKeepsPrintMode)
{
    // Declining the board's first dialog ends the run there: it counts as not started, so no
    // second dialog is raised and no file is finished.
    dialogs().queuePrinterAnswer(false);
    dialogs().expectMessage(MsgResult::OK, u"The Invoice will not be Printed"_qs);
    // Set before the call, so the copies check below shows the count is back at 1 even when the
    // run ends at the first dialog.
    printer().setCopies(3);

    const auto outcome = BoardPrint::Print(program(), invoices(Style::StandardField, threeSlips()));

    EXPECT_FALSE(outcome.started);
    EXPECT_TRUE(outcome.printed.isEmpty());
    EXPECT_EQ(dialogs().printerDialogs(), 1);
    EXPECT_TRUE(printer().finishedFiles().isEmpty());
    EXPECT_EQ(printer().copies(), 1);
}

TEST_F(BoardPrintTest, StandardFieldPrintsOneLandscapeJobPerServiceAttention)
{
    // Nothing is queued here, and the expectations need both dialogs to go through; each of the
    // three bookings becomes its own job named by date, team and slip.
    const auto outcome = BoardPrint::Print(program(), invoices(Style::StandardField, threeSlips()));

    EXPECT_TRUE(outcome.started);
    EXPECT_EQ(dialogs().printerDialogs(), 2) << "the board's and the day's";
    EXPECT_EQ(outcome.printed, QStringList({u"Invoice 2026-12-14 Team 2 SA130-1"_qs,
                                            u"Invoice 2026-12-14 Team 2 SA131-1"_qs,
                                            u"Invoice 2026-12-14 Team 2 SA132-1"_qs}));
    EXPECT_EQ(fileNames(), QStringList({u"Invoice 2026-12-14 Team 2 SA130-1.pdf"_qs,
                                        u"Invoice 2026-12-14 Team 2 SA131-1.pdf"_qs,
                                        u"Invoice 2026-12-14 Team 2 SA132-1.pdf"_qs}));
    EXPECT_EQ(printer().count(u"orientation=Landscape"_qs), 3);
    EXPECT_FALSE(printer().has(u"orientation=Portrait"_qs));
    // The title's two trailing spaces are part of the matched text.
    EXPECT_EQ(printer().count(u"text=\"REPAIR INVOICE  \""_qs), 3);
    for (const QString& slip : {u"SA130-1"_qs, u"SA131-1"_qs, u"SA132-1"_qs}) {
        const auto found = printed(printer(), slip);
        // The first copy of the slip does not end its line, so it shares the title's line; the
        // second sits at 8.5 inches, 12240 twips, in the stub.
        ASSERT_EQ(found.size(), 2u) << "after the title and in the stub: " << slip.toStdString();
        EXPECT_FALSE(found[0].endLine);
        EXPECT_EQ(found[1].x, inch(8.5));
    }
    // One endDoc per job confirms three separate documents rather than one document of three
    // pages.
    EXPECT_EQ(printer().count(u"endDoc"_qs), 3);
    EXPECT_EQ(printer().copies(), 1);
}

TEST_F(BoardPrintTest, OfficeStyleAsksForEachInvoiceAndACancelSkipsOnlyThatOne)
{
    DayPrintData day = freeDay();
    book(day, 2, 1, customer(u"SA140-1"_qs, u"Avery"_qs));
    book(day, 5, 1, customer(u"SA141-1"_qs, u"Baker"_qs));
    // Answers are used in order; the office style raises a dialog for each invoice after the
    // board's and the day's, so the third answer belongs to SA140-1.
    dialogs().queuePrinterAnswer(true);  // the board's
    dialogs().queuePrinterAnswer(true);  // the day's
    dialogs().queuePrinterAnswer(false); // the first invoice's
    dialogs().expectMessage(MsgResult::OK, u"The Invoice(s) will not be Printed"_qs);

    const auto outcome = BoardPrint::Print(program(), invoices(Style::Office, day));

    // 2 run dialogs + 2 invoice dialogs = 4; the declined invoice is counted in cancelled while
    // SA141-1 still prints portrait.
    EXPECT_EQ(dialogs().printerDialogs(), 4);
    EXPECT_EQ(outcome.cancelled, 1);
    EXPECT_EQ(outcome.printed, QStringList({u"Invoice 2026-12-14 Team 2 SA141-1"_qs}));
    EXPECT_EQ(printer().count(u"orientation=Portrait"_qs), 1);
    EXPECT_EQ(printer().count(u"text=\"INVOICE\""_qs), 1);
    EXPECT_TRUE(printer().has(u"text=\"Service Attn No.  SA141-1\""_qs));
}

TEST_F(BoardPrintTest, ServiceOrderCancelEndsTheWholeRun)
{
    dialogs().queuePrinterAnswer(true);
    // For the service-order style a declined second dialog stops every slip, yet the run still
    // counts as started because the board's dialog was accepted.
    dialogs().queuePrinterAnswer(false);
    dialogs().expectMessage(MsgResult::OK, u"The Document will not be Printed"_qs);

    const auto outcome = BoardPrint::Print(program(), invoices(Style::ServiceOrder, threeSlips()));

    EXPECT_TRUE(outcome.started);
    EXPECT_TRUE(outcome.printed.isEmpty());
    EXPECT_TRUE(printer().finishedFiles().isEmpty());
}

TEST_F(BoardPrintTest, ServiceOrderPrintsOnePortraitJobPerServiceAttention)
{
    const auto outcome = BoardPrint::Print(program(), invoices(Style::ServiceOrder, threeSlips()));

    // Again the board's and the day's dialogs only; the service-order style does not ask per slip.
    EXPECT_EQ(dialogs().printerDialogs(), 2);
    EXPECT_EQ(outcome.printed.size(), 3);
    EXPECT_TRUE(outcome.printed.first().startsWith(u"Service Order 2026-12-14 Team 2"_qs));
    EXPECT_EQ(printer().count(u"orientation=Portrait"_qs), 3);
    EXPECT_TRUE(printer().has(u"text=\"Service Order # SA131-1\""_qs));
    EXPECT_TRUE(printer().has(u"text=\"Scheduled Time 09:00am\""_qs));
}

TEST_F(BoardPrintTest, PendingBlankCountPrintsBlankInvoicesWhateverStyleIsTicked)
{
    const auto outcome =
        BoardPrint::Print(program(), invoices(Style::ServiceOrder, threeSlips(), 3));

    // A blank run adds its own dialog to the board's and the day's.
    EXPECT_EQ(dialogs().printerDialogs(), 3) << "the board's, the day's and the blank run's";
    EXPECT_EQ(outcome.printed, QStringList({u"Blank Invoice 2026-12-14 1 of 3"_qs,
                                            u"Blank Invoice 2026-12-14 2 of 3"_qs,
                                            u"Blank Invoice 2026-12-14 3 of 3"_qs}));
    // Blank invoices come out as landscape repair invoices even with ServiceOrder ticked, with the
    // title at 1.45 inches instead of the slip-bearing 1.65.
    EXPECT_EQ(printer().count(u"orientation=Landscape"_qs), 3);
    const auto titles = printed(printer(), u"REPAIR INVOICE  "_qs);
    ASSERT_EQ(titles.size(), 3u);
    EXPECT_EQ(titles[0].y, inch(1.45));
    for (const QString& slip : {u"SA130-1"_qs, u"SA131-1"_qs, u"SA132-1"_qs, u"Avery"_qs})
        EXPECT_FALSE(printer().has(slip)) << slip.toStdString();
    EXPECT_FALSE(printer().has(u"Service Order"_qs));
    // The blank customer lines, here and in the stub.
    EXPECT_EQ(printer().count(u"line x1=1440 y1=2880 x2=4320 y2=2880"_qs), 3);
    EXPECT_EQ(printer().count(u"line x1=11520 y1=4032 x2=14400 y2=4032"_qs), 3);
}

TEST_F(BoardPrintTest, BlankRunCancelShowsItsOwnWords)
{
    dialogs().queuePrinterAnswer(true);
    dialogs().queuePrinterAnswer(true);
    // The third answer declines the blank run, whose message names "Invoice(s)" rather than the
    // single "Invoice" of the first-dialog cancel.
    dialogs().queuePrinterAnswer(false);
    dialogs().expectMessage(MsgResult::OK, u"The Invoice(s) will not be Printed"_qs);

    const auto outcome = BoardPrint::Print(program(), invoices(Style::StandardField, freeDay(), 2));
    EXPECT_TRUE(outcome.printed.isEmpty());
}

TEST_F(BoardPrintTest, FailureMidwayAbandonsThatInvoiceAndEndsTheDay)
{
    // The failure comes while the first invoice is drawn: that document is killed, failed counts 1
    // and the day's later slips are not attempted.
    printer().failAfter(30);
    dialogs().expectMessage(MsgResult::OK, u"A Print Error has occurred"_qs);

    const auto outcome = BoardPrint::Print(program(), invoices(Style::StandardField, threeSlips()));

    EXPECT_TRUE(outcome.printed.isEmpty());
    EXPECT_EQ(outcome.failed, 1);
    EXPECT_EQ(dialogs().lastMessage().title, u"Print Error"_qs);
    EXPECT_TRUE(printer().has(u"killDoc"_qs));
    EXPECT_TRUE(printer().finishedFiles().isEmpty());
    // The busy state is unwound on the failure path too.
    EXPECT_EQ(desktop().busyDepth(), 0);

    // The next run is whole.
    const auto again = BoardPrint::Print(program(), invoices(Style::StandardField, threeSlips()));
    EXPECT_EQ(again.printed.size(), 3);
}

TEST_F(BoardPrintTest, AllTeamsPrintsEachTeamsDayAndACancelSkipsOneTeam)
{
    BoardPrint::Request request;
    request.mode = BoardPrint::Mode::Schedules;
    request.length = WorkSchedule::Length::EightHours;
    request.allTeams = true;
    // Days go in team 3 first and the printed list keeps that order, so Print follows the
    // request's order, not the team number.
    for (int team = 3; team >= 1; --team) {
        DayPrintData day = freeDay(QStringLiteral("Team %1").arg(team));
        book(day, 2, 1,
             customer(QStringLiteral("SA15%1-1").arg(team), QStringLiteral("Cust%1").arg(team)));
        request.days.push_back(day);
    }
    dialogs().queuePrinterAnswer(true);  // the board's
    dialogs().queuePrinterAnswer(true);  // team 3
    // Here the per-team dialogs follow the board's, so the third answer skips team 2's schedule
    // only and the other teams still print.
    dialogs().queuePrinterAnswer(false); // team 2
    dialogs().expectMessage(MsgResult::OK, u"The Schedule will not be Printed"_qs);

    const auto outcome = BoardPrint::Print(program(), request);

    EXPECT_EQ(dialogs().printerDialogs(), 4);
    EXPECT_EQ(outcome.printed, QStringList({u"Work Schedule 2026-12-14 Team 3"_qs,
                                            u"Work Schedule 2026-12-14 Team 1"_qs}));
    EXPECT_EQ(outcome.cancelled, 1);
    EXPECT_EQ(printer().count(u"orientation=Landscape"_qs), 2);
    EXPECT_TRUE(printer().has(u"text=\"Cust3\""_qs));
    EXPECT_FALSE(printer().has(u"text=\"Cust2\""_qs));
    EXPECT_TRUE(printer().has(u"text=\"Cust1\""_qs));
    // The board's job is named for all teams, unlike the per-team jobs in the outcome.
    EXPECT_TRUE(printer().has(u"jobName=\"Work Schedule 2026-12-14 All Teams\""_qs));
    EXPECT_EQ(desktop().busyDepth(), 0);
}

// A count of nullopt means the answer is rejected.
struct CountCase
{
    const char* answer;
    std::optional<int> count;
};

class BlankCountAnswer : public ::testing::TestWithParam<CountCase>
{
};

TEST_P(BlankCountAnswer, AcceptsOnlyAWholeNumberUpTo255)
{
    EXPECT_EQ(BoardPrint::ParseBlankCount(QString::fromUtf8(GetParam().answer)), GetParam().count);
}

// Surrounding spaces and leading zeros are accepted; signs, decimals, exponents, the empty answer
// and anything above 255 are rejected.
INSTANTIATE_TEST_SUITE_P(
    Cases, BlankCountAnswer,
    ::testing::Values(CountCase{"0", 0}, CountCase{"3", 3}, CountCase{" 12 ", 12},
                      CountCase{"255", 255}, CountCase{"007", 7}, CountCase{"256", std::nullopt},
                      CountCase{"-1", std::nullopt}, CountCase{"2.5", std::nullopt},
                      CountCase{"abc", std::nullopt}, CountCase{"1e2", std::nullopt},
                      CountCase{"", std::nullopt}, CountCase{"+3", std::nullopt}));

} // namespace
