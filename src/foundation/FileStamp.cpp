/*
 * Reads the clock, then stats the path for its device, inode, size and nanosecond modify and
 * change times; settled needs both times to lie more than two seconds before the clock reading.
 */
#include "foundation/FileStamp.h"

#include <QFile>

#include <ctime>

#include <sys/stat.h>

namespace {

constexpr qint64 kNsPerSecond = 1'000'000'000;
constexpr qint64 kSettledNs = 2 * kNsPerSecond;

qint64 nsOf(const timespec& t)
{
    return qint64(t.tv_sec) * kNsPerSecond + t.tv_nsec;
}

} // namespace

bool FileStamp::settled() const
{
    // With a stamp taken at 10.0 s, a file modified at 7.5 s is settled and one modified at 8.5 s
    // is not.
    return !exists || (modifiedNs < takenNs - kSettledNs && changedNs < takenNs - kSettledNs);
}

FileStamp StampOf(const QString& path)
{
    FileStamp stamp;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    stamp.takenNs = nsOf(now);
    struct stat st;
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0)
        return stamp;
    stamp.exists = true;
    stamp.device = quint64(st.st_dev);
    stamp.inode = quint64(st.st_ino);
    stamp.size = qint64(st.st_size);
    stamp.modifiedNs = nsOf(st.st_mtim);
    stamp.changedNs = nsOf(st.st_ctim);
    return stamp;
}
