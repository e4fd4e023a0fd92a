#pragma once

#include "foundation/SlipRecord.h"

#include <QString>

#include <array>

// Which hourly slots of its team's day a booked record owns: the one rule
// that every reader and writer of bookings uses (the board's day scan and day
// view, the printouts, the slip browser's delete, completion and reschedule,
// the four-team display's detail view, the start-up repair of an unfinished
// change). A slot is the record's when it lies in the record's range and its
// text is the record's own booking text; any other slot of the day, however
// similar its text, belongs to somebody else and is left alone.
namespace SlotOwnership {

// The two files of booked events. Which one a record comes from decides its
// text test, never the record's own event type.
enum SlipFile
{
    Slips = 0,    // service slips and invoiced recurring events
    Meetings = 1, // meetings and recurring events without invoice
};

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

// One record's claim on its day, worked out once and then asked per slot.
class Owner
{
public:
    // slotTime holds the slot labels gSlotTime[1..12] (index 0 unused).
    Owner(SlipFile file, const SlipRecord& record, const std::array<QString, 13>& slotTime);

    const SlotRange& range() const { return m_range; }

    // Whether the slot (1..12), holding slotText, is this record's:
    //   a record of Slips.txt: the text up to its first blank is the
    //     record's slip number (never an empty one), and nothing else;
    //   a meeting of Meetings.txt (its Reason begins "Mtg - "): the text is
    //     "Mtg - ", the label of the record's start slot, " - " and its Name;
    //   any other record of Meetings.txt: the text is "Recurring Event - "
    //     and its Name (the customer, or the title of an event without one).
    // Names are compared as the record holds them; a Name that fills its
    // whole field may have been cut, so there the slot text need only begin
    // with the expected text.
    bool owns(int slot, const QString& slotText) const;

private:
    SlotRange m_range;
    SlipFile m_file;
    QString m_slipNo;
    QString m_expected;
    bool m_nameCut = false;
};

// The record's slots of a day whose slot texts are `day` (element 0 is slot
// 1): element i is true when slot i + 1 is the record's.
std::array<bool, 12> OwnedSlots(SlipFile file, const SlipRecord& record,
                                const std::array<QString, 12>& day,
                                const std::array<QString, 13>& slotTime);

} // namespace SlotOwnership
