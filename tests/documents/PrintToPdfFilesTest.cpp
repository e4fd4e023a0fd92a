// Printing runs of documents the way a person without a printer does: the
// program's own printer dialog, "Print to File (PDF)" chosen, the file it
// proposes accepted. Every document of a run must be found in the files the
// run leaves, none written over another.

#include "documents/BoardPrint.h"
#include "documents/DocumentTest.h"
#include "documents/PdfText.h"
#include "documents/WorkOrderFixture.h"
#include "platform/PainterPrinter.h"
#include "support/UserInput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>

#include <csignal>
#include <functional>

#include <sys/resource.h>

using namespace DocumentTest;
using InvoiceBlocks::Style;

namespace {

// Plays the user at every printer dialog and message box that comes up:
// prints to a PDF file under the name the dialog proposes, and answers OK.
class PdfPrintingUser
{
public:
    PdfPrintingUser()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { answer(); });
        m_timer.start(0);
    }

    // Runs at the n-th printer dialog (from 1), once it has been accepted.
    void afterDialog(int n, std::function<void()> step)
    {
        m_after = n;
        m_step = std::move(step);
    }
    // Types name over the proposed file's name in the n-th printer dialog
    // (from 1), leaving its folder.
    void typeAt(int n, const QString& name) { m_typed[n] = name; }

    // Saves a picture of every box it answers, named prefix-1, prefix-2...
    void shootAs(const QString& prefix) { m_shootPrefix = prefix; }

    QStringList proposed;      // the file name each printer dialog proposed
    QStringList proposedPaths; // the same with its folder
    QStringList messages;      // the texts of the message boxes
    QStringList titles;        // and their titles

private:
    void answer()
    {
        QWidget* box = QApplication::activeModalWidget();
        if (!box || !box->isVisible())
            return;
        if (!m_shootPrefix.isEmpty() && box != m_pressing)
            Screenshots::shoot(*box, m_shootPrefix + u'-' + QString::number(++m_shots));
        if (auto* dialog = qobject_cast<QPrintDialog*>(box)) {
            // Still up while its Print button is being pressed.
            if (dialog == m_pressing)
                return;
            auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
            const int pdf =
                printers ? printers->findText(QStringLiteral("PDF"), Qt::MatchContains) : -1;
            if (pdf < 0) {
                ADD_FAILURE() << "the printer dialog offers no PDF file";
                dialog->reject();
                return;
            }
            printers->setCurrentIndex(pdf);
            auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
            proposed << (file ? QFileInfo(file->text()).fileName() : QString());
            proposedPaths << (file ? file->text() : QString());
            const int n = int(proposed.size());
            if (file && m_typed.contains(n))
                file->setText(QFileInfo(file->text()).dir().filePath(m_typed[n]));
            // Its Print button, which checks the file (and asks before
            // overwriting one) before the dialog closes: pressed from an event
            // of its own, so that this player still answers the boxes that
            // come up meanwhile.
            m_pressing = dialog;
            QTimer::singleShot(0, dialog, [this, dialog, n] {
                if (QAbstractButton* print = acceptButton(dialog))
                    EXPECT_TRUE(UserInput::click(print));
                else
                    dialog->accept();
                if (dialog->isVisible()) {
                    ADD_FAILURE() << "the printer dialog refused its file";
                    dialog->reject();
                    return;
                }
                if (n == m_after && m_step)
                    m_step();
            });
            return;
        }
        if (auto* message = qobject_cast<QMessageBox*>(box)) {
            messages << message->text();
            titles << message->windowTitle();
            // The printer dialog asks before overwriting a file: yes.
            if (QAbstractButton* yes = message->button(QMessageBox::Yes))
                EXPECT_TRUE(UserInput::click(yes));
            else
                message->accept();
            return;
        }
        ADD_FAILURE() << "unexpected box " << box->metaObject()->className();
        box->close();
    }

    static QAbstractButton* acceptButton(QDialog* dialog)
    {
        for (auto* buttons : dialog->findChildren<QDialogButtonBox*>()) {
            for (QAbstractButton* button : buttons->buttons()) {
                if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole &&
                    button->isVisible())
                    return button;
            }
        }
        return nullptr;
    }

    QTimer m_timer;
    QString m_shootPrefix;
    int m_shots = 0;
    QPointer<QPrintDialog> m_pressing;
    QMap<int, QString> m_typed;
    int m_after = 0;
    std::function<void()> m_step;
};

class PrintToPdfFiles : public WorkOrderFixture
{
protected:
    bool realPrinting() const override { return true; }

    void SetUp() override
    {
        WorkOrderFixture::SetUp();
        ASSERT_TRUE(m_out.isValid());
        program().vars().gBusiness = {
            u"Harbour Heating"_qs, u"1 Quay Street"_qs, QString(), u"Portsmouth"_qs, u"NH"_qs,
            u"03801"_qs,           u"603-555-0100"_qs,  QString(), QString()};
        // The folder the user printed to last.
        qprinter().setOutputFileName(m_out.filePath(u"earlier.pdf"_qs));
    }

    QPrinter& qprinter() { return *static_cast<PainterPrinter&>(program().printer()).qprinter(); }
    const QStringList& finished()
    {
        return static_cast<PainterPrinter&>(program().printer()).finishedFiles();
    }

    QString out(const QString& name) const { return m_out.filePath(name); }

    // The files in the folder printed to, by name, one a line.
    std::string filesLeft() const
    {
        return QDir(m_out.path()).entryList(QDir::Files, QDir::Name).join(u'\n').toStdString();
    }
    static std::string lines(const QStringList& names) { return names.join(u'\n').toStdString(); }

    static DayPrintData slips(int count)
    {
        DayPrintData day = freeDay();
        const char* names[] = {"Avery", "Baker", "Clark"};
        for (int i = 0; i < count; ++i)
            book(day, 1 + 3 * i, 1 + i % 2,
                 customer(QStringLiteral("SA13%1-1").arg(i), QString::fromLatin1(names[i])));
        return day;
    }

    BoardPrint::Outcome printInvoices(Style style, const DayPrintData& day, int blankCount = 0)
    {
        BoardPrint::Request request;
        request.mode = BoardPrint::Mode::Invoices;
        request.style = style;
        request.blankCount = blankCount;
        request.options.memo = QStringList{u"Thank you for calling us"_qs};
        request.days = {day};
        return BoardPrint::Print(program(), request);
    }

    QString textOf(const QString& name) const { return PdfText::text(out(name)); }

    enum class Run
    {
        StandardField, // "&Print"'s dialog, the day's, then a job per slip
        ServiceOrder,  // the same
        Blank,         // "&Print"'s dialog, the day's, the blanks', then three jobs
        Office,        // "&Print"'s dialog, the day's, then a dialog per slip
        AllTeams,      // the first dialog, then one per team (teams 3, 2, 1)
    };

    BoardPrint::Outcome print(Run run)
    {
        switch (run) {
        case Run::StandardField:
            return printInvoices(Style::StandardField, slips(3));
        case Run::ServiceOrder:
            return printInvoices(Style::ServiceOrder, slips(2));
        case Run::Blank:
            return printInvoices(Style::StandardField, slips(3), 3);
        case Run::Office:
            return printInvoices(Style::Office, slips(3));
        case Run::AllTeams: {
            BoardPrint::Request request;
            request.mode = BoardPrint::Mode::Schedules;
            request.allTeams = true;
            for (const char* team : {"Team 3", "Team 2", "Team 1"}) {
                DayPrintData day = freeDay(QString::fromLatin1(team));
                book(day, 2, 1, customer(u"SA13"_qs + QChar(team[5]) + u"-1"_qs, u"Avery"_qs));
                request.days.push_back(day);
            }
            return BoardPrint::Print(program(), request);
        }
        }
        return {};
    }

    // Prints into a folder of its own below the one printed to.
    QString useFolder(const QString& name)
    {
        const QString folder = out(name);
        EXPECT_TRUE(QDir().mkpath(folder));
        qprinter().setOutputFileName(folder + u"/earlier.pdf"_qs);
        return folder;
    }

    static std::string filesIn(const QString& folder)
    {
        return QDir(folder).entryList(QDir::Files, QDir::Name).join(u'\n').toStdString();
    }

    static QString printedTo(const QString& folder, const QStringList& names)
    {
        return u"Printed to files in "_qs + QDir::toNativeSeparators(folder) + u":\n"_qs +
               names.join(u'\n');
    }

    QTemporaryDir m_out;
};

TEST_F(PrintToPdfFiles, EveryDocumentOfEveryRunIsKeptInAFileNamedForIt)
{
    PdfPrintingUser user;
    const QString day = u" 2026-12-14 Team 2 "_qs;

    const auto field = printInvoices(Style::StandardField, slips(3));
    EXPECT_EQ(field.printed.size(), 3);
    const auto order = printInvoices(Style::ServiceOrder, slips(2));
    EXPECT_EQ(order.printed.size(), 2);
    const auto blank = printInvoices(Style::StandardField, slips(3), 3);
    EXPECT_EQ(blank.printed.size(), 3);

    putCatalogue();
    frmWorkOrder& form = open();
    form.txtWONarrative->setPlainText(u"Replace the worn belt"_qs);
    EXPECT_TRUE(UserInput::click(form.cmdWO[frmWorkOrder::SelectAllServices]));
    form.ckCompletion->setChecked(true);
    EXPECT_TRUE(UserInput::click(form.cmdWO[frmWorkOrder::PrintDocuments]));
    EXPECT_FALSE(form.isVisible()) << "the work order printed";

    // Each run says at its end which files it wrote where.
    const QString where =
        u"Printed to files in "_qs + QDir::toNativeSeparators(m_out.path()) + u":\n"_qs;
    EXPECT_EQ(user.messages,
              (QStringList{where + u"Invoice"_qs + day + u"SA130-1.pdf\nInvoice"_qs + day +
                               u"SA131-1.pdf\nInvoice"_qs + day + u"SA132-1.pdf"_qs,
                           where + u"Service Order"_qs + day + u"SA130-1.pdf\nService Order"_qs +
                               day + u"SA131-1.pdf"_qs,
                           where + u"Blank Invoice 2026-12-14 1 of 3.pdf\n"
                                   u"Blank Invoice 2026-12-14 2 of 3.pdf\n"
                                   u"Blank Invoice 2026-12-14 3 of 3.pdf"_qs,
                           where + u"Work Order 2026-12-14 A100.pdf\n"
                                   u"Summary Report 2026-12-14 A100.pdf"_qs}));
    EXPECT_EQ(user.titles.value(0), u"Printed to Files"_qs);
    // Each run's dialog proposed a file named for what it prints.
    EXPECT_EQ(user.proposed.first(), u"Invoices 2026-12-14 Team 2.pdf"_qs);
    EXPECT_EQ(user.proposed.last(), u"Work Order 2026-12-14 A100.pdf"_qs);

    const QStringList expected = {
        u"Blank Invoice 2026-12-14 1 of 3.pdf"_qs,
        u"Blank Invoice 2026-12-14 2 of 3.pdf"_qs,
        u"Blank Invoice 2026-12-14 3 of 3.pdf"_qs,
        u"Invoice"_qs + day + u"SA130-1.pdf"_qs,
        u"Invoice"_qs + day + u"SA131-1.pdf"_qs,
        u"Invoice"_qs + day + u"SA132-1.pdf"_qs,
        u"Service Order"_qs + day + u"SA130-1.pdf"_qs,
        u"Service Order"_qs + day + u"SA131-1.pdf"_qs,
        u"Summary Report 2026-12-14 A100.pdf"_qs,
        u"Work Order 2026-12-14 A100.pdf"_qs,
    };
    ASSERT_EQ(filesLeft(), lines(expected));
    EXPECT_EQ(finished().size(), expected.size());

    // Each file holds its own document, and only it.
    const char* slipsOf[] = {"SA130-1", "SA131-1", "SA132-1"};
    for (int i = 0; i < 3; ++i) {
        const QString slip = QString::fromLatin1(slipsOf[i]);
        SCOPED_TRACE(slip.toStdString());
        const QString invoice = textOf(u"Invoice"_qs + day + slip + u".pdf"_qs);
        EXPECT_TRUE(invoice.contains(u"REPAIR INVOICE"_qs));
        EXPECT_TRUE(invoice.contains(slip));
        for (const char* other : slipsOf)
            if (QString::fromLatin1(other) != slip) {
                EXPECT_FALSE(invoice.contains(QString::fromLatin1(other)));
            }
        if (i < 2) {
            const QString serviceOrder = textOf(u"Service Order"_qs + day + slip + u".pdf"_qs);
            EXPECT_TRUE(serviceOrder.contains(u"Service Order # "_qs + slip));
        }
        const QString blankPage =
            textOf(QStringLiteral("Blank Invoice 2026-12-14 %1 of 3.pdf").arg(i + 1));
        EXPECT_TRUE(blankPage.contains(u"REPAIR INVOICE"_qs));
        EXPECT_FALSE(blankPage.contains(u"SA13"_qs));
    }
    const QString workOrder = textOf(u"Work Order 2026-12-14 A100.pdf"_qs);
    EXPECT_TRUE(workOrder.contains(u"Replace the worn belt"_qs));
    EXPECT_TRUE(workOrder.contains(u"Parts and Services List"_qs));
    EXPECT_FALSE(workOrder.contains(u"Summary Report"_qs));
    EXPECT_TRUE(textOf(u"Summary Report 2026-12-14 A100.pdf"_qs)
                    .contains(u"List any Anomalies prior to Commencement"_qs));

    // For a person to look at, beside the screenshots.
    keepPdf(out(u"Invoice"_qs + day + u"SA131-1.pdf"_qs), u"run-standard-field-2.pdf"_qs);
    keepPdf(out(u"Service Order"_qs + day + u"SA131-1.pdf"_qs), u"run-service-order-2.pdf"_qs);
    keepPdf(out(u"Work Order 2026-12-14 A100.pdf"_qs), u"run-work-order.pdf"_qs);
    keepPdf(out(u"Summary Report 2026-12-14 A100.pdf"_qs), u"run-summary-report.pdf"_qs);
}

TEST_F(PrintToPdfFiles, ARunPrintedAgainKeepsTheFilesOfTheFirst)
{
    PdfPrintingUser user;
    ASSERT_EQ(printInvoices(Style::ServiceOrder, slips(2)).printed.size(), 2);
    const QString first = out(u"Service Order 2026-12-14 Team 2 SA130-1.pdf"_qs);
    QFile firstFile(first);
    ASSERT_TRUE(firstFile.open(QIODevice::ReadOnly));
    const QByteArray before = firstFile.readAll();
    firstFile.close();

    ASSERT_EQ(printInvoices(Style::ServiceOrder, slips(2)).printed.size(), 2);

    EXPECT_EQ(filesLeft(), lines({u"Service Order 2026-12-14 Team 2 SA130-1 (2).pdf"_qs,
                                  u"Service Order 2026-12-14 Team 2 SA130-1.pdf"_qs,
                                  u"Service Order 2026-12-14 Team 2 SA131-1 (2).pdf"_qs,
                                  u"Service Order 2026-12-14 Team 2 SA131-1.pdf"_qs}));
    ASSERT_TRUE(firstFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(firstFile.readAll(), before);
}

TEST_F(PrintToPdfFiles, AJobThatCannotWriteItsFileIsReportedAndNotCounted)
{
    PdfPrintingUser user;
    // The folder goes away once the day's printer dialog is closed.
    const QString folder = out(u"gone"_qs);
    ASSERT_TRUE(QDir().mkpath(folder));
    qprinter().setOutputFileName(folder + u"/earlier.pdf"_qs);
    user.afterDialog(2, [folder] { QDir(folder).removeRecursively(); });

    const auto outcome = printInvoices(Style::StandardField, slips(3));

    EXPECT_TRUE(outcome.started);
    EXPECT_TRUE(outcome.printed.isEmpty());
    EXPECT_EQ(outcome.failed, 1);
    EXPECT_EQ(user.messages, QStringList{u"A Print Error has occurred"_qs});
    EXPECT_TRUE(finished().isEmpty());
}

// With colour printing on and no colours of its own, the second invoice of
// a run prints in black where the first does, though the first ended with
// its red memo.
TEST_F(PrintToPdfFiles, EveryJobStartsInItsOwnColours)
{
    PdfPrintingUser user;
    program().config().ckColor = 1;
    ASSERT_EQ(printInvoices(Style::ServiceOrder, slips(2)).printed.size(), 2);
    ASSERT_EQ(printInvoices(Style::StandardField, slips(3), 1).printed.size(), 1);

    struct Case
    {
        const char* file;
        const char* word;
        bool red;
    };
    const Case cases[] = {
        {"Service Order 2026-12-14 Team 2 SA130-1.pdf", "Thank", true},
        {"Service Order 2026-12-14 Team 2 SA131-1.pdf", "Harbour", false},
        {"Service Order 2026-12-14 Team 2 SA131-1.pdf", "Order/Invoice", false},
        {"Service Order 2026-12-14 Team 2 SA131-1.pdf", "Thank", true},
        {"Blank Invoice 2026-12-14 1 of 1.pdf", "Harbour", false},
        {"Blank Invoice 2026-12-14 1 of 1.pdf", "REPAIR", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.word);
        const QString file = out(QString::fromLatin1(c.file));
        const auto words = PdfText::find(PdfText::words(file), QString::fromLatin1(c.word));
        ASSERT_FALSE(words.empty());
        EXPECT_EQ(PdfText::hasRed(file, words.front()), c.red);
    }
}

// The name a person types in a printer dialog names every file the run
// writes from there on, each document still a file of its own; the dialogs
// after it propose the next of them; the run ends by saying which files it
// wrote where.
TEST_F(PrintToPdfFiles, ATypedNameIsTheBaseOfEveryFileTheRunWritesFromThere)
{
    struct Written
    {
        const char* file;
        const char* holds; // a text of its document only
    };
    struct Case
    {
        const char* name;
        Run run;
        int dialog; // the dialog the name is typed in, from 1
        const char* typed;
        std::vector<const char*> proposedAfter; // by the dialogs after it
        std::vector<Written> written;           // in the order written
    };
    const QString day = u" 2026-12-14 Team 2 "_qs;
    const Case cases[] = {
        {"StandardFieldFirstDialog",
         Run::StandardField,
         1,
         "Monday",
         {"Monday.pdf"},
         {{"Monday.pdf", "SA130-1"}, {"Monday (2).pdf", "SA131-1"}, {"Monday (3).pdf", "SA132-1"}}},
        {"StandardFieldDaysDialog",
         Run::StandardField,
         2,
         "Monday.pdf",
         {},
         {{"Monday.pdf", "SA130-1"}, {"Monday (2).pdf", "SA131-1"}, {"Monday (3).pdf", "SA132-1"}}},
        {"ServiceOrder",
         Run::ServiceOrder,
         1,
         "Orders.pdf",
         {"Orders.pdf"},
         {{"Orders.pdf", "Service Order # SA130-1"},
          {"Orders (2).pdf", "Service Order # SA131-1"}}},
        {"BlankInvoices",
         Run::Blank,
         3,
         "Blanks",
         {},
         {{"Blanks.pdf", "REPAIR INVOICE"},
          {"Blanks (2).pdf", "REPAIR INVOICE"},
          {"Blanks (3).pdf", "REPAIR INVOICE"}}},
        {"OfficeStyleEachWithItsDialog",
         Run::Office,
         1,
         "Monday",
         {"Monday.pdf", "Monday.pdf", "Monday (2).pdf", "Monday (3).pdf"},
         {{"Monday.pdf", "SA130-1"}, {"Monday (2).pdf", "SA131-1"}, {"Monday (3).pdf", "SA132-1"}}},
        {"OfficeStyleTypedAtTheSecondInvoice",
         Run::Office,
         4,
         "Tuesday",
         {"Tuesday (2).pdf"},
         {{"Invoice 2026-12-14 Team 2 SA130-1.pdf", "SA130-1"},
          {"Tuesday.pdf", "SA131-1"},
          {"Tuesday (2).pdf", "SA132-1"}}},
        {"AllTeamsSchedules",
         Run::AllTeams,
         1,
         "Schedules",
         {"Schedules.pdf", "Schedules (2).pdf", "Schedules (3).pdf"},
         {{"Schedules.pdf", "SA133-1"},
          {"Schedules (2).pdf", "SA132-1"},
          {"Schedules (3).pdf", "SA131-1"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = useFolder(QString::fromLatin1(c.name));
        PdfPrintingUser user;
        user.typeAt(c.dialog, QString::fromLatin1(c.typed));
        if (c.run == Run::Office && c.dialog == 4)
            user.shootAs(u"print-typed-name"_qs);

        const BoardPrint::Outcome outcome = print(c.run);

        EXPECT_EQ(outcome.printed.size(), qsizetype(c.written.size()));
        EXPECT_EQ(outcome.failed, 0);
        QStringList proposedAfter = user.proposed.mid(c.dialog);
        QStringList expectedProposals;
        for (const char* name : c.proposedAfter)
            expectedProposals << QString::fromLatin1(name);
        EXPECT_EQ(proposedAfter, expectedProposals);
        QStringList names;
        for (const Written& w : c.written)
            names << QString::fromLatin1(w.file);
        QStringList sorted = names;
        sorted.sort();
        ASSERT_EQ(filesIn(folder), lines(sorted));
        EXPECT_EQ(user.messages, QStringList{printedTo(folder, names)});
        for (const Written& w : c.written) {
            SCOPED_TRACE(w.file);
            EXPECT_TRUE(PdfText::text(QDir(folder).filePath(QString::fromLatin1(w.file)))
                            .contains(QString::fromLatin1(w.holds)));
        }
    }
}

TEST_F(PrintToPdfFiles, ATypedNameNamesTheWorkOrderAndItsSummaryReport)
{
    PdfPrintingUser user;
    user.typeAt(1, u"A100 visit"_qs);
    putCatalogue();
    frmWorkOrder& form = open();
    form.txtWONarrative->setPlainText(u"Replace the worn belt"_qs);
    form.ckCompletion->setChecked(true);
    EXPECT_TRUE(UserInput::click(form.cmdWO[frmWorkOrder::PrintDocuments]));
    EXPECT_FALSE(form.isVisible()) << "the work order printed";

    EXPECT_EQ(filesLeft(), lines({u"A100 visit (2).pdf"_qs, u"A100 visit.pdf"_qs}));
    EXPECT_TRUE(textOf(u"A100 visit.pdf"_qs).contains(u"Replace the worn belt"_qs));
    EXPECT_TRUE(
        textOf(u"A100 visit (2).pdf"_qs).contains(u"List any Anomalies prior to Commencement"_qs));
    EXPECT_EQ(user.messages, QStringList{printedTo(
                                 m_out.path(), {u"A100 visit.pdf"_qs, u"A100 visit (2).pdf"_qs})});
}

// The dialog asks before a typed name overwrites a file; that file, and no
// other written earlier, is written over.
TEST_F(PrintToPdfFiles, ATypedNameOverAnExistingFileWritesOnlyThatFileOver)
{
    for (const char* name : {"Monday.pdf", "Monday (2).pdf"}) {
        QFile earlier(out(QString::fromLatin1(name)));
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("printed last week");
    }
    PdfPrintingUser user;
    user.typeAt(1, u"Monday.pdf"_qs);

    ASSERT_EQ(printInvoices(Style::StandardField, slips(3)).printed.size(), 3);

    // The dialog it was typed in asked, and so did the day's, which proposed it.
    ASSERT_EQ(user.messages.size(), 3) << user.messages.join(u"|"_qs).toStdString();
    EXPECT_TRUE(user.messages[0].contains(u"already exists"_qs));
    EXPECT_TRUE(user.messages[1].contains(u"already exists"_qs));
    EXPECT_EQ(user.proposed.value(1), u"Monday.pdf"_qs);
    EXPECT_EQ(user.messages[2], printedTo(m_out.path(), {u"Monday.pdf"_qs, u"Monday (3).pdf"_qs,
                                                         u"Monday (4).pdf"_qs}));
    EXPECT_TRUE(textOf(u"Monday.pdf"_qs).contains(u"SA130-1"_qs));
    QFile kept(out(u"Monday (2).pdf"_qs));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "printed last week");
    EXPECT_TRUE(textOf(u"Monday (3).pdf"_qs).contains(u"SA131-1"_qs));
    EXPECT_TRUE(textOf(u"Monday (4).pdf"_qs).contains(u"SA132-1"_qs));
}

// A file cut short (the disk filled while it was written) is no printed
// document: it is removed and the job is said as failed.
TEST_F(PrintToPdfFiles, AFileCutShortByAFullDiskIsRemovedAndTheJobSaidAsFailed)
{
    PdfPrintingUser user;
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    // Writing past the limit fails as a full disk does, instead of stopping
    // the test with a signal.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    // The disk fills once the day's printer dialog is closed.
    user.afterDialog(2, [&before] {
        rlimit full = before;
        full.rlim_cur = 8192;
        setrlimit(RLIMIT_FSIZE, &full);
    });

    const auto outcome = printInvoices(Style::StandardField, slips(3));
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_TRUE(outcome.started);
    EXPECT_TRUE(outcome.printed.isEmpty());
    EXPECT_EQ(outcome.failed, 1);
    EXPECT_EQ(user.messages, QStringList{u"A Print Error has occurred"_qs});
    EXPECT_EQ(filesLeft(), "") << "the file cut short is left";
    EXPECT_TRUE(finished().isEmpty());
}

// Team names the setup allows that no file name can hold as they stand:
// the first printer dialog after the program starts proposes a valid file
// in the user's folder, and every invoice is printed to a file of its own
// of at most 255 bytes, its slip number kept.
struct TeamNameCase
{
    const char* name;
    QString team;
    QString proposal; // empty: only checked to be a valid name
};

class PrintToPdfFilesTeamNames : public PrintToPdfFiles,
                                 public ::testing::WithParamInterface<TeamNameCase>
{
};

TEST_P(PrintToPdfFilesTeamNames, GiveValidFilesOfAtMost255Bytes)
{
    const TeamNameCase& c = GetParam();
    const QByteArray home = qgetenv("HOME");
    const QString folder = out(u"home"_qs);
    ASSERT_TRUE(QDir().mkpath(folder));
    qputenv("HOME", folder.toLocal8Bit());
    // As the program starts: no file printed to yet.
    qprinter().setOutputFileName(QString());

    PdfPrintingUser user;
    if (std::string(c.name) == "SlashAndColon")
        user.shootAs(u"print-team-slash-colon"_qs);
    DayPrintData day = slips(3);
    day.teamName = c.team;
    const auto outcome = printInvoices(Style::StandardField, day);
    qputenv("HOME", home);

    ASSERT_EQ(user.proposedPaths.size(), 2);
    for (const QString& path : user.proposedPaths) {
        const QFileInfo proposal(path);
        EXPECT_EQ(proposal.absolutePath(), folder);
        EXPECT_FALSE(proposal.fileName().contains(u':'));
        EXPECT_LE(proposal.fileName().toUtf8().size(), 255);
        EXPECT_TRUE(proposal.fileName().startsWith(u"Invoices 2026-12-14 "_qs));
        EXPECT_TRUE(proposal.fileName().endsWith(u".pdf"_qs));
    }
    if (!c.proposal.isEmpty()) {
        EXPECT_EQ(user.proposed.first(), c.proposal);
    }

    EXPECT_EQ(outcome.printed.size(), 3);
    EXPECT_EQ(outcome.failed, 0);
    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 3) << files.join(u'\n').toStdString();
    for (int i = 0; i < 3; ++i) {
        const QString slip = QStringLiteral("SA13%1-1").arg(i);
        SCOPED_TRACE(slip.toStdString());
        const QString file = files[i];
        EXPECT_LE(file.toUtf8().size(), 255);
        EXPECT_TRUE(file.startsWith(u"Invoice 2026-12-14 "_qs));
        EXPECT_TRUE(file.endsWith(u" "_qs + slip + u".pdf"_qs));
        EXPECT_TRUE(PdfText::text(QDir(folder).filePath(file)).contains(slip));
    }
    ASSERT_EQ(user.messages.size(), 1);
    EXPECT_TRUE(user.messages.first().startsWith(u"Printed to files in "_qs + folder + u":\n"_qs));
}

INSTANTIATE_TEST_SUITE_P(
    Teams, PrintToPdfFilesTeamNames,
    ::testing::Values(
        TeamNameCase{"SlashAndColon", u"North/East: 2"_qs,
                     u"Invoices 2026-12-14 North-East- 2.pdf"_qs},
        TeamNameCase{"Dots", u"J.R. Plumbing"_qs, u"Invoices 2026-12-14 J.R. Plumbing.pdf"_qs},
        TeamNameCase{"ControlCharacter", u"Tab\there"_qs, u"Invoices 2026-12-14 Tab-here.pdf"_qs},
        TeamNameCase{"Of240Characters", QString(240, u'A'), {}},
        TeamNameCase{"Of240CharactersOfTwoBytes", u"\u00c9quipe "_qs + QString(233, u'\u00e9'), {}},
        TeamNameCase{
            "Of240CharactersWithBlanks", (u"North East Zone "_qs.repeated(15)).left(240), {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
