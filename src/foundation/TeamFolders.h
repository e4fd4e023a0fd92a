#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class CommonDiskRoutines;

// The team folders of the schedule trees, "<year>/Team#<n>" in the program
// folder. A team's number is its line in Assignto.txt, so deleting team k
// moves every later team's folder down by one; that must happen in every
// year tree that exists (from day 121 next year's tree exists too) and
// completely, or bookings end up under another team.
namespace TeamFolders {

// "/<year>/Team#<n>".
QString teamFolder(const QString& year, int team);

// The year trees from `year` on that exist: `year` itself and every later
// four-digit folder, in increasing order.
QStringList scheduleYears(const CommonDiskRoutines& disk, const QString& year);

// The first day file of the team in the given year trees that is dated
// `today` or later and holds a booking (a slot that is not free), as the user
// reads its name ("2027\\Team#2\\20.txt"); empty when there is none. A day
// file that cannot be read counts as booked: its bookings would be lost.
QString bookedDayFile(const CommonDiskRoutines& disk, const QStringList& years, int team,
                      QDate today);

// One folder rename of a team delete, by relative names ("/2027/Team#3").
struct Rename
{
    QString from, to;
    bool aside = false; // the deleted team's folder, moved aside to be removed
};

// The renames that delete team k of `teams` in the given year trees, in
// their order: in each tree the Team#k folder moved aside under a name no
// team uses, then Team#(k+1) .. Team#teams down by one; a missing folder is
// skipped. Checked before anything changes: every Team#k folder can be
// removed (files only, no folder inside) and no name a rename goes to is
// taken. nullopt, with failure() naming the folder, when one is not so.
std::optional<std::vector<Rename>> planDeletion(const CommonDiskRoutines& disk,
                                                const QStringList& years, int team, int teams,
                                                QString* failure);

// Where a rename stands, by what the two names hold now.
enum class RenameState
{
    Done,    // only the new name is there
    NotDone, // only the old name is there
    Unknown, // both or neither: something else changed the folders
};
RenameState stateOf(const CommonDiskRoutines& disk, const Rename& rename);

// A folder set aside, removed with its day files. True when it is gone.
bool removeAside(CommonDiskRoutines& disk, const QString& folder);

// How the user reads a folder's name: "2027\Team#2".
QString shown(const QString& name);

} // namespace TeamFolders
