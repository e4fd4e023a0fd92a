// Times the customer file's routines on 20,000 customers, each beside its
// floor in the same run: a store (the duplicate test's one read of the
// customer file, then record n of the three files written and pushed to the
// disk) and a delete (the three files compacted).

#include "BenchSupport.h"
#include "foundation/CommonDiskRoutines.h"
#include "foundation/CustomerFileStore.h"
#include "foundation/CustomerRecords.h"
#include "foundation/Program.h"
#include "foundation/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

using namespace bench;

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
const int kLengths[] = {CustomerRecord::kLength, ContractRecord::kLength, CycleRecord::kLength};

// The customer window's store of customer 10,000 (the middle of the file).
void BM_CustomerStore(benchmark::State& state)
{
    CustomerData& d = data();
    d.restore();
    Program program(d.folder, quietServices(QDate(2026, 12, 14), MsgResult::Yes));
    CommonDiskRoutines& disk = program.disk();
    const qint64 n = kCustomers / 2;
    CustomerRecord customer = CustomerFiles::ReadCustomer(disk, n);
    const ContractRecord contract = CustomerFiles::ReadContract(disk, n, QDate(2026, 12, 14));
    const CycleRecord cycle = CustomerFiles::ReadCycle(disk, n);
    const QString acctNo = TrimmedField(customer.AcctNo);
    // Each round stores a change, as a user's store does.
    const QString streets[] = {QStringLiteral("1 Changed Road"), QStringLiteral("2 Changed Road")};
    int round = 0;
    // The record as the window loaded it: the one the last round stored.
    QByteArray loaded = customer.toBytes();
    for (auto _ : state) {
        // The duplicate test reads the whole customer file once.
        benchmark::DoNotOptimize(CustomerFiles::ReadAccountNumbers(disk).size());
        customer.Address1 = streets[round++ % 2];
        const QByteArray changed = customer.toBytes();
        CustomerFileStore::Store(program, n, acctNo,
                                 {changed, contract.toBytes(), cycle.toBytes(), loaded});
        loaded = changed;
    }
}

// A plain program's store: the customer file read and its account numbers
// taken out for the duplicate test, then the customer record written in
// place and pushed to the disk (the billing records are not the store's).
void BM_CustomerStore_Floor(benchmark::State& state)
{
    CustomerData& d = data();
    d.restore();
    const qint64 n = kCustomers / 2;
    QByteArray records[3];
    for (int f = 0; f < 3; ++f) {
        QFile file(d.folder + u'/' + QLatin1String(kFiles[f]));
        check(file.open(QIODevice::ReadOnly) && file.seek((n - 1) * kLengths[f]), "record");
        records[f] = file.read(kLengths[f]);
    }
    for (auto _ : state) {
        QFile customers(d.folder + QStringLiteral("/CustomerData.txt"));
        customers.open(QIODevice::ReadOnly);
        const QByteArray content = customers.readAll();
        QStringList numbers;
        for (qsizetype at = 0; at + CustomerRecord::kLength <= content.size();
             at += CustomerRecord::kLength)
            numbers.append(QString::fromLatin1(content.constData() + at, 20).trimmed());
        benchmark::DoNotOptimize(numbers.size());
        syncedWriteAt(d.folder + u'/' + QLatin1String(kFiles[0]), (n - 1) * kLengths[0],
                      records[0]);
    }
}

// Deleting customer 10,000: the three files compacted.
void BM_CustomerDelete(benchmark::State& state)
{
    CustomerData& d = data();
    Program program(d.folder, quietServices(QDate(2026, 12, 14), MsgResult::Yes));
    for (auto _ : state) {
        state.PauseTiming();
        d.restore();
        state.ResumeTiming();
        benchmark::DoNotOptimize(CustomerFileStore::DeleteCustomer(program, kCustomers / 2));
    }
}

// A plain program's delete: each file read, written again without the
// record, pushed to the disk and renamed over the file, its stale backup
// copy removed.
void BM_CustomerDelete_Floor(benchmark::State& state)
{
    CustomerData& d = data();
    const qint64 n = kCustomers / 2;
    for (auto _ : state) {
        state.PauseTiming();
        d.restore();
        state.ResumeTiming();
        for (int f = 0; f < 3; ++f) {
            const QString path = d.folder + u'/' + QLatin1String(kFiles[f]);
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            QByteArray content = file.readAll();
            content.remove((n - 1) * kLengths[f], kLengths[f]);
            syncedReplace(path, content);
            QFile::remove(d.folder + QStringLiteral("/Backup/") + QLatin1String(kFiles[f]));
        }
    }
}

} // namespace

BENCH_WITH_FLOOR(BM_CustomerStore, 20, "customer file read; one record per file written, synced");
BENCH_WITH_FLOOR(BM_CustomerDelete, 10, "three files read, rewritten without it, synced, renamed");
