/*
 * Builds one table of bookings, turns each into a fixed slip record and a set of hour texts, and
 * writes them as the two slip files and one day grid per team and date. Each test starts from
 * putOffice, which also keeps the expected grids in m_days. The day-view test compares every
 * hour's reason with the bookings that own it. The browser test deletes each booking in turn from
 * freshly written files and checks which hours and records are left. The display test clicks each
 * owned hour of slips and meetings and expects exactly the booking's own slip to open.
 */
#include "BoardFixture.h"
#include "SlipSummaryInput.h"

#include "platform/UpDown.h"
#include "scheduling/frmCallRecord.h"
#include "scheduling/frmDisplay.h"
#include "scheduling/frmSlip.h"
#include "support/TestSlips.h"
#include "support/UserInput.h"

#include <QDateEdit>
#include <QLabel>
#include <QRadioButton>

#include <map>

// One crowded day read and changed by every window that asks which slots a
// record owns: the board's day view (the same scan feeds the printouts), the
// slip browser's delete and the four-team display's slip view. The same
// customer, "Office", has a slip, two meetings, an invoiced recurring visit
// whose number begins like the slip's and a recurring occurrence whose range
// runs over the visit; a sibling program's record of another unit, a customer
// whose name ends like the contract overlay, a stale record over a free hour,
// another team's meeting of the same text, and a whole-day slip on the next
// day. The day after holds names as offices type them: cut to the record's
// 30 characters on a blank and inside a word, with leading blanks, three
// hospitals whose names share their first 30 characters (one of them is
// exactly those 30), and two pairs of byte-identical records.
namespace {

// The crowded day, the day with the whole-day slip, and the day of names as offices type them.
const QDate kDay(2026, 12, 15);
const QDate kNextDay(2026, 12, 16);
const QDate kNamesDay(2026, 12, 17);

// One record to write and what it should own; team is 1-based and picks the day grid's Team#
// folder.
struct Booking
{
    const char* id;
    bool meetingsFile;
    const char* slipNo;
    int team;
    QDate date;
    const char* mode;
    const char* duration;
    int start;
    const char* reason;
    const char* name;
    // The slot text the record booked, and the slots (1..12) that hold it.
    const char* text;
    // Empty for the stale record: no hour carries its text, so its hour stays free.
    std::vector<int> owned;
};

// A single static vector, so each Booking keeps one address: freedBy and the delete test tell a
// booking from its byte-identical twin by address. Its order is also the order of the records in
// both files.
const std::vector<Booking>& bookings()
{
    static const std::vector<Booking> all = {
        {"slip",
         false,
         "SA349-1",
         1,
         kDay,
         "Hours",
         "1",
         1,
         "Boiler",
         "Office",
         "SA349-1 Office",
         {1}},
        {"meeting",
         true,
         "",
         1,
         kDay,
         "Hours",
         "2",
         2,
         "Mtg - 07:00 - Office",
         "Office",
         "Mtg - 07:00 - Office",
         {2, 3}},
        {"invoiced recurring",
         false,
         "SA349-10",
         1,
         kDay,
         "Hours",
         "1",
         4,
         "Filter",
         "Office",
         "SA349-10 Office",
         {4}},
        {"recurring over the visit",
         true,
         "",
         1,
         kDay,
         "Hours",
         "3",
         4,
         "Check-up",
         "Office",
         "Recurring Event - Office",
         {5, 6}},
        {"second meeting",
         true,
         "",
         1,
         kDay,
         "Hours",
         "1",
         7,
         "Mtg - 01:00 - Office",
         "Office",
         "Mtg - 01:00 - Office",
         {7}},
        {"other unit",
         false,
         "SA349-11",
         1,
         kDay,
         "Visits",
         "2",
         8,
         "Odd unit",
         "Zed",
         "SA349-11 Zed",
         {8, 9}},
        {"titled event",
         true,
         "",
         1,
         kDay,
         "Hours",
         "1",
         10,
         "Weekly Clean",
         "Weekly Clean",
         "Recurring Event - Weekly Clean",
         {10}},
        {"overlay-like name",
         false,
         "SA349-12",
         1,
         kDay,
         "Hours",
         "1",
         11,
         "Acme job",
         "Acme - Contract Event",
         "SA349-12 Acme - Contract Event",
         {11}},
        {"stale", false, "SA349-13", 1, kDay, "Hours", "1", 12, "Ghost", "Ghost", "", {}},
        {"other team's meeting",
         true,
         "",
         2,
         kDay,
         "Hours",
         "2",
         2,
         "Mtg - 07:00 - Office",
         "Office",
         "Mtg - 07:00 - Office",
         {2, 3}},
        {"whole day",
         false,
         "SA350-1",
         1,
         kNextDay,
         "Days",
         "1",
         1,
         "Rebuild",
         "Whole Day",
         "SA350-1 Whole Day",
         {1, 2, 3, 4, 5, 6, 7, 8}},
        {"after the whole day",
         false,
         "SA350-2",
         1,
         kNextDay,
         "Hours",
         "1",
         9,
         "Next",
         "Next",
         "SA350-2 Next",
         {9}},
        {"recurring cut on a blank",
         true,
         "",
         1,
         kNamesDay,
         "Hours",
         "1",
         1,
         "Inspection",
         "Northside Property Management Group",
         "Recurring Event - Northside Property Management Group",
         {1}},
        {"meeting cut on a blank",
         true,
         "",
         1,
         kNamesDay,
         "Hours",
         "1",
         2,
         "Mtg - 07:00 - Northside Proper",
         "Northside Property Management Group",
         "Mtg - 07:00 - Northside Property Management Group",
         {2}},
        {"meeting cut inside a word",
         true,
         "",
         1,
         kNamesDay,
         "Hours",
         "1",
         3,
         "Mtg - 08:00 - Lakeshore Orthod",
         "Lakeshore Orthodontic Associates LLC",
         "Mtg - 08:00 - Lakeshore Orthodontic Associates LLC",
         {3}},
        // East's two hours from 10:00 met West's 11:00 busy; the name of
        // exactly 30 characters holds 09:00 with a range over both.
        {"East",
         true,
         "",
         1,
         kNamesDay,
         "Hours",
         "2",
         5,
         "East visit",
         "Springfield Community Hospital East",
         "Recurring Event - Springfield Community Hospital East",
         {5}},
        {"West",
         true,
         "",
         1,
         kNamesDay,
         "Hours",
         "1",
         6,
         "West visit",
         "Springfield Community Hospital West",
         "Recurring Event - Springfield Community Hospital West",
         {6}},
        {"exactly 30",
         true,
         "",
         1,
         kNamesDay,
         "Hours",
         "3",
         4,
         "Hospital visit",
         "Springfield Community Hospital",
         "Recurring Event - Springfield Community Hospital",
         {4}},
        {"recurring with leading blanks",
         true,
         "",
         1,
         kNamesDay,
         "Hours",
         "1",
         7,
         "Dental visit",
         "  Bayview Dental",
         "Recurring Event -   Bayview Dental",
         {7}},
        {"meeting with leading blanks",
         true,
         "",
         1,
         kNamesDay,
         "Hours",
         "1",
         8,
         "Mtg - 02:00 -   Bayview Dental",
         "  Bayview Dental",
         "Mtg - 02:00 -   Bayview Dental",
         {8}},
        {"Twin Pines",
         true,
         "",
         1,
         kNamesDay,
         "Hours",
         "2",
         9,
         "Mtg - 03:00 - Twin Pines Lodge",
         "Twin Pines Lodge",
         "Mtg - 03:00 - Twin Pines Lodge",
         {9, 10}},
        {"TwinPines",
         true,
         "",
         1,
         kNamesDay,
         "Hours",
         "2",
         9,
         "Mtg - 03:00 - Twin Pines Lodge",
         "Twin Pines Lodge",
         "Mtg - 03:00 - Twin Pines Lodge",
         {9, 10}},
        {"Slip Twin",
         false,
         "SA351-1",
         1,
         kNamesDay,
         "Hours",
         "1",
         11,
         "Furnace",
         "Ridge Bakery",
         "SA351-1 Ridge Bakery",
         {11}},
        {"SlipTwin",
         false,
         "SA351-1",
         1,
         kNamesDay,
         "Hours",
         "1",
         11,
         "Furnace",
         "Ridge Bakery",
         "SA351-1 Ridge Bakery",
         {11}},
    };
    return all;
}

// Two bookings give identical bytes only when every field matches, the account included: the
// account is "A-" plus the id without blanks, at most 12 characters, so "Twin Pines" and
// "TwinPines" both give "A-TwinPines", and "Slip Twin" and "SlipTwin" both give "A-SlipTwin".
SlipRecord recordOf(const Booking& b)
{
    SlipRecord r = serviceSlip(QString::fromLatin1(b.slipNo), QString::number(b.team),
                               TextForms::shortDate(b.date), QString::number(b.start),
                               QString::fromLatin1(b.duration));
    // Records bound for Meetings.txt are marked as meetings; the others keep the type serviceSlip
    // gave them.
    if (b.meetingsFile)
        r.EventType = QStringLiteral("Meeting");
    r.Mode = QString::fromLatin1(b.mode);
    r.Reason = QString::fromLatin1(b.reason);
    r.Status = QStringLiteral("Scheduled");
    r.Amount = QStringLiteral("$0.00");
    setSpringfieldCustomer(
        r, QStringLiteral("A-") + QString::fromLatin1(b.id).remove(QLatin1Char(' ')).left(12),
        QString::fromLatin1(b.name), QStringLiteral("555-0100"));
    return r;
}

// The slots a delete of the booking frees: its own, unless a record
// identical to it byte for byte still owns them.
std::vector<int> freedBy(const Booking& b)
{
    // Only records of the same file count, since the delete rewrites just that file. For "Twin
    // Pines" the other twin still owns hours 9 and 10, so nothing is freed.
    for (const Booking& other : bookings()) {
        if (&other != &b && other.meetingsFile == b.meetingsFile &&
            recordOf(other).toBytes() == recordOf(b).toBytes())
            return {};
    }
    return b.owned;
}

using DayKey = std::pair<int, QDate>;

class SlotOwnershipCallers : public BoardFixture
{
protected:
    // Both slip files and the three days, as the bookings made them.
    void putOffice()
    {
        // Records are appended in table order, and each (team, date) grid starts as a free day the
        // first time it is seen.
        QByteArray slips, meetings;
        std::map<DayKey, QStringList> days;
        for (const Booking& b : bookings()) {
            (b.meetingsFile ? meetings : slips) += recordOf(b).toBytes();
            // try_emplace keeps an existing grid, so later bookings of the same day add their
            // hours to it rather than starting over.
            QStringList& day = days.try_emplace({b.team, b.date}, freeDay()).first->second;
            // Slots run 1..12 and the grid is 0-based, so slot 4 lands at index 3.
            for (int slot : b.owned)
                day[slot - 1] = QString::fromLatin1(b.text);
        }
        put(QStringLiteral("/Slips.txt"), slips);
        put(QStringLiteral("/Meetings.txt"), meetings);
        for (const auto& [key, day] : days) {
            // The team's year folder is made before its day file is written into it.
            QDir().mkpath(
                path(QStringLiteral("/%1/Team#%2").arg(key.second.year()).arg(key.first)));
            put(dayPath(key.first, key.second), dayBytes(day));
        }
        // Only days that some booking names have a grid here, and each test walks exactly these
        // days.
        m_days = days;
    }

    std::map<DayKey, QStringList> m_days;
};

TEST_F(SlotOwnershipCallers, TheDayViewShowsEachRecordInTheSlotsItOwns)
{
    putOffice();
    frmMain& board = open(ScreenMode::WorkSchedules);
    for (const auto& [key, day] : m_days) {
        clickDate(board, key.second);
        // The team picker counts from 0, the bookings from 1.
        pickTeam(board, key.first - 1);
        board.LoadDayDetails();
        // Hours no booking owns stay empty, as does the stale record's hour 12, whose grid text is
        // free.
        std::array<QString, 12> expected;
        for (const Booking& b : bookings()) {
            if (b.team == key.first && b.date == key.second) {
                for (int slot : b.owned)
                    expected[size_t(slot - 1)] = QString::fromLatin1(b.reason);
            }
        }
        for (int row = 0; row < 12; ++row) {
            // The reason is trimmed before comparing, so padding in the shown reason does not
            // count.
            EXPECT_EQ(board.SlotReason[row].trimmed(), expected[size_t(row)])
                << "team " << key.first << ' ' << key.second.toString().toStdString() << " slot "
                << row + 1;
            // A free hour must show the placeholder text, not the text of a record that no longer
            // owns it.
            if (expected[size_t(row)].isEmpty()) {
                EXPECT_EQ(board.txtHourSlot[row]->toPlainText(), "\n\n         No Event Scheduled");
            }
        }
    }
}

TEST_F(SlotOwnershipCallers, DeletingARecordInTheBrowserFreesExactlyItsOwnSlots)
{
    // Each booking is deleted from a fresh copy of the files, since the previous pass removed a
    // record and freed its hours.
    for (const Booking& b : bookings()) {
        SCOPED_TRACE(b.id);
        putOffice();
        // Read back through fromBytes so that it compares with what the browser loads into gSlip.
        // For twins, either row matches, and deleting either one gives the same files.
        const SlipRecord wanted = SlipRecord::fromBytes(recordOf(b).toBytes());
        frmCallRecord& browser = program().form<frmCallRecord>();
        browser.Show();
        settle();
        bool shown = false;
        for (int row = 0; row < browser.summaryRows() && !shown; ++row) {
            // Rows are clicked until the loaded slip is the wanted one; the loop stops at the
            // first match.
            EXPECT_TRUE(clickSummaryRow(browser, row));
            shown = program().vars().gSlip == wanted;
        }
        ASSERT_TRUE(shown);
        // Both answers are queued before the click, in the order the delete asks them.
        dialogs().expectMessage(MsgResult::Yes, QStringLiteral("Delete this Attention"));
        dialogs().expectMessage(MsgResult::Yes, QStringLiteral("Are You Sure?"));
        EXPECT_TRUE(UserInput::click(browser.cmdCancel));

        for (const auto& [key, day] : m_days) {
            QStringList expected = day;
            // Only the deleted booking's own grid may change, and only in the hours freedBy names;
            // every other grid must stay byte for byte as written.
            if (key == DayKey{b.team, b.date}) {
                for (int slot : freedBy(b))
                    expected[slot - 1] = QStringLiteral("No Event Scheduled");
            }
            EXPECT_EQ(get(dayPath(key.first, key.second)), dayBytes(expected))
                << "team " << key.first << ' ' << key.second.toString().toStdString();
        }
        // Every other record of the same file, in table order: deleting one twin leaves exactly
        // one copy of those bytes.
        QByteArray kept;
        for (const Booking& other : bookings()) {
            if (other.meetingsFile == b.meetingsFile && &other != &b)
                kept += recordOf(other).toBytes();
        }
        EXPECT_EQ(
            get(b.meetingsFile ? QStringLiteral("/Meetings.txt") : QStringLiteral("/Slips.txt")),
            kept);
        // The browser is closed so that the next pass opens it on the rewritten files.
        EXPECT_TRUE(UserInput::click(browser.cmdExit));
    }
}

TEST_F(SlotOwnershipCallers, TheFourTeamDisplayOpensTheRecordThatOwnsTheClickedSlot)
{
    putOffice();
    QStringList seen;
    // Each visible slip window records the reason it shows and is closed with cmdAttn; any other
    // modal window is hidden so the clicks go on.
    program().forms().setModalHandler([&seen](Form& modal) {
        auto* slip = qobject_cast<frmSlip*>(&modal);
        if (!slip) {
            modal.Hide();
            return;
        }
        if (slip->isVisible()) {
            seen << slip->lblProblem->text();
            EXPECT_TRUE(UserInput::click(slip->cmdAttn));
        }
    });
    frmDisplay& display = program().form<frmDisplay>();
    display.Show();
    settle();
    // The cells a click opens: service slips and meetings; the display
    // leaves recurring events without invoice alone.
    for (const Booking& b : bookings()) {
        // Stale records own no hour, and hours whose text begins "Recurring" are the ones the
        // display does not open.
        if (b.owned.empty() || QString::fromLatin1(b.text).startsWith(QLatin1String("Recurring")))
            continue;
        display.DTPicker1->setDate(b.date);
        settle();
        for (int slot : b.owned) {
            // Cleared for each click, so a click that opens no slip, or more than one, fails the
            // comparison.
            seen.clear();
            // fgHours is indexed by the 1-based team directly; the row is slot minus one and
            // column 1 holds the hour's text.
            UserInput::clickCell(display.fgHours[b.team], slot - 1, 1);
            settle();
            EXPECT_EQ(seen, QStringList{QString::fromLatin1(b.reason)}) << b.id << " slot " << slot;
        }
    }
}

} // namespace
