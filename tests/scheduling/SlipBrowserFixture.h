/*
 * Gives slip-browser tests a program folder holding the slips, meetings and team-day files listed
 * below, plus helpers to build records, open frmCallRecord and find grid rows. SetUp prepares slot
 * times and team names, and putBookings must be called to write the files.
 */
#pragma once

#include "foundation/SlipRecord.h"
#include "foundation/TeamDayStore.h"
#include "scheduling/frmCallRecord.h"
#include "support/ProgramFixture.h"
#include "support/TestSlips.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

// A program folder with booked slips and meetings around "today", Monday 14
// December 2026:
//  Slips.txt    1 SA350-1 of 16 Dec 2025, A100 (last year's slip, same number)
//               2 SA350-1 of 16 Dec 2026, A100, team 1, 08:00 for 2 hours
//               3 SA350-2 of 16 Dec 2026, A100, team 2, 10:00 for 1 hour
//               4 SA349-1 of 15 Dec 2026, B200, team 1, 06:00 for 1 hour
//               5 SA5-1   of  5 Jan 2027, C300, team 1
//  Meetings.txt 1 meeting "Office" of 17 Dec 2026, team 1, 07:00 for 2 hours
//               2 meeting "Office" of 17 Dec 2026, team 2, 07:00 for 2 hours
// and the team-day files of those days.
class SlipBrowserFixture : public ProgramFixture
{
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        // Slot times are built before any board or browser turns slot numbers into times.
        DarivadiradUniqueRoutines::BuildSlotTimes(program());
        program().vars().gAssign = {QStringLiteral("populated"), QStringLiteral("Truck 1"),
                                    QStringLiteral("Truck 2")};
        // A no-op handler, so the window's control box needs no user.
        program().forms().setControlBoxHandler([] {});
    }

    // start and hours are slot numbers as text: start "3" with hours "2" is the 08:00 two-hour
    // booking listed above.
    static SlipRecord slip(const QString& slipNo, const QString& date, const QString& team,
                           const QString& start, const QString& hours, const QString& acct,
                           const QString& name)
    {
        SlipRecord r = serviceSlip(slipNo, team, date, start, hours);
        r.Reason = QStringLiteral("No heat");
        r.Status = QStringLiteral("Scheduled");
        r.Amount = QStringLiteral("$0.00");
        r.AcctNo = acct;
        r.Name = name;
        r.Street = QStringLiteral("12 Quay Street");
        r.City = QStringLiteral("Portsmouth");
        r.State = QStringLiteral("NH");
        r.Zip = QStringLiteral("03801");
        r.Tel = QStringLiteral("603-555-0101");
        return r;
    }

    // A meeting has no slip number or account; its start slot "2" and two hours match the Mtg rows
    // that putBookings writes at indices 1 and 2.
    static SlipRecord meeting(const QString& team)
    {
        SlipRecord r = slip(QString(), QStringLiteral("12/17/2026"), team, QStringLiteral("2"),
                            QStringLiteral("2"), QString(), QStringLiteral("Office"));
        r.EventType = QStringLiteral("Meeting");
        r.Reason = QStringLiteral("Mtg - 07:00 - Office");
        return r;
    }

    // This order is the file order that tests index into. The first two records share SA350-1
    // across years, so lookups by that number must pick the nth match.
    std::vector<SlipRecord> slips() const
    {
        return {
            slip("SA350-1", "12/16/2025", "1", "3", "2", "A100", "Harbour Bakery"),
            slip("SA350-1", "12/16/2026", "1", "3", "2", "A100", "Harbour Bakery"),
            slip("SA350-2", "12/16/2026", "2", "5", "1", "A100", "Harbour Bakery"),
            slip("SA349-1", "12/15/2026", "1", "1", "1", "B200", "Mill Garage"),
            slip("SA5-1", "1/5/2027", "1", "1", "1", "C300", "Dock Stores"),
        };
    }

    static QByteArray bytes(const std::vector<SlipRecord>& records)
    {
        QByteArray content;
        for (const SlipRecord& r : records)
            content += r.toBytes();
        return content;
    }

    static QByteArray day(const std::array<QString, 12>& slots)
    {
        return DarivadiradUniqueRoutines::DayScheduleBytes(slots);
    }

    static std::array<QString, 12> freeDay()
    {
        std::array<QString, 12> slots;
        slots.fill(DarivadiradUniqueRoutines::kFreeSlot);
        return slots;
    }

    void putBookings()
    {
        put(QStringLiteral("/Slips.txt"), bytes(slips()));
        put(QStringLiteral("/Meetings.txt"), bytes({meeting("1"), meeting("2")}));

        auto team1 = freeDay();
        // Indices are 0-based slots, so SA350-1, starting at slot 3 for two hours, fills indices 2
        // and 3. Index 9 holds a slip number sharing SA350-1's prefix that has no record in
        // Slips.txt.
        team1[2] = QStringLiteral("SA350-1 Harbour Bakery");
        team1[3] = QStringLiteral("SA350-1 Harbour Bakery");
        team1[9] = QStringLiteral("SA350-10 Quay Chandlers");
        put(QStringLiteral("/2026/Team#1/350.txt"), day(team1));
        auto team2 = freeDay();
        // SA350-2 starts at slot 5, so it fills index 4.
        team2[4] = QStringLiteral("SA350-2 Harbour Bakery");
        put(QStringLiteral("/2026/Team#2/350.txt"), day(team2));
        for (const char* team : {"1", "2"}) {
            auto meetingDay = freeDay();
            meetingDay[1] = QStringLiteral("Mtg - 07:00 - Office");
            meetingDay[2] = QStringLiteral("Mtg - 07:00 - Office");
            // The same customer's recurring visit later that day.
            meetingDay[6] = QStringLiteral("Recurring Event - Office");
            // One file is written per team, named by the team number.
            put(QStringLiteral("/2026/Team#%1/351.txt").arg(QLatin1String(team)), day(meetingDay));
        }
    }

    frmCallRecord& open()
    {
        frmCallRecord& form = program().form<frmCallRecord>();
        // Settling lets the browser's activation fill the grid before any rows are read.
        form.Show();
        settle();
        return form;
    }

    // The data row of the grid whose column holds text.
    static int rowOf(const frmCallRecord& form, int column, const QString& text, int nth = 0)
    {
        for (int row = 0; row < form.summaryRows(); ++row) {
            // nth is decremented only on a match, because && short-circuits, so nth 1 returns the
            // second matching row; -1 comes back when fewer rows match.
            if (form.summaryText(row, column) == text && nth-- == 0)
                return row;
        }
        return -1;
    }
};
