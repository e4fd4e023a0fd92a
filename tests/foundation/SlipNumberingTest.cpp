/*
 * Checks slip numbering in two styles: daily numbers built from the clock's day of year and a
 * per-day counter kept in Counter.txt, and continuous numbers kept in SlipNo.txt. Each test seeds
 * files through the fixture's put and calls LoadSlipCounter or LoadSlipNumber first, because
 * AdvanceSlipNumber, TakeSlipNumber, GiveBackSlipNumber and SettleBookedSlipNumber work from the
 * loaded gSlipNo, gCounter and gSlipSeq. It then checks both the variables and the exact file
 * bytes. Further cases cover the start-up scan of stored slip files, the largest number each style
 * may hand out, and the setup's next-number entry through SaveSlipNo.
 */
#include "foundation/SlipNumbering.h"
#include "foundation/BookingJournal.h"
#include "support/ProgramFixture.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

using namespace DarivadiradUniqueRoutines;

// 14 February 2026 is day 45 of its year.
const QDate kDay45(2026, 2, 14);

// Every test starts on day 45 under the daily style unless it switches; the helpers reach the one
// program instance that all the numbering calls share.
class SlipNumberingTest : public ProgramFixture
{
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        // Pinning the clock fixes the "SA45-" prefix in every expectation; tests that cross
        // midnight set the clock again before reloading.
        clock().set(kDay45);
    }

    // A saved service slip under the daily style, as the board does it.
    void saveDailySlip()
    {
        // The file holds the number still to be handed out: from SA45-1, two such saves leave
        // gSlipNo at SA45-3 and the file at "\"45\",3".
        ASSERT_TRUE(AdvanceSlipNumber(program()));
        ASSERT_TRUE(SaveCounter(program()));
    }

    // Zero selects the continuous style; tests that never call this run under the daily style.
    void useContinuousNumbers() { program().config().ckSlipStyle = 0; }

    DarivadiradVariables& vars() { return program().vars(); }
    Configuration& config() { return program().config(); }
};

// Daily numbers

TEST_F(SlipNumberingTest, FirstStartOfTheDayWithoutCounterFileIsNumberOne)
{
    // Without a counter file, loading starts the day at 1 and writes the file at once, quoted day,
    // comma, counter, CRLF.
    ASSERT_TRUE(LoadSlipCounter(program()));
    EXPECT_EQ(vars().gSlipNo, u"SA45-1");
    EXPECT_EQ(get("/Counter.txt"), "\"45\",1\r\n");
}

TEST_F(SlipNumberingTest, SlipsOfOneDayCountUpAndTheNextDayStartsAgain)
{
    LoadSlipCounter(program());
    EXPECT_EQ(vars().gSlipNo, u"SA45-1");
    saveDailySlip();
    EXPECT_EQ(vars().gSlipNo, u"SA45-2");
    saveDailySlip();
    EXPECT_EQ(get("/Counter.txt"), "\"45\",3\r\n");

    // On day 46 the stored day no longer matches, so the counter restarts at 1 instead of going on
    // from 3.
    clock().set(kDay45.addDays(1));
    LoadSlipCounter(program());
    EXPECT_EQ(vars().gSlipNo, u"SA46-1");
    EXPECT_EQ(get("/Counter.txt"), "\"46\",1\r\n");
}

TEST_F(SlipNumberingTest, TheCounterFileOfTodayContinuesAndTheBackupCopyIsDropped)
{
    // A counter stored for today is taken as it is, 7 stays 7, not incremented on load.
    put("/Counter.txt", "\"45\",7\r\n");
    put("/Backup/Counter.txt", "\"44\",2\r\n");
    LoadSlipCounter(program());
    EXPECT_EQ(vars().gSlipNo, u"SA45-7");
    EXPECT_EQ(vars().gCounter, 7);
    EXPECT_FALSE(isFile("/Backup/Counter.txt"));
}

// Most starts find the counter as they left it: nothing is written then, and
// a counter that is not as it would be written is written again.
TEST_F(SlipNumberingTest, StartUpRewritesTheCounterOnlyWhenItChanges)
{
    // stored is Counter.txt before loading, after its expected bytes, and rewritten whether its
    // modification time moved.
    struct Case
    {
        const char* name;
        QByteArray stored;
        QByteArray after;
        bool rewritten;
    };
    const Case cases[] = {
        {"today's, as written", "\"45\",7\r\n", "\"45\",7\r\n", false},
        {"yesterday's", "\"44\",7\r\n", "\"45\",4\r\n", true},
        {"today's, another form", "\"45\", 7\r\n", "\"45\",7\r\n", true},
        {"behind the stored numbers", "\"45\",2\r\n", "\"45\",4\r\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A booked slip SA45-3 dated today puts the scan's highest stored counter at 3, so the
        // next number must be at least 4: yesterday's file and a stored 2 both load as 4, while a
        // stored 7 is kept.
        SlipRecord booked;
        booked.SlipNo = QStringLiteral("SA45-3");
        booked.EventDate = QStringLiteral("2/14/2026");
        put("/Slips.txt", booked.toBytes());
        put("/Counter.txt", c.stored);
        put("/Backup/Counter.txt", "\"44\",2\r\n");
        QFile old(path("/Counter.txt"));
        ASSERT_TRUE(old.open(QIODevice::ReadWrite));
        // Back-dating the file lets a write be seen as a changed modification time even when it
        // happens within the same second.
        const QDateTime longAgo(QDate(2020, 1, 1), QTime(0, 0));
        ASSERT_TRUE(old.setFileTime(longAgo, QFileDevice::FileModificationTime));
        old.close();

        ASSERT_TRUE(LoadSlipCounter(program()));

        EXPECT_EQ(get("/Counter.txt"), c.after);
        EXPECT_EQ(QFileInfo(path("/Counter.txt")).lastModified() != longAgo, c.rewritten);
        // The copy would bring an older counter back; it goes either way.
        EXPECT_FALSE(isFile("/Backup/Counter.txt"));
    }
}

TEST_F(SlipNumberingTest, TodayComesFromTheClockNotFromTheBoardsDay)
{
    put("/Counter.txt", "\"45\",7\r\n");
    // The board's day is set one ahead, yet the prefix stays 45, since the day comes from the
    // clock.
    vars().gDayOfYear = 46; // the board shows tomorrow
    LoadSlipCounter(program());
    EXPECT_EQ(vars().gSlipNo, u"SA45-7");
}

// A stored numbering file and the slip number it gives.
struct StoredFileCase
{
    const char* name;
    QByteArray content;
    // An empty slipNo means no number is left to hand out.
    const char* slipNo;
};

// Lets gtest print the case name in failure messages instead of the raw bytes.
void PrintTo(const StoredFileCase& c, std::ostream* os)
{
    *os << c.name;
}

class LoadSlipStoredFileCases : public SlipNumberingTest,
                                public ::testing::WithParamInterface<StoredFileCase>
{
};

// By the values below: another day's counter restarts at 1; a missing, zero, negative or
// unreadable counter falls back to 1; an unquoted day is still read; 9999 is the largest counter
// handed out, and 10000 or anything larger leaves gSlipNo empty.
TEST_P(LoadSlipStoredFileCases, ReadsWhatItCanAndNeverCrashes)
{
    put("/Counter.txt", GetParam().content);
    LoadSlipCounter(program());
    EXPECT_EQ(vars().gSlipNo, QString::fromLatin1(GetParam().slipNo));
}

INSTANTIATE_TEST_SUITE_P(
    SlipNumbering, LoadSlipStoredFileCases,
    ::testing::Values(StoredFileCase{"OtherDay", "\"46\",7\r\n", "SA45-1"},
                      StoredFileCase{"DayWithoutQuotes", "45,4\r\n", "SA45-4"},
                      StoredFileCase{"CounterMissing", "\"45\"", "SA45-1"},
                      StoredFileCase{"CounterZero", "\"45\",0\r\n", "SA45-1"},
                      StoredFileCase{"CounterNegative", "\"45\",-8\r\n", "SA45-1"},
                      StoredFileCase{"Garbage", QByteArray("\0\0\x01zz", 5), "SA45-1"},
                      StoredFileCase{"Empty", "", "SA45-1"},
                      StoredFileCase{"LargestOfTheDay", "\"45\",9999\r\n", "SA45-9999"},
                      StoredFileCase{"UsedUpToday", "\"45\",10000\r\n", ""},
                      StoredFileCase{"HugeCounter", "\"45\",99999999999999\r\n", ""}),
    [](const ::testing::TestParamInfo<StoredFileCase>& info) { return info.param.name; });

// With a three-digit day, "SA345-9999" is 10 characters, the longest daily number, which is why
// the counter stops at 9999.
TEST_F(SlipNumberingTest, TheDailyCounterStopsAtTheLargestNumberThatFitsTheField)
{
    put("/Counter.txt", "\"345\",9999\r\n");
    clock().set(QDate(2026, 12, 11)); // day 345
    LoadSlipCounter(program());
    ASSERT_EQ(vars().gSlipNo, u"SA345-9999");
    EXPECT_EQ(vars().gSlipNo.size(), 10);

    // The refused advance shows exactly one message, which the dialog helper is told to expect
    // here.
    dialogs().expectMessage(MsgResult::OK, "largest value for today");
    EXPECT_FALSE(AdvanceSlipNumber(program()));
    EXPECT_EQ(vars().gSlipNo, QString()) << "no number may be handed out twice";
    // Saving after the refusal records that the day is used up, so a reload the same day still
    // yields no number.
    ASSERT_TRUE(SaveCounter(program()));

    // Starting again the same day does not give SA345-9999 a second time.
    LoadSlipCounter(program());
    EXPECT_EQ(vars().gSlipNo, QString());

    // A new day lifts the block: day 346 starts again at 1.
    clock().set(QDate(2026, 12, 12));
    LoadSlipCounter(program());
    EXPECT_EQ(vars().gSlipNo, u"SA346-1");
}

// Continuous numbers

TEST_F(SlipNumberingTest, ContinuousNumbersCountOnAndStoreTheNextOne)
{
    useContinuousNumbers();
    // SlipNo.txt holds the current number; loading copies it into gSlipNo and the setup's
    // txtNextSlip.
    put("/SlipNo.txt", "1000\r\n");
    LoadSlipNumber(program());
    EXPECT_EQ(vars().gSlipNo, u"1000");
    EXPECT_EQ(config().txtNextSlip, u"1000");

    // Each advance writes the new number to SlipNo.txt at once, so the file always matches gSlipNo
    // and gSlipSeq.
    ASSERT_TRUE(AdvanceSlipNumber(program()));
    EXPECT_EQ(vars().gSlipNo, u"1001");
    ASSERT_TRUE(AdvanceSlipNumber(program()));
    EXPECT_EQ(vars().gSlipNo, u"1002");
    EXPECT_EQ(config().txtNextSlip, u"1002");
    EXPECT_EQ(vars().gSlipSeq, 1002);
    EXPECT_EQ(get("/SlipNo.txt"), "1002\r\n");
}

// Unlike Counter.txt, a missing SlipNo.txt is not created on load; numbering starts at 1000 in
// memory only.
TEST_F(SlipNumberingTest, WithoutSlipNoFileNumbersStartAt1000AndNothingIsWritten)
{
    useContinuousNumbers();
    LoadSlipNumber(program());
    EXPECT_EQ(vars().gSlipNo, u"1000");
    EXPECT_EQ(vars().gSlipSeq, 1000);
    EXPECT_FALSE(isFile("/SlipNo.txt"));
}

TEST_F(SlipNumberingTest, NumbersGoOnPastSixteenBits)
{
    useContinuousNumbers();
    // 32767 + 1 = 32768 shows the sequence is not held in 16 bits.
    put("/SlipNo.txt", "32767\r\n");
    LoadSlipNumber(program());
    ASSERT_TRUE(AdvanceSlipNumber(program()));
    EXPECT_EQ(vars().gSlipNo, u"32768");
    EXPECT_EQ(get("/SlipNo.txt"), "32768\r\n");
}

// 2147483647 is the largest qint32; once handed out, the next advance refuses, clears gSlipNo and
// leaves gSlipSeq at that maximum.
TEST_F(SlipNumberingTest, TheLargestNumberIsHandedOutOnceAndNeverRepeated)
{
    useContinuousNumbers();
    put("/SlipNo.txt", "2147483646\r\n");
    LoadSlipNumber(program());
    ASSERT_TRUE(AdvanceSlipNumber(program()));
    ASSERT_EQ(vars().gSlipNo, u"2147483647");

    dialogs().expectMessage(MsgResult::OK, "Enter a new starting number in Setup");
    EXPECT_FALSE(AdvanceSlipNumber(program()));
    EXPECT_EQ(vars().gSlipNo, QString());
    EXPECT_EQ(vars().gSlipSeq, 2147483647);
    checkScriptUsed();

    // Nor after the program starts again.
    vars() = DarivadiradVariables();
    LoadSlipNumber(program());
    EXPECT_EQ(vars().gSlipNo, QString());
    EXPECT_EQ(config().txtNextSlip, QString());

    dialogs().expectMessage(MsgResult::OK, "largest value");
    EXPECT_FALSE(AdvanceSlipNumber(program()));
    EXPECT_EQ(vars().gSlipNo, QString());
}

TEST_F(SlipNumberingTest, AdvanceReportsASlipNoFileThatCannotBeWritten)
{
    useContinuousNumbers();
    LoadSlipNumber(program());
    // A folder in the file's place makes the write fail; the advance reports false but gSlipNo has
    // still moved to 1001, and slipError stays clear because the number was valid.
    ASSERT_TRUE(QDir().mkpath(path("/SlipNo.txt"))); // a folder in the file's place
    EXPECT_FALSE(AdvanceSlipNumber(program()));
    EXPECT_EQ(vars().gSlipNo, u"1001") << "this run still never repeats a number";
    EXPECT_FALSE(config().slipError) << "the number itself was fine";
}

// Taking a number stores its successor before the number is used; the
// last number of each style is taken once, and only the number just taken
// comes back.
struct TakeCase
{
    const char* name;
    bool continuous;
    QByteArray stored; // Counter.txt or SlipNo.txt before
    // taken is what TakeSlipNumber returns; after and next hold the stored successor.
    const char* taken;
    QByteArray after; // the file once the number is taken
    const char* next; // gSlipNo then ("" when none is left)
};

void PrintTo(const TakeCase& c, std::ostream* os)
{
    *os << c.name;
}

class TakeSlipNumberCases : public SlipNumberingTest, public ::testing::WithParamInterface<TakeCase>
{
};

// Taking returns the current number and first stores its successor: daily "\"45\",3" gives SA45-3
// and leaves the file at 4 and gSlipNo at SA45-4. Giving back anything but that number fails; the
// taken number restores the file bytes and gSlipNo, once only.
TEST_P(TakeSlipNumberCases, StoresTheNextBeforeHandingOutAndGivesBackOnlyTheLast)
{
    const TakeCase& c = GetParam();
    const QString file =
        c.continuous ? QStringLiteral("/SlipNo.txt") : QStringLiteral("/Counter.txt");
    put(file, c.stored);
    if (c.continuous) {
        useContinuousNumbers();
        LoadSlipNumber(program());
    } else {
        LoadSlipCounter(program());
    }
    // Only taking the last number of a style shows the limit message, since its successor cannot
    // be handed out.
    if (QString::fromLatin1(c.next).isEmpty())
        dialogs().expectMessage(MsgResult::OK, "largest value");
    EXPECT_EQ(TakeSlipNumber(program()), std::optional<QString>(QString::fromLatin1(c.taken)));
    EXPECT_EQ(get(file), c.after);
    EXPECT_EQ(vars().gSlipNo, QString::fromLatin1(c.next));

    // Numbers never taken are refused in either style.
    EXPECT_FALSE(GiveBackSlipNumber(program(), QStringLiteral("SA45-77")));
    EXPECT_FALSE(GiveBackSlipNumber(program(), QStringLiteral("77")));
    EXPECT_TRUE(GiveBackSlipNumber(program(), QString::fromLatin1(c.taken)));
    EXPECT_EQ(get(file), c.stored);
    EXPECT_EQ(vars().gSlipNo, QString::fromLatin1(c.taken));
    EXPECT_FALSE(GiveBackSlipNumber(program(), QString::fromLatin1(c.taken)))
        << "a number comes back once";
}

// The last cases store 10000 and 2147483648 as successors, the values that load as "none left".
INSTANTIATE_TEST_SUITE_P(
    SlipNumbering, TakeSlipNumberCases,
    ::testing::Values(TakeCase{"Daily", false, "\"45\",3\r\n", "SA45-3", "\"45\",4\r\n", "SA45-4"},
                      TakeCase{"DailyLastOfTheDay", false, "\"45\",9999\r\n", "SA45-9999",
                               "\"45\",10000\r\n", ""},
                      TakeCase{"Continuous", true, "1000\r\n", "1000", "1001\r\n", "1001"},
                      TakeCase{"ContinuousLast", true, "2147483647\r\n", "2147483647",
                               "2147483648\r\n", ""}),
    [](const ::testing::TestParamInfo<TakeCase>& info) { return info.param.name; });

// A booking's result decides whether its number comes back: only when no
// file holds it, neither the record nor the day.
struct SettleCase
{
    const char* name;
    BookingJournal::Result result;
    bool booked;
    bool givenBack;
};

void PrintTo(const SettleCase& c, std::ostream* os)
{
    *os << c.name;
}

class SettleBookedNumberCases : public SlipNumberingTest,
                                public ::testing::WithParamInterface<SettleCase>
{
};

// Stored and ReplacedNotRemoved count as booked and keep the number taken; NothingStored and
// RecordNotStored give it back, restoring "\"45\",3" and SA45-3; RecordNotStoredDayKept is not
// booked yet keeps the number, because the day still holds it.
TEST_P(SettleBookedNumberCases, GivesTheNumberBackOnlyWhenNoFileHoldsIt)
{
    const SettleCase& c = GetParam();
    put("/Counter.txt", "\"45\",3\r\n");
    LoadSlipCounter(program());
    const std::optional<QString> taken = TakeSlipNumber(program());
    ASSERT_EQ(taken, std::optional<QString>(QStringLiteral("SA45-3")));

    // IsBooked is checked on its own because for RecordNotStoredDayKept it is false while the
    // number is still not given back.
    EXPECT_EQ(IsBooked(c.result), c.booked);
    EXPECT_EQ(SettleBookedSlipNumber(program(), *taken, c.result), c.givenBack);
    EXPECT_EQ(vars().gSlipNo, c.givenBack ? u"SA45-3" : u"SA45-4");
    EXPECT_EQ(get("/Counter.txt"), c.givenBack ? "\"45\",3\r\n" : "\"45\",4\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    SlipNumbering, SettleBookedNumberCases,
    ::testing::Values(
        SettleCase{"Stored", BookingJournal::Result::Stored, true, false},
        SettleCase{"ReplacedNotRemoved", BookingJournal::Result::ReplacedNotRemoved, true, false},
        SettleCase{"NothingStored", BookingJournal::Result::NothingStored, false, true},
        SettleCase{"RecordNotStored", BookingJournal::Result::RecordNotStored, false, true},
        SettleCase{"RecordNotStoredDayKept", BookingJournal::Result::RecordNotStoredDayKept, false,
                   false}),
    [](const ::testing::TestParamInfo<SettleCase>& info) { return info.param.name; });

TEST_F(SlipNumberingTest, ACounterThatCannotBeWrittenHandsOutNothing)
{
    LoadSlipCounter(program());
    QFile::remove(path("/Counter.txt"));
    // With the counter file replaced by a folder the successor cannot be stored, so TakeSlipNumber
    // returns nullopt and memory stays at SA45-1 with counter 1.
    ASSERT_TRUE(QDir().mkpath(path("/Counter.txt")));
    EXPECT_EQ(TakeSlipNumber(program()), std::nullopt);
    EXPECT_EQ(vars().gSlipNo, u"SA45-1");
    EXPECT_EQ(vars().gCounter, 1);
}

// The daily scan skips SA45-12 from last year, SA44-30, SA450-9 and the unparsable SA45-x; SA45-6
// in Meetings, whose date cannot be read, still counts, giving 6. The continuous scan finds 1234
// above the floor 1000, and 0 when the floor 1235 leaves nothing.
TEST_F(SlipNumberingTest, TheStartUpScanReadsOnlyNumbersOfTodayOnEventsFromToday)
{
    auto slip = [](const char* number, const char* date) {
        SlipRecord r;
        r.EventType = QStringLiteral("Service");
        r.SlipNo = QString::fromLatin1(number);
        r.EventDate = QString::fromLatin1(date);
        return r.toBytes();
    };
    put("/Slips.txt", slip("SA45-12", "2/14/2025") + slip("SA45-4", "2/20/2026") +
                          slip("SA44-30", "2/20/2026") + slip("SA45-x", "2/20/2026") +
                          slip("SA450-9", "2/20/2026") + slip("1234", "2/20/2026"));
    put("/Meetings.txt", slip("SA45-6", "not a date"));
    // A short last record, as a crash in an append leaves it.
    put("/CompletedSlips.txt", slip("SA45-5", "2/14/2026").left(20));
    EXPECT_EQ(HighestStoredDailyCounter(program(), 45, kDay45), 6);
    EXPECT_EQ(HighestStoredSlipSeq(program(), 1000), 1234);
    EXPECT_EQ(HighestStoredSlipSeq(program(), 1235), 0);
}

// A slip file of an office's size is read in blocks, by several threads at
// once: the one number of today is found wherever it lies.
class LargeSlipFileScan : public SlipNumberingTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(LargeSlipFileScan, FindsTheOneNumberOfTodayAnywhere)
{
    // 30,000 records put the target record in different blocks and thread shares depending on its
    // position.
    constexpr int kRecords = 30'000;
    const int at = GetParam();
    auto slip = [](const QString& number) {
        SlipRecord r;
        r.EventType = QStringLiteral("Service");
        r.SlipNo = number;
        r.EventDate = QStringLiteral("2/20/2026");
        return r.toBytes();
    };
    const QByteArray other = slip(QStringLiteral("SA44-30"));
    QByteArray slips;
    slips.reserve(qsizetype(kRecords) * SlipRecord::kLength);
    for (int i = 0; i < kRecords; ++i)
        slips += i == at ? slip(QStringLiteral("SA45-%1").arg(at % 9000 + 2)) : other;
    put("/Slips.txt", slips);
    // "1" and at padded to five digits gives 100000 + at, e.g. 100881 for 881, stored in three
    // identical records.
    put("/Meetings.txt", slip(QStringLiteral("1%1").arg(at, 5, 10, QLatin1Char('0'))).repeated(3));
    EXPECT_EQ(HighestStoredDailyCounter(program(), 45, kDay45), at % 9000 + 2);
    EXPECT_EQ(HighestStoredSlipSeq(program(), 1000), 100000 + at);

    // The same number in a short last record, as a crash in an append leaves it.
    put("/Slips.txt", slips.left(qsizetype(at + 1) * SlipRecord::kLength - 200));
    EXPECT_EQ(HighestStoredDailyCounter(program(), 45, kDay45), at % 9000 + 2);
}

// The first record, the last of a read block and the first of the next, the
// edges of the threads' shares, the last record.
INSTANTIATE_TEST_SUITE_P(SlipNumbering, LargeSlipFileScan,
                         ::testing::Values(0, 881, 882, 4999, 5000, 5001, 14999, 15000, 29999));

class LoadSlipNumberCases : public SlipNumberingTest,
                            public ::testing::WithParamInterface<StoredFileCase>
{
};

// By the values below, non-numeric, NUL, empty, zero and negative content fall back to 1000,
// 2147483647 is kept, 2147483648 loads as no number, and txtNextSlip always mirrors gSlipNo.
TEST_P(LoadSlipNumberCases, ReadsWhatItCanAndNeverCrashes)
{
    useContinuousNumbers();
    put("/SlipNo.txt", GetParam().content);
    LoadSlipNumber(program());
    EXPECT_EQ(vars().gSlipNo, QString::fromLatin1(GetParam().slipNo));
    EXPECT_EQ(config().txtNextSlip, vars().gSlipNo);
}

INSTANTIATE_TEST_SUITE_P(
    SlipNumbering, LoadSlipNumberCases,
    ::testing::Values(StoredFileCase{"Plain", "4711\r\n", "4711"},
                      StoredFileCase{"Garbage", "abc\r\n", "1000"},
                      StoredFileCase{"NulBytes", QByteArray("\0\0\0", 3), "1000"},
                      StoredFileCase{"Empty", "", "1000"}, StoredFileCase{"Zero", "0\r\n", "1000"},
                      StoredFileCase{"Negative", "-5\r\n", "1000"},
                      StoredFileCase{"Largest", "2147483647\r\n", "2147483647"},
                      StoredFileCase{"PastTheLargest", "2147483648\r\n", ""}),
    [](const ::testing::TestParamInfo<StoredFileCase>& info) { return info.param.name; });

// The setup's next number

struct NextSlipCase
{
    const char* name;
    const char* text;
    std::optional<qint32> stored; // nullopt: refused
};

void PrintTo(const NextSlipCase& c, std::ostream* os)
{
    *os << c.name;
}

class SaveSlipNoCases : public SlipNumberingTest, public ::testing::WithParamInterface<NextSlipCase>
{
};

// SaveSlipNo accepts text that reads as a number within 1..2147483647: trimmed, a grouping comma
// allowed, halves rounded to even (12.5 to 12, 13.5 to 14). A refusal shows the message, sets
// slipError and changes neither gSlipSeq nor the file.
TEST_P(SaveSlipNoCases, StoresWholeNumbersFromOneUpAndRefusesTheRest)
{
    put("/SlipNo.txt", "1234\r\n");
    // The file and gSlipSeq both start at 1234 so a refusal can be shown to leave both untouched.
    vars().gSlipSeq = 1234;
    config().txtNextSlip = QString::fromLatin1(GetParam().text);
    const std::optional<qint32> stored = GetParam().stored;
    if (!stored)
        dialogs().expectMessage(MsgResult::OK, "The Slip Number MUST be Numeric");

    EXPECT_EQ(SaveSlipNo(program()), stored.has_value());

    EXPECT_EQ(config().slipError, !stored.has_value());
    if (stored) {
        EXPECT_EQ(vars().gSlipSeq, *stored);
        EXPECT_EQ(get("/SlipNo.txt"), QByteArray::number(*stored) + "\r\n");
    } else {
        EXPECT_EQ(vars().gSlipSeq, 1234);
        EXPECT_EQ(get("/SlipNo.txt"), "1234\r\n");
        EXPECT_EQ(dialogs().lastMessage().text, u"The Slip Number MUST be Numeric");
        EXPECT_EQ(dialogs().lastMessage().title, u"Vorlan Dispatcher");
    }
}

INSTANTIATE_TEST_SUITE_P(
    SlipNumbering, SaveSlipNoCases,
    ::testing::Values(
        NextSlipCase{"Thousand", "1000", 1000}, NextSlipCase{"One", "1", 1},
        NextSlipCase{"PastSixteenBits", "40000", 40000},
        NextSlipCase{"Largest", "2147483647", 2147483647},
        NextSlipCase{"HalfGoesToEven", "12.5", 12}, NextSlipCase{"HalfGoesToEvenUp", "13.5", 14},
        NextSlipCase{"BlanksAround", " 77 ", 77}, NextSlipCase{"GroupingComma", "1,500", 1500},
        NextSlipCase{"Letters", "ABC", std::nullopt}, NextSlipCase{"Empty", "", std::nullopt},
        NextSlipCase{"Zero", "0", std::nullopt}, NextSlipCase{"RoundsToZero", "0.4", std::nullopt},
        NextSlipCase{"Negative", "-5", std::nullopt},
        NextSlipCase{"PastTheLargest", "2147483648", std::nullopt},
        NextSlipCase{"Huge", "1e40", std::nullopt}),
    [](const ::testing::TestParamInfo<NextSlipCase>& info) { return info.param.name; });

TEST_F(SlipNumberingTest, AnAcceptedNumberClearsAnEarlierRefusal)
{
    // A refusal flag left from an earlier entry must be cleared by the next accepted number.
    config().slipError = true;
    config().txtNextSlip = QStringLiteral("2000");
    ASSERT_TRUE(SaveSlipNo(program()));
    EXPECT_FALSE(config().slipError);
}

} // namespace
