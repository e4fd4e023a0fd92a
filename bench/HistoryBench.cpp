// Times "Load Grid" in the account history window on two history files of
// 100,000 records each (two years of entries of 20,000 accounts) over a
// year's range, for all accounts and for one, and the window's opening. Timed
// through the window, so what the grids are given to show is part of the
// cost. The floors are a plain program's window doing the same: both files
// read, every record's date (and account) looked at, the kept rows given to
// two grids on screen and their amounts totalled.

#include "BenchSupport.h"
#include "customers/frmHistory.h"
#include "foundation/CustomerRecords.h"
#include "foundation/HistoryRecords.h"
#include "foundation/Program.h"
#include "foundation/TextForms.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStringListModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

namespace {

using namespace bench;

constexpr int kHistoryRecords = 100'000;
constexpr int kAccounts = 20'000;
const QDate kToday(2026, 12, 14);

QString account(int i)
{
    return benchAccount(i, kAccounts);
}

struct HistoryData
{
    QTemporaryDir root;
    std::unique_ptr<Program> program;
    frmHistory* form = nullptr;

    HistoryData()
    {
        std::fprintf(stderr, "Generating 2 x %d history records...\n", kHistoryRecords);
        const auto [s, b] = historyFiles(kToday, kHistoryRecords, kAccounts);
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
        // Its Activate, as opening it from the menu runs it: the account
        // list is in the box from then on.
        program->forms().processPendingActivations();
        // A year back from today, both ends included (the end first, so the
        // range is never turned around on the way).
        form->DTPicker1[1]->setDate(kToday);
        form->DTPicker1[0]->setDate(kToday.addYears(-1).addDays(1));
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

// The rows a plain program's grid shows: where each kept record begins, its
// texts read when the grid asks for them.
class PlainRows final : public QAbstractTableModel
{
public:
    // The rows shown until now are handed back in `kept`, for the next load
    // to fill.
    void show(QByteArray content, std::vector<qsizetype>& kept)
    {
        beginResetModel();
        m_content = std::move(content);
        std::swap(m_kept, kept);
        endResetModel();
    }
    int rowCount(const QModelIndex& = {}) const override { return int(m_kept.size()) + 1; }
    int columnCount(const QModelIndex& = {}) const override { return 5; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || size_t(index.row()) >= m_kept.size())
            return {};
        return QString::fromLatin1(m_content.constData() + m_kept[size_t(index.row())], 20)
            .trimmed();
    }

private:
    QByteArray m_content;
    std::vector<qsizetype> m_kept;
};

// A stored amount ("125.50") in ten-thousandths, read digit by digit.
qint64 plainAmount(QByteArrayView text)
{
    qint64 whole = 0;
    qint64 fraction = 0;
    int fractionDigits = -1;
    for (const char c : text.trimmed()) {
        if (c == '.' && fractionDigits < 0) {
            fractionDigits = 0;
        } else if (c >= '0' && c <= '9' && fractionDigits < 4) {
            if (fractionDigits < 0) {
                whole = whole * 10 + (c - '0');
            } else {
                fraction = fraction * 10 + (c - '0');
                ++fractionDigits;
            }
        }
    }
    for (int d = qMax(0, fractionDigits); d < 4; ++d)
        fraction *= 10;
    return whole * 10000 + fraction;
}

// The account's letters, in any case, then padding.
bool sameAccount(const char* stored, const QByteArray& wanted)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; };
    for (qsizetype i = 0; i < wanted.size(); ++i) {
        if (stored[i] != wanted[i] && lower(stored[i]) != lower(wanted[i]))
            return false;
    }
    return stored[wanted.size()] == ' ';
}

// A plain program's history window: the two grids and the total, on screen.
// Its "Load Grid": both files read from start to end in a reused block with
// the system's calls; each record (of the account, when one is chosen) whose
// date is in the range copied into the buffer of the last load, which its
// grid lets go of first, its text looked at for a line break (a two-line
// row), the kept amounts totalled; the kept rows given to the grids and the
// total shown.
class PlainHistory
{
public:
    PlainHistory()
    {
        auto* layout = new QVBoxLayout(&m_window);
        for (int i = 0; i < 2; ++i) {
            m_grids[i] = new QTableView(&m_window);
            m_grids[i]->setModel(&m_rows[i]);
            m_grids[i]->verticalHeader()->hide();
            layout->addWidget(m_grids[i]);
        }
        m_grids[1]->hide();
        m_total = new QLineEdit(&m_window);
        layout->addWidget(m_total);
        m_window.show();
    }

    int rows(int grid) const { return m_rows[grid].rowCount(); }

    QString load(const HistoryData& data, QDate from, QDate to, const QByteArray& account)
    {
        const qint64 first = plainDay(TextForms::shortDate(from).toLatin1());
        const qint64 last = plainDay(TextForms::shortDate(to).toLatin1());
        qint64 sum = 0;
        for (int f = 0; f < 2; ++f) {
            const Layout& file = kFiles[f];
            std::vector<qsizetype>& kept = m_kept[f];
            m_rows[f].show({}, kept);
            kept.clear();
            // The kept records' bytes, in the buffer of the last load.
            QByteArray& content = m_contents[f];
            content.truncate(0);
            std::vector<int>& tall = m_tall[f];
            tall.clear();
            plainBlockRead(
                data.root.filePath(QLatin1String(file.name)), file.length,
                [&](const char* block, qsizetype count) {
                    for (qsizetype n = 0; n < count; ++n) {
                        const char* record = block + n * file.length;
                        if (!account.isEmpty() && !sameAccount(record + file.account, account))
                            continue;
                        const qint64 day = plainDay(QByteArrayView(record + file.date, 15));
                        if (day < first || day > last)
                            continue;
                        kept.push_back(content.size());
                        content.append(record, file.length);
                        const QByteArrayView text(record + file.text, file.textWidth);
                        if (const qsizetype cr = text.indexOf('\r');
                            cr >= 0 && text.indexOf('\n', cr) >= 0)
                            tall.push_back(int(kept.size() - 1));
                        if (file.amount >= 0)
                            sum += plainAmount(QByteArrayView(record + file.amount, 10));
                    }
                });
            m_rows[f].show(content, kept);
            for (const int row : tall)
                m_grids[f]->verticalHeader()->resizeSection(row, 40);
        }
        m_total->setText(TextForms::currency(sum));
        return m_total->text();
    }

private:
    struct Layout
    {
        const char* name;
        int length, account, date, text, textWidth, amount;
    };
    static constexpr Layout kFiles[] = {
        {"ServiceHistory.txt", ServiceHistoryRecord::kLength, 30, 55, 70, 35, -1},
        {"CAHistory.txt", BillingHistoryRecord::kLength, 45, 70, 85, 60, 145},
    };

    QWidget m_window;
    PlainRows m_rows[2];
    // Each file's kept records, copied into the last load's buffer once its
    // grid has let go of it; kept from one window to the next, as a plain
    // program keeps its buffers, so a window opened again faults no fresh
    // megabytes in.
    static inline QByteArray m_contents[2];
    static inline std::vector<qsizetype> m_kept[2];
    static inline std::vector<int> m_tall[2];
    QTableView* m_grids[2] = {};
    QLineEdit* m_total = nullptr;
};

void plainLoadGrid(benchmark::State& state, const QByteArray& account)
{
    HistoryData& data = historyData();
    PlainHistory window;
    QString total;
    for (auto _ : state) {
        total = window.load(data, kToday.addYears(-1).addDays(1), kToday, account);
        benchmark::DoNotOptimize(total.size());
    }
    // The same rows and total the window shows.
    frmHistory& form = *data.form;
    form.ckAccount->setChecked(!account.isEmpty());
    form.cboAccounts->setCurrentText(QString::fromLatin1(account));
    form.cmdHistory[1]->click();
    check(total == form.txtAmount->text() &&
              window.rows(0) == form.fgSHistory->model()->rowCount() &&
              window.rows(1) == form.fgHistory->model()->rowCount(),
          "the floor lists what the window lists");
}

void BM_HistoryOneAccount(benchmark::State& state)
{
    loadGrid(state, true);
}

void BM_HistoryOneAccount_Floor(benchmark::State& state)
{
    plainLoadGrid(state, account(4711).toLatin1());
}

void BM_HistoryAllAccounts(benchmark::State& state)
{
    loadGrid(state, false);
}

void BM_HistoryAllAccounts_Floor(benchmark::State& state)
{
    plainLoadGrid(state, QByteArray());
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
// sorted into a list on screen, and its history window made and given the
// last 30 days of every account.
void BM_HistoryOpen_Floor(benchmark::State& state)
{
    HistoryData& data = historyData();
    for (auto _ : state) {
        auto accounts = std::make_unique<QComboBox>();
        const QByteArray content =
            plainWholeRead(data.root.filePath(QStringLiteral("CustomerData.txt")));
        QStringList numbers;
        for (qsizetype at = 0; at + CustomerRecord::kLength <= content.size();
             at += CustomerRecord::kLength)
            numbers.append(QString::fromLatin1(content.constData() + at, 20).trimmed());
        // Sorted letter-case-blind by keys folded once, and shown through a
        // list model: the plain fast ways to the same list.
        std::vector<std::pair<QString, QString>> keyed;
        keyed.reserve(size_t(numbers.size()));
        for (const QString& number : std::as_const(numbers))
            keyed.emplace_back(number.toCaseFolded(), number);
        std::sort(keyed.begin(), keyed.end());
        QStringList sorted;
        sorted.reserve(numbers.size());
        for (const auto& [key, number] : keyed)
            sorted.append(number);
        accounts->setModel(new QStringListModel(sorted, accounts.get()));
        auto window = std::make_unique<PlainHistory>();
        benchmark::DoNotOptimize(window->load(data, kToday.addDays(-30), kToday, QByteArray()));
        // Closed untimed, as the routine's window is.
        state.PauseTiming();
        window.reset();
        accounts.reset();
        state.ResumeTiming();
    }
}

} // namespace

BENCH_WITH_FLOOR(
    BM_HistoryOpen, 5,
    "customer file read, accounts sorted and listed, the last 30 days put in the grids");
BENCH_WITH_FLOOR(
    BM_HistoryOneAccount, 20,
    "both files read, the account's records of the range kept, totalled, put in the grids");
BENCH_WITH_FLOOR(BM_HistoryAllAccounts, 5,
                 "both files read, the records of the range kept, totalled, put in the grids");
