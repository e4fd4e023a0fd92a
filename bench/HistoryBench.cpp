// Times "Load Grid" in the account history window on two history files of
// 100,000 records each (two years of entries of 20,000 accounts) over a
// year's range, for all accounts and for one, beside one plain read of the
// same two files. Timed through the window, so what the grids are given to
// show is part of the cost. The ratios appear in the table the team-day
// benchmarks print.

#include "BenchSupport.h"
#include "customers/frmHistory.h"
#include "foundation/CustomerRecords.h"
#include "foundation/HistoryRecords.h"
#include "foundation/Program.h"
#include "foundation/TextForms.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

using namespace bench;

constexpr int kHistoryRecords = 100'000;
constexpr int kAccounts = 20'000;
const QDate kToday(2026, 12, 14);

QString account(int i)
{
    return QStringLiteral("ACCT%1").arg(i % kAccounts, 5, 10, QLatin1Char('0'));
}

struct HistoryData
{
    QTemporaryDir root;
    std::unique_ptr<Program> program;
    frmHistory* form = nullptr;

    HistoryData()
    {
        std::fprintf(stderr, "Generating 2 x %d history records...\n", kHistoryRecords);
        QByteArray s;
        QByteArray b;
        s.reserve(qsizetype(kHistoryRecords) * ServiceHistoryRecord::kLength);
        b.reserve(qsizetype(kHistoryRecords) * BillingHistoryRecord::kLength);
        for (int i = 0; i < kHistoryRecords; ++i) {
            const QString date = TextForms::shortDate(kToday.addDays(-(i % 730)));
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
        QByteArray customers;
        for (int i = 0; i < kAccounts; ++i) {
            CustomerRecord c;
            c.AcctNo = account(i);
            c.Name = QStringLiteral("Customer %1").arg(i);
            customers += c.toBytes();
        }
        writeFile(root.filePath(QStringLiteral("ServiceHistory.txt")), s);
        writeFile(root.filePath(QStringLiteral("CAHistory.txt")), b);
        writeFile(root.filePath(QStringLiteral("CustomerData.txt")), customers);

        PlatformServices services;
        services.clock = std::make_unique<FixedClock>(kToday);
        services.layouts = std::make_unique<NoLayouts>();
        program = std::make_unique<Program>(root.path(), std::move(services));
        form = &program->form<frmHistory>();
        form->Show();
        // A year back from today, both ends included (the end first, so the
        // range is never turned around on the way).
        form->DTPicker1[1]->setDate(kToday);
        form->DTPicker1[0]->setDate(kToday.addYears(-1).addDays(1));
    }

    qint64 readBoth() const
    {
        qint64 bytes = 0;
        for (const char* name : {"ServiceHistory.txt", "CAHistory.txt"}) {
            QFile file(root.filePath(QLatin1String(name)));
            if (file.open(QIODevice::ReadOnly))
                bytes += file.readAll().size();
        }
        return bytes;
    }
};

HistoryData& historyData()
{
    return windowData<HistoryData>();
}

void loadGrid(benchmark::State& state, bool oneAccount)
{
    HistoryData& data = historyData();
    frmHistory& form = *data.form;
    form.ckAccount->setChecked(oneAccount);
    form.cboAccounts->setCurrentText(account(4711));
    for (auto _ : state) {
        form.cmdHistory[1]->click();
        benchmark::DoNotOptimize(form.txtAmount->text().size());
    }
    check(!form.txtAmount->text().isEmpty(), "history total");
}

void BM_HistoryOneAccount(benchmark::State& state)
{
    loadGrid(state, true);
}

void BM_HistoryOneAccount_Floor(benchmark::State& state)
{
    HistoryData& data = historyData();
    for (auto _ : state)
        benchmark::DoNotOptimize(data.readBoth());
}

void BM_HistoryAllAccounts(benchmark::State& state)
{
    loadGrid(state, false);
}

void BM_HistoryAllAccounts_Floor(benchmark::State& state)
{
    HistoryData& data = historyData();
    for (auto _ : state)
        benchmark::DoNotOptimize(data.readBoth());
}

// Opening the window from the menu: the window made, its Load (the sorted
// account list of 20,000 customers) and its Activate (the last 30 days of both
// history files shown).
void BM_HistoryOpen(benchmark::State& state)
{
    HistoryData& data = historyData();
    for (auto _ : state) {
        state.PauseTiming();
        PlatformServices services;
        services.clock = std::make_unique<FixedClock>(kToday);
        services.layouts = std::make_unique<NoLayouts>();
        auto program = std::make_unique<Program>(data.root.path(), std::move(services));
        state.ResumeTiming();
        frmHistory& form = program->form<frmHistory>();
        form.Show();
        program->forms().processPendingActivations();
        benchmark::DoNotOptimize(form.cboAccounts->count());
        state.PauseTiming();
        program.reset();
        state.ResumeTiming();
    }
}

// A plain program's opening: the customer file read, its account numbers
// sorted into a list on screen, both history files read.
void BM_HistoryOpen_Floor(benchmark::State& state)
{
    HistoryData& data = historyData();
    for (auto _ : state) {
        QComboBox accounts;
        QFile file(data.root.filePath(QStringLiteral("CustomerData.txt")));
        file.open(QIODevice::ReadOnly);
        const QByteArray content = file.readAll();
        QStringList numbers;
        for (qsizetype at = 0; at + CustomerRecord::kLength <= content.size();
             at += CustomerRecord::kLength)
            numbers.append(QString::fromLatin1(content.constData() + at, 20).trimmed());
        std::sort(numbers.begin(), numbers.end(), [](const QString& a, const QString& b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        });
        accounts.addItems(numbers);
        benchmark::DoNotOptimize(data.readBoth());
    }
}

} // namespace

BENCH_WITH_FLOOR(BM_HistoryOpen, 5, "customer file read, accounts sorted and listed, both files read");
BENCH_WITH_FLOOR(BM_HistoryOneAccount, 20, "both history files read");
BENCH_WITH_FLOOR(BM_HistoryAllAccounts, 5, "both history files read");
