#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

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

// Deleting team k of `teams` in the given year trees, in steps that can be
// undone until finish():
// - apply() checks that every Team#k folder can be removed (files only, no
//   folder inside), moves it aside under a name no team uses, then renames
//   Team#(k+1) .. Team#teams down by one. A missing folder is skipped. On any
//   failure everything done is put back and failure() names the folder.
// - undo() puts every folder back as it was before apply().
// - finish() removes the folders moved aside, with their day files.
class Deletion
{
public:
    Deletion(CommonDiskRoutines& disk, QStringList years, int team, int teams);

    bool apply();
    void undo();
    bool finish();

    const QString& failure() const { return m_failure; }

private:
    struct Rename
    {
        QString from, to; // relative names
    };
    bool rename(const QString& from, const QString& to);
    bool removable(const QString& folder);
    QString asideName(const QString& year) const;

    CommonDiskRoutines& m_disk;
    QStringList m_years;
    int m_team;
    int m_teams;
    std::vector<Rename> m_done;
    QStringList m_aside;
    QString m_failure;
};

} // namespace TeamFolders
