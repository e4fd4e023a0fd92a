#include "foundation/SafeFile.h"

#include "foundation/CrashPoints.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

std::filesystem::path nativePath(const QString& path)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

bool renameOver(const QString& from, const QString& to, QString* error)
{
    if (const int failed = CrashPoints::failure("rename", to)) {
        setError(error, SafeFile::errorText(failed));
        return false;
    }
    std::error_code code;
    std::filesystem::rename(nativePath(from), nativePath(to), code);
    if (code) {
        setError(error, QString::fromStdString(code.message()));
        return false;
    }
    // Both names' folders: a power cut must not bring back the old name
    // beside the new one, nor lose the new one.
    const QString toFolder = QFileInfo(to).absolutePath();
    const QString fromFolder = QFileInfo(from).absolutePath();
    SafeFile::syncFolder(toFolder);
    if (fromFolder != toFolder)
        SafeFile::syncFolder(fromFolder);
    return true;
}

} // namespace

bool SafeFile::write(const QString& path, const Producer& produce, QString* error)
{
    const QFileInfo info(path);
    if (info.isDir()) {
        setError(error, QStringLiteral("%1 is a folder").arg(path));
        return false;
    }
    // A link is followed: the file it names gets the new content, and the
    // link stays a link.
    const QString target = info.isSymLink() ? info.symLinkTarget() : path;
    const QString temporary = target + QLatin1String(kTemporarySuffix);
    QFile file(temporary);
    // Whatever an interrupted write left under that name is started afresh.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        setError(error, file.errorString());
        return false;
    }
    const auto abandon = [&](const QString& text) {
        setError(error, text);
        file.close();
        QFile::remove(temporary);
        return false;
    };
    if (!produce(file) || file.error() != QFileDevice::NoError)
        return abandon(file.error() != QFileDevice::NoError ? file.errorString()
                                                            : QStringLiteral("write abandoned"));
    // The content goes to the system at the flush below: that write is the
    // one a full disk refuses.
    if (const int failed = CrashPoints::failure("safe write", target))
        return abandon(errorText(failed));
    QString syncError;
    if (!syncToDisk(file, &syncError))
        return abandon(syncError);
    file.close();
    if (file.error() != QFileDevice::NoError)
        return abandon(file.errorString());
    // The new file takes the old one's permissions, as a file written in
    // place would keep them.
    if (QFileInfo::exists(target))
        QFile::setPermissions(temporary, QFile::permissions(target));
    QString renameError;
    if (!renameOver(temporary, target, &renameError)) {
        QFile::remove(temporary);
        setError(error, renameError);
        return false;
    }
    CrashPoints::reached("safe write renamed", target);
    return true;
}

bool SafeFile::write(const QString& path, const QByteArray& content, QString* error)
{
    return write(
        path, [&content](QIODevice& out) { return out.write(content) == content.size(); }, error);
}

bool SafeFile::copy(const QString& from, const QString& to, QString* error)
{
    QFile source(from);
    if (QFileInfo(from).isDir() || !source.open(QIODevice::ReadOnly)) {
        setError(error, source.errorString());
        return false;
    }
    return write(
        to,
        [&source](QIODevice& out) {
            while (!source.atEnd()) {
                const QByteArray chunk = source.read(64 * 1024);
                if (chunk.isEmpty() || out.write(chunk) != chunk.size())
                    return false;
            }
            return source.error() == QFileDevice::NoError;
        },
        error);
}

bool SafeFile::replace(const QString& from, const QString& to, QString* error)
{
    if (!QFileInfo(from).isFile() || QFileInfo(to).isDir()) {
        setError(error, QStringLiteral("cannot rename %1 over %2").arg(from, to));
        return false;
    }
    if (!renameOver(from, to, error))
        return false;
    CrashPoints::reached("renamed", to);
    return true;
}

bool SafeFile::syncToDisk(QFile& file, QString* error)
{
    if (!file.flush()) {
        setError(error, file.errorString());
        return false;
    }
    if (const int failed = CrashPoints::failure("sync", file.fileName())) {
        setError(error, errorText(failed));
        return false;
    }
#ifdef Q_OS_WIN
    const bool synced = ::_commit(file.handle()) == 0;
#else
    const bool synced = ::fsync(file.handle()) == 0;
#endif
    if (!synced) {
        setError(error, errorText(errno));
        return false;
    }
    CrashPoints::reached("synced", file.fileName());
    return true;
}

bool SafeFile::syncFolder(const QString& folder)
{
#ifndef Q_OS_WIN
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
#else
    Q_UNUSED(folder);
    return true;
#endif
}

QString SafeFile::errorText(int errorNumber)
{
    return QString::fromLocal8Bit(std::strerror(errorNumber));
}

bool SafeFile::isTemporaryName(const QString& fileName)
{
    const QLatin1String suffix(kTemporarySuffix);
    return fileName.size() > suffix.size() && fileName.endsWith(suffix);
}

QStringList SafeFile::strayTemporaries(const QString& folder)
{
    QStringList found;
#ifdef Q_OS_UNIX
    // One plain listing: only a name that ends in the suffix is looked at
    // further, so a team folder of a year's days costs its listing alone.
    const QByteArray encoded = QFile::encodeName(folder);
    DIR* dir = ::opendir(encoded.constData());
    if (!dir)
        return found;
    const QByteArrayView suffix(kTemporarySuffix);
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArrayView name(entry->d_name);
        if (name.size() <= suffix.size() || !name.endsWith(suffix))
            continue;
        const QString path = folder + u'/' + QFile::decodeName(entry->d_name);
        // A folder (or a link to one) is never a stray file.
        if (entry->d_type == DT_DIR || (entry->d_type != DT_REG && QFileInfo(path).isDir()))
            continue;
        found << path;
    }
    ::closedir(dir);
#else
    const QDir dir(folder);
    const QStringList names = dir.entryList({QStringLiteral("*") + QLatin1String(kTemporarySuffix)},
                                            QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (isTemporaryName(name))
            found << dir.filePath(name);
    }
#endif
    return found;
}

int SafeFile::removeStrays(const QStringList& paths)
{
    int removed = 0;
    QString folder;
    for (const QString& path : paths) {
        // Each folder pushed to the disk once its strays are gone, before the
        // next folder's: a later step never finds one come back.
        const QString in = QFileInfo(path).absolutePath();
        if (in != folder && !folder.isEmpty())
            syncFolder(folder);
        folder = in;
        if (CrashPoints::failure("remove stray", path))
            continue;
        if (QFile::remove(path)) {
            ++removed;
            CrashPoints::reached("removed stray", QFileInfo(path).fileName());
        }
    }
    if (!folder.isEmpty())
        syncFolder(folder);
    return removed;
}

int SafeFile::removeStrayTemporaries(const QString& folder)
{
    return removeStrays(strayTemporaries(folder));
}
