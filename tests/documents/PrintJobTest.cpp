/*
 * Exercises RunPrintJob, ChoosePrinter and PrintJobName against the fixture's scripted dialogs,
 * desktop and recording printer. Each test queues dialog answers or printer failures and runs one
 * job whose drawing is a lambda. It then checks the returned PrintResult, the messages shown, the
 * hourglass depth, and the printer's recorded calls and finished PDF files. page() records the
 * busy depth it sees while drawing, which is how the tests show that drawing happens under the
 * hourglass.
 */
#include "documents/PrintJob.h"

#include "documents/PdfText.h"
#include "support/ProgramFixture.h"

#include <QFileInfo>

#include <stdexcept>

namespace {

class PrintJobTest : public ProgramFixture
{
protected:
    // The name also becomes the PDF file name; the second text is the message shown when the
    // printer dialog is cancelled.
    PrintJob job(const QString& name = QStringLiteral("Invoices 2026-12-14 Team 2"))
    {
        return {name, QStringLiteral("The Invoice will not be Printed")};
    }

    // Draws a few lines of a page, noting the hourglass while it draws.
    std::function<void(Printer&)> page(const QString& word, int lines = 3)
    {
        // Captures this, so the lambda must not outlive the fixture; each run overwrites
        // busyWhileDrawing.
        return [this, word, lines](Printer& printer) {
            busyWhileDrawing = desktop().busyDepth();
            for (int i = 0; i < lines; ++i) {
                printer.setCurrentX(1440);
                // Lines start at (1440, 1440), each 360 below the one before, and read word1,
                // word2 and so on, so Line3 is the last of three.
                printer.setCurrentY(1440 + 360 * i);
                printer.print(word + QString::number(i + 1));
            }
        };
    }

    // Stays -1 until a page lambda runs.
    int busyWhileDrawing = -1;
};

TEST_F(PrintJobTest, PrintsNamedJobUnderTheHourglass)
{
    const PrintResult result = RunPrintJob(program(), job(), page(QStringLiteral("Line")));

    EXPECT_EQ(result, PrintResult::Printed);
    EXPECT_EQ(dialogs().printerDialogs(), 1);
    EXPECT_TRUE(dialogs().messages().empty());
    // Depth 1 while drawing and 0 afterwards means the hourglass was raised once around the
    // drawing and then removed.
    EXPECT_EQ(busyWhileDrawing, 1);
    EXPECT_EQ(desktop().busyDepth(), 0);
    EXPECT_EQ(printer().count("endDoc"), 1);
    EXPECT_FALSE(printer().has("killDoc"));
    EXPECT_TRUE(printer().has(u"jobName=\"Invoices 2026-12-14 Team 2\""_qs));
    ASSERT_EQ(printer().finishedFiles().size(), 1);
    EXPECT_EQ(QFileInfo(printer().finishedFiles().first()).fileName(),
              u"Invoices 2026-12-14 Team 2.pdf"_qs);
    EXPECT_TRUE(PdfText::text(printer().finishedFiles().first()).contains(u"Line3"_qs));
}

TEST_F(PrintJobTest, CancelInTheDialogShowsTheDocumentsWordsAndDrawsNothing)
{
    dialogs().queuePrinterAnswer(false);
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("The Invoice will not be Printed"));
    bool drew = false;

    // On cancel the lambda is never called and the hourglass is never asked for, so busyCalls
    // stays 0.
    const PrintResult result = RunPrintJob(program(), job(), [&drew](Printer&) { drew = true; });

    EXPECT_EQ(result, PrintResult::Cancelled);
    EXPECT_FALSE(drew);
    ASSERT_EQ(dialogs().messages().size(), 1u);
    EXPECT_EQ(dialogs().lastMessage().title, dialogs().programTitle());
    EXPECT_FALSE(printer().has("endDoc"));
    EXPECT_TRUE(printer().finishedFiles().isEmpty());
    EXPECT_EQ(desktop().busyCalls(), 0);
}

TEST_F(PrintJobTest, FailureMidwayAbandonsTheJobAndIsNeverReportedAsPrinted)
{
    // Makes the recording printer fail partway through the three lines, so the job must be killed
    // rather than ended.
    printer().failAfter(2);
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("A Print Error has occurred"));

    const PrintResult result = RunPrintJob(program(), job(), page(QStringLiteral("Broken")));

    EXPECT_EQ(result, PrintResult::Failed);
    ASSERT_EQ(dialogs().messages().size(), 1u);
    EXPECT_EQ(dialogs().lastMessage().title, u"Print Error"_qs);
    EXPECT_TRUE(printer().has("deviceFailure"));
    EXPECT_TRUE(printer().has("killDoc"));
    EXPECT_FALSE(printer().has("endDoc"));
    EXPECT_TRUE(printer().finishedFiles().isEmpty());
    EXPECT_EQ(desktop().busyDepth(), 0);

    // The next job starts clean: nothing of the failed one in its file.
    const PrintResult next =
        RunPrintJob(program(), job(u"Invoices 2026-12-14 Team 3"_qs), page(u"Fresh"_qs, 1));
    EXPECT_EQ(next, PrintResult::Printed);
    ASSERT_EQ(printer().finishedFiles().size(), 1);
    const QString text = PdfText::text(printer().finishedFiles().first());
    EXPECT_TRUE(text.contains(u"Fresh1"_qs)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"Broken"_qs)) << text.toStdString();
    // The new job's page count starts again at 1 instead of continuing from the failed job.
    EXPECT_EQ(printer().page(), 1);
}

TEST_F(PrintJobTest, DrawingThatThrowsAbandonsTheJob)
{
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("A Print Error has occurred"));

    // An exception thrown while drawing is turned into Failed, with killDoc recorded and the
    // hourglass cleared.
    const PrintResult result = RunPrintJob(program(), job(), [](Printer& printer) {
        printer.print(QStringLiteral("Half"));
        throw std::runtime_error("bad record");
    });

    EXPECT_EQ(result, PrintResult::Failed);
    EXPECT_TRUE(printer().has("killDoc"));
    EXPECT_TRUE(printer().finishedFiles().isEmpty());
    EXPECT_EQ(desktop().busyDepth(), 0);
}

TEST_F(PrintJobTest, JobOfARunSharingOneDialogAsksNothing)
{
    PrintJob second = job();
    // A later job of a run that has already chosen a printer skips the dialog.
    second.showDialog = false;

    EXPECT_EQ(RunPrintJob(program(), second, page(u"X"_qs, 1)), PrintResult::Printed);
    EXPECT_EQ(dialogs().printerDialogs(), 0);
}

TEST_F(PrintJobTest, ChoosePrinterCancelShowsItsMessage)
{
    dialogs().queuePrinterAnswer(false);
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("The Schedule will not be Printed"));

    // The first call uses up the queued refusal and returns false; the second, with nothing
    // queued, returns true, so the dialog accepts by default.
    EXPECT_FALSE(ChoosePrinter(dialogs(), printer(), u"Work Schedule 2026-12-14 Team 1"_qs,
                               u"The Schedule will not be Printed"_qs));
    EXPECT_TRUE(ChoosePrinter(dialogs(), printer(), u"Work Schedule 2026-12-14 Team 1"_qs,
                              u"The Schedule will not be Printed"_qs));
}

TEST_F(PrintJobTest, JobsAreNamedForWhatTheyAreAndForWhen)
{
    const QDate day(2026, 12, 14);
    // The name is the document kind, the ISO date, then the team; an empty team drops the last
    // part and its blank.
    EXPECT_EQ(PrintJobName(u"Invoices"_qs, day, u"Team 2"_qs), u"Invoices 2026-12-14 Team 2"_qs);
    EXPECT_EQ(PrintJobName(u"Work Schedule"_qs, day, u"All Teams"_qs),
              u"Work Schedule 2026-12-14 All Teams"_qs);
    EXPECT_EQ(PrintJobName(u"Blank Invoices"_qs, day, QString()), u"Blank Invoices 2026-12-14"_qs);

    // A team name that a file name cannot hold still gives a file.
    EXPECT_EQ(RunPrintJob(program(), job(PrintJobName(u"Invoices"_qs, day, u"North/South"_qs)),
                          page(u"X"_qs, 1)),
              PrintResult::Printed);
    ASSERT_EQ(printer().finishedFiles().size(), 1);
    // The slash becomes a hyphen, so North/South gives a file name rather than a subfolder.
    EXPECT_EQ(QFileInfo(printer().finishedFiles().first()).fileName(),
              u"Invoices 2026-12-14 North-South.pdf"_qs);
}

TEST_F(PrintJobTest, SameNameTwiceGivesTwoFiles)
{
    ASSERT_EQ(RunPrintJob(program(), job(), page(u"A"_qs, 1)), PrintResult::Printed);
    ASSERT_EQ(RunPrintJob(program(), job(), page(u"B"_qs, 1)), PrintResult::Printed);
    ASSERT_EQ(printer().finishedFiles().size(), 2);
    // A second file of the same name gets " (2)" before .pdf instead of overwriting the first.
    EXPECT_EQ(QFileInfo(printer().finishedFiles().at(1)).fileName(),
              u"Invoices 2026-12-14 Team 2 (2).pdf"_qs);
}

} // namespace
