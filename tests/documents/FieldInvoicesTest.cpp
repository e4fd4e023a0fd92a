/*
 * Prints single invoices of each style through RunPrintJob, with a fixed business, fixed colours
 * and one two-hour booking, then checks positions, colours and rules in the recording printer's
 * log. The print helper builds a Page from the fixture's day and options and dispatches on the
 * style to one of the three FieldInvoices printers. repairItems and serviceOrderPresets fill the
 * catalogues, price lists and data files that the layouts read. Positions are compared in twips
 * through inch(), and right-aligned prices through rightEdge, which measures the text in the font
 * the log recorded. Parameterised suites check how the data files are found, and read each style's
 * PDF back to locate slip, name and date.
 */
#include "documents/FieldInvoices.h"

#include "documents/DocumentTest.h"
#include "documents/PdfText.h"
#include "documents/PrintJob.h"
#include "foundation/TextForms.h"

#include <gtest/gtest.h>

#include <cctype>

using namespace DocumentTest;
using namespace InvoiceBlocks;

namespace {

// Distinct border and data colours let the checks tell the two apart; the repair title's 0x008000
// is this data colour.
constexpr quint32 kBorder = 0x800000; // navy
constexpr quint32 kData = 0x008000;   // green

class FieldInvoicesTest : public ProgramFixture
{
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        Configuration& config = program().config();
        config.txtBorders = kBorder;
        config.txtData = kData;
        // Colour printing on by default; tests that expect black text switch it off themselves.
        config.ckColor = 1;
        program().vars().gBusiness = {u"Acme Heating"_qs, u"12 Main St"_qs, u"Suite 4"_qs,
                                      u"Dallas"_qs,       u"TX"_qs,         u"75001"_qs,
                                      u"214-555-0100"_qs, u"Licensed"_qs,   u"Insured"_qs};
        // The booking covers rows 2 and 3, whose first row carries the 8AM label and the time
        // 08:00am, which the service-order test expects.
        day = freeDay();
        Booking b = customer(u"SA160-1"_qs, u"Jones"_qs);
        // A two-word name, so the PDF test can look for the single word "Pat".
        b.name = u"Pat Jones"_qs;
        book(day, 2, 2, b);
    }

    // Row 2 is the booking's first row, the only one book() gives the slip, date, zip and account
    // columns.
    PrintResult print(Style style, bool blank = false, int row = 2)
    {
        const Page page{program(), day, row, style, blank, options};
        return RunPrintJob(program(), {u"Invoice 2026-12-14 Team 2 SA160-1"_qs, {}, false},
                           [&](Printer&) {
                               switch (style) {
                               case Style::Office:
                                   FieldInvoices::PrintOfficeInvoice(page);
                                   break;
                               case Style::StandardField:
                                   FieldInvoices::PrintRepairInvoice(page);
                                   break;
                               case Style::ServiceOrder:
                                   FieldInvoices::PrintServiceOrder(page);
                                   break;
                               }
                           });
    }

    // Both lists are cleared first, so the count given is exactly the number of presets.
    void repairItems(int count)
    {
        ItemCatalogue& items = program().items();
        items.lstInvoiceItems.clear();
        items.lstInvoiceItemsCost.clear();
        for (int i = 1; i <= count; ++i) {
            // Names are padded to 30 characters, so the invoice must trim them for the exact-text
            // matches below to succeed.
            items.lstInvoiceItems << QStringLiteral("Repair item %1").arg(i).leftJustified(30);
            // Prices as the setup keeps them: padded to 12 characters.
            items.lstInvoiceItemsCost << QStringLiteral("$%1.50").arg(i * 7).leftJustified(12);
        }
    }

    // Service Order presets: the file's records and the loaded lists.
    void serviceOrderPresets(int services, int listedServices, int items, int listedItems)
    {
        // The files hold records of 72 and 104 spaces; their counts can differ from the listed
        // counts, which lets a test make file and list disagree.
        put(u"CurrentServices.txt"_qs, QByteArray(72 * services, ' '));
        put(u"CurrentItems.txt"_qs, QByteArray(104 * items, ' '));
        ItemCatalogue& catalogue = program().items();
        DarivadiradVariables& vars = program().vars();
        // Each price list starts with one empty Currency, so the i-th listed service or item has
        // its price at index i.
        vars.gCurServicePrice = {Currency()};
        vars.gCurItemPrice = {Currency()};
        for (int i = 1; i <= listedServices; ++i) {
            // Names are appended, not replaced, so a second call needs the lists cleared first.
            catalogue.lstCurrentServices << QStringLiteral("Service %1").arg(i);
            vars.gCurServicePrice.push_back(Currency::fromDouble(50.0 * i));
        }
        for (int i = 1; i <= listedItems; ++i) {
            catalogue.lstCurrentItems << QStringLiteral("Item %1").arg(i);
            vars.gCurItemPrice.push_back(Currency::fromDouble(2.5 * i));
        }
    }

    // Where a text printed with endLine=0 ends, in the font it was printed in.
    double rightEdge(const Printed& p, const QString& text)
    {
        // Bold and size are set before measuring because the width depends on both; the result is
        // in the same twips as the recorded x.
        Printer& measure = program().printer();
        measure.setFontSize(p.size);
        measure.setFontBold(p.bold);
        return p.x + measure.textWidth(text);
    }

    // Rebuilt in each SetUp; tests change options before calling print.
    DayPrintData day;
    Options options;
};

TEST_F(FieldInvoicesTest, RepairInvoiceShowsSlipCustomerProblemAndStub)
{
    options.printReason = true;
    ASSERT_EQ(print(Style::StandardField), PrintResult::Printed);

    // Title at 1 inch across and 1.65 inches down, 1440 and 2376 twips, bold, underlined, 14
    // point, in the data colour.
    const Printed title = printedOnce(printer(), u"REPAIR INVOICE  "_qs);
    EXPECT_EQ(title.x, inch(1.0));
    EXPECT_EQ(title.y, inch(1.65));
    EXPECT_TRUE(title.bold && title.underline);
    EXPECT_EQ(title.size, 14);
    EXPECT_EQ(title.color, u"0x008000"_qs);
    // The slip number appears twice; the first copy lies on the title's line, to the right of the
    // title.
    const auto slip = printed(printer(), u"SA160-1"_qs);
    ASSERT_EQ(slip.size(), 2u);
    EXPECT_EQ(slip[0].y, inch(1.65));
    EXPECT_GT(slip[0].x, title.x);
    const auto date = printed(printer(), u"12/14/2026"_qs);
    ASSERT_EQ(date.size(), 2u);
    EXPECT_EQ(date[0].x, inch(5.0));
    EXPECT_EQ(date[0].y, inch(1.65));

    const auto name = printed(printer(), u"Pat Jones"_qs);
    ASSERT_EQ(name.size(), 2u) << "the invoice and the stub's copy";
    EXPECT_EQ(name[0].x, inch(1.0));
    EXPECT_EQ(name[0].y, inch(2.0));
    EXPECT_EQ(name[1].x, inch(8.0));
    EXPECT_EQ(name[1].y, inch(2.0));
    // customer() pads the reason "No heat" with spaces, so this exact text shows the reason is
    // trimmed after the label.
    const Printed problem = printedOnce(printer(), u"Problem Reported: No heat"_qs);
    EXPECT_EQ(problem.x, inch(1.0));
    EXPECT_EQ(printedOnce(printer(), u"Service Attention Summary"_qs).x, inch(8.0));
    EXPECT_EQ(printedOnce(printer(), u"Start Time:"_qs).x, inch(3.5));
}

TEST_F(FieldInvoicesTest, ProblemLineFollowsTheBoardsChoiceAndTheStubStays)
{
    options.printReason = false;
    ASSERT_EQ(print(Style::StandardField), PrintResult::Printed);
    EXPECT_FALSE(printer().has(u"Problem Reported"_qs));
    // Even without the problem line, the stub still repeats the name.
    EXPECT_EQ(printed(printer(), u"Pat Jones"_qs).size(), 2u);
}

// Item i sits at 3.3 + 0.25·(i − 1) inches, so item 13 is at 6.3 inches; price 13 is "$91.50",
// padded to 12 characters in the setup.
TEST_F(FieldInvoicesTest, RepairInvoiceListsAllThirteenPresetsWithTrimmedPricesAlignedAt5Inches)
{
    repairItems(13);
    ASSERT_EQ(print(Style::StandardField), PrintResult::Printed);

    for (int i = 1; i <= 13; ++i) {
        const Printed item = printedOnce(printer(), QStringLiteral("Repair item %1").arg(i));
        EXPECT_EQ(item.x, inch(1.8));
        EXPECT_EQ(item.y, inch(3.3 + 0.25 * (i - 1)));
        const QString price = QStringLiteral("$%1.50").arg(i * 7);
        const Printed cost = printedOnce(printer(), price);
        EXPECT_EQ(cost.y, item.y);
        // The trimmed price must end at 5 inches, 7200 twips; an untrimmed, padded price would end
        // further right.
        EXPECT_NEAR(rightEdge(cost, price), 7200, 0.5) << price.toStdString();
    }
}

TEST_F(FieldInvoicesTest, RepairInvoiceWithoutPresetsHasHeadingsAndRulesOnly)
{
    repairItems(0);
    ASSERT_EQ(print(Style::StandardField), PrintResult::Printed);

    EXPECT_EQ(printedOnce(printer(), u"QTY"_qs).y, inch(3.05));
    EXPECT_EQ(printedOnce(printer(), u"INVOICE TOTAL"_qs).y, inch(6.6));
    // Three rules of 85 underscores are printed as text.
    EXPECT_EQ(printer().count(QStringLiteral("text=\"%1\"").arg(QString(85, u'_'))), 3);
    // 15 rules from 4320 down, 360 apart, 5 columns and the total box.
    for (int i = 0; i < 15; ++i) {
        const int y = 4320 + 360 * i;
        EXPECT_TRUE(printer().has(QStringLiteral("line x1=1440 y1=%1 x2=8640 y2=%1").arg(y))) << y;
    }
    // Column lines at 1, 1.5, 4, 5 and 6 inches, each 3 to 6.5 inches down.
    for (const int x : {1440, 2160, 5760, 7200, 8640})
        EXPECT_TRUE(printer().has(QStringLiteral("line x1=%1 y1=4320 x2=%1 y2=9360").arg(x))) << x;
    // The total box is 4.5 to 6 inches across and 6.5 to 6.9 inches down.
    EXPECT_TRUE(printer().has(
        u"line x1=6480 y1=9360 x2=8640 y2=9936 color=0x800000 box=1 fill=0 width=2"_qs));
    EXPECT_FALSE(printer().has(u"Repair item"_qs));
}

TEST_F(FieldInvoicesTest, BlankRepairInvoiceHasNoSlipLines)
{
    ASSERT_EQ(print(Style::StandardField, true), PrintResult::Printed);

    const Printed title = printedOnce(printer(), u"REPAIR INVOICE  "_qs);
    // Without a slip the title moves up from 1.65 to 1.45 inches, and every slip-bearing line is
    // left out.
    EXPECT_EQ(title.y, inch(1.45));
    EXPECT_FALSE(printer().has(u"text=\"SA160-1\""_qs));
    EXPECT_FALSE(printer().has(u"12/14/2026"_qs));
    EXPECT_FALSE(printer().has(u"Pat Jones"_qs));
    EXPECT_FALSE(printer().has(u"Problem Reported"_qs));
    EXPECT_EQ(printedOnce(printer(), u"Invoice Status"_qs).y, inch(3.5));
}

TEST_F(FieldInvoicesTest, MemoWrapsWithinTwoInchesAndIsRedOnlyWithColourPrinting)
{
    // The long first entry must wrap within the memo's two inches; the second entry is short
    // enough for one line.
    options.memo = {u"Thank you for your business. We appreciate the chance to serve you "
                    u"and your family."_qs,
                    u"Call us any time"_qs};
    ASSERT_EQ(print(Style::StandardField), PrintResult::Printed);

    // The memo's lines at 3.5 inches, above the time box at 2 inches.
    QStringList memoLines;
    for (const QString& op : printer().find(u"print x=5040 "_qs)) {
        // The third space-separated field is "y=…"; mid(2) drops "y=" before comparing with 2
        // inches.
        if (op.section(u' ', 2, 2).mid(2).toDouble() < inch(2.0))
            memoLines << op;
    }
    // At least four lines below 2 inches from two entries, so the first entry wrapped into several
    // lines.
    EXPECT_GE(memoLines.size(), 4) << memoLines.join(u'\n').toStdString();
    for (const QString& op : memoLines)
        EXPECT_TRUE(op.contains(u"color=0x0000FF"_qs)) << op.toStdString();
    // The memo starts at 0.75 inches down.
    EXPECT_TRUE(memoLines.first().contains(u"y=1080 "_qs)) << memoLines.first().toStdString();
    EXPECT_TRUE(printer().has(u"text=\"Call us any time\""_qs));

    printer().clearOperations();
    program().config().ckColor = 0;
    // The same print with colour off turns the memo black.
    ASSERT_EQ(print(Style::StandardField), PrintResult::Printed);
    EXPECT_EQ(printedOnce(printer(), u"Call us any time"_qs).color, u"0x000000"_qs);

    printer().clearOperations();
    options.addMemo = false;
    // With addMemo off the memo is left out even though options.memo still holds it.
    ASSERT_EQ(print(Style::StandardField), PrintResult::Printed);
    EXPECT_FALSE(printer().has(u"Call us any time"_qs));
}

TEST_F(FieldInvoicesTest, OfficeInvoiceHeaderItemBoxAndNoProblemLine)
{
    options.printReason = true;
    ASSERT_EQ(print(Style::Office), PrintResult::Printed);

    EXPECT_TRUE(printer().has(u"orientation=Portrait"_qs));
    const Printed date = printedOnce(printer(), u"Invoice Date 12/14/2026"_qs);
    EXPECT_EQ(date.x, inch(5.5));
    EXPECT_EQ(date.y, inch(1.0));
    EXPECT_TRUE(date.bold);
    // The office header keeps the slip and the account at 5.5 inches; "A160" comes from
    // customer(), "A" plus characters 2–4 of the slip.
    EXPECT_EQ(printedOnce(printer(), u"Service Attn No.  SA160-1"_qs).x, inch(5.5));
    EXPECT_EQ(printedOnce(printer(), u"Acct No : A160"_qs).x, inch(5.5));
    EXPECT_EQ(printedOnce(printer(), u"DESCRIPTION"_qs).y, inch(4.05));
    const Printed name = printedOnce(printer(), u"Pat Jones"_qs);
    EXPECT_EQ(name.x, inch(1.0));
    EXPECT_EQ(name.y, inch(2.0));
    EXPECT_FALSE(printer().has(u"Problem Reported"_qs));
    // Twelve item rules 475 twips apart, from 6595 to 6595 + 475·11 = 11820, across 0.25 to 8.25
    // inches.
    for (int k = 0; k < 12; ++k) {
        const int y = 6595 + 475 * k;
        EXPECT_TRUE(
            printer().has(QStringLiteral("line x1=360 y1=%1 x2=11880 y2=%1 color=0x800000").arg(y)))
            << y;
    }
}

TEST_F(FieldInvoicesTest, AddressStylesDecideThePostalCodeLine)
{
    // With the default address style the zip is not printed on a line of its own; it already ends
    // the city line.
    ASSERT_EQ(print(Style::Office), PrintResult::Printed);
    EXPECT_FALSE(printer().has(u"text=\"75001\""_qs));

    printer().clearOperations();
    program().config().cmdAddressCaption = Configuration::kInternationalAddress;
    ASSERT_EQ(print(Style::Office), PrintResult::Printed);
    const Printed city = printedOnce(printer(), u"Dallas, TX 75001"_qs);
    const Printed zip = printedOnce(printer(), u"75001"_qs);
    // The phone number 214-555-0160 is built by customer() from the slip's "160".
    const Printed tel = printedOnce(printer(), u"214-555-0160"_qs);
    EXPECT_EQ(zip.x, inch(1.0));
    EXPECT_GT(zip.y, city.y);
    // The international style puts the zip at 1 inch, between the city and the phone.
    EXPECT_LT(zip.y, tel.y);
}

TEST_F(FieldInvoicesTest, ServiceOrderTitleTotalsAndStub)
{
    // Colour off, to show the totals stay 0x0000FF while the memo turns black.
    program().config().ckColor = 0;
    options.memo = {u"Thank you"_qs};
    ASSERT_EQ(print(Style::ServiceOrder), PrintResult::Printed);

    EXPECT_TRUE(printer().has(u"orientation=Portrait"_qs));
    const Printed title = printedOnce(printer(), u"Service Order/Invoice"_qs);
    EXPECT_EQ(title.x, inch(5.0));
    EXPECT_EQ(title.y, inch(0.25));
    EXPECT_EQ(printedOnce(printer(), u"Service Order # SA160-1"_qs).x, inch(5.0));
    EXPECT_EQ(printedOnce(printer(), u"Scheduled Date 12/14/2026"_qs).x, inch(5.0));
    EXPECT_EQ(printedOnce(printer(), u"Scheduled Time 08:00am"_qs).x, inch(5.0));
    // Red totals whatever the colour setting; the memo black without it.
    const auto totals = printed(printer(), u"INVOICE TOTAL  ____________"_qs);
    ASSERT_EQ(totals.size(), 2u);
    EXPECT_EQ(totals[0].color, u"0x0000FF"_qs);
    EXPECT_EQ(totals[0].size, 12);
    EXPECT_EQ(totals[1].color, u"0x0000FF"_qs);
    // The stub's copy of the totals sits at 0.5 inches across and 9 inches down.
    EXPECT_EQ(totals[1].x, inch(0.5));
    EXPECT_EQ(totals[1].y, inch(9.0));
    EXPECT_EQ(printedOnce(printer(), u"PAID IN FULL                    _____"_qs).color,
              u"0x0000FF"_qs);
    EXPECT_EQ(printedOnce(printer(), u"Thank you"_qs).color, u"0x000000"_qs);
    const auto name = printed(printer(), u"Pat Jones"_qs);
    ASSERT_EQ(name.size(), 2u) << "the customer and the stub's account";
    EXPECT_EQ(name[0].x, inch(2.0));
    EXPECT_EQ(name[1].x, inch(3.0));
    EXPECT_EQ(name[1].y, inch(8.0));
    EXPECT_EQ(printedOnce(printer(), u"Please return this portion with Payment"_qs).y, inch(7.5));
    EXPECT_EQ(printedOnce(printer(), u"Amount Enclosed___________________"_qs).y, inch(8.0));
    EXPECT_FALSE(printer().has(u"picture "_qs)) << "no logo";
    // 18 rules and 11 column lines.
    EXPECT_EQ(printer().count(u"line x1=720 y1="_qs) - 1, 18);
    // A column line at 6.3 inches runs from 5.5 to 7 inches down.
    EXPECT_TRUE(printer().has(u"line x1=9072 y1=7920 x2=9072 y2=10080"_qs));
}

TEST_F(FieldInvoicesTest, ServiceOrderItemColumns)
{
    // Six items fill the first column to four rows at 1 inch, then continue at 4.5 inches from the
    // top row again; hence ys restarts at 5.8.
    serviceOrderPresets(2, 2, 6, 6);
    ASSERT_EQ(print(Style::ServiceOrder), PrintResult::Printed);

    const double ys[] = {5.8, 6.05, 6.3, 6.55, 5.8, 6.05};
    for (int i = 1; i <= 6; ++i) {
        const Printed item = printedOnce(printer(), QStringLiteral("Item %1").arg(i));
        EXPECT_EQ(item.x, inch(i <= 4 ? 1.0 : 4.5)) << i;
        EXPECT_EQ(item.y, inch(ys[i - 1])) << i;
        // Prices are formatted from tenThousandths as the invoice formats them, so the text
        // matches exactly.
        const QString price = TextForms::currency(Currency::fromDouble(2.5 * i).tenThousandths());
        const auto cost = printed(printer(), price);
        ASSERT_FALSE(cost.empty()) << price.toStdString();
        // The last match is used because a price text can also be printed elsewhere; item prices
        // end at 3.3 or 6.9 inches by column.
        EXPECT_NEAR(rightEdge(cost.back(), price), inch(i <= 4 ? 3.3 : 6.9), 0.5) << i;
    }
    const Printed service = printedOnce(printer(), u"Service 2"_qs);
    // Service 2 is one 0.25-inch row, 360 twips, below 3.05 inches.
    EXPECT_EQ(service.y, inch(3.05) + 360);
    // $100.00 is service 2's price, 50 × 2, ending at 7.25 inches, 10440 twips.
    EXPECT_NEAR(rightEdge(printedOnce(printer(), u"$100.00"_qs), u"$100.00"_qs), 10440, 0.5);
}

TEST_F(FieldInvoicesTest, ServiceOrderNeverPrintsMoreThanItsRoomNorMoreThanWasLoaded)
{
    // With 10 services and 12 items in file and list, at most 8 of each are printed.
    serviceOrderPresets(10, 10, 12, 12);
    ASSERT_EQ(print(Style::ServiceOrder), PrintResult::Printed);
    EXPECT_TRUE(printer().has(u"text=\"Service 8\""_qs));
    EXPECT_FALSE(printer().has(u"text=\"Service 9\""_qs));
    EXPECT_TRUE(printer().has(u"text=\"Item 8\""_qs));
    EXPECT_FALSE(printer().has(u"text=\"Item 9\""_qs));

    printer().clearOperations();
    // serviceOrderPresets appends to the lists, so they are cleared first, or the first call's
    // names would remain.
    program().items().lstCurrentServices.clear();
    program().items().lstCurrentItems.clear();
    // Files longer than the lists: the printing stops at the lists' lengths, 2 services and 1
    // item.
    serviceOrderPresets(5, 2, 5, 1); // lists shorter than their files
    ASSERT_EQ(print(Style::ServiceOrder), PrintResult::Printed);
    EXPECT_TRUE(printer().has(u"text=\"Service 2\""_qs));
    EXPECT_FALSE(printer().has(u"text=\"Service 3\""_qs));
    EXPECT_TRUE(printer().has(u"text=\"Item 1\""_qs));
    EXPECT_FALSE(printer().has(u"text=\"Item 2\""_qs));
}

// The invoices find their data files as every other reader does: whatever
// the letter case of the name on disk, and back from the Backup folder when
// the file itself is lost.
struct DataFileCase
{
    // The Backup entries start in the Backup folder and must be copied back under the file's usual
    // name.
    const char* stored;   // the name on disk
    const char* restored; // the file put back, or nothing
    const char* printedText;
};

class InvoiceDataFile : public FieldInvoicesTest, public ::testing::WithParamInterface<DataFileCase>
{
};

TEST_P(InvoiceDataFile, IsFoundByAnyLetterCaseAndFromItsBackup)
{
    // Each case leaves only its own file in place, so the printed text can only have come from
    // that file.
    const DataFileCase& c = GetParam();
    const QString stored = QString::fromLatin1(c.stored);
    serviceOrderPresets(1, 1, 1, 1);
    // Only the case's file is there, under its stored name.
    for (const char* name : {"/CurrentServices.txt", "/CurrentItems.txt"})
        QFile::remove(path(QString::fromLatin1(name)));
    // The memo text is the default; a services or items name gets one blank record instead, listed
    // through the presets.
    QByteArray content("Pay within 30 days\r\n");
    if (stored.contains(u"services"_qs, Qt::CaseInsensitive))
        content = QByteArray(72, ' ');
    else if (stored.contains(u"items"_qs, Qt::CaseInsensitive))
        content = QByteArray(104, ' ');
    put(stored, content);
    // The memo is loaded after the file is put in place, so the memo cases read it through the
    // same lookup.
    options.memo = InvoiceBlocks::LoadInvoiceMemo(program());

    ASSERT_EQ(print(Style::ServiceOrder), PrintResult::Printed);
    EXPECT_TRUE(printer().has(u"text=\""_qs + QString::fromLatin1(c.printedText) + u'"'));
    // For a backup case, the lost file must be back in the main folder after printing.
    if (c.restored) {
        EXPECT_TRUE(isFile(QString::fromLatin1(c.restored)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    FieldInvoices, InvoiceDataFile,
    ::testing::Values(DataFileCase{"/currentservices.txt", nullptr, "Service 1"},
                      DataFileCase{"/currentitems.txt", nullptr, "Item 1"},
                      DataFileCase{"/serviceinvoicememo.txt", nullptr, "Pay within 30 days"},
                      DataFileCase{"/Backup/CurrentServices.txt", "/CurrentServices.txt",
                                   "Service 1"},
                      DataFileCase{"/Backup/CurrentItems.txt", "/CurrentItems.txt", "Item 1"},
                      DataFileCase{"/Backup/ServiceInvoiceMemo.txt", "/ServiceInvoiceMemo.txt",
                                   "Pay within 30 days"}),
    [](const auto& info) {
        // "/Backup/CurrentItems.txt" names the case "BackupCurrentItems".
        std::string name;
        // Letters and digits are kept up to the first dot, giving a valid test name.
        for (const char* c = info.param.stored; *c && *c != '.'; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c)))
                name += *c;
        return name;
    });

// Each style as a PDF: the slip number, the customer's name and the date
// where the layout puts them (inches from the page's corner).
struct PdfCase
{
    // The expected positions are inches from the page's corner, as pdftotext reports words.
    Style style;
    const char* file;
    double slipX, slipY, nameX, nameY, dateX, dateY;
};

class InvoicePdf : public FieldInvoicesTest, public ::testing::WithParamInterface<PdfCase>
{
};

TEST_P(InvoicePdf, HoldsSlipNameAndDateWhereTheLayoutPutsThem)
{
    const PdfCase& c = GetParam();
    repairItems(5);
    serviceOrderPresets(3, 3, 6, 6);
    options.memo = {u"Thank you for choosing Acme Heating. All work guaranteed for 90 days."_qs};
    ASSERT_EQ(print(c.style), PrintResult::Printed);
    ASSERT_EQ(printer().finishedFiles().size(), 1);
    const QString pdf = printer().finishedFiles().first();
    keepPdf(pdf, QString::fromLatin1(c.file));

    const auto words = PdfText::words(pdf);
    ASSERT_FALSE(words.empty()) << "pdftotext read nothing";
    // A word counts when its corner is within 0.1 inch across and 0.06 inch down; the text is
    // matched word by word, so the name is looked for as "Pat".
    const auto near = [&](const QString& text, double x, double y) {
        const auto found = PdfText::find(words, text);
        const bool any = std::any_of(found.begin(), found.end(), [&](const PdfText::Word& w) {
            return std::abs(w.xMin - x) < 0.1 && std::abs(w.yMin - y) < 0.06;
        });
        EXPECT_TRUE(any) << text.toStdString() << " near " << x << ", " << y;
    };
    near(u"SA160-1"_qs, c.slipX, c.slipY);
    near(u"Pat"_qs, c.nameX, c.nameY);
    near(u"12/14/2026"_qs, c.dateX, c.dateY);
}

INSTANTIATE_TEST_SUITE_P(
    Styles, InvoicePdf,
    ::testing::Values(
        // Office: "Service Attn No.  " precedes the number on its line.
        PdfCase{Style::Office, "InvoiceOffice.pdf", 6.65, 1.32, 1.0, 2.0, 6.36, 1.0},
        PdfCase{Style::StandardField, "InvoiceStandardField.pdf", 2.68, 1.65, 1.0, 2.0, 5.0, 1.65},
        // Service Order: "Service Order # " and "Scheduled Date " precede them.
        PdfCase{Style::ServiceOrder, "InvoiceServiceOrder.pdf", 6.01, 0.57, 2.0, 1.5, 6.03, 0.73}),
    [](const auto& info) {
        // The file name without its four-character ".pdf" names each case.
        return std::string(info.param.file).substr(0, std::string(info.param.file).size() - 4);
    });

} // namespace
