#pragma once

#include "foundation/ChangeJournal.h"
#include "foundation/SlipFiles.h"

#include <QByteArray>
#include <QString>

class Program;

// Taking a booked record away for good: deleted, or completed (a service
// slip then keeps a copy in CompletedSlips.txt). It touches up to three
// files: the slip file, the record's team-day file and CompletedSlips.txt.
// The change is first written down whole in the change journal
// (ChangeJournal.h); then the record leaves its file, its hours are
// freed, the completion copy is stored, and the journal goes. A crash
// anywhere after the journal leaves it behind and start-up finishes the
// change from it; every step is safe to repeat, so a crash during that
// repair is repaired again. Before the journal nothing has changed. So no
// hour ever shows a record that is gone, and no slip is both completed and
// still booked.
namespace SlipRemoval {

struct Request
{
    DarivadiradUniqueRoutines::SlipFile file = DarivadiradUniqueRoutines::Slips;
    QByteArray record;      // the record as stored, SlipRecord::kLength bytes
    qint64 recordNo = 0;    // where it was read, 0 when not known
    bool completed = false; // keep a completion copy (service slips only)
};

enum class Result
{
    Removed,
    NotFound,      // the file no longer holds the record; nothing changed
    NotRemoved,    // the slip file could not be rewritten; nothing changed
    HoursNotFreed, // removed, but its day could not be saved
    CopyNotStored, // removed and freed, but the completion copy is not stored
    DayUnreadable, // its day's file is there but cannot be read; nothing changed
};

// Removes the record as above, after finishing a removal left pending. The
// hours a record dated before today held are left alone (its day is gone
// or going with the purge). Where the result is HoursNotFreed or
// CopyNotStored the journal stays, and start-up finishes the change.
Result Remove(Program& program, const Request& request);

// The journal's kind of a removal, and its repair (ChangeKinds.cpp).
inline const QString kKind = QStringLiteral("SlipRemoval");
ChangeJournal::Outcome Repair(Program& program, const ChangeJournal::Entry& entry);
ChangeJournal::Guarded Guards(const ChangeJournal::Entry& entry);

} // namespace SlipRemoval
