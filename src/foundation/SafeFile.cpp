#include "foundation/SafeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <filesystem>
#include <system_error>

#ifdef Q_OS_WIN
#include <io.h>
#else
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

} // namespace

bool SafeFile::write(const QString& path, const Producer& produce, QString* error)
{
    if (QFileInfo(path).isDir()) {
        setError(error, QStringLiteral("%1 is a folder").arg(path));
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        setError(error, file.errorString());
        return false;
    }
    if (!produce(file) || file.error() != QFileDevice::NoError) {
        setError(error, file.error() != QFileDevice::NoError ? file.errorString()
                                                             : QStringLiteral("write abandoned"));
        file.cancelWriting();
        return false;
    }
    // commit() flushes to the disk before it renames, and removes the
    // temporary file when anything fails.
    if (!file.commit()) {
        setError(error, file.errorString());
        return false;
    }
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
    std::error_code code;
    std::filesystem::rename(nativePath(from), nativePath(to), code);
    if (code) {
        setError(error, QString::fromStdString(code.message()));
        return false;
    }
    return true;
}

bool SafeFile::syncToDisk(QFile& file)
{
    if (!file.flush())
        return false;
#ifdef Q_OS_WIN
    return ::_commit(file.handle()) == 0;
#else
    return ::fsync(file.handle()) == 0;
#endif
}
