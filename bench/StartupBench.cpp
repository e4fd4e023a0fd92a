// Times the start-up's work on the disk (what crashed writes left, the data
// folders, the settings and lists, the year folders, the purge, the slip
// counter) on a large program folder, each beside its floor in the same run:
//
// - FirstStartup: an office's existing data folder meeting the program for
//   the first time: 20,000 customers and no AuxFiles folders yet, so the
//   start-up makes 140,000 of them. Its floor makes the same folders with a
//   plain loop of mkdir calls.
// - SecondStartup: the same folder started again, every folder in place. Its
//   floor is the second start-up on a freshly configured folder (the setup's
//   files and nothing else), its own folders in place from the first.
//
// The large folder also holds 100,000 slip records, 30 teams with two years
// of team-day files, and future meetings; it is generated once, on the first
// use of these benchmarks, in a temporary folder. The customer records are
// written from their layout (328 bytes, the account number in the first 20),
// since the start-up reads nothing else of them.

#include "BenchSupport.h"
#include "app/VorlanMasterModule.h"
#include "foundation/ConfigFiles.h"
#include "foundation/Program.h"
#include "foundation/SlipRecord.h"
#include "foundation/TeamDayStore.h"
#include "foundation/TextForms.h"
#include "foundation/WrittenLineWriter.h"
#include "platform/LayoutStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include <unistd.h>

namespace {

using namespace bench;

constexpr int kCustomers = 20'000;
constexpr int kSlips = 100'000;
constexpr int kMeetings = 10'000;
constexpr int kTeams = 30;
constexpr int kAuxFolders = 6;
constexpr int kCustomerRecordLength = 328;
constexpr int kAcctNoWidth = 20;
const QDate kToday(2026, 12, 14);

std::unique_ptr<Program> programIn(const QString& folder)
{
    PlatformServices services;
    services.clock = std::make_unique<FixedClock>(kToday);
    services.layouts = std::make_unique<NoLayouts>();
    return std::make_unique<Program>(folder, std::move(services));
}

QString accountNumber(int i)
{
    return QStringLiteral("AC%1").arg(i, 6, 10, QLatin1Char('0'));
}

QByteArray padded(const QString& text, int width)
{
    return text.toLatin1().leftJustified(width, ' ', true);
}

QByteArray customerRecord(int i)
{
    QByteArray record = padded(accountNumber(i), kAcctNoWidth);
    record += padded(QStringLiteral("Customer %1").arg(i), 45);
    record += padded(QStringLiteral("%1 Main Street").arg(i % 900 + 100), 35);
    record = record.leftJustified(kCustomerRecordLength - 4, ' ');
    record += QByteArray("\x01\x00\x00\x00", 4); // Flag1 = 1, Flag2 = 0
    return record;
}

SlipRecord slipRecord(int i, QDate date, const char* type)
{
    SlipRecord slip = serviceSlip(i, date);
    slip.EventType = QString::fromLatin1(type);
    slip.AcctNo = accountNumber(i % kCustomers);
    return slip;
}

// The setup's four files for 30 teams, written by the setup's own writers,
// and the purge and counter files of a program that ran yesterday.
void configure(const QString& folder)
{
    using namespace DarivadiradUniqueRoutines;
    auto program = programIn(folder);
    Configuration& config = program->config();
    for (int t = 1; t <= kTeams; ++t)
        config.cboAssignments << QStringLiteral("Team %1").arg(t);
    config.txtBusiness[0] = QStringLiteral("Comfort Heating");
    config.cboProblems = {QStringLiteral("No heat"), QStringLiteral("Leak")};
    config.ckSlipStyle = 1;
    check(SaveAssignments(*program) && SaveBusiness(*program) && SaveProblems(*program) &&
              SaveSettings(*program),
          "setup files");
    writeFile(folder + QStringLiteral("/PurgedDate.txt"),
              WrittenLineWriter().integer(kToday.dayOfYear() - 2).endLine().bytes());
    writeFile(folder + QStringLiteral("/Counter.txt"),
              WrittenLineWriter()
                  .text(QString::number(kToday.dayOfYear() - 1))
                  .integer(17)
                  .endLine()
                  .bytes());
}

// The large folder, made once: everything but the AuxFiles folders.
struct LargeFolder
{
    QTemporaryDir root;
    QString large;
    QString fresh;
    QString floor;

    LargeFolder()
    {
        check(root.isValid(), "temporary folder");
        large = root.filePath(QStringLiteral("large"));
        fresh = root.filePath(QStringLiteral("fresh"));
        floor = root.filePath(QStringLiteral("floor"));
        check(QDir().mkpath(large), "folder");
        configure(large);

        QByteArray customers;
        customers.reserve(qsizetype(kCustomers) * kCustomerRecordLength);
        for (int i = 0; i < kCustomers; ++i)
            customers += customerRecord(i);
        writeFile(large + QStringLiteral("/CustomerData.txt"), customers);

        QByteArray slips;
        slips.reserve(qsizetype(kSlips) * SlipRecord::kLength);
        for (int i = 0; i < kSlips; ++i)
            slips += slipRecord(i, kToday.addDays(-(i % 700)), "Service").toBytes();
        writeFile(large + QStringLiteral("/Slips.txt"), slips);
        QByteArray meetings;
        for (int i = 0; i < kMeetings; ++i)
            meetings += slipRecord(i, kToday.addDays(i % 300), "Meeting").toBytes();
        writeFile(large + QStringLiteral("/Meetings.txt"), meetings);

        // This year from yesterday on (the days before were purged), and the
        // whole of next year.
        for (int year : {kToday.year(), kToday.year() + 1}) {
            const QDate first = year == kToday.year() ? kToday.addDays(-1) : QDate(year, 1, 1);
            for (int t = 1; t <= kTeams; ++t) {
                const QString team = QStringLiteral("%1/%2/Team#%3").arg(large).arg(year).arg(t);
                check(QDir().mkpath(team), "team folders");
                for (QDate d = first; d.year() == year; d = d.addDays(1)) {
                    DarivadiradUniqueRoutines::DaySlots slots;
                    slots.fill(QStringLiteral("No Event Scheduled"));
                    slots[(d.day() + t) % 12] = QStringLiteral("SA%1-%2 Customer %3")
                                                    .arg(d.dayOfYear())
                                                    .arg(t)
                                                    .arg(d.day());
                    writeFile(QStringLiteral("%1/%2.txt").arg(team).arg(d.dayOfYear()),
                              DarivadiradUniqueRoutines::DayScheduleBytes(slots));
                }
            }
        }
    }
};

// Made on first use; removed with everything in it when the run ends.
LargeFolder* folders()
{
    static LargeFolder made = [] {
        std::fprintf(stderr,
                     "Generating %d customers, %d slip records, %d teams x 2 years of "
                     "team-day files...\n",
                     kCustomers, kSlips, kTeams);
        return LargeFolder();
    }();
    return &made;
}

// Start-up's work on the disk, in Main's order, with the windows it loads
// hidden but not the ones it shows: the removal of what crashed writes left
// (a listing of every team folder), the data folders (a look at every
// customer's, which goes on while the rest runs, as in Main), the settings
// and lists, the year folders, the purge and the slip counter (a read of the
// slip files).
void startUp(const QString& folder)
{
    auto program = programIn(folder);
    VorlanMasterModule::RemoveStrayTemporaryFiles(*program);
    const auto customerFolders = VorlanMasterModule::BeginDataFolders(*program);
    VorlanMasterModule::InitDates(*program);
    VorlanMasterModule::InitApplication(*program);
    if (customerFolders)
        customerFolders->finish();
    benchmark::DoNotOptimize(program->vars().gSlipNo);
}

// Deleting 140,000 folders costs far more than making them on some disks,
// so the folders of an earlier round are moved aside (one rename) and left
// to the temporary folder's clean-up at the end.
void moveAside(const QString& folder)
{
    static int round = 0;
    const QString aside = folders()->root.filePath(QStringLiteral("aside-%1").arg(++round));
    if (QFileInfo::exists(folder))
        check(QDir().rename(folder, aside), "moving a folder aside");
}

void BM_FirstStartup(benchmark::State& state)
{
    const QString large = folders()->large;
    for (auto _ : state) {
        state.PauseTiming();
        moveAside(large + QStringLiteral("/AuxFiles"));
        state.ResumeTiming();
        startUp(large);
    }
}

// What a plain script does to make the same folders.
void BM_FirstStartup_Floor(benchmark::State& state)
{
    const QString floor = folders()->floor;
    for (auto _ : state) {
        state.PauseTiming();
        moveAside(floor);
        state.ResumeTiming();
        QDir dir;
        dir.mkdir(floor);
        dir.mkdir(floor + QStringLiteral("/AuxFiles"));
        for (int i = 0; i < kCustomers; ++i) {
            const QString account = floor + QStringLiteral("/AuxFiles/") + accountNumber(i);
            dir.mkdir(account);
            for (int f = 0; f < kAuxFolders; ++f)
                dir.mkdir(account + QStringLiteral("/AuxFile") + QString::number(f));
        }
    }
}

// What the rounds before left unwritten (the 140,000 folders a first start
// makes, its floor's as many) is pushed to the disk before a second start-up
// is timed: otherwise the first syncs of the timed start-ups wait for it.
void settleDisk()
{
    ::sync();
}

void BM_SecondStartup(benchmark::State& state)
{
    const QString large = folders()->large;
    startUp(large); // every folder in place from here on
    settleDisk();
    for (auto _ : state)
        startUp(large);
}

// Started once before it is timed, as the large folder is: a first start
// makes some seventy folders, and its first sync pushes the setup's files
// just written too, none of which the start-up on the large folder does.
void BM_SecondStartup_Floor(benchmark::State& state)
{
    const QString fresh = folders()->fresh;
    check(QDir().mkpath(fresh), "fresh folder");
    configure(fresh);
    startUp(fresh);
    settleDisk();
    for (auto _ : state)
        startUp(fresh);
}

// CPU time of the whole process: the start-up looks at the customers'
// folders from several threads.
#define STARTUP_BENCH(name, n)                                                                     \
    BENCHMARK(name)                                                                                \
        ->UseRealTime()                                                                            \
        ->MeasureProcessCPUTime()                                                                  \
        ->Unit(benchmark::kMillisecond)                                                            \
        ->Iterations(n)
const bool startUpFloors =
    registerFloor("BM_FirstStartup", "the same 140,000 folders made by a loop of mkdir") &&
    registerFloor("BM_SecondStartup", "a second start-up on a freshly configured folder", 2.0);
STARTUP_BENCH(BM_FirstStartup, 2);
STARTUP_BENCH(BM_FirstStartup_Floor, 2);
STARTUP_BENCH(BM_SecondStartup, 5);
STARTUP_BENCH(BM_SecondStartup_Floor, 5);

} // namespace
