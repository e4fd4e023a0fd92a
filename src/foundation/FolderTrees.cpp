#include "foundation/FolderTrees.h"

#include "foundation/CrashPoints.h"
#include "foundation/ParallelShares.h"
#include "foundation/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// How many sub-folders each folder of one parent holds, answered from the
// folders' link counts without listing them. Most POSIX file systems give a
// folder two links plus one per sub-folder; where a folder that looks
// complete does not add up that way when it is listed (some file systems
// report 1, or count no sub-folders), no count is answered.
class SubfolderCounts
{
public:
    // Takes the names from names() and looks at them; in the background,
    // on threads of their own (the first one gets the names), so that the
    // calling thread may go on with other work until it asks for the counts.
    SubfolderCounts(const QString& path, std::function<QStringList()> names, bool inBackground)
    {
#ifdef Q_OS_UNIX
        m_path = QFile::encodeName(path);
        m_dir = ::opendir(m_path.constData());
#else
        Q_UNUSED(path);
#endif
        auto look = [this, names = std::move(names)] {
            m_names = names();
            m_counts.assign(size_t(m_names.size()), kUnknown);
#ifdef Q_OS_UNIX
            if (m_dir)
                ParallelShares::run(m_names.size(), 250, [this](qsizetype from, qsizetype to) {
                    // A handle of its own: calls through one shared handle
                    // from several threads contend for it.
                    const int own = ::open(m_path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
                    const int dir = own >= 0 ? own : ::dirfd(m_dir);
                    for (qsizetype i = from; i < to; ++i) {
                        // at(): read only, never a detach shared by the threads.
                        const QString& name = m_names.at(i);
                        if (isOneEntryName(name))
                            m_counts[size_t(i)] = countOf(dir, QFile::encodeName(name));
                    }
                    if (own >= 0)
                        ::close(own);
                });
#endif
        };
        if (inBackground) {
            try {
                m_leader = std::thread(std::move(look));
                return;
            } catch (const std::system_error&) {
                // No thread to be had: the look is made here and now.
            }
        }
        look();
    }

    ~SubfolderCounts()
    {
        waitForLook();
#ifdef Q_OS_UNIX
        if (m_dir)
            ::closedir(m_dir);
#endif
    }

    SubfolderCounts(const SubfolderCounts&) = delete;
    SubfolderCounts& operator=(const SubfolderCounts&) = delete;

    void waitForLook()
    {
        if (m_leader.joinable())
            m_leader.join();
    }

    // The names looked at, once the look is done.
    const QStringList& names()
    {
        waitForLook();
        return m_names;
    }

    // Waits for the status calls, then for each name the sub-folders in the
    // entry it resolves to (its own spelling, else the first spelling that
    // differs only in letter case, as the name resolver chooses); -1 where
    // that is not a plain folder, the name is not one entry name, or counts
    // are not known. A folder with the expected count is listed once to see
    // that the count means sub-folders.
    std::vector<qint64> subfolderCounts(qint64 expected)
    {
        waitForLook();
#ifdef Q_OS_UNIX
        if (!m_dir)
            return m_counts;
        std::vector<qint64> counts = m_counts;
        const QStringList& names = m_names;
        const auto sample = std::find(counts.begin(), counts.end(), expected);
        const bool counted =
            sample != counts.end() &&
            countsSubfolders(QFile::encodeName(names[sample - counts.begin()]), expected);
        // Names not found in their own spelling may be there in another;
        // those in none are absent, whatever the file system counts.
        for (qsizetype i = 0; i < names.size(); ++i) {
            qint64& count = counts[size_t(i)];
            if (count >= 0 && !counted)
                count = kUnknown;
            if (count != kMissing)
                continue;
            const QString spelling = otherSpelling(names[i]);
            if (spelling.isEmpty()) {
                count = kAbsent;
                continue;
            }
            count = counted ? countOf(::dirfd(m_dir), QFile::encodeName(spelling)) : kUnknown;
            if (count == kMissing)
                count = kUnknown;
        }
        return counts;
#else
        Q_UNUSED(expected);
        return m_counts;
#endif
    }

    // Not a plain folder, or its sub-folders are not counted.
    static constexpr qint64 kUnknown = -1;
    // No entry of that name in any letter case when the parent was looked at.
    static constexpr qint64 kAbsent = -3;

private:
    static constexpr qint64 kMissing = -2;

    static bool isOneEntryName(const QString& name)
    {
        return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') &&
               !name.contains(u'\\');
    }

#ifdef Q_OS_UNIX
    static bool isDotOrDotDot(const char* name)
    {
        return name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0));
    }

    // The sub-folders of the entry, kMissing when there is none, kUnknown
    // when it is not a plain folder.
    static qint64 countOf(int dir, const QByteArray& entry)
    {
        struct stat info;
        if (::fstatat(dir, entry.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
            return errno == ENOENT ? kMissing : kUnknown;
        if (!S_ISDIR(info.st_mode) || info.st_nlink < 2)
            return kUnknown;
        return qint64(info.st_nlink) - 2;
    }

    // Whether the folder's link count is two plus the sub-folders its
    // listing shows, and those are as many as expected: the file system then
    // counts sub-folders, and the counts of its other folders mean the same.
    bool countsSubfolders(const QByteArray& entry, qint64 expected) const
    {
        const int fd = ::openat(::dirfd(m_dir), entry.constData(),
                                O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            return false;
        struct stat own;
        if (::fstat(fd, &own) != 0) {
            ::close(fd);
            return false;
        }
        DIR* folder = ::fdopendir(fd);
        if (!folder) {
            ::close(fd);
            return false;
        }
        qint64 folders = 0;
        while (const dirent* entry = ::readdir(folder)) {
            if (isDotOrDotDot(entry->d_name))
                continue;
            bool isFolder = entry->d_type == DT_DIR;
            if (entry->d_type == DT_UNKNOWN) {
                struct stat info;
                isFolder = ::fstatat(fd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
                           S_ISDIR(info.st_mode);
            }
            if (isFolder)
                ++folders;
        }
        ::closedir(folder);
        // The count was read before the listing: a folder made or removed
        // meanwhile shows as a count that does not add up, and nothing is
        // trusted.
        return folders == expected && qint64(own.st_nlink) == folders + 2;
    }

    // The first spelling in plain order of an entry that differs from the
    // name only in letter case, or empty. The parent is listed the first
    // time it is needed.
    QString otherSpelling(const QString& name)
    {
        if (!m_listed) {
            m_listed = true;
            ::rewinddir(m_dir);
            while (const dirent* entry = ::readdir(m_dir)) {
                if (isDotOrDotDot(entry->d_name))
                    continue;
                const QString spelling = QFile::decodeName(entry->d_name);
                QString& kept = m_folded[spelling.toCaseFolded()];
                if (kept.isEmpty() || spelling < kept)
                    kept = spelling;
            }
        }
        return m_folded.value(name.toCaseFolded());
    }

    QByteArray m_path;
    DIR* m_dir = nullptr;
    bool m_listed = false;
    QHash<QString, QString> m_folded;
#endif
    std::thread m_leader;
    QStringList m_names;
    std::vector<qint64> m_counts;
};

// Pushes everything written to the file system that holds the folder down to
// the disk in one call (Linux); elsewhere the folder itself.
void syncFileSystemOf(const QString& folder)
{
#if defined(Q_OS_LINUX)
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::syncfs(fd);
        ::close(fd);
    }
#else
    SafeFile::syncFolder(folder);
#endif
}

} // namespace

struct PendingFolderTrees::Look
{
    bool parentMade = false;
    bool finished = false;
    bool allMade = false;
    QString base;
    QString resolvedBase;
    QStringList subfolders;
    std::unique_ptr<SubfolderCounts> counts;
};

PendingFolderTrees::PendingFolderTrees(CommonDiskRoutines& disk, const QString& parent,
                                       std::function<QStringList()> names,
                                       const QStringList& subfolders, bool inBackground)
    : m_disk(disk), m_look(std::make_unique<Look>())
{
    Look& look = *m_look;
    look.parentMade = disk.MakeAppFolder(parent);
    if (!look.parentMade)
        return;
    look.base = parent.endsWith(u'/') || parent.endsWith(u'\\') ? parent.chopped(1) : parent;
    look.resolvedBase = disk.Resolve(look.base);
    look.subfolders = subfolders;
    look.counts =
        std::make_unique<SubfolderCounts>(look.resolvedBase, std::move(names), inBackground);
}

PendingFolderTrees::~PendingFolderTrees() = default;

std::unique_ptr<PendingFolderTrees> BeginAppFolderTrees(CommonDiskRoutines& disk,
                                                        const QString& parent,
                                                        std::function<QStringList()> names,
                                                        const QStringList& subfolders)
{
    return std::unique_ptr<PendingFolderTrees>(
        new PendingFolderTrees(disk, parent, std::move(names), subfolders, true));
}

bool MakeAppFolderTrees(CommonDiskRoutines& disk, const QString& parent, const QStringList& names,
                        const QStringList& subfolders)
{
    return PendingFolderTrees(
               disk, parent, [names] { return names; }, subfolders, false)
        .finish();
}

bool PendingFolderTrees::finish()
{
    Look& look = *m_look;
    if (!look.parentMade || look.finished)
        return look.parentMade && look.allMade;
    look.finished = true;
    const QString& base = look.base;
    const QString& resolvedBase = look.resolvedBase;
    const QStringList& subfolders = look.subfolders;
    const QStringList& names = look.counts->names();
    const std::vector<qint64> counts = look.counts->subfolderCounts(subfolders.size());
    // Names made here without the resolver, in their case-folded form: one
    // that differs only in letter case is the same folder.
    QSet<QString> madeHere;
    bool listingStale = false;
    bool madeAny = false;
    bool allMade = true;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString& name = names[i];
        // A count of exactly the sub-folders asked for: nothing to make. Any
        // other count (one missing, or folders of another kind beside them)
        // is looked at name by name.
        if (counts[size_t(i)] == subfolders.size())
            continue;
        // A name that was not there at all is made whole, a folder at a time,
        // as a plain script would; anything in the way leaves the rest to the
        // look at each name below.
        if (counts[size_t(i)] == SubfolderCounts::kAbsent &&
            !madeHere.contains(name.toCaseFolded())) {
            const QString folder = resolvedBase + u'/' + name;
            bool made = !CrashPoints::failure("make folder", folder) && QDir().mkdir(folder);
            listingStale = listingStale || made;
            madeAny = madeAny || made;
            for (qsizetype f = 0; made && f < subfolders.size(); ++f) {
                const QString subfolder = folder + u'/' + subfolders[f];
                made = !CrashPoints::failure("make folder", subfolder) && QDir().mkdir(subfolder);
            }
            if (made) {
                madeHere.insert(name.toCaseFolded());
                continue;
            }
        }
        if (listingStale) {
            // The resolver's listing of the parent lacks what was made above.
            m_disk.NoteFolderChanged(resolvedBase);
            listingStale = false;
        }
        const QString folder = name.isEmpty() ? base : base + u'/' + name;
        allMade = m_disk.MakeAppFolder(folder) && allMade;
        for (const QString& subfolder : subfolders)
            allMade = m_disk.MakeAppFolder(folder + u'/' + subfolder) && allMade;
    }
    if (listingStale)
        m_disk.NoteFolderChanged(resolvedBase);
    // Thousands of folders are pushed to the disk in one call, not a folder
    // sync each.
    if (madeAny)
        syncFileSystemOf(resolvedBase);
    look.counts.reset();
    look.allMade = allMade;
    return allMade;
}
