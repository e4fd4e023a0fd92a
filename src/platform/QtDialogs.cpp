#include "platform/QtDialogs.h"

#include "platform/PainterPrinter.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

QWidget* QtDialogs::parentWindow()
{
    return QApplication::activeWindow();
}

MsgResult QtDialogs::showMessage(const MessageRequest& request)
{
    QMessageBox box(parentWindow());
    box.setWindowTitle(request.title);
    box.setText(request.text);
    switch (request.icon) {
    case MsgIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case MsgIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case MsgIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case MsgIcon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case MsgIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    }
    // The first button is the default, as the program's boxes expect.
    switch (request.buttons) {
    case MsgButtons::OK:
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        break;
    case MsgButtons::OKCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
        break;
    case MsgButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        break;
    case MsgButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        break;
    }
    const int answer = box.exec();
    switch (answer) {
    case QMessageBox::Yes:
        return MsgResult::Yes;
    case QMessageBox::No:
        return MsgResult::No;
    case QMessageBox::Cancel:
        return MsgResult::Cancel;
    case QMessageBox::Ok:
        return MsgResult::OK;
    default:
        // Escape or the close box on a box without Cancel: Yes-No boxes count
        // it as No, OK boxes as OK.
        if (request.buttons == MsgButtons::YesNo)
            return MsgResult::No;
        if (request.buttons == MsgButtons::OK)
            return MsgResult::OK;
        return MsgResult::Cancel;
    }
}

QString QtDialogs::InputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    bool ok = false;
    const QString text =
        QInputDialog::getText(parentWindow(), title.isEmpty() ? programTitle() : title, prompt,
                              QLineEdit::Normal, defaultText, &ok);
    return ok ? text : QString();
}

void QtDialogs::Beep()
{
    QApplication::beep();
}

bool QtDialogs::ShowPrinter(Printer& printer)
{
    auto* painterPrinter = dynamic_cast<PainterPrinter*>(&printer);
    QPrinter* qprinter = painterPrinter ? painterPrinter->qprinter() : nullptr;
    // A printer that writes PDF files has nothing to choose.
    if (!qprinter)
        return true;
    // Printing to a PDF file, the dialog proposes the run's next file: in
    // the folder printed to last, named from the job (or from the name the
    // user typed earlier in the run), numbered when that file is there. It
    // is set at every showing, whatever printer is the default: left to
    // itself the dialog builds a name from the job's name as it stands, once
    // and only when a file was never chosen, and a "/" in a team's name then
    // makes a folder of it and a "." cuts it short.
    const QString proposed = painterPrinter->proposedFile();
    if (qprinter->outputFormat() == QPrinter::PdfFormat)
        qprinter->setOutputFileName(proposed);
    QPrintDialog dialog(qprinter, parentWindow());
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
    // Printing to a PDF file stays on offer whatever a document's dialog
    // would hide: on a machine without a printer it is the only way out.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename")))
        file->setText(proposed);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    painterPrinter->outputChosen(proposed);
    return true;
}

std::optional<quint32> QtDialogs::ShowColor(quint32 initial)
{
    const QColor chosen = QColorDialog::getColor(PainterPrinter::toQColor(initial), parentWindow());
    if (!chosen.isValid())
        return std::nullopt;
    return quint32(chosen.red()) | quint32(chosen.green()) << 8 | quint32(chosen.blue()) << 16;
}

std::optional<FontChoice> QtDialogs::ShowFont(const FontChoice& initial)
{
    QFont font(initial.name);
    if (initial.size > 0)
        font.setPointSizeF(initial.size);
    font.setBold(initial.bold);
    font.setItalic(initial.italic);
    font.setUnderline(initial.underline);
    QFontDialog dialog(parentWindow());
    dialog.setCurrentFont(font);
    // A font this machine lacks shows as the nearest one it has; OK without
    // a choice must keep the font the documents name, not that stand-in.
    const QFont shown = dialog.currentFont();
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QFont chosen = dialog.selectedFont();
    if (chosen == shown)
        return initial;
    return FontChoice{chosen.family(), chosen.pointSizeF(), chosen.bold(), chosen.italic(),
                      chosen.underline()};
}

std::optional<QString> QtDialogs::ShowOpen(const QString& title, const QString& filter,
                                           const QString& initialDir)
{
    const QString file =
        QFileDialog::getOpenFileName(parentWindow(), title, initialDir, toQtFilter(filter));
    if (file.isEmpty())
        return std::nullopt;
    return file;
}

QString QtDialogs::toQtFilter(const QString& filter)
{
    if (!filter.contains(QLatin1Char('|')))
        return filter;
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
        QStringList globs;
        for (const QString& piece : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString glob = piece.trimmed();
            if (glob.isEmpty())
                continue;
            // "*.*" means every file; on this system a name needs no dot.
            globs << (glob == QStringLiteral("*.*") ? QStringLiteral("*") : glob);
        }
        if (globs.isEmpty())
            continue;
        out << parts[i].trimmed() + QStringLiteral(" (") + globs.join(QLatin1Char(' ')) +
                   QLatin1Char(')');
    }
    return out.join(QStringLiteral(";;"));
}
