/*
 * Lets tests stop or fail the program's file writes at chosen moments. Settings come once from the
 * environment; a separate in-process path is armed by failAttempt and failWritesTo. reached()
 * counts completed points and may kill the process at the Nth one. failure() asks, just before a
 * system call, whether that write should fail: the in-process count comes first, then the refused
 * path, then the environment's attempt count and refused name. mark() restarts both counts and,
 * with COUNT_FROM_MARK, starts counting at all.
 */
#include "foundation/CrashPoints.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>
#endif

namespace {

struct Settings
{
    bool armed = false;
    long long stopAt = 0; // 0: never stop
    QByteArray log;
    bool fromMark = false;
    long long failAt = 0; // 0: never fail
    int failErrno = 0;
    QByteArray attemptLog;
    QString refusedName; // every write of a file of this name fails
    bool failing = false;
};

const Settings& settings()
{
    // The environment is read once, on the first call, so later changes to it have no effect.
    static const Settings s = [] {
        Settings read;
        const QByteArray stop = qgetenv("VORLAN_DISPATCHER_STOP_AT");
        read.stopAt = stop.toLongLong();
        read.log = qgetenv("VORLAN_DISPATCHER_POINT_LOG");
        read.fromMark = qgetenv("VORLAN_DISPATCHER_COUNT_FROM_MARK") == "1";
        read.failAt = qgetenv("VORLAN_DISPATCHER_FAIL_AT").toLongLong();
        // Any value other than exactly "EIO" gives ENOSPC.
        read.failErrno = qgetenv("VORLAN_DISPATCHER_FAIL_ERRNO") == "EIO" ? EIO : ENOSPC;
        read.attemptLog = qgetenv("VORLAN_DISPATCHER_ATTEMPT_LOG");
        read.refusedName = qEnvironmentVariable("VORLAN_DISPATCHER_REFUSE_NAME");
        read.failing = read.failAt > 0 || !read.attemptLog.isEmpty() || !read.refusedName.isEmpty();
        // Any fail setting also arms the points, so reached() counts even when no stop is set.
        read.armed = read.stopAt > 0 || !read.log.isEmpty() || read.failing;
        return read;
    }();
    return s;
}

std::atomic<long long> g_count{0};
std::atomic<long long> g_attempts{0};
std::atomic<bool> g_marked{false};
// failAttempt(): attempts left before the one that fails (0: none armed).
std::atomic<long long> g_failIn{0};
std::atomic<int> g_failErrno{0};
std::atomic<bool> g_failed{false};
// failWritesTo(): the file whose writes fail.
std::atomic<bool> g_refusing{false};
// Guards g_refused and g_refusedErrno; g_refusing lets failure() skip the lock when nothing is
// refused.
std::mutex g_refusedMutex;
QString g_refused;
int g_refusedErrno = 0;

void appendToLog(const QByteArray& path, const QByteArray& line)
{
#ifdef Q_OS_UNIX
    // One write(2) in append mode: the line is in the file even when the very
    // next step kills the process.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    // A log that cannot be opened is skipped; the point is still counted and can still stop the
    // process.
    if (fd < 0)
        return;
    [[maybe_unused]] const auto written = ::write(fd, line.constData(), size_t(line.size()));
    ::close(fd);
#else
    Q_UNUSED(path);
    Q_UNUSED(line);
#endif
}

void hit(const Settings& s, const QByteArray& label)
{
    // Before mark(), under COUNT_FROM_MARK, points are neither counted nor logged.
    if (s.fromMark && !g_marked.load())
        return;
    // The pre-increment yields the new value, so the first point is number 1.
    const long long number = ++g_count;
    if (!s.log.isEmpty())
        appendToLog(s.log, QByteArray::number(number) + ' ' + label + '\n');
    if (s.stopAt == number) {
#ifdef Q_OS_UNIX
        ::kill(::getpid(), SIGKILL);
#endif
        // Ends the process where SIGKILL is not available.
        std::abort();
    }
}

int attempt(const Settings& s, const QByteArray& label)
{
    if (s.fromMark && !g_marked.load())
        return 0;
    const long long number = ++g_attempts;
    if (!s.attemptLog.isEmpty())
        appendToLog(s.attemptLog, QByteArray::number(number) + ' ' + label + '\n');
    // Only the attempt whose number equals FAIL_AT fails; the ones before and after it go ahead.
    return s.failAt == number ? s.failErrno : 0;
}

} // namespace

namespace CrashPoints {

bool armed()
{
    return settings().armed;
}

void reached(const char* what)
{
    const Settings& s = settings();
    if (s.armed)
        hit(s, QByteArray(what));
}

void reached(const char* what, const QString& file)
{
    const Settings& s = settings();
    if (s.armed)
        hit(s, QByteArray(what) + ' ' + QFileInfo(file).fileName().toUtf8());
}

namespace {

int armedInProcess()
{
    // With failAttempt(3, e), calls one and two bring the count to 2 and 1 and return 0, and the
    // third reaches 0 and returns e. The count then stays 0.
    if (g_failIn.load(std::memory_order_relaxed) <= 0)
        return 0;
    if (--g_failIn != 0)
        return 0;
    g_failed = true;
    return g_failErrno.load();
}

} // namespace

int failure(const char* what)
{
    const Settings& s = settings();
    // An in-process failure returns before attempt(), so that call is not counted or logged among
    // the environment's attempts.
    if (const int failed = armedInProcess())
        return failed;
    return s.failing ? attempt(s, QByteArray(what)) : 0;
}

int failure(const char* what, const QString& file)
{
    const Settings& s = settings();
    if (const int failed = armedInProcess())
        return failed;
    if (g_refusing.load(std::memory_order_relaxed)) {
        const std::lock_guard lock(g_refusedMutex);
        // Both sides are cleaned paths compared exactly, with case mattering, unlike the
        // environment's name test below.
        if (QDir::cleanPath(file) == g_refused)
            return g_refusedErrno;
    }
    if (!s.failing)
        return 0;
    const QString name = QFileInfo(file).fileName();
    // The attempt is counted and logged before the name test, so a refused file still uses up a
    // number.
    const int failed = attempt(s, QByteArray(what) + ' ' + name.toUtf8());
    const bool counted = !s.fromMark || g_marked.load();
    if (counted && !s.refusedName.isEmpty() &&
        name.compare(s.refusedName, Qt::CaseInsensitive) == 0)
        return s.failErrno;
    return failed;
}

void failWritesTo(const QString& path, int errorNumber)
{
    const std::lock_guard lock(g_refusedMutex);
    g_refused = path.isEmpty() ? QString() : QDir::cleanPath(path);
    g_refusedErrno = errorNumber;
    g_refusing = !path.isEmpty();
}

void failAttempt(long long n, int errorNumber)
{
    g_failErrno = errorNumber;
    g_failed = false;
    // A negative n disarms like 0.
    g_failIn = n > 0 ? n : 0;
}

bool attemptFailed()
{
    return g_failed.load();
}

void mark()
{
    // Both counters restart, so numbering after mark() begins again at 1.
    g_count = 0;
    g_attempts = 0;
    g_marked = true;
}

} // namespace CrashPoints
