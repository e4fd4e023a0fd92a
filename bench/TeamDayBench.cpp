// Times the team-day store and the slip files on a large program folder,
// each routine beside a plain copy of the same bytes, and prints the ratios.
//
// Generated once per run in a temporary folder: 100,000 slip records (a
// Slips.txt and a Meetings.txt of that size) and 30 teams x 365 team-day
// files. The baselines copy with a plain read and write, without any flush to
// the disk, so they are the floor a routine can approach, not a target it
// must meet: the routines under test push their result to the disk before
// they report success.

#include "BenchSupport.h"
#include "foundation/CommonDiskRoutines.h"
#include "foundation/Program.h"
#include "foundation/SafeFile.h"
#include "foundation/SlipFiles.h"
#include "foundation/TeamDayStore.h"
#include "foundation/TextForms.h"
#include "platform/LayoutStore.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

using namespace DarivadiradUniqueRoutines;

namespace {

using namespace bench;

constexpr int kRecords = 100'000;
constexpr int kTeams = 30;
constexpr int kYear = 2026;
const QDate kToday(kYear, 12, 31); // day 365: a purge of days 1 to 364

// The baseline: a plain copy of a file's bytes, read and written in large
// blocks, with no flush to the disk.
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

// The same copy, then pushed to the disk as every write of this program is
// before it reports success: the floor for the routines that write.
qint64 syncedCopy(const QString& from, const QString& to)
{
    const qint64 copied = plainCopy(from, to);
    QFile target(to);
    if (copied < 0 || !target.open(QIODevice::ReadWrite) || !SafeFile::syncToDisk(target))
        return -1;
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
        slips.reserve(qsizetype(kRecords) * SlipRecord::Length);
        meetings.reserve(qsizetype(kRecords) * SlipRecord::Length);
        const QDate first(kYear - 1, 1, 1);
        for (int i = 0; i < kRecords; ++i) {
            slips += slipRecord(i, first.addDays(i % 730)).encode();
            meetings +=
                slipRecord(i, kToday.addDays(i % 2 == 0 ? -(i % 300) - 1 : i % 300)).encode();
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

Data* data = nullptr;

// RecordCount

void BM_RecordCount(benchmark::State& state)
{
    plainCopy(data->masterFile("Slips.txt"), data->programFile("Slips.txt"));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            data->program->disk().RecordCount(QStringLiteral("/Slips.txt"), SlipRecord::Length));
}

void BM_RecordCount_Copy(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(
            plainCopy(data->masterFile("Slips.txt"), data->scratch + QStringLiteral("/Slips.txt")));
}

// Append one record to a file of 100,000

void BM_Append(benchmark::State& state)
{
    plainCopy(data->masterFile("Slips.txt"), data->programFile("Slips.txt"));
    data->program->vars().gSlip = slipRecord(7, kToday);
    for (auto _ : state)
        benchmark::DoNotOptimize(AppendSlipRecord(*data->program, kSlipsFile));
}

// The baseline of an append: the same record added to a plain file, flushed
// to disk or not.
void appendCopy(benchmark::State& state, bool sync)
{
    const QByteArray record = slipRecord(7, kToday).encode();
    const QString target = data->scratch + QStringLiteral("/Appended.txt");
    QFile::remove(target);
    for (auto _ : state) {
        QFile file(target);
        file.open(QIODevice::WriteOnly | QIODevice::Append);
        benchmark::DoNotOptimize(file.write(record));
        if (sync)
            SafeFile::syncToDisk(file);
    }
}

void BM_Append_Copy(benchmark::State& state)
{
    appendCopy(state, false);
}

void BM_Append_SyncedCopy(benchmark::State& state)
{
    appendCopy(state, true);
}

// Compaction of 100,000 slip records, keeping every other one

void BM_Compact(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        plainCopy(data->masterFile("Slips.txt"), data->programFile("Slips.txt"));
        state.ResumeTiming();
        benchmark::DoNotOptimize(data->program->disk().CompactRecordFile(
            QStringLiteral("/Slips.txt"), SlipRecord::Length,
            [](qint64 n, const QByteArray&) { return n % 2 == 0; }));
    }
}

void BM_Compact_Copy(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(
            plainCopy(data->masterFile("Slips.txt"), data->scratch + QStringLiteral("/Slips.txt")));
}

void BM_Compact_SyncedCopy(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(syncedCopy(data->masterFile("Slips.txt"),
                                            data->scratch + QStringLiteral("/Slips.txt")));
}

// LoadTeamDay over the whole tree

void BM_LoadTeamDay(benchmark::State& state)
{
    data->copyTree(data->folder);
    int i = 0;
    for (auto _ : state) {
        const int team = i % kTeams + 1;
        const int day = (i / kTeams) % 365;
        ++i;
        benchmark::DoNotOptimize(
            LoadTeamDay(*data->program, QDate(kYear, 1, 1).addDays(day), QString::number(team)));
    }
}

void BM_LoadTeamDay_Copy(benchmark::State& state)
{
    const QString target = data->scratch + QStringLiteral("/day.txt");
    int i = 0;
    for (auto _ : state) {
        const QString& name = data->dayFiles[i++ % data->dayFiles.size()];
        benchmark::DoNotOptimize(
            plainCopy(QStringLiteral("%1/%2/%3").arg(data->master).arg(kYear).arg(name), target));
    }
}

// The purge of a year of team-day files (days 1 to 364 of 30 teams)

void BM_PurgeYear(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        data->copyTree(data->folder);
        writeFile(data->programFile("PurgedDate.txt"), "1\r\n");
        QFile::remove(data->programFile("Meetings.txt"));
        state.ResumeTiming();
        PurgeOldSchedules(*data->program);
    }
}

void BM_PurgeYear_Copy(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QDir(data->scratch + QStringLiteral("/%1").arg(kYear)).removeRecursively();
        state.ResumeTiming();
        benchmark::DoNotOptimize(data->copyTree(data->scratch));
    }
}

// PurgeOldMeetings on 100,000 meetings, half of them past

void BM_PurgeOldMeetings(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        plainCopy(data->masterFile("Meetings.txt"), data->programFile("Meetings.txt"));
        state.ResumeTiming();
        benchmark::DoNotOptimize(PurgeOldMeetings(*data->program));
    }
}

void BM_PurgeOldMeetings_Copy(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(plainCopy(data->masterFile("Meetings.txt"),
                                           data->scratch + QStringLiteral("/Meetings.txt")));
}

void BM_PurgeOldMeetings_SyncedCopy(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(syncedCopy(data->masterFile("Meetings.txt"),
                                            data->scratch + QStringLiteral("/Meetings.txt")));
}

#define FILE_BENCH(name, n)                                                                        \
    BENCHMARK(name)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(n);                  \
    BENCHMARK(name##_Copy)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(n)

#define SYNCED_BASELINE(name, n)                                                                   \
    BENCHMARK(name##_SyncedCopy)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(n)

FILE_BENCH(BM_RecordCount, 20);
FILE_BENCH(BM_Append, 200);
SYNCED_BASELINE(BM_Append, 200);
FILE_BENCH(BM_Compact, 10);
SYNCED_BASELINE(BM_Compact, 10);
FILE_BENCH(BM_LoadTeamDay, 5000);
FILE_BENCH(BM_PurgeYear, 3);
FILE_BENCH(BM_PurgeOldMeetings, 10);
SYNCED_BASELINE(BM_PurgeOldMeetings, 10);

// The usual console table, then each routine's time over its copy's.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (!run.error_occurred && run.iterations > 0)
                m_seconds[run.benchmark_name()] = run.real_accumulated_time / run.iterations;
        }
    }

    void printRatios() const
    {
        std::printf("\n%-18s %12s %12s %7s %14s %7s\n", "routine", "routine ms", "floor ms",
                    "ratio", "synced copy ms", "ratio");
        for (const auto& [name, seconds] : m_seconds) {
            if (name.find("Copy") != std::string::npos || name.find("Floor") != std::string::npos)
                continue;
            const std::string base = name.substr(0, name.find('/'));
            const std::string suffix = name.substr(base.size());
            // A routine's floor is a plain copy of its bytes, or (where it
            // makes folders or starts up) another plain baseline.
            double copy = find(base + "_Copy" + suffix);
            if (copy <= 0)
                copy = find(base + "_Floor" + suffix);
            const double synced = find(base + "_SyncedCopy" + suffix);
            if (copy <= 0)
                continue;
            std::printf("%-18s %12.4f %12.4f %7.2f", base.c_str() + 3, seconds * 1e3, copy * 1e3,
                        seconds / copy);
            if (synced > 0)
                std::printf(" %14.4f %7.2f", synced * 1e3, seconds / synced);
            std::printf("\n");
        }
    }

private:
    double find(const std::string& name) const
    {
        const auto it = m_seconds.find(name);
        return it == m_seconds.end() ? 0.0 : it->second;
    }

    std::map<std::string, double> m_seconds;
};

} // namespace

int main(int argc, char** argv)
{
    // The printed documents need fonts and the customer lookup its window,
    // so a widget application without a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    std::fprintf(stderr, "Generating %d slip records and %d x 365 team-day files...\n", kRecords,
                 kTeams);
    Data generated;
    data = &generated;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    data = nullptr;
    return 0;
}
