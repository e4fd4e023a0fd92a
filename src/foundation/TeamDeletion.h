#pragma once

#include "foundation/ChangeJournal.h"

#include <QString>
#include <QStringList>

class CommonDiskRoutines;
class Program;
class TeamSlipRecords;

// Deleting team k of the setup's list as one journalled change
// (ChangeJournal.h). A team is its line in Assignto.txt, its folders
// "<year>/Team#k" and the Team field of its slip records, so the three must
// change together: the later teams' folders move down by one in every year
// tree, their records' numbers with them, and Assignto.txt loses the line.
//
// Everything that needs room on the disk is written before the journal: the
// renumbered slip files and the new Assignto.txt as copies beside their files
// (kCopySuffix), pushed to the disk with their folder. After the journal
// every step is a rename or a removal, marked as it is done:
//   1. the folder renames of every year tree (Team#k aside, then the later
//      teams down by one), each pushed to the disk with its year folder;
//   2. each slip file's copy renamed over it, its Backup copy removed (it
//      holds the old numbers);
//   3. the copy of Assignto.txt renamed over it, its Backup copy removed;
//   4. the folders set aside removed with their day files.
// A failure among the folder renames takes them back, and the user is told
// nothing was deleted; from the first slip file on the change only goes
// forward: what is left, the next change or the next start finishes.
namespace TeamDeletion {

// What a copy of the change adds to its file's name.
inline const QString kCopySuffix = QStringLiteral(".renumbered");

enum class Outcome
{
    Deleted,
    NotDeleted, // nothing changed; failure() says why
    NotSaved,   // nothing changed: a copy (failure() names the file) could not be written
    Unfinished, // the team is deleted in part; start-up finishes it
};

struct Result
{
    Outcome outcome = Outcome::NotDeleted;
    QString failure;
    // Deleted, but a folder set aside could not be removed (said, not fatal).
    QString leftOver;
};

// Deletes team `team` of `names` (the list as Assignto.txt holds it) in the
// year trees given, with the slip files' new contents prepared. The caller
// has settled any change left pending (ChangeJournal::Settle) before it
// read the list and the records, and checked that the team has no work from
// today on.
Result Delete(Program& program, const QStringList& years, int team, const QStringList& names,
              const TeamSlipRecords& records);

// The journal's kind of a team delete, and its repair (ChangeKinds.cpp).
inline const QString kKind = QStringLiteral("TeamDelete");
// A team delete renumbers every team folder and every slip file, so it
// guards everything (its kind registers no guard).
ChangeJournal::Outcome Repair(Program& program, const ChangeJournal::Entry& entry);
// What the setup writes when it saves the team list: Assignto.txt.
ChangeJournal::Guarded TeamList();

// Start-up, after the journal's repair: copies left beside the files by a
// delete that stopped before its journal are removed (its files are
// untouched). False when one could not be.
bool RemoveLeftCopies(CommonDiskRoutines& disk);

// Start-up, after the journal's repair: the folders set aside by a finished
// delete whose removal failed ("Deleted Team#k" in any year tree) are tried
// again, unless a journal is pending or damaged. One that still cannot be
// removed stays, as it was said at the delete; nothing reads it.
void RemoveSetAsideFolders(CommonDiskRoutines& disk);

} // namespace TeamDeletion
