/*
 * Checks how the board lays contract events from ContractInfo.txt over a team's day without
 * storing them. Helpers build raw contract and service records, and each test writes them into the
 * program folder, opens the board, and reads back slot rows, messages and day files. The table
 * test varies the contract's start, the service's hours code and which slots are already busy. The
 * other tests cover re-laying on each date load, refusing bookings on overlaid rows, and showing
 * only the chosen team's contracts.
 */
#include "BoardFixture.h"

#include "foundation/ItemRecords.h"
#include "foundation/OleDate.h"
#include "support/UserInput.h"

#include <QtEndian>

namespace {

// A contract record as the customer window and the contract-scheduling
// program write them (386 bytes), with the five fields the board reads.
QByteArray contract(const QString& service, const QString& team, QDate date, const QString& start,
                    const QString& name)
{
    // The record starts as 386 spaces, so any field not written stays blank padding; each write
    // below replaces bytes in place and keeps that length.
    QByteArray record(386, ' ');
    auto text = [&record](int at, int width, const QString& value) {
        // leftJustified with truncation pads or cuts the value to exactly width, so replace swaps
        // width bytes for width bytes; "Truck 1" in the 40-byte team field becomes 7 letters and
        // 33 spaces.
        record.replace(at, width, value.toLatin1().leftJustified(width, ' ', true));
    };
    text(0, 35, service);
    text(67, 40, team);
    // The date is the double from OleDate::fromDate, stored as 8 little-endian bytes at offset
    // 107.
    const double days = OleDate::fromDate(date);
    char raw[8];
    qToLittleEndian(days, raw);
    record.replace(107, 8, QByteArray(raw, 8));
    text(129, 20, start);
    text(169, 30, name);
    return record;
}

QByteArray service(const QString& description, qint16 hoursCode)
{
    // Only Description and HoursCode vary, and a contract finds its service by this description.
    ServiceRecord record;
    record.Description = description;
    record.PriceText = QStringLiteral("$50.00");
    record.HoursCode = hoursCode;
    return record.toBytes();
}

struct OverlayCase
{
    const char* name;
    const char* start;
    qint16 code;
    // Slot texts handed to putDay; entries not given are nullptr, so {} leaves all twelve nullptr.
    std::array<const char*, 12> day;
    QStringList shownRows; // "row" numbers holding the event
    const char* message;   // nullptr: none
};

class Overlay : public BoardFixture, public ::testing::WithParamInterface<OverlayCase>
{
};

TEST_P(Overlay, LaysTheEventOverTheDay)
{
    const OverlayCase& c = GetParam();
    // Services.txt with the service past its 255th record.
    QByteArray services;
    // The 300 fillers put the contract's service at zero-based index 300 of Services.txt.
    for (int i = 0; i < 300; ++i)
        services += service(QStringLiteral("Filler %1").arg(i), 1);
    services += service(QStringLiteral("Furnace Tune-up"), c.code);
    put(QStringLiteral("/Services.txt"), services);
    // Of the three contracts, only the second should show: the first has its date bytes zeroed and
    // the third belongs to another team.
    put(QStringLiteral("/ContractInfo.txt"),
        contract("Other", "Truck 1", kToday, "08:00", "Not Today")
                .replace(107, 8, QByteArray(8, '\0')) +
            contract("Furnace Tune-up", "Truck 1", kToday, QString::fromLatin1(c.start),
                     "Ann Lee") +
            contract("Furnace Tune-up", "Truck 2", kToday, "08:00", "Other Team"));
    putDay(1, kToday, c.day);
    if (c.message)
        dialogs().expectMessage(MsgResult::OK, QString::fromLatin1(c.message));
    frmMain& board = open(ScreenMode::ServiceSlip);
    QStringList shown;
    // Rows are 1-based, and the matching row numbers are kept as strings so they can be compared
    // with shownRows.
    for (int r = 1; r <= 12; ++r) {
        if (board.slotText(r) == QLatin1String("Ann Lee - Contract Event"))
            shown << QString::number(r);
    }
    EXPECT_EQ(shown, c.shownRows);
    EXPECT_EQ(dialogs().messages().size(), c.message ? 1u : 0u);
}

// Each case's name becomes the test name's suffix. In the table, an 08:00 start lands on row 3;
// hours codes of 4 and below, or above 28, take one row, while 17 takes six.
INSTANTIATE_TEST_SUITE_P(
    Table, Overlay,
    ::testing::Values(
        OverlayCase{"OneOClockCodeNine", "01:00 PM", 9, {}, {"7", "8", "9"}, nullptr},
        OverlayCase{"FiveOClockRunsPastTheDay",
                    "05:00",
                    9,
                    {},
                    {"11"},
                    "Not enough time remaining this day"},
        OverlayCase{"TenOClockWithElevenBusy",
                    "10:00",
                    9,
                    {nullptr, nullptr, nullptr, nullptr, nullptr, "SA1 Bob"},
                    {"5"},
                    "Not enough Slots available for Contract Event"},
        OverlayCase{"StartSlotBusy",
                    "10:00",
                    9,
                    {nullptr, nullptr, nullptr, nullptr, "SA1 Bob"},
                    {},
                    "A Contract Event is Scheduled for 10:00"},
        OverlayCase{"SevenOClockHasNoRow", "07:00", 9, {}, {}, nullptr},
        OverlayCase{"CodeBelowFourIsOneRow", "08:00", 3, {}, {"3"}, nullptr},
        OverlayCase{"CodeFourIsOneRow", "08:00", 4, {}, {"3"}, nullptr},
        OverlayCase{
            "CodeSeventeenIsSixRows", "08:00", 17, {}, {"3", "4", "5", "6", "7", "8"}, nullptr},
        OverlayCase{"CodeAboveTwentyEightIsOneRow", "08:00", 29, {}, {"3"}, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardFixture, OverlayIsLaidOnceAndNeverStored)
{
    put(QStringLiteral("/Services.txt"), service(QStringLiteral("Tune-up"), 9));
    put(QStringLiteral("/ContractInfo.txt"),
        contract("Tune-up", "Truck 1", kToday, "01:00", "Ann Lee") +
            contract("Tune-up", "Truck 1", kToday, "10:00", "Conflict Co"));
    // The fifth slot is taken, so the 10:00 contract clashes and is reported, while the 01:00 one
    // is still laid.
    putDay(1, kToday, {nullptr, nullptr, nullptr, nullptr, "SA7 Busy"});
    // One activation, one day loaded: the conflict is told once.
    dialogs().expectMessage(MsgResult::OK,
                            QStringLiteral("A Contract Event is Scheduled for 10:00"));
    frmMain& board = open(ScreenMode::ServiceSlip);
    EXPECT_EQ(dialogs().messages().size(), 1u);
    EXPECT_EQ(dialogs().lastMessage().title, "Scheduling Conflict");

    // Another date: no overlay of this day, no message.
    clickDate(board, kToday.addDays(1));
    EXPECT_EQ(rows(board), freeDay());
    EXPECT_EQ(dialogs().messages().size(), 1u);

    dialogs().expectMessage(MsgResult::OK,
                            QStringLiteral("A Contract Event is Scheduled for 10:00"));
    // Loading the day again lays the overlay and reports the conflict again, so the message count
    // reaches two.
    clickDate(board, kToday);
    EXPECT_EQ(dialogs().messages().size(), 2u);
    EXPECT_EQ(board.slotText(7), "Ann Lee - Contract Event");
    // A contract event's rows are busy for a booking.
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("Event already Scheduled Here"));
    // Row 8 lies inside the laid contract rows, so a booking there is refused.
    clickRow(board, 8);

    chooseCustomer(QStringLiteral("Contract Event Supplies - Contract Event"));
    board.BoardSlipNo = QStringLiteral("SA348-1");
    clickRow(board, 1);
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("has been Scheduled"));
    EXPECT_TRUE(UserInput::click(board.cmdSave));
    // The stored day holds only the new booking and the slot that was already busy, so the
    // overlaid rows were never written.
    QStringList day = freeDay();
    day[0] = QStringLiteral("SA348-1 Contract Event Supplies - Contract Event");
    day[4] = QStringLiteral("SA7 Busy");
    EXPECT_EQ(get(dayPath(1, kToday)), dayBytes(day));
}

TEST_F(BoardFixture, OverlayUsesTheTeamShownOnly)
{
    put(QStringLiteral("/ContractInfo.txt"),
        contract("Tune-up", "Truck 2", kToday, "08:00", "Ann Lee"));
    frmMain& board = open(ScreenMode::Meeting);
    EXPECT_EQ(rows(board), freeDay());
    // The contract belongs to the second team entry, so it appears only after index 1 is picked,
    // and overlayRows marks its row.
    pickTeam(board, 1);
    EXPECT_EQ(board.slotText(3), "Ann Lee - Contract Event");
    EXPECT_TRUE(board.overlayRows()[3]);
}

} // namespace
