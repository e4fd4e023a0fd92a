// Times the customer lookup on 20,000 customers: a search by account number
// that lists its matches in the results grid, and one type-ahead keystroke in
// the account list (the list filled once, as activation leaves it). The floor
// of each is one plain read of the customer file.

#include "BenchSupport.h"
#include "customers/frmCustomer.h"
#include "foundation/CustomerRecords.h"
#include "foundation/Program.h"
#include "platform/LayoutStore.h"
#include "platform/TextBox.h"

#include <QComboBox>
#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

using namespace bench;

constexpr int kCustomers = 20'000;

struct LookupData
{
    QTemporaryDir root;
    std::unique_ptr<Program> program;
    frmCustomer* form = nullptr;
    QString typed; // a prefix that only the last entry of the account list has

    LookupData()
    {
        std::fprintf(stderr, "Generating %d customers for the lookup...\n", kCustomers);
        QByteArray customers;
        for (int i = 1; i <= kCustomers; ++i) {
            CustomerRecord c;
            c.AcctNo = QStringLiteral("ACCT%1").arg(i, 5, 10, QLatin1Char('0'));
            c.Name = QStringLiteral("Customer %1").arg(i, 5, 10, QLatin1Char('0'));
            c.Address1 = QStringLiteral("%1 Main Street").arg(i % 900 + 100);
            c.CityAddr3 = QStringLiteral("Springfield %1").arg(i % 40);
            c.State = QStringLiteral("IL");
            c.ZipAddr4 = QStringLiteral("62704");
            c.Tel = QStringLiteral("217-555-%1").arg(i % 10000, 4, 10, QLatin1Char('0'));
            c.AcctType = QStringLiteral("Business");
            c.Flag1 = 1;
            customers += c.toBytes();
        }
        QFile file(root.filePath(QStringLiteral("CustomerData.txt")));
        if (!file.open(QIODevice::WriteOnly) || file.write(customers) != customers.size()) {
            std::fprintf(stderr, "bench set-up failed: CustomerData.txt\n");
            std::exit(1);
        }
        file.close();

        PlatformServices services;
        services.clock = std::make_unique<FixedClock>(QDate(2026, 12, 14));
        services.layouts = std::make_unique<NoLayouts>();
        program = std::make_unique<Program>(root.path(), std::move(services));
        form = &program->form<frmCustomer>();
        form->RecCount = kCustomers;
        form->FillAccountAndCityLists();
        const QString last = form->cboAccounts->itemText(form->cboAccounts->count() - 1);
        typed = last.left(last.size() - 1);

        // A few untimed rounds of each before any timing. The first reads of
        // the whole file land in memory the process has never touched (tens
        // of milliseconds on a busy machine, once per process), which
        // whichever is timed first would otherwise pay alone.
        for (int round = 0; round < 3; ++round) {
            search();
            readCustomerFile();
        }
    }

    void search()
    {
        // Ten customers match: ACCT12340 to ACCT12349.
        form->optSearch[8]->setChecked(true);
        form->txtSearchfor->setText(QStringLiteral("acct1234"));
        form->cmdStartSearch_Click();
    }

    qint64 readCustomerFile() const
    {
        QFile file(root.filePath(QStringLiteral("CustomerData.txt")));
        return file.open(QIODevice::ReadOnly) ? file.readAll().size() : 0;
    }
};

LookupData& lookupData()
{
    static LookupData data;
    return data;
}

void BM_CustomerSearch(benchmark::State& state)
{
    LookupData& data = lookupData();
    for (auto _ : state)
        data.search();
}

void BM_CustomerSearch_Floor(benchmark::State& state)
{
    LookupData& data = lookupData();
    for (auto _ : state)
        benchmark::DoNotOptimize(data.readCustomerFile());
}

void BM_TypeAhead(benchmark::State& state)
{
    LookupData& data = lookupData();
    frmCustomer& form = *data.form;
    for (auto _ : state) {
        form.cboAccounts_Change(data.typed);
        benchmark::DoNotOptimize(form.cboAccounts->currentText());
    }
}

void BM_TypeAhead_Floor(benchmark::State& state)
{
    LookupData& data = lookupData();
    for (auto _ : state)
        benchmark::DoNotOptimize(data.readCustomerFile());
}

BENCHMARK(BM_CustomerSearch)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_CustomerSearch_Floor)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_TypeAhead)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_TypeAhead_Floor)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(200);

} // namespace
