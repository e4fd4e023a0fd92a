/*
 * Checks the printed work order by reading the printer's recorded operations, each a line of text
 * such as a print or a line with key=value fields. value pulls one number out of such a line.
 * pages splits all jobs into pages at newPage and endDoc and drops the pages that drew nothing.
 * printDocuments answers the printer dialog with yes before clicking Print, so a test only has to
 * prepare the form. The tests cover the ruled lines of an empty narrative, the page head,
 * narrative and parts-list page breaks, the completion report, cancelling, a failing printer and
 * orientation.
 */
#include "WorkOrderFixture.h"
#include "support/UserInput.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

using Button = frmWorkOrder::Button;

namespace {

class WorkOrderPrint : public WorkOrderFixture
{
protected:
    // The value of key=... in a recorded operation.
    static double value(const QString& op, const QString& key)
    {
        // The word boundary and the following = make the key match whole, so key y1 is not found
        // inside a longer name ending in y1; the value may be negative or fractional.
        const QRegularExpression re(QStringLiteral("\\b") + key + QStringLiteral("=([-0-9.]+)"));
        const auto match = re.match(op);
        // A missing key yields -1 rather than an error.
        return match.hasMatch() ? match.captured(1).toDouble() : -1;
    }

    // The operations of each page of the recorded jobs, split at newPage and
    // endDoc.
    QList<QStringList> pages()
    {
        // Starts with one empty page so the first operations have somewhere to go; each newPage or
        // endDoc opens a new page, which leaves empty pages for the step below to drop.
        QList<QStringList> result{{}};
        for (const QString& op : printer().operations()) {
            if (op == QLatin1String("newPage") || op == QLatin1String("endDoc")) {
                result.append(QStringList());
                continue;
            }
            result.last().append(op);
        }
        // Only pages with a print or line operation are kept, which drops the empty page after the
        // last endDoc and any page holding only settings such as orientation.
        result.removeIf([](const QStringList& page) {
            return !std::any_of(page.begin(), page.end(), [](const QString& op) {
                return op.startsWith(QLatin1String("print ")) ||
                       op.startsWith(QLatin1String("line "));
            });
        });
        return result;
    }

    void printDocuments(frmWorkOrder& form)
    {
        dialogs().queuePrinterAnswer(true);
        EXPECT_TRUE(UserInput::click(form.cmdWO[Button::PrintDocuments]));
        settle();
    }
};

TEST_F(WorkOrderPrint, AnEmptyNarrativePrintsRuledLinesForHandwriting)
{
    frmWorkOrder& form = open();
    // Unticking completion keeps printing to one job, so a single endDoc is expected.
    form.ckCompletion->setChecked(false);
    printDocuments(form);

    EXPECT_EQ(printer().count(QStringLiteral("endDoc")), 1);
    // With nothing typed, no narrative file is written.
    EXPECT_FALSE(isFile(QStringLiteral("/Templates/WONarrativeTEMP.txt")));
    const QStringList enter = printer().find(QStringLiteral("text=\"Enter Instructions\""));
    ASSERT_EQ(enter.size(), 1);
    EXPECT_EQ(value(enter[0], QStringLiteral("x")), 1440);
    EXPECT_EQ(value(enter[0], QStringLiteral("y")), 5472);
    EXPECT_TRUE(enter[0].contains(QStringLiteral("bold=1 underline=1")));
    // Eleven rules 720 apart: 6480, 7200 and so on up to 6480 + 720*10 = 13680; the trailing space
    // in the expected text keeps y2 from matching a longer number.
    for (int i = 0; i < 11; ++i) {
        const QString y = QString::number(6480 + 720 * i);
        EXPECT_TRUE(printer().has(QStringLiteral("line x1=360 y1=%1 x2=11880 y2=%1 ").arg(y)))
            << y.toStdString();
    }
    // No items or services were added, so no list page is printed.
    EXPECT_FALSE(printer().has(QStringLiteral("Parts and Services List")));
    // The job went through: the window makes way for the menu, without a word.
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(dialogs().messages().empty());
}

TEST_F(WorkOrderPrint, ThePageHeadCarriesHeadingDateAccountAndCustomer)
{
    frmWorkOrder& form = open();
    form.ckCompletion->setChecked(false);
    // Heading index 3 is expected to print as Estimate at the top of the head.
    form.cboHeading->setCurrentIndex(3);
    printDocuments(form);

    // Gives the position of the first text operation with that text, or (-1, -1) when it was not
    // printed, so a missing text fails the comparison.
    const auto at = [this](const QString& text) {
        const QStringList ops = printer().find(QStringLiteral("text=\"%1\"").arg(text));
        return ops.isEmpty() ? QPointF(-1, -1)
                             : QPointF(value(ops[0], QStringLiteral("x")),
                                       value(ops[0], QStringLiteral("y")));
    };
    EXPECT_EQ(at(QStringLiteral("Estimate")), QPointF(7200, 720));
    EXPECT_EQ(at(QStringLiteral("Date 12/14/2026")), QPointF(7200, 1296));
    EXPECT_EQ(at(QStringLiteral("Acct: A100")).x(), 7200);
    EXPECT_EQ(at(QStringLiteral("Page  1")).x(), 7200);
    EXPECT_EQ(at(QStringLiteral("Harbour Bakery")), QPointF(1440, 3312));
    EXPECT_EQ(at(QStringLiteral("12 Quay Street")).x(), 1440);
    EXPECT_EQ(at(QStringLiteral("Portsmouth, NH 03801")).x(), 1440);
    // The narrative box below the frame.
    EXPECT_TRUE(printer().has(QStringLiteral("line x1=360 y1=5760 x2=11880 y2=5760 ")));
    EXPECT_TRUE(printer().has(QStringLiteral("line x1=360 y1=14400 x2=11880 y2=14400 ")));
}

TEST_F(WorkOrderPrint, ANarrativeOfThreePagesBreaksWhereEachPageIsFull)
{
    frmWorkOrder& form = open();
    form.ckCompletion->setChecked(false);
    // One long paragraph and a few short lines: the paragraph alone wraps into
    // far more printed lines than one page holds.
    QString paragraph;
    // word0 to word999 with their spaces come to 60 + 630 + 7200 = 7890 characters.
    for (int i = 0; i < 1000; ++i)
        paragraph += QStringLiteral("word%1 ").arg(i);
    form.txtWONarrative->setPlainText(paragraph + QStringLiteral("\nLast line"));
    printDocuments(form);

    ASSERT_EQ(printer().count(QStringLiteral("endDoc")), 1);
    const QList<QStringList> pageOps = pages();
    ASSERT_EQ(pageOps.size(), 3);
    // The gap between the first two narrative lines at x=720; both are on page one, because the
    // paragraph fills that page.
    const double lineHeight = [this] {
        const QStringList ops = printer().find(QStringLiteral("print x=720 "));
        return value(ops[1], QStringLiteral("y")) - value(ops[0], QStringLiteral("y"));
    }();
    // A gap over 100 rules out a zero or negative height, which would make the fullness checks
    // below prove nothing.
    ASSERT_GT(lineHeight, 100);
    for (int page = 0; page < 3; ++page) {
        QList<double> ys;
        for (const QString& op : pageOps[page]) {
            if (op.startsWith(QLatin1String("print x=720 ")))
                ys << value(op, QStringLiteral("y"));
        }
        ASSERT_FALSE(ys.isEmpty()) << page;
        EXPECT_EQ(ys.first(), 6480) << page;
        // Each page's last line must end above the narrative bottom; on the first two pages one
        // more line would have crossed it, so a break comes only when a page is full.
        EXPECT_LE(ys.last() + lineHeight, WorkOrderDocuments::kNarrativeBottom) << page;
        if (page < 2) { // a full page: the next line would not have fitted
            EXPECT_GT(ys.last() + 2 * lineHeight, WorkOrderDocuments::kNarrativeBottom) << page;
        }
        // Every narrative page repeats the head, including its page number, which has two spaces
        // after the word.
        EXPECT_TRUE(
            pageOps[page].join('\n').contains(QStringLiteral("text=\"Page  %1\"").arg(page + 1)));
        EXPECT_TRUE(pageOps[page].join('\n').contains(QStringLiteral("text=\"Harbour Bakery\"")));
        EXPECT_TRUE(pageOps[page].join('\n').contains(QStringLiteral("text=\"Work Order\"")));
    }
    EXPECT_TRUE(printer().has(QStringLiteral("text=\"Last line\"")));
    // The saved narrative uses CR LF line ends, adds a final CR LF and is stored as Latin-1.
    EXPECT_EQ(get(QStringLiteral("/Templates/WONarrativeTEMP.txt")),
              (paragraph + QStringLiteral("\r\nLast line\r\n")).toLatin1());
}

TEST_F(WorkOrderPrint, OneServicePrintsOneRowUnderTheHeadings)
{
    putCatalogue();
    frmWorkOrder& form = open();
    form.ckCompletion->setChecked(false);
    // Row 2 is the third service written by putCatalogue; its description and price are checked
    // below.
    form.lstServices->setCurrentRow(2);
    EXPECT_TRUE(UserInput::click(form.cmdWO[Button::AddService]));
    printDocuments(form);

    const QList<QStringList> pageOps = pages();
    // One narrative page plus one list page.
    ASSERT_EQ(pageOps.size(), 2);
    const QString list = pageOps[1].join('\n');
    EXPECT_TRUE(list.contains(QStringLiteral("text=\"Parts and Services List\"")));
    EXPECT_TRUE(list.contains(QStringLiteral("text=\"Page  2\"")));
    for (const char* heading : {"QTY", "DATE", "DESCRIPTION", "PRICE", "TOTAL"})
        EXPECT_TRUE(list.contains(QStringLiteral("text=\"%1\"").arg(QLatin1String(heading))));
    const QStringList row = printer().find(QStringLiteral("text=\"Repair\""));
    ASSERT_EQ(row.size(), 1);
    EXPECT_EQ(value(row[0], QStringLiteral("x")), 3312);
    EXPECT_EQ(value(row[0], QStringLiteral("y")), 6192);
    const QStringList price = printer().find(QStringLiteral("text=\"$90.00\""));
    ASSERT_EQ(price.size(), 1);
    // The price is right-aligned: its left x plus its printed width lands on 9360, within one
    // unit.
    EXPECT_NEAR(value(price[0], QStringLiteral("x")) +
                    printer().textWidth(QStringLiteral("$90.00")),
                9360, 1);
    // One rule under the row.
    int rules = 0;
    // Counts rules starting at x1=360 with y1 between the row at 6192 and 7000; a single row must
    // have exactly one rule under it.
    for (const QString& op : pageOps[1]) {
        if (op.startsWith(QLatin1String("line x1=360 ")) &&
            value(op, QStringLiteral("y1")) > 6192 && value(op, QStringLiteral("y1")) < 7000)
            ++rules;
    }
    EXPECT_EQ(rules, 1);
}

TEST_F(WorkOrderPrint, AFullPartsListContinuesOnANewListPage)
{
    using namespace SetupCatalogueFiles;
    QByteArray items;
    // Forty distinct parts, more than one list page holds.
    for (int i = 1; i <= 40; ++i)
        items += itemRecord("Part " + QByteArray::number(i), 0, i * 10000);
    put(QStringLiteral("/VNInventoriedItems.txt"), items);
    frmWorkOrder& form = open();
    form.ckCompletion->setChecked(false);
    EXPECT_TRUE(UserInput::click(form.cmdWO[Button::SelectAllItems]));
    printDocuments(form);

    const QList<QStringList> pageOps = pages();
    ASSERT_GE(pageOps.size(), 3);
    int printed = 0;
    // Page 0 is the narrative. Each later page must start its rows at 6192 and keep every row's y
    // no greater than kPartsListBottom, and the total must be forty, so no row is lost or repeated
    // at a break.
    for (int page = 1; page < pageOps.size(); ++page) {
        QList<double> ys;
        for (const QString& op : pageOps[page]) {
            if (op.startsWith(QLatin1String("print x=3312 ")))
                ys << value(op, QStringLiteral("y"));
        }
        ASSERT_FALSE(ys.isEmpty());
        EXPECT_EQ(ys.first(), 6192) << page;
        EXPECT_LE(ys.last(), WorkOrderDocuments::kPartsListBottom) << page;
        printed += int(ys.size());
        EXPECT_TRUE(
            pageOps[page].join('\n').contains(QStringLiteral("text=\"Page  %1\"").arg(page + 1)));
    }
    EXPECT_EQ(printed, 40);
}

TEST_F(WorkOrderPrint, TheCompletionReportIsASecondJob)
{
    frmWorkOrder& form = open();
    // Completion is ticked by default, so the report prints without the test asking for it.
    ASSERT_TRUE(form.ckCompletion->isChecked());
    printDocuments(form);
    EXPECT_EQ(printer().count(QStringLiteral("endDoc")), 2);
    const QStringList ops = printer().operations();
    // QStringList::indexOf with a regular expression needs the whole entry to match, hence the .*
    // on both sides; the report must come after the first endDoc, which makes it a second job.
    const qsizetype firstEnd = ops.indexOf(QStringLiteral("endDoc"));
    const qsizetype report = ops.indexOf(QRegularExpression(QStringLiteral(".*Summary Report.*")));
    EXPECT_GT(report, firstEnd);
    for (const char* text :
         {"Start Time:", "Completion Time:", "Service Time:", "Starting Odometer:",
          "Ending Odometer:", "List any Anomalies prior to Commencement",
          "List any Services that could not be Performed and the Reason"})
        EXPECT_TRUE(printer().has(QStringLiteral("text=\"%1\"").arg(QLatin1String(text)))) << text;
    EXPECT_EQ(printer().finishedFiles().size(), 2);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(WorkOrderPrint, CancelInThePrinterDialogPrintsNothing)
{
    frmWorkOrder& form = open();
    form.txtWONarrative->setPlainText(QStringLiteral("Some work"));
    // Answering no brings a notice that the order will not be printed; the test expects exactly
    // that text, answered with OK.
    dialogs().queuePrinterAnswer(false);
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("The Work Order will not be Printed"));
    EXPECT_TRUE(UserInput::click(form.cmdWO[Button::PrintDocuments]));
    settle();
    // Nothing is printed and no narrative file is written, and the window stays open for more
    // editing.
    EXPECT_TRUE(printer().operations().filter(QStringLiteral("print ")).isEmpty());
    EXPECT_FALSE(isFile(QStringLiteral("/Templates/WONarrativeTEMP.txt")));
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(dialogs().lastMessage().title, QStringLiteral("Vorlan Dispatcher"));
}

TEST_F(WorkOrderPrint, AFailingPrinterIsReportedAndTheWindowStays)
{
    putCatalogue();
    frmWorkOrder& form = open();
    EXPECT_TRUE(UserInput::click(form.cmdWO[Button::SelectAllItems]));
    // The printer's output cannot be created: the job cannot start.
    QDir(QFileInfo(printer().pdfPath()).path()).removeRecursively();
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("A Print Error has occurred"));
    printDocuments(form);
    EXPECT_EQ(dialogs().lastMessage().title, QStringLiteral("Print Error"));
    // Only the error is shown, and the order keeps its five lines: three inventoried and two
    // custom items; killDoc shows the job was abandoned.
    EXPECT_EQ(dialogs().messages().size(), 1u);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.lstItemsList->count(), 5);
    EXPECT_TRUE(printer().has(QStringLiteral("killDoc")));
}

TEST_F(WorkOrderPrint, TheJobIsPortraitAfterALandscapeJob)
{
    frmWorkOrder& form = open();
    form.ckCompletion->setChecked(false);
    // Starts from landscape to show that the job sets its own orientation.
    printer().setOrientation(Printer::Orientation::Landscape);
    printDocuments(form);
    EXPECT_EQ(printer().orientation(), Printer::Orientation::Portrait);
    const QStringList ops = printer().operations();
    // The last switch to portrait must come before the first print, so nothing is drawn in
    // landscape.
    EXPECT_LT(ops.lastIndexOf(QStringLiteral("orientation=Portrait")),
              ops.indexOf(QRegularExpression(QStringLiteral("^print .*"))));
}

TEST_F(WorkOrderPrint, ThePartsListSurvivesThePrinterDialog)
{
    putCatalogue();
    frmWorkOrder& form = open();
    form.ckCompletion->setChecked(false);
    // Row 1 is the second inventoried item, whose name and price are expected in the printed list.
    form.lstItems->setCurrentRow(1);
    EXPECT_TRUE(UserInput::click(form.cmdWO[Button::AddItem]));
    dialogs().queuePrinterAnswer(true);
    // The dialog runs between the click and the printing; the added row must still be in the order
    // when the list is drawn.
    EXPECT_TRUE(UserInput::click(form.cmdWO[Button::PrintDocuments]));
    settle();
    EXPECT_TRUE(printer().has(QStringLiteral("text=\"Belt\"")));
    EXPECT_TRUE(printer().has(QStringLiteral("text=\"$12.50\"")));
}

} // namespace
