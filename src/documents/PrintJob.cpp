#include "documents/PrintJob.h"

#include "foundation/Program.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"

#include <exception>

QString PrintJobName(const QString& document, const QDate& date, const QString& subject)
{
    QString name = document + QLatin1Char(' ') + date.toString(QStringLiteral("yyyy-MM-dd"));
    const QString who = subject.trimmed();
    if (!who.isEmpty())
        name += QLatin1Char(' ') + who;
    return name;
}

void ShowPrintError(Dialogs& dialogs)
{
    dialogs.MsgBox(QStringLiteral("A Print Error has occurred"), MsgButtons::OK, MsgIcon::Critical,
                   QStringLiteral("Print Error"));
}

namespace {

bool askPrinter(Dialogs& dialogs, Printer& printer, const QString& cancelMessage)
{
    if (dialogs.ShowPrinter(printer))
        return true;
    if (!cancelMessage.isEmpty())
        dialogs.MsgBox(cancelMessage);
    return false;
}

} // namespace

bool ChoosePrinter(Dialogs& dialogs, Printer& printer, const QString& jobName,
                   const QString& cancelMessage)
{
    // The dialog proposes the job's name for a PDF file.
    printer.setJobName(jobName);
    return askPrinter(dialogs, printer, cancelMessage);
}

PrintResult RunPrintJob(Dialogs& dialogs, Printer& printer, Desktop& desktop, const PrintJob& job,
                        const std::function<void(Printer&)>& draw)
{
    printer.setJobName(job.name);
    if (job.showDialog && !askPrinter(dialogs, printer, job.cancelMessage))
        return PrintResult::Cancelled;

    bool ended = false;
    {
        BusyCursor busy(desktop);
        bool drawn = true;
        try {
            draw(printer);
        } catch (const std::exception&) {
            drawn = false;
        }
        if (drawn && !printer.failed())
            ended = printer.endDoc();
        else
            printer.killDoc();
    }
    if (ended)
        return PrintResult::Printed;
    ShowPrintError(dialogs);
    return PrintResult::Failed;
}

PrintResult RunPrintJob(Program& program, const PrintJob& job,
                        const std::function<void(Printer&)>& draw)
{
    return RunPrintJob(program.dialogs(), program.printer(), program.desktop(), job, draw);
}
