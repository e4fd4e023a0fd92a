/*
 * Tests a printer double that records each drawing call as one line of text and also renders the
 * calls to a PDF. A shared helper draws a sample page through the Printer interface. One test
 * checks the logged lines, including how the print position moves between calls. Another checks
 * the PDF by pulling its text back out. The rest check number formatting and that the log lasts
 * across jobs until it is cleared.
 */
#include "support/RecordingPrinter.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Returns a default, null QString when pdftotext is not on the PATH, and the PDF test reads that
// as a reason to skip. Otherwise it runs the tool with -layout, writes to standard output ("-")
// and waits with no time limit.
QString pdfText(const QString& file)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return {};
    QProcess process;
    process.start(tool, {"-layout", file, "-"});
    process.waitForFinished(-1);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A page with the parts every document uses: a framed header, rules, a title,
// a text block, a picture, colours.
void drawSamplePage(Printer& printer)
{
    // Set first, so the first logged operation is the scaleWidth entry that the logging test
    // checks.
    printer.setScaleWidth(12240);
    printer.setForeColor(0x000000);
    // The trailing true draws a frame, which is logged as box=1 fill=0.
    printer.line(360, 504, 11880, 5040, true);
    for (double y : {5760.0, 6120.0, 14400.0})
        printer.line(360, y, 11880, y);
    for (double x : {360.0, 1800.0, 11880.0})
        printer.line(x, 5760, x, 14400);

    printer.setFontName("Arial");
    printer.setFontSize(28);
    printer.setFontBold(true);
    printer.setCurrentX(7200);
    printer.setCurrentY(720);
    printer.print("INVOICE");

    printer.setFontSize(14);
    printer.setForeColor(0x00FF00); // green
    printer.setCurrentX(1440);
    printer.setCurrentY(1440);
    printer.print("Hello");
    // No CurrentY is set for the street line, so its position comes from the advance after Hello.
    // That advance uses Hello's 14-point bold height, not the 10-point regular font set here.
    printer.setFontBold(false);
    printer.setFontSize(10);
    printer.setForeColor(0x000000);
    printer.setCurrentX(1440);
    printer.print("12 Main Street");
    printer.setCurrentX(1440);
    // Passing false keeps the position on the same line, so the underlined number starts at 1440
    // plus the width of "Telephone: ".
    printer.print("Telephone: ", false);
    printer.setFontUnderline(true);
    printer.print("555-0100");
    printer.setFontUnderline(false);

    printer.lineColored(7920, 2160, 10080, 2880, 0x0000FF, true, true); // red block
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    printer.paintPicture(picture, 8640, 3600, 1440, 720);
}

TEST(RecordingPrinter, LogsEveryOperationInTheCallersUnits)
{
    QTemporaryDir dir;
    RecordingPrinter printer(dir.filePath("sample.pdf"));
    drawSamplePage(printer);
    printer.newPage();
    EXPECT_TRUE(printer.endDoc());

    const QStringList& ops = printer.operations();
    EXPECT_EQ(ops.first(), "scaleWidth=12240");
    EXPECT_TRUE(ops.contains("line x1=360 y1=504 x2=11880 y2=5040 color=0x000000 box=1 fill=0"));
    // Eight line entries: the framed header, three horizontal rules, three vertical rules and the
    // filled lineColored block.
    EXPECT_EQ(printer.count("line "), 8);
    EXPECT_TRUE(ops.contains("print x=7200 y=720 font=\"Arial\" 28 bold=1 underline=0 "
                             "color=0x000000 text=\"INVOICE\" endLine=1"));
    EXPECT_TRUE(ops.contains("print x=1440 y=1440 font=\"Arial\" 14 bold=1 underline=0 "
                             "color=0x00FF00 text=\"Hello\" endLine=1"));
    // Each print starts where the one before left the position.
    const QString hello = printer.find("text=\"Hello\"").value(0);
    ASSERT_FALSE(hello.isEmpty());
    // A separate PainterPrinter measures text so the expected positions are computed, not
    // hard-coded. It writes to its own probe file next to the recorded PDF.
    PainterPrinter probe(printer.pdfPath() + ".probe.pdf");
    probe.setFontSize(14);
    probe.setFontBold(true);
    const QString street = printer.find("text=\"12 Main Street\"").value(0);
    EXPECT_TRUE(street.startsWith(
        "print x=1440 y=" + RecordingPrinter::number(1440 + probe.textHeight()) + " "))
        << street.toStdString();
    const QString phone = printer.find("text=\"555-0100\"").value(0);
    // A fresh probe with no font calls gives the width the test expects for "Telephone: " at that
    // print.
    PainterPrinter probe10(printer.pdfPath() + ".probe.pdf");
    EXPECT_TRUE(phone.startsWith(
        "print x=" + RecordingPrinter::number(1440 + probe10.textWidth("Telephone: ")) + " "))
        << phone.toStdString();
    EXPECT_TRUE(phone.contains("underline=1")) << phone.toStdString();
    EXPECT_TRUE(ops.contains("line x1=7920 y1=2160 x2=10080 y2=2880 color=0x0000FF box=1 fill=1"));
    EXPECT_TRUE(ops.contains("picture x=8640 y=3600 w=1440 h=720 image=40x20"));
    // newPage and endDoc are logged too, and they are the last two entries.
    EXPECT_EQ(ops.mid(ops.size() - 2), (QStringList{"newPage", "endDoc"}));
    // Holds only the text of each print, in call order. This includes the fragment printed without
    // ending the line.
    EXPECT_EQ(printer.printedTexts(),
              (QStringList{"INVOICE", "Hello", "12 Main Street", "Telephone: ", "555-0100"}));
}

TEST(RecordingPrinter, NumbersAreRoundedWithoutTrailingZeros)
{
    EXPECT_EQ(RecordingPrinter::number(1440), "1440");
    // Numbers are rounded to two decimals: 1763.04999 gives 1763.05, and -0.001 rounds to zero and
    // is written with no sign.
    EXPECT_EQ(RecordingPrinter::number(1763.04999), "1763.05");
    EXPECT_EQ(RecordingPrinter::number(230.4), "230.4");
    EXPECT_EQ(RecordingPrinter::number(-0.001), "0");
}

TEST(RecordingPrinter, RendersTheRecordedPageAsPdf)
{
    RecordingPrinter printer; // a temporary file of its own
    drawSamplePage(printer);
    ASSERT_TRUE(printer.endDoc());
    // endDoc lists the PDF it finished, so a single job gives exactly this printer's path.
    ASSERT_EQ(printer.finishedFiles(), QStringList{printer.pdfPath()});

    QFile file(printer.pdfPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Checks the PDF header bytes before relying on the external text extractor.
    EXPECT_TRUE(file.read(5).startsWith("%PDF"));
    file.close();

    const QString text = pdfText(printer.pdfPath());
    if (text.isNull())
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_TRUE(text.contains("INVOICE"));
    EXPECT_TRUE(text.contains("Hello"));
    // With -layout, the two prints on one line come out joined. This shows the position advance
    // puts the number straight after the label.
    EXPECT_TRUE(text.contains("Telephone: 555-0100"));
    // pdftotext ends each page with a form feed, so one feed means one page.
    EXPECT_EQ(text.count(QChar('\f')), 1) << "one page";
}

TEST(RecordingPrinter, KeepsOperationsAcrossJobsUntilCleared)
{
    RecordingPrinter printer;
    printer.print("one");
    printer.killDoc();
    printer.print("two");
    printer.endDoc();
    // Four entries: print one, killDoc, print two and endDoc. killDoc ends the first job without
    // clearing the log.
    EXPECT_EQ(printer.operations().size(), 4);
    EXPECT_TRUE(printer.has("killDoc"));
    printer.clearOperations();
    EXPECT_TRUE(printer.operations().isEmpty());
    EXPECT_TRUE(printer.printedTexts().isEmpty());
}

} // namespace
