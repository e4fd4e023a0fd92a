#include "foundation/RecordAppend.h"

#include "foundation/CommonDiskRoutines.h"

#include <QFile>
#include <QFileInfo>

namespace RecordAppend {

namespace {

qint64 sizeOf(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() ? info.size() : 0;
}

// Up to `count` bytes from `at`; empty when they cannot be read.
QByteArray bytesAt(const QString& path, qint64 at, qint64 count)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(at))
        return QByteArray();
    return file.read(count);
}

bool holdsFrom(const QString& path, qint64 at, int length, const QByteArray& record)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(at))
        return false;
    while (true) {
        const QByteArray next = file.read(length);
        if (next.size() < length)
            return false;
        if (next == record)
            return true;
    }
}

} // namespace

qint64 Position(qint64 size, int length)
{
    return length > 0 ? size / length * length : size;
}

bool Once(CommonDiskRoutines& disk, const QString& file, int length, qint64 at,
          const QByteArray& record)
{
    disk.FileExistsOrRestore(file);
    const QString path = disk.Resolve(file);
    const qint64 size = sizeOf(path);
    if (size >= at + length) {
        if (bytesAt(path, at, length) == record || holdsFrom(path, at, length, record))
            return true;
    } else if (size > at && !disk.TruncateFile(file, at)) {
        return false;
    } else if (size < at && holdsFrom(path, 0, length, record)) {
        // Another program made the file shorter than where the record was to
        // go: its offset says nothing any more, only its bytes can.
        return true;
    }
    // The file as another program left it, or as the cut left it: the
    // record goes after its last whole record.
    const qint64 now = sizeOf(path);
    if (now % length != 0 && !disk.TruncateFile(file, Position(now, length)))
        return false;
    return disk.AppendRecord(file, length, record);
}

bool TakeBack(CommonDiskRoutines& disk, const QString& file, int length, qint64 at,
              const QByteArray& record)
{
    const QString path = disk.Resolve(file);
    const qint64 size = sizeOf(path);
    if (size <= at)
        return true;
    const qint64 written = qMin<qint64>(size - at, length);
    // Only what is exactly the start of this record is ours to cut.
    if (size > at + length || bytesAt(path, at, written) != record.left(written))
        return true;
    return disk.TruncateFile(file, at);
}

} // namespace RecordAppend
