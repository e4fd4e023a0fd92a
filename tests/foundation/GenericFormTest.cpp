/*
 * Checks what the generic form routines draw and print by reading the operations a recording
 * printer logged, and one test renders a real PDF. SetUp fixes the border and data colours, turns
 * colour printing on, loads a nine-line business record and sets up a portrait page. It then
 * clears the log so each test sees only its own operations. The helpers cut the log down to line
 * geometry (`lines`) or to the single print of one text (`printOf`). The expected positions rest
 * on 1440 units per inch: a 1.0-inch left margin gives x=1440, and a 0.4-inch top gives y=576.
 */
#include "foundation/GenericForm.h"
#include "foundation/PrintSettingsFiles.h"
#include "foundation/PrinterRoutines.h"
#include "support/ProgramFixture.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace GenericForm;

namespace {

constexpr quint32 kBorder = 0xFF0000; // blue
constexpr quint32 kData = 0x0000FF;   // red

class GenericFormTest : public ProgramFixture
{
protected:
    // The printer setup logs operations of its own, and those would shift every index and count
    // below, so the log is cleared last.
    void SetUp() override
    {
        ProgramFixture::SetUp();
        Configuration& config = program().config();
        config.txtBorders = kBorder;
        config.txtData = kData;
        config.ckColor = 1;
        setBusiness({u"Acme Heating"_qs, u"12 Main St"_qs, u"Suite 4"_qs, u"Dallas"_qs, u"TX"_qs,
                     u"75001"_qs, u"214-555-0100"_qs, u"Licensed"_qs, u"Insured"_qs});
        PrinterRoutines::SetupPrinter(program(), QStringLiteral("Portrait"), 1);
        printer().clearOperations();
    }

    void setBusiness(const std::array<QString, 9>& business)
    {
        program().vars().gBusiness = business;
    }

    // The line operations, in the order drawn, without the colour and the box
    // flags when only the geometry matters.
    QStringList lines()
    {
        QStringList result;
        // Each line operation reads "line x1=… y1=… x2=… y2=… …"; words 1 to 4 are the four
        // coordinates, which drops the colour and box flags after them.
        for (const QString& op : printer().find(u"line "_qs))
            result << op.section(QLatin1Char(' '), 1, 4);
        return result;
    }

    // The print operation of a text; empty when it was not printed.
    QString printOf(const QString& text)
    {
        const QStringList found = printer().find(QStringLiteral("text=\"%1\"").arg(text));
        return found.isEmpty() ? QString() : found.first();
    }
};

// A rule across the whole form, from x 360 to x 11880, the same span as the frame.
QString hline(int y)
{
    return QStringLiteral("x1=360 y1=%1 x2=11880 y2=%1").arg(y);
}

// An upright at `x` that runs from `top` down to `bottom`.
QString vline(int x, int top, int bottom)
{
    return QStringLiteral("x1=%1 y1=%2 x2=%1 y2=%3").arg(x).arg(top).arg(bottom);
}

// The plain-paper form

struct FormCase
{
    bool style;
    QStringList expectedLines;
};

TEST_F(GenericFormTest, PrintGenericFormDrawsTheFrameRulesAndColumnsOfEachStyle)
{
    const QString frame = u"x1=360 y1=504 x2=11880 y2=5040"_qs;
    const QStringList common = {frame, hline(5760), hline(6120), hline(14400)};
    const QStringList uprights = {vline(360, 5760, 14400), vline(1800, 5760, 14400),
                                  vline(11880, 5760, 14400)};
    // Both styles share the frame, the rules at 5760, 6120 and 14400, and uprights at 360, 1800
    // and 11880. Style true adds rules at 12240 and 13680, dividers at 3240 and 7920 that stop at
    // 12240, and 10080 full height. Style false puts its rules at 13392 and 13824, runs 7920 and
    // 10080 full height, and adds 4680 only between 13392 and 14400.
    const FormCase cases[] = {
        {true, common + QStringList{hline(12240), hline(13680)} + uprights +
                   QStringList{vline(3240, 5760, 12240), vline(7920, 5760, 12240),
                               vline(10080, 5760, 14400)}},
        {false, common + QStringList{hline(13392), hline(13824)} + uprights +
                    QStringList{vline(7920, 5760, 14400), vline(10080, 5760, 14400),
                                vline(4680, 13392, 14400)}},
    };
    for (const FormCase& c : cases) {
        printer().clearOperations();
        PrintGenericForm(program(), c.style, u"INVOICE"_qs, 1.0);
        // The first operation sets the page width to 12240, and the coordinates above are measured
        // against it.
        EXPECT_EQ(printer().operations().first(), u"scaleWidth=12240"_qs);
        EXPECT_EQ(lines(), c.expectedLines) << "style " << c.style;
        // Every line and the box in the border colour; the frame is a box.
        for (const QString& op : printer().find(u"line "_qs))
            EXPECT_TRUE(op.contains(u"color=0xFF0000"_qs)) << op.toStdString();
        // Only the first line, the frame from y 504 to 5040, is drawn as an unfilled box, and no
        // other operation carries `box=1`.
        EXPECT_TRUE(printer().find(u"line "_qs).first().endsWith(u"box=1 fill=0"_qs));
        EXPECT_EQ(printer().count(u"box=1"_qs), 1);
    }
}

TEST_F(GenericFormTest, PrintGenericFormPrintsTitleFromLineAndBusinessBlockInPlace)
{
    PrintGenericForm(program(), true, u"INVOICE"_qs, 1.25);

    EXPECT_EQ(printOf(u"INVOICE"_qs),
              u"print x=7200 y=720 font=\"Arial\" 28 bold=1 underline=0 color=0xFF0000 "
              "text=\"INVOICE\" endLine=1"_qs);
    // The "from" line sits at y 14544, below the bottom rule at 14400, and uses a colour of its
    // own rather than the border or data colour.
    EXPECT_EQ(printOf(u"from Acme Heating"_qs),
              u"print x=1872 y=14544 font=\"Arial\" 14 bold=1 underline=0 color=0x00FF00 "
              "text=\"from Acme Heating\" endLine=1"_qs);
    EXPECT_EQ(printOf(u"Acme Heating"_qs),
              u"print x=1440 y=1800 font=\"Arial\" 14 bold=1 underline=0 color=0x0000FF "
              "text=\"Acme Heating\" endLine=1"_qs);
    // Every business line after the name prints at 10 points, not bold.
    EXPECT_TRUE(printOf(u"12 Main St"_qs).contains(u" 10 bold=0 "_qs));
    // The title leaves the font at 10 points bold for the caller.
    EXPECT_EQ(printer().fontSize(), 10);
}

TEST_F(GenericFormTest, WithoutColourPrintingEverythingIsBlack)
{
    // With `ckColor` at 0, every print and line operation must come out in 0x000000, and
    // `gPrintColor` is left at 0.
    program().config().ckColor = 0;
    PrintGenericForm(program(), false, u"WORK ORDER"_qs, 1.0);
    for (const QString& op : printer().operations()) {
        if (op.startsWith(u"print "_qs) || op.startsWith(u"line "_qs)) {
            EXPECT_TRUE(op.contains(u"color=0x000000"_qs)) << op.toStdString();
        }
    }
    EXPECT_FALSE(printOf(u"from Acme Heating"_qs).isEmpty());
    EXPECT_EQ(program().vars().gPrintColor, 0u);
}

// The business block

struct BusinessCase
{
    const char* name;
    QString addressStyle;
    std::array<QString, 9> business;
    QStringList printed;
};

TEST_F(GenericFormTest, BusinessBlockPrintsTheAddressInTheSetupsStyleAndSkipsEmptyLines)
{
    const QString usa = Configuration::kUsaAddress;
    const QString intl = Configuration::kInternationalAddress;
    // The nine business entries are name, two street lines, city, state, postal code, telephone
    // and two more lines. In USA style, city and state join as "Dallas, TX. 75001"; a city without
    // a state leaves "Dallas, " and drops the code, and a state without a city gives "TX. 75001".
    // The first street line prints even when empty. International style prints city and the fifth
    // entry as lines of their own, ignores the sixth, and skips empty lines.
    const BusinessCase cases[] = {
        {"USA, every line",
         usa,
         {u"Acme"_qs, u"12 Main St"_qs, u"Suite 4"_qs, u"Dallas"_qs, u"TX"_qs, u"75001"_qs,
          u"214-555-0100"_qs, u"Licensed"_qs, u"Insured"_qs},
         {u"Acme"_qs, u"12 Main St"_qs, u"Suite 4"_qs, u"Dallas, TX. 75001"_qs,
          u"Telephone: 214-555-0100"_qs, u"Licensed"_qs, u"Insured"_qs}},
        {"USA, city and postal code without a state",
         usa,
         {u"Acme"_qs, u"12 Main St"_qs, {}, u"Dallas"_qs, {}, u"75001"_qs, {}, {}, {}},
         {u"Acme"_qs, u"12 Main St"_qs, u"Dallas, "_qs}},
        {"USA, state without a city",
         usa,
         {u"Acme"_qs, u"12 Main St"_qs, {}, {}, u"TX"_qs, u"75001"_qs, {}, {}, u"Insured"_qs},
         {u"Acme"_qs, u"12 Main St"_qs, u"TX. 75001"_qs, u"Insured"_qs}},
        {"USA, no address line at all; the first street line always prints",
         usa,
         {u"Acme"_qs, {}, {}, {}, {}, u"75001"_qs, u"555-0100"_qs, {}, {}},
         {u"Acme"_qs, QString(), u"Telephone: 555-0100"_qs}},
        {"international",
         intl,
         {u"Acme"_qs,
          u"1 King St W"_qs,
          u"Floor 2"_qs,
          u"Toronto ON"_qs,
          u"M5H 1A1"_qs,
          u"ignored"_qs,
          u"416-555-0100"_qs,
          {},
          u"Insured"_qs},
         {u"Acme"_qs, u"1 King St W"_qs, u"Floor 2"_qs, u"Toronto ON"_qs, u"M5H 1A1"_qs,
          u"Telephone: 416-555-0100"_qs, u"Insured"_qs}},
        {"international, empty city",
         intl,
         {u"Acme"_qs, u"1 King St W"_qs, {}, {}, u"M5H 1A1"_qs, {}, {}, {}, {}},
         {u"Acme"_qs, u"1 King St W"_qs, u"M5H 1A1"_qs}},
    };
    for (const BusinessCase& c : cases) {
        printer().clearOperations();
        program().config().cmdAddressCaption = c.addressStyle;
        setBusiness(c.business);
        // Left edge 1.0 inch, top 0.4 inch and a 12-point name, so the first print must be at
        // x=1440, y=576 (0.4 × 1440).
        PrintBusinessBlock(program(), 1.0, 0.4, 12);
        EXPECT_EQ(printer().printedTexts(), c.printed) << c.name;

        // One line under the other at x 1 inch; the name 12 points bold in the
        // data colour, the rest 10 points.
        const QStringList prints = printer().find(u"print "_qs);
        ASSERT_FALSE(prints.isEmpty()) << c.name;
        EXPECT_TRUE(prints[0].startsWith(u"print x=1440 y=576 font=\"Arial\" 12 bold=1 "_qs))
            << prints[0].toStdString();
        EXPECT_TRUE(prints[0].contains(u"color=0x0000FF"_qs));
        // The name is the only line checked for the data colour; each later line needs only the
        // same x and the 10-point size.
        for (qsizetype i = 1; i < prints.size(); ++i) {
            EXPECT_TRUE(prints[i].startsWith(u"print x=1440 "_qs)) << prints[i].toStdString();
            EXPECT_TRUE(prints[i].contains(u" 10 bold=0 "_qs)) << prints[i].toStdString();
        }
    }
}

// The customer's address block

TEST_F(GenericFormTest, AddressBlockPrintsCityStateAndZipInTheCustomersStyle)
{
    printer().setForeColor(kData);
    // A top of 2.0 inches gives y=2880. The `true` call joins city, state and zip as "Plano, TX
    // 75024", with no period after the state, unlike the business block.
    PrintAddressBlock(program(), u"Jane Roe"_qs, u"5 Elm St"_qs, u"Plano"_qs, u"TX"_qs, u"75024"_qs,
                      2.0, true);
    EXPECT_EQ(printer().printedTexts(),
              (QStringList{u"Jane Roe"_qs, u"5 Elm St"_qs, u"Plano, TX 75024"_qs}));
    EXPECT_TRUE(printOf(u"Jane Roe"_qs).startsWith(u"print x=1440 y=2880 "_qs));
    // The block leaves the fore colour black, even though the caller set the data colour before
    // it.
    EXPECT_EQ(printer().foreColor(), 0u) << "black afterwards";

    printer().clearOperations();
    // The text height is read before the second block so the expected y of its third line can be
    // worked out: 2880 plus two line heights, since the empty street line still advances.
    const double height = printer().textHeight();
    PrintAddressBlock(program(), u"Jean Roy"_qs, QString(), u"Montreal QC"_qs, u"never"_qs,
                      u"H2X 1Y4"_qs, 2.0, false);
    EXPECT_EQ(printer().printedTexts(),
              (QStringList{u"Jean Roy"_qs, QString(), u"Montreal QC"_qs, u"H2X 1Y4"_qs}));
    // The empty second line still takes its line.
    EXPECT_TRUE(printOf(u"Montreal QC"_qs)
                    .startsWith(QStringLiteral("print x=1440 y=%1 ")
                                    .arg(RecordingPrinter::number(2880 + 2 * height))));
}

// The logo

TEST_F(GenericFormTest, PrintLogoCentresTheLogoInItsPrintedSizeAndNeedsOne)
{
    // With `logoLoaded` unset, PrintLogo logs nothing at all.
    PrintLogo(program(), 720);
    EXPECT_TRUE(printer().operations().isEmpty()) << "no logo, nothing printed";

    Configuration& config = program().config();
    config.Image2 = QImage(64, 32, QImage::Format_RGB32);
    config.logoLoaded = true;
    config.logoWidth = 2000;
    config.logoHeight = 1000;
    // Centred on the portrait width of 12240: (12240 − 2000) / 2 = 5120. The stored width and
    // height are used, not the 64×32 pixel size.
    PrintLogo(program(), 720);
    EXPECT_EQ(printer().operations(),
              QStringList{u"picture x=5120 y=720 w=2000 h=1000 image=64x32"_qs});

    printer().clearOperations();
    printer().setOrientation(Printer::Orientation::Landscape);
    // The landscape result x=6920 matches a page width of 15840, since (15840 − 2000) / 2 = 6920.
    PrintLogo(program(), 360);
    EXPECT_TRUE(printer().has(u"picture x=6920 y=360 w=2000 h=1000"_qs));
}

// The form on paper: a PDF through the Qt printer, read back with poppler.

QImage sampleLogo()
{
    // A solid colour with a horizontal band of another, so the saved PNG has content to carry
    // through the save and load steps.
    QImage logo(120, 60, QImage::Format_RGB32);
    logo.fill(QColor(30, 90, 200));
    for (int x = 0; x < 120; ++x)
        for (int y = 20; y < 40; ++y)
            logo.setPixelColor(x, y, QColor(250, 200, 0));
    return logo;
}

TEST_F(GenericFormTest, TheFormWithLogoAndBusinessBlockRendersToAOnePagePdf)
{
    // The page text is read back with pdftotext, so without that tool the test is skipped, not
    // failed.
    const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_qs);
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";

    const QString logoFile = path(u"logo.png"_qs);
    ASSERT_TRUE(sampleLogo().save(logoFile));
    // The logo goes through the program's own save and load so that `logoLoaded` and the image are
    // set as a user would set them; only the printed size is forced afterwards.
    ASSERT_TRUE(DarivadiradUniqueRoutines::SaveCompanyLogo(program(), logoFile));
    DarivadiradUniqueRoutines::LoadCompanyLogo(program());
    ASSERT_TRUE(program().config().logoLoaded);
    program().config().logoWidth = 1800;
    program().config().logoHeight = 900;

    PrinterRoutines::SetupPrinter(program(), u"Portrait"_qs, 1);
    PrintGenericForm(program(), true, u"INVOICE"_qs, 1.0);
    PrintLogo(program(), 3600);
    // `endDoc` closes the job, and exactly one PDF file must come out of it.
    ASSERT_TRUE(printer().endDoc());
    ASSERT_EQ(printer().finishedFiles().size(), 1);
    const QString pdf = printer().finishedFiles().first();

    QProcess process;
    // "-layout" keeps lines such as "Dallas, TX. 75001" together, and "-" sends the text to
    // standard output.
    process.start(pdftotext, {u"-layout"_qs, pdf, u"-"_qs});
    ASSERT_TRUE(process.waitForFinished(30000));
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    // pdftotext ends each page with a form feed, so the non-empty pieces count the pages.
    const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_FALSE(pages.isEmpty());
    EXPECT_EQ(pages.size(), 1) << "one page";
    EXPECT_TRUE(pages[0].contains(u"Acme Heating"_qs)) << text.toStdString();
    EXPECT_TRUE(pages[0].contains(u"INVOICE"_qs));
    EXPECT_TRUE(pages[0].contains(u"Dallas, TX. 75001"_qs));
    EXPECT_TRUE(pages[0].contains(u"from Acme Heating"_qs));
    // For a look by eye: KEEP_FORM_PDF=/some/file.pdf keeps a copy.
    if (qEnvironmentVariableIsSet("KEEP_FORM_PDF"))
        QFile::copy(pdf, qEnvironmentVariable("KEEP_FORM_PDF"));
}

} // namespace
