// Times the customer file's routines on 20,000 customers, each beside a plain
// copy of the same files in the same run: a store (the duplicate test's one
// read of the customer file, then record n of the three files written and
// pushed to the disk), a delete (the three files compacted) and the count an
// activation takes. The ratios appear in the table the team-day benchmarks
// print.

#include "customers/CustomerFileStore.h"
#include "foundation/CommonDiskRoutines.h"
#include "foundation/CustomerRecords.h"
#include "foundation/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int kCustomers = 20'000;

struct CustomerData
{
    QTemporaryDir root;
    QString master;  // the generated files, never changed
    QString folder;  // the program folder the routines work on
    QString scratch; // the copies' target
    QByteArray customers, contracts, cycles;

    CustomerData()
    {
        master = root.filePath(QStringLiteral("master"));
        folder = root.filePath(QStringLiteral("program"));
        scratch = root.filePath(QStringLiteral("scratch"));
        for (const QString& path : {master, folder, scratch})
            QDir().mkpath(path);
        const QDate today(2026, 12, 14);
        for (int i = 1; i <= kCustomers; ++i) {
            CustomerRecord c;
            c.AcctNo = QStringLiteral("ACCT%1").arg(i, 5, 10, QLatin1Char('0'));
            c.Name = QStringLiteral("Customer %1").arg(i);
            c.Address1 = QStringLiteral("%1 Main Street").arg(i % 900 + 100);
            c.CityAddr3 = QStringLiteral("Springfield");
            c.State = QStringLiteral("IL");
            c.ZipAddr4 = QStringLiteral("62704");
            c.Tel = QStringLiteral("217-555-%1").arg(i % 10000, 4, 10, QLatin1Char('0'));
            c.AcctType = QStringLiteral("Business");
            c.Flag1 = 1;
            customers += c.toBytes();
            contracts += ContractRecord::defaults(today).toBytes();
            cycles += CycleRecord::defaults().toBytes();
        }
        write(master + QStringLiteral("/CustomerData.txt"), customers);
        write(master + QStringLiteral("/ContractInfo.txt"), contracts);
        write(master + QStringLiteral("/CycleInfo.txt"), cycles);
    }

    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "bench set-up failed: %s\n", qPrintable(path));
            std::exit(1);
        }
    }

    void restore() const
    {
        write(folder + QStringLiteral("/CustomerData.txt"), customers);
        write(folder + QStringLiteral("/ContractInfo.txt"), contracts);
        write(folder + QStringLiteral("/CycleInfo.txt"), cycles);
    }
};

CustomerData& data()
{
    static CustomerData d;
    return d;
}

const char* const kFiles[] = {"CustomerData.txt", "ContractInfo.txt", "CycleInfo.txt"};

// The floor: the three files copied with a plain read and write; `sync`
// pushes each copy to the disk as the routines do before they report success.
qint64 copyThree(bool sync)
{
    CustomerData& d = data();
    qint64 bytes = 0;
    for (const char* name : kFiles) {
        QFile source(d.master + u'/' + QLatin1String(name));
        QFile target(d.scratch + u'/' + QLatin1String(name));
        if (!source.open(QIODevice::ReadOnly) ||
            !target.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return -1;
        const QByteArray content = source.readAll();
        bytes += target.write(content);
        if (sync)
            SafeFile::syncToDisk(target);
    }
    return bytes;
}

// The customer window's store of customer 10,000 (the middle of the file).
void BM_CustomerStore(benchmark::State& state)
{
    CustomerData& d = data();
    d.restore();
    CommonDiskRoutines disk(d.folder);
    const qint64 n = kCustomers / 2;
    const CustomerRecord customer = CustomerFiles::ReadCustomer(disk, n);
    const ContractRecord contract = CustomerFiles::ReadContract(disk, n, QDate(2026, 12, 14));
    const CycleRecord cycle = CustomerFiles::ReadCycle(disk, n);
    for (auto _ : state) {
        // The duplicate test reads the whole customer file once.
        benchmark::DoNotOptimize(CustomerFiles::ReadAccountNumbers(disk).size());
        CustomerFileStore::Store(disk, n,
                                 {customer.toBytes(), contract.toBytes(), cycle.toBytes()},
                                 QDate(2026, 12, 14));
    }
}

void BM_CustomerStore_Copy(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(copyThree(false));
}

// Deleting customer 10,000: the three files compacted.
void BM_CustomerDelete(benchmark::State& state)
{
    CustomerData& d = data();
    CommonDiskRoutines disk(d.folder);
    for (auto _ : state) {
        state.PauseTiming();
        d.restore();
        state.ResumeTiming();
        benchmark::DoNotOptimize(CustomerFileStore::DeleteCustomer(disk, kCustomers / 2));
    }
}

void BM_CustomerDelete_Copy(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(copyThree(false));
}

void BM_CustomerDelete_SyncedCopy(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(copyThree(true));
}

// What an activation does with the customer files: the count, the two
// billing files found, and the customer on screen with its billing records.
void BM_CustomerActivate(benchmark::State& state)
{
    CustomerData& d = data();
    d.restore();
    CommonDiskRoutines disk(d.folder);
    for (auto _ : state) {
        const qint64 count = CustomerFiles::CustomerCount(disk);
        disk.FileExists(QStringLiteral("/ContractInfo.txt"));
        disk.FileExists(QStringLiteral("/CycleInfo.txt"));
        benchmark::DoNotOptimize(CustomerFiles::ReadCustomer(disk, count).Flag1);
        benchmark::DoNotOptimize(
            CustomerFiles::ReadContract(disk, count, QDate(2026, 12, 14)).Field9);
        benchmark::DoNotOptimize(CustomerFiles::ReadCycle(disk, count).Field6);
    }
}

void BM_CustomerActivate_Copy(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(copyThree(false));
}

} // namespace

BENCHMARK(BM_CustomerStore)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_CustomerStore_Copy)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_CustomerDelete)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_CustomerDelete_Copy)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_CustomerDelete_SyncedCopy)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK(BM_CustomerActivate)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_CustomerActivate_Copy)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(50);
