#pragma once

// What the benchmarks' set-ups share: a program on a fixed day with no stored
// window layouts, and set-up writes that end the run when they fail, so a
// timing is never taken on missing data.

#include "foundation/HistoryRecords.h"
#include "foundation/SafeFile.h"
#include "foundation/SlipRecord.h"
#include "foundation/TextForms.h"
#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/LayoutStore.h"
#include "platform/PlatformServices.h"
#include "widgets/ProgramForms.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace bench {

// Each routine's floor: the benchmark named after it with "_Floor", which
// does the work a plain program would need for the same result (the same
// bytes read or written, the same pushes to the disk, the same calls), and
// what that is, for the ratio table. The goal is at most that many times the
// floor.
struct Floor
{
    std::string what;
    double goal = 3.0;
};

inline std::map<std::string, Floor>& floors()
{
    static std::map<std::string, Floor> table;
    return table;
}

inline bool registerFloor(const char* routine, const char* what, double goal = 3.0)
{
    floors()[routine] = Floor{what, goal};
    return true;
}

// Registers the routine and its floor, each run `iterations` times.
#define BENCH_WITH_FLOOR(routine, iterations, what)                                                \
    static const bool routine##_floorKnown = bench::registerFloor(#routine, what);                 \
    BENCHMARK(routine)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(iterations);      \
    BENCHMARK(routine##_Floor)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(iterations)

class FixedClock final : public Clock
{
public:
    explicit FixedClock(QDate today) : m_today(today) {}
    QDateTime now() const override { return QDateTime(m_today, QTime(10, 0)); }

private:
    QDate m_today;
};

class NoLayouts final : public LayoutStore
{
public:
    QByteArray restore(const QString&, const QString&) const override { return {}; }
    void save(const QString&, const QString&, const QByteArray&) override {}
};

// Every question gets one answer and every printer dialog is answered
// with Print, for the documents' benchmarks.
class AnsweringDialogs final : public Dialogs
{
public:
    explicit AnsweringDialogs(MsgResult answer) : m_answer(answer) {}
    QString InputBox(const QString&, const QString&, const QString&) override { return {}; }
    void Beep() override {}
    bool ShowPrinter(Printer&) override { return true; }
    std::optional<quint32> ShowColor(quint32) override { return std::nullopt; }
    std::optional<FontChoice> ShowFont(const FontChoice&) override { return std::nullopt; }
    std::optional<QString> ShowOpen(const QString&, const QString&, const QString&) override
    {
        return std::nullopt;
    }

protected:
    MsgResult showMessage(const MessageRequest&) override { return m_answer; }

private:
    MsgResult m_answer;
};

class QuietDesktop final : public Desktop
{
public:
    QString clipboardText() const override { return {}; }
    void setClipboardText(const QString&) override {}
    bool openUrl(const QString&) override { return false; }
    void setBusy(bool) override {}
};

// A window benchmark's program services: a fixed day, no stored layouts,
// every question answered with `answer`, and a desktop that does nothing.
inline PlatformServices quietServices(QDate today, MsgResult answer = MsgResult::OK)
{
    PlatformServices services;
    services.clock = std::make_unique<FixedClock>(today);
    services.layouts = std::make_unique<NoLayouts>();
    services.dialogs = std::make_unique<AnsweringDialogs>(answer);
    services.desktop = std::make_unique<QuietDesktop>();
    return services;
}

// The i-th booked service call of the generated office: one of 30 teams,
// one to three hours from one of the first ten slots, for one of 20,000
// customers. Each benchmark changes what its own data need.
inline SlipRecord serviceSlip(int i, QDate date)
{
    SlipRecord slip;
    slip.EventType = QStringLiteral("Service");
    slip.SlipNo = QStringLiteral("SA%1-%2").arg(date.dayOfYear()).arg(i % 40 + 1);
    slip.Team = QString::number(i % 30 + 1);
    slip.Mode = QStringLiteral("Hours");
    slip.Duration = QString::number(i % 3 + 1);
    slip.EventDate = TextForms::shortDate(date);
    slip.StartSlot = QString::number(i % 10 + 1);
    slip.Reason = QStringLiteral("No heat - furnace check");
    slip.Status = QStringLiteral("Scheduled");
    slip.Amount = QStringLiteral("$0.00");
    slip.AcctNo = QStringLiteral("ACCT%1").arg(i % 20000, 5, 10, QLatin1Char('0'));
    slip.Name = QStringLiteral("Customer %1").arg(i % 20000);
    slip.Street = QStringLiteral("%1 Main Street").arg(i % 900 + 100);
    slip.City = QStringLiteral("Springfield");
    slip.State = QStringLiteral("IL");
    slip.Zip = QStringLiteral("62704");
    slip.Tel = QStringLiteral("(217)555-%1").arg(i % 10000, 4, 10, QLatin1Char('0'));
    return slip;
}

inline void check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "bench set-up failed: %s\n", what);
        std::exit(1);
    }
}

// One data set of a window benchmark, made on first use. Its program (and so
// its shown windows) goes before the application does, so a run ends cleanly.
template <typename Data> Data& windowData()
{
    static Data data;
    static const bool closing = [] {
        qAddPostRoutine([] { windowData<Data>().program.reset(); });
        return true;
    }();
    Q_UNUSED(closing);
    return data;
}

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    check(file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
              file.write(bytes) == bytes.size(),
          qPrintable(path));
}

// The plain program's steps the floors are made of.

// The benchmarks' office's account numbers: ACCT00000 onwards, `accounts`
// of them, which record i falls on in turn.
inline QString benchAccount(int i, int accounts)
{
    return QStringLiteral("ACCT%1").arg(i % accounts, 5, 10, QLatin1Char('0'));
}

// The benchmarks' office's service and billing history (ServiceHistory.txt,
// CAHistory.txt): `count` records each over the two years up to today, on
// `accounts` accounts and thirty teams.
inline std::pair<QByteArray, QByteArray> historyFiles(QDate today, int count, int accounts)
{
    QByteArray service;
    QByteArray billing;
    service.reserve(qsizetype(count) * ServiceHistoryRecord::kLength);
    billing.reserve(qsizetype(count) * BillingHistoryRecord::kLength);
    for (int i = 0; i < count; ++i) {
        const QString date = TextForms::shortDate(today.addDays(-(i % 730)));
        ServiceHistoryRecord sr;
        sr.Name = QStringLiteral("Customer %1").arg(i % accounts);
        sr.AcctNo = benchAccount(i, accounts);
        sr.ServiceDate = date;
        sr.ServiceProvided = QStringLiteral("Annual furnace inspection");
        sr.ServicedBy = QStringLiteral("Team %1").arg(i % 30 + 1);
        service += sr.toBytes();
        BillingHistoryRecord br;
        br.Name = sr.Name;
        br.AcctNo = sr.AcctNo;
        br.EntryDate = date;
        br.Reference = QStringLiteral("INV-%1").arg(i);
        br.AmountText = QStringLiteral("%1.50").arg(i % 900 + 10);
        billing += br.toBytes();
    }
    return {service, billing};
}

// One file read whole: open, read, close.
inline qint64 plainRead(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().size() : 0;
}

// A whole file read as a plain program that keeps its buffer reads it: into
// the buffer given, resized to the file's size in the memory it already has
// (when no one else holds it), with the system's own calls. Empty when it
// cannot be opened.
inline void plainReadInto(const QString& path, QByteArray& bytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    struct stat status;
    if (fd < 0 || ::fstat(fd, &status) != 0) {
        if (fd >= 0)
            ::close(fd);
        bytes.truncate(0);
        return;
    }
    bytes.resize(qsizetype(status.st_size));
    qsizetype got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
        if (n <= 0)
            break;
        got += n;
    }
    ::close(fd);
    bytes.truncate(got);
}

// A whole file read as a plain program reads it, with the system's own
// calls: opened, its size asked, read into a buffer of that size, closed.
// Empty when it cannot be opened. (QFile::readAll grows its buffer to a power
// of two, and one of 32 MB or more is mapped afresh and faulted in page by
// page at every read: work the program's own reads no longer do.)
inline QByteArray plainWholeRead(const QString& path)
{
    QByteArray bytes;
    plainReadInto(path, bytes);
    return bytes;
}

// A small file read to its end as a plain program reads it, with the
// system's own calls: opened, read into the buffer until a read gives
// nothing more (or the buffer is full), closed. The bytes read; -1 when it
// cannot be opened.
inline qsizetype plainSmallRead(const QString& path, char* buffer, qsizetype size)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    qsizetype got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, buffer + got, size_t(size - got));
        if (n <= 0)
            break;
        got += n;
    }
    ::close(fd);
    return got;
}

// The twelve slot lines of a team-day file's bytes, each without its line
// end and quotes, as a plain program splits them.
inline std::array<QByteArrayView, 12> plainDayLines(QByteArrayView bytes)
{
    std::array<QByteArrayView, 12> lines;
    qsizetype at = 0;
    for (QByteArrayView& line : lines) {
        if (at >= bytes.size())
            break;
        qsizetype end = bytes.indexOf('\r', at);
        if (end < 0)
            end = bytes.size();
        line = bytes.sliced(at, end - at);
        if (line.size() >= 2 && line.front() == '"' && line.back() == '"')
            line = line.sliced(1, line.size() - 2);
        at = end + 2;
    }
    return lines;
}

// The day a stored M/d/yyyy date names, as a count of days, read digit by
// digit: the least a program can do to place a record in a range. -1 when the
// text is no such date.
inline qint64 plainDay(QByteArrayView text)
{
    int parts[3] = {0, 0, 0};
    int part = 0;
    qsizetype i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    for (; i < text.size() && text[i] != ' '; ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9')
            parts[part] = parts[part] * 10 + (c - '0');
        else if (c == '/' && part < 2)
            ++part;
        else
            return -1;
    }
    for (; i < text.size(); ++i) {
        if (text[i] != ' ')
            return -1;
    }
    const int month = parts[0];
    const int day = parts[1];
    if (part != 2 || month < 1 || month > 12 || day < 1 || day > 31)
        return -1;
    // Days from the civil date (March-based years).
    const int year = parts[2] - (month <= 2 ? 1 : 0);
    const int era = year / 400;
    const int yearOfEra = year - era * 400;
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    return qint64(era) * 146097 + yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
}

// A plain program's reused block for reading a large file from start to end:
// a quarter of a megabyte, a whole number of records of the length.
inline char* plainBlock(qsizetype& size, int recordLength)
{
    constexpr qsizetype kBytes = 256 * 1024;
    static char block[kBytes];
    size = kBytes / recordLength * recordLength;
    return block;
}

// Reads the file at the path from start to end, a block of whole records at a
// time, with the system's own calls, into the reused block; gives each block
// to `take`. A short last record is left out.
template <typename Take>
inline void plainBlockRead(const QString& path, int recordLength, Take&& take)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    qsizetype capacity = 0;
    char* const block = plainBlock(capacity, recordLength);
    qsizetype held = 0;
    for (;;) {
        const ssize_t n = ::read(fd, block + held, size_t(capacity - held));
        if (n <= 0)
            break;
        held += n;
        const qsizetype whole = held / recordLength * recordLength;
        take(block, whole / recordLength);
        held -= whole;
        if (held > 0)
            std::memmove(block, block + whole, size_t(held));
    }
    ::close(fd);
}

// A whole file replaced as a careful plain program does it: the bytes
// written to a file beside it, pushed to the disk, renamed over the file.
inline bool syncedReplace(const QString& path, const QByteArray& bytes)
{
    const QString temporary = path + QStringLiteral(".new");
    QFile file(temporary);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size() || !SafeFile::syncToDisk(file))
        return false;
    file.close();
    return SafeFile::replace(temporary, path);
}

// Bytes written at a place in a file and pushed to the disk.
inline bool syncedWriteAt(const QString& path, qint64 at, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.seek(at) && file.write(bytes) == bytes.size() &&
           SafeFile::syncToDisk(file);
}

// A record added at the end of a file and pushed to the disk.
inline bool syncedAppend(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Append) &&
           file.write(bytes) == bytes.size() && SafeFile::syncToDisk(file);
}

} // namespace bench
