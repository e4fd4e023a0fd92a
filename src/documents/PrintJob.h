#pragma once

#include <QDate>
#include <QString>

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
