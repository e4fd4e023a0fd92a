#include "foundation/CommonDiskRoutines.h"

#include "foundation/CrashPoints.h"
#include "foundation/Crc32.h"
#include "foundation/ParallelShares.h"
#include "foundation/PlainLines.h"
#include "foundation/ProgramName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <thread>
#include <vector>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

bool isSeparator(QChar c)
{
    return c == u'/' || c == u'\\';
}

// The old file system's wildcards: "*" any run of characters, "?" any one,
// letter case ignored, and a pattern ending in ".*" also matches a name
// without any dot (so "*.*" matches every file).
bool matchesWildcard(QStringView name, QStringView pattern)
{
    if (pattern.endsWith(u".*") && !name.contains(u'.'))
        pattern.chop(2);
    qsizetype n = 0;
    qsizetype p = 0;
    qsizetype starP = -1;
    qsizetype starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == u'*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() &&
                   (pattern[p] == u'?' || pattern[p].toCaseFolded() == name[n].toCaseFolded())) {
            ++p;
            ++n;
        } else if (starP >= 0) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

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

CommonDiskRoutines::CommonDiskRoutines(QString programFolder)
    : m_folder(std::move(programFolder)), m_resolver(m_folder)
{}

QString CommonDiskRoutines::Resolve(const QString& name) const
{
    return m_resolver.resolve(name);
}

QString CommonDiskRoutines::Resolve(const QString& name, PathResolver::Entry& entry) const
{
    return m_resolver.resolve(name, &entry);
}

QString CommonDiskRoutines::BackupName(const QString& name)
{
    const QString backup = QString::fromLatin1(kBackupFolder);
    return !name.isEmpty() && isSeparator(name[0]) ? backup + name : backup + u'/' + name;
}

bool CommonDiskRoutines::FileIsPresent(const QString& name) const
{
    PathResolver::Entry entry;
    Resolve(name, entry);
    return entry.isFile;
}

bool CommonDiskRoutines::FileExists(const QString& name)
{
    PathResolver::Entry entry;
    const QString path = Resolve(name, entry);
    if (entry.isFile)
        return true;
    if (entry.exists) // a folder, which no copy may replace
        return false;
    const QString backup = Resolve(BackupName(name));
    if (!QFileInfo(backup).isFile())
        return false;
    const bool restored = SafeFile::copy(backup, path);
    m_resolver.noteChanged(path);
    return restored;
}

qint64 CommonDiskRoutines::RecordCount(const QString& name, int length)
{
    PathResolver::Entry entry;
    Resolve(name, entry);
    if (entry.isFile)
        return RecordFile::countFor(entry.size, length);
    if (!FileExists(name))
        return 0;
    return RecordFile::countFor(QFileInfo(Resolve(name)).size(), length);
}

bool CommonDiskRoutines::DeleteFileAndBackup(const QString& name)
{
    // The file stays while its copy does: with the file gone, the copy would
    // come back in its place at the next look.
    return KillFile(BackupName(name)) && KillFile(name);
}

qint64 CommonDiskRoutines::FileSize(const QString& name) const
{
    const QFileInfo info(Resolve(name));
    return info.isFile() ? info.size() : 0;
}

bool CommonDiskRoutines::KillFile(const QString& name)
{
    qsizetype split = name.size() - 1;
    while (split >= 0 && !isSeparator(name[split]))
        --split;
    const QString pattern = name.mid(split + 1);
    if (pattern.isEmpty())
        return true;

    if (!pattern.contains(u'*') && !pattern.contains(u'?')) {
        const QString path = Resolve(name);
        if (!QFileInfo(path).isFile())
            return true;
        if (CrashPoints::failure("remove", path))
            return false;
        const bool removed = QFile::remove(path);
        m_resolver.noteChanged(path);
        if (removed) {
            // A later step may rely on the file being gone, a power cut too.
            SafeFile::syncFolder(QFileInfo(path).absolutePath());
            CrashPoints::reached("removed", path);
        }
        return removed;
    }

    const QDir folder(Resolve(name.left(qMax<qsizetype>(split, 0))));
    bool allGone = true;
    bool anyGone = false;
    const QStringList files =
        folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& file : files) {
        if (!matchesWildcard(file, pattern))
            continue;
        if (!CrashPoints::failure("remove", file) && QFile::remove(folder.filePath(file))) {
            anyGone = true;
            CrashPoints::reached("removed", file);
        } else {
            allGone = false;
        }
    }
    if (anyGone)
        SafeFile::syncFolder(folder.path());
    m_resolver.noteChanged(folder.filePath(QStringLiteral("*")));
    return allGone;
}

bool CommonDiskRoutines::MakeAppFolder(const QString& path)
{
    const QString resolved = Resolve(path);
    if (QFileInfo(resolved).isDir())
        return true;
    // The folders missing on the way, made one at a time from the top, each
    // pushed to the disk in its parent: what is written into the last one
    // must not lose its folder in a power cut.
    QStringList missing;
    for (QString folder = QDir::cleanPath(resolved); !folder.isEmpty();) {
        const QFileInfo info(folder);
        if (info.isDir())
            break;
        missing.prepend(folder);
        const QString parent = info.absolutePath();
        if (parent == folder)
            break;
        folder = parent;
    }
    for (const QString& folder : std::as_const(missing)) {
        if (CrashPoints::failure("make folder", folder))
            return false;
        if (!QDir().mkdir(folder) && !QFileInfo(folder).isDir())
            return false;
        SafeFile::syncFolder(QFileInfo(folder).absolutePath());
    }
    m_resolver.noteMadeFolder(resolved);
    return true;
}

struct CommonDiskRoutines::PendingFolderTrees::Look
{
    bool parentMade = false;
    bool finished = false;
    bool allMade = false;
    QString base;
    QString resolvedBase;
    QStringList subfolders;
    std::unique_ptr<SubfolderCounts> counts;
};

CommonDiskRoutines::PendingFolderTrees::PendingFolderTrees(CommonDiskRoutines& disk,
                                                           std::unique_ptr<Look> look)
    : m_disk(disk), m_look(std::move(look))
{}

CommonDiskRoutines::PendingFolderTrees::~PendingFolderTrees() = default;

std::unique_ptr<CommonDiskRoutines::PendingFolderTrees>
CommonDiskRoutines::BeginAppFolderTrees(const QString& parent, std::function<QStringList()> names,
                                        const QStringList& subfolders)
{
    return beginAppFolderTrees(parent, std::move(names), subfolders, true);
}

std::unique_ptr<CommonDiskRoutines::PendingFolderTrees>
CommonDiskRoutines::beginAppFolderTrees(const QString& parent, std::function<QStringList()> names,
                                        const QStringList& subfolders, bool inBackground)
{
    auto look = std::make_unique<PendingFolderTrees::Look>();
    look->parentMade = MakeAppFolder(parent);
    if (look->parentMade) {
        look->base = parent.endsWith(u'/') || parent.endsWith(u'\\') ? parent.chopped(1) : parent;
        look->resolvedBase = Resolve(look->base);
        look->subfolders = subfolders;
        look->counts =
            std::make_unique<SubfolderCounts>(look->resolvedBase, std::move(names), inBackground);
    }
    return std::unique_ptr<PendingFolderTrees>(new PendingFolderTrees(*this, std::move(look)));
}

bool CommonDiskRoutines::MakeAppFolderTrees(const QString& parent, const QStringList& names,
                                            const QStringList& subfolders)
{
    return beginAppFolderTrees(
               parent, [names] { return names; }, subfolders, false)
        ->finish();
}

bool CommonDiskRoutines::PendingFolderTrees::finish()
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
            m_disk.m_resolver.noteChanged(resolvedBase + QStringLiteral("/*"));
            listingStale = false;
        }
        const QString folder = name.isEmpty() ? base : base + u'/' + name;
        allMade = m_disk.MakeAppFolder(folder) && allMade;
        for (const QString& subfolder : subfolders)
            allMade = m_disk.MakeAppFolder(folder + u'/' + subfolder) && allMade;
    }
    if (listingStale)
        m_disk.m_resolver.noteChanged(resolvedBase + QStringLiteral("/*"));
    // Thousands of folders are pushed to the disk in one call, not a folder
    // sync each.
    if (madeAny)
        syncFileSystemOf(resolvedBase);
    look.counts.reset();
    look.allMade = allMade;
    return allMade;
}

bool CommonDiskRoutines::RenameFile(const QString& from, const QString& to)
{
    const QString source = Resolve(from);
    const QString target = Resolve(to);
    if (!QFileInfo(source).isFile())
        return false;
    if (source == target)
        return true;
    if (QFileInfo::exists(target))
        return false;
    if (CrashPoints::failure("rename", target))
        return false;
    const bool renamed = QFile::rename(source, target);
    m_resolver.noteChanged(source);
    m_resolver.noteChanged(target);
    if (renamed) {
        const QString targetFolder = QFileInfo(target).absolutePath();
        SafeFile::syncFolder(targetFolder);
        if (const QString sourceFolder = QFileInfo(source).absolutePath();
            sourceFolder != targetFolder)
            SafeFile::syncFolder(sourceFolder);
        CrashPoints::reached("renamed", target);
    }
    return renamed;
}

bool CommonDiskRoutines::RenameFolder(const QString& from, const QString& to)
{
    const QString source = Resolve(from);
    const QString target = Resolve(to);
    const QFileInfo sourceInfo(source);
    const QFileInfo targetInfo(target);
    if (!sourceInfo.isDir() || sourceInfo.isSymLink() || targetInfo.exists() ||
        targetInfo.isSymLink())
        return false;
    if (CrashPoints::failure("rename folder", target) != 0)
        return false;
    const bool renamed = QDir().rename(source, target);
    // The listings of both names and of the folder that holds them are stale.
    for (const QString& path : {source, target}) {
        m_resolver.noteChanged(path);
        m_resolver.noteChanged(path + QStringLiteral("/*"));
    }
    if (!renamed)
        return false;
    const bool synced = SafeFile::syncFolder(targetInfo.absolutePath());
    if (synced)
        CrashPoints::reached("renamed folder", target);
    return synced;
}

bool CommonDiskRoutines::RemoveFolder(const QString& name)
{
    const QString path = Resolve(name);
    const QFileInfo info(path);
    if (!info.isDir() || info.isSymLink())
        return !info.exists() && !info.isSymLink();
    if (CrashPoints::failure("remove folder", path) != 0)
        return false;
    const bool removed = QDir().rmdir(path);
    m_resolver.noteChanged(path);
    m_resolver.noteChanged(path + QStringLiteral("/*"));
    if (!removed)
        return false;
    const bool synced = SafeFile::syncFolder(info.absolutePath());
    if (synced)
        CrashPoints::reached("removed folder", path);
    return synced;
}

RecordFile CommonDiskRoutines::OpenRandomFile(const QString& name, int length) const
{
    const QString path = Resolve(name);
    RecordFile file(path, length, RecordFile::Mode::ReadWrite);
    m_resolver.noteChanged(path);
    return file;
}

RecordFile CommonDiskRoutines::OpenRandomFileForReading(const QString& name, int length) const
{
    return RecordFile(Resolve(name), length, RecordFile::Mode::ReadOnly);
}

RecordFile CommonDiskRoutines::OpenTempFile(int length) const
{
    const QString path = Resolve(QString::fromLatin1(kTemporaryFile));
    RecordFile file(path, length, RecordFile::Mode::Truncate);
    m_resolver.noteChanged(path);
    return file;
}

RecordFile CommonDiskRoutines::OpenCustomerFile() const
{
    return OpenRandomFile(QStringLiteral("/CustomerData.txt"), 328);
}

RecordFile CommonDiskRoutines::OpenContractInfoFile() const
{
    return OpenRandomFile(QStringLiteral("/ContractInfo.txt"), 386);
}

RecordFile CommonDiskRoutines::OpenCycleInfoFile() const
{
    return OpenRandomFile(QStringLiteral("/CycleInfo.txt"), 69);
}

bool CommonDiskRoutines::AppendRecord(const QString& name, int length, const QByteArray& record)
{
    FileExists(name);
    // A failed write or push cuts the file back (RecordFile): no torn record
    // stays to be read as one.
    RecordFile file = OpenRandomFile(name, length);
    const bool appended = file.append(record) && file.flush();
    m_resolver.noteChanged(file.path());
    return appended;
}

bool CommonDiskRoutines::WriteCompactedCopy(const QString& name, int length,
                                            const RecordFilter& keep, const QString& copyName,
                                            SourceRead* read)
{
    if (length <= 0 || QFileInfo(Resolve(name)).isDir())
        return false;
    // A missing file comes back from its copy first: compacting nothing would
    // leave an empty file and then remove the copy, the last of its records.
    FileExists(name);
    const QString target = Resolve(name);
    const QString temporary = Resolve(copyName);
    m_resolver.noteChanged(temporary);
    // Whole blocks of records at a time, read and written in one call each: a
    // call per record costs several times the copy itself on the large slip
    // files.
    QFile source(target);
    const bool present = QFileInfo(target).isFile();
    if (present && !source.open(QIODevice::ReadOnly))
        return false;
    QFile kept(temporary);
    if (!kept.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const qint64 count = present ? RecordFile::countFor(source.size(), length) : 0;
    Crc32 checksum;
    qint64 readBytes = 0;
    const qint64 perBlock = qMax<qint64>(1, (qint64(1) << 20) / length);
    QByteArray keptBytes;
    keptBytes.reserve(perBlock * length);
    bool written = true;
    for (qint64 n = 1; n <= count && written;) {
        const qint64 inBlock = qMin(perBlock, count - n + 1);
        QByteArray block = source.read(inBlock * length);
        if (source.error() != QFileDevice::NoError) {
            written = false;
            break;
        }
        if (read) {
            checksum.add(block);
            readBytes += block.size();
        }
        // A short last record reads its missing bytes as spaces.
        block.append(inBlock * length - block.size(), ' ');
        for (qint64 i = 0; i < inBlock; ++i, ++n) {
            const QByteArray record = block.sliced(i * length, length);
            if (keep(n, record))
                keptBytes.append(record);
        }
        written = !CrashPoints::failure("record write", temporary) &&
                  kept.write(keptBytes) == keptBytes.size();
        keptBytes.clear();
    }
    // Bytes past the last whole record are not copied but are part of what
    // the file held.
    if (written && read && present) {
        const QByteArray rest = source.readAll();
        written = source.error() == QFileDevice::NoError;
        checksum.add(rest);
        readBytes += rest.size();
    }
    if (!written || !SafeFile::syncToDisk(kept)) {
        kept.close();
        QFile::remove(temporary);
        return false;
    }
    if (read)
        *read = {readBytes, checksum.value()};
    // The copy's name is not pushed here: a change that renames several copies
    // pushes their folder once before its journal names them, and a single
    // copy's rename pushes the folder itself.
    return true;
}

bool CommonDiskRoutines::ReplaceFile(const QString& from, const QString& to)
{
    const QString source = Resolve(from);
    const QString target = Resolve(to);
    const bool replaced = SafeFile::replace(source, target);
    m_resolver.noteChanged(source);
    m_resolver.noteChanged(target);
    return replaced;
}

bool CommonDiskRoutines::TruncateFile(const QString& name, qint64 length)
{
    const QString path = Resolve(name);
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadWrite))
        return false;
    if (file.size() <= length)
        return true;
    if (CrashPoints::failure("truncate", path) || !file.resize(length))
        return false;
    CrashPoints::reached("truncated", path);
    return SafeFile::syncToDisk(file);
}

bool CommonDiskRoutines::CompactRecordFile(const QString& name, int length,
                                           const RecordFilter& keep, const QString& temporaryName)
{
    if (!WriteCompactedCopy(name, length, keep, temporaryName))
        return false;
    const QString temporary = Resolve(temporaryName);
    if (!ReplaceFile(temporaryName, name)) {
        QFile::remove(temporary);
        m_resolver.noteChanged(temporary);
        return false;
    }
    // The copy in the Backup folder now holds records that were deleted.
    KillFile(BackupName(name));
    return true;
}

std::optional<QByteArray> CommonDiskRoutines::ReadFile(const QString& name) const
{
    PathResolver::Entry entry;
    const QString path = Resolve(name, entry);
    if (!entry.isFile)
        return std::nullopt;
    return ReadKnownFile(path);
}

std::optional<QByteArray> CommonDiskRoutines::ReadResolvedFile(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    return ReadKnownFile(path);
}

std::optional<QByteArray> CommonDiskRoutines::ReadKnownFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A buffer of the file's own size: readAll rounds a large one up to the
    // next power of two, and past 32 MB of that the allocator hands it back
    // to the system at every free, so each read of a big slip file faulted
    // all its pages in anew.
    const qint64 size = file.size();
    QByteArray content(size, Qt::Uninitialized);
    const qint64 got = file.read(content.data(), size);
    if (got < 0 || file.error() != QFileDevice::NoError)
        return std::nullopt;
    content.truncate(got); // a file that shrank meanwhile
    if (got == size) {
        // A record another program appended meanwhile is read too, as a read
        // to the end always did.
        const QByteArray grown = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return std::nullopt;
        content += grown;
    }
    return content;
}

WrittenLineReader CommonDiskRoutines::OpenForInput(const QString& name) const
{
    return WrittenLineReader(ReadFile(name).value_or(QByteArray()));
}

QStringList CommonDiskRoutines::ReadPlainLines(const QString& name) const
{
    return PlainLines::read(ReadFile(name).value_or(QByteArray()));
}

bool CommonDiskRoutines::RewriteFile(const QString& name, const QByteArray& content)
{
    if (!OverwriteFile(name, content))
        return false;
    // The new content is on disk; a copy left over would bring old data back.
    // Failing to remove it loses nothing, so the write still counts.
    KillFile(BackupName(name));
    return true;
}

bool CommonDiskRoutines::RewriteFile(const QString& name, const SafeFile::Producer& produce)
{
    if (!OverwriteFile(name, produce))
        return false;
    KillFile(BackupName(name));
    return true;
}

bool CommonDiskRoutines::OverwriteFile(const QString& name, const QByteArray& content)
{
    const QString path = Resolve(name);
    const bool written = SafeFile::write(path, content);
    m_resolver.noteChanged(path);
    return written;
}

bool CommonDiskRoutines::OverwriteFile(const QString& name, const SafeFile::Producer& produce)
{
    const QString path = Resolve(name);
    const bool written = SafeFile::write(path, produce);
    m_resolver.noteChanged(path);
    return written;
}

const QStringList& CommonDiskRoutines::BackupFileNames()
{
    static const QStringList names = {
        QStringLiteral("/Assignto.txt"),         QStringLiteral("/AuxHeadings.txt"),
        QStringLiteral("/CAHistory.txt"),        QString::fromLatin1(kSettingsFileName),
        QStringLiteral("/VNSalesItems.txt"),     QStringLiteral("/CompanyLogo.txt"),
        QStringLiteral("/CompletedSlips.txt"),   QStringLiteral("/ContractInfo.txt"),
        QStringLiteral("/Counter.txt"),          QStringLiteral("/CurrentServices.txt"),
        QStringLiteral("/CurrentItems.txt"),     QStringLiteral("/CustomerData.txt"),
        QStringLiteral("/CustomItems.txt"),      QStringLiteral("/InvoiceItems.txt"),
        QStringLiteral("/LogoSettings.txt"),     QStringLiteral("/Meetings.txt"),
        QStringLiteral("/MyBusinessData.txt"),   QStringLiteral("/MyPersonalData.txt"),
        QStringLiteral("/PrintColors.txt"),      QStringLiteral("/ProblemCode.txt"),
        QStringLiteral("/PurgedDate.txt"),       QStringLiteral("/ServiceInvoiceMemo.txt"),
        QStringLiteral("/ServiceHistory.txt"),   QStringLiteral("/Services.txt"),
        QStringLiteral("/SlipNo.txt"),           QStringLiteral("/Slips.txt"),
        QStringLiteral("/SpeedNumbers.txt"),     QStringLiteral("/TelCall.txt"),
        QStringLiteral("/UnscheduledSlips.txt"),
    };
    return names;
}

bool CommonDiskRoutines::BackupOnExit()
{
    return BackupDataFiles();
}

bool CommonDiskRoutines::BackupDataFiles()
{
    if (!MakeAppFolder(QString::fromLatin1(kBackupFolder)))
        return false;
    bool allCopied = true;
    for (const QString& name : BackupFileNames()) {
        if (!BackupFile(name))
            allCopied = false;
    }
    return allCopied;
}

bool CommonDiskRoutines::BackupFile(const QString& name)
{
    const QString path = Resolve(name);
    if (!QFileInfo(path).isFile())
        return true;
    const QString copy = Resolve(BackupName(name));
    const bool copied = SafeFile::copy(path, copy);
    m_resolver.noteChanged(copy);
    return copied;
}
