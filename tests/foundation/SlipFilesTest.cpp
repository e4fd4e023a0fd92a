/*
 * Checks the 297-byte slip record and the files that hold slips and meetings in the fixture's
 * program folder. A SlipRecord turns into twenty fixed-width fields and back. Opening a file
 * restores it from Backup when it is missing, or else creates it empty, and sets gRecCount.
 * Purging drops meetings dated before the fixture's clock and removes the Backup copy. Records are
 * found by their bytes, with an optional one-based hint; removal follows the same lookup, and may
 * delete a file together with its copy.
 */
#include "foundation/SlipFiles.h"
#include "foundation/SlipRecord.h"
#include "support/ProgramFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <string>

using namespace DarivadiradUniqueRoutines;

namespace {

// A service call with a different value in every field, each as long as its
// field where it can be, so a field at a wrong offset or width shows.
SlipRecord serviceCall()
{
    // Each value fills its field wherever it can, so a field written at a wrong offset or with a
    // wrong width changes the expected bytes.
    SlipRecord slip;
    slip.EventType = QStringLiteral("Service");
    slip.SlipNo = QStringLiteral("SA348-12");
    slip.Team = QStringLiteral("12");
    slip.Mode = QStringLiteral("Hours");
    slip.Duration = QStringLiteral("3");
    slip.EventDate = QStringLiteral("12/14/2026");
    slip.StartSlot = QStringLiteral("10");
    slip.Reason = QStringLiteral("No heat in the upstairs rooms.");
    slip.Status = QStringLiteral("Scheduled");
    slip.Field10 = QStringLiteral("f10");
    slip.PayForm = QStringLiteral("Check");
    slip.Amount = QStringLiteral("$1,234.50");
    slip.AcctNo = QStringLiteral("SMITH-0001");
    slip.Name = QStringLiteral("Ren\u00e9e Smith");
    slip.Street = QStringLiteral("1200 North Lakeshore Drive");
    slip.Apt = QStringLiteral("Apt 4B");
    slip.City = QStringLiteral("Springfield");
    slip.State = QStringLiteral("IL");
    slip.Zip = QStringLiteral("62704-1234");
    slip.Tel = QStringLiteral("(217)555-0199");
    return slip;
}

// Pads with blanks, or cuts to the width when the text is longer, because leftJustified is given
// truncate as true.
QByteArray field(const char* text, int width)
{
    QByteArray bytes(text);
    return bytes.leftJustified(width, ' ', true);
}

// The same record as the sibling programs have it on disk.
QByteArray serviceCallBytes()
{
    // The name is given as the single byte \xE9. The record holds é as one byte per character, not
    // as UTF-8.
    return field("Service", 10) + field("SA348-12", 10) + field("12", 2) + field("Hours", 6) +
           field("3", 2) + field("12/14/2026", 10) + field("10", 2) +
           field("No heat in the upstairs rooms.", 30) + field("Scheduled", 20) + field("f10", 20) +
           field("Check", 20) + field("$1,234.50", 10) + field("SMITH-0001", 20) +
           field("Ren\xE9"
                 "e Smith",
                 30) +
           field("1200 North Lakeshore Drive", 35) + field("Apt 4B", 25) +
           field("Springfield", 20) + field("IL", 2) + field("62704-1234", 10) +
           field("(217)555-0199", 13);
}

SlipRecord meeting(const char* date, const char* name)
{
    SlipRecord slip;
    slip.EventType = QStringLiteral("Meeting");
    slip.EventDate = QString::fromLatin1(date);
    slip.Name = QString::fromLatin1(name);
    slip.Reason = QStringLiteral("Mtg - 08:00 - ") + slip.Name;
    return slip;
}

class SlipFilesTest : public ProgramFixture
{
protected:
    bool exists(const QString& relative) const { return QFileInfo::exists(path(relative)); }
};

// The record

TEST_F(SlipFilesTest, ARecordIsTwentyFieldsAtTheirOffsetsByteForByte)
{
    const QByteArray bytes = serviceCallBytes();
    ASSERT_EQ(bytes.size(), 297);
    EXPECT_EQ(serviceCall().toBytes(), bytes);
    EXPECT_TRUE(SlipRecord::fromBytes(bytes) == serviceCall());
    EXPECT_EQ(SlipRecord::fromBytes(bytes).toBytes(), bytes);

    // The offsets are running sums of the widths: 0 + 10 = 10, 10 + 10 = 20, and so on up to 284.
    // With Tel's 13 bytes that makes 297.
    const int offsets[] = {0,   10,  20,  22,  28,  30,  40,  42,  72,  92,
                           112, 132, 142, 162, 192, 227, 252, 272, 274, 284};
    ASSERT_EQ(kSlipRecordFields.size(), 20u);
    for (size_t i = 0; i < 20; ++i)
        EXPECT_EQ(kSlipRecordFields[i].offset, offsets[i]) << kSlipRecordFields[i].name;
    EXPECT_EQ(bytes.mid(30, 10), "12/14/2026");
    EXPECT_EQ(bytes.mid(284, 13), "(217)555-0199");
    EXPECT_EQ(SlipRecord::fieldText(bytes, &SlipRecord::EventDate).toStdString(), "12/14/2026");
    EXPECT_EQ(SlipRecord::fieldText(bytes, &SlipRecord::Zip).toStdString(), "62704-1234");
    EXPECT_EQ(SlipRecord::fieldBytes(bytes, &SlipRecord::Zip), "62704-1234");
    // A cut record still gives its fields as far as they go. Of the event date at offset 30, only
    // five bytes lie inside a 35-byte cut. A field that starts past the cut, such as Tel, is
    // empty.
    EXPECT_EQ(SlipRecord::fieldBytes(bytes.left(35), &SlipRecord::EventDate), "12/14");
    EXPECT_TRUE(SlipRecord::fieldBytes(bytes.left(35), &SlipRecord::Tel).isEmpty());
}

TEST_F(SlipFilesTest, ALongValueIsCutToItsFieldAndNeverSpillsIntoTheNext)
{
    SlipRecord slip = serviceCall();
    // Each value is too long for its field. Team has room for 2 bytes and Tel for 13, so only "12"
    // and the number without its extension are stored. Hours at offset 22 shows that Team did not
    // spill into it.
    slip.Team = QStringLiteral("123");
    slip.Reason = QStringLiteral("Furnace makes a loud banging noise at start-up");
    slip.Tel = QStringLiteral("(217)555-0199 ext 12");
    const QByteArray bytes = slip.toBytes();
    ASSERT_EQ(bytes.size(), 297);
    EXPECT_EQ(bytes.mid(20, 2), "12");
    EXPECT_EQ(bytes.mid(22, 6), "Hours ");
    EXPECT_EQ(bytes.mid(42, 30), "Furnace makes a loud banging n");
    EXPECT_EQ(bytes.mid(72, 20), field("Scheduled", 20));
    EXPECT_EQ(bytes.mid(284), "(217)555-0199");

    const SlipRecord back = SlipRecord::fromBytes(bytes);
    EXPECT_EQ(back.Team.toStdString(), "12");
    EXPECT_EQ(back.Reason.toStdString(), "Furnace makes a loud banging n");
    EXPECT_EQ(back.Status.toStdString(), "Scheduled");
}

TEST_F(SlipFilesTest, DecodingTrimsPaddingAndReadsADamagedRecordAsFarAsItGoes)
{
    QByteArray bytes = serviceCallBytes();
    // Offset 162 is where the name starts. With a NUL and two blanks in place of its first three
    // bytes, decoding trims them and keeps the rest of the field.
    bytes.replace(162, 3, QByteArray("\0  ", 3)); // a NUL before the name
    EXPECT_EQ(SlipRecord::fromBytes(bytes).Name, QStringLiteral("\u00e9e Smith"));

    const SlipRecord shortOne = SlipRecord::fromBytes(bytes.left(35));
    EXPECT_EQ(shortOne.EventType.toStdString(), "Service");
    EXPECT_EQ(shortOne.EventDate.toStdString(), "12/14");
    EXPECT_TRUE(shortOne.Tel.isEmpty());
    EXPECT_TRUE(SlipRecord::fromBytes(QByteArray()) == SlipRecord());
}

// Opening and appending

TEST_F(SlipFilesTest, OpenSlipFileCountsTheRecordsAndCreatesAMissingFileEmpty)
{
    // Two whole records and 200 blanks. Since 200 is at least half of 297, the blanks count as a
    // third record.
    put("Slips.txt", serviceCallBytes() + serviceCallBytes() + QByteArray(200, ' '));
    {
        const RecordFile file = OpenSlipFile(program(), kSlipsFile);
        EXPECT_TRUE(file.isOpen());
        EXPECT_EQ(program().vars().gRecCount, 3); // 200 of 297 bytes rounds up
    }
    {
        // UnscheduledSlips.txt has no Backup copy here, so it is created empty and its count is 0.
        const RecordFile file = OpenSlipFile(program(), kUnscheduledSlipsFile);
        EXPECT_TRUE(file.isOpen());
        EXPECT_EQ(program().vars().gRecCount, 0);
    }
    EXPECT_TRUE(exists("UnscheduledSlips.txt"));
    EXPECT_EQ(get("UnscheduledSlips.txt"), QByteArray());
}

TEST_F(SlipFilesTest, AMissingSlipFileComesBackFromTheBackupBeforeAnythingIsAppended)
{
    const SlipRecord first = meeting("1/5/2027", "Adams");
    const SlipRecord second = meeting("1/6/2027", "Baker");
    // Only the Backup copy exists. The append must first bring back both of its records, which is
    // why gRecCount is 2 and the new record comes third. The Backup copy itself stays unchanged.
    put("Backup/Slips.txt", first.toBytes() + second.toBytes());

    program().vars().gSlip = serviceCall();
    ASSERT_TRUE(AppendSlipRecord(program(), kSlipsFile));
    EXPECT_EQ(program().vars().gRecCount, 2);
    EXPECT_EQ(get("Slips.txt"), first.toBytes() + second.toBytes() + serviceCallBytes());
    EXPECT_EQ(get("Backup/Slips.txt"), first.toBytes() + second.toBytes());

    // OpenSlipFile alone restores as well.
    ASSERT_TRUE(QFile::remove(path("Slips.txt")));
    const RecordFile file = OpenSlipFile(program(), kSlipsFile);
    EXPECT_EQ(program().vars().gRecCount, 2);
    EXPECT_EQ(get("Slips.txt"), first.toBytes() + second.toBytes());
}

TEST_F(SlipFilesTest, AppendingAddsAfterTheLastRecord)
{
    program().vars().gSlip = meeting("12/20/2026", "Adams");
    ASSERT_TRUE(AppendSlipRecord(program(), kMeetingsFile));
    program().vars().gSlip = meeting("12/21/2026", "Baker");
    ASSERT_TRUE(AppendSlipRecord(program(), kMeetingsFile));
    // gRecCount is the count at the time the file was opened for the second append, before that
    // record went on, so it is 1 and not 2.
    EXPECT_EQ(program().vars().gRecCount, 1);
    EXPECT_EQ(get("Meetings.txt"),
              meeting("12/20/2026", "Adams").toBytes() + meeting("12/21/2026", "Baker").toBytes());
}

// The purge of past meetings (the clock stands at Monday 14 December 2026)

TEST_F(SlipFilesTest, PurgeKeepsTodayTheFutureAndDatesThatCannotBeRead)
{
    const SlipRecord past = meeting("12/13/2026", "Past");
    const SlipRecord longPast = meeting("01/02/2025", "Long past");
    const SlipRecord today = meeting("12/14/2026", "Today");
    const SlipRecord future = meeting("1/5/2027", "Future");
    const SlipRecord padded = meeting("12/15/2026", "Padded");
    const SlipRecord garbage = meeting("soon", "Garbage");
    const SlipRecord noDate = meeting("", "No date");
    const SlipRecord impossible = meeting("2/30/2026", "Impossible");
    put("Meetings.txt", past.toBytes() + today.toBytes() + longPast.toBytes() + future.toBytes() +
                            garbage.toBytes() + padded.toBytes() + noDate.toBytes() +
                            impossible.toBytes());
    // Records an interrupted run left behind must not come back.
    put("TemporaryFile.txt", meeting("12/31/2026", "Stale").toBytes().repeated(3));
    // The purge judges dates by the fixture's clock. A gDayOfYear that disagrees must not change
    // which meetings count as past.
    program().vars().gDayOfYear = 1; // the board's date, which is not today

    ASSERT_TRUE(PurgeOldMeetings(program()));
    // Only the two dates before the clock's day go. A date that cannot be read, an empty date and
    // an impossible day are all kept, and the kept records stay in their order.
    EXPECT_EQ(get("Meetings.txt"), today.toBytes() + future.toBytes() + garbage.toBytes() +
                                       padded.toBytes() + noDate.toBytes() + impossible.toBytes());
    EXPECT_FALSE(exists("TemporaryFile.txt"));
}

TEST_F(SlipFilesTest, PurgeOfOnlyPastMeetingsLeavesAnEmptyFile)
{
    put("Meetings.txt", meeting("12/13/2026", "A").toBytes() + meeting("11/1/2026", "B").toBytes());
    put("Backup/Meetings.txt", meeting("12/13/2026", "A").toBytes());
    ASSERT_TRUE(PurgeOldMeetings(program()));
    EXPECT_TRUE(exists("Meetings.txt"));
    EXPECT_EQ(get("Meetings.txt"), QByteArray());
    // The file is kept even with no records left.
    EXPECT_FALSE(exists("Backup/Meetings.txt")) << "the old copy would bring them back";
}

TEST_F(SlipFilesTest, PurgeWithNothingPastKeepsTheFileAndDropsItsCopy)
{
    const QByteArray meetings =
        meeting("12/14/2026", "Today").toBytes() + meeting("1/5/2027", "Future").toBytes();
    put("Meetings.txt", meetings);
    put("Backup/Meetings.txt", meeting("12/13/2026", "Past").toBytes());
    ASSERT_TRUE(PurgeOldMeetings(program()));
    EXPECT_EQ(get("Meetings.txt"), meetings);
    EXPECT_FALSE(exists("Backup/Meetings.txt")) << "as after every rewrite";
    // The file is opened even when nothing is dropped, so gRecCount holds its two records.
    EXPECT_EQ(program().vars().gRecCount, 2);
}

TEST_F(SlipFilesTest, PurgeWithNothingPastStillCompletesAShortLastRecord)
{
    const QByteArray future = meeting("1/5/2027", "Future").toBytes();
    // Only 200 bytes of the last record are there. The purge keeps them and pads them with blanks
    // up to 297, even though it drops nothing.
    put("Meetings.txt", meeting("12/14/2026", "Today").toBytes() + future.left(200));
    ASSERT_TRUE(PurgeOldMeetings(program()));
    EXPECT_EQ(get("Meetings.txt"), meeting("12/14/2026", "Today").toBytes() + future.left(200) +
                                       QByteArray(297 - 200, ' '));
}

TEST_F(SlipFilesTest, PurgeWithoutMeetingsCreatesNothing)
{
    EXPECT_TRUE(PurgeOldMeetings(program()));
    EXPECT_FALSE(exists("Meetings.txt"));

    // With no Meetings.txt and no copy, the first purge creates nothing. Once a copy exists, the
    // purge restores it before dropping its past meeting.
    put("Backup/Meetings.txt",
        meeting("12/13/2026", "A").toBytes() + meeting("12/24/2026", "B").toBytes());
    EXPECT_TRUE(PurgeOldMeetings(program()));
    EXPECT_EQ(get("Meetings.txt"), meeting("12/24/2026", "B").toBytes());
}

// The files of booked events by name, as the change journal writes them

TEST_F(SlipFilesTest, TheBookingFilesAndTheirNamesMapBothWays)
{
    // Only Slips and Meetings have names here. A name needs the leading slash and must match
    // exactly, so the lower-case form, the bare name and other slip files give no value.
    for (const SlipFile file : {Slips, Meetings})
        EXPECT_EQ(SlipFileNamed(SlipFileName(file)), file);
    EXPECT_EQ(SlipFileName(Slips), "/Slips.txt");
    EXPECT_EQ(SlipFileName(Meetings), "/Meetings.txt");
    for (const QString& other :
         {kUnscheduledSlipsFile, kCompletedSlipsFile, QStringLiteral("Slips.txt"),
          QStringLiteral("/slips.txt"), QString()})
        EXPECT_FALSE(SlipFileNamed(other).has_value()) << other.toStdString();
}

// Finding and removing one record

struct RemovalCase
{
    // Each case states the file, its records by meeting number, the record to remove, the caller's
    // one-based hint (0 for none), and the expected records afterwards. It also states whether the
    // file should still exist at the end.
    const char* name;
    QString file;
    QList<int> records; // the file's records, by the meeting number each is
    int removed;        // the meeting to remove
    qint64 recordNo;    // where the caller last saw it
    QList<int> after;   // empty: the file is gone
    bool fileRemains;
};

class SlipRecordRemoval : public SlipFilesTest, public ::testing::WithParamInterface<RemovalCase>
{
protected:
    // Every record differs from the others only in the number within its name, so equal numbers
    // give byte-identical twins.
    static QByteArray record(int n)
    {
        return meeting("12/20/2026", QByteArray("Customer ").append(QByteArray::number(n)))
            .toBytes();
    }
    static QByteArray records(const QList<int>& numbers)
    {
        QByteArray bytes;
        for (const int n : numbers)
            bytes += record(n);
        return bytes;
    }
};

TEST_P(SlipRecordRemoval, TakesTheRecordWhereItStandsAndNoOther)
{
    const RemovalCase& c = GetParam();
    // The file constants begin with a slash, and the fixture's path() takes the name without it.
    const QString relative = c.file.mid(1);
    put(relative, records(c.records));
    // A Backup copy is written too, so a removal that deletes the file must also delete the copy,
    // or opening the file would restore it.
    put(QStringLiteral("Backup/") + relative, records(c.records));
    EXPECT_EQ(HoldsSlipRecord(program(), c.file, record(c.removed)), c.records.contains(c.removed));
    // Removal returns true even when the record is no longer there, as the case
    // GoneAlreadyChangesNothing shows.
    ASSERT_TRUE(RemoveSlipRecord(program(), c.file, record(c.removed), c.recordNo));
    EXPECT_EQ(exists(relative), c.fileRemains);
    if (c.fileRemains)
        EXPECT_EQ(get(relative), records(c.after));
    else
        EXPECT_FALSE(exists(QStringLiteral("Backup/") + relative)) << "it would come back";
}

// A hint that points at a matching record picks that record, even among twins. Otherwise the first
// matching record goes. The last slip in UnscheduledSlips.txt takes the file with it, while
// Slips.txt stays, empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, SlipRecordRemoval,
    ::testing::Values(
        RemovalCase{"WhereTheCallerSawIt", kSlipsFile, {1, 2, 3}, 2, 2, {1, 3}, true},
        RemovalCase{"MovedSinceItWasSeen", kSlipsFile, {1, 2, 3}, 3, 1, {1, 2}, true},
        RemovalCase{"NotKnownWhere", kMeetingsFile, {1, 2, 3}, 1, 0, {2, 3}, true},
        // Byte-identical twins: the one the caller saw goes, the first one
        // when it saw none of them.
        RemovalCase{"TheTwinTheCallerSaw", kSlipsFile, {1, 2, 1, 3}, 1, 3, {1, 2, 3}, true},
        RemovalCase{"TheFirstTwin", kSlipsFile, {2, 1, 1}, 1, 0, {2, 1}, true},
        RemovalCase{"GoneAlreadyChangesNothing", kSlipsFile, {1, 3}, 2, 2, {1, 3}, true},
        RemovalCase{"AStoredSlip", kUnscheduledSlipsFile, {1, 2}, 2, 2, {1}, true},
        // The menu offers the stored slips while their file is there.
        RemovalCase{"TheLastStoredSlipTakesItsFile", kUnscheduledSlipsFile, {1}, 1, 1, {}, false},
        RemovalCase{"TheLastBookingKeepsItsFile", kSlipsFile, {1}, 1, 1, {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SlipFilesTest, ARecordIsFoundByItsBytesAShortLastRecordPaddedWithBlanks)
{
    const QByteArray a = meeting("12/20/2026", "Adams").toBytes();
    const QByteArray b = meeting("12/21/2026", "Baker").toBytes();
    // A meeting's bytes after its name are blanks: the cut record is b.
    const QByteArray content = a + b + a + b.left(200);
    // The first b is the second record. With hint 4 the cut record counts, because its 97 missing
    // bytes are blanks in b as well.
    EXPECT_EQ(FindSlipRecord(content, b), 2);
    EXPECT_EQ(FindSlipRecord(content, b, 4), 4);
    EXPECT_EQ(FindSlipRecord(content, b, 3), 2) << "a hint at another record is passed over";
    EXPECT_EQ(FindSlipRecord(content, b, 9), 2) << "and one past the end";
    // A record that is not in the file gives 0, and so does an empty file.
    EXPECT_EQ(FindSlipRecord(content, serviceCallBytes(), 1), 0);
    EXPECT_EQ(FindSlipRecord(QByteArray(), a), 0);
}

TEST_F(SlipFilesTest, AMissingSlipFileHoldsNoRecordAndIsNotMade)
{
    const QByteArray a = meeting("12/20/2026", "Adams").toBytes();
    EXPECT_FALSE(HoldsSlipRecord(program(), kMeetingsFile, a));
    // Removing from a missing file returns true and does not create it.
    EXPECT_TRUE(RemoveSlipRecord(program(), kMeetingsFile, a, 1));
    EXPECT_FALSE(exists("Meetings.txt"));
}

} // namespace
