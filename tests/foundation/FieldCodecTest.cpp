/*
 * Checks RecordWriter and RecordReader on every field kind against one golden record, their
 * behaviour at extremes and on short input, and the OleDate and Currency conversions behind the
 * date and currency fields. The writer is chained, each call appending one field at the end. The
 * reader takes fields in the same order, so both sides must list the fields identically for the
 * bytes to line up.
 */
#include "foundation/Currency.h"
#include "foundation/OleDate.h"
#include "foundation/RecordReader.h"
#include "foundation/RecordWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// One record holding every field kind, as the sibling programs lay it out.
const QByteArray kGolden = QByteArray::fromHex("41628020 20"      // text(5) "Ab€"
                                               "ffff"             // flag true
                                               "3412"             // int16 0x1234
                                               "feffffff"         // int32 -2
                                               "c7cfffffffffffff" // currency -1.2345
                                               "0000000008f9e540" // date 45000.25
                                               "4a4b");           // text(2) "JKL" cut

TEST(FieldCodec, WritesEveryFieldKindByteForByte)
{
    RecordWriter writer;
    writer.text(u"Ab€", 5)
        .flag(true)
        .int16(0x1234)
        .int32(-2)
        .currency(Currency::fromTenThousandths(-12345))
        .dateTime(QDateTime(QDate(2023, 3, 15), QTime(6, 0)))
        .text(u"JKL", 2);
    EXPECT_EQ(writer.bytes().toHex(), kGolden.toHex());
    // 5 + 2 + 2 + 4 + 8 + 8 + 2 = 31 bytes, and the last text field keeps only the width given, so
    // "JKL" is cut to two bytes.
    EXPECT_EQ(writer.size(), 31);
}

TEST(FieldCodec, ReadsEveryFieldKindBack)
{
    RecordReader reader(kGolden);
    EXPECT_EQ(reader.text(5), u"Ab€");
    EXPECT_TRUE(reader.flag());
    EXPECT_EQ(reader.int16(), 0x1234);
    EXPECT_EQ(reader.int32(), -2);
    // -1.2345 is held as -12345 ten-thousandths.
    EXPECT_EQ(reader.currency(), Currency::fromTenThousandths(-12345));
    EXPECT_EQ(reader.dateTimeValue(), QDateTime(QDate(2023, 3, 15), QTime(6, 0)));
    // The cut field holds only "JK", so the dropped character is lost for good.
    EXPECT_EQ(reader.text(2), u"JK");
    EXPECT_EQ(reader.position(), 31);
}

TEST(FieldCodec, RoundTripsExtremesWithoutChangingABit)
{
    RecordWriter writer;
    writer.int16(-32768)
        .int16(32767)
        .int32(std::numeric_limits<qint32>::min())
        .currency(Currency::fromTenThousandths(std::numeric_limits<qint64>::max()))
        .date(-1.25)
        .flag(false);
    RecordReader reader(writer.bytes());
    EXPECT_EQ(reader.int16(), -32768);
    EXPECT_EQ(reader.int16(), 32767);
    EXPECT_EQ(reader.int32(), std::numeric_limits<qint32>::min());
    EXPECT_EQ(reader.currency().tenThousandths(), std::numeric_limits<qint64>::max());
    EXPECT_EQ(reader.date(), -1.25);
    EXPECT_FALSE(reader.flag());
}

TEST(FieldCodec, TextIsPaddedWithSpacesAndTrimmedOfSpacesAndNulsOnReading)
{
    EXPECT_EQ(RecordWriter().text(u"ab", 4).bytes(), "ab  ");
    EXPECT_EQ(RecordWriter().text(u"", 3).bytes(), "   ");
    // Reading trims spaces and NULs at both ends, so the 12 bytes give "Main St".
    EXPECT_EQ(RecordReader(QByteArray("  Main St \0\0", 12)).text(12), u"Main St");
    EXPECT_EQ(RecordReader(QByteArray(6, '\0')).text(6), u"");
    // A character outside the code page is written as '?' and still takes exactly one byte.
    EXPECT_EQ(RecordWriter().text(u"a\u4E2Db", 3).bytes(), "a?b"); // not in the code page
}

TEST(FieldCodec, AShortRecordReadsAsEmptyTextAndZeroNumbers)
{
    // After the 3 bytes run out, numbers read as zero, and raw pads with spaces to the width
    // asked.
    RecordReader reader(QByteArray("abc"));
    EXPECT_EQ(reader.text(5), u"abc");
    EXPECT_EQ(reader.int16(), 0);
    EXPECT_EQ(reader.int32(), 0);
    EXPECT_EQ(reader.currency(), Currency());
    EXPECT_EQ(reader.date(), 0.0);
    EXPECT_EQ(reader.raw(2), "  ");
}

TEST(FieldCodec, RawFieldsGoBackUnchanged)
{
    // The NUL and 0xFF pass through raw unchanged, where text would trim or convert them.
    const QByteArray odd("\x01\xFF\0z", 4);
    RecordReader reader(odd);
    EXPECT_EQ(RecordWriter().raw(reader.raw(4), 4).bytes(), odd);
}

// Dates

struct DateCase
{
    double days;
    QDateTime when;
};

void PrintTo(const DateCase& c, std::ostream* os)
{
    *os << c.days;
}

class OleDateTest : public ::testing::TestWithParam<DateCase>
{
};

TEST_P(OleDateTest, ConvertsBothWays)
{
    const DateCase c = GetParam();
    // Whole days count from day zero, and the fraction is the time of day: .25 is 06:00 and .5 is
    // noon. For -1.25 the whole part steps one day back, while the .25 still adds six hours
    // forward.
    EXPECT_EQ(OleDate::toDateTime(c.days), c.when);
    EXPECT_DOUBLE_EQ(OleDate::fromDateTime(c.when), c.days);
}

INSTANTIATE_TEST_SUITE_P(
    Days, OleDateTest,
    ::testing::Values(DateCase{0.0, QDateTime(QDate(1899, 12, 30), QTime(0, 0))},
                      DateCase{2.0, QDateTime(QDate(1900, 1, 1), QTime(0, 0))},
                      DateCase{45000.25, QDateTime(QDate(2023, 3, 15), QTime(6, 0))},
                      DateCase{46370.5, QDateTime(QDate(2026, 12, 14), QTime(12, 0))},
                      DateCase{-1.25, QDateTime(QDate(1899, 12, 29), QTime(6, 0))},
                      DateCase{2958465.0, QDateTime(QDate(9999, 12, 31), QTime(0, 0))}));

TEST(OleDate, DatesWithoutTimeAndRoundingToMidnight)
{
    // toDate drops the fraction, so .99 stays on the same day. toDateTime rounds a value this
    // close to the next day up to that day's midnight.
    EXPECT_EQ(OleDate::fromDate(QDate(2026, 12, 14)), 46370.0);
    EXPECT_EQ(OleDate::toDate(46370.99), QDate(2026, 12, 14));
    EXPECT_EQ(OleDate::toDateTime(46370.9999999999), QDateTime(QDate(2026, 12, 15), QTime(0, 0)));
}

TEST(OleDate, DamagedValuesGiveAnInvalidDate)
{
    // NaN, the infinities, 1e300, 2958466 (one past the largest value the date cases use) and
    // -700000 all give invalid results.
    for (double bad : {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e300, 2958466.0, -700000.0}) {
        EXPECT_FALSE(OleDate::toDate(bad).isValid()) << bad;
        EXPECT_FALSE(OleDate::toDateTime(bad).isValid()) << bad;
    }
}

// Currency

TEST(Currency, PlainTextRoundTrips)
{
    struct Case
    {
        qint64 units;
        const char* text;
    };
    // toPlainText drops trailing zeros and a bare point, so 125000 units print as 12.5 and 30000
    // as 3.
    for (const Case& c :
         {Case{0, "0"}, Case{125000, "12.5"}, Case{-12345, "-1.2345"}, Case{-1, "-0.0001"},
          Case{30000, "3"}, Case{std::numeric_limits<qint64>::min(), "-922337203685477.5808"}}) {
        const Currency amount = Currency::fromTenThousandths(c.units);
        EXPECT_EQ(amount.toPlainText(), QString(c.text));
        // The minimum is only printed, because its magnitude is one more than the largest positive
        // amount.
        if (c.units != std::numeric_limits<qint64>::min()) {
            EXPECT_EQ(Currency::fromText(QString(c.text)), amount) << c.text;
        }
    }
}

TEST(Currency, ReadsDecimalTextLeniently)
{
    // Surrounding spaces, a leading '+', and a missing whole or fraction part are all accepted. A
    // fifth decimal rounds, 0.00005 up to one unit and 0.00004 down to zero.
    EXPECT_EQ(Currency::fromText(u" 45.10 "), Currency::fromTenThousandths(451000));
    EXPECT_EQ(Currency::fromText(u".5"), Currency::fromTenThousandths(5000));
    EXPECT_EQ(Currency::fromText(u"+7."), Currency::fromTenThousandths(70000));
    EXPECT_EQ(Currency::fromText(u"0.00005"), Currency::fromTenThousandths(1));
    EXPECT_EQ(Currency::fromText(u"0.00004"), Currency::fromTenThousandths(0));
    // Seventeen nines times 10000 is beyond the qint64 range, so that text is refused along with
    // the empty, sign-only, point-only, comma, letter and exponent forms.
    for (const char16_t* bad : {u"", u"-", u".", u"1,5", u"12a", u"1e5", u"99999999999999999"})
        EXPECT_FALSE(Currency::fromText(bad).has_value());
}

TEST(Currency, FromDoubleRoundsAndRefusesWhatDoesNotFit)
{
    // 19.99 becomes 199900 units, -0.00005 rounds away from zero to -1, and NaN and 1e300 both
    // give the zero default Currency.
    EXPECT_EQ(Currency::fromDouble(19.99).tenThousandths(), 199900);
    EXPECT_EQ(Currency::fromDouble(-0.00005).tenThousandths(), -1);
    EXPECT_EQ(Currency::fromDouble(std::nan("")), Currency());
    EXPECT_EQ(Currency::fromDouble(1e300), Currency());
}

} // namespace
