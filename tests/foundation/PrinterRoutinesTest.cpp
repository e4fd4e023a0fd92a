/*
 * Tests the printer helpers against the fixture's printer, which keeps its state and records each
 * operation instead of printing. SetPrintXY turns inches into twips at 1440 per inch,
 * SetPrintColor picks the data, border or black colour, SetPrinterFont and SetupPrinter set font
 * and page state, and WrapText breaks text at blanks for PrintWrapped to print line by line. The
 * expectations read the printer's state or its recorded operations, so each check shows what would
 * reach a page.
 */
#include "foundation/PrinterRoutines.h"
#include "support/ProgramFixture.h"

#include <gtest/gtest.h>

using namespace PrinterRoutines;

namespace {

class PrinterRoutinesTest : public ProgramFixture
{
};

// SetPrintXY

struct XYCase
{
    double x, y;
    double expectedX, expectedY;
};

// A coordinate above zero is multiplied by 1440, so 2.5 gives 3600 and 1.5 gives 2160; zero or
// less leaves that coordinate where it was.
TEST_F(PrinterRoutinesTest, SetPrintXYMovesInInchesAndKeepsACoordinateOfZeroOrLess)
{
    const XYCase cases[] = {
        {0, 2.5, 500, 3600},                      // only y moves
        {-1, 1, 500, 1440},                       // a negative x is kept too
        {1.5, 0, 2160, 700},                      // only x moves
        {1.5, -0.5, 2160, 700}, {0, 0, 500, 700}, // nothing moves
        {2, 3, 2880, 4320},
    };
    for (const XYCase& c : cases) {
        printer().setCurrentX(500);
        printer().setCurrentY(700);
        SetPrintXY(program(), c.x, c.y);
        EXPECT_DOUBLE_EQ(printer().currentX(), c.expectedX) << c.x << "," << c.y;
        EXPECT_DOUBLE_EQ(printer().currentY(), c.expectedY) << c.x << "," << c.y;
    }
    // No operation is recorded, so moving the position alone prints nothing.
    EXPECT_TRUE(printer().operations().isEmpty()) << "SetPrintXY prints nothing";
}

// SetPrintColor

struct ColorCase
{
    int kind;
    int ckColor;
    quint32 expected; // the printer's colour and gPrintColor afterwards
};

// With ckColor 1, kind -1 takes the data colour and kind 0 the border colour; with ckColor 0 both
// give black; any other kind changes nothing, and the printer colour and gPrintColor always move
// together.
TEST_F(PrinterRoutinesTest, SetPrintColorTakesTheSetupColoursOrBlackWhenColourPrintingIsOff)
{
    constexpr quint32 red = 0x0000FF;  // data colour
    constexpr quint32 blue = 0xFF0000; // border colour
    constexpr quint32 before = 0x123456;
    const ColorCase cases[] = {
        {-1, 1, red},   {0, 1, blue},   {-1, 0, 0},      {0, 0, 0},
        {5, 1, before}, {1, 1, before}, {-2, 0, before}, // not a colour kind: nothing changes
    };
    for (const ColorCase& c : cases) {
        program().config().txtData = red;
        program().config().txtBorders = blue;
        program().config().ckColor = c.ckColor;
        printer().setForeColor(before);
        program().vars().gPrintColor = before;
        SetPrintColor(program(), c.kind);
        EXPECT_EQ(printer().foreColor(), c.expected) << "kind " << c.kind << " ck " << c.ckColor;
        EXPECT_EQ(program().vars().gPrintColor, c.expected)
            << "kind " << c.kind << " ck " << c.ckColor;
    }
}

// SetPrinterFont and SetupPrinter

TEST_F(PrinterRoutinesTest, SetPrinterFontKeepsTheSizeUnlessOneAboveZeroIsGiven)
{
    printer().setFontSize(12);
    // Bold and underline always follow the arguments, while a size of zero or less keeps the
    // current 12.
    SetPrinterFont(program(), 0, true, true);
    EXPECT_EQ(printer().fontSize(), 12);
    EXPECT_TRUE(printer().fontBold());
    EXPECT_TRUE(printer().fontUnderline());
    SetPrinterFont(program(), -3, false, false);
    EXPECT_EQ(printer().fontSize(), 12);
    EXPECT_FALSE(printer().fontBold());
    SetPrinterFont(program(), 28, true, false);
    EXPECT_EQ(printer().fontSize(), 28);
    EXPECT_FALSE(printer().fontUnderline());
}

// SetupPrinter sets the orientation from a word, colour mode from its last argument, resets
// scaleWidth to 0, takes the font name from lblFont, and starts black with bold and underline off.
TEST_F(PrinterRoutinesTest, SetupPrinterPreparesOrientationColourModeScaleFontAndBlack)
{
    program().config().lblFont = QStringLiteral("Courier New");
    printer().setScaleWidth(12240);
    printer().setForeColor(0x00FF00);
    printer().setFontBold(true);
    printer().setFontUnderline(true);

    SetupPrinter(program(), QStringLiteral("Landscape"), 0);
    EXPECT_EQ(printer().orientation(), Printer::Orientation::Landscape);
    EXPECT_FALSE(printer().colorMode());
    EXPECT_EQ(printer().scaleWidth(), 0);
    EXPECT_EQ(printer().fontName(), u"Courier New");
    EXPECT_EQ(printer().foreColor(), 0u);
    EXPECT_FALSE(printer().fontBold());
    EXPECT_FALSE(printer().fontUnderline());

    SetupPrinter(program(), QStringLiteral("Portrait"), 1);
    EXPECT_EQ(printer().orientation(), Printer::Orientation::Portrait);
    EXPECT_TRUE(printer().colorMode());
    // Only the exact word chooses portrait.
    SetupPrinter(program(), QStringLiteral("portrait"), 1);
    EXPECT_EQ(printer().orientation(), Printer::Orientation::Landscape);
}

// Word wrapping, measured at 100 twips per character so that every break can
// be worked out by hand. The column keeps 20 twips free at its right.

struct WrapCase
{
    const char* name;
    QString text;
    double width;
    QStringList lines;
};

TEST(WrapText, BreaksAfterBlanksAndAlwaysComesToAnEnd)
{
    const auto measure = [](const QString& s) { return 100.0 * s.size(); };
    // The usable width is the column less 20, so "fits exactly" has 500 for "ab cd" at 500; in
    // "last word overflows" 700 is usable, "aa bb " measures 600 and adding "cc" makes 800, so
    // "cc" starts a new line. Lines keep their trailing blanks, and a word wider than the column
    // goes whole onto its own line. With no room each line still takes one word and its blank, so
    // wrapping always ends; with only blanks, the first blank makes a line and the other two are
    // dropped as leading blanks.
    const WrapCase cases[] = {
        {"fits", u"ab cd"_qs, 1000, {u"ab cd"_qs}},
        {"fits exactly", u"ab cd"_qs, 520, {u"ab cd"_qs}},
        {"wraps at blanks", u"aaa bbb ccc"_qs, 820, {u"aaa bbb "_qs, u"ccc"_qs}},
        {"three lines", u"aa bb cc dd ee"_qs, 620, {u"aa bb "_qs, u"cc dd "_qs, u"ee"_qs}},
        {"leading blanks of a line dropped", u"aaa   bbb"_qs, 520, {u"aaa  "_qs, u"bbb"_qs}},
        {"no blank", u"abcdefghij"_qs, 3000, {u"abcdefghij"_qs}},
        {"no blank, too wide", u"abcdefghij"_qs, 500, {u"abcdefghij"_qs}},
        {"empty", QString(), 1000, {}},
        {"too-wide first word", u"abcdefgh ij"_qs, 520, {u"abcdefgh "_qs, u"ij"_qs}},
        {"too-wide word inside",
         u"ab cdefghijk lm"_qs,
         520,
         {u"ab "_qs, u"cdefghijk "_qs, u"lm"_qs}},
        {"last word overflows", u"aa bb cc"_qs, 720, {u"aa bb "_qs, u"cc"_qs}},
        {"trailing blanks", u"ab  "_qs, 1000, {u"ab  "_qs}},
        {"column narrower than the margin", u"a b c"_qs, 10, {u"a "_qs, u"b "_qs, u"c"_qs}},
        {"zero width", u"one two"_qs, 0, {u"one "_qs, u"two"_qs}},
        {"only blanks", u"   "_qs, 1000, {u"   "_qs}},
        {"only blanks, no room", u"   "_qs, 0, {u" "_qs}},
    };
    for (const WrapCase& c : cases)
        EXPECT_EQ(WrapText(c.text, c.width, measure), c.lines) << c.name;
}

TEST_F(PrinterRoutinesTest, PrintWrappedPrintsEachLineAtXFromYDown)
{
    printer().setFontName(QStringLiteral("Arial"));
    printer().setFontSize(10);
    const double firstLine = printer().textWidth(QStringLiteral("Replace the filter "));
    const double height = printer().textHeight();
    // One twip over the first line plus the 20-twip margin, so "Replace the filter " fits and
    // "cartridge" does not.
    const double width = firstLine + 20 + 1; // the first two words fit, the third does not

    // A stray current x shows that each line is printed at the x passed in, not where the printer
    // was.
    printer().setCurrentX(9999);
    PrintWrapped(program(), 1440, 2000, width, QStringLiteral("Replace the filter cartridge"));

    const QStringList prints = printer().find(QStringLiteral("print "));
    ASSERT_EQ(prints.size(), 2);
    EXPECT_TRUE(prints[0].startsWith(QStringLiteral("print x=1440 y=2000 ")));
    EXPECT_TRUE(prints[0].contains(QStringLiteral("text=\"Replace the filter \"")));
    // The second line sits one text height lower, written the way the recording formats numbers.
    EXPECT_TRUE(prints[1].startsWith(
        QStringLiteral("print x=1440 y=%1 ").arg(RecordingPrinter::number(2000 + height))));
    EXPECT_TRUE(prints[1].contains(QStringLiteral("text=\"cartridge\"")));
}

TEST_F(PrinterRoutinesTest, PrintWrappedEndsInAColumnTooNarrowForAnyWord)
{
    // A column of 5 twips is narrower than the margin, so each word goes alone onto its own line
    // and printing still ends.
    PrintWrapped(program(), 720, 720, 5, QStringLiteral("every word alone"));
    EXPECT_EQ(printer().printedTexts(), (QStringList{u"every "_qs, u"word "_qs, u"alone"_qs}));

    printer().clearOperations();
    PrintWrapped(program(), 720, 720, 3000, QString());
    EXPECT_TRUE(printer().printedTexts().isEmpty());
    EXPECT_EQ(printer().currentY(), 720) << "an empty text still sets y";
}

} // namespace
