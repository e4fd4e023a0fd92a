// Times the account history listings on two history files of 100,000 records
// each (two years of entries of 20,000 accounts), beside one plain read of the
// same two files. The ratios appear in the table the team-day benchmarks
// print.

#include "foundation/HistoryRecords.h"
#include "foundation/TextForms.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace HistoryRecords;

namespace {

constexpr int kHistoryRecords = 100'000;
constexpr int kAccounts = 20'000;
const QDate kLastDay(2026, 12, 31);

QString account(int i)
{
    return QStringLiteral("ACCT%1").arg(i % kAccounts, 5, 10, QLatin1Char('0'));
}

struct HistoryData
{
    QTemporaryDir root;
    QString service;
    QString billing;

    HistoryData()
    {
        service = root.filePath(QStringLiteral("ServiceHistory.txt"));
        billing = root.filePath(QStringLiteral("CAHistory.txt"));
        QByteArray s;
        QByteArray b;
        s.reserve(qsizetype(kHistoryRecords) * ServiceHistoryRecord::kLength);
        b.reserve(qsizetype(kHistoryRecords) * BillingHistoryRecord::kLength);
        for (int i = 0; i < kHistoryRecords; ++i) {
            const QString date = TextForms::shortDate(kLastDay.addDays(-(i % 730)));
            ServiceHistoryRecord sr;
            sr.Name = QStringLiteral("Customer %1").arg(i % kAccounts);
            sr.AcctNo = account(i);
            sr.ServiceDate = date;
            sr.ServiceProvided = QStringLiteral("Annual furnace inspection");
            sr.ServicedBy = QStringLiteral("Team %1").arg(i % 30 + 1);
            s += sr.toBytes();
            BillingHistoryRecord br;
            br.Name = sr.Name;
            br.AcctNo = sr.AcctNo;
            br.EntryDate = date;
            br.Reference = QStringLiteral("INV-%1").arg(i);
            br.AmountText = QStringLiteral("%1.50").arg(i % 900 + 10);
            b += br.toBytes();
        }
        write(service, s);
        write(billing, b);
    }

    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "bench set-up failed: %s\n", qPrintable(path));
            std::exit(1);
        }
    }
};

HistoryData& historyData()
{
    static HistoryData data;
    return data;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What the window does for a listing: one read of each file, then the rows
// of the range (and account) with the billed total.
void listing(benchmark::State& state, const std::optional<QString>& acct)
{
    HistoryData& data = historyData();
    const HistoryFilter filter{kLastDay.addYears(-1).addDays(1), kLastDay, acct};
    for (auto _ : state) {
        const QList<HistoryRow> services = ServiceRows(readAll(data.service), filter);
        const QList<HistoryRow> bills = BillingRows(readAll(data.billing), filter);
        qint64 total = 0;
        for (const HistoryRow& row : bills)
            total += row.amount.value_or(0);
        benchmark::DoNotOptimize(services.size() + bills.size() + total);
    }
}

void readBoth(benchmark::State& state)
{
    HistoryData& data = historyData();
    for (auto _ : state)
        benchmark::DoNotOptimize(readAll(data.service).size() + readAll(data.billing).size());
}

void BM_HistoryOneAccount(benchmark::State& state)
{
    listing(state, account(4711));
}

void BM_HistoryOneAccount_Copy(benchmark::State& state)
{
    readBoth(state);
}

void BM_HistoryAllAccounts(benchmark::State& state)
{
    listing(state, std::nullopt);
}

void BM_HistoryAllAccounts_Copy(benchmark::State& state)
{
    readBoth(state);
}

} // namespace

BENCHMARK(BM_HistoryOneAccount)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_HistoryOneAccount_Copy)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_HistoryAllAccounts)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_HistoryAllAccounts_Copy)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(5);
