#pragma once

#include "foundation/ChangeJournal.h"

#include <QString>

class Program;

// The purges of the history files, ServiceHistory.txt then CAHistory.txt:
// one account's records, or every record. Each is one journalled change
// (ChangeJournal.h): the journal names the purge, each file is purged in
// turn and marked, and a stop between the two is finished at the next
// start, so an account is never purged from one file and kept in the other.
// A purge is a filter, so a file is always purged from what it holds at the
// time: a record a sibling program added since the purge began is purged
// with the rest, and nothing else it wrote is lost.
namespace HistoryPurge {

enum class Outcome
{
    Purged,
    NotPurged,  // nothing changed; `file` could not be purged
    Unfinished, // ServiceHistory.txt is purged, `file` not yet: start-up finishes it
};

struct Result
{
    Outcome outcome = Outcome::NotPurged;
    QString file; // the file that could not be purged, as the user reads it
};

// The records of the account (as account numbers compare) leave both files;
// the others keep their order.
Result PurgeAccount(Program& program, const QString& account);
// Both files go, with their Backup copies; records a sibling program appends
// while the purge is under way (or before start-up finishes it) stay.
Result PurgeAll(Program& program);

// The journal's kind of a purge, and its repair (ChangeKinds.cpp).
inline const QString kKind = QStringLiteral("HistoryPurge");
ChangeJournal::Outcome Repair(Program& program, const ChangeJournal::Entry& entry);
// Both history files, whatever step a pending purge reached.
ChangeJournal::Guarded Guards(const ChangeJournal::Entry& entry);

} // namespace HistoryPurge
