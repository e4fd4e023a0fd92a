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

    // One invoice job per row the invoice rule chooses, named document and
    // the slip. Each Office Style invoice asks for its printer, and a cancel
    // or a failure ends that invoice only; in the other styles a failure ends
    // the day's run, and the invoices already printed stay.
    void invoicePerRow(const DayPrintData& day, Style style, const QString& document,
                       void (*draw)(const Page&))
    {
        const bool ownDialog = style == Style::Office;
        for (const int row : InvoiceRows::selectInvoiceRows(day)) {
            const Page page{program, day, row, style, false, request.options};
            const PrintJob print{
                PrintJobName(document, day.date, subject(day, day.rows[row][SlotSlipNo])),
                ownDialog ? kInvoicesNotPrinted : QString(), ownDialog};
            if (job(print, [&] { draw(page); }) != PrintResult::Printed && !ownDialog)
                return;
        }
    }

    // The blank Standard Field invoices of the blank count, each a job of
    // its own, after a printer dialog of their own.
    void PrintBlankRepairInvoice(const DayPrintData& day, const QString& name)
    {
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

    // The day's Office Style or Standard Field invoices, or the blank ones
    // when a blank count is pending.
    void PrintDayInvoices(const DayPrintData& day)
    {
        const Style style = request.style;
        const QString name =
            request.blankCount > 0
                ? PrintJobName(QStringLiteral("Blank Invoices"), day.date, QString())
                : PrintJobName(QStringLiteral("Invoices"), day.date, day.teamName);
        if (!choose(name, kInvoiceNotPrinted))
            return;
        if (request.blankCount > 0) {
            PrintBlankRepairInvoice(day, name);
            return;
        }
        invoicePerRow(day, style, QStringLiteral("Invoice"),
                      style == Style::Office ? &FieldInvoices::PrintOfficeInvoice
                                             : &FieldInvoices::PrintRepairInvoice);
    }

    // The day's Service Order invoices with their remittance stubs; a cancel
    // ends the whole run.
    void PrintRemitStyle(const DayPrintData& day)
    {
        if (!choose(PrintJobName(QStringLiteral("Invoices"), day.date, day.teamName),
                    kDocumentNotPrinted))
            return;
        invoicePerRow(day, Style::ServiceOrder, QStringLiteral("Service Order"),
                      &FieldInvoices::PrintServiceOrder);
    }

    void invoices()
    {
        if (request.days.empty())
            return;
        const DayPrintData& day = request.days.front();
        // A pending blank count prints blank invoices whatever style is
        // ticked: a Service Order without its slip has no number to show.
        if (request.style == Style::ServiceOrder && request.blankCount == 0)
            PrintRemitStyle(day);
        else
            PrintDayInvoices(day);
        program.printer().setCopies(1);
    }
};

} // namespace

Outcome Print(Program& program, const Request& request)
{
    const PrintRun printRun(program);
    Run run{program, request, {}};
    const DayPrintData* day = request.days.empty() ? nullptr : &request.days.front();
    const QString who = request.allTeams ? QStringLiteral("All Teams")
                        : day            ? day->teamName
                                         : QString();
    const bool schedules = request.mode == Mode::Schedules;
    const QString first =
        PrintJobName(schedules ? QStringLiteral("Work Schedule") : QStringLiteral("Invoices"),
                     day ? day->date : QDate(), who);
    if (!ChoosePrinter(program.dialogs(), program.printer(), first,
                       schedules ? kScheduleNotPrinted : kInvoiceNotPrinted)) {
        program.printer().setCopies(1);
        return run.outcome;
    }
    run.outcome.started = true;
    if (schedules)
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
