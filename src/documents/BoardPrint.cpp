#include "documents/BoardPrint.h"

#include "documents/FieldInvoices.h"
#include "documents/InvoiceRows.h"
#include "documents/PrintJob.h"
#include "foundation/Program.h"

using namespace InvoiceBlocks;

namespace BoardPrint {

namespace {

const QString kInvoiceNotPrinted = QStringLiteral("The Invoice will not be Printed");
const QString kInvoicesNotPrinted = QStringLiteral("The Invoice(s) will not be Printed");
const QString kDocumentNotPrinted = QStringLiteral("The Document will not be Printed");
const QString kScheduleNotPrinted = QStringLiteral("The Schedule will not be Printed");

struct Run
{
    Program& program;
    const Request& request;
    Outcome outcome;

    PrintResult job(const PrintJob& job, const std::function<void()>& draw)
    {
        const PrintResult result = RunPrintJob(program, job, [&draw](Printer&) { draw(); });
        if (result == PrintResult::Printed)
            outcome.printed << job.name;
        else if (result == PrintResult::Cancelled)
            ++outcome.cancelled;
        else
            ++outcome.failed;
        return result;
    }

    bool choose(const QString& name, const QString& cancelMessage)
    {
        if (ChoosePrinter(program.dialogs(), program.printer(), name, cancelMessage))
            return true;
        ++outcome.cancelled;
        return false;
    }

    static QString subject(const DayPrintData& day, const QString& slip)
    {
        return slip.isEmpty() ? day.teamName : day.teamName + QLatin1Char(' ') + slip;
    }

    void schedules()
    {
        for (const DayPrintData& day : request.days) {
            const PrintJob print{
                PrintJobName(QStringLiteral("Work Schedule"), day.date, day.teamName),
                kScheduleNotPrinted};
            // A cancel or a failure ends this team's schedule; the next team
            // is still offered.
            job(print, [&] { WorkSchedule::PrintWorkSchedule(program, day, request.length); });
        }
    }

    void blankInvoices(const DayPrintData& day)
    {
        const QString name = PrintJobName(QStringLiteral("Blank Invoices"), day.date, QString());
        if (!choose(name, kInvoiceNotPrinted))
            return;
        if (!choose(name, kInvoicesNotPrinted))
            return;
        for (int i = 1; i <= request.blankCount; ++i) {
            const Page page{program, day, -1, Style::StandardField, true, request.options};
            PrintJob print{PrintJobName(QStringLiteral("Blank Invoice"), day.date,
                                        QStringLiteral("%1 of %2").arg(i).arg(request.blankCount)),
                           {},
                           false};
            if (job(print, [&] { FieldInvoices::PrintRepairInvoice(page); }) !=
                PrintResult::Printed)
                return;
        }
    }

    void dayInvoices(const DayPrintData& day)
    {
        const Style style = request.style;
        const QString runName = PrintJobName(QStringLiteral("Invoices"), day.date, day.teamName);
        const QString cancelText =
            style == Style::ServiceOrder ? kDocumentNotPrinted : kInvoiceNotPrinted;
        if (!choose(runName, cancelText))
            return;
        for (const int row : InvoiceRows::selectInvoiceRows(day)) {
            const Page page{program, day, row, style, false, request.options};
            const QString who = subject(day, day.rows[row][SlotSlipNo]);
            if (style == Style::Office) {
                // Each Office Style invoice asks for its printer; a cancel or
                // a failure ends that invoice only.
                job({PrintJobName(QStringLiteral("Invoice"), day.date, who), kInvoicesNotPrinted},
                    [&] { FieldInvoices::PrintOfficeInvoice(page); });
                continue;
            }
            const bool serviceOrder = style == Style::ServiceOrder;
            const PrintJob print{PrintJobName(serviceOrder ? QStringLiteral("Service Order")
                                                           : QStringLiteral("Invoice"),
                                              day.date, who),
                                 {},
                                 false};
            const PrintResult result = job(print, [&] {
                if (serviceOrder)
                    FieldInvoices::PrintServiceOrder(page);
                else
                    FieldInvoices::PrintRepairInvoice(page);
            });
            // A failure ends the day's run; the invoices already printed stay.
            if (result != PrintResult::Printed)
                return;
        }
    }

    void invoices()
    {
        if (request.days.empty())
            return;
        const DayPrintData& day = request.days.front();
        if (request.blankCount > 0)
            blankInvoices(day);
        else
            dayInvoices(day);
        program.printer().setCopies(1);
    }
};

} // namespace

Outcome Print(Program& program, const Request& request)
{
    Run run{program, request, {}};
    const DayPrintData* day = request.days.empty() ? nullptr : &request.days.front();
    const QString who = request.allTeams ? QStringLiteral("All Teams")
                        : day            ? day->teamName
                                         : QString();
    const QString first =
        PrintJobName(request.mode == Mode::Schedules ? QStringLiteral("Work Schedule")
                                                     : QStringLiteral("Invoices"),
                     day ? day->date : QDate(), who);
    if (!ChoosePrinter(program.dialogs(), program.printer(), first, kInvoiceNotPrinted)) {
        program.printer().setCopies(1);
        return run.outcome;
    }
    run.outcome.started = true;
    if (request.mode == Mode::Schedules)
        run.schedules();
    else
        run.invoices();
    return run.outcome;
}

std::optional<int> ParseBlankCount(const QString& answer)
{
    const QString text = answer.trimmed();
    if (text.isEmpty() || text.size() > 3)
        return std::nullopt;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    const int count = text.toInt();
    if (count > 255)
        return std::nullopt;
    return count;
}

} // namespace BoardPrint
