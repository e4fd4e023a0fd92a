// Printing runs of documents the way a person without a printer does: the
// program's own printer dialog, "Print to File (PDF)" chosen, the file it
// proposes accepted. Every document of a run must be found in the files the
// run leaves, none written over another.

#include "documents/BoardPrint.h"
#include "documents/DocumentTest.h"
#include "documents/PdfText.h"
#include "documents/WorkOrderFixture.h"
#include "platform/PainterPrinter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>

#include <functional>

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

    QStringList proposed;  // the file each printer dialog proposed
    QStringList messages;  // the texts of the message boxes

private:
    void answer()
    {
        QWidget* box = QApplication::activeModalWidget();
        if (!box || !box->isVisible())
            return;
        if (auto* dialog = qobject_cast<QPrintDialog*>(box)) {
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
            dialog->accept();
            if (proposed.size() == m_after && m_step)
                m_step();
            return;
        }
        if (auto* message = qobject_cast<QMessageBox*>(box)) {
            messages << message->text();
            message->accept();
            return;
        }
        ADD_FAILURE() << "unexpected box " << box->metaObject()->className();
        box->close();
    }

    QTimer m_timer;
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
        program().vars().gBusiness = {u"Harbour Heating"_qs, u"1 Quay Street"_qs, QString(),
                                      u"Portsmouth"_qs,      u"NH"_qs,            u"03801"_qs,
                                      u"603-555-0100"_qs,    QString(),           QString()};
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
    form.cmdWO[frmWorkOrder::SelectAllServices]->click();
    form.ckCompletion->setChecked(true);
    form.cmdWO[frmWorkOrder::PrintDocuments]->click();
    EXPECT_FALSE(form.isVisible()) << "the work order printed";

    EXPECT_TRUE(user.messages.isEmpty()) << user.messages.join(u"; "_qs).toStdString();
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

} // namespace
