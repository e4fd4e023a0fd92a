// Times the printed documents of a busy day to PDF files: the "All Teams"
// work schedules of 30 teams, and the day's invoices of the same 30 teams,
// each beside a bare QPainter drawing the very same texts and lines at the
// same places into PDF files of its own.
//
// Then the same documents as a person prints them from the board, on a busy
// office's files: 80,000 service slips and 20,000 meetings over two years,
// among them a full day for each of 30 teams. The board's own routines gather
// each team's day (its day file and its records of both slip files) before
// they print. Their floors read both slip files once per print run, pick the
// team's records of the day, read the team's day files and draw the same
// pages with the bare painter.

#include "BenchSupport.h"
#include "documents/BoardPrint.h"
#include "foundation/ConfigFiles.h"
#include "foundation/Program.h"
#include "foundation/SlipNumbering.h"
#include "foundation/TeamDayStore.h"
#include "platform/PainterPrinter.h"
#include "scheduling/frmMain.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstring>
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
            // The printer's own font: outlines without hinting.
            QFont font(fontName());
            font.setHintingPreference(QFont::PreferNoHinting);
            font.setStyleStrategy(QFont::ForceOutline);
            font.setPointSizeF(fontSize());
            font.setBold(fontBold());
            font.setItalic(fontItalic());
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

void removeFiles(std::initializer_list<QString> folders)
{
    for (const QString& folder : folders) {
        QDir d(folder);
        for (const QString& f : d.entryList(QDir::Files))
            d.remove(f);
    }
}

// The bare painter: one PDF per job in the folder, the same texts and lines
// at the same places, fonts and colours, and nothing else.
int drawJobs(const QString& folder, const std::vector<Job>& jobs)
{
    int n = 0;
    for (const Job& job : jobs) {
        QPdfWriter writer(folder + QStringLiteral("/job%1.pdf").arg(n++));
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

// A program whose printer writes every job to a PDF file and can note what
// it draws, with a folder beside it for the bare painter's files, and the
// item list the invoices print.
struct PrintingProgram
{
    QTemporaryDir root;
    QString folder, pdfs, bare;
    std::unique_ptr<Program> program;
    NotingPrinter* printer = nullptr;

    explicit PrintingProgram(PlatformServices services)
    {
        folder = root.filePath(QStringLiteral("program"));
        pdfs = root.filePath(QStringLiteral("pdf"));
        bare = root.filePath(QStringLiteral("bare"));
        for (const QString& f : {folder, pdfs, bare})
            QDir().mkpath(f);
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
    }

    // The jobs noted since the last call.
    std::vector<Job> takeJobs()
    {
        std::vector<Job> jobs = std::move(printer->jobs);
        jobs.pop_back(); // the job not started yet
        printer->jobs = std::vector<Job>(1);
        return jobs;
    }

    void clearPdfs() { removeFiles({pdfs, bare}); }
    int drawBare(const std::vector<Job>& jobs) { return drawJobs(bare, jobs); }
};

struct DocumentsData : PrintingProgram
{
    std::vector<DayPrintData> days;
    std::vector<Job> scheduleJobs, invoiceJobs;

    DocumentsData() : PrintingProgram(PlatformServices{})
    {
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

// The busy office the board prints from.

constexpr int kSlips = 80'000;
constexpr int kMeetings = 20'000;

// One day's grid of a team: a meeting at 11:00 (slot 6), and calls of one,
// two and three hours one after the other in the other slots.
DarivadiradUniqueRoutines::DaySlots teamDay(int team, const QString& meetingLabel,
                                            std::vector<SlipRecord>& slips,
                                            std::vector<SlipRecord>& meetings)
{
    using namespace DarivadiradUniqueRoutines;
    constexpr int kMeetingRow = 5;
    DaySlots slots;
    slots.fill(kFreeSlot);
    int call = 0;
    for (const auto& [from, to] : {std::pair{0, kMeetingRow}, std::pair{kMeetingRow + 1, 12}}) {
        for (int row = from; row < to; ++call) {
            const int length = std::min(call % 3 + 1, to - row);
            SlipRecord slip = bench::serviceSlip(team * 100 + call, kDay);
            slip.SlipNo = QStringLiteral("SA%1-%2").arg(kDay.dayOfYear()).arg(team * 12 + call);
            slip.Team = QString::number(team);
            slip.StartSlot = QString::number(row + 1);
            slip.Duration = QString::number(length);
            for (int j = 0; j < length; ++j, ++row)
                slots[row] = slip.SlipNo + QLatin1Char(' ') + slip.Name;
            slips.push_back(slip);
        }
    }
    SlipRecord meeting = bench::serviceSlip(team * 100 + 99, kDay);
    meeting.EventType = QStringLiteral("Meeting");
    meeting.SlipNo.clear();
    meeting.Team = QString::number(team);
    meeting.StartSlot = QString::number(kMeetingRow + 1);
    meeting.Duration = QStringLiteral("1");
    meeting.Reason = QStringLiteral("Mtg - Parts and prices for the new season");
    slots[kMeetingRow] =
        QStringLiteral("Mtg - ") + meetingLabel + QStringLiteral(" - ") + meeting.Name;
    meetings.push_back(meeting);
    return slots;
}

// A slip file of `count` records on other days than the printed one, with the
// day's records spread evenly among them.
QByteArray slipFile(int count, const std::vector<SlipRecord>& day, bool meetings)
{
    QByteArray bytes;
    bytes.reserve(qsizetype(count + day.size()) * SlipRecord::kLength);
    const int every = count / int(day.size());
    std::size_t next = 0;
    for (int i = 0; i < count; ++i) {
        if (i % every == 0 && next < day.size())
            bytes += day[next++].toBytes();
        // Dates jump about over two years, as bookings far ahead and
        // rescheduling leave them.
        QDate date = kDay.addDays((i * 7919) % 730 - 365);
        if (date == kDay)
            date = date.addDays(1);
        SlipRecord slip = bench::serviceSlip(i, date);
        if (meetings) {
            slip.EventType = QStringLiteral("Meeting");
            slip.SlipNo.clear();
            slip.Reason = QStringLiteral("Mtg - Weekly review");
        }
        bytes += slip.toBytes();
    }
    while (next < day.size())
        bytes += day[next++].toBytes();
    return bytes;
}

// The board of that office on the day, its printer noting what it draws, and
// what a run of each printout drew, for the bare painter to draw again.
struct BoardPrintData : PrintingProgram
{
    frmMain* board = nullptr;
    std::vector<Job> scheduleJobs, invoiceJobs;

    static PlatformServices onTheDay()
    {
        std::fprintf(stderr, "Generating %d slip records for the board's printouts...\n",
                     kSlips + kMeetings);
        PlatformServices services;
        services.clock = std::make_unique<bench::FixedClock>(kDay);
        services.layouts = std::make_unique<bench::NoLayouts>();
        return services;
    }

    BoardPrintData() : PrintingProgram(onTheDay())
    {
        using namespace DarivadiradUniqueRoutines;
        QByteArray teams;
        for (int t = 1; t <= kTeams; ++t)
            teams += QStringLiteral("\"Team %1\"\r\n").arg(t).toLatin1();
        bench::writeFile(folder + QStringLiteral("/Assignto.txt"), teams);
        LoadAssignments(*program);
        FillAssignmentLists(*program);
        BuildSlotTimes(*program);
        InitYearFolders(*program);
        bench::check(LoadSlipCounter(*program), "the slip counter");
        program->config().optServiceInvoice = 1; // items with prices

        std::vector<SlipRecord> slips, meetings;
        for (int t = 1; t <= kTeams; ++t) {
            const DaySlots slots = teamDay(t, program->vars().gSlotTime[6], slips, meetings);
            bench::check(WriteDaySchedule(dayFile(t), slots), "a team's day");
        }
        bench::writeFile(folder + QStringLiteral("/Slips.txt"), slipFile(kSlips, slips, false));
        bench::writeFile(folder + QStringLiteral("/Meetings.txt"),
                         slipFile(kMeetings, meetings, true));

        board = &program->form<frmMain>();
        printer->noting = true;
        bench::check(printAllTeams() == kTeams, "a schedule per team");
        scheduleJobs = takeJobs();
        clearPdfs();
        bench::check(printEveryTeamsInvoices() == int(slips.size()), "an invoice per call");
        invoiceJobs = takeJobs();
        printer->noting = false;
        clearPdfs();
    }

    QString dayFile(int team, QDate date = kDay) const
    {
        return folder + QStringLiteral("/%1/Team#%2/%3.txt")
                            .arg(date.year())
                            .arg(team)
                            .arg(date.dayOfYear());
    }

    // The board shown in a screen mode, as the menu's entry shows it.
    void showBoard(ScreenMode mode)
    {
        if (board->isVisible() && program->vars().gScreenMode == mode)
            return;
        board->Hide();
        program->vars().gScreenMode = mode;
        board->Show();
        program->forms().processPendingActivations();
    }

    void pickTeam(int index)
    {
        board->lstTeam->setCurrentIndex(index);
        Q_EMIT board->lstTeam->activated(index);
    }

    int printed() const { return int(QDir(pdfs).entryList(QDir::Files).size()); }

    // "Daily Work Schedules": "All Teams" picked in the team list, Print,
    // then "&Print" on the paper frame.
    int printAllTeams()
    {
        showBoard(ScreenMode::WorkSchedules);
        pickTeam(board->lstTeam->count() - 1);
        board->cmdPrint->click();
        board->cmdInvoiceContinue->click();
        return printed();
    }

    // "Service Invoices": each team picked in turn, Print, "&Print".
    int printEveryTeamsInvoices()
    {
        showBoard(ScreenMode::Invoices);
        for (int team = 0; team < kTeams; ++team) {
            pickTeam(team);
            board->cmdPrint->click();
            board->cmdInvoiceContinue->click();
        }
        return printed();
    }

    // A team picked in the list shows its day and, beside it, its bookings
    // of the rest of the month: the day files from the day on (of which only
    // the day's is there), each tried once.
    int pickedTeam(int team) const
    {
        char buffer[4096];
        int read = 0;
        for (QDate date = kDay; date.month() == kDay.month(); date = date.addDays(1))
            read += bench::plainSmallRead(dayFile(team, date), buffer, sizeof buffer) > 0;
        return read;
    }

    // What a plain program reads for a print run of the day: both slip files
    // once, picking the records of the day and the teams by their bytes and
    // decoding those for the pages, and each of the teams' day files unless
    // the pick of the team read it already.
    int gatherDay(int firstTeam, int lastTeam, bool teamPicked)
    {
        char buffer[4096];
        int picked = 0;
        for (int team = firstTeam; team <= lastTeam && !teamPicked; ++team)
            picked += bench::plainSmallRead(dayFile(team), buffer, sizeof buffer) > 0;
        constexpr FieldPlace day = PlaceOf(kSlipRecordFields, &SlipRecord::EventDate);
        constexpr FieldPlace team = PlaceOf(kSlipRecordFields, &SlipRecord::Team);
        const QByteArray date = TextForms::shortDate(kDay).toLatin1().leftJustified(day.width);
        for (const char* name : {"/Slips.txt", "/Meetings.txt"}) {
            const QByteArray bytes = bench::plainWholeRead(folder + QLatin1String(name));
            for (qsizetype at = 0; at + SlipRecord::kLength <= bytes.size();
                 at += SlipRecord::kLength) {
                const char* record = bytes.constData() + at;
                if (std::memcmp(record + day.offset, date.constData(), day.width) != 0)
                    continue;
                const int number =
                    std::atoi(QByteArray(record + team.offset, team.width).constData());
                if (number < firstTeam || number > lastTeam)
                    continue;
                const SlipRecord slip =
                    SlipRecord::fromBytes(QByteArray(record, SlipRecord::kLength));
                picked += !slip.Name.isEmpty();
            }
        }
        return picked;
    }
};

BoardPrintData& boardPrint()
{
    return bench::windowData<BoardPrintData>();
}

void BM_BoardAllTeamsSchedules(benchmark::State& state)
{
    BoardPrintData& d = boardPrint();
    d.showBoard(ScreenMode::WorkSchedules);
    for (auto _ : state) {
        const int printed = d.printAllTeams();
        state.PauseTiming();
        bench::check(printed == kTeams, "a schedule per team");
        d.clearPdfs();
        state.ResumeTiming();
    }
}

void BM_BoardAllTeamsSchedules_Floor(benchmark::State& state)
{
    BoardPrintData& d = boardPrint();
    for (auto _ : state) {
        benchmark::DoNotOptimize(d.gatherDay(1, kTeams, false));
        benchmark::DoNotOptimize(d.drawBare(d.scheduleJobs));
        state.PauseTiming();
        d.clearPdfs();
        state.ResumeTiming();
    }
}

void BM_BoardDayInvoices(benchmark::State& state)
{
    BoardPrintData& d = boardPrint();
    d.showBoard(ScreenMode::Invoices);
    for (auto _ : state) {
        const int printed = d.printEveryTeamsInvoices();
        state.PauseTiming();
        bench::check(printed == int(d.invoiceJobs.size()), "an invoice per call");
        d.clearPdfs();
        state.ResumeTiming();
    }
}

// Each team's invoices are a print run of their own, so each reads both slip
// files, after the pick of the team that shows its day and its month.
void BM_BoardDayInvoices_Floor(benchmark::State& state)
{
    BoardPrintData& d = boardPrint();
    for (auto _ : state) {
        for (int team = 1; team <= kTeams; ++team) {
            benchmark::DoNotOptimize(d.pickedTeam(team));
            benchmark::DoNotOptimize(d.gatherDay(team, team, true));
        }
        benchmark::DoNotOptimize(d.drawBare(d.invoiceJobs));
        state.PauseTiming();
        d.clearPdfs();
        state.ResumeTiming();
    }
}

} // namespace

BENCH_WITH_FLOOR(BM_AllTeamsSchedules, 3, "a bare painter drawing the same pages to PDFs");
BENCH_WITH_FLOOR(BM_DayInvoices, 2, "a bare painter drawing the same pages to PDFs");
BENCH_WITH_FLOOR(BM_BoardAllTeamsSchedules, 3,
                 "both slip files and the day files read once, the day's records picked, "
                 "the same pages drawn bare");
BENCH_WITH_FLOOR(BM_BoardDayInvoices, 2,
                 "per team: its month's day files tried, both slip files read, its "
                 "records picked, the same pages drawn bare");
