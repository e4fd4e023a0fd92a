#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

#include <vector>

class CommonDiskRoutines;

// The Team fields of the slip files after team k is deleted. A record names
// its team by number, and the numbers of the later teams move down by one, so
// every record of a later team moves with them. The deleted team's own
// records (its past work, kept for the history) get team "0", which names no
// team: left as they were they would count as the work of whichever team
// takes the number next.
//
// The new contents are made first and stored by the team delete
// (TeamDeletion.h) as one change with the folder renames.
class TeamSlipRecords
{
public:
    TeamSlipRecords(CommonDiskRoutines& disk, int team, QDate today);

    // Reads every slip file there is (a missing one is first put back from
    // the Backup folder) and makes its new content. False, with failure()
    // naming the file, when one cannot be read.
    bool prepare();
    // After prepare(): the first of Slips.txt, Meetings.txt and
    // UnscheduledSlips.txt holding a record of the team dated today or later,
    // or with a date that cannot be read; empty when the team has none.
    const QString& bookedFile() const { return m_bookedFile; }

    struct File
    {
        QString name;
        QByteArray before;
        QByteArray after;
    };
    // After prepare(): the files whose records change, with their contents
    // as read and as they become.
    const std::vector<File>& files() const { return m_files; }

    const QString& failure() const { return m_failure; }

    // The records of a slip file with the team numbers of the delete of
    // `team`: that team's records get 0, every later team's one less.
    static QByteArray renumbered(const QByteArray& records, int team);

    // The record's Team field set to the number, as the slip files write it
    // (the digits, then blanks to the field's width).
    static void setTeam(QByteArray& records, qsizetype at, int team);

private:
    CommonDiskRoutines& m_disk;
    int m_team;
    QDate m_today;
    std::vector<File> m_files;
    QString m_bookedFile;
    QString m_failure;
};
