#pragma once

#include "foundation/SlipFiles.h"
#include "foundation/SlipRecord.h"

#include <QString>

#include <array>
#include <vector>

class Program;

// Which hourly slots of its team's day a booked record owns: the one rule
// that every reader and writer of bookings uses (the board's day scan and day
// view, the printouts, the slip browser's delete, completion and reschedule,
// the four-team display's detail view, the start-up repair of an unfinished
// change). A slot is the record's when it lies in the record's range and its
// text is the record's own booking text; any other slot of the day, however
// similar its text, belongs to somebody else and is left alone.
namespace SlotOwnership {

// Slots first..last of a day, 1 to 12; empty when first > last.
struct SlotRange
{
    int first = 1;
    int last = 0;

    bool isEmpty() const { return first > last; }
    bool contains(int slot) const { return slot >= first && slot <= last; }
};

// The slots a record spans, from its start slot, clipped to slot 12:
//   Mode "Hours": Duration slots (a count that is not a whole number of at
//                 least 1 counts 1);
//   Mode "Days":  8 slots, a whole working day;
//   any other Mode (none is written here; a sibling program's unit we cannot
//                 read): Duration slots as for "Hours". The wider reading
//                 never leaves one of the record's own slots behind when it
//                 is deleted, and the text test keeps every other booking's
//                 slot out of it.
// Empty when the start slot is not a whole number from 1 to 12.
SlotRange RangeOf(const SlipRecord& record);

// The texts of a day's twelve slots; element 0 is slot 1.
using DayTexts = std::array<QString, 12>;

// One record's claim on its day, worked out once and then asked per slot.
class Owner
{
public:
    // slotTime holds the slot labels gSlotTime[1..12] (index 0 unused).
    Owner(DarivadiradUniqueRoutines::SlipFile file, const SlipRecord& record,
          const std::array<QString, 13>& slotTime);

    const SlotRange& range() const { return m_range; }

    // Whether the slot (1..12), holding slotText, is this record's:
    //   a record of Slips.txt: the text up to its first blank is the
    //     record's slip number (never an empty one), and nothing else;
    //   a meeting of Meetings.txt (its Reason begins "Mtg - "): the text is
    //     "Mtg - ", the label of the record's start slot, " - " and its Name;
    //   any other record of Meetings.txt: the text is "Recurring Event - "
    //     and its Name (the customer, or the title of an event without one).
    // The slot holds the whole name, the record the first 30 characters of
    // it, so the two are compared as the record stores a name: cut to its
    // field and trimmed on both sides by the names' rule
    // (TextForms::trimmedName), which trims the slot text too. A name cut on
    // a blank, a name handed over with leading blanks or a no-break space
    // and a name of exactly 30 characters all find their slots; "Office"
    // never takes "Office Two".
    bool owns(int slot, const QString& slotText) const;

    // How firmly the record holds a slot of the day: 0 when it does not own
    // it; otherwise the higher, the firmer. A slot whose text names the
    // record's Name whole is firmer than one that only begins with it (two
    // customers whose names share their first 30 characters both own such a
    // slot); among those, a slot holding the same text as the record's start
    // slot is firmer, since a booking writes one text into all its slots.
    int claim(int slot, const DayTexts& day) const;

private:
    // Whether a slot text of Meetings.txt's kind is this record's booking
    // text; *whole tells whether it holds the record's Name whole.
    bool nameMatches(QStringView text, bool* whole) const;

    SlotRange m_range;
    DarivadiradUniqueRoutines::SlipFile m_file;
    QString m_slipNo;
    // Meetings.txt: the booking text before the name, and the name as the
    // record holds it.
    QString m_prefix;
    QString m_name;
};

// Which record owns each slot of one team's day where several records claim
// it: the firmest claim (Owner::claim) wins; of equal claims the record
// added first keeps the slot. Every reader that shows or prints a day asks
// this, so a slot shows one record, the right one.
class DayOwners
{
public:
    explicit DayOwners(const DayTexts& day) : m_day(day) {}

    // Adds a record of the day; answers its index, counting from 0.
    int add(const Owner& owner);
    // The index of the record that owns the slot (1..12); -1 for none.
    int ownerOf(int slot) const;

private:
    DayTexts m_day;
    std::array<int, 12> m_owner{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::array<int, 12> m_claim{};
    int m_count = 0;
};

// The slots that taking `record` off its day sets free: the slots it owns
// that no other record of the day (`others`) holds as firmly. A delete
// never frees an hour that another record still owns: not that of a
// customer whose name begins the same, nor that of a byte-identical twin.
std::array<bool, 12> FreedSlots(const Owner& record, const std::vector<Owner>& others,
                                const DayTexts& day);

// The same with the others read from Slips.txt and Meetings.txt: every
// record of the record's team and date. Where the record is still in its
// file, `stored` is its bytes there, and one record of those bytes is
// passed over (a twin of it is another record). Each file is read once.
std::array<bool, 12> FreedSlots(Program& program, DarivadiradUniqueRoutines::SlipFile file,
                                const SlipRecord& record, const DayTexts& day,
                                const QByteArray& stored = {});

// Whether the record's day, today or later, has a file that is there but
// cannot be read: which hours the record owns is then not known, so none may
// be freed, and the record is not taken off its day.
bool DayUnreadable(Program& program, const SlipRecord& record);

// The record's slots of a day whose slot texts are `day` (element 0 is slot
// 1): element i is true when slot i + 1 is the record's.
std::array<bool, 12> OwnedSlots(DarivadiradUniqueRoutines::SlipFile file, const SlipRecord& record,
                                const std::array<QString, 12>& day,
                                const std::array<QString, 13>& slotTime);

} // namespace SlotOwnership
