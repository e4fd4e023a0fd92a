// The customer window's data screen: six free-text data boxes for each
// account under six headings that all accounts share, the retain switch and
// the large editor.
//
// Files: AuxHeadings.txt holds the six headings as plain lines; each data box
// is the file AuxFiles/<account>/AuxFile<i>/Data.txt, holding the box's text
// (CR LF between its lines) followed by one CR LF.

#include "customers/frmCustomer.h"

#include "foundation/AccountNames.h"
#include "foundation/CommonDiskRoutines.h"
#include "foundation/Cp1252.h"
#include "foundation/DataBoxSaves.h"
#include "foundation/PlainLines.h"
#include "foundation/Program.h"
#include "foundation/SafeFile.h"
#include "platform/ControlLabel.h"
#include "platform/Dialogs.h"
#include "platform/TextBox.h"
#include "widgets/EventHook.h"
#include "widgets/KeyFilter.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>

namespace {

constexpr int kAuxBoxes = 6;
const QString kHeadingsFile = QStringLiteral("/AuxHeadings.txt");
const QString kNotSaved = QStringLiteral("Data not Saved");

// Light blue on black as the rest of the window; the buttons that clear a box
// look like the captions they replace, and show the focus when they have it.
const char kAuxStyle[] =
    "QCheckBox { color: #8080ff; }"
    "QPlainTextEdit { background: white; color: blue; }"
    "QPushButton#lblClear { border: none; color: #8080ff; background: transparent;"
    " padding: 0 2px; }"
    "QPushButton#lblClear:focus { border: 1px dotted #8080ff; }"
    "QLabel#auxHint { color: #c0c0c0; font-weight: normal; }"
    "QLabel#auxButtonName { color: yellow; }";

QString auxFolder(const QString& folderName, int box)
{
    return DataBoxSaves::boxFolder(folderName, box);
}

QString auxFile(const QString& folderName, int box)
{
    return auxFolder(folderName, box) + QStringLiteral("/Data.txt");
}

// The file's lines, each shown ended by its line break, as the box showed them
// when they were saved. A file that holds one empty line is an empty box.
QString boxText(const QByteArray& content)
{
    const QStringList lines = PlainLines::read(content);
    if (lines.size() == 1 && lines.front().isEmpty())
        return QString();
    QString text;
    for (const QString& line : lines)
        text += line + QLatin1Char('\n');
    return text;
}

// The box's text as one plain line. The box shows every line of the file
// ended by its line break, so its last break is the one the line itself ends
// with: a box loaded and saved unchanged is written back byte for byte.
QByteArray fileContent(QString text)
{
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return Cp1252::encode(text) + "\r\n";
}

QString boxNumbers(const QList<int>& boxes)
{
    QStringList numbers;
    for (int box : boxes)
        numbers << QString::number(box + 1);
    return numbers.join(QStringLiteral(", "));
}

QLabel* hint(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("auxHint"));
    return label;
}

// A help text that names a button of the screen.
QLabel* buttonName(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("auxButtonName"));
    return label;
}

} // namespace

// ---------------------------------------------------------------------------
// Building the screen

void frmCustomer::buildAuxScreen(QWidget* customerBoard)
{
    m_auxBoard = customerBoard;
    fraAux = new QGroupBox(QStringLiteral("Data for "), this);
    fraAux->setStyleSheet(QString::fromLatin1(kAuxStyle));
    fraAux->setFont(customerBoard->font());
    // The screen takes the place of the customer boxes while it is shown.
    if (auto* outer = qobject_cast<QBoxLayout*>(layout()))
        outer->addWidget(fraAux, 1);
    fraAux->hide();

    auto* frame = new QVBoxLayout(fraAux);
    frame->setContentsMargins(8, 4, 8, 6);
    m_auxPages = new QStackedWidget(fraAux);
    frame->addWidget(m_auxPages);

    auto* screen = new QWidget;
    auto* column = new QVBoxLayout(screen);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(5);

    lblAccount = new QLabel(screen);
    QFont underlined = lblAccount->font();
    underlined.setUnderline(true);
    underlined.setPointSize(underlined.pointSize() + 2);
    lblAccount->setFont(underlined);
    column->addWidget(lblAccount);

    cmdSaveAux[0] = new QPushButton(QStringLiteral("Save &Headings"), screen);
    auto* headingHelp = new QGridLayout;
    headingHelp->setHorizontalSpacing(4);
    headingHelp->setVerticalSpacing(1);
    headingHelp->addWidget(hint(QStringLiteral("You can create six different Headings"), screen), 0,
                           0);
    headingHelp->addWidget(hint(QStringLiteral("Headings apply to all Accounts"), screen), 0, 1, 1,
                           3, Qt::AlignRight);
    headingHelp->addWidget(
        hint(QStringLiteral("(place the cursor over the Heading and Dbl-click to Clear)"), screen),
        1, 0, 1, 4);
    auto* saveLine = new QHBoxLayout;
    saveLine->setSpacing(4);
    saveLine->addWidget(hint(QStringLiteral("Enter New Heading, click"), screen));
    saveLine->addWidget(buttonName(QStringLiteral("Save Headings"), screen));
    saveLine->addWidget(hint(QStringLiteral("when All Headings are completed"), screen));
    saveLine->addStretch(1);
    saveLine->addWidget(cmdSaveAux[0]);
    headingHelp->addLayout(saveLine, 2, 0, 1, 4);
    headingHelp->setColumnStretch(0, 1);
    column->addLayout(headingHelp);

    column->addWidget(buildAuxBoxes(), 1);
    column->addWidget(
        hint(QStringLiteral("(Double Click any Data Box for Larger Data Screen)"), screen), 0,
        Qt::AlignHCenter);

    ckSaveAux = new QCheckBox(QStringLiteral("RETAIN Aux Data between Accounts"), screen);
    ckSaveAux->setToolTip(
        QStringLiteral("The data for one account is not cleared when the next account is loaded"));
    auto* retainHelp = hint(QStringLiteral("If data in all text boxes will be the same in many "
                                           "accounts, click RETAIN to load the same data to the "
                                           "next account selected"),
                            screen);
    retainHelp->setWordWrap(true);
    auto* retain = new QHBoxLayout;
    retain->setSpacing(10);
    retain->addWidget(ckSaveAux, 0, Qt::AlignTop);
    retain->addWidget(retainHelp, 1);
    column->addLayout(retain);
    column->addWidget(
        hint(QStringLiteral("Enter unique data in each box for each account."), screen));

    auto* savedHelp = new QHBoxLayout;
    savedHelp->setSpacing(8);
    savedHelp->addWidget(hint(QStringLiteral("Data is SAVED when clicking "), screen));
    savedHelp->addWidget(buttonName(QStringLiteral("Close Screen"), screen));
    savedHelp->addWidget(buttonName(QStringLiteral("Show Next"), screen));
    savedHelp->addWidget(buttonName(QStringLiteral("Show Previous"), screen));
    savedHelp->addStretch(1);
    column->addLayout(savedHelp);

    cmdSaveAux[3] = new QPushButton(QStringLiteral("&Reload This Acct"), screen);
    cmdSaveAux[8] = new QPushButton(QStringLiteral("Show &Previous Account"), screen);
    cmdSaveAux[7] = new QPushButton(QStringLiteral("&Show Next Account"), screen);
    cmdSaveAux[2] = new QPushButton(QStringLiteral("&Close Window"), screen);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    for (int i : {3, 8, 7, 2})
        buttons->addWidget(cmdSaveAux[i], 1);
    column->addLayout(buttons);
    m_auxPages->addWidget(screen);

    // The large editor shows one data box over the whole screen.
    fraBig = new QFrame;
    auto* big = new QVBoxLayout(fraBig);
    big->setContentsMargins(0, 0, 0, 0);
    lblEditing = new QLabel(fraBig);
    lblEditing->setWordWrap(true);
    txtBig = new QPlainTextEdit(fraBig);
    QFont bigFont = txtBig->font();
    bigFont.setPointSize(12);
    txtBig->setFont(bigFont);
    txtBig->setAccessibleName(QStringLiteral("Editing Data Box"));
    lblEditing->setBuddy(txtBig);
    attachKeyFilter(txtBig, KeyFilterKind::Text, m_program.dialogs());
    cmdSaveAux[4] = new QPushButton(QStringLiteral("Hi&de"), fraBig);
    cmdSaveAux[5] = new QPushButton(QStringLiteral("Clear"), fraBig);
    cmdSaveAux[6] = new QPushButton(QStringLiteral("Oops, Reload"), fraBig);
    auto* bigButtons = new QHBoxLayout;
    bigButtons->addStretch(1);
    for (int i : {4, 5, 6})
        bigButtons->addWidget(cmdSaveAux[i]);
    big->addWidget(lblEditing);
    big->addWidget(txtBig, 1);
    big->addLayout(bigButtons);
    m_auxPages->addWidget(fraBig);
    m_auxPages->setCurrentIndex(0);

    for (int i : {0, 2, 3, 4, 5, 6, 7, 8})
        connect(cmdSaveAux[i], &QPushButton::clicked, this, [this, i] { cmdSaveAux_Click(i); });
}

QWidget* frmCustomer::buildAuxBoxes()
{
    auto* area = new QWidget;
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 2, 0, 2);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(3);
    Dialogs& dialogs = m_program.dialogs();
    for (int i = 0; i < kAuxBoxes; ++i) {
        const QString number = QString::number(i + 1);
        txtHeading[i] = new QLineEdit(QStringLiteral("Heading #") + number, area);
        txtHeading[i]->setToolTip(QStringLiteral("Applies to All Accounts"));
        txtHeading[i]->setAccessibleName(QStringLiteral("Heading #") + number);
        attachKeyFilter(txtHeading[i], KeyFilterKind::Text, dialogs);

        txtAux[i] = new QPlainTextEdit(area);
        txtAux[i]->setToolTip(QStringLiteral("Dbl Click to show in Big Window"));
        txtAux[i]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        txtAux[i]->setTabChangesFocus(true);
        attachKeyFilter(txtAux[i], KeyFilterKind::Text, dialogs);
        // The double click opens the big window instead of selecting a word.
        new EventHook(txtAux[i]->viewport(), [this, i](QEvent* event) {
            if (event->type() != QEvent::MouseButtonDblClick)
                return false;
            txtAux_DblClick(i);
            return true;
        });
        // A data box is named by the heading above it.
        const auto nameBox = [this, i, number] {
            const QString heading = txtHeading[i]->text().trimmed();
            txtAux[i]->setAccessibleName(
                QStringLiteral("Data Box # ") + number +
                (heading.isEmpty() ? QString() : QStringLiteral(" - ") + heading));
        };
        nameBox();
        connect(txtHeading[i], &QLineEdit::textChanged, this, nameBox);

        lblClear[i] = new QPushButton(QStringLiteral("<Clear"), area);
        lblClear[i]->setObjectName(QStringLiteral("lblClear"));
        lblClear[i]->setAccessibleName(QStringLiteral("Clear Data Box # ") + number);
        lblClear[i]->setCursor(Qt::PointingHandCursor);
        connect(lblClear[i], &QPushButton::clicked, this, [this, i] { lblClear_Click(i); });

        // Three a row in two rows, each box under its heading.
        const int row = (i / 3) * 2;
        const int col = (i % 3) * 2;
        grid->addWidget(txtHeading[i], row, col, 1, 2);
        grid->addWidget(txtAux[i], row + 1, col);
        grid->addWidget(lblClear[i], row + 1, col + 1, Qt::AlignTop);
        grid->setColumnStretch(col, 1);
        grid->setRowStretch(row + 1, 1);
    }
    return area;
}

// ---------------------------------------------------------------------------
// Headings

void frmCustomer::LoadAuxHeadings()
{
    CommonDiskRoutines& disk = m_program.disk();
    if (!disk.FileExistsOrRestore(kHeadingsFile))
        return;
    const std::optional<QByteArray> content = disk.ReadFile(kHeadingsFile);
    if (!content)
        return;
    // A short file fills the headings it has; the others keep their texts.
    const QStringList lines = PlainLines::read(*content);
    for (int i = 0; i < kAuxBoxes && i < lines.size(); ++i)
        txtHeading[i]->setText(lines[i]);
}

void frmCustomer::saveAuxHeadings()
{
    QStringList lines;
    for (QLineEdit* heading : txtHeading) {
        // One heading is one line of the file, whatever was pasted into it.
        QString line = heading->text();
        line.replace(QLatin1Char('\r'), QLatin1Char(' '));
        line.replace(QLatin1Char('\n'), QLatin1Char(' '));
        lines << line;
    }
    if (!m_program.disk().RewriteDroppingBackup(kHeadingsFile, PlainLines::write(lines)))
        m_program.dialogs().MsgBox(QStringLiteral("The Headings could not be Saved.\n"
                                                  "The Headings Saved before are kept."),
                                   MsgButtons::OK, MsgIcon::Critical, kNotSaved);
}

// ---------------------------------------------------------------------------
// The data boxes

void frmCustomer::ClearAuxBoxes()
{
    for (QPlainTextEdit* box : txtAux)
        box->clear();
}

void frmCustomer::LoadAuxData()
{
    // Retained texts stay for this account; the next save writes them here.
    if (ckSaveAux->isChecked())
        return;
    ClearAuxBoxes();
    m_auxUnread.fill(false);
    // The large editor's text belongs to the boxes just replaced; hiding it
    // back later would put it into another account's box.
    if (m_auxPages->currentWidget() == fraBig) {
        txtBig->clear();
        m_auxPages->setCurrentIndex(0);
    }
    // A blank account, or one that cannot name a folder, has no data boxes.
    const std::optional<QString> folder = AccountNames::folderNameFor(txtCustomer[0]->text());
    if (!folder || folder->isEmpty())
        return;
    CommonDiskRoutines& disk = m_program.disk();
    QList<int> unread;
    for (int i = 0; i < kAuxBoxes; ++i) {
        const QString name = auxFile(*folder, i);
        if (!disk.FileIsPresent(name))
            continue;
        const std::optional<QByteArray> content = disk.ReadFile(name);
        if (!content) {
            m_auxUnread[i] = true;
            unread << i;
            continue;
        }
        txtAux[i]->setPlainText(boxText(*content));
    }
    if (!unread.isEmpty())
        m_program.dialogs().MsgBox(
            QStringLiteral("Data Box # ") + boxNumbers(unread) +
                QStringLiteral(" of this Account could not be read.\n"
                               "Its file is kept as it is until you enter new Data in the box."),
            MsgButtons::OK, MsgIcon::Exclamation, QStringLiteral("Data not Loaded"));
}

bool frmCustomer::SaveAuxData()
{
    Dialogs& dialogs = m_program.dialogs();
    // Every blank screen would otherwise share one set of boxes, and an
    // account number that is not one safe folder name could write elsewhere.
    const std::optional<QString> folder = AccountNames::folderNameFor(txtCustomer[0]->text());
    if (folder && folder->isEmpty()) {
        dialogs.MsgBox(QStringLiteral("Enter the Account Number before the Data is Saved"),
                       MsgButtons::OK, MsgIcon::Exclamation, kNotSaved);
        return false;
    }
    if (!folder) {
        dialogs.MsgBox(QStringLiteral("The Data cannot be Saved for this Account Number.\n"
                                      "An Account Number holding / or \\ or a control "
                                      "character, or one that is . or .., cannot keep Data."),
                       MsgButtons::OK, MsgIcon::Exclamation, kNotSaved);
        return false;
    }

    // Accounts added or renumbered since the start have no folders yet.
    CommonDiskRoutines& disk = m_program.disk();
    bool made = false;
    for (int i = 0; i < kAuxBoxes; ++i) {
        made = made || !QFileInfo(disk.Resolve(auxFolder(*folder, i))).isDir();
        if (!disk.MakeAppFolder(auxFolder(*folder, i))) {
            dialogs.MsgBox(QStringLiteral("The Data folders of this Account could not be made.\n"
                                          "The Data was not Saved."),
                           MsgButtons::OK, MsgIcon::Critical, kNotSaved);
            return false;
        }
    }
    // The folders made reach the disk before the files saved in them: a
    // power cut must not take a saved box away with its folder.
    if (made) {
        SafeFile::syncFolder(disk.Resolve(QStringLiteral("/AuxFiles/") + *folder));
        SafeFile::syncFolder(disk.Resolve(QStringLiteral("/AuxFiles")));
    }

    // Noted so that start-up finds what a crash leaves of these writes.
    DataBoxSaves::begin(disk, *folder);
    QList<int> failed;
    for (int i = 0; i < kAuxBoxes; ++i) {
        const QString text = txtAux[i]->toPlainText();
        if (m_auxUnread[i] && text.isEmpty())
            continue;
        // Each file is replaced whole or not at all: a failed write keeps the
        // text saved before.
        if (!disk.RewriteKeepingBackup(auxFile(*folder, i), fileContent(text)))
            failed << i;
    }
    DataBoxSaves::end(disk);
    m_auxUnread.fill(false);
    if (failed.isEmpty())
        return true;
    dialogs.MsgBox(QStringLiteral("Data Box # ") + boxNumbers(failed) +
                       QStringLiteral(" could not be Saved.\n"
                                      "Its file keeps the Data Saved before."),
                   MsgButtons::OK, MsgIcon::Critical, kNotSaved);
    return false;
}

void frmCustomer::ShowAccountAndAux()
{
    // Loading the customer loads its data boxes.
    LoadCustomer();
    SetAuxAccountLabel();
}

void frmCustomer::SetAuxAccountLabel()
{
    if (lbLType->text() == u"Individual") {
        lblAccount->setText(cboTitle->currentText() + QLatin1Char(' ') + txtCustomer[8]->text() +
                            QLatin1Char(' ') + txtCustomer[10]->text());
    } else {
        lblAccount->setText(txtCustomer[1]->text());
    }
}

void frmCustomer::showAuxScreen(bool shown)
{
    m_auxBoard->setVisible(!shown);
    fraAux->setVisible(shown);
    if (shown && m_auxPages->currentWidget() != fraBig)
        txtAux[0]->setFocus();
    else if (!shown)
        txtCustomer[0]->setFocus();
}

// ---------------------------------------------------------------------------
// Handlers

void frmCustomer::mnuAux_Click()
{
    // Hiding the screen this way leaves the boxes unsaved.
    if (fraAux->isHidden())
        SetAuxAccountLabel();
    showAuxScreen(fraAux->isHidden());
}

void frmCustomer::cmdSaveAux_Click(int index)
{
    switch (index) {
    case 0:
        saveAuxHeadings();
        break;
    case 2:
        // The screen stays while the texts could not be saved, so none are lost.
        if (SaveAuxData())
            showAuxScreen(false);
        break;
    case 3:
        LoadAuxData();
        break;
    case 4:
        txtAux[m_bigBox]->setPlainText(txtBig->toPlainText());
        m_auxPages->setCurrentIndex(0);
        txtAux[m_bigBox]->setFocus();
        break;
    case 5:
        txtBig->clear();
        break;
    case 6:
        txtBig->setPlainText(txtAux[m_bigBox]->toPlainText());
        break;
    case 7:
        // The customer record itself is not stored; the texts not saved stay
        // on screen for this account.
        if (!SaveAuxData())
            break;
        if (CurRec < RecCount && loadPicked(CurRec + 1))
            SetAuxAccountLabel();
        break;
    case 8:
        if (!SaveAuxData())
            break;
        if (CurRec >= 2 && loadPicked(CurRec - 1))
            SetAuxAccountLabel();
        break;
    default:
        break;
    }
}

void frmCustomer::txtAux_DblClick(int index)
{
    txtBig->setPlainText(txtAux[index]->toPlainText());
    lblEditing->setText(QStringLiteral("Editing Data Box # ") + QString::number(index + 1) +
                        QStringLiteral(" - ") + txtHeading[index]->text() +
                        QStringLiteral(" - for ") + lblAccount->text());
    txtBig->setAccessibleName(lblEditing->text());
    m_bigBox = index;
    m_auxPages->setCurrentWidget(fraBig);
    txtBig->setFocus();
}

void frmCustomer::lblClear_Click(int index)
{
    txtAux[index]->clear();
    txtAux[index]->setFocus();
}
