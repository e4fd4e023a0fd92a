/*
 * Finds and plans the folder work of a team delete across the year trees under the program folder.
 * Names here are program-relative and start with a slash; they go through the disk's Resolve
 * before the file system sees them. planDeletion checks every year's folder of the deleted team,
 * then orders the renames that set that folder aside and move each later team down by one. stateOf
 * tells from the folders alone whether one rename took place, which the delete's journal repair
 * relies on, and removeAside clears a set-aside folder. scheduleYears and bookedDayFile find the
 * year trees from a given year on and the first day file in them that still holds work.
 */
#include "foundation/TeamFolders.h"

#include "foundation/CommonDiskRoutines.h"
#include "foundation/TeamDayStore.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace TeamFolders {

namespace {

bool isFolder(const CommonDiskRoutines& disk, const QString& name)
{
    return QFileInfo(disk.Resolve(name)).isDir();
}

bool exists(const CommonDiskRoutines& disk, const QString& name)
{
    return QFileInfo::exists(disk.Resolve(name));
}

} // namespace

// Drops the leading slash and turns slashes into backslashes for messages: "/Team#3/12.txt" shows
// as "Team#3\12.txt".
QString shown(const QString& name)
{
    QString out = name.mid(1);
    out.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return out;
}

QString teamFolder(const QString& year, int team)
{
    return QStringLiteral("/") + year + QStringLiteral("/Team#") + QString::number(team);
}

QStringList scheduleYears(const CommonDiskRoutines& disk, const QString& year)
{
    static const QRegularExpression fourDigits(QStringLiteral("^\\d{4}$"));
    // A year text that is not a number gives 0 here, so every four-digit folder is kept.
    const int first = year.toInt();
    std::vector<int> years;
    const QStringList entries =
        QDir(disk.programFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries)
        if (fourDigits.match(entry).hasMatch() && entry.toInt() >= first)
            years.push_back(entry.toInt());
    // Sorted as numbers, so the trees come oldest first whatever order the folder listing gives.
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
        for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            const QRegularExpressionMatch match = dayFile.match(entry);
            if (!match.hasMatch())
                continue;
            // Day n of a file name lies n-1 days after the first of January of its year: day 32
            // falls 31 days in. Days before today are skipped, so past work never blocks a delete.
            if (newYear.addDays(match.captured(1).toInt() - 1) < today)
                continue;
            const QString path = dir.filePath(entry);
            const QString name = shown(folder + QLatin1Char('/') + entry);
            // A file that cannot be read counts as booked. So does one that ReadDaySchedule cannot
            // read, because UnreadableDay has no free slot. The first booked file found is the
            // answer.
            if (!QFileInfo(path).isReadable())
                return name;
            const auto slots = DarivadiradUniqueRoutines::ReadDaySchedule(path).value_or(
                DarivadiradUniqueRoutines::UnreadableDay());
            for (const QString& slot : slots)
                if (slot != DarivadiradUniqueRoutines::kFreeSlot)
                    return name;
        }
    }
    // Empty when no day from today on holds anything but free slots.
    return {};
}

namespace {

bool removable(const CommonDiskRoutines& disk, const QString& folder, QString* failure)
{
    const QDir dir(disk.Resolve(folder));
    // Hidden and system subfolders count too: removeAside only deletes files before removing the
    // folder, so a folder with any subfolder is refused.
    const bool onlyFiles =
        dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System).isEmpty();
    if (onlyFiles && QFileInfo(dir.path()).isWritable())
        return true;
    *failure = QStringLiteral("The folder ") + shown(folder) +
               QStringLiteral(" cannot be removed (it holds a folder of its own or is "
                              "write-protected).");
    return false;
}

// A name no team folder can have and no earlier run left behind.
QString asideName(const CommonDiskRoutines& disk, const QString& year, int team)
{
    const QString base =
        QStringLiteral("/") + year + QStringLiteral("/Deleted Team#") + QString::number(team);
    QString name = base;
    // Tries "Deleted Team#3", then "Deleted Team#3 2", "Deleted Team#3 3" and so on, until no
    // entry on the disk has the name.
    for (int n = 2; exists(disk, name); ++n)
        name = base + QLatin1Char(' ') + QString::number(n);
    return name;
}

} // namespace

std::optional<std::vector<Rename>> planDeletion(const CommonDiskRoutines& disk,
                                                const QStringList& years, int team, int teams,
                                                QString* failure)
{
    // Every year is checked before any rename is planned, so a refusal leaves no partial plan.
    for (const QString& year : years) {
        const QString folder = teamFolder(year, team);
        if (isFolder(disk, folder) && !removable(disk, folder, failure))
            return std::nullopt;
    }
    std::vector<Rename> renames;
    for (const QString& year : years) {
        const QString folder = teamFolder(year, team);
        if (isFolder(disk, folder))
            renames.push_back({folder, asideName(disk, year, team), true});
        // Later teams move down in ascending order: Team#4 to Team#3 only after Team#3 was set
        // aside, then Team#5 to Team#4. A missing later folder is skipped, and the next one's
        // target is then simply free.
        for (int j = team + 1; j <= teams; ++j) {
            const QString from = teamFolder(year, j);
            if (isFolder(disk, from))
                renames.push_back({from, teamFolder(year, j - 1), false});
        }
    }
    // Each name a rename goes to is free by its turn: the one before it in
    // the tree has just left it, or nothing was there.
    QSet<QString> left;
    for (const Rename& rename : renames) {
        const QString to = disk.Resolve(rename.to);
        // A dangling link is not counted by QFileInfo::exists but would still block the rename,
        // hence the isSymLink check. Names are compared resolved, as the disk will see them.
        if (!left.contains(to) && (QFileInfo::exists(to) || QFileInfo(to).isSymLink())) {
            *failure = QStringLiteral("The folder ") + shown(rename.from) +
                       QStringLiteral(" cannot be renamed to ") + shown(rename.to) +
                       QStringLiteral(" (something of that name is in the way).");
            return std::nullopt;
        }
        left.insert(disk.Resolve(rename.from));
    }
    return renames;
}

RenameState stateOf(const CommonDiskRoutines& disk, const Rename& rename)
{
    const bool from = isFolder(disk, rename.from);
    const bool to = isFolder(disk, rename.to);
    // Done only when the new name alone is a folder. NotDone when the old name is a folder and
    // nothing holds the new one. Both present, or neither, is Unknown.
    if (to && !from)
        return RenameState::Done;
    if (from && !exists(disk, rename.to))
        return RenameState::NotDone;
    return RenameState::Unknown;
}

bool removeAside(CommonDiskRoutines& disk, const QString& folder)
{
    // Nothing there counts as removed, so a retry after a removal that already succeeded returns
    // true.
    if (!exists(disk, folder))
        return true;
    return disk.KillFile(folder + QStringLiteral("/*.*")) && disk.RemoveFolder(folder);
}

} // namespace TeamFolders
