// Times the customer window on 20,000 customers, through the window's own
// routines: its activation (the count, the account and city lists filled,
// the last customer shown), the complete customer list shown in the results
// grid, a search by account number that lists its matches, and one
// type-ahead keystroke in the account list. Each floor is what a plain
// program needs for the same result: the same reads, the same decoding, and
// the same widgets filled.

#include "BenchSupport.h"
#include "customers/frmCustomer.h"
#include "foundation/CustomerRecords.h"
#include "foundation/Program.h"
#include "platform/LayoutStore.h"
#include "platform/TextBox.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string_view>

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
        writeFile(root.filePath(QStringLiteral("CustomerData.txt")), customers);
        QByteArray contracts, cycles;
        for (int i = 1; i <= kCustomers; ++i) {
            contracts += ContractRecord::defaults(QDate(2026, 12, 14)).toBytes();
            cycles += CycleRecord::defaults().toBytes();
        }
        writeFile(root.filePath(QStringLiteral("ContractInfo.txt")), contracts);
        writeFile(root.filePath(QStringLiteral("CycleInfo.txt")), cycles);

        PlatformServices services = quietServices(QDate(2026, 12, 14));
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
        return plainRead(root.filePath(QStringLiteral("CustomerData.txt")));
    }

    QByteArray customerFile() const
    {
        QFile file(root.filePath(QStringLiteral("CustomerData.txt")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // One record of a file, read where it lies.
    QByteArray recordOf(const char* name, int length, qint64 n) const
    {
        QFile file(root.filePath(QLatin1String(name)));
        if (!file.open(QIODevice::ReadOnly) || !file.seek((n - 1) * length))
            return {};
        return file.read(length);
    }
};

// A field of a customer record as a plain program takes it out: its bytes
// without the blanks around them.
QString field(const char* record, int at, int width)
{
    return QString::fromLatin1(QByteArrayView(record + at, width).trimmed());
}

// A plain program's table of customer records: the records' bytes as read,
// a row's texts taken out when the table shows it.
class RecordTable : public QAbstractTableModel
{
public:
    // The rows replaced at once, the table told once.
    void show(QByteArray records)
    {
        beginResetModel();
        m_records = std::move(records);
        endResetModel();
    }
    // The rows read again into the table's own memory, the table told once:
    // a plain program that keeps its buffer faults no fresh pages in.
    void reread(const QString& path)
    {
        beginResetModel();
        plainReadInto(path, m_records);
        endResetModel();
    }
    int rowCount(const QModelIndex& = {}) const override
    {
        return int(m_records.size() / CustomerRecord::kLength);
    }
    int columnCount(const QModelIndex& = {}) const override { return 5; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        static constexpr int kAt[4][2] = {{20, 45}, {207, 13}, {65, 35}, {125, 25}};
        const char* r = m_records.constData() + qsizetype(index.row()) * CustomerRecord::kLength;
        return index.column() < 4 ? field(r, kAt[index.column()][0], kAt[index.column()][1])
                                  : QString::number(index.row() + 1);
    }

private:
    QByteArray m_records;
};

LookupData& lookupData()
{
    return windowData<LookupData>();
}

// The window's activation, as opening it from the menu runs it.
void BM_CustomerActivate(benchmark::State& state)
{
    LookupData& data = lookupData();
    frmCustomer& form = *data.form;
    for (auto _ : state) {
        form.Show();
        data.program->forms().processPendingActivations();
        state.PauseTiming();
        form.Hide();
        state.ResumeTiming();
    }
    check(form.cboAccounts->count() == kCustomers, "the account list filled");
}

// A plain program's activation: the customer file read; of each record the
// account type tested and the name (a person's as "Last, First MI") and the
// city taken out; the names sorted ignoring letter case and put into a list
// on screen in one go, each with its record number; the cities sorted, each
// once, into another list; and the last customer's record of each of the
// three files read.
void BM_CustomerActivate_Floor(benchmark::State& state)
{
    LookupData& data = lookupData();
    QComboBox accounts;
    QComboBox cities;
    const auto ignoringCase = [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    };
    for (auto _ : state) {
        const QByteArray content = data.customerFile();
        QList<std::pair<QString, int>> names;
        QStringList places;
        int record = 0;
        for (qsizetype at = 0; at + CustomerRecord::kLength <= content.size();
             at += CustomerRecord::kLength) {
            const char* r = content.constData() + at;
            QString name;
            if (QByteArrayView(r + 314, 10).trimmed() == "Business") {
                name = field(r, 20, 45);
            } else {
                name = field(r, 289, 25) + QStringLiteral(", ") + field(r, 273, 15);
                if (r[288] != ' ')
                    name += QLatin1Char(' ') + field(r, 288, 1);
            }
            names.append({name, ++record});
            places.append(field(r, 125, 25));
        }
        std::stable_sort(names.begin(), names.end(), [&](const auto& a, const auto& b) {
            return ignoringCase(a.first, b.first);
        });
        std::sort(places.begin(), places.end());
        places.erase(std::unique(places.begin(), places.end()), places.end());
        std::stable_sort(places.begin(), places.end(), ignoringCase);
        QList<QStandardItem*> items;
        items.reserve(names.size());
        for (const auto& [name, number] : names) {
            items.append(new QStandardItem(name));
            items.back()->setData(number, Qt::UserRole);
        }
        accounts.clear();
        static_cast<QStandardItemModel*>(accounts.model())->invisibleRootItem()->appendRows(items);
        cities.clear();
        cities.addItems(places);
        benchmark::DoNotOptimize(data.recordOf("CustomerData.txt", 328, kCustomers).size());
        benchmark::DoNotOptimize(data.recordOf("ContractInfo.txt", 386, kCustomers).size());
        benchmark::DoNotOptimize(data.recordOf("CycleInfo.txt", 69, kCustomers).size());
    }
    check(accounts.count() == kCustomers, "the floor's account list filled");
}

// The complete customer list, as "View Customer List" shows it.
void BM_CustomerCompleteList(benchmark::State& state)
{
    LookupData& data = lookupData();
    frmCustomer& form = *data.form;
    // A process's first listings fault their buffers in, the routine's two
    // and the floor's one: both are timed as a list opened again.
    form.ShowCompleteList();
    form.ShowCompleteList();
    for (auto _ : state)
        form.ShowCompleteList();
    check(form.fgCustomersFound->model()->rowCount() == kCustomers, "the complete list");
}

// A plain program's list: the file read into the table's kept buffer with
// the system's calls, and its records put into a table on screen in one go,
// each row's texts taken out when it is shown.
void BM_CustomerCompleteList_Floor(benchmark::State& state)
{
    LookupData& data = lookupData();
    QTableView view;
    RecordTable table;
    view.setModel(&table);
    const QString path = data.root.filePath(QStringLiteral("CustomerData.txt"));
    table.reread(path);
    for (auto _ : state) {
        table.reread(path);
        benchmark::DoNotOptimize(table.rowCount());
    }
    check(table.rowCount() == kCustomers, "the floor's list filled");
}

void BM_CustomerSearch(benchmark::State& state)
{
    LookupData& data = lookupData();
    // The first search takes down the complete list shown before it, as it
    // does for a person who looked at the list and then searches.
    for (auto _ : state)
        data.search();
    check(data.form->fgCustomersFound->model()->rowCount() == 10, "ten customers found");
}

// A plain program's search by account: the file read a piece at a time,
// each record's account field, trimmed of its blanks and in upper case,
// searched for the typed text anywhere in it, and the matching records put
// into a table on screen in one go. The typed text is plain ASCII here, so
// the upper case of a byte is all a plain program needs.
void BM_CustomerSearch_Floor(benchmark::State& state)
{
    LookupData& data = lookupData();
    QTableView view;
    RecordTable table;
    view.setModel(&table);
    const std::string_view typed("ACCT1234");
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; };
    for (auto _ : state) {
        QFile file(data.root.filePath(QStringLiteral("CustomerData.txt")));
        check(file.open(QIODevice::ReadOnly | QIODevice::Unbuffered), "the customer file");
        QByteArray piece(256 * CustomerRecord::kLength, Qt::Uninitialized);
        QByteArray found;
        qint64 got = 0;
        while ((got = file.read(piece.data(), piece.size())) > 0) {
            for (qint64 at = 0; at + CustomerRecord::kLength <= got;
                 at += CustomerRecord::kLength) {
                const char* account = piece.constData() + at;
                int begin = 0;
                int end = 20;
                while (begin < end && (account[begin] == ' ' || account[begin] == 0))
                    ++begin;
                while (end > begin && (account[end - 1] == ' ' || account[end - 1] == 0))
                    --end;
                bool match = false;
                for (int from = begin; !match && from + int(typed.size()) <= end; ++from) {
                    int i = 0;
                    while (i < int(typed.size()) && upper(account[from + i]) == typed[i])
                        ++i;
                    match = i == int(typed.size());
                }
                if (match)
                    found.append(account, CustomerRecord::kLength);
            }
        }
        table.show(found);
        benchmark::DoNotOptimize(table.rowCount());
    }
    check(table.rowCount() == 10, "ten customers found");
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

// A plain program's type-ahead: the first entry of the sorted list that
// begins with the typed text, found by halving the list in memory, shown in
// the list's box with the added part selected.
void BM_TypeAhead_Floor(benchmark::State& state)
{
    LookupData& data = lookupData();
    QStringList entries;
    for (int i = 0; i < data.form->cboAccounts->count(); ++i)
        entries.append(data.form->cboAccounts->itemText(i));
    QComboBox box;
    box.setEditable(true);
    box.addItems(entries);
    for (auto _ : state) {
        const auto found = std::lower_bound(entries.begin(), entries.end(), data.typed,
                                            [](const QString& a, const QString& b) {
                                                return a.compare(b, Qt::CaseInsensitive) < 0;
                                            });
        const bool match =
            found != entries.end() && found->startsWith(data.typed, Qt::CaseInsensitive);
        box.lineEdit()->setText(match ? *found : data.typed);
        box.lineEdit()->setSelection(int(data.typed.size()),
                                     int(box.lineEdit()->text().size() - data.typed.size()));
        benchmark::DoNotOptimize(box.currentText());
    }
}

BENCH_WITH_FLOOR(BM_CustomerActivate, 10,
                 "file read, names with records and cities listed, 3 records read");
BENCH_WITH_FLOOR(BM_CustomerCompleteList, 5, "file read, its rows put into a table");
BENCH_WITH_FLOOR(BM_CustomerSearch, 20, "file read, account fields tested, 10 rows in a table");
BENCH_WITH_FLOOR(BM_TypeAhead, 20000, "first match in the sorted list, shown in a box");

} // namespace
