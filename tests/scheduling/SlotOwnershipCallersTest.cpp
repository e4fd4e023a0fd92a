#include "BoardFixture.h"

#include "platform/UpDown.h"
#include "scheduling/frmCallRecord.h"
#include "scheduling/frmDisplay.h"
#include "scheduling/frmSlip.h"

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
// day.
namespace {

const QDate kDay(2026, 12, 15);
const QDate kNextDay(2026, 12, 16);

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
    std::vector<int> owned;
};

const std::vector<Booking>& bookings()
{
    static const std::vector<Booking> all = {
        {"slip", false, "SA349-1", 1, kDay, "Hours", "1", 1, "Boiler", "Office",
         "SA349-1 Office", {1}},
        {"meeting", true, "", 1, kDay, "Hours", "2", 2, "Mtg - 07:00 - Office", "Office",
         "Mtg - 07:00 - Office", {2, 3}},
        {"invoiced recurring", false, "SA349-10", 1, kDay, "Hours", "1", 4, "Filter", "Office",
         "SA349-10 Office", {4}},
        {"recurring over the visit", true, "", 1, kDay, "Hours", "3", 4, "Check-up", "Office",
         "Recurring Event - Office", {5, 6}},
        {"second meeting", true, "", 1, kDay, "Hours", "1", 7, "Mtg - 01:00 - Office", "Office",
         "Mtg - 01:00 - Office", {7}},
        {"other unit", false, "SA349-11", 1, kDay, "Visits", "2", 8, "Odd unit", "Zed",
         "SA349-11 Zed", {8, 9}},
        {"titled event", true, "", 1, kDay, "Hours", "1", 10, "Weekly Clean", "Weekly Clean",
         "Recurring Event - Weekly Clean", {10}},
        {"overlay-like name", false, "SA349-12", 1, kDay, "Hours", "1", 11, "Acme job",
         "Acme - Contract Event", "SA349-12 Acme - Contract Event", {11}},
        {"stale", false, "SA349-13", 1, kDay, "Hours", "1", 12, "Ghost", "Ghost", "", {}},
        {"other team's meeting", true, "", 2, kDay, "Hours", "2", 2, "Mtg - 07:00 - Office",
         "Office", "Mtg - 07:00 - Office", {2, 3}},
        {"whole day", false, "SA350-1", 1, kNextDay, "Days", "1", 1, "Rebuild", "Whole Day",
         "SA350-1 Whole Day", {1, 2, 3, 4, 5, 6, 7, 8}},
        {"after the whole day", false, "SA350-2", 1, kNextDay, "Hours", "1", 9, "Next", "Next",
         "SA350-2 Next", {9}},
    };
    return all;
}

SlipRecord recordOf(const Booking& b)
{
    SlipRecord r;
    r.EventType = b.meetingsFile ? QStringLiteral("Meeting") : QStringLiteral("Service");
    r.SlipNo = QString::fromLatin1(b.slipNo);
    r.Team = QString::number(b.team);
    r.Mode = QString::fromLatin1(b.mode);
    r.Duration = QString::fromLatin1(b.duration);
    r.EventDate = TextForms::shortDate(b.date);
    r.StartSlot = QString::number(b.start);
    r.Reason = QString::fromLatin1(b.reason);
    r.Status = QStringLiteral("Scheduled");
    r.Amount = QStringLiteral("$0.00");
    r.AcctNo = QStringLiteral("A-") + QString::fromLatin1(b.id).remove(QLatin1Char(' ')).left(12);
    r.Name = QString::fromLatin1(b.name);
    r.Street = QStringLiteral("1 Main St");
    r.City = QStringLiteral("Springfield");
    r.State = QStringLiteral("IL");
    r.Zip = QStringLiteral("62701");
    r.Tel = QStringLiteral("555-0100");
    return r;
}

using DayKey = std::pair<int, QDate>;

class SlotOwnershipCallers : public BoardFixture
{
protected:
    // Both slip files and the three days, as the bookings made them.
    void putOffice()
    {
        QByteArray slips, meetings;
        std::map<DayKey, QStringList> days;
        for (const Booking& b : bookings()) {
            (b.meetingsFile ? meetings : slips) += recordOf(b).encode();
            QStringList& day = days.try_emplace({b.team, b.date}, freeDay()).first->second;
            for (int slot : b.owned)
                day[slot - 1] = QString::fromLatin1(b.text);
        }
        put(QStringLiteral("/Slips.txt"), slips);
        put(QStringLiteral("/Meetings.txt"), meetings);
        for (const auto& [key, day] : days) {
            QDir().mkpath(path(QStringLiteral("/%1/Team#%2").arg(key.second.year()).arg(key.first)));
            put(dayPath(key.first, key.second), dayBytes(day));
        }
        m_days = days;
    }

    std::map<DayKey, QStringList> m_days;
};

TEST_F(SlotOwnershipCallers, TheDayViewShowsEachRecordInTheSlotsItOwns)
{
    putOffice();
    frmMain& board = open(3);
    for (const auto& [key, day] : m_days) {
        clickDate(board, key.second);
        pickTeam(board, key.first - 1);
        board.LoadDayDetails();
        std::array<QString, 12> expected;
        for (const Booking& b : bookings()) {
            if (b.team == key.first && b.date == key.second) {
                for (int slot : b.owned)
                    expected[size_t(slot - 1)] = QString::fromLatin1(b.reason);
            }
        }
        for (int row = 0; row < 12; ++row) {
            EXPECT_EQ(board.SlotReason[row].trimmed(), expected[size_t(row)])
                << "team " << key.first << ' ' << key.second.toString().toStdString() << " slot "
                << row + 1;
            if (expected[size_t(row)].isEmpty()) {
                EXPECT_EQ(board.txtHourSlot[row]->toPlainText(),
                          "\n\n         No Event Scheduled");
            }
        }
    }
}

TEST_F(SlotOwnershipCallers, DeletingARecordInTheBrowserFreesExactlyItsOwnSlots)
{
    for (const Booking& b : bookings()) {
        SCOPED_TRACE(b.id);
        putOffice();
        const SlipRecord wanted = recordOf(b);
        frmCallRecord& browser = program().form<frmCallRecord>();
        browser.Show();
        settle();
        bool shown = false;
        for (int row = 0; row < browser.summaryRows() && !shown; ++row) {
            browser.fgSummary_Click(row);
            shown = program().vars().gSlip == wanted;
        }
        ASSERT_TRUE(shown);
        dialogs().expectMessage(MsgResult::Yes, QStringLiteral("Delete this Attention"));
        dialogs().expectMessage(MsgResult::Yes, QStringLiteral("Are You Sure?"));
        browser.cmdCancel->click();

        for (const auto& [key, day] : m_days) {
            QStringList expected = day;
            if (key == DayKey{b.team, b.date}) {
                for (int slot : b.owned)
                    expected[slot - 1] = QStringLiteral("No Event Scheduled");
            }
            EXPECT_EQ(get(dayPath(key.first, key.second)), dayBytes(expected))
                << "team " << key.first << ' ' << key.second.toString().toStdString();
        }
        QByteArray kept;
        for (const Booking& other : bookings()) {
            if (other.meetingsFile == b.meetingsFile && &other != &b)
                kept += recordOf(other).encode();
        }
        EXPECT_EQ(get(b.meetingsFile ? QStringLiteral("/Meetings.txt") : QStringLiteral("/Slips.txt")),
                  kept);
        browser.cmdExit->click();
    }
}

TEST_F(SlotOwnershipCallers, TheFourTeamDisplayOpensTheRecordThatOwnsTheClickedSlot)
{
    putOffice();
    QStringList seen;
    program().forms().setModalHandler([&seen](Form& modal) {
        auto* slip = qobject_cast<frmSlip*>(&modal);
        if (!slip) {
            modal.Hide();
            return;
        }
        if (slip->isVisible()) {
            seen << slip->lblProblem->text();
            slip->cmdAttn->click();
        }
    });
    frmDisplay& display = program().form<frmDisplay>();
    display.Show();
    settle();
    display.DTPicker1->setDate(kDay);
    settle();
    // The cells a click opens: service slips and meetings; the display
    // leaves recurring events without invoice alone.
    for (const Booking& b : bookings()) {
        if (b.date != kDay || b.owned.empty() ||
            QString::fromLatin1(b.text).startsWith(QLatin1String("Recurring")))
            continue;
        for (int slot : b.owned) {
            seen.clear();
            display.fgHours[b.team]->setCurrentCell(slot - 1, 1);
            Q_EMIT display.fgHours[b.team]->cellClicked(slot - 1, 1);
            settle();
            EXPECT_EQ(seen, QStringList{QString::fromLatin1(b.reason)}) << b.id << " slot " << slot;
        }
    }
}

} // namespace
