/*
 * Handles the per-year team folders under the program folder. It builds their relative names,
 * finds the year trees from a given year on, and looks for a current or future day file of a team
 * that still holds a booking. It deletes a team by renaming folders. Deletion logs every rename,
 * so undo() can roll back apply() until finish() removes the folders set aside. failure() gives a
 * readable message naming the folder that stopped the last step.
 */
#include "setup/TeamFolders.h"

#include "foundation/CommonDiskRoutines.h"
#include "foundation/TeamDayStore.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace TeamFolders {

namespace {

bool isFolder(const CommonDiskRoutines& disk, const QString& name)
{
    // Names are relative to the program folder and go through disk.Resolve before the file system
    // sees them.
    return QFileInfo(disk.Resolve(name)).isDir();
}

bool exists(const CommonDiskRoutines& disk, const QString& name)
{
    return QFileInfo::exists(disk.Resolve(name));
}

// How the user reads a folder's name: "2027\Team#2".
QString shown(const QString& name)
{
    // Drops the leading slash and turns slashes into backslashes, so "/2027/Team#2" becomes
    // "2027\Team#2".
    QString out = name.mid(1);
    out.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return out;
}

} // namespace

QString teamFolder(const QString& year, int team)
{
    // For example, year "2027" and team 2 give "/2027/Team#2".
    return QStringLiteral("/") + year + QStringLiteral("/Team#") + QString::number(team);
}

QStringList scheduleYears(const CommonDiskRoutines& disk, const QString& year)
{
    // Only folders named by exactly four digits count, compared as numbers with `year`. For year
    // "2027", "2026" and "backup" are both left out; a `year` that is not a number becomes 0, so
    // every four-digit folder counts.
    static const QRegularExpression fourDigits(QStringLiteral("^\\d{4}$"));
    const int first = year.toInt();
    std::vector<int> years;
    const QStringList entries =
        QDir(disk.programFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries)
        if (fourDigits.match(entry).hasMatch() && entry.toInt() >= first)
            years.push_back(entry.toInt());
    std::sort(years.begin(), years.end());
    QStringList out;
    for (int y : years)
        out.append(QString::number(y));
    return out;
}

QString bookedDayFile(const CommonDiskRoutines& disk, const QStringList& years, int team,
                      QDate today)
{
    static const QRegularExpression dayFile(QStringLiteral("^(\\d{1,3})\\.txt$"),
                                            QRegularExpression::CaseInsensitiveOption);
    for (const QString& year : years) {
        const QString folder = teamFolder(year, team);
        const QDir dir(disk.Resolve(folder));
        const QDate newYear(year.toInt(), 1, 1);
        // Hidden and system files are listed too, so a day file is not passed over because of its
        // attributes.
        for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            const QRegularExpressionMatch match = dayFile.match(entry);
            if (!match.hasMatch())
                continue;
            // Day file n is the n-th day of its year: in "2027", "20.txt" is 20 January 2027, and
            // it is skipped when that date is before today.
            if (newYear.addDays(match.captured(1).toInt() - 1) < today)
                continue;
            const QString path = dir.filePath(entry);
            const QString name = shown(folder + QLatin1Char('/') + entry);
            if (!QFileInfo(path).isReadable())
                return name;
            const auto slots = DarivadiradUniqueRoutines::ReadDaySchedule(path);
            for (const QString& slot : slots)
                if (slot != DarivadiradUniqueRoutines::kFreeSlot)
                    return name;
        }
    }
    return {};
}

Deletion::Deletion(CommonDiskRoutines& disk, QStringList years, int team, int teams)
    : m_disk(disk), m_years(std::move(years)), m_team(team), m_teams(teams)
{}

bool Deletion::removable(const QString& folder)
{
    const QDir dir(m_disk.Resolve(folder));
    // Hidden and system subfolders count too, because finish() can only remove a folder that holds
    // files alone.
    const bool onlyFiles =
        dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System).isEmpty();
    if (onlyFiles && QFileInfo(dir.path()).isWritable())
        return true;
    m_failure = QStringLiteral("The folder ") + shown(folder) +
                QStringLiteral(" cannot be removed (it holds a folder of its own or is "
                               "write-protected).");
    return false;
}

QString Deletion::asideName(const QString& year) const
{
    // A name no team folder can have and no earlier run left behind.
    const QString base =
        QStringLiteral("/") + year + QStringLiteral("/Deleted Team#") + QString::number(m_team);
    QString name = base;
    // If "Deleted Team#3" is left over from an earlier run, the next names tried are "Deleted
    // Team#3 2", then "Deleted Team#3 3", and so on.
    for (int n = 2; exists(m_disk, name); ++n)
        name = base + QLatin1Char(' ') + QString::number(n);
    return name;
}

bool Deletion::rename(const QString& from, const QString& to)
{
    // Refusing an existing target keeps a folder from being moved into or over another one. Only
    // successful renames enter m_done, so undo() reverses exactly what happened.
    if (exists(m_disk, to) || !QDir().rename(m_disk.Resolve(from), m_disk.Resolve(to))) {
        m_failure = QStringLiteral("The folder ") + shown(from) +
                    QStringLiteral(" cannot be renamed to ") + shown(to) +
                    QStringLiteral(" (something of that name is in the way).");
        return false;
    }
    m_done.push_back({from, to});
    return true;
}

bool Deletion::apply()
{
    m_done.clear();
    m_aside.clear();
    m_failure.clear();
    for (const QString& year : m_years) {
        const QString folder = teamFolder(year, m_team);
        // This first pass changes nothing on disk, so a folder that cannot be removed stops the
        // deletion with every folder as it was.
        if (isFolder(m_disk, folder) && !removable(folder))
            return false;
    }
    for (const QString& year : m_years) {
        const QString folder = teamFolder(year, m_team);
        if (isFolder(m_disk, folder)) {
            const QString aside = asideName(year);
            if (!rename(folder, aside)) {
                undo();
                return false;
            }
            m_aside.append(aside);
        }
        // The renames go in ascending order because each one frees the name the next one needs.
        // Deleting team 2 of 4 moves Team#2 aside, then Team#3 to Team#2, then Team#4 to Team#3.
        for (int j = m_team + 1; j <= m_teams; ++j) {
            const QString from = teamFolder(year, j);
            if (!isFolder(m_disk, from))
                continue;
            if (!rename(from, teamFolder(year, j - 1))) {
                undo();
                return false;
            }
        }
    }
    return true;
}

void Deletion::undo()
{
    // Folders move back in reverse order, so each former name is free again when its folder
    // returns; a rename back that fails is not reported.
    for (auto it = m_done.rbegin(); it != m_done.rend(); ++it)
        QDir().rename(m_disk.Resolve(it->to), m_disk.Resolve(it->from));
    m_done.clear();
    m_aside.clear();
}

bool Deletion::finish()
{
    bool removed = true;
    for (const QString& aside : std::as_const(m_aside)) {
        // After a failure the loop goes on with the other folders, so m_failure names the last
        // folder that could not be removed.
        if (!m_disk.KillFile(aside + QStringLiteral("/*.*")) ||
            !QDir().rmdir(m_disk.Resolve(aside))) {
            removed = false;
            m_failure = QStringLiteral("The folder ") + shown(aside) +
                        QStringLiteral(" could not be removed; it holds only the deleted "
                                       "team's old day files and may be deleted by hand.");
        }
    }
    // Clearing the log means an undo() after finish() changes nothing.
    m_done.clear();
    m_aside.clear();
    return removed;
}

} // namespace TeamFolders
