/*
 * Sends every document to the printer through one sequence. A PrintRun brackets the printer's run
 * and lists any files it reports at the end. RunPrintJob names the job, may ask for the printer,
 * draws under a busy cursor, then either ends or kills the document. ChoosePrinter shows only the
 * dialog, for later jobs that skip it.
 */
#include "documents/PrintJob.h"

#include "foundation/Program.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"

#include <QDir>
#include <QFileInfo>

#include <exception>

QString PrintJobName(const QString& document, const QDate& date, const QString& subject)
{
    // The ISO date has no slashes; for example "Invoices", 14 Dec 2026 and " Team 2 " give
    // "Invoices 2026-12-14 Team 2".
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

PrintRun::PrintRun(Dialogs& dialogs, Printer& printer)
    : m_dialogs(dialogs), m_printer(printer), m_exceptions(std::uncaught_exceptions())
{
    m_printer.beginRun();
}

PrintRun::PrintRun(Program& program) : PrintRun(program.dialogs(), program.printer()) {}

PrintRun::~PrintRun()
{
    // endRun is called on every exit, so the printer's run is closed even when the job is
    // cancelled or throws.
    const QStringList files = m_printer.endRun();
    // Leaving by an exception, the files are still there, but no box is
    // shown on the way out.
    if (files.isEmpty() || std::uncaught_exceptions() > m_exceptions)
        return;
    m_dialogs.MsgBox(PrintedFilesMessage(files), MsgButtons::OK, MsgIcon::Information,
                     kPrintedFilesTitle);
}

QString PrintedFilesMessage(const QStringList& files)
{
    // Folders in the order the run first wrote to them.
    QStringList folders;
    QList<QStringList> names;
    for (const QString& file : files) {
        const QFileInfo info(file);
        const QString folder = QDir::toNativeSeparators(info.absolutePath());
        // Files sharing a folder are grouped; C:\a\x.pdf, C:\b\y.pdf, C:\a\z.pdf list folder a
        // with x.pdf and z.pdf, then folder b with y.pdf.
        qsizetype at = folders.indexOf(folder);
        if (at < 0) {
            folders << folder;
            names.append(QStringList());
            at = folders.size() - 1;
        }
        names[at] << info.fileName();
    }
    QStringList parts;
    for (qsizetype i = 0; i < folders.size(); ++i)
        parts << QStringLiteral("Printed to files in %1:\n%2")
                     .arg(folders[i], names[i].join(QLatin1Char('\n')));
    return parts.join(QStringLiteral("\n\n"));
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
    const PrintRun run(dialogs, printer);
    printer.setJobName(job.name);
    if (job.showDialog && !askPrinter(dialogs, printer, job.cancelMessage))
        return PrintResult::Cancelled;

    bool ended = false;
    {
        BusyCursor busy(desktop);
        bool drawn = true;
        // Only a std::exception is caught here; killDoc then discards the partial document.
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
    // The busy cursor's scope has closed, so the hourglass is gone before the error box appears.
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
