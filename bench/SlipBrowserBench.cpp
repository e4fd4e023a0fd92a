// Times opening the slip browser's summary on 100,000 slip records (80,000
// service slips and 20,000 meetings): both files read, every row filled and
// the rows sorted by date. The floor is one plain read of the same two files
// plus a plain sort of the same rows.

#include "BenchSupport.h"
#include "foundation/Program.h"
#include "foundation/SlipRecord.h"
#include "foundation/TextForms.h"
#include "platform/LayoutStore.h"
#include "scheduling/SlipRecordFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

using namespace bench;

constexpr int kSlips = 80'000;
constexpr int kMeetings = 20'000;
const QDate kToday(2026, 12, 14);

SlipRecord record(int i, bool meeting)
{
    // Booked in the order they were made, not by date: the dates jump about
    // over two years, as rescheduling and bookings far ahead leave them.
    const QDate date = kToday.addDays((i * 7919) % 730 - 365);
    SlipRecord slip = serviceSlip(i, date);
    if (meeting) {
        slip.EventType = QStringLiteral("Meeting");
        slip.SlipNo.clear();
    } else {
        slip.SlipNo = QStringLiteral("SA%1-%2").arg(date.dayOfYear()).arg(i % 40);
    }
    return slip;
}

struct BrowserData
{
    QTemporaryDir root;
    std::unique_ptr<Program> program;
    std::vector<SlipRecordFiles::SummaryRow> unsortedRows;

    BrowserData()
    {
        std::fprintf(stderr, "Generating %d slip records for the slip browser...\n",
                     kSlips + kMeetings);
        PlatformServices services;
        services.clock = std::make_unique<FixedClock>(kToday);
        services.layouts = std::make_unique<NoLayouts>();
        program = std::make_unique<Program>(root.path(), std::move(services));
        QByteArray slips;
        QByteArray meetings;
        for (int i = 0; i < kSlips; ++i)
            slips += record(i, false).encode();
        for (int i = 0; i < kMeetings; ++i)
            meetings += record(i, true).encode();
        for (const auto& [name, bytes] : {std::pair{QStringLiteral("/Slips.txt"), slips},
                                          std::pair{QStringLiteral("/Meetings.txt"), meetings}}) {
            QFile file(root.path() + name);
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
                std::fprintf(stderr, "bench set-up failed: %s\n", qPrintable(name));
                std::exit(1);
            }
        }
        // The same rows in file order, for the floor's sort.
        unsortedRows = SlipRecordFiles::ReadSummary(*program, kToday);
        std::sort(unsortedRows.begin(), unsortedRows.end(), [](const auto& a, const auto& b) {
            return std::pair(a.file == SlipRecordFiles::Slips, a.recordNo) <
                   std::pair(b.file == SlipRecordFiles::Slips, b.recordNo);
        });
    }
};

BrowserData& browserData()
{
    static BrowserData data;
    return data;
}

void BM_BrowserOpen(benchmark::State& state)
{
    BrowserData& data = browserData();
    for (auto _ : state) {
        auto rows = SlipRecordFiles::ReadSummary(*data.program, kToday);
        benchmark::DoNotOptimize(rows.data());
    }
}

void BM_BrowserOpen_Floor(benchmark::State& state)
{
    BrowserData& data = browserData();
    for (auto _ : state) {
        qint64 bytes = 0;
        for (const char* name : {"/Meetings.txt", "/Slips.txt"}) {
            QFile file(data.root.path() + QLatin1String(name));
            if (file.open(QIODevice::ReadOnly))
                bytes += file.readAll().size();
        }
        auto rows = data.unsortedRows;
        std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
            return a.date.toJulianDay() < b.date.toJulianDay();
        });
        benchmark::DoNotOptimize(bytes);
        benchmark::DoNotOptimize(rows.data());
    }
}

BENCH_WITH_FLOOR(BM_BrowserOpen, 10, "both slip files read, the same rows sorted");

} // namespace
