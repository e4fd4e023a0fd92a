// Times the printed customer list of 20,000 customers to a PDF file, as the
// complete list's "&Print" runs it (the customer file read, the question
// answered Yes, the job drawn and ended), beside a bare QPainter drawing the
// very same texts at the same places, in the same fonts, onto a QPdfWriter of
// the same resolution and paper.

#include "BenchSupport.h"
#include "customers/frmCustomer.h"
#include "foundation/CustomerRecords.h"
#include "foundation/Program.h"
#include "platform/PainterPrinter.h"

#include <QDir>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

using namespace bench;

constexpr int kCustomers = 20'000;

// One text of the job, or (empty font family) the start of a new page.
struct Op
{
    double x = 0, y = 0;
    QFont font;
    QColor color;
    QString s;
    // Set only by NotingPrinter::newPage, and then the other fields stay empty; drawBare reads
    // such an entry as a page break and draws nothing for it.
    bool newPage = false;
};

// The program's printer, noting every text and page of the job.
class NotingPrinter final : public PainterPrinter
{
public:
    using PainterPrinter::PainterPrinter;
    // Off except while ListData's constructor prints its one recorded job, so the timed prints add
    // nothing to ops.
    bool noting = false;
    std::vector<Op> ops;
    int jobs = 0;

    void print(const QString& text, bool endLine) override
    {
        // Empty texts are not noted. Position, font and colour are read before
        // PainterPrinter::print runs, so each Op holds the state at the moment the text was handed
        // over.
        if (noting && !text.isEmpty()) {
            QFont font(fontName());
            font.setPointSizeF(fontSize());
            font.setBold(fontBold());
            font.setUnderline(fontUnderline());
            ops.push_back({currentX(), currentY(), font, toQColor(foreColor()), text});
        }
        PainterPrinter::print(text, endLine);
    }
    void newPage() override
    {
        if (noting)
            ops.push_back({0, 0, {}, {}, {}, true});
        PainterPrinter::newPage();
    }
    // jobs counts only the jobs whose endDoc returned true, so printList can tell whether a click
    // finished a job.
    bool endDoc() override
    {
        const bool ended = PainterPrinter::endDoc();
        jobs += ended ? 1 : 0;
        return ended;
    }
};

// Every third i is an Individual with a title and first and last names, and the rest are
// Businesses. For example, i = 3 gets MI "Q" because 3 % 2 is 1, while i = 6 gets no MI.
CustomerRecord customer(int i)
{
    CustomerRecord c;
    c.AcctNo = QStringLiteral("ACCT%1").arg(i, 5, 10, QLatin1Char('0'));
    if (i % 3 == 0) {
        c.AcctType = QStringLiteral("Individual");
        c.Title = QStringLiteral("Mr.");
        c.FirstName = QStringLiteral("John");
        c.MI = i % 2 ? QStringLiteral("Q") : QString();
        c.LastName = QStringLiteral("Customer%1").arg(i, 5, 10, QLatin1Char('0'));
    } else {
        c.AcctType = QStringLiteral("Business");
        c.Name = QStringLiteral("Customer %1 Heating and Air").arg(i, 5, 10, QLatin1Char('0'));
    }
    c.Address1 = QStringLiteral("%1 Main Street").arg(i % 900 + 100);
    // i % 40 gives the list forty different city texts.
    c.CityAddr3 = QStringLiteral("Springfield %1").arg(i % 40);
    c.State = QStringLiteral("IL");
    c.ZipAddr4 = QStringLiteral("62704");
    c.Tel = QStringLiteral("217-555-%1").arg(i % 10000, 4, 10, QLatin1Char('0'));
    c.Flag1 = 1;
    return c;
}

struct ListData
{
    QTemporaryDir root;
    QString folder, pdfs, bare;
    std::unique_ptr<Program> program;
    // Not owned here: the printer belongs to the services moved into Program, and this pointer
    // stays valid for as long as program lives.
    NotingPrinter* printer = nullptr;
    frmCustomer* form = nullptr;
    std::vector<Op> ops;

    ListData()
    {
        std::fprintf(stderr, "Generating %d customers for the printed list...\n", kCustomers);
        folder = root.filePath(QStringLiteral("program"));
        pdfs = root.filePath(QStringLiteral("pdf"));
        bare = root.filePath(QStringLiteral("bare"));
        for (const QString& f : {folder, pdfs, bare})
            check(QDir().mkpath(f), "folders");
        QByteArray customers;
        for (int i = 1; i <= kCustomers; ++i)
            customers += customer(i).toBytes();
        writeFile(folder + QStringLiteral("/CustomerData.txt"), customers);

        PlatformServices services = quietServices(QDate(2026, 12, 14), MsgResult::Yes);
        auto printerOwned = std::make_unique<NotingPrinter>(pdfs + QStringLiteral("/first.pdf"));
        // The pointer is taken before the move, which empties printerOwned.
        printer = printerOwned.get();
        services.printer = std::move(printerOwned);
        program = std::make_unique<Program>(folder, std::move(services));
        auto& business = program->vars().gBusiness;
        business[0] = QStringLiteral("Acme Heating");
        business[3] = QStringLiteral("Springfield");
        business[4] = QStringLiteral("IL");
        business[5] = QStringLiteral("62701");
        business[6] = QStringLiteral("555-123-4567");
        form = &program->form<frmCustomer>();
        // Set directly because the form is never activated here, so the list covers all 20,000
        // records.
        form->RecCount = kCustomers;

        // One noted job, for the bare painter to draw again.
        printer->noting = true;
        // printList returns the number of jobs ended by one click, so the check requires exactly
        // one finished job.
        check(printList() == 1, "the customer list printed");
        printer->noting = false;
        ops = std::move(printer->ops);
        // The check requires more than 80,000 noted texts, that is, more than four for each
        // customer.
        check(ops.size() > size_t(kCustomers) * 4, "every customer's lines noted");
        // Removes the recorded run's PDF so that every timed round starts with empty folders.
        clearPdfs();
    }

    int printList()
    {
        const int before = printer->jobs;
        form->cmdPrintCustomers_Click();
        return printer->jobs - before;
    }

    void clearPdfs()
    {
        for (const QString& dir : {pdfs, bare}) {
            QDir d(dir);
            for (const QString& f : d.entryList(QDir::Files))
                d.remove(f);
        }
    }

    // The bare painter: the same texts at the same places, fonts and
    // colours, page by page, and nothing else.
    int drawBare()
    {
        QPdfWriter writer(bare + QStringLiteral("/list.pdf"));
        writer.setResolution(1200);
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF()));
        QPainter painter(&writer);
        // Noted coordinates are multiplied by 1200/1440 to fit the writer's 1200-per-inch grid.
        // For example, x = 1440 lands at 1200.
        const double scale = 1200.0 / 1440.0;
        // The writer already has its first page open, so only the noted page breaks add to the
        // count.
        int pages = 1;
        for (const Op& op : ops) {
            if (op.newPage) {
                writer.newPage();
                ++pages;
                continue;
            }
            painter.setFont(op.font);
            painter.setPen(op.color);
            const QFontMetricsF metrics(op.font, &writer);
            // The noted y is treated as the top of the text. Adding the ascent moves it to the
            // baseline that drawText expects.
            painter.drawText(QPointF(op.x * scale, op.y * scale + metrics.ascent()), op.s);
        }
        return pages;
    }
};

ListData& listData()
{
    // Built on the first call, so every benchmark here shares one Program, one printer and one
    // recorded job.
    static ListData* data = new ListData;
    return *data;
}

void BM_CustomerListPrint(benchmark::State& state)
{
    ListData& d = listData();
    for (auto _ : state) {
        benchmark::DoNotOptimize(d.printList());
        // Deleting the PDFs is left out of the timing, so each round measures only the print
        // itself.
        state.PauseTiming();
        d.clearPdfs();
        state.ResumeTiming();
    }
}

void BM_CustomerListPrint_Floor(benchmark::State& state)
{
    ListData& d = listData();
    for (auto _ : state) {
        // Draws the texts recorded from the program's own job, so the floor produces the same
        // pages without the program's logic.
        benchmark::DoNotOptimize(d.drawBare());
        state.PauseTiming();
        d.clearPdfs();
        state.ResumeTiming();
    }
}

} // namespace

BENCH_WITH_FLOOR(BM_CustomerListPrint, 2, "a bare painter drawing the same texts to a PDF");
