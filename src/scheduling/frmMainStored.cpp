// The board's stored (unscheduled) slips, the invoice memo and the reason
// list's new problem codes.

#include "scheduling/frmMain.h"

#include "foundation/ConfigFiles.h"
#include "foundation/Cp1252.h"
#include "foundation/Program.h"
#include "foundation/SlipFiles.h"
#include "platform/Desktop.h"
#include "widgets/FlexGrid.h"
#include "widgets/KeyFilter.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace DarivadiradUniqueRoutines;

namespace {

// The memo file's name, passed to the disk routines both to read the default memo and to save over
// it.
const QString kMemoFile = QStringLiteral("/ServiceInvoiceMemo.txt");

} // namespace

void frmMain::buildUnscheduled(QWidget* parent)
{
    fraUnscheduled = new QGroupBox(QStringLiteral("Unscheduled Service Attentions"), parent);
    fraUnscheduled->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(fraUnscheduled);
    fgUnscheduled = new QTableWidget(0, 6, fraUnscheduled);
    fgUnscheduled->setHorizontalHeaderLabels(
        {QStringLiteral("Account Name"), QStringLiteral("Address"), QStringLiteral("City"),
         QStringLiteral("St"), QStringLiteral("Zip Code"), QStringLiteral("Telephone")});
    fgUnscheduled->verticalHeader()->hide();
    // The grid is read-only with single whole-row selection, so currentRow always names one stored
    // record for the Load and Delete buttons.
    fgUnscheduled->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fgUnscheduled->setSelectionBehavior(QAbstractItemView::SelectRows);
    fgUnscheduled->setSelectionMode(QAbstractItemView::SingleSelection);
    fgUnscheduled->horizontalHeader()->setStretchLastSection(true);
    fgUnscheduled->setColumnWidth(0, 180);
    fgUnscheduled->setColumnWidth(1, 180);
    fgUnscheduled->setColumnWidth(2, 120);
    fgUnscheduled->setColumnWidth(3, 36);
    fgUnscheduled->setColumnWidth(4, 80);
    auto* hint =
        new QLabel(QStringLiteral("Select a Slip by clicking on it in the Grid"), fraUnscheduled);
    // The hint is the grid's buddy label, so keyboard focus from it goes to the grid.
    hint->setBuddy(fgUnscheduled);
    fgUnscheduled->setAccessibleName(QStringLiteral("Unscheduled Service Attentions"));
    layout->addWidget(fgUnscheduled, 1);
    layout->addWidget(hint);

    const char* captions[4] = {"Cancel/Exit", "Load Slip and Schedule", "Delete Selected Slip",
                               "Delete All Slips"};
    // The tooltips line up with the captions by index; Load has none.
    const char* tips[4] = {"Exit to main menu, no action taken", "",
                           "DELETES ONLY the selected Slip", "DELETES ALL Unscheduled Slips!"};
    auto* buttons = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        cmdUnscheduled[i] = new QPushButton(QString::fromLatin1(captions[i]), fraUnscheduled);
        cmdUnscheduled[i]->setToolTip(QString::fromLatin1(tips[i]));
        buttons->addWidget(cmdUnscheduled[i]);
        connect(cmdUnscheduled[i], &QPushButton::clicked, this,
                [this, i] { cmdUnscheduled_Click(i); });
    }
    buttons->addStretch(1);
    layout->addLayout(buttons);
    // The frame starts hidden and is filled and shown through LoadUnscheduledList.
    fraUnscheduled->hide();

    // The wheel scrolls this grid a page per notch once the user is in it.
    connect(fgUnscheduled, &QTableWidget::cellClicked, this,
            [this] { FlexGrid::HookMouseWheel(this, fgUnscheduled); });
}

void frmMain::buildMemo(QWidget* parent)
{
    fraMemo = new QGroupBox(QStringLiteral("Invoice Memo"), parent);
    fraMemo->setToolTip(QStringLiteral("Add a Memo to print on field invoices"));
    auto* layout = new QVBoxLayout(fraMemo);
    txtMemo = new QPlainTextEdit(fraMemo);
    txtMemo->setToolTip(QStringLiteral("Contains default memo or enter specific memo for this "
                                       "invoice"));
    txtMemo->setAccessibleName(QStringLiteral("Invoice Memo"));
    txtMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtMemo->setMinimumHeight(110);
    // ServiceInvoiceMemo.txt is single-byte: a character it cannot hold is
    // refused as it is typed or pasted, never stored as "?".
    attachKeyFilter(txtMemo, KeyFilterKind::Text, m_program.dialogs());
    lblMemo = new QLabel(QStringLiteral("A Memo is Loaded"), fraMemo);
    layout->addWidget(txtMemo);
    layout->addWidget(lblMemo);
    const char* captions[4] = {"Clear", "Reload", "Save", "Hide"};
    const char* tips[4] = {"Deletes the contents of the memo box", "Reloads your default memo",
                           "Save the contents of the box as your default memo",
                           "Hides the memo box"};
    auto* buttons = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        cmdInvoiceMemo[i] = new QPushButton(QString::fromLatin1(captions[i]), fraMemo);
        cmdInvoiceMemo[i]->setToolTip(QString::fromLatin1(tips[i]));
        // The board has a Clear and a Hide of its own beside these.
        cmdInvoiceMemo[i]->setAccessibleName(QString::fromLatin1(captions[i]) +
                                             QStringLiteral(" Memo"));
        buttons->addWidget(cmdInvoiceMemo[i]);
        connect(cmdInvoiceMemo[i], &QPushButton::clicked, this,
                [this, i] { cmdInvoiceMemo_Click(i); });
    }
    layout->addLayout(buttons);
    // The memo frame starts hidden; mnuMemo_Click toggles it.
    fraMemo->hide();
}

// ---------------------------------------------------------------------------
// Stored slips

void frmMain::LoadUnscheduledList()
{
    CommonDiskRoutines& disk = m_program.disk();
    // The list is rebuilt from the file each time, so m_storedRecords and the grid rows always
    // match by index.
    m_storedRecords.clear();
    if (disk.FileExistsOrRestore(kUnscheduledSlipsFile)) {
        // A file that exists but cannot be read is treated as empty, so the list shows no slips.
        const QByteArray bytes = disk.ReadFile(kUnscheduledSlipsFile).value_or(QByteArray());
        const qint64 count = RecordFile::countFor(bytes.size(), SlipRecord::kLength);
        for (qint64 n = 0; n < count; ++n) {
            QByteArray record = bytes.mid(n * SlipRecord::kLength, SlipRecord::kLength);
            // A record shorter than SlipRecord::kLength is padded with spaces to the full length,
            // so each stored record has the same size before it is parsed.
            record.append(QByteArray(SlipRecord::kLength - record.size(), ' '));
            m_storedRecords.push_back(record);
        }
    }
    fgUnscheduled->clearContents();
    fgUnscheduled->setRowCount(int(m_storedRecords.size()));
    for (int r = 0; r < int(m_storedRecords.size()); ++r) {
        const SlipRecord slip = SlipRecord::fromBytes(m_storedRecords[r]);
        const QString values[6] = {slip.Name,  slip.Street, slip.City,
                                   slip.State, slip.Zip,    slip.Tel};
        for (int c = 0; c < 6; ++c) {
            auto* item = new QTableWidgetItem(values[c].trimmed());
            // Column 4, the Zip Code, is centred; the other columns keep the default alignment.
            if (c == 4)
                item->setTextAlignment(Qt::AlignCenter);
            fgUnscheduled->setItem(r, c, item);
        }
    }
    // Selecting the first row lets Load or Delete act at once without a click.
    if (!m_storedRecords.empty())
        fgUnscheduled->selectRow(0);
}

void frmMain::cmdUnscheduled_Click(int index)
{
    Dialogs& dialogs = m_program.dialogs();
    switch (index) {
    case 0:
        leaveToMenu();
        break;
    case 1:
        // Load does nothing without a current row or with an empty list, and the frame stays open.
        if (fgUnscheduled->currentRow() < 0 || m_storedRecords.empty())
            return;
        fraUnscheduled->hide();
        LoadUnscheduledSlip();
        break;
    case 2:
        // Deleting a slip clears the flag that marks a booking as loaded from the stored list.
        LoadedFromUnscheduled = false;
        if (dialogs.MsgBox(QStringLiteral("This will Delete the Selected Slip Record"),
                           MsgButtons::YesNo, MsgIcon::None,
                           QStringLiteral("Record Deletion")) == MsgResult::Yes)
            DeleteUnscheduledSlip();
        // The list is reloaded after either answer, so a declined deletion still shows the file's
        // current contents.
        LoadUnscheduledList();
        break;
    case 3:
        if (dialogs.MsgBox(QStringLiteral("This will Delete All Unscheduled Slip Records"),
                           MsgButtons::YesNo, MsgIcon::None,
                           QStringLiteral("File Deletion")) != MsgResult::Yes)
            return;
        if (dialogs.MsgBox(QStringLiteral("Are you Sure?"), MsgButtons::YesNo, MsgIcon::None,
                           QStringLiteral("Confirmation")) == MsgResult::Yes &&
            !m_program.disk().DeleteFileAndBackup(kUnscheduledSlipsFile))
            dialogs.MsgBox(QStringLiteral("The Unscheduled Slip Records could not be Deleted.\n"
                                          "They are kept as they were."),
                           MsgButtons::OK, MsgIcon::Exclamation, QStringLiteral("File Deletion"));
        leaveToMenu();
        break;
    default:
        break;
    }
}

void frmMain::LoadUnscheduledSlip()
{
    const int row = fgUnscheduled->currentRow();
    // The row must index an existing record, since m_storedRecords[row] is read below.
    if (row < 0 || row >= int(m_storedRecords.size()))
        return;
    DarivadiradVariables& vars = m_program.vars();
    // The booking takes the whole customer of the stored slip, its account
    // number and second address line included; its reason and hours are
    // offered again on the booking screen.
    const SlipRecord slip = SlipRecord::fromBytes(m_storedRecords[row]);
    vars.gSelAcctNo = slip.AcctNo;
    vars.gSelName = slip.Name;
    vars.gSelStreet = slip.Street;
    vars.gSelApt = slip.Apt;
    vars.gSelCity = slip.City;
    vars.gSelState = slip.State;
    vars.gSelZip = slip.Zip;
    vars.gSelTel = slip.Tel;
    vars.gScreenMode = ScreenMode::ServiceSlip;
    // The stored slip is remembered by its 1-based record number and its exact bytes, which is
    // what removeStoredSlip and replaceStoredSlip take to find it again.
    m_storedSlip = StoredSlip{row + 1, m_storedRecords[row]};
    LoadedFromUnscheduled = true;
    // activate(true) is called only after gScreenMode and the selected customer are set.
    activate(true);
}

void frmMain::DeleteUnscheduledSlip()
{
    const int row = fgUnscheduled->currentRow();
    if (row >= 0 && row < int(m_storedRecords.size()))
        removeStoredSlip(row + 1, m_storedRecords[row]);
    leaveToMenu();
}

bool frmMain::removeStoredSlip(qint64 number, const QByteArray& bytes)
{
    // The record the user chose, by its content: at its own number when the
    // file is as it was listed, else wherever it now stands. Another record
    // never goes in its place.
    const SlipRecordRemoval removal =
        TakeOutSlipRecord(m_program, kUnscheduledSlipsFile, bytes, number);
    if (removal == SlipRecordRemoval::NotCompacted)
        m_program.dialogs().MsgBox(QStringLiteral("The Stored Slips could not be Saved.\n"
                                                  "The stored Slip has not been deleted."),
                                   MsgButtons::OK, MsgIcon::Critical);
    // True only for a record actually taken out; a NotCompacted outcome reports that it was not
    // deleted, and any other outcome returns false without a message.
    return removal == SlipRecordRemoval::Removed;
}

bool frmMain::replaceStoredSlip(qint64 number, const QByteArray& bytes, const QByteArray& record)
{
    CommonDiskRoutines& disk = m_program.disk();
    // A missing file is searched as empty, so the record is not found and is handled as gone.
    QByteArray file = disk.FileExistsOrRestore(kUnscheduledSlipsFile)
                          ? disk.ReadFile(kUnscheduledSlipsFile).value_or(QByteArray())
                          : QByteArray();
    // FindSlipRecord gives a 1-based record number, or 0 when the saved bytes match no record.
    const qint64 target = FindSlipRecord(file, bytes, number);
    // Gone meanwhile (deleted from the list): stored anew.
    if (target == 0)
        return AppendSlipRecord(m_program, kUnscheduledSlipsFile);
    // Record n starts at (n - 1) * kLength, so record 3 is overwritten from offset 2 * kLength for
    // exactly one record's length.
    file.replace((target - 1) * SlipRecord::kLength, SlipRecord::kLength, record);
    return disk.RewriteDroppingBackup(kUnscheduledSlipsFile, file);
}

// ---------------------------------------------------------------------------
// Invoice memo

void frmMain::LoadInvoiceMemo()
{
    CommonDiskRoutines& disk = m_program.disk();
    // The box is cleared first, so a missing memo file leaves it empty, with the "loaded" label
    // hidden.
    txtMemo->clear();
    if (!disk.FileExistsOrRestore(kMemoFile)) {
        lblMemo->hide();
        return;
    }
    const QByteArray bytes = disk.ReadFile(kMemoFile).value_or(QByteArray());
    QString text = Cp1252::decode(bytes);
    // Windows line breaks are turned into single line feeds for the editor: "A\r\nB\r\n" is shown
    // as "A\nB\n".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Each line of the file is shown ended by its line break.
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')))
        text += QLatin1Char('\n');
    txtMemo->setPlainText(text);
    lblMemo->show();
}

bool frmMain::SaveMemo(const QString& fileName, const QPlainTextEdit* source)
{
    QString text = source->toPlainText();
    // The box shows every line of the file ended by its line break, and the
    // file ends with one: that last break is the file's own, so a memo
    // loaded and saved unchanged is written back as it was.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    // The line feeds go back to Windows line breaks before encoding: a box holding "A\nB\n" is
    // chopped to "A\nB", becomes "A\r\nB" and is written as "A\r\nB\r\n".
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    const QByteArray bytes = Cp1252::encode(text) + "\r\n";
    // The text is re-encoded with the same single-byte codec used to load it, and the file is
    // rewritten whole; on failure the user is told and false is returned.
    if (m_program.disk().RewriteDroppingBackup(fileName, bytes))
        return true;
    m_program.dialogs().MsgBox(QStringLiteral("The Memo could not be Saved."), MsgButtons::OK,
                               MsgIcon::Critical);
    return false;
}

void frmMain::mnuMemo_Click()
{
    fraMemo->setVisible(fraMemo->isHidden());
    // Whenever the type frame is showing, it and the customer frame are hidden, whether the memo
    // was just shown or hidden.
    if (!fraInvoiceType->isHidden()) {
        fraCustomer->hide();
        fraInvoiceType->hide();
    }
}

void frmMain::cmdInvoiceMemo_Click(int index)
{
    switch (index) {
    case 0:
        txtMemo->clear();
        txtMemo->setFocus();
        break;
    case 1:
        txtMemo->clear();
        LoadInvoiceMemo();
        break;
    case 2:
        // An empty box is never saved, so clearing it cannot blank the default memo file.
        if (!txtMemo->toPlainText().isEmpty())
            SaveMemo(kMemoFile, txtMemo);
        break;
    case 3:
        fraMemo->hide();
        break;
    case 4:
        fraInvoiceType->hide();
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------
// Problem codes

void frmMain::cboService_LostFocus()
{
    // The flag stops a second prompt for the same text while the first question is still open.
    if (m_askingProblemCode)
        return;
    const QString text = cboService->currentText();
    // Empty text and text containing a double quote are never offered as new codes.
    if (text.isEmpty() || text.contains(QLatin1Char('"')))
        return;
    // Only text that matches no item exactly, case included, counts as new; "leak" and "Leak" are
    // different codes.
    if (cboService->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0)
        return;
    m_askingProblemCode = true;
    const MsgResult answer = m_program.dialogs().MsgBox(
        QStringLiteral("Would you like to add this\nDescription to your Dropdown list?"),
        MsgButtons::YesNo, MsgIcon::None, QStringLiteral("New Problem Code"));
    m_askingProblemCode = false;
    if (answer != MsgResult::Yes)
        return;
    QStringList codes;
    for (int i = 0; i < cboService->count(); ++i)
        codes.append(cboService->itemText(i));
    codes.append(text);
    // The new code is merged in and sorted without regard to case before saving, and the save
    // writes the list in this order.
    codes.sort(Qt::CaseInsensitive);
    cboService->clear();
    cboService->addItems(codes);
    // If saving fails, the combo keeps the added, sorted list and the user has already been told.
    if (!SaveProblemCodes())
        return;
    // The combo is refilled from the codes loaded back from disk, so it shows what was stored, not
    // what was typed.
    LoadProblemCodes(m_program);
    QStringList reloaded = m_program.config().cboProblems;
    reloaded.sort(Qt::CaseInsensitive);
    cboService->clear();
    cboService->addItems(reloaded);
    cboService->setCurrentIndex(
        cboService->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    // The edit text is restored after refilling, since setCurrentIndex(-1) clears the selection
    // when the code is not among the reloaded items.
    cboService->setEditText(text);
}

bool frmMain::SaveProblemCodes()
{
    // The codes are gathered in the combo's current order and passed on as they stand; sorting is
    // the caller's job.
    QStringList codes;
    for (int i = 0; i < cboService->count(); ++i)
        codes.append(cboService->itemText(i));
    if (DarivadiradUniqueRoutines::SaveProblemCodes(m_program, codes))
        return true;
    m_program.dialogs().MsgBox(QStringLiteral("The Problem Codes could not be Saved."),
                               MsgButtons::OK, MsgIcon::Critical);
    return false;
}
