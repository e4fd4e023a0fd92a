/*
 * Checks the writer and the reader of comma-separated lines against each other. Texts are quoted,
 * flags are #TRUE# or #FALSE#, numbers are plain decimals and each line ends in CR LF. Text is
 * stored as Windows-1252 bytes. The reader splits at commas and at any line-break form, and its
 * typed reads return a given default when a value is missing or unreadable.
 */
#include "foundation/WrittenLineReader.h"
#include "foundation/WrittenLineWriter.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(WrittenLineWriter, WritesQuotedTextsFlagsAndNumbersWithCrLf)
{
    WrittenLineWriter writer;
    writer.text(u"Smith, John").flag(true).flag(false).integer(-42).endLine();
    // Currency 129900 ten-thousandths is written as 12.99.
    writer.number(1.5).number(-0.25).currency(Currency::fromTenThousandths(129900)).endLine();
    writer.text(u"Café €5");
    // é is stored as byte E9 and € as byte 80. The literal is split so that the hex escape does
    // not take in the following 5.
    EXPECT_EQ(writer.bytes(), "\"Smith, John\",#TRUE#,#FALSE#,-42\r\n"
                              "1.5,-0.25,12.99\r\n"
                              "\"Caf\xE9 \x80"
                              "5\"\r\n");
}

TEST(WrittenLineWriter, AQuoteOrLineBreakInsideATextCannotShiftTheValuesAfterIt)
{
    WrittenLineWriter writer;
    writer.text(u"12\" pipe\r\nsecond line").text(u"next");
    // The inner double quote becomes a single quote, and CR and LF each become a blank, giving two
    // blanks. This keeps the text inside one quoted value.
    EXPECT_EQ(writer.bytes(), "\"12' pipe  second line\",\"next\"\r\n");

    WrittenLineReader reader(writer.bytes());
    EXPECT_EQ(reader.readText(), u"12' pipe  second line");
    EXPECT_EQ(reader.readText(), u"next");
    EXPECT_TRUE(reader.atEnd());
}

TEST(WrittenLineWriter, NumbersAreShortestPlainDecimalsWithoutExponent)
{
    WrittenLineWriter writer;
    writer.number(0.1).number(1e20).number(1e-7).number(3.0).number(NAN).number(-0.0);
    // NaN is written as 0, -0.0 keeps its sign, and 1e20 and 1e-7 are written out in full digits.
    EXPECT_EQ(writer.bytes(), "0.1,100000000000000000000,0.0000001,3,0,-0\r\n");
}

TEST(WrittenLineWriter, EmptyWriterAndEmptyLines)
{
    EXPECT_EQ(WrittenLineWriter().bytes(), "");
    WrittenLineWriter writer;
    writer.endLine().text(u"").endLine();
    // An empty text is still quoted, so the second line differs from a bare empty line.
    EXPECT_EQ(writer.bytes(), "\r\n\"\"\r\n");
}

TEST(WrittenLineReader, ReadsBackWhatTheWriterWrote)
{
    WrittenLineWriter writer;
    writer.text(u"Acme, Inc.").text(u"  padded  ").flag(true).endLine();
    writer.integer(-7).number(2.75).currency(Currency::fromTenThousandths(-5)).flag(false);
    WrittenLineReader reader(writer.bytes());
    EXPECT_EQ(reader.readText(), u"Acme, Inc.");
    EXPECT_EQ(reader.readText(), u"  padded  ");
    EXPECT_TRUE(reader.readFlag());
    EXPECT_EQ(reader.readInteger(), -7);
    EXPECT_EQ(reader.readNumber(), 2.75);
    EXPECT_EQ(reader.readCurrency(), Currency::fromTenThousandths(-5));
    // The value is present, so the default of true is ignored and false is read.
    EXPECT_FALSE(reader.readFlag(true));
    EXPECT_TRUE(reader.atEnd());
}

// name labels each instance, both in PrintTo output and in the generated test name.
struct ValuesCase
{
    const char* name;
    QByteArray content;
    QStringList values;
};

void PrintTo(const ValuesCase& c, std::ostream* os)
{
    *os << c.name;
}

class WrittenLineValues : public ::testing::TestWithParam<ValuesCase>
{
};

TEST_P(WrittenLineValues, SplitsAtCommasAndLineBreaks)
{
    WrittenLineReader reader(GetParam().content);
    QStringList values;
    // The guard stops after 100 values, so a reader that never runs out fails the comparison
    // instead of hanging.
    for (int guard = 0; guard < 100; ++guard) {
        const std::optional<QString> value = reader.next();
        if (!value)
            break;
        values.append(*value);
    }
    EXPECT_EQ(values, GetParam().values);
    EXPECT_TRUE(reader.atEnd());
}

INSTANTIATE_TEST_SUITE_P(
    Contents, WrittenLineValues,
    ::testing::Values(
        ValuesCase{"CrLf", "\"a\",\"b\"\r\n\"c\"\r\n", {"a", "b", "c"}},
        ValuesCase{"LfOnly", "\"a\"\n\"b\"\n", {"a", "b"}},
        ValuesCase{"CrOnly", "1\r2\r", {"1", "2"}},
        ValuesCase{"NoFinalBreak", "\"a\",7", {"a", "7"}},
        ValuesCase{"BareValuesTrimmed", "  12 , abc def ,#TRUE#\r\n", {"12", "abc def", "#TRUE#"}},
        ValuesCase{"QuotedKeepsCommasAndBlanks", "\" x, y \",z", {" x, y ", "z"}},
        ValuesCase{"EmptyValues", "\"\",,\"b\"\r\n", {"", "", "b"}},
        ValuesCase{"TrailingCommaGivesAnEmptyValue", "a,\r\nb", {"a", "", "b"}},
        ValuesCase{"BlankLineInsideIsAnEmptyValue", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        ValuesCase{"TrailingBlankLinesAreNotValues", "a\r\n\r\n  \r\n", {"a"}},
        ValuesCase{
            "MissingClosingQuoteEndsAtTheLine", "\"open,still\r\n\"next\"", {"open,still", "next"}},
        ValuesCase{"GarbageAfterAClosingQuoteIsSkipped", "\"a\"xyz,\"b\"", {"a", "b"}},
        ValuesCase{"NulPaddingAfterTheData", QByteArray("\"a\"\r\n\0\0\0", 8), {"a"}},
        ValuesCase{"Windows1252Text", "\"\x80 caf\xE9\"", {"€ café"}}, ValuesCase{"Empty", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WrittenLineReader, TypedReadsFallBackOnMissingOrUnreadableValues)
{
    // Traced in order: "abc" is not an integer and gives 5. "x" is not a number and gives 1.5.
    // "maybe" is no flag and gives true. 12.6 rounds to 13. "1.2345" is 12345 ten-thousandths.
    // "bad" gives the default 1. Past the end, every read returns its default.
    WrittenLineReader reader(QByteArray("abc,\"x\",maybe,12.6,-3.5,\"1.2345\",bad\r\n"));
    EXPECT_EQ(reader.readInteger(5), 5);
    EXPECT_EQ(reader.readNumber(1.5), 1.5);
    EXPECT_TRUE(reader.readFlag(true));
    EXPECT_EQ(reader.readInteger(), 13);
    EXPECT_EQ(reader.readInteger(), -4); // halves away from zero
    EXPECT_EQ(reader.readCurrency(), Currency::fromTenThousandths(12345));
    EXPECT_EQ(reader.readCurrency(Currency::fromTenThousandths(1)),
              Currency::fromTenThousandths(1));
    EXPECT_EQ(reader.readText(QStringLiteral("default")), u"default");
    EXPECT_EQ(reader.readInteger(9), 9);
}

TEST(WrittenLineReader, FlagsInTheirCommonSpellings)
{
    WrittenLineReader reader(QByteArray("#TRUE#,#false#,True,FALSE,-1,0,2"));
    const bool expected[] = {true, false, true, false, true, false, true};
    // Each default is the opposite of the expected flag, so a fallback would fail. -1 and 2 read
    // as true, 0 as false, and the words match in any case.
    for (bool flag : expected)
        EXPECT_EQ(reader.readFlag(!flag), flag);
}

TEST(WrittenLineReader, GarbageNeverCrashesAndAlwaysEnds)
{
    QByteArray garbage;
    // 131 is odd, so i*131+17 mod 256 cycles through all 256 byte values before repeating. The
    // same bytes are used on every run.
    for (int i = 0; i < 4096; ++i)
        garbage.append(char((i * 131 + 17) % 256));
    garbage.append("\"unterminated");
    WrittenLineReader reader(garbage);
    int values = 0;
    // The cap makes a reader that never ends fail the EXPECT_LT instead of looping forever.
    while (reader.next() && values < 10000)
        ++values;
    EXPECT_LT(values, 10000);
    EXPECT_TRUE(reader.atEnd());
}

} // namespace
