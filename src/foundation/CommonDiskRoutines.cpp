#include "foundation/CommonDiskRoutines.h"

#include "foundation/CrashPoints.h"
#include "foundation/Crc32.h"
#include "foundation/PlainLines.h"
#include "foundation/ProgramName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <utility>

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

bool CommonDiskRoutines::FileExistsOrRestore(const QString& name)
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
    if (!FileExistsOrRestore(name))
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
    FileExistsOrRestore(name);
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
    FileExistsOrRestore(name);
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
    QByteArray content;
    if (!ReadOpenFile(file, content))
        return std::nullopt;
    return content;
}

bool CommonDiskRoutines::ReadOpenFile(QFile& file, QByteArray& bytes)
{
    const qint64 size = file.size();
    // A buffer of the file's own size: readAll, or a resize past the
    // capacity, rounds a large one up to the next power of two, and past
    // 32 MB of that the allocator hands it back to the system at every free,
    // so each read of a big slip file faulted all its pages in anew.
    if (!bytes.isDetached() || bytes.capacity() < size)
        bytes = QByteArray(size, Qt::Uninitialized);
    else
        bytes.resize(size);
    qint64 got = 0;
    while (got < size) {
        const qint64 read = file.read(bytes.data() + got, size - got);
        if (read < 0 || file.error() != QFileDevice::NoError)
            return false;
        if (read == 0)
            break;
        got += read;
    }
    bytes.truncate(got); // a file cut meanwhile
    if (got == size) {
        // A record another program appended meanwhile is read too, as a read
        // to the end always did.
        const QByteArray grown = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return false;
        bytes += grown;
    }
    return true;
}

WrittenLineReader CommonDiskRoutines::OpenForInput(const QString& name) const
{
    return WrittenLineReader(ReadFile(name).value_or(QByteArray()));
}

QStringList CommonDiskRoutines::ReadPlainLines(const QString& name) const
{
    return PlainLines::read(ReadFile(name).value_or(QByteArray()));
}

bool CommonDiskRoutines::RewriteDroppingBackup(const QString& name, const QByteArray& content)
{
    if (!RewriteKeepingBackup(name, content))
        return false;
    // The new content is on disk; a copy left over would bring old data back.
    // Failing to remove it loses nothing, so the write still counts.
    KillFile(BackupName(name));
    return true;
}

bool CommonDiskRoutines::RewriteDroppingBackup(const QString& name,
                                               const SafeFile::Producer& produce)
{
    if (!RewriteKeepingBackup(name, produce))
        return false;
    KillFile(BackupName(name));
    return true;
}

bool CommonDiskRoutines::RewriteKeepingBackup(const QString& name, const QByteArray& content)
{
    const QString path = Resolve(name);
    const bool written = SafeFile::write(path, content);
    m_resolver.noteChanged(path);
    return written;
}

bool CommonDiskRoutines::RewriteKeepingBackup(const QString& name,
                                              const SafeFile::Producer& produce)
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
