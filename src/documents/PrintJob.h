#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

class Desktop;
class Dialogs;
class Printer;
class Program;

// How a print job ended.
enum class PrintResult
{
    Printed,   // the whole job reached the printer
    Cancelled, // the printer dialog was cancelled; nothing was drawn
    Failed     // the device or the drawing failed; the job was abandoned
};

// A job's name as a print queue shows it and as the printer dialog proposes
// it for a PDF file: what the document is, for which day (written without
// slashes, so the name can serve as a file name) and for whom, e.g.
// "Invoices 2026-12-14 Team 2". An empty subject is left out.
QString PrintJobName(const QString& document, const QDate& date, const QString& subject);

struct PrintJob
{
    QString name;
    // The document's own words when the printer dialog is cancelled, shown
    // under the program's title; nothing is shown when empty.
    QString cancelMessage;
    // False for the further jobs of a run whose printer was chosen once for
    // all of them.
    bool showDialog = true;
};

// The jobs of one print command, from its first printer dialog to its last
// job: they share the file name the user types in a printer dialog, and a
// run that printed to files says at its end, once, which files it wrote and
// where. Runs nest (a job opens one of its own); only the outermost speaks.
class PrintRun
{
public:
    PrintRun(Dialogs& dialogs, Printer& printer);
    explicit PrintRun(Program& program);
    ~PrintRun();
    PrintRun(const PrintRun&) = delete;
    PrintRun& operator=(const PrintRun&) = delete;

private:
    Dialogs& m_dialogs;
    Printer& m_printer;
    int m_exceptions;
};

// What a run says of the files it wrote: each folder, then its files' names.
QString PrintedFilesMessage(const QStringList& files);
inline const QString kPrintedFilesTitle = QStringLiteral("Printed to Files");

// The one way every document reaches the printer: the printer dialog, the
// job's name, the drawing under the hourglass, then the end of the job. A job
// whose device fails midway, whose drawing throws, or whose end fails is
// abandoned, so none of it is merged into the next job, and the user is told
// "A Print Error has occurred". The hourglass goes whatever happens.
PrintResult RunPrintJob(Dialogs& dialogs, Printer& printer, Desktop& desktop, const PrintJob& job,
                        const std::function<void(Printer&)>& draw);
PrintResult RunPrintJob(Program& program, const PrintJob& job,
                        const std::function<void(Printer&)>& draw);

// Only the printer dialog, for a run of jobs that share it: true when the
// user chose to print; a cancel shows cancelMessage (when not empty).
bool ChoosePrinter(Dialogs& dialogs, Printer& printer, const QString& jobName,
                   const QString& cancelMessage);

// The message of a failed job, titled "Print Error".
void ShowPrintError(Dialogs& dialogs);
