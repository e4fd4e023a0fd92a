// Times the slip browser on 100,000 slip records (80,000 service slips and
// 20,000 meetings), through the window: its activation fills the summary grid
// (both files read, every row listed, the rows sorted by date), and a row
// picked in the grid shows its record. The floors: a plain lazy grid's
// opening (both files read into kept buffers, each record's date read, the
// rows sorted); and today looked up, the one record read where it lies and
// shown in the window's boxes.

#include "BenchSupport.h"
#include "foundation/Program.h"
#include "foundation/SlipRecord.h"
#include "foundation/TextForms.h"
#include "platform/LayoutStore.h"
#include "scheduling/SlipSummary.h"
#include "scheduling/frmCallRecord.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>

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
    frmCallRecord* browser = nullptr;

    BrowserData()
    {
        std::fprintf(stderr, "Generating %d slip records for the slip browser...\n",
                     kSlips + kMeetings);
        PlatformServices services = quietServices(kToday);
        program = std::make_unique<Program>(root.path(), std::move(services));
        QByteArray slips;
        QByteArray meetings;
        for (int i = 0; i < kSlips; ++i)
            slips += record(i, false).toBytes();
        for (int i = 0; i < kMeetings; ++i)
            meetings += record(i, true).toBytes();
        for (const auto& [name, bytes] : {std::pair{QStringLiteral("/Slips.txt"), slips},
                                          std::pair{QStringLiteral("/Meetings.txt"), meetings}}) {
            QFile file(root.path() + name);
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
                std::fprintf(stderr, "bench set-up failed: %s\n", qPrintable(name));
                std::exit(1);
            }
        }
        browser = &program->form<frmCallRecord>();
    }
};

BrowserData& browserData()
{
    return windowData<BrowserData>();
}

// The window's activation, as opening it from the menu runs it, after a
// booking since the last opening: a listing of files nobody has written
// since is kept and shown without reading them, which is not what this
// times. The files' times are moved on as a sibling's write would.
void BM_BrowserOpen(benchmark::State& state)
{
    BrowserData& data = browserData();
    for (auto _ : state) {
        state.PauseTiming();
        for (const char* name : {"/Slips.txt", "/Meetings.txt"})
            check(::utimensat(AT_FDCWD, QFile::encodeName(data.root.path() + name).constData(),
                              nullptr, 0) == 0,
                  "the files' times moved on");
        state.ResumeTiming();
        data.browser->Show();
        data.program->forms().processPendingActivations();
        state.PauseTiming();
        data.browser->Hide();
        state.ResumeTiming();
    }
    check(data.browser->summaryRows() == kSlips + kMeetings, "every row in the grid");
}

// A plain lazy grid's row: the record's day, its file and its place there;
// its texts are made from the kept bytes when the grid shows it.
struct PlainRow
{
    qint64 day;
    int file;
    int place;
};

// Both files read whole into buffers kept from the last opening, with the
// system's calls; each record's date read digit by digit; the rows sorted by
// day, those of one day in file order.
void BM_BrowserOpen_Floor(benchmark::State& state)
{
    BrowserData& data = browserData();
    static QByteArray content[2];
    std::vector<PlainRow> rows;
    const QByteArray blank(SlipRecord::kLength, ' ');
    const QByteArrayView dateField = SlipRecord::fieldBytes(blank, &SlipRecord::EventDate);
    const qsizetype dateAt = dateField.data() - blank.constData();
    for (auto _ : state) {
        rows.clear();
        for (const int file : {1, 0}) {
            const QString path = data.root.path() + (file == 0 ? QStringLiteral("/Slips.txt")
                                                               : QStringLiteral("/Meetings.txt"));
            QByteArray& bytes = content[file];
            plainReadInto(path, bytes);
            const int count = int(bytes.size() / SlipRecord::kLength);
            rows.reserve(rows.size() + size_t(count));
            for (int n = 0; n < count; ++n)
                rows.push_back(
                    PlainRow{plainDay(QByteArrayView(
                                 bytes.constData() + qsizetype(n) * SlipRecord::kLength + dateAt,
                                 dateField.size())),
                             file, n});
        }
        std::stable_sort(rows.begin(), rows.end(),
                         [](const PlainRow& a, const PlainRow& b) { return a.day < b.day; });
        benchmark::DoNotOptimize(rows.data());
    }
    check(rows.size() == size_t(kSlips + kMeetings), "every row listed");
}

// A row of next year picked in the grid: its record shown.
void BM_BrowserPick(benchmark::State& state)
{
    BrowserData& data = browserData();
    frmCallRecord& browser = *data.browser;
    browser.Show();
    data.program->forms().processPendingActivations();
    const int row = browser.summaryRows() - 1;
    // The first text a process shows loads its font once (half a millisecond
    // here), whoever shows it: the routine and its floor each show one record
    // before they are timed.
    browser.fgSummary_Click(row);
    for (auto _ : state)
        browser.fgSummary_Click(row);
    check(!browser.txtName->text().isEmpty(), "the picked record shown");
}

// A plain program's pick: today looked up to turn a past row away, the record
// read where it lies and decoded, and the window's sixteen boxes on screen
// given its texts as the browser writes them (the day named, the amount as
// currency, the start slot as its time, the duration with its unit).
void BM_BrowserPick_Floor(benchmark::State& state)
{
    BrowserData& data = browserData();
    // The routine's row: the grid's last, the last service slip of the
    // latest day.
    int picked = kSlips - 1;
    while ((picked * 7919) % 730 != 729)
        --picked;
    frmCallRecord& browser = *data.browser;
    browser.Show();
    data.program->forms().processPendingActivations();
    check(browser.summaryText(browser.summaryRows() - 1, 5) == record(picked, false).SlipNo &&
              browser.summaryText(browser.summaryRows() - 1, 3) == record(picked, false).AcctNo,
          "the floor reads the routine's record");
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    QLineEdit* boxes[16];
    for (QLineEdit*& box : boxes) {
        box = new QLineEdit(&window);
        box->setReadOnly(true);
        layout->addWidget(box);
    }
    window.show();
    const std::array<QString, 13>& slotTimes = data.program->vars().gSlotTime;
    const auto pick = [&] {
        const QDate today = data.program->clock().today();
        QFile file(data.root.path() + QStringLiteral("/Slips.txt"));
        // Unbuffered, as the routine reads: the record's bytes, not a block.
        file.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        file.seek(qint64(picked) * SlipRecord::kLength);
        const SlipRecord slip = SlipRecord::fromBytes(file.read(SlipRecord::kLength));
        const QDate date = TextForms::parseShortDate(slip.EventDate.trimmed());
        check(date >= today, "a row that may be picked");
        bool amountOk = false;
        const qint64 amount = TextForms::parseCurrency(slip.Amount.trimmed(), &amountOk);
        const QString texts[] = {
            slip.Name.trimmed(),
            slip.Street.trimmed(),
            slip.City.trimmed(),
            slip.Apt.trimmed(),
            slip.State.trimmed(),
            slip.Zip.trimmed(),
            slip.Tel.trimmed(),
            slip.AcctNo.trimmed(),
            slip.Duration.leftJustified(2, QLatin1Char(' '), true) + QLatin1Char(' ') +
                slip.Mode.leftJustified(6, QLatin1Char(' '), true),
            slotTimes[size_t(qBound(0, slip.StartSlot.trimmed().toInt(), 12))],
            slip.EventDate.trimmed(),
            QLocale::c().toString(date, QStringLiteral("dddd")),
            slip.Status.trimmed(),
            TextForms::currency(amount),
            slip.PayForm.trimmed(),
            slip.SlipNo.trimmed(),
        };
        for (int i = 0; i < 16; ++i)
            boxes[i]->setText(texts[i]);
    };
    pick();
    for (auto _ : state) {
        pick();
        benchmark::DoNotOptimize(boxes[0]->text());
    }
}

BENCH_WITH_FLOOR(BM_BrowserPick, 500,
                 "today looked up, the one record read, decoded, shown in its boxes on screen");
BENCH_WITH_FLOOR(BM_BrowserOpen, 10, "both files read into kept buffers, dates read, rows sorted");

} // namespace
