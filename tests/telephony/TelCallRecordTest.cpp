/*
 * Checks the fixed-width record for a stored call: a 15-character name, a 12-character number and
 * an 8-character time, 35 bytes in all. It reads bytes into fields and writes them back unchanged.
 */
#include "foundation/TelCallRecord.h"

#include <gtest/gtest.h>

TEST(TelCallRecord, RoundTripsTheBytesOfAStoredCall)
{
    const QByteArray bytes = "WIRELESS CALL  407-555-121201:05 pm";
    // This guard keeps the sample's length tied to kLength, so the field checks below test the
    // layout itself.
    ASSERT_EQ(bytes.size(), TelCallRecord::kLength);
    const TelCallRecord record = TelCallRecord::fromBytes(bytes);
    EXPECT_EQ(record.CallerName, "WIRELESS CALL  ");
    EXPECT_EQ(record.CallerNumber, "407-555-1212");
    EXPECT_EQ(record.TimeReceived, "01:05 pm");
    EXPECT_EQ(record.toBytes(), bytes);
}

TEST(TelCallRecord, ALongNameIsCutToItsFieldAndAShortRecordReadsAsBlanks)
{
    TelCallRecord record;
    record.CallerName = QStringLiteral("A NAME LONGER THAN FIFTEEN");
    record.CallerNumber = QStringLiteral("407-555-1212");
    record.TimeReceived = QStringLiteral("10:00 am");
    // The name is cut to its first 15 characters, so the number and time stay at their fixed
    // offsets.
    EXPECT_EQ(record.toBytes(), QByteArray("A NAME LONGER T407-555-121210:00 am"));

    // A 4-byte input still gives full-width fields: the name is padded to 15 with blanks, and the
    // missing time reads as 8 blanks.
    const TelCallRecord torn = TelCallRecord::fromBytes("JOHN");
    EXPECT_EQ(torn.CallerName, QStringLiteral("JOHN").leftJustified(15));
    EXPECT_EQ(torn.TimeReceived, QString(8, QLatin1Char(' ')));
}
