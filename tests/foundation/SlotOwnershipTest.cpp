/*
 * Checks which of a day's twelve slot texts a stored slip or meeting record owns. OwnedSlots
 * matches a record against the slot texts by its file, slip number, name and slot range; RangeOf
 * turns mode, duration and start slot into a first and last slot clipped to the day. Owner,
 * DayOwners and FreedSlots settle slots that several records claim and what deleting one record
 * frees. Many records pass through toBytes and fromBytes first, so names are compared as stored:
 * cut to 30 characters and trimmed.
 */
#include "foundation/SlotOwnership.h"

#include <gtest/gtest.h>

namespace {

using namespace SlotOwnership;
using DarivadiradUniqueRoutines::Meetings;
using DarivadiradUniqueRoutines::SlipFile;
using DarivadiradUniqueRoutines::Slips;

// Index 0 is empty so that label i belongs to slot i; a meeting's text carries the label of its
// start slot, as "07:00" for slot 2.
std::array<QString, 13> labels()
{
    return {QString(),
            QStringLiteral("06:00"),
            QStringLiteral("07:00"),
            QStringLiteral("08:00"),
            QStringLiteral("09:00"),
            QStringLiteral("10:00"),
            QStringLiteral("11:00"),
            QStringLiteral("01:00"),
            QStringLiteral("02:00"),
            QStringLiteral("03:00"),
            QStringLiteral("04:00"),
            QStringLiteral("05:00"),
            QStringLiteral("06:00")};
}

// One day of team 1 where the same customer, "Office", has a slip, a meeting,
// a second slip whose number starts like the first, a recurring visit and a
// second meeting; then a whole-day slip's neighbour, an odd unit and a
// customer whose name ends like the contract overlay.
const std::array<QString, 12> kDay = {
    QStringLiteral("SA350-1 Office"),                 // 1
    QStringLiteral("Mtg - 07:00 - Office"),           // 2
    QStringLiteral("Mtg - 07:00 - Office"),           // 3
    QStringLiteral("SA350-10 Office"),                // 4
    QStringLiteral("Recurring Event - Office"),       // 5
    QStringLiteral("Recurring Event - Office"),       // 6
    QStringLiteral("Mtg - 01:00 - Office"),           // 7
    QStringLiteral("SA350-11 Zed"),                   // 8
    QStringLiteral("SA350-11 Zed"),                   // 9
    QStringLiteral("Recurring Event - Weekly Clean"), // 10
    QStringLiteral("SA350-12 Acme - Contract Event"), // 11
    QStringLiteral("No Event Scheduled"),             // 12
};

// Builds a record from text fields only; every other field keeps its default.
SlipRecord record(const char* slipNo, const char* mode, const char* duration, const char* start,
                  const char* reason, const char* name)
{
    SlipRecord r;
    r.SlipNo = QString::fromLatin1(slipNo);
    r.Mode = QString::fromLatin1(mode);
    r.Duration = QString::fromLatin1(duration);
    r.StartSlot = QString::fromLatin1(start);
    r.Reason = QString::fromLatin1(reason);
    r.Name = QString::fromLatin1(name);
    return r;
}

struct Case
{
    const char* what;
    SlipFile file;
    SlipRecord record;
    // Slots are 1-based here while OwnedSlots returns a 0-based array.
    std::vector<int> owned; // slots 1..12
};

// A slip owns only text starting with its own number, so SA350-1 does not take SA350-10 and a
// five-hour range still owns slot 1 alone. A four-hour recurring visit from slot 4 owns just the
// recurring texts 5 and 6. Empty numbers, a start of "No" or 13, a slip number looked up in
// Meetings, and "No Event Scheduled" give no slots.
TEST(SlotOwnership, EachRecordOwnsItsOwnBookingAndNothingElse)
{
    const std::vector<Case> cases = {
        {"slip", Slips, record("SA350-1", "Hours", "1", "1", "No heat", "Office"), {1}},
        {"slip over a longer range takes only its own text",
         Slips,
         record("SA350-1", "Hours", "5", "1", "No heat", "Office"),
         {1}},
        {"longer number", Slips, record("SA350-10", "Hours", "1", "4", "Leak", "Office"), {4}},
        {"meeting",
         Meetings,
         record("", "Hours", "2", "2", "Mtg - 07:00 - Office", "Office"),
         {2, 3}},
        {"second meeting of the customer",
         Meetings,
         record("", "Hours", "1", "7", "Mtg - 01:00 - Office", "Office"),
         {7}},
        {"recurring occurrence beside the meetings",
         Meetings,
         record("", "Hours", "4", "4", "Check-up", "Office"),
         {5, 6}},
        {"recurring event by title",
         Meetings,
         record("", "Hours", "1", "10", "Weekly Clean", "Weekly Clean"),
         {10}},
        {"odd unit spans its duration",
         Slips,
         record("SA350-11", "Visits", "2", "8", "Odd", "Zed"),
         {8, 9}},
        {"name ending like the overlay",
         Slips,
         record("SA350-12", "Hours", "1", "11", "Fix", "Acme - Contract Event"),
         {11}},
        {"stale record owns a free slot of nobody",
         Slips,
         record("SA350-13", "Hours", "1", "12", "Ghost", "Ghost"),
         {}},
        {"a slip number never found in Meetings' way",
         Meetings,
         record("SA350-1", "Hours", "1", "1", "Other", "Other"),
         {}},
        {"an empty slip number owns nothing",
         Slips,
         record("", "Hours", "3", "1", "x", "Office"),
         {}},
        {"no start slot", Slips, record("SA350-1", "Hours", "1", "No", "x", "Office"), {}},
        {"start slot past the day",
         Slips,
         record("SA350-1", "Hours", "1", "13", "x", "Office"),
         {}},
    };
    for (const Case& c : cases) {
        const std::array<bool, 12> owned = OwnedSlots(c.file, c.record, kDay, labels());
        std::vector<int> slots;
        for (int i = 0; i < 12; ++i) {
            if (owned[size_t(i)])
                slots.push_back(i + 1);
        }
        EXPECT_EQ(slots, c.owned) << c.what;
    }
}

// Hours and Visits span the duration from the start, and an empty mode does the same; a duration
// of 0 or "x" still covers one slot. Days covers eight slots for both durations shown, and every
// range is clipped at slot 12, even for duration 2147483647. A start of 0 gives an empty range.
TEST(SlotOwnership, TheRangeComesFromTheModeAndStopsAtTheDaysEnd)
{
    struct RangeCase
    {
        const char* mode;
        const char* duration;
        const char* start;
        int first;
        int last;
    };
    const RangeCase cases[] = {
        {"Hours", "2", "3", 3, 4}, {"Hours", "0", "3", 3, 3},
        {"Hours", "x", "3", 3, 3}, {"Hours", "9", "10", 10, 12},
        {"Days", "1", "1", 1, 8},  {"Days", "3", "2", 2, 9},
        {"Days", "1", "9", 9, 12}, {"Visits", "3", "2", 2, 4},
        {"", "2", "5", 5, 6},      {"Hours", "2147483647", "12", 12, 12},
    };
    for (const RangeCase& c : cases) {
        const SlotRange range = RangeOf(record("SA1", c.mode, c.duration, c.start, "", ""));
        EXPECT_EQ(range.first, c.first) << c.mode << ' ' << c.duration << ' ' << c.start;
        EXPECT_EQ(range.last, c.last) << c.mode << ' ' << c.duration << ' ' << c.start;
    }
    EXPECT_TRUE(RangeOf(record("SA1", "Hours", "1", "0", "", "")).isEmpty());
}

TEST(SlotOwnership, ANameCutToItsFieldStillFindsItsLongerSlotText)
{
    // The record holds the first 30 characters of the name; the slot the
    // whole name.
    const QString full = QStringLiteral("Harbourside Marine Engineering Partners");
    // "Harbourside Marine Engineering" is exactly 30 characters, so the stored name is a full
    // field and may match the longer name in the slot as a prefix.
    std::array<QString, 12> day;
    day.fill(QStringLiteral("No Event Scheduled"));
    day[0] = QStringLiteral("Recurring Event - ") + full;
    day[1] = QStringLiteral("Mtg - 07:00 - ") + full;
    const SlipRecord recurring =
        record("", "Hours", "1", "1", "Visit", full.left(30).toLatin1().constData());
    const SlipRecord meeting = record("", "Hours", "1", "2", "Mtg - 07:00 - Harbourside Ma",
                                      full.left(30).toLatin1().constData());
    EXPECT_TRUE(OwnedSlots(Meetings, recurring, day, labels())[0]);
    EXPECT_TRUE(OwnedSlots(Meetings, meeting, day, labels())[1]);
    // A shorter name is compared whole: "Office" does not take "Office Two".
    day[0] = QStringLiteral("Recurring Event - Office Two");
    EXPECT_FALSE(
        OwnedSlots(Meetings, record("", "Hours", "1", "1", "v", "Office"), day, labels())[0]);
}

// Names as offices type them, each stored as the slip record stores it (cut
// to 30 characters and trimmed) against the slot text the booking wrote
// with the whole name.
TEST(SlotOwnership, NamesAreComparedAsTheRecordStoresThem)
{
    struct NameCase
    {
        const char* what;
        QString handedOver; // the name the booking used for slot and record
        QString slotName;   // the name in the slot text, when it differs
        bool owned;
    };
    const QString northside = QStringLiteral("Northside Property Management Group");
    const NameCase cases[] = {
        {"cut on a blank", northside, {}, true},
        {"cut inside a word", QStringLiteral("Lakeshore Orthodontic Associates LLC"), {}, true},
        {"exactly 30", QStringLiteral("Springfield Community Hospital"), {}, true},
        {"29 and a blank", QStringLiteral("Northside Property Management "), {}, true},
        {"short", QStringLiteral("Office"), {}, true},
        {"leading blanks in both", QStringLiteral("  Bayview Dental"), {}, true},
        {"leading blanks in the slot only", QStringLiteral("Bayview Dental"),
         QStringLiteral("  Bayview Dental"), true},
        {"leading blank, long, in the slot only", northside, QLatin1Char(' ') + northside, true},
        {"leading blank, long, in both", QLatin1Char(' ') + northside, {}, true},
        {"a longer name that is not cut", QStringLiteral("Office"), QStringLiteral("Office Two"),
         false},
        {"another name sharing the first 29", QStringLiteral("Northside Property Management"),
         QStringLiteral("Northside Property ManagementX"), false},
        {"empty name against a name", QString(), QStringLiteral("Office"), false},
    };
    for (const NameCase& c : cases) {
        // A null slotName means the slot was written with the same name as the record.
        const QString slotName = c.slotName.isNull() ? c.handedOver : c.slotName;
        // Through the record's bytes, as a reader meets it.
        SlipRecord stored = record("", "Hours", "1", "1", "Visit", "");
        stored.Name = c.handedOver;
        // The byte round trip applies the record's cut and trim, so the match is tested on what a
        // reader of the file gets.
        stored = SlipRecord::fromBytes(stored.toBytes());
        SlipRecord meeting = record("", "Hours", "1", "2", "Mtg - 07:00 - x", "");
        meeting.Name = c.handedOver;
        meeting = SlipRecord::fromBytes(meeting.toBytes());
        std::array<QString, 12> day;
        day.fill(QStringLiteral("No Event Scheduled"));
        day[0] = QStringLiteral("Recurring Event - ") + slotName;
        day[1] = QStringLiteral("Mtg - 07:00 - ") + slotName;
        EXPECT_EQ(OwnedSlots(Meetings, stored, day, labels())[0], c.owned) << c.what;
        EXPECT_EQ(OwnedSlots(Meetings, meeting, day, labels())[1], c.owned) << c.what;
    }
}

// Records of one day that claim the same slot: the slot goes to the record
// whose booking it is, and a delete frees only what no other record holds as
// firmly.
TEST(SlotOwnership, WhereRecordsClaimOneSlotTheFirmerClaimOwnsItAndADeleteSparesIt)
{
    // All three Springfield names are cut to the same 30 characters, so each record matches slots
    // 4 to 6 by prefix and only the resolution decides between them.
    const QString prefix = QStringLiteral("Recurring Event - ");
    std::array<QString, 12> day;
    day.fill(QStringLiteral("No Event Scheduled"));
    day[3] = prefix + QStringLiteral("Springfield Community Hospital");      // slot 4
    day[4] = prefix + QStringLiteral("Springfield Community Hospital East"); // slot 5
    day[5] = prefix + QStringLiteral("Springfield Community Hospital West"); // slot 6
    day[7] = QStringLiteral("Mtg - 02:00 - Twin Pines Lodge");               // slots 8, 9
    day[8] = day[7];
    const auto named = [](const char* start, const char* duration, const char* reason,
                          const char* name) {
        return SlipRecord::fromBytes(record("", "Hours", duration, start, reason, name).toBytes());
    };
    // West booked 10:00 first; East's two hours from 09:00 met it busy; a
    // customer named exactly 30 characters holds 08:00 for three hours.
    const SlipRecord west = named("6", "1", "Visit", "Springfield Community Hospital West");
    const SlipRecord east = named("5", "2", "Visit", "Springfield Community Hospital East");
    const SlipRecord exact = named("4", "3", "Visit", "Springfield Community Hospital");
    const SlipRecord twin = named("8", "2", "Mtg - 02:00 - Twin Pines Lodge", "Twin Pines Lodge");
    // twin appears twice as identical records, two equal claims on slots 8 and 9.
    const std::vector<SlipRecord> all = {west, east, exact, twin, twin};

    std::vector<Owner> owners;
    for (const SlipRecord& r : all)
        owners.emplace_back(Meetings, r, labels());
    // Added in any order, the same record owns each slot (twins aside: the
    // first of equal claims keeps the slot).
    for (const std::vector<int>& order :
         {std::vector<int>{0, 1, 2, 3, 4}, std::vector<int>{2, 1, 0, 4, 3}}) {
        // add returns the index that ownerOf later reports for a slot, or -1 when nobody owns it,
        // as for slot 7.
        DayOwners resolved(day);
        std::vector<int> indexOf(all.size());
        for (int i : order)
            indexOf[size_t(i)] = resolved.add(owners[size_t(i)]);
        EXPECT_EQ(resolved.ownerOf(4), indexOf[2]);
        EXPECT_EQ(resolved.ownerOf(5), indexOf[1]);
        EXPECT_EQ(resolved.ownerOf(6), indexOf[0]);
        // order[3] is the twin added first: record 3 in the first order, record 4 in the second.
        EXPECT_EQ(resolved.ownerOf(8), indexOf[size_t(order[3])]);
        EXPECT_EQ(resolved.ownerOf(9), indexOf[size_t(order[3])]);
        EXPECT_EQ(resolved.ownerOf(7), -1);
    }

    struct FreeCase
    {
        const char* what;
        size_t removed;
        std::vector<int> freed;
    };
    // West frees slot 6; East frees only 5 because West keeps 6; the 30-character name frees only
    // 4; a twin frees nothing, since the other twin still holds 8 and 9.
    const FreeCase frees[] = {
        {"West", 0, {6}},
        {"East spares West's hour", 1, {5}},
        {"the 30-character name spares both", 2, {4}},
        {"a twin frees nothing its twin owns", 3, {}},
    };
    for (const FreeCase& f : frees) {
        std::vector<Owner> others;
        for (size_t i = 0; i < all.size(); ++i) {
            if (i != f.removed)
                others.push_back(owners[i]);
        }
        // FreedSlots compares the deleted record's claims with every other owner's; like
        // OwnedSlots its array is 0-based.
        const std::array<bool, 12> freed = FreedSlots(owners[f.removed], others, day);
        std::vector<int> slots;
        for (int i = 0; i < 12; ++i) {
            if (freed[size_t(i)])
                slots.push_back(i + 1);
        }
        EXPECT_EQ(slots, f.freed) << f.what;
    }
}

} // namespace
