/*
 * Drives the Qt dialog service through real modal boxes. Each test creates a BoxAnswerer before
 * the call that blocks. Its timer runs inside the box's own event loop and acts as the user on the
 * box; the test then checks what the service returned and what the box showed. Message boxes,
 * input boxes, the font dialog, filter conversion and the PDF file proposed by the printer dialog
 * are covered, including a folder remembered across restarts through a redirected configuration
 * folder.
 */
#include "platform/QtDialogs.h"
#include "platform/PainterPrinter.h"
#include "platform/PlatformServices.h"
#include "support/UserInput.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>

#include <QAbstractButton>
#include <QApplication>
#include <QFontDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Plays the user's part on the next modal box once it is up.
class BoxAnswerer
{
public:
    // A 0 ms timer fires on every pass of the event loop, including the nested loop a modal box
    // runs, so it catches the box as soon as it becomes the active modal widget.
    explicit BoxAnswerer(std::function<void(QWidget*)> answer) : m_answer(std::move(answer))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                // The timer stops before the answer runs, so the answer runs only once even if the
                // box stays up for another pass.
                m_timer.stop();
                m_seen = true;
                m_answer(box);
            }
        });
        m_timer.start(0);
    }
    bool seen() const { return m_seen; }

private:
    std::function<void(QWidget*)> m_answer;
    QTimer m_timer;
    bool m_seen = false;
};

TEST(QtDialogs, MessageBoxShowsTheRequestAndReturnsTheButtonClicked)
{
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    BoxAnswerer answerer([&](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->standardButtons();
        // The button is clicked rather than chosen by key, so the result shows how a clicked No
        // maps to MsgResult::No.
        EXPECT_TRUE(UserInput::click(box->button(QMessageBox::No)));
    });
    QtDialogs dialogs;
    // The program title becomes the box's window title.
    dialogs.setProgramTitle(QStringLiteral("Vorlan Dispatcher"));
    EXPECT_EQ(dialogs.MsgBox("Delete this slip?", MsgButtons::YesNo, MsgIcon::Question),
              MsgResult::No);
    EXPECT_TRUE(answerer.seen());
    EXPECT_EQ(title, "Vorlan Dispatcher");
    EXPECT_EQ(text, "Delete this slip?");
    EXPECT_EQ(icon, QMessageBox::Question);
    // YesNo gives exactly the Yes and No buttons.
    EXPECT_EQ(buttons, QMessageBox::Yes | QMessageBox::No);
}

TEST(QtDialogs, EscapeOnAYesNoBoxMeansNo)
{
    BoxAnswerer answerer([](QWidget* box) {
        // Escape closes the box without any button being clicked, and the service answers No.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(box, &escape);
    });
    QtDialogs dialogs;
    EXPECT_EQ(dialogs.MsgBox("Purge?", MsgButtons::YesNo, MsgIcon::Critical, "Are you Sure?"),
              MsgResult::No);
}

TEST(QtDialogs, CancelledInputBoxAnswersEmptyText)
{
    BoxAnswerer answerer([](QWidget* box) {
        auto* input = qobject_cast<QInputDialog*>(box);
        ASSERT_NE(input, nullptr);
        // The default text is shown in the field when the box opens.
        EXPECT_EQ(input->textValue(), "A100");
        input->reject();
    });
    QtDialogs dialogs;
    // Cancelling answers empty text, not the default that was shown.
    EXPECT_EQ(dialogs.InputBox("Account number", "Find", "A100"), QString());
}

TEST(QtDialogs, AcceptedInputBoxAnswersTheText)
{
    BoxAnswerer answerer([](QWidget* box) {
        auto* input = qobject_cast<QInputDialog*>(box);
        ASSERT_NE(input, nullptr);
        input->setTextValue("B200");
        input->accept();
    });
    EXPECT_EQ(QtDialogs().InputBox("Account number", "Find"), "B200");
}

// The printer font of the documents may be one this machine lacks; the
// dialog shows its nearest stand-in, and OK without a choice keeps the font.
TEST(QtDialogs, FontDialogOpensOnTheFontInUseAndAnUnchangedOkKeepsIt)
{
    // The first family is a real one. No machine has the second, so the dialog shows a substitute
    // for it and only its size is checked there.
    for (const char* family : {"Liberation Serif", "Font Nobody Has"}) {
        SCOPED_TRACE(family);
        QFont shown;
        BoxAnswerer answerer([&](QWidget* box) {
            auto* dialog = qobject_cast<QFontDialog*>(box);
            ASSERT_NE(dialog, nullptr);
            shown = dialog->currentFont();
            dialog->accept();
        });
        FontChoice initial;
        initial.name = QString::fromLatin1(family);
        initial.size = 14;
        initial.bold = true;
        // Accepting without a change gives back the initial name, size and bold flag, even where
        // the dialog showed a substitute family.
        const std::optional<FontChoice> chosen = QtDialogs().ShowFont(initial);
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(chosen->name.toStdString(), family);
        EXPECT_EQ(chosen->size, 14);
        EXPECT_TRUE(chosen->bold);
        EXPECT_EQ(shown.pointSizeF(), 14);
        if (QByteArray(family) == "Liberation Serif") {
            EXPECT_EQ(shown.family().toStdString(), family);
        }
    }
}

TEST(QtDialogs, FontDialogAnswersTheChoiceOrNothingWhenCancelled)
{
    FontChoice initial;
    initial.name = QStringLiteral("Liberation Serif");
    initial.size = 12;
    {
        BoxAnswerer answerer([](QWidget* box) {
            auto* dialog = qobject_cast<QFontDialog*>(box);
            ASSERT_NE(dialog, nullptr);
            // A family picked in the dialog comes back as the new name.
            dialog->setCurrentFont(QFont(QStringLiteral("Liberation Mono"), 12));
            dialog->accept();
        });
        const std::optional<FontChoice> chosen = QtDialogs().ShowFont(initial);
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(chosen->name.toStdString(), "Liberation Mono");
    }
    // Rejecting gives no value at all, not the initial font.
    BoxAnswerer answerer([](QWidget* box) { static_cast<QDialog*>(box)->reject(); });
    EXPECT_FALSE(QtDialogs().ShowFont(initial).has_value());
}

struct FilterCase
{
    const char* stored;
    const char* qt;
};

class QtDialogsFilter : public ::testing::TestWithParam<FilterCase>
{
};

TEST_P(QtDialogsFilter, PipeSeparatedFiltersBecomeQtFilters)
{
    EXPECT_EQ(QtDialogs::toQtFilter(GetParam().stored), GetParam().qt);
}

// Descriptions and patterns alternate between pipes, and entries are joined with ";;". Semicolons
// and extra spaces become single spaces, the blank before the parenthesis goes, and *.* becomes *.
// Text without a pipe passes through unchanged. A pipe with no pattern after it, or an empty text,
// gives no filter.
INSTANTIATE_TEST_SUITE_P(
    QtDialogs, QtDialogsFilter,
    ::testing::Values(
        FilterCase{"Pictures |(*.bmp;*.BMP;*.ico;*.ICO; *.cur; *.CUR;*jpg;*JPG; *.EMF)|All|*.*",
                   "Pictures (*.bmp *.BMP *.ico *.ICO *.cur *.CUR *jpg *JPG *.EMF);;All (*)"},
        FilterCase{"Text|*.txt", "Text (*.txt)"},
        FilterCase{"Images (*.png *.jpg)", "Images (*.png *.jpg)"}, FilterCase{"Broken|", ""},
        FilterCase{"", ""}));

// The user's configuration folder set to another for as long as it lives.
class ConfigFolder
{
public:
    // The constructor remembers whether the variable was set and what it held, so the destructor
    // can put it back exactly, or unset it if it was absent.
    explicit ConfigFolder(const QString& folder)
        : m_had(qEnvironmentVariableIsSet(kVariable)), m_was(qgetenv(kVariable))
    {
        qputenv(kVariable, QFile::encodeName(folder));
    }
    ~ConfigFolder()
    {
        if (m_had)
            qputenv(kVariable, m_was);
        else
            qunsetenv(kVariable);
    }
    // Copying is not allowed, so only one object restores the variable.
    ConfigFolder(const ConfigFolder&) = delete;
    ConfigFolder& operator=(const ConfigFolder&) = delete;

private:
    // Whatever the platform remembers between runs goes under this folder, so pointing it at a
    // temporary folder keeps the user's own configuration untouched.
    static constexpr char kVariable[] = "XDG_CONFIG_HOME";
    bool m_had;
    QByteArray m_was;
};

// The file box of the printer dialog that is up, with PDF chosen as the printer.
QLineEdit* pdfFileBox(QWidget* widget)
{
    auto* dialog = qobject_cast<QPrintDialog*>(widget);
    // The dialog's parts are found by their object names; if either is missing the function gives
    // null.
    auto* printers = dialog ? dialog->findChild<QComboBox*>(QStringLiteral("printers")) : nullptr;
    if (!printers)
        return nullptr;
    // The PDF entry is found by a part of its label.
    const int pdf = printers->findText(QStringLiteral("PDF"), Qt::MatchContains);
    if (pdf < 0)
        return nullptr;
    printers->setCurrentIndex(pdf);
    return dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
}

} // namespace

// The folder a run printed to is proposed by the first printer dialog of the
// program's next start, as the program's own platform keeps it.
TEST(QtDialogs, TheFolderPrintedToLastIsProposedAgainAfterARestart)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // The variable is set before any PlatformServices exists and kept until the test ends, so all
    // three starts share one configuration folder.
    const ConfigFolder config(home.filePath(QStringLiteral("config")));
    const QString folder = home.filePath(QStringLiteral("Printed"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString programFolder = home.filePath(QStringLiteral("program"));
    {
        // Each PlatformServices made by qt is one start of the program; this one is destroyed
        // before the next is made.
        PlatformServices first = PlatformServices::qt(programFolder);
        first.printer->setJobName(QStringLiteral("Invoices 2026-12-14 Team 1"));
        BoxAnswerer answerer([&](QWidget* dialog) {
            QLineEdit* file = pdfFileBox(dialog);
            ASSERT_NE(file, nullptr);
            // The user types a file in the chosen folder, which is what the next start should
            // remember.
            file->setText(QDir(folder).filePath(QStringLiteral("Monday.pdf")));
            static_cast<QDialog*>(dialog)->accept();
        });
        ASSERT_TRUE(first.dialogs->ShowPrinter(*first.printer));
        EXPECT_TRUE(answerer.seen());
        first.printer->print(QStringLiteral("Account Information"));
        ASSERT_TRUE(first.printer->endDoc());
        // The file typed in the dialog is the one written, not a name taken from the job.
        EXPECT_TRUE(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("Monday.pdf"))));
    }

    PlatformServices again = PlatformServices::qt(programFolder);
    again.printer->setJobName(QStringLiteral("Work Schedule 2026-12-15 Team 2"));
    QString proposed;
    BoxAnswerer answerer([&](QWidget* dialog) {
        if (QLineEdit* file = pdfFileBox(dialog))
            proposed = file->text();
        static_cast<QDialog*>(dialog)->reject();
    });
    EXPECT_FALSE(again.dialogs->ShowPrinter(*again.printer));
    EXPECT_TRUE(answerer.seen());
    // The remembered folder is joined with the new job name and .pdf.
    EXPECT_EQ(proposed,
              QDir(folder).filePath(QStringLiteral("Work Schedule 2026-12-15 Team 2.pdf")));

    // A folder removed since is not proposed: the dialog could not write there.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    PlatformServices third = PlatformServices::qt(programFolder);
    third.printer->setJobName(QStringLiteral("Customer List 2026-12-16"));
    BoxAnswerer gone([&](QWidget* dialog) {
        if (QLineEdit* file = pdfFileBox(dialog))
            proposed = file->text();
        static_cast<QDialog*>(dialog)->reject();
    });
    EXPECT_FALSE(third.dialogs->ShowPrinter(*third.printer));
    // With the folder gone, the file is proposed in the home folder.
    EXPECT_EQ(QFileInfo(proposed).absolutePath(), QDir::homePath());
}

TEST(QtDialogs, ThePrinterDialogOffersAPdfFileNamedAfterTheJob)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    PainterPrinter printer;
    // A PDF printed earlier into this folder: the dialog proposes the next
    // file beside it.
    printer.qprinter()->setOutputFileName(folder.filePath(QStringLiteral("earlier.pdf")));
    printer.setJobName(QStringLiteral("Customer List 2026-12-14"));
    const QString expected = folder.filePath(QStringLiteral("Customer List 2026-12-14.pdf"));
    QString proposed;
    BoxAnswerer answerer([&](QWidget* widget) {
        auto* dialog = qobject_cast<QPrintDialog*>(widget);
        ASSERT_NE(dialog, nullptr);
        // The dialog must offer printing to a file.
        EXPECT_TRUE(dialog->testOption(QAbstractPrintDialog::PrintToFile));
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        ASSERT_NE(printers, nullptr);
        const int pdf = printers->findText(QStringLiteral("PDF"), Qt::MatchContains);
        ASSERT_GE(pdf, 0);
        printers->setCurrentIndex(pdf);
        if (auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename")))
            proposed = file->text();
        dialog->accept();
    });
    QtDialogs dialogs;
    ASSERT_TRUE(dialogs.ShowPrinter(printer));
    EXPECT_TRUE(answerer.seen());
    // The proposal takes the folder of the earlier output file and names the file after the job.
    EXPECT_EQ(proposed, expected);

    printer.print(QStringLiteral("Account Information"));
    ASSERT_TRUE(printer.endDoc());
    QFile written(expected);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Accepting made the proposed file the job's output, so endDoc writes a PDF there, and a PDF
    // file starts with %PDF.
    EXPECT_TRUE(written.read(5).startsWith("%PDF"));
}
