/*
 * Drives the customer window's complete-list print path from start to finish. Each test writes
 * customer files into the fixture's folder and opens the list from the print menu, then clicks
 * Print and answers the confirmation. It then checks the recorded printer operations for
 * positions, fonts, colours and page breaks. Positions are in units of 1440 per inch, so the three
 * block columns sit at one, four and seven inches on a landscape page 12240 units tall. Every
 * message the window will raise must be queued on dialogs() with its answer before the click that
 * raises it. Two tests read the finished PDF back as positioned words and skip when the text
 * extractor is not on the path.
 */
#include "CustomerFixture.h"

#include "documents/DocumentTest.h"
#include "documents/PdfText.h"
#include "support/AccessibleCheck.h"
#include "support/LayoutCheck.h"
#include "support/Screenshots.h"
#include "support/UserInput.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace DocumentTest;

namespace {

// Divided by 1440 this gives the 2.25 that the PDF test reads back as the top of the first row.
constexpr double kFirstRow = 3240; // 2.25 inches
// Left edges of the three columns, at 1, 4 and 7 inches; block i goes to column i % 3, so i = 4
// lands at 5760.
constexpr double kColumns[3] = {1440, 5760, 10080};
// 8.5 inches in 1440ths. The long-list test expects a row to be printed only while the row and its
// free line stay above this value.
constexpr double kPageHeight = 12240; // letter paper lying down

// The street keeps leading and trailing blanks so the people test can see them trimmed. The second
// address line, the cell number and the e-mail are filled so that test can show they never reach
// the list.
CustomerRecord person(const QString& acct, const QString& title, const QString& first,
                      const QString& mi, const QString& last)
{
    CustomerRecord c = personCustomer(acct, title, first, mi, last);
    c.Address1 = QStringLiteral("  9 Elm Street  ");
    c.Address2 = QStringLiteral("Apt 4");
    c.CityAddr3 = QStringLiteral("Shelbyville");
    c.State = QStringLiteral("IL");
    c.ZipAddr4 = QStringLiteral("62565");
    c.Tel = QStringLiteral("217-555-0199");
    c.Cell = QStringLiteral("217-555-0777");
    c.FaxEmail = QStringLiteral("fox@example.com");
    return c;
}

// The helpers below read what printer() and dialogs() recorded during a test.
class CustomerPrint : public CustomerFixture
{
protected:
    // Each test does this before open(), so the window reads these records when it loads.
    void putRecords(const QList<CustomerRecord>& records) { putCustomerFiles(folder(), records); }

    // Seven businesses named by one word each, so a PDF's words find them.
    static QStringList sevenNames()
    {
        return {u"Alder"_qs, u"Birch"_qs, u"Cedar"_qs, u"Dogwood"_qs,
                u"Elm"_qs,   u"Fir"_qs,   u"Ginkgo"_qs};
    }
    // Accounts run T1 to T7 in sevenNames() order; the column and row checks index the names by
    // that same order.
    void putSeven()
    {
        QList<CustomerRecord> records;
        int n = 0;
        for (const QString& name : sevenNames())
            records << business(QStringLiteral("T%1").arg(++n), name);
        putRecords(records);
    }

    // The window with its complete list open.
    frmCustomer& openCompleteList()
    {
        // Choosing the print menu shows the complete list together with its Print button. Choosing
        // it again closes the list, as ThePrintButtonShowsOnlyWithTheCompleteList shows.
        frmCustomer& form = open();
        EXPECT_TRUE(UserInput::chooseMenu(form.mnuPrint));
        return form;
    }

    // "&Print" clicked and the question answered Yes.
    void printList(frmCustomer& form)
    {
        // The Yes answer is queued before the click, because the click is what asks the question.
        dialogs().expectMessage(MsgResult::Yes, u"Click Yes to print a Customer Report"_qs);
        EXPECT_TRUE(UserInput::click(form.cmdPrintCustomers));
    }

    // The distance between a block's first two lines.
    double lineHeight(const QString& name)
    {
        // Finds the first text operation naming the block. The next operation in the log is taken
        // to be the block's second line, and the y difference between the two is one line's
        // height.
        const QStringList ops = printer().operations();
        for (qsizetype i = 0; i + 1 < ops.size(); ++i) {
            if (!ops[i].contains(QStringLiteral("text=\"") + name + QLatin1Char('"')))
                continue;
            const auto first = printedOnce(printer(), name);
            // Captures the number after " y=" in an operation line. The pattern is static, so it
            // is compiled once across calls.
            static const QRegularExpression y(QStringLiteral(" y=(\\S+) "));
            // If a name is at y=3240 and the next line is at y=3480, the line height is 240.
            return y.match(ops[i + 1]).captured(1).toDouble() - first.y;
        }
        // With no block the test fails here and 0 comes back; the first test's ASSERT_GT on the
        // row height would also stop on it.
        ADD_FAILURE() << "no block of " << name.toStdString();
        return 0;
    }
};

} // namespace

// Seven blocks fill rows of three. Names 0 to 2 make row one, 3 to 5 make row two, and Ginkgo
// stands alone in the first column of row three.
TEST_F(CustomerPrint, SevenCustomersPrintRowsOfThreeThreeAndOne)
{
    putSeven();
    frmCustomer& form = openCompleteList();
    printList(form);

    EXPECT_EQ(dialogs().lastMessage().title, "Customer Report");
    EXPECT_EQ(dialogs().printerDialogs(), 1);
    ASSERT_EQ(printer().finishedFiles().size(), 1);
    EXPECT_TRUE(printer().has(u"orientation=Landscape"_qs));
    // All seven blocks fit on one page, so the log holds no page break.
    EXPECT_EQ(printer().count(u"newPage"_qs), 0);
    EXPECT_TRUE(printer().has(u"jobName=\"Customer List 2026-12-14\""_qs));

    // A row is the block's printed lines plus one free line, five line heights in all.
    const double row = 5 * lineHeight(u"Alder"_qs);
    ASSERT_GT(row, 0);
    const QStringList names = sevenNames();
    for (int i = 0; i < names.size(); ++i) {
        const Printed name = printedOnce(printer(), names[i]);
        EXPECT_EQ(name.x, kColumns[i % 3]) << names[i].toStdString();
        // The row is i / 3, so Dogwood (i = 3) is one row below Alder and Ginkgo (i = 6) is two
        // rows below.
        EXPECT_NEAR(name.y, kFirstRow + (i / 3) * row, 0.1) << names[i].toStdString();
        EXPECT_EQ(name.size, 10);
        EXPECT_FALSE(name.bold);
    }
    // Every line of a block starts at its edge.
    for (const Printed& street : printed(printer(), u"1 Main Street"_qs))
        EXPECT_TRUE(street.x == 1440 || street.x == 5760 || street.x == 10080) << street.x;
    // Each of the seven blocks prints this city line and this telephone exactly once.
    EXPECT_EQ(printed(printer(), u"Springfield, IL 62701"_qs).size(), 7u);
    EXPECT_EQ(printed(printer(), u"217-555-0100"_qs).size(), 7u);

    // The page header has three parts. The title sits at half an inch, the business line one
    // column in at 0.8 inch, and the date at 9 inches on the title's line.
    const Printed title = printedOnce(printer(), u"Account Information"_qs);
    EXPECT_EQ(title.y, inch(0.5));
    EXPECT_EQ(title.size, 14);
    EXPECT_TRUE(title.bold);
    EXPECT_TRUE(title.underline);
    // Centred across the eleven inches of the page.
    printer().setFontSize(14);
    printer().setFontBold(true);
    EXPECT_NEAR(title.x + printer().textWidth(u"Account Information"_qs) / 2, 7920, 1);
    const Printed business = printedOnce(printer(), u"Acme Heating"_qs);
    EXPECT_EQ(business.x, inch(1.0));
    EXPECT_EQ(business.y, inch(0.8));
    const Printed date = printedOnce(printer(), u"12/14/2026"_qs);
    EXPECT_EQ(date.x, inch(9.0));
    EXPECT_EQ(date.y, inch(0.5));
    EXPECT_EQ(date.size, 10);
    EXPECT_FALSE(date.bold);
}

// Forty customers overflow one page. Where the single newPage falls in the log shows which
// customers went to page one.
TEST_F(CustomerPrint, ALongListRepeatsTheHeaderAndStartsThePageAtTheFirstRow)
{
    putCustomers(40);
    frmCustomer& form = openCompleteList();
    printList(form);
    ASSERT_EQ(printer().finishedFiles().size(), 1);
    EXPECT_EQ(printer().count(u"newPage"_qs), 1);
    EXPECT_EQ(printed(printer(), u"Account Information"_qs).size(), 2u);
    EXPECT_EQ(printed(printer(), u"12/14/2026"_qs).size(), 2u);
    EXPECT_EQ(printed(printer(), u"Acme Heating"_qs).size(), 2u);

    const QStringList ops = printer().operations();
    const qsizetype pageBreak = ops.indexOf(u"newPage"_qs);
    int onFirstPage = 0;
    // A customer is on page one when its first text operation comes before the newPage operation
    // in the log.
    for (int i = 1; i <= 40; ++i) {
        const QString text = u"text=\"Customer %1\""_qs.arg(i);
        const auto at = std::find_if(ops.begin(), ops.end(),
                                     [&](const QString& op) { return op.contains(text); });
        if (at - ops.begin() < pageBreak)
            ++onFirstPage;
    }
    ASSERT_GT(onFirstPage, 0);
    // Pages break only between whole rows, so page one holds a multiple of three customers.
    EXPECT_EQ(onFirstPage % 3, 0);

    const double lines = lineHeight(u"Customer 1"_qs);
    // Because the count is a multiple of three, the customer numbered onFirstPage closes the last
    // row of page one.
    const Printed lastRow = printedOnce(printer(), u"Customer %1"_qs.arg(onFirstPage));
    // The last row fits with its free line; one more would not have.
    EXPECT_LT(lastRow.y + 5 * lines, kPageHeight);
    // Five lines cover the row just printed; ten cover that row plus one more, which must reach
    // the page height.
    EXPECT_GE(lastRow.y + 10 * lines, kPageHeight);

    // The first customer after the break starts over at the first row's top, in the first column.
    const Printed firstOnNext = printedOnce(printer(), u"Customer %1"_qs.arg(onFirstPage + 1));
    EXPECT_EQ(firstOnNext.x, kColumns[0]);
    EXPECT_EQ(firstOnNext.y, kFirstRow);
    const Printed second = printedOnce(printer(), u"Customer %1"_qs.arg(onFirstPage + 2));
    EXPECT_EQ(second.x, kColumns[1]);
    EXPECT_EQ(second.y, kFirstRow);
    // The header's block is printed again at its place.
    EXPECT_EQ(printed(printer(), u"Acme Heating"_qs).back().y, inch(0.8));
}

// Printing in colour is switched on with a data colour. Both titles must still be black, while the
// header's business line takes the data colour.
TEST_F(CustomerPrint, EveryPagesTitleIsBlackWhenTheDataIsPrintedInColour)
{
    Configuration& config = program().config();
    config.ckColor = 1;
    config.txtData = 0x008000;
    putCustomers(40);
    frmCustomer& form = openCompleteList();
    printList(form);
    const auto titles = printed(printer(), u"Account Information"_qs);
    ASSERT_EQ(titles.size(), 2u);
    for (const Printed& title : titles)
        EXPECT_EQ(title.color, u"0x000000"_qs);
    EXPECT_EQ(printed(printer(), u"Acme Heating"_qs).back().color, u"0x008000"_qs);
}

// The international caption adds a separate postal line, so a block has five lines and a row six.
// The fourth block therefore opens the second row.
TEST_F(CustomerPrint, InternationalBlocksHaveFiveLinesAndRowsSixLinesApart)
{
    program().config().cmdAddressCaption = Configuration::kInternationalAddress;
    QList<CustomerRecord> records;
    for (int i = 1; i <= 4; ++i) {
        CustomerRecord c = business(QStringLiteral("I%1").arg(i), QStringLiteral("Intl %1").arg(i));
        c.CityAddr3 = QStringLiteral("Kensington");
        c.ZipAddr4 = QStringLiteral("London W8 4PT");
        records << c;
    }
    putRecords(records);
    frmCustomer& form = openCompleteList();
    printList(form);

    const double lines = lineHeight(u"Intl 1"_qs);
    const Printed name = printedOnce(printer(), u"Intl 1"_qs);
    const auto city = printed(printer(), u"Kensington"_qs);
    const auto postal = printed(printer(), u"London W8 4PT"_qs);
    const auto tel = printed(printer(), u"217-555-0100"_qs);
    ASSERT_EQ(city.size(), 4u);
    ASSERT_EQ(postal.size(), 4u);
    ASSERT_EQ(tel.size(), 4u);
    // Offsets from the name are counted in lines: city +2, postal +3, telephone +4.
    EXPECT_NEAR(city[0].y, name.y + 2 * lines, 0.02);
    EXPECT_NEAR(postal[0].y, name.y + 3 * lines, 0.02);
    EXPECT_NEAR(tel[0].y, name.y + 4 * lines, 0.02);
    EXPECT_EQ(postal[0].x, kColumns[0]);
    // The US form joins city, state and zip with a comma; the international city line is printed
    // alone.
    EXPECT_FALSE(printer().has(u"Kensington, "_qs));

    const Printed fourth = printedOnce(printer(), u"Intl 4"_qs);
    EXPECT_EQ(fourth.x, kColumns[0]);
    EXPECT_NEAR(fourth.y, kFirstRow + 6 * lines, 0.1);
}

// A name line is title, first name, initial and last name joined by blanks. A blank initial drops
// out, while a missing title leaves its following blank in place.
TEST_F(CustomerPrint, PeopleArePrintedByTitleFirstNameInitialAndLastName)
{
    putRecords({person(u"P1"_qs, u"Mr."_qs, u"Ann"_qs, u"B"_qs, u"Lee"_qs),
                person(u"P2"_qs, u"Dr."_qs, u"Carl"_qs, u" "_qs, u"Fox"_qs),
                person(u"P3"_qs, QString(), u"John"_qs, QString(), u"Smith"_qs)});
    frmCustomer& form = openCompleteList();
    printList(form);

    const QStringList texts = printer().printedTexts();
    EXPECT_TRUE(texts.contains(u"Mr. Ann B Lee"_qs));
    // Carl's initial is a single blank and prints as no initial at all, with no doubled space.
    EXPECT_TRUE(texts.contains(u"Dr. Carl Fox"_qs));
    // Without a title the line starts with the blank that follows it.
    EXPECT_TRUE(texts.contains(u" John Smith"_qs));
    // The street is printed without the blanks stored around it.
    EXPECT_TRUE(texts.contains(u"9 Elm Street"_qs));
    EXPECT_TRUE(texts.contains(u"Shelbyville, IL 62565"_qs));
    // The second address line, the cell number and the fax or e-mail are
    // not part of the list.
    for (const QString& left : {u"Apt 4"_qs, u"217-555-0777"_qs, u"fox@example.com"_qs})
        EXPECT_FALSE(printer().has(left)) << left.toStdString();
}

// No ends the command before any printer dialog: one message, no job, and the list stays on
// screen.
TEST_F(CustomerPrint, NoToTheQuestionPrintsNothingAndAsksNoMore)
{
    putSeven();
    frmCustomer& form = openCompleteList();
    dialogs().expectMessage(MsgResult::No, u"Click Yes to print a Customer Report"_qs);
    EXPECT_TRUE(UserInput::click(form.cmdPrintCustomers));

    EXPECT_EQ(dialogs().messages().size(), 1u);
    EXPECT_EQ(dialogs().printerDialogs(), 0);
    EXPECT_TRUE(printer().printedTexts().isEmpty());
    EXPECT_TRUE(printer().finishedFiles().isEmpty());
    EXPECT_TRUE(form.fraCustomersFound->isVisible());
}

// The printer dialog is queued to be cancelled. After the Yes, the window reports the cancel with
// an OK message and starts no job.
TEST_F(CustomerPrint, ACancelledPrinterDialogSaysTheListWillNotBePrinted)
{
    putSeven();
    frmCustomer& form = openCompleteList();
    dialogs().queuePrinterAnswer(false);
    dialogs().expectMessage(MsgResult::Yes, u"Click Yes to print a Customer Report"_qs);
    dialogs().expectMessage(MsgResult::OK, u"The Customer List will not be Printed"_qs);
    EXPECT_TRUE(UserInput::click(form.cmdPrintCustomers));

    EXPECT_EQ(dialogs().lastMessage().text, "The Customer List will not be Printed");
    EXPECT_EQ(dialogs().lastMessage().title, "Vorlan Dispatcher");
    EXPECT_TRUE(printer().printedTexts().isEmpty());
    EXPECT_TRUE(printer().finishedFiles().isEmpty());
}

// failAfter(30) makes the job fail partway through, as the deviceFailure operation shows. The
// window must report the error, kill the document instead of ending it, and leave no finished
// file.
TEST_F(CustomerPrint, APrinterThatFailsMidwayIsReportedAndTheJobAbandoned)
{
    putCustomers(40);
    frmCustomer& form = openCompleteList();
    printer().failAfter(30);
    dialogs().expectMessage(MsgResult::Yes, u"Click Yes to print a Customer Report"_qs);
    dialogs().expectMessage(MsgResult::OK, u"A Print Error has occurred"_qs);
    EXPECT_TRUE(UserInput::click(form.cmdPrintCustomers));

    EXPECT_EQ(dialogs().lastMessage().title, "Print Error");
    EXPECT_TRUE(printer().has(u"deviceFailure"_qs));
    EXPECT_TRUE(printer().has(u"killDoc"_qs));
    EXPECT_FALSE(printer().has(u"endDoc"_qs));
    EXPECT_TRUE(printer().finishedFiles().isEmpty());

    // The next job is whole again.
    printer().clearOperations();
    printList(form);
    EXPECT_EQ(printer().finishedFiles().size(), 1);
    EXPECT_EQ(printed(printer(), u"Customer 40"_qs).size(), 1u);
}

// An empty file still shows the list and its Print button, but clicking the button changes nothing
// beyond a beep.
TEST_F(CustomerPrint, AnEmptyCustomerFileHasNothingToPrint)
{
    putRecords({});
    frmCustomer& form = open();
    EXPECT_TRUE(UserInput::chooseMenu(form.mnuPrint));
    ASSERT_TRUE(form.fraCustomersFound->isVisible());
    ASSERT_TRUE(form.cmdPrintCustomers->isVisible());
    // Clears the messages raised by opening an empty file, so only the click's own effects are
    // counted.
    dialogs().clear();

    EXPECT_TRUE(UserInput::click(form.cmdPrintCustomers));
    // Only the beep of a click with nothing to do.
    EXPECT_EQ(dialogs().beeps(), 1);
    EXPECT_TRUE(dialogs().messages().empty());
    EXPECT_EQ(dialogs().printerDialogs(), 0);
    EXPECT_TRUE(printer().operations().isEmpty());
    EXPECT_TRUE(printer().finishedFiles().isEmpty());
}

// cmdNew appends an eighth, blank record; Command1[3] then shows the complete list with that blank
// record still counted.
TEST_F(CustomerPrint, TheBlankRecordOfAnAddIsNotPrinted)
{
    putSeven();
    frmCustomer& form = open();
    EXPECT_TRUE(UserInput::click(form.cmdNew));
    ASSERT_EQ(form.RecCount, 8);
    EXPECT_TRUE(UserInput::click(form.Command1[3]));
    printList(form);
    // Seven telephones mean seven blocks. A text of ", " would be the city line printed for the
    // blank record.
    EXPECT_EQ(printer().count(u"text=\"217-555-0100\""_qs), 7);
    EXPECT_FALSE(printer().has(u"text=\", \""_qs));
}

// The button is hidden while search results are shown. It appears only when the print menu opens
// the complete list, and it goes again when the list is closed by the menu or by cmdRetry.
TEST_F(CustomerPrint, ThePrintButtonShowsOnlyWithTheCompleteList)
{
    putSeven();
    frmCustomer& form = open();
    EXPECT_FALSE(form.cmdPrintCustomers->isVisible());

    // Search results: no print button.
    EXPECT_TRUE(UserInput::click(form.Command1[0]));
    EXPECT_TRUE(UserInput::click(form.optSearch[3]));
    form.txtSearchfor->setText(u"field"_qs);
    EXPECT_TRUE(UserInput::click(form.cmdStartSearch));
    ASSERT_TRUE(form.fraCustomersFound->isVisible());
    EXPECT_FALSE(form.cmdPrintCustomers->isVisible());
    EXPECT_TRUE(UserInput::click(form.cmdRetry));

    EXPECT_TRUE(UserInput::chooseMenu(form.mnuPrint));
    ASSERT_EQ(form.fraCustomersFound->title(), "Complete Customer List");
    EXPECT_TRUE(form.cmdPrintCustomers->isVisible());
    EXPECT_TRUE(form.cmdPrintCustomers->isEnabled());
    EXPECT_EQ(form.cmdPrintCustomers->text(), "&Print");
    EXPECT_EQ(form.cmdPrintCustomers->toolTip(), "Prints the Customer Data");
    expectControlsNamed(form);
    expectLayoutClean(form);
    Screenshots shots;
    Screenshots::shoot(form, u"frmCustomer-complete-list-print"_qs);

    // Closing the list takes the button with it, by the menu as by the
    // frame's own button.
    EXPECT_TRUE(UserInput::chooseMenu(form.mnuPrint));
    EXPECT_FALSE(form.cmdPrintCustomers->isVisible());
    EXPECT_TRUE(UserInput::click(form.Command1[3]));
    EXPECT_TRUE(form.cmdPrintCustomers->isVisible());
    EXPECT_TRUE(UserInput::click(form.cmdRetry));
    EXPECT_FALSE(form.cmdPrintCustomers->isVisible());
}

// PDF positions are in inches. Names sit at 1, 4 and 7, the names in a row share a top, rows are
// evenly spaced from 2.25, and the title's midpoint is at 5.5.
TEST_F(CustomerPrint, ThePdfShowsEachCustomerInItsBlock)
{
    if (QStandardPaths::findExecutable(u"pdftotext"_qs).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    putSeven();
    frmCustomer& form = openCompleteList();
    printList(form);
    ASSERT_EQ(printer().finishedFiles().size(), 1);
    const QString pdf = printer().finishedFiles().first();
    keepPdf(pdf, u"CustomerList.pdf"_qs);

    const auto words = PdfText::words(pdf);
    const QStringList names = sevenNames();
    std::vector<double> rowTops;
    for (int i = 0; i < names.size(); ++i) {
        const auto found = PdfText::find(words, names[i]);
        ASSERT_EQ(found.size(), 1u) << names[i].toStdString();
        EXPECT_EQ(found[0].page, 1);
        // 1.0 + 3.0 * (i % 3) is kColumns[i % 3] / 1440, so i = 5 gives 7.0.
        EXPECT_NEAR(found[0].xMin, 1.0 + 3.0 * (i % 3), 0.05) << names[i].toStdString();
        if (i % 3 == 0)
            rowTops.push_back(found[0].yMin);
        else
            EXPECT_NEAR(found[0].yMin, rowTops.back(), 0.01) << names[i].toStdString();
    }
    ASSERT_EQ(rowTops.size(), 3u);
    EXPECT_NEAR(rowTops[0], 2.25, 0.1);
    // Equal gaps between the three row tops confirm one fixed row height.
    EXPECT_NEAR(rowTops[1] - rowTops[0], rowTops[2] - rowTops[1], 0.01);
    const auto title = PdfText::find(words, u"Account"_qs);
    ASSERT_EQ(title.size(), 1u);
    EXPECT_NEAR((title[0].xMin + PdfText::find(words, u"Information"_qs).at(0).xMax) / 2, 5.5,
                0.05);
}

// Page two must repeat the title and the date, with the date again 9 inches from the left.
TEST_F(CustomerPrint, ThePdfOfALongListHasTheHeaderOnEveryPage)
{
    if (QStandardPaths::findExecutable(u"pdftotext"_qs).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    putCustomers(40);
    frmCustomer& form = openCompleteList();
    printList(form);
    ASSERT_EQ(printer().finishedFiles().size(), 1);
    const QString pdf = printer().finishedFiles().first();
    keepPdf(pdf, u"CustomerList-two-pages.pdf"_qs);

    const auto words = PdfText::words(pdf);
    const auto titles = PdfText::find(words, u"Information"_qs);
    ASSERT_EQ(titles.size(), 2u);
    EXPECT_EQ(titles[0].page, 1);
    EXPECT_EQ(titles[1].page, 2);
    const auto dates = PdfText::find(words, u"12/14/2026"_qs);
    ASSERT_EQ(dates.size(), 2u);
    EXPECT_NEAR(dates[1].xMin, 9.0, 0.05);
    EXPECT_EQ(dates[1].page, 2);
}
