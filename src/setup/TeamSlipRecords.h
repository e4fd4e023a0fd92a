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
// The new contents are made first and written only when asked, so the
// rewrite can go together with the folder work: prepare() reads and checks,
// write() replaces the files, undo() puts them back, finish() drops the
// backup copies that still hold the old numbers.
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

    // Replaces the files whose records change. On a failure the files
    // already replaced are put back and failure() names the file.
    bool write();
    // Puts back every file write() replaced.
    void undo();
    // Removes the backup copies of the replaced files.
    void finish();

    const QString& failure() const { return m_failure; }

    // The record's Team field set to the number, as the slip files write it
    // (the digits, then blanks to the field's width).
    static void setTeam(QByteArray& records, qsizetype at, int team);

private:
    struct File
    {
        QString name;
        QByteArray before;
        QByteArray after;
        bool written = false;
    };

    CommonDiskRoutines& m_disk;
    int m_team;
    QDate m_today;
    std::vector<File> m_files;
    QString m_bookedFile;
    QString m_failure;
};
