// Times the printed documents of a busy day to PDF files: the "All Teams"
// work schedules of 30 teams, and the day's invoices of the same 30 teams,
// each beside a bare QPainter drawing the very same texts and lines at the
// same places into PDF files of its own.

#include "BenchSupport.h"
#include "documents/BoardPrint.h"
#include "foundation/Program.h"
#include "platform/PainterPrinter.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kTeams = 30;
const QDate kDay(2026, 12, 14);

// What a job drew, kept to be drawn again by the bare painter.
struct Op
{
    bool text = true;
    double x = 0, y = 0, x2 = 0, y2 = 0;
    QFont font;
    QColor color;
    QString s;
};
struct Job
{
    bool landscape = false;
    std::vector<Op> ops;
};

// The program's printer, noting every text and line of each job.
class NotingPrinter final : public PainterPrinter
{
public:
    using PainterPrinter::PainterPrinter;
    bool noting = false;
    std::vector<Job> jobs{1};

    void print(const QString& text, bool endLine) override
    {
        if (noting && !text.isEmpty()) {
            QFont font(fontName());
            font.setPointSizeF(fontSize());
            font.setBold(fontBold());
            font.setUnderline(fontUnderline());
            jobs.back().ops.push_back(
                {true, currentX(), currentY(), 0, 0, font, toQColor(foreColor()), text});
        }
        PainterPrinter::print(text, endLine);
    }
    void lineColored(double x1, double y1, double x2, double y2, quint32 bgr, bool box,
                     bool fill) override
    {
        if (noting)
            jobs.back().ops.push_back({false, x1, y1, x2, y2, {}, toQColor(bgr), {}});
        PainterPrinter::lineColored(x1, y1, x2, y2, bgr, box, fill);
    }
    bool endDoc() override
    {
        if (noting) {
            jobs.back().landscape = orientation() == Orientation::Landscape;
            jobs.emplace_back();
        }
        return PainterPrinter::endDoc();
    }
};

DayPrintData busyDay(int team)
{
    static const char* hours[] = {"6AM", "7AM", "8AM", "9AM", "10AM", "11AM",
                                  "1PM", "2PM", "3PM", "4PM", "5PM",  "6PM"};
    DayPrintData day;
    day.teamName = QStringLiteral("Team %1").arg(team);
    day.date = kDay;
    // Calls of one, two and three hours one after the other, all day.
    int row = 0;
    for (int call = 0; row < DayPrintData::kSlots; ++call) {
        const int length = std::min(call % 3 + 1, DayPrintData::kSlots - row);
        const QString slip = QStringLiteral("SA348-%1").arg(team * 10 + call);
        for (int j = 0; j < length; ++j, ++row) {
            SlotPrintData& slot = day.rows[row];
            slot.text = slip + QStringLiteral(" Customer %1").arg(team * 100 + call);
            slot.hourLabel = QString::fromLatin1(hours[row]);
            slot.timeLabel =
                QStringLiteral("%1:00").arg(row < 6 ? row + 6 : row - 5, 2, 10, QLatin1Char('0'));
            slot.data = {
                QStringLiteral("(217)555-%1").arg(team * 100 + call, 4, 10, QLatin1Char('0')),
                QStringLiteral("Customer %1").arg(team * 100 + call),
                QStringLiteral("%1 Main Street").arg(100 + call),
                QStringLiteral("Springfield, IL 62704"),
                j == 0 ? slip : QString(),
                j == 0 ? QStringLiteral("12/14/2026") : QString(),
                QString(),
                j == 0 ? QStringLiteral("ACCT%1").arg(team * 100 + call) : QString()};
            slot.reason = QStringLiteral("Furnace makes a loud noise    ");
        }
    }
    return day;
}

struct DocumentsData
{
    QTemporaryDir root;
    QString folder, pdfs, bare;
    std::unique_ptr<Program> program;
    NotingPrinter* printer = nullptr;
    std::vector<DayPrintData> days;
    std::vector<Job> scheduleJobs, invoiceJobs;

    DocumentsData()
    {
        folder = root.filePath(QStringLiteral("program"));
        pdfs = root.filePath(QStringLiteral("pdf"));
        bare = root.filePath(QStringLiteral("bare"));
        for (const QString& f : {folder, pdfs, bare})
            QDir().mkpath(f);
        PlatformServices services;
        services.dialogs = std::make_unique<bench::AnsweringDialogs>(MsgResult::OK);
        services.desktop = std::make_unique<bench::QuietDesktop>();
        auto printerOwned = std::make_unique<NotingPrinter>(pdfs + QStringLiteral("/first.pdf"));
        printer = printerOwned.get();
        services.printer = std::move(printerOwned);
        program = std::make_unique<Program>(folder, std::move(services));
        for (int i = 0; i < 13; ++i) {
            program->items().lstInvoiceItems << QStringLiteral("Repair item %1").arg(i + 1);
            program->items().lstInvoiceItemsCost << QStringLiteral("$%1.00").arg(10 * i + 5);
        }
        for (int t = kTeams; t >= 1; --t)
            days.push_back(busyDay(t));

        // One noted run of each, for the bare painter to draw again.
        printer->noting = true;
        printSchedules();
        scheduleJobs = takeJobs();
        printInvoices();
        invoiceJobs = takeJobs();
        printer->noting = false;
        clearPdfs();
    }

    std::vector<Job> takeJobs()
    {
        std::vector<Job> jobs = std::move(printer->jobs);
        jobs.pop_back(); // the job not started yet
        printer->jobs = std::vector<Job>(1);
        return jobs;
    }

    int printSchedules()
    {
        BoardPrint::Request request;
        request.mode = BoardPrint::Mode::Schedules;
        request.length = WorkSchedule::Length::EightHours;
        request.allTeams = true;
        request.days = days;
        return int(BoardPrint::Print(*program, request).printed.size());
    }

    int printInvoices()
    {
        int printed = 0;
        for (const DayPrintData& day : days) {
            BoardPrint::Request request;
            request.mode = BoardPrint::Mode::Invoices;
            request.style = InvoiceBlocks::Style::StandardField;
            request.days = {day};
            printed += int(BoardPrint::Print(*program, request).printed.size());
        }
        return printed;
    }

    void clearPdfs()
    {
        for (const QString& dir : {pdfs, bare}) {
            QDir d(dir);
            for (const QString& f : d.entryList(QDir::Files))
                d.remove(f);
        }
    }

    // The bare painter: one PDF per job, the same texts and lines at the
    // same places, fonts and colours, and nothing else.
    int drawBare(const std::vector<Job>& jobs)
    {
        int n = 0;
        for (const Job& job : jobs) {
            QPdfWriter writer(bare + QStringLiteral("/job%1.pdf").arg(n++));
            writer.setResolution(1200);
            writer.setPageLayout(QPageLayout(
                QPageSize(QPageSize::Letter),
                job.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()));
            QPainter painter(&writer);
            const double scale = 1200.0 / 1440.0;
            for (const Op& op : job.ops) {
                if (op.text) {
                    painter.setFont(op.font);
                    painter.setPen(op.color);
                    const QFontMetricsF metrics(op.font, &writer);
                    painter.drawText(QPointF(op.x * scale, op.y * scale + metrics.ascent()), op.s);
                } else {
                    painter.setPen(QPen(op.color, 2));
                    painter.drawLine(QPointF(op.x * scale, op.y * scale),
                                     QPointF(op.x2 * scale, op.y2 * scale));
                }
            }
        }
        return n;
    }
};

DocumentsData* documents()
{
    static DocumentsData* data = new DocumentsData;
    return data;
}

void BM_AllTeamsSchedules(benchmark::State& state)
{
    DocumentsData& d = *documents();
    for (auto _ : state) {
        benchmark::DoNotOptimize(d.printSchedules());
        state.PauseTiming();
        d.clearPdfs();
        state.ResumeTiming();
    }
}

void BM_AllTeamsSchedules_Floor(benchmark::State& state)
{
    DocumentsData& d = *documents();
    for (auto _ : state) {
        benchmark::DoNotOptimize(d.drawBare(d.scheduleJobs));
        state.PauseTiming();
        d.clearPdfs();
        state.ResumeTiming();
    }
}

void BM_DayInvoices(benchmark::State& state)
{
    DocumentsData& d = *documents();
    for (auto _ : state) {
        benchmark::DoNotOptimize(d.printInvoices());
        state.PauseTiming();
        d.clearPdfs();
        state.ResumeTiming();
    }
}

void BM_DayInvoices_Floor(benchmark::State& state)
{
    DocumentsData& d = *documents();
    for (auto _ : state) {
        benchmark::DoNotOptimize(d.drawBare(d.invoiceJobs));
        state.PauseTiming();
        d.clearPdfs();
        state.ResumeTiming();
    }
}

} // namespace

BENCH_WITH_FLOOR(BM_AllTeamsSchedules, 3, "a bare painter drawing the same pages to PDFs");
BENCH_WITH_FLOOR(BM_DayInvoices, 2, "a bare painter drawing the same pages to PDFs");
