/*
 * Tests that the scheduling board, after a crash or with damaged or unwritable files, hands out
 * slip numbers that are not yet booked and leaves no half-written booking behind. BoardAfterCrash
 * starts the program again on a given folder and books one hour from a row; it returns the number
 * read from the last message shown. numbersIn reads Slips.txt as fixed-length records. The
 * parameterised suites run the crash at the confirmation for daily and continuous numbering, and
 * book against several kinds of damaged Counter.txt. Other tests put a folder where a file should
 * be, so that its read or write fails.
 */
#include "BoardFixture.h"

#include "foundation/BookingJournal.h"
#include "foundation/ChangeJournal.h"
#include "foundation/ConfigFiles.h"
#include "support/Screenshots.h"
#include "support/StartAgain.h"
#include "support/UserInput.h"

#include <QFileInfo>

namespace {

using namespace DarivadiradUniqueRoutines;

// The board as a person uses it after the program came back from a crash.
class BoardAfterCrash : public BoardFixture
{
protected:
    // The program started again on `crashed`, a customer chosen, the board
    // booking one hour of team 1 today from row `row`; the number it
    // confirms.
    QString bookAfterRestart(const QString& crashed, int row)
    {
        // Starts again at 10:05 today, so the booking falls on the same day as the numbers the
        // folder already holds.
        StartedAgain again = startAgain(crashed, QDateTime(kToday, QTime(10, 5)));
        Program& p = *again.program;
        p.vars().gSelName = QStringLiteral("Next Caller");
        p.vars().gSelAcctNo = QStringLiteral("B-200");
        p.vars().gScreenMode = ScreenMode::ServiceSlip;
        frmMain& board = p.form<frmMain>();
        board.Show();
        // Lets the board's pending activation run before the row click; without it the click would
        // reach a board that has not finished activating.
        p.forms().processPendingActivations();
        clickRow(board, row);
        // The scripted OK must be queued before the save click, because that click raises the
        // confirmation box.
        again.dialogs->expectMessage(MsgResult::OK, QStringLiteral("has been Scheduled"));
        EXPECT_TRUE(UserInput::click(board.cmdSave));
        p.forms().processPendingActivations();
        // Fails the test if the confirmation never appeared. The lines below still return an empty
        // number in that case rather than reading a message that was not there.
        EXPECT_TRUE(again.dialogs->scriptUsed());
        const QString text =
            again.dialogs->messages().empty() ? QString() : again.dialogs->lastMessage().text;
        board.Unload();
        p.forms().processPendingActivations();
        // The number is the word at index 3 of the space-separated message; if the message is
        // empty, section gives an empty string.
        return text.section(QLatin1Char(' '), 3, 3);
    }

    // Every slip number of Slips.txt in that folder, in order.
    static QStringList numbersIn(const QString& folder)
    {
        const QByteArray slips = TestFiles::get(folder + QStringLiteral("/Slips.txt"));
        QStringList out;
        // Only whole records are read. A trailing piece shorter than kLength, as a crash can
        // leave, yields no number.
        for (qsizetype at = 0; at + SlipRecord::kLength <= slips.size(); at += SlipRecord::kLength)
            out << SlipRecord::fromBytes(slips.mid(at, SlipRecord::kLength)).SlipNo;
        return out;
    }
};

// One numbering style, with the first and second numbers the two bookings should get.
struct StyleCase
{
    const char* name;
    bool continuous;
    const char* first;
    const char* second;
};

// Gives gtest the case name to print instead of the raw bytes.
void PrintTo(const StyleCase& c, std::ostream* os)
{
    *os << c.name;
}

class InterruptedAtTheConfirmation : public BoardAfterCrash,
                                     public ::testing::WithParamInterface<StyleCase>
{
};

// The program dies while the user reads "... has been Scheduled": the next
// booking, after a restart, gets a number of its own.
TEST_P(InterruptedAtTheConfirmation, TheNextBookingGetsANewNumber)
{
    const StyleCase& c = GetParam();
    // Continuous style starts at 1000. It is saved and loaded back so that the running program
    // counts from it.
    if (c.continuous) {
        program().config().ckSlipStyle = 0;
        program().config().txtNextSlip = QStringLiteral("1000");
        ASSERT_TRUE(SaveSettings(program()));
        LoadSlipNumber(program());
    }
    frmMain& board = open(ScreenMode::ServiceSlip);
    clickRow(board, 3);
    const QString crashed = folder() + QStringLiteral(".crashed");
    // Copies the folder while the confirmation is on screen, giving the files as a crash at that
    // moment would leave them.
    dialogs().whileShown([&](const MessageRequest& box) {
        if (box.text.contains(QStringLiteral("has been Scheduled")))
            copyFolder(folder(), crashed);
    });
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("Attention ") + c.first);
    EXPECT_TRUE(UserInput::click(board.cmdSave));
    settle();

    // The booking after the restart must take the next number and not reuse the one shown when the
    // crash happened.
    EXPECT_EQ(bookAfterRestart(crashed, 5), QString::fromLatin1(c.second));
    // The copy already holds the first record, so the record was written before the confirmation
    // box appeared.
    EXPECT_EQ(numbersIn(crashed), (QStringList{c.first, c.second}));
}

INSTANTIATE_TEST_SUITE_P(Styles, InterruptedAtTheConfirmation,
                         ::testing::Values(StyleCase{"Daily", false, "SA348-1", "SA348-2"},
                                           StyleCase{"Continuous", true, "1000", "1001"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct CounterCase
{
    const char* name;
    const char* counter; // nullptr: no Counter.txt
    const char* backup;  // nullptr: no copy in the Backup folder
};

void PrintTo(const CounterCase& c, std::ostream* os)
{
    *os << c.name;
}

class DamagedCounter : public BoardAfterCrash, public ::testing::WithParamInterface<CounterCase>
{
};

// Today's numbers SA348-1 to -3 are booked (the last one completed since);
// last year's SA348-9 and a stored slip's SA348-7 hold no number of today.
TEST_P(DamagedCounter, NeverRestartsTheDayOverNumbersAlreadyBooked)
{
    const CounterCase& c = GetParam();
    auto slip = [&](const char* number, QDate date) {
        return booked("Service", number, 2, 1, date, 1, "Leak").toBytes();
    };
    // The last-year slip and the undated unscheduled slip carry higher suffixes than today's
    // bookings, yet must not push today's count.
    put(QStringLiteral("/Slips.txt"),
        slip("SA348-9", QDate(2025, 12, 20)) + slip("SA348-1", kToday) + slip("SA348-2", kToday));
    put(QStringLiteral("/CompletedSlips.txt"), slip("SA348-3", kToday));
    put(QStringLiteral("/UnscheduledSlips.txt"), slip("SA348-7", QDate()));
    // Removed first so that the only counter in the folder is the one the case supplies.
    QFile::remove(path(QStringLiteral("/Counter.txt")));
    if (c.counter)
        put(QStringLiteral("/Counter.txt"), c.counter);
    if (c.backup)
        put(QStringLiteral("/Backup/Counter.txt"), c.backup);

    // SA348-4 follows the highest number booked today (3, counting the completed slip), whatever
    // the counter or its backup held.
    EXPECT_EQ(bookAfterRestart(folder(), 9), QStringLiteral("SA348-4"));
    // After the booking the counter is written again with the next number, 5.
    EXPECT_EQ(get(QStringLiteral("/Counter.txt")), "\"348\",5\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedCounter,
    ::testing::Values(CounterCase{"Garbage", "\x01\x02zz\xff", nullptr},
                      CounterCase{"Empty", "", nullptr},
                      CounterCase{"CounterNotANumber", "\"348\",abc\r\n", nullptr},
                      CounterCase{"BehindTheBookings", "\"348\",2\r\n", nullptr},
                      CounterCase{"Missing", nullptr, nullptr},
                      CounterCase{"AnOldBackupCopyPutBack", nullptr, "\"348\",1\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardAfterCrash, ContinuousNumbersGoPastTheOnesAlreadyStored)
{
    program().config().ckSlipStyle = 0;
    program().config().txtNextSlip = QStringLiteral("1000");
    ASSERT_TRUE(SaveSettings(program()));
    // Stored by a run that died before SlipNo.txt moved on; 40 is of an
    // earlier numbering and stays out of the way.
    put(QStringLiteral("/Slips.txt"),
        booked("Service", "1000", 2, 1, kToday, 1, "Leak").toBytes() +
            booked("Service", "1001", 2, 1, kToday, 2, "Leak").toBytes() +
            booked("Service", "40", 2, 1, kToday, 3, "Leak").toBytes());
    // 1000 and 1001 are already stored, so the next booking gets 1002; the lower 40 does not pull
    // the count back.
    EXPECT_EQ(bookAfterRestart(folder(), 9), QStringLiteral("1002"));
    // SlipNo.txt holds the number after the one just given out.
    EXPECT_EQ(get(QStringLiteral("/SlipNo.txt")), "1003\r\n");
}

TEST_F(BoardAfterCrash, ACounterThatCannotBeWrittenBooksNothing)
{
    frmMain& board = open(ScreenMode::ServiceSlip);
    clickRow(board, 3);
    QFile::remove(path(QStringLiteral("/Counter.txt")));
    // A folder at the counter's path makes the counter write fail.
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("/Counter.txt"))));
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("The Slip Number could not be Saved"));
    EXPECT_TRUE(UserInput::click(board.cmdSave));
    // Once the number cannot be saved, neither the day file nor Slips.txt is written, and the
    // board stays open with the same number.
    EXPECT_FALSE(QFileInfo::exists(path(dayPath(1, kToday))));
    EXPECT_FALSE(isFile(QStringLiteral("/Slips.txt")));
    EXPECT_EQ(program().vars().gSlipNo, "SA348-1");
    EXPECT_FALSE(board.isHidden());
}

TEST_F(BoardAfterCrash, AFailedRecordPutsTheDayBackAndGivesTheNumberBack)
{
    frmMain& board = open(ScreenMode::ServiceSlip);
    clickRow(board, 3);
    // A folder at Slips.txt lets the day be written but makes the record write fail.
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("/Slips.txt"))));
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("The Slip Record could not be Saved"));
    EXPECT_TRUE(UserInput::click(board.cmdSave));
    // The day file is back to a free day, the counter is back to 1, and no change journal is left.
    EXPECT_EQ(get(dayPath(1, kToday)), dayBytes(freeDay()));
    EXPECT_EQ(program().vars().gSlipNo, "SA348-1");
    EXPECT_EQ(get(QStringLiteral("/Counter.txt")), "\"348\",1\r\n");
    EXPECT_FALSE(isFile(ChangeJournal::kJournalFile));
    EXPECT_FALSE(board.isHidden());
}

// A day file that is there but cannot be read: said, shown busy, never
// written over, by a booking or by Clear.
TEST_F(BoardAfterCrash, AnUnreadableDayIsSaidAndNeverWrittenOver)
{
    // A folder in place of today's team 1 day file makes the read fail when the board opens.
    ASSERT_TRUE(QDir().mkpath(path(dayPath(1, kToday))));
    dialogs().expectMessage(
        MsgResult::OK, QStringLiteral("The Schedule of Truck 1 for 12/14/2026 could not be read"));
    Screenshots look;
    frmMain& board = open(ScreenMode::ServiceSlip);
    EXPECT_EQ(board.slotText(3), "Schedule could not be read");
    Screenshots::shoot(board, QStringLiteral("board-unreadable-day"));
    // The unreadable day's slots count as booked, so clicking one is refused.
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("Event already Scheduled Here"));
    clickRow(board, 3);
    dialogs().expectMessage(MsgResult::Yes, QStringLiteral("This will reset the time"));
    EXPECT_TRUE(UserInput::click(board.cmdClear));
    // Clear was accepted yet picked no time, so Save refuses and the folder stays in place.
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("You have not selected a Time"));
    EXPECT_TRUE(UserInput::click(board.cmdSave));
    EXPECT_TRUE(QFileInfo(path(dayPath(1, kToday))).isDir());
    EXPECT_FALSE(isFile(QStringLiteral("/Slips.txt")));
    // The other teams' days are booked as ever.
    pickTeam(board, 1);
    // After picking another team, the same row books normally and writes that team's day file.
    clickRow(board, 3);
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("SA348-1 has been Scheduled"));
    EXPECT_TRUE(UserInput::click(board.cmdSave));
    EXPECT_TRUE(get(dayPath(2, kToday)).contains("SA348-1 Jane Doe"));
}

} // namespace
