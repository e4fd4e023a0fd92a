/*
 * Tests a printer that draws pages into PDF files and measures in twips, where 1440 make an inch.
 * The tests drive it as a caller would: set the font and position, print text or lines, then end
 * or kill the job. They check measured widths and heights, the current position after each call,
 * the files each job leaves, and, when the tool is installed, the page rendered back to pixels.
 * Static helpers for colour, PDF completeness and file naming are checked on their own.
 */
#include "platform/PainterPrinter.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>

namespace {

class PainterPrinterTest : public ::testing::Test
{
protected:
    // Paths point into the fixture's temporary folder, so each test starts with none of the other
    // tests' files.
    QString pdf(const QString& name = QStringLiteral("page.pdf")) const
    {
        return dir.filePath(name);
    }

    // Counts page objects in the raw file. The [^s] keeps the /Pages tree node out of the count,
    // and a file that cannot be opened gives -1.
    static int pageCount(const QString& file)
    {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return -1;
        const QString text = QString::fromLatin1(f.readAll());
        return int(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
    }

    // The page as pixels at 50 dpi, or a null image without poppler.
    QImage render(const QString& file) const
    {
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
        if (tool.isEmpty())
            return {};
        const QString prefix = dir.filePath(QStringLiteral("render"));
        // execute blocks until the tool has finished. With -singlefile the tool adds .png to the
        // prefix instead of a page number, which is the file read back below.
        QProcess::execute(tool, {"-png", "-r", "50", "-singlefile", file, prefix});
        return QImage(prefix + QStringLiteral(".png"));
    }

    // A pixel counts as ink when its grey level is under 100 out of 255.
    static bool dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 100; }

    QTemporaryDir dir;
};

TEST_F(PainterPrinterTest, ArialTextWidthIsPositiveAndStable)
{
    PainterPrinter printer(pdf());
    printer.setFontName("Arial");
    printer.setFontSize(10);
    const double width = printer.textWidth("Hello");
    EXPECT_GT(width, 0);
    // Measuring the same text twice gives the identical value, so measuring leaves no state
    // behind.
    EXPECT_EQ(printer.textWidth("Hello"), width);
    // Glyph advances are whole device pixels, so sizes scale within a few
    // twips.
    printer.setFontSize(20);
    EXPECT_NEAR(printer.textWidth("Hello"), 2 * width, 5.0);
    printer.setFontBold(true);
    EXPECT_GT(printer.textWidth("Hello"), 2 * width);
}

// The layouts were drawn for these fonts; a substitute with other metrics
// (DejaVu for Arial) would move every column. Widths from the fonts' advance
// tables: "Hello" is 2.278 em in Arial, 2.222 em in Times New Roman, and
// 5 x 0.6 em in Courier New; at 10 points an em is 200 twips.
struct FontCase
{
    const char* family;
    // The expected width of "Hello" at 10 points; the test allows 2 twips either way.
    double helloTwips;
};

class PrinterFonts : public PainterPrinterTest, public ::testing::WithParamInterface<FontCase>
{
};

TEST_P(PrinterFonts, MetricCompatibleFontServesTheFamily)
{
    PainterPrinter printer(pdf());
    printer.setFontName(GetParam().family);
    printer.setFontSize(10);
    // The printer reports the family that was asked for.
    EXPECT_EQ(printer.fontName(), GetParam().family);
    EXPECT_NEAR(printer.textWidth("Hello"), GetParam().helloTwips, 2.0);
}

// Each family is one case: 455.6, 444.4 and 600 twips are the em widths above times 200.
INSTANTIATE_TEST_SUITE_P(PainterPrinter, PrinterFonts,
                         ::testing::Values(FontCase{"Arial", 455.6},
                                           FontCase{"Times New Roman", 444.4},
                                           FontCase{"Courier New", 600.0}));

TEST_F(PainterPrinterTest, PrintMovesTheCurrentPosition)
{
    PainterPrinter printer(pdf());
    // At 200 twips to the em, 1.15 em gives 230, and the height is the same whatever text is
    // passed.
    const double height = printer.textHeight();
    // 10 point Arial: a line of 1.15 em with the font's leading.
    EXPECT_NEAR(height, 230, 2);
    EXPECT_EQ(printer.textHeight("Anything"), height);

    printer.setCurrentX(1440);
    printer.setCurrentY(720);
    // With false the position moves right by the text's width and stays on the same line.
    printer.print("Name: ", false);
    EXPECT_DOUBLE_EQ(printer.currentX(), 1440 + printer.textWidth("Name: "));
    EXPECT_DOUBLE_EQ(printer.currentY(), 720);

    // Without the flag the line ends: X goes back to 0 and Y moves down one line height.
    printer.print("Hello");
    EXPECT_DOUBLE_EQ(printer.currentX(), 0);
    EXPECT_DOUBLE_EQ(printer.currentY(), 720 + height);

    printer.setCurrentX(500);
    // An empty text still ends the line and moves down a full line height.
    printer.print("");
    EXPECT_DOUBLE_EQ(printer.currentX(), 0);
    EXPECT_DOUBLE_EQ(printer.currentY(), 720 + 2 * height);

    printer.setFontSize(20);
    // At 20 points the line is about twice as tall, so this print moves down by about 2 × 230 =
    // 460 twips.
    printer.print("Big");
    EXPECT_NEAR(printer.currentY(), 720 + 2 * height + 2 * height, 2);
    EXPECT_TRUE(printer.endDoc());
}

TEST_F(PainterPrinterTest, LineLeavesThePositionAtItsEnd)
{
    PainterPrinter printer(pdf());
    printer.line(100, 200, 3000, 4000);
    EXPECT_DOUBLE_EQ(printer.currentX(), 3000);
    EXPECT_DOUBLE_EQ(printer.currentY(), 4000);
    // The job is dropped without writing a file.
    printer.killDoc();
}

TEST_F(PainterPrinterTest, ScaleWidthRescalesTheHorizontalAxisOnly)
{
    PainterPrinter printer(pdf());
    printer.setOrientation(Printer::Orientation::Landscape);
    const double width = printer.textWidth("Hello");
    const double height = printer.textHeight();

    // Landscape letter is 15840 twips across.
    printer.setScaleWidth(12240);
    // A scale width of 12240 across 15840 twips makes each unit wider, so the text measures
    // 12240/15840 ≈ 0.773 of its width: a 455.6-twip word comes to about 352.
    EXPECT_NEAR(printer.textWidth("Hello"), width * 12240 / 15840, 0.01);
    // Only the horizontal axis changes, and heights stay in twips.
    EXPECT_DOUBLE_EQ(printer.textHeight(), height);

    // A scale width of 0 goes back to plain twips.
    printer.setScaleWidth(0);
    EXPECT_DOUBLE_EQ(printer.textWidth("Hello"), width);

    // Portrait letter is 12240 twips across: the scale changes nothing.
    printer.setOrientation(Printer::Orientation::Portrait);
    // The scale equals the paper width, so the factor is 1.
    printer.setScaleWidth(12240);
    EXPECT_NEAR(printer.textWidth("Hello"), width, 0.01);
}

TEST_F(PainterPrinterTest, PositionsRunFromThePapersCorner)
{
    PainterPrinter printer(pdf());
    printer.setOrientation(Printer::Orientation::Landscape);
    // With this scale, 1440 × 12240 / 15840 ≈ 1113 units is 1440 twips on paper, one inch, so the
    // first box spans pixels 0 to 50 each way at 50 dpi.
    printer.setScaleWidth(12240);
    // The paper's top-left inch, and a box at the middle of the scale width
    // (5.5 inches across in landscape), 2 to 3 inches down.
    printer.line(0, 0, 1440 * 12240 / 15840.0, 1440, true, true);
    // An x of 6120 units is 7920 twips, or 5.5 inches, which is pixel 275. The 720 units of width
    // are about 932 twips, about 32 pixels. y is not scaled, so 2880 to 4320 twips are pixels 100
    // to 150.
    printer.line(6120, 2880, 6120 + 720, 4320, true, true);
    ASSERT_TRUE(printer.endDoc());

    const QImage page = render(pdf());
    if (page.isNull())
        GTEST_SKIP() << "pdftoppm is not installed";
    ASSERT_EQ(page.size(), QSize(550, 425)); // 11 x 8.5 inches at 50 dpi
    // Points just inside each box are inked. Points a few pixels outside are not: right of and
    // below the first box, left of and above the second.
    EXPECT_TRUE(dark(page, 2, 2));
    EXPECT_TRUE(dark(page, 47, 47));
    EXPECT_FALSE(dark(page, 53, 25));
    EXPECT_FALSE(dark(page, 25, 53));
    EXPECT_TRUE(dark(page, 277, 102));
    EXPECT_FALSE(dark(page, 272, 102));
    EXPECT_FALSE(dark(page, 277, 97));
}

TEST_F(PainterPrinterTest, PagesCountWithinAJobAndEachJobIsAFile)
{
    PainterPrinter printer(pdf("job.pdf"));
    // A job is on page 1 before anything is drawn.
    EXPECT_EQ(printer.page(), 1);
    EXPECT_TRUE(printer.endDoc()) << "a job without drawing ends quietly";
    // Ending a job with nothing drawn writes no file and records none.
    EXPECT_TRUE(printer.finishedFiles().isEmpty());

    printer.print("first page");
    printer.newPage();
    EXPECT_EQ(printer.page(), 2);
    // A new page starts at the top.
    EXPECT_DOUBLE_EQ(printer.currentY(), 0);
    printer.print("second page");
    EXPECT_TRUE(printer.endDoc());
    // Ending the job starts the page count over for the next job.
    EXPECT_EQ(printer.page(), 1);

    printer.print("next job");
    EXPECT_TRUE(printer.endDoc());
    // The second job cannot reuse the first job's file name, so it gets -2 before the suffix.
    ASSERT_EQ(printer.finishedFiles(), (QStringList{pdf("job.pdf"), pdf("job-2.pdf")}));
    EXPECT_EQ(pageCount(pdf("job.pdf")), 2);
    EXPECT_EQ(pageCount(pdf("job-2.pdf")), 1);
}

TEST_F(PainterPrinterTest, KilledJobLeavesNoFile)
{
    PainterPrinter printer(pdf("job.pdf"));
    printer.print("abandoned");
    printer.newPage();
    // Killing the job throws away both pages already drawn and starts the count over. The next job
    // may then take the same file name.
    printer.killDoc();
    EXPECT_FALSE(QFile::exists(pdf("job.pdf")));
    EXPECT_EQ(printer.page(), 1);

    printer.print("kept");
    EXPECT_TRUE(printer.endDoc());
    EXPECT_EQ(printer.finishedFiles(), QStringList{pdf("job.pdf")});
    EXPECT_EQ(pageCount(pdf("job.pdf")), 1);
}

TEST_F(PainterPrinterTest, JobThatCannotStartReportsFailure)
{
    // The file's folder does not exist. Drawing reports nothing here; only endDoc reports the
    // failure.
    PainterPrinter printer(dir.filePath("missing/folder/job.pdf"));
    printer.print("lost");
    printer.line(0, 0, 100, 100);
    EXPECT_FALSE(printer.endDoc());
}

TEST(PainterPrinterColor, StoredColoursAreBlueGreenRed)
{
    // A stored value reads as 0xBBGGRR: in 0x123456 the low byte 0x56 is red, 0x34 is green and
    // 0x12 is blue.
    EXPECT_EQ(PainterPrinter::toQColor(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(PainterPrinter::toQColor(0x00FF00), QColor(0, 255, 0));
    EXPECT_EQ(PainterPrinter::toQColor(0xFF0000), QColor(0, 0, 255));
    EXPECT_EQ(PainterPrinter::toQColor(0x123456), QColor(0x56, 0x34, 0x12));
}

// A job's file is whole only as the printer wrote it: cut at any length, or
// missing a run of bytes anywhere (a write that failed midway), it is not.
TEST_F(PainterPrinterTest, AFileCutShortOrMissingBytesIsNotWhole)
{
    PainterPrinter printer(pdf("job.pdf"));
    printer.print("first page");
    printer.newPage();
    printer.print("second page");
    ASSERT_TRUE(printer.endDoc());
    QFile file(pdf("job.pdf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    // A file of more than 1000 bytes means the cuts and gaps below fall in many different parts of
    // it.
    ASSERT_GT(whole.size(), 1000);
    EXPECT_TRUE(PainterPrinter::isWholePdf(whole));
    EXPECT_TRUE(PainterPrinter::isWholePdfFile(pdf("job.pdf")));

    // Only the last line break may go.
    for (qsizetype length = 0; length < whole.size() - 1; ++length) {
        // Every prefix up to the file's length less two bytes is tried, starting with the empty
        // input.
        if (PainterPrinter::isWholePdf(whole.first(length)))
            ADD_FAILURE() << "whole when cut at " << length << " of " << whole.size();
    }
    // Gaps of each size start every 61 bytes and always end before the last byte, so every torn
    // copy loses bytes from inside the file.
    for (const qsizetype lost : {1, 7, 20, 512, 4096}) {
        for (qsizetype at = 0; at + lost < whole.size() - 1; at += 61) {
            QByteArray torn = whole;
            torn.remove(at, lost);
            if (PainterPrinter::isWholePdf(torn))
                ADD_FAILURE() << "whole without bytes " << at << " to " << at + lost;
        }
    }
    // A file that does not exist is not whole.
    EXPECT_FALSE(PainterPrinter::isWholePdfFile(pdf("missing.pdf")));
}

// The disk fills while a job is written: the job fails and leaves no file.
TEST_F(PainterPrinterTest, AJobWhoseFileIsCutShortFailsAndLeavesNoFile)
{
    PainterPrinter printer(pdf("job.pdf"));
    printer.print("a page with text");
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    // Past the size limit, SIGXFSZ would otherwise end the test process; while it is ignored, the
    // write fails instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit full = before;
    full.rlim_cur = 4096;
    // The cap applies to every file this process writes. It is lifted right after endDoc, with no
    // assertion in between that could return early and leave it in place.
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
    const bool ended = printer.endDoc();
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(ended);
    EXPECT_FALSE(QFile::exists(pdf("job.pdf")));
    EXPECT_TRUE(printer.finishedFiles().isEmpty());
}

struct FitCase
{
    const char* name;
    QString base;
    QString suffix;
    QString expected; // empty: only the rules below
};

class FileNameFit : public ::testing::TestWithParam<FitCase>
{
};

// A name fits 255 bytes with its suffix, never splits a character, and keeps
// a short last word.
TEST_P(FileNameFit, FitsInto255BytesKeepingWhatTellsJobsApart)
{
    const FitCase& c = GetParam();
    const QString name = PainterPrinter::fitFileName(c.base, c.suffix);
    // The size counts UTF-8 bytes: an é counts 2 bytes and a four-byte character counts 4.
    EXPECT_LE(name.toUtf8().size(), 255);
    EXPECT_TRUE(name.endsWith(c.suffix));
    // A cut inside a character would change the text on a round trip through UTF-8.
    EXPECT_EQ(QString::fromUtf8(name.toUtf8()), name) << "a character split";
    if (!c.expected.isEmpty()) {
        EXPECT_EQ(name, c.expected);
    }
    // A name that had to be cut may fall at most 5 bytes short of 255.
    if ((c.base + c.suffix).toUtf8().size() > 255) {
        EXPECT_GE(name.toUtf8().size(), 250) << "cut more than it needed";
        // The last word keeps its leading space. One of at most 12 characters must follow the
        // ellipsis, as " SA130-1" does in "… SA130-1 (2).pdf".
        const QString lastWord = c.base.mid(c.base.lastIndexOf(u' '));
        if (lastWord.size() <= 12) {
            EXPECT_TRUE(name.endsWith(QStringLiteral("\u2026") + lastWord + c.suffix));
        }
    }
}

// Exactly255 is 251 letters plus 4 suffix bytes, so nothing is cut. OneOver is 256 bytes; the
// ellipsis takes 3 bytes, so 248 letters remain: 248 + 3 + 4 = 255. The 240 é make 480 bytes. The
// 80 four-byte characters make 320 bytes, and cuts must fall between them. LongLastWord's last
// word is 241 characters, so only the general rules apply to it.
INSTANTIATE_TEST_SUITE_P(
    PainterPrinter, FileNameFit,
    ::testing::Values(FitCase{"Short", QStringLiteral("Invoice 2026-12-14 Team 2 SA130-1"),
                              QStringLiteral(".pdf"),
                              QStringLiteral("Invoice 2026-12-14 Team 2 SA130-1.pdf")},
                      FitCase{"Exactly255", QString(251, u'a'), QStringLiteral(".pdf"),
                              QString(251, u'a') + QStringLiteral(".pdf")},
                      FitCase{"OneOver", QString(252, u'a'), QStringLiteral(".pdf"),
                              QString(248, u'a') + QStringLiteral("\u2026.pdf")},
                      FitCase{"TeamOf240WithSlip",
                              QStringLiteral("Invoice 2026-12-14 ") + QString(240, u'A') +
                                  QStringLiteral(" SA130-1"),
                              QStringLiteral(" (2).pdf"),
                              {}},
                      FitCase{"TwoByteCharacters",
                              QStringLiteral("Invoice ") + QString(240, u'\u00e9'),
                              QStringLiteral(".pdf"),
                              {}},
                      FitCase{"FourByteCharacters",
                              QStringLiteral("Invoice ") +
                                  QString::fromUcs4(U"\U0001F600").repeated(80) +
                                  QStringLiteral(" 1 of 3"),
                              QStringLiteral(" (12).pdf"),
                              {}},
                      FitCase{"LongLastWord",
                              QStringLiteral("Work Schedule 2026-12-14 ") + QString(240, u'Z'),
                              QStringLiteral(".pdf"),
                              {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Names proposed and written never hold what a file name cannot, and a
// file written earlier is never taken.
TEST_F(PainterPrinterTest, AJobsFileIsAValidNameNoFileHasYet)
{
    const QDir folder(dir.path());
    // The slash and the colon become hyphens, and .pdf is added in the given folder.
    EXPECT_EQ(PainterPrinter::jobFile(folder, QStringLiteral("Invoices 2026-12-16 North/East: 2")),
              pdf("Invoices 2026-12-16 North-East- 2.pdf"));
    // The line break and the delete character become hyphens as well.
    EXPECT_EQ(PainterPrinter::jobFile(folder, QStringLiteral("Line\nbreak\x7f")),
              pdf("Line-break-.pdf"));
    // A name made only of blanks falls back to Document.pdf.
    EXPECT_EQ(PainterPrinter::jobFile(folder, QStringLiteral("  ")), pdf("Document.pdf"));
    for (const char* taken : {"Monday.pdf", "Monday (2).pdf"}) {
        QFile file(pdf(QString::fromLatin1(taken)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Monday.pdf and Monday (2).pdf already exist, so the first free number is 3.
    EXPECT_EQ(PainterPrinter::freeFile(folder, QStringLiteral("Monday")), pdf("Monday (3).pdf"));
}

} // namespace
