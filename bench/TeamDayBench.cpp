// Times the team-day store and the slip files on a large program folder,
// each routine beside its floor: a plain program doing the same reads,
// writes, pushes to the disk and deletions.
//
// Generated once per run in a temporary folder: 100,000 slip records (a
// Slips.txt and a Meetings.txt of that size) and 30 teams x 365 team-day
// files.

#include "BenchSupport.h"
#include "foundation/CommonDiskRoutines.h"
#include "foundation/Program.h"
#include "foundation/SafeFile.h"
#include "foundation/SlipFiles.h"
#include "foundation/TeamDayStore.h"
#include "foundation/TextForms.h"
#include "platform/LayoutStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

#include <dirent.h>
#include <unistd.h>

using namespace DarivadiradUniqueRoutines;

namespace {

using namespace bench;

constexpr int kRecords = 100'000;
constexpr int kTeams = 30;
constexpr int kYear = 2026;
const QDate kToday(kYear, 12, 31); // day 365: a purge of days 1 to 364

// A plain copy of a file's bytes, read and written in large blocks, for the
// set-ups.
qint64 plainCopy(const QString& from, const QString& to)
{
    QFile source(from);
    QFile target(to);
    if (!source.open(QIODevice::ReadOnly) ||
        !target.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return -1;
    qint64 copied = 0;
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 n = source.read(block.data(), block.size());
        if (n <= 0)
            break;
        target.write(block.constData(), n);
        copied += n;
    }
    return copied;
}

SlipRecord slipRecord(int i, QDate date)
{
    SlipRecord slip = serviceSlip(i, date);
    if (i % 5 == 0)
        slip.EventType = QStringLiteral("Meeting");
    return slip;
}

// Everything the benchmarks work on, made once.
struct Data
{
    QTemporaryDir root;
    QString master;  // generated files, never changed
    QString folder;  // the program folder the routines work in
    QString scratch; // where the baselines copy to
    std::unique_ptr<Program> program;
    QStringList dayFiles; // relative to a year folder: "Team#t/d.txt"

    Data()
    {
        check(root.isValid(), "temporary folder");
        master = root.filePath(QStringLiteral("master"));
        folder = root.filePath(QStringLiteral("program"));
        scratch = root.filePath(QStringLiteral("scratch"));
        for (const QString& f : {master, folder, scratch})
            check(QDir().mkpath(f), "folders");

        PlatformServices services;
        services.clock = std::make_unique<FixedClock>(kToday);
        services.layouts = std::make_unique<NoLayouts>();
        program = std::make_unique<Program>(folder, std::move(services));
        DarivadiradVariables& v = program->vars();
        v.gAssign = QStringList{QStringLiteral("populated")};
        for (int t = 1; t <= kTeams; ++t)
            v.gAssign << QStringLiteral("Team %1").arg(t);
        v.gYear = QString::number(kYear);

        // Slips over two years; meetings half before today, half after.
        QByteArray slips;
        QByteArray meetings;
        slips.reserve(qsizetype(kRecords) * SlipRecord::kLength);
        meetings.reserve(qsizetype(kRecords) * SlipRecord::kLength);
        const QDate first(kYear - 1, 1, 1);
        for (int i = 0; i < kRecords; ++i) {
            slips += slipRecord(i, first.addDays(i % 730)).toBytes();
            meetings +=
                slipRecord(i, kToday.addDays(i % 2 == 0 ? -(i % 300) - 1 : i % 300)).toBytes();
        }
        writeFile(master + QStringLiteral("/Slips.txt"), slips);
        writeFile(master + QStringLiteral("/Meetings.txt"), meetings);

        // The team-day tree: a few bookings on every day.
        for (int t = 1; t <= kTeams; ++t) {
            check(QDir().mkpath(QStringLiteral("%1/%2/Team#%3").arg(master).arg(kYear).arg(t)),
                  "team folders");
            for (int d = 1; d <= 365; ++d) {
                DaySlots slots;
                slots.fill(kFreeSlot);
                slots[(d + t) % 12] =
                    QStringLiteral("SA%1-%2 Customer %3").arg(d).arg(t).arg(d * t);
                slots[(d * 7 + t) % 12] = QStringLiteral("Mtg - 09:00 - Customer %1").arg(d + t);
                const QString name = QStringLiteral("Team#%1/%2.txt").arg(t).arg(d);
                dayFiles << name;
                writeFile(QStringLiteral("%1/%2/%3").arg(master).arg(kYear).arg(name),
                          DayScheduleBytes(slots));
            }
        }
    }

    QString masterFile(const char* name) const { return master + u'/' + QLatin1String(name); }
    QString programFile(const char* name) const { return folder + u'/' + QLatin1String(name); }

    // The generated team-day tree in a year folder of the target, copied
    // into new files: deleting a file the disk has already been given costs
    // more than one still in memory, so the purge and its floor start from
    // files in the same state.
    void freshTree(const QString& target) const
    {
        QDir(QStringLiteral("%1/%2").arg(target).arg(kYear)).removeRecursively();
        copyTree(target);
    }

    // Copies the generated team-day tree into a year folder of the target.
    qint64 copyTree(const QString& target) const
    {
        for (int t = 1; t <= kTeams; ++t)
            QDir().mkpath(QStringLiteral("%1/%2/Team#%3").arg(target).arg(kYear).arg(t));
        qint64 bytes = 0;
        for (const QString& name : dayFiles)
            bytes += plainCopy(QStringLiteral("%1/%2/%3").arg(master).arg(kYear).arg(name),
                               QStringLiteral("%1/%2/%3").arg(target).arg(kYear).arg(name));
        return bytes;
    }
};

Data& data()
{
    static Data* made = [] {
        std::fprintf(stderr, "Generating %d slip records and %d x 365 team-day files...\n",
                     kRecords, kTeams);
        return new Data;
    }();
    return *made;
}

// What a plain program does to drop records from a file of them: the file
// read in large blocks, the kept records written beside it, pushed to the
// disk and renamed over it, and the stale backup copy removed.
qint64 plainCompact(const QString& path, const std::function<bool(qint64, const char*)>& keep)
{
    QFile source(path);
    QFile kept(path + QStringLiteral(".new"));
    if (!source.open(QIODevice::ReadOnly) || !kept.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return -1;
    constexpr qint64 kPerBlock = (1 << 20) / SlipRecord::kLength;
    QByteArray out;
    qint64 n = 0;
    for (;;) {
        const QByteArray block = source.read(kPerBlock * SlipRecord::kLength);
        if (block.isEmpty())
            break;
        out.clear();
        for (qsizetype at = 0; at + SlipRecord::kLength <= block.size();
             at += SlipRecord::kLength) {
            if (keep(++n, block.constData() + at))
                out.append(block.constData() + at, SlipRecord::kLength);
        }
        kept.write(out);
    }
    SafeFile::syncToDisk(kept);
    kept.close();
    SafeFile::replace(kept.fileName(), path);
    QFile::remove(QFileInfo(path).path() + QStringLiteral("/Backup/") + QFileInfo(path).fileName());
    return n;
}

// RecordCount

void BM_RecordCount(benchmark::State& state)
{
    plainCopy(data().masterFile("Slips.txt"), data().programFile("Slips.txt"));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            data().program->disk().RecordCount(QStringLiteral("/Slips.txt"), SlipRecord::kLength));
}

void BM_RecordCount_Floor(benchmark::State& state)
{
    const QString path = data().programFile("Slips.txt");
    for (auto _ : state)
        benchmark::DoNotOptimize(QFileInfo(path).size() / SlipRecord::kLength);
}

// Append one record to a file of 100,000

void BM_Append(benchmark::State& state)
{
    plainCopy(data().masterFile("Slips.txt"), data().programFile("Slips.txt"));
    data().program->vars().gSlip = slipRecord(7, kToday);
    for (auto _ : state)
        benchmark::DoNotOptimize(AppendSlipRecord(*data().program, kSlipsFile));
}

void BM_Append_Floor(benchmark::State& state)
{
    const QByteArray record = slipRecord(7, kToday).toBytes();
    const QString target = data().scratch + QStringLiteral("/Appended.txt");
    QFile::remove(target);
    for (auto _ : state)
        benchmark::DoNotOptimize(syncedAppend(target, record));
}

// Compaction of 100,000 slip records, keeping every other one

void BM_Compact(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        plainCopy(data().masterFile("Slips.txt"), data().programFile("Slips.txt"));
        state.ResumeTiming();
        benchmark::DoNotOptimize(data().program->disk().CompactRecordFile(
            QStringLiteral("/Slips.txt"), SlipRecord::kLength,
            [](qint64 n, const QByteArray&) { return n % 2 == 0; }));
    }
}

void BM_Compact_Floor(benchmark::State& state)
{
    const QString target = data().scratch + QStringLiteral("/Slips.txt");
    for (auto _ : state) {
        state.PauseTiming();
        plainCopy(data().masterFile("Slips.txt"), target);
        state.ResumeTiming();
        benchmark::DoNotOptimize(
            plainCompact(target, [](qint64 n, const char*) { return n % 2 == 0; }));
    }
}

// LoadTeamDay over the whole tree

QDate loadedDay(int i)
{
    return QDate(kYear, 1, 1).addDays((i / kTeams) % 365);
}

void BM_LoadTeamDay(benchmark::State& state)
{
    data().copyTree(data().folder);
    int i = 0;
    for (auto _ : state) {
        const int team = i % kTeams + 1;
        const QDate day = loadedDay(i++);
        benchmark::DoNotOptimize(LoadTeamDay(*data().program, day, QString::number(team)));
    }
}

// A plain program's load: the file read with the system's calls and split
// into its slot lines.
void BM_LoadTeamDay_Floor(benchmark::State& state)
{
    data().copyTree(data().folder);
    static char buffer[64 * 1024];
    int i = 0;
    for (auto _ : state) {
        const int team = i % kTeams + 1;
        const QDate day = loadedDay(i++);
        const qsizetype n = plainSmallRead(QStringLiteral("%1/%2/Team#%3/%4.txt")
                                               .arg(data().folder)
                                               .arg(kYear)
                                               .arg(team)
                                               .arg(day.dayOfYear()),
                                           buffer, sizeof buffer);
        benchmark::DoNotOptimize(plainDayLines(QByteArrayView(buffer, std::max<qsizetype>(n, 0))));
    }
}

// The purge of a year of team-day files (days 1 to 364 of 30 teams)

void BM_PurgeYear(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        data().freshTree(data().folder);
        writeFile(data().programFile("PurgedDate.txt"), "1\r\n");
        QFile::remove(data().programFile("Meetings.txt"));
        state.ResumeTiming();
        PurgeOldSchedules(*data().program);
    }
}

// A plain program's purge, with the system's own calls: the date of the last
// purge read, each team folder listed and its past day files deleted, the new
// date written safely.
void BM_PurgeYear_Floor(benchmark::State& state)
{
    const QString scratch = data().scratch;
    char buffer[64];
    for (auto _ : state) {
        state.PauseTiming();
        data().freshTree(scratch);
        writeFile(scratch + QStringLiteral("/PurgedDate.txt"), "1\r\n");
        state.ResumeTiming();
        benchmark::DoNotOptimize(
            plainSmallRead(scratch + QStringLiteral("/PurgedDate.txt"), buffer, sizeof buffer));
        for (int t = 1; t <= kTeams; ++t) {
            DIR* folder = ::opendir(
                QFile::encodeName(QStringLiteral("%1/%2/Team#%3").arg(scratch).arg(kYear).arg(t))
                    .constData());
            if (!folder)
                continue;
            while (const dirent* entry = ::readdir(folder)) {
                if (entry->d_type == DT_REG && std::atoi(entry->d_name) < kToday.dayOfYear())
                    ::unlinkat(::dirfd(folder), entry->d_name, 0);
            }
            ::closedir(folder);
        }
        syncedReplace(scratch + QStringLiteral("/PurgedDate.txt"), "364\r\n");
    }
}

// PurgeOldMeetings on 100,000 meetings, half of them past

void BM_PurgeOldMeetings(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        plainCopy(data().masterFile("Meetings.txt"), data().programFile("Meetings.txt"));
        state.ResumeTiming();
        benchmark::DoNotOptimize(PurgeOldMeetings(*data().program));
    }
}

void BM_PurgeOldMeetings_Floor(benchmark::State& state)
{
    const QString target = data().scratch + QStringLiteral("/Meetings.txt");
    for (auto _ : state) {
        state.PauseTiming();
        plainCopy(data().masterFile("Meetings.txt"), target);
        state.ResumeTiming();
        benchmark::DoNotOptimize(plainCompact(target, [](qint64, const char* record) {
            const QByteArray bytes = QByteArray::fromRawData(record, SlipRecord::kLength);
            return TextForms::parseShortDate(
                       SlipRecord::fieldBytes(bytes, &SlipRecord::EventDate)) >= kToday;
        }));
    }
}

BENCH_WITH_FLOOR(BM_RecordCount, 2000, "one status call on Slips.txt");
BENCH_WITH_FLOOR(BM_Append, 200, "one record appended and synced");
BENCH_WITH_FLOOR(BM_Compact, 10, "read, kept half written, synced, renamed");
BENCH_WITH_FLOOR(BM_LoadTeamDay, 5000, "the day file opened, read, closed, split into lines");
BENCH_WITH_FLOOR(BM_PurgeYear, 3,
                 "30 folders listed, 10,920 files deleted, date synced: system calls");
BENCH_WITH_FLOOR(BM_PurgeOldMeetings, 10, "read, future half written, synced, renamed");

} // namespace
