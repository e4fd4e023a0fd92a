/*
 * Builds and runs a window for finding one stored service slip or meeting and acting on it:
 * deleting it, marking it completed, or handing it to the main board to be rescheduled. A
 * SlipSummaryModel starts reading in the constructor and is read again on each Activate.
 * BuildSummaryGrid then enables one file option for each file that holds records and resets the
 * search to "all records". A record is reached in one of three ways: a search by account or
 * confirmation number (ReadCallSlip), a walk through the file one record at a time
 * (ReadSequentually), or a click on a summary row (FindGridSlip). Each way ends in ShowRecord,
 * which stores the record's bytes, file and 1-based number and fills the detail boxes; ClearForm
 * forgets them, and the delete, complete and reschedule actions act only on the record that is
 * stored.
 */
#include "scheduling/frmCallRecord.h"

#include "foundation/Program.h"
#include "foundation/SlipFiles.h"
#include "foundation/SlipRemoval.h"
#include "foundation/SlotOwnership.h"
#include "foundation/TeamDayStore.h"
#include "foundation/TextForms.h"
#include "platform/ControlLabel.h"
#include "platform/HiddenViewCells.h"
#include "scheduling/SlipSummaryModel.h"
#include "scheduling/frmMain.h"
#include "widgets/FlexGrid.h"
#include "widgets/ProgramForms.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include <utility>

using namespace SlipSummary;

namespace {

// Path of a helper program looked up in Form_Load; when it is found, m_completionProgram is true
// and the "Slip has been Completed" button stays hidden and disabled.
const QString kCompletionProgram = QStringLiteral("/VorlanServiceCompletion.exe");
// The summary rows whose values the columns' widths are measured on.
constexpr int kRowsMeasured = 36;

} // namespace

namespace {

// Makes a detail box that cannot be typed into or tabbed to, with its base colour set to the
// window colour so that it reads like a label.
QLineEdit* detailBox(const QString& name, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    box->setPalette(palette);
    return box;
}

} // namespace

// Every build step adds its parts to the window before placeParts lays them out. The model must
// exist before buildSummaryFrame, because that step hands it to the grid.
frmCallRecord::frmCallRecord(Program& program)
    : Form(program.forms(), QStringLiteral("frmCallRecord")), m_program(program)
{
    // The opening's listing is read while the window is built and shown; its
    // first Activate takes it.
    m_model = new SlipSummaryModel(this);
    m_model->startReading(m_program);

    setWindowTitle(QStringLiteral("Service Attention Record Summary"));

    buildSearchFrames();
    buildButtons();
    buildDetails();
    buildSummaryFrame();
    placeParts();

    cmdExit->setDefault(false);
    resize(900, 520);
}

// ---------------------------------------------------------------------------
// Building the window

// What to search for, how, and the criteria boxes.
void frmCallRecord::buildSearchFrames()
{
    // Both options stay disabled until BuildSummaryGrid finds records in their file. Option index
    // i is also passed as the file index to selectSearchFor.
    fraSearcfor = new QGroupBox(QStringLiteral("For"), this);
    auto* forLayout = new QVBoxLayout(fraSearcfor);
    const char* const forCaptions[] = {"Service and Reccuring (Invoiced)",
                                       "Meetings and Recurring (w/o Invoice)"};
    for (int i = 0; i < 2; ++i) {
        optSearchfor[i] = new QRadioButton(QString::fromLatin1(forCaptions[i]), fraSearcfor);
        optSearchfor[i]->setObjectName(QStringLiteral("optSearchfor%1").arg(i));
        optSearchfor[i]->setEnabled(false);
        forLayout->addWidget(optSearchfor[i]);
        connect(optSearchfor[i], &QRadioButton::clicked, this, [this, i] { selectSearchFor(i); });
    }

    fraSearchby = new QGroupBox(QStringLiteral("By"), this);
    auto* byLayout = new QVBoxLayout(fraSearchby);
    const char* const byCaptions[] = {"Search All Records", "Search by Account No",
                                      "Search by Confirmation No "};
    // The options are 0 all records, 1 account number and 2 confirmation number;
    // optSearchfor_Click enables option 2 only for the Slips file.
    for (int i = 0; i < 3; ++i) {
        optSearchby[i] = new QRadioButton(QString::fromLatin1(byCaptions[i]), fraSearchby);
        optSearchby[i]->setObjectName(QStringLiteral("optSearchby%1").arg(i));
        byLayout->addWidget(optSearchby[i]);
        connect(optSearchby[i], &QRadioButton::clicked, this, [this, i] { optSearchby_Click(i); });
    }

    fraSearch = new QGroupBox(QStringLiteral("Search by Criteria"), this);
    auto* searchLayout = new QGridLayout(fraSearch);
    searchLayout->addWidget(new QLabel(QStringLiteral("Enter Search Criteria"), fraSearch), 0, 0, 1,
                            2);
    // Both criteria boxes start out holding one space; ClearForm empties them on every change of
    // search mode.
    txtTelNo = new QLineEdit(QStringLiteral(" "), fraSearch);
    txtTelNo->setObjectName(QStringLiteral("txtTelNo"));
    txtConfNo = new QLineEdit(QStringLiteral(" "), fraSearch);
    txtConfNo->setObjectName(QStringLiteral("txtConfNo"));
    txtConfNo->setToolTip(QStringLiteral("Enter Confirmation Number Here"));
    lblAccountNo = controlLabel(QStringLiteral("Account No"), txtTelNo, fraSearch);
    lblConfirmationNo = controlLabel(QStringLiteral("Confirmation No"), txtConfNo, fraSearch);
    searchLayout->addWidget(lblAccountNo, 1, 0);
    searchLayout->addWidget(txtTelNo, 1, 1);
    searchLayout->addWidget(lblConfirmationNo, 2, 0);
    searchLayout->addWidget(txtConfNo, 2, 1);
    txtTelNo->hide();
    lblAccountNo->hide();
    fraSearch->hide();
}

void frmCallRecord::buildButtons()
{
    // Helper that names each button and sets its tooltip only when one is given.
    const auto button = [this](const QString& caption, const QString& name, const QString& tip) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        if (!tip.isEmpty())
            b->setToolTip(tip);
        return b;
    };
    cmdSearch = button(QStringLiteral("&Start Search"), QStringLiteral("cmdSearch"), {});
    // Shown only once BuildSummaryGrid finds a file with records, and hidden again on Deactivate.
    cmdSearch->hide();
    cmdContinue = button(QStringLiteral("&Continue"), QStringLiteral("cmdContinue"),
                         QStringLiteral("Displays Next Call Record"));
    cmdReschedule = button(QStringLiteral("&Re-Schedule"), QStringLiteral("cmdReschedule"), {});
    cmdCancel = button(QStringLiteral("&Delete"), QStringLiteral("cmdCancel"),
                       QStringLiteral("Deletes the displayed Event"));
    cmdCompleted =
        button(QStringLiteral("Slip has been Completed"), QStringLiteral("cmdCompleted"), {});
    // Enabled by setRecordButtons only while an open record is shown and no completion program was
    // found.
    cmdCompleted->setEnabled(false);
    cmdExit = button(QStringLiteral("&Menu"), QStringLiteral("cmdExit"),
                     QStringLiteral("Returns to Main Menu"));
    connect(cmdSearch, &QPushButton::clicked, this, &frmCallRecord::cmdSearch_Click);
    connect(cmdContinue, &QPushButton::clicked, this, &frmCallRecord::cmdContinue_Click);
    connect(cmdReschedule, &QPushButton::clicked, this, &frmCallRecord::cmdReschedule_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmCallRecord::cmdCancel_Click);
    connect(cmdCompleted, &QPushButton::clicked, this, &frmCallRecord::cmdCompleted_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmCallRecord::cmdExit_Click);
}

void frmCallRecord::buildDetails()
{
    // The detail view.
    auto* details = new QGroupBox(QStringLiteral("Slip Data"), this);
    fraDetails = details;
    details->setObjectName(QStringLiteral("fraDetails"));
    auto* grid = new QGridLayout(details);
    txtAcctNo = detailBox(QStringLiteral("txtAcctNo"), details);
    // The one detail box left open to typing; still outside the tab order.
    txtAcctNo->setReadOnly(false);
    txtAcctNo->setFocusPolicy(Qt::ClickFocus);
    txtName = detailBox(QStringLiteral("txtName"), details);
    txtStreet = detailBox(QStringLiteral("txtStreet"), details);
    txtApt = detailBox(QStringLiteral("txtApt"), details);
    txtCity = detailBox(QStringLiteral("txtCity"), details);
    txtSt = detailBox(QStringLiteral("txtSt"), details);
    txtZip = detailBox(QStringLiteral("txtZip"), details);
    txtTel = detailBox(QStringLiteral("txtTel"), details);
    txtDay = detailBox(QStringLiteral("txtDay"), details);
    txtDate = detailBox(QStringLiteral("txtDate"), details);
    txtTime = detailBox(QStringLiteral("txtTime"), details);
    txtDuration = detailBox(QStringLiteral("txtDuration"), details);
    txtReference = detailBox(QStringLiteral("txtReference"), details);
    txtStatus = detailBox(QStringLiteral("txtStatus"), details);
    txtForm = detailBox(QStringLiteral("txtForm"), details);
    txtAmount = detailBox(QStringLiteral("txtAmount"), details);
    // Running row index; each label-and-box pair takes one row, and the scheduled day, date, time
    // and duration share a single row.
    int row = 0;
    auto* findSlip = new QLabel(QStringLiteral("Find Slip"), details);
    QFont bold = findSlip->font();
    bold.setBold(true);
    findSlip->setFont(bold);
    grid->addWidget(findSlip, row++, 0, 1, 4);
    const std::pair<const char*, QLineEdit*> lines[] = {
        {"Account No.", txtAcctNo},        {"Account Name", txtName},
        {"Address #1(Street)", txtStreet}, {"Address #2(Apt etc)", txtApt},
        {"Address #3(city)", txtCity},
    };
    for (const auto& [text, box] : lines) {
        grid->addWidget(controlLabel(QString::fromLatin1(text), box, details), row, 0);
        grid->addWidget(box, row++, 1, 1, 7);
    }
    grid->addWidget(controlLabel(QStringLiteral("State / Zip Code"), txtSt, details), row, 0);
    // These boxes share a row with another box or sit after a punctuation label, so they get their
    // own accessible names.
    txtZip->setAccessibleName(QStringLiteral("Zip Code"));
    grid->addWidget(txtSt, row, 1, 1, 2);
    grid->addWidget(txtZip, row++, 3, 1, 5);
    grid->addWidget(controlLabel(QStringLiteral("Telephone"), txtTel, details), row, 0);
    grid->addWidget(txtTel, row++, 1, 1, 7);

    grid->addWidget(controlLabel(QStringLiteral("Scheduled"), txtDay, details), row, 0);
    grid->addWidget(txtDay, row, 1);
    grid->addWidget(controlLabel(QStringLiteral(","), txtDate, details), row, 2);
    txtDate->setAccessibleName(QStringLiteral("Date"));
    grid->addWidget(txtDate, row, 3);
    grid->addWidget(controlLabel(QStringLiteral("at"), txtTime, details), row, 4);
    txtTime->setAccessibleName(QStringLiteral("Time"));
    grid->addWidget(txtTime, row, 5);
    grid->addWidget(controlLabel(QStringLiteral("for"), txtDuration, details), row, 6);
    txtDuration->setAccessibleName(QStringLiteral("Duration"));
    grid->addWidget(txtDuration, row++, 7);
    const std::pair<const char*, QLineEdit*> slipLines[] = {
        {"Slip Number", txtReference},
        {"Status", txtStatus},
        {"Payment Form", txtForm},
        {"Amount", txtAmount},
    };
    for (const auto& [text, box] : slipLines) {
        grid->addWidget(controlLabel(QString::fromLatin1(text), box, details), row, 0);
        grid->addWidget(box, row++, 1, 1, 7);
    }
    // Stretches the row below the last one so the fields stay packed at the top of the frame.
    grid->setRowStretch(row, 1);
}

void frmCallRecord::buildSummaryFrame()
{
    // The summary grid, over the detail view while it is shown.
    fraSummary = new QGroupBox(QStringLiteral("Service Attention Summary"), this);
    fraSummary->setObjectName(QStringLiteral("fraSummary"));
    fraSummary->setToolTip(QStringLiteral("Service Attentions and Mettings"));
    auto* summaryLayout = new QVBoxLayout(fraSummary);
    fgSummary = new QTableView(fraSummary);
    fgSummary->setObjectName(QStringLiteral("fgSummary"));
    fgSummary->setModel(m_model);
    fgSummary->setToolTip(QStringLiteral("Click on Acct No. to Load Call Data"));
    fgSummary->setAccessibleName(QStringLiteral("Service Attention Summary"));
    fgSummary->setSelectionBehavior(QAbstractItemView::SelectRows);
    fgSummary->setSelectionMode(QAbstractItemView::SingleSelection);
    fgSummary->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fgSummary->verticalHeader()->hide();
    // Each column as wide as its caption and values in the desktop's font;
    // the name takes the rest. The values are measured on a few pages of
    // rows at most (the columns hold dates, numbers and codes of one width),
    // so a year of slips costs no more than a page of them.
    fgSummary->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    fgSummary->horizontalHeader()->setResizeContentsPrecision(kRowsMeasured);
    // Gives the account-name column the leftover width. This call must come after the all-sections
    // call above, which would otherwise reset this column.
    fgSummary->horizontalHeader()->setSectionResizeMode(SlipSummaryModel::AccountName,
                                                        QHeaderView::Stretch);
    // A click and an activation of a row both lead to the same handler, which receives only the
    // row index.
    connect(fgSummary, &QTableView::clicked, this,
            [this](const QModelIndex& index) { fgSummary_Click(index.row()); });
    connect(fgSummary, &QTableView::activated, this,
            [this](const QModelIndex& index) { fgSummary_Click(index.row()); });
    cmdHide = new QPushButton(QStringLiteral("Hide Grid"), fraSummary);
    cmdHide->setObjectName(QStringLiteral("cmdHide"));
    connect(cmdHide, &QPushButton::clicked, this, &frmCallRecord::cmdHide_Click);
    summaryLayout->addWidget(fgSummary, 1);
    auto* summaryFoot = new QHBoxLayout;
    summaryFoot->addWidget(new QLabel(QStringLiteral("Click to Select"), fraSummary));
    summaryFoot->addStretch(1);
    summaryFoot->addWidget(cmdHide);
    summaryLayout->addLayout(summaryFoot);
    fraSummary->hide();
    hideCellsWhileHidden(fgSummary, fraSummary);
}

// The search column on the left; the details and the summary grid share the
// right, over the action buttons; the menu bar is made last.
void frmCallRecord::placeParts()
{
    // Search frames and buttons are stacked in the left column, and a stretch keeps them at the
    // top.
    auto* left = new QVBoxLayout;
    left->addWidget(fraSearcfor);
    left->addWidget(fraSearchby);
    left->addWidget(fraSearch);
    left->addWidget(cmdSearch);
    left->addWidget(cmdContinue);
    left->addStretch(1);

    auto* actions = new QHBoxLayout;
    for (QPushButton* b : {cmdReschedule, cmdCancel, cmdCompleted, cmdExit})
        actions->addWidget(b);

    auto* right = new QGridLayout;
    // The detail frame and the summary frame share cell (0,0); setSummaryShown keeps only one of
    // them visible.
    right->addWidget(fraDetails, 0, 0);
    right->addWidget(fraSummary, 0, 0);
    right->addLayout(actions, 1, 0);

    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right, 1);
    // The menu bar is set on the page layout so that it sits above the columns.
    auto* page = new QVBoxLayout(this);
    auto* bar = new QMenuBar(this);
    mnuView = bar->addAction(QStringLiteral("List View"));
    connect(mnuView, &QAction::triggered, this, &frmCallRecord::mnuView_Click);
    page->setMenuBar(bar);
    page->addLayout(columns, 1);
}

frmCallRecord::~frmCallRecord() = default;

int frmCallRecord::summaryRows() const
{
    // Row count and cell text come straight from the model.
    return m_model->rowCount();
}

QString frmCallRecord::summaryText(int row, int column) const
{
    return m_model->text(row, column);
}

void frmCallRecord::Form_Load()
{
    // Checked once per load; the result decides both whether the completed button is shown and
    // whether it is enabled.
    m_completionProgram = m_program.disk().FileExistsOrRestore(kCompletionProgram);
}

void frmCallRecord::Form_Activate()
{
    // The wheel hook set here is released in Form_Deactivate, so these two calls stay paired.
    FlexGrid::HookMouseWheel(this, fgSummary);
    BuildSummaryGrid();
}

void frmCallRecord::Form_Deactivate()
{
    FlexGrid::UnhookMouseWheel();
    cmdSearch->hide();
}

void frmCallRecord::BuildSummaryGrid()
{
    // The summary is read again with today's date every time the window is activated.
    m_model->read(m_program, m_program.clock().today());
    // Meetings are handled before Slips, so when both files hold records Slips is checked last and
    // is the option left selected. For example, three meetings and no slips check Meetings, while
    // the Slips option is cleared and disabled.
    for (const int file : {Meetings, Slips}) {
        const int count = m_model->summary().records[size_t(file)];
        if (count > 0) {
            optSearchfor[file]->setEnabled(true);
            selectSearchFor(file);
            cmdSearch->show();
            cmdSearch->setFocus();
        } else {
            clearSearchFor(file);
            optSearchfor[file]->setEnabled(false);
        }
    }
    // Clears any shown record, then resets the search mode to "all records", which hides the
    // criteria frame.
    ClearForm();
    optSearchby[0]->setChecked(true);
    optSearchby_Click(0);
}

// Checking a button from code does not emit clicked, so the click handler is called directly to
// set the file kind.
void frmCallRecord::selectSearchFor(int index)
{
    optSearchfor[index]->setChecked(true);
    optSearchfor_Click(index);
}

// The options stay exclusive, so the desktop knows them as options; only the
// file that holds no record loses its option, which exclusive options refuse.
void frmCallRecord::clearSearchFor(int index)
{
    optSearchfor[index]->setAutoExclusive(false);
    optSearchfor[index]->setChecked(false);
    optSearchfor[index]->setAutoExclusive(true);
}

void frmCallRecord::optSearchfor_Click(int index)
{
    // Index 0 gives file kind 1 and index 1 gives file kind 2. ReadCallSlip and ReadSequentually
    // read kind 2 from the meetings file and any other kind from the slips file.
    m_fileKind = index + 1;
    if (index == Slips) {
        optSearchby[2]->setEnabled(true);
        // The completed button is shown only for the slips file, and only when no completion
        // program was found.
        cmdCompleted->setVisible(!m_completionProgram);
    } else {
        optSearchby[2]->setEnabled(false);
        cmdCompleted->hide();
    }
}

void frmCallRecord::optSearchby_Click(int index)
{
    // Every change of mode first forgets the shown record and hides both sets of criteria; mode 0
    // leaves the criteria frame hidden.
    ClearForm();
    fraSearch->hide();
    if (index == 1) {
        fraSearch->show();
        lblAccountNo->show();
        txtTelNo->show();
        txtTelNo->setFocus();
    } else if (index == 2) {
        fraSearch->show();
        txtConfNo->show();
        lblConfirmationNo->show();
        txtConfNo->setFocus();
    }
}

void frmCallRecord::ClearForm()
{
    // Clears the search criteria as well as the details, so typed criteria are lost when the mode
    // changes.
    for (QLineEdit* box : {txtAcctNo, txtName, txtStreet, txtApt, txtCity, txtSt, txtZip, txtTel,
                           txtConfNo, txtTelNo, txtDay, txtDate, txtTime, txtDuration, txtReference,
                           txtAmount, txtForm, txtStatus})
        box->clear();
    // Hiding Continue here means a sequential walk must be started again with Start Search.
    for (QWidget* control : std::initializer_list<QWidget*>{txtTelNo, lblAccountNo, txtConfNo,
                                                            lblConfirmationNo, cmdContinue})
        control->hide();
    setRecordButtons(false);
    // An empty record and file index -1 mark "nothing shown"; DeleteCallRec and cmdReschedule
    // check both before acting.
    m_shownRecord.clear();
    m_shownFile = -1;
    m_shownRecordNo = 0;
}

void frmCallRecord::setRecordButtons(bool enabled)
{
    cmdCancel->setEnabled(enabled);
    cmdReschedule->setEnabled(enabled);
    // The completed button also depends on the completion program being absent, as in
    // optSearchfor_Click.
    cmdCompleted->setEnabled(enabled && !m_completionProgram);
}

void frmCallRecord::fgSummary_Click(int row)
{
    // Ignores clicks outside the model's rows, such as a click on an empty grid.
    if (row < 0 || row >= summaryRows())
        return;
    const QDate date = m_model->summary().date(m_model->row(row));
    const DarivadiradVariables& vars = m_program.vars();
    const QDate today = m_program.clock().today();
    // A date that is unreadable or before today is refused before anything is shown. Whether a
    // beep and a message come with the refusal depends on gAlarms and gPrompts.
    if (!date.isValid() || date < today) {
        if (vars.gAlarms)
            m_program.dialogs().Beep();
        if (vars.gPrompts)
            m_program.dialogs().MsgBox(
                QStringLiteral("This slip can not be rescheduled or deleted\n(Date has expired)"));
        return;
    }
    // The grid is replaced by the details only when the record was found; otherwise it stays up
    // after the message.
    if (FindGridSlip(row, today))
        setSummaryShown(false);
}

// Each row stands for exactly the record it was made from, by content: that
// record is shown wherever deletions since have moved it, and never another
// booking of the same account and date (a meeting of another team reads the
// same in the grid). False, with the user told, when it is gone.
bool frmCallRecord::FindGridSlip(int row, QDate today)
{
    const SummaryRow summary = m_model->row(row);
    const Summary& listing = m_model->summary();
    // The row's record is read where it was listed, in the file the listing
    // found; only a record that is no longer there has the file looked for
    // again (and put back from its backup copy when it is gone) and read
    // whole to find it.
    if (const QByteArray record =
            ReadRecordAt(listing.paths[size_t(summary.file)], summary.recordNo);
        !record.isEmpty() && listing.isListed(summary, record)) {
        ShowRecord(record, summary.file, summary.recordNo, today);
        selectSearchFor(summary.file);
        return true;
    }
    const std::vector<QByteArray> records = ReadAll(m_program, SlipFile(summary.file));
    qint64 found = 0;
    // Slow path: the listed position is tried again in the full read, and then every record from
    // the first. Found numbers are 1-based, and 0 means none. For example, if record 7 was listed
    // and two earlier records have since been deleted, the record now sits at position 5; position
    // 7 either fails the check or lies past the end, and the scan stops at n = 5.
    if (summary.recordNo <= qint64(records.size()) &&
        listing.isListed(summary, records[summary.recordNo - 1])) {
        found = summary.recordNo;
    } else {
        for (qint64 n = 1; n <= qint64(records.size()); ++n) {
            if (listing.isListed(summary, records[n - 1])) {
                found = n;
                break;
            }
        }
    }
    if (found == 0) {
        m_program.dialogs().MsgBox(QStringLiteral("This Event is no longer on file; it has been "
                                                  "deleted, completed or rescheduled"),
                                   MsgButtons::OK, MsgIcon::Exclamation);
        return false;
    }
    ShowRecord(records[found - 1], summary.file, found, today);
    // Checking the row's file option also sets the file kind, so later searches and walks use that
    // file.
    selectSearchFor(summary.file);
    return true;
}

void frmCallRecord::cmdSearch_Click()
{
    // Each search starts a sequential walk again from the first record.
    m_found = 0;
    m_walkIndex = 1;
    if (optSearchby[0]->isChecked())
        ReadSequentually();
    else
        ReadCallSlip();
}

void frmCallRecord::ReadCallSlip()
{
    // Reads the whole file of the selected kind and compares the chosen field of each record with
    // the typed text.
    const SlipFile file = m_fileKind == 2 ? Meetings : Slips;
    const std::vector<QByteArray> records = ReadAll(m_program, file);
    const bool byConfirmation = optSearchby[2]->isChecked();
    // Only the account number is trimmed before the comparison.
    const QString wanted = byConfirmation ? txtConfNo->text() : txtTelNo->text().trimmed();
    const QDate today = m_program.clock().today();
    // Daily confirmation numbers come round again every year, so of several
    // records with one number the one still to come is meant, the nearest
    // first; failing that the latest one past; a date that cannot be read
    // comes last.
    const auto rank = [&today](QDate date) {
        if (!date.isValid())
            return std::pair{2, qint64(0)};
        if (date >= today)
            return std::pair{0, date.toJulianDay()};
        return std::pair{1, -date.toJulianDay()};
    };
    // Worked example of the rank: with today at Julian day 100, matches on days 110 and 103 rank
    // (0,110) and (0,103), so day 103 wins. With only past days 40 and 90, the ranks are (1,-40)
    // and (1,-90), so day 90 wins.
    qint64 found = 0;
    std::pair<int, qint64> best;
    for (qint64 n = 1; n <= qint64(records.size()); ++n) {
        const QByteArray& record = records[n - 1];
        const QString value = SlipRecord::fieldText(record, byConfirmation ? &SlipRecord::SlipNo
                                                                           : &SlipRecord::AcctNo);
        if (value != wanted)
            continue;
        // An account search takes the first match in file order and stops there.
        if (!byConfirmation) {
            found = n;
            break;
        }
        const auto candidate =
            rank(TextForms::parseShortDate(SlipRecord::fieldText(record, &SlipRecord::EventDate)));
        // The strict comparison keeps the earlier record in the file when two matches rank the
        // same.
        if (found == 0 || candidate < best) {
            found = n;
            best = candidate;
        }
    }
    if (found > 0) {
        m_found = 1;
        ShowRecord(records[found - 1], file, found, today);
        return;
    }
    m_program.dialogs().MsgBox(QStringLiteral("No Call Record with this Search Criteria Exists"),
                               MsgButtons::OK, MsgIcon::None, QStringLiteral("Search Not found"));
    // Not finding a match also forgets any record shown before.
    ClearForm();
}

void frmCallRecord::ReadSequentually()
{
    const SlipFile file = m_fileKind == 2 ? Meetings : Slips;
    // ReadCounted returns the record at the walk index together with the file's current record
    // count.
    const CountedRecord read = ReadCounted(m_program, file, m_walkIndex);
    const qint64 count = read.count;
    if (m_walkIndex >= 1 && m_walkIndex <= count && !read.record.isEmpty()) {
        ShowRecord(read.record, file, m_walkIndex, m_program.clock().today());
        cmdContinue->show();
        cmdContinue->setFocus();
        // Once the last record is shown, the walk index goes back to 0 and Continue is hidden. For
        // example, with a count of 3 and index 3, the check 4 > 3 ends the walk.
        if (m_walkIndex + 1 > count) {
            m_walkIndex = 0;
            cmdContinue->hide();
            cmdSearch->setFocus();
        }
    } else {
        // An empty file, or an index past the count, clears the form and moves focus to the Menu
        // button.
        ClearForm();
        cmdExit->setFocus();
        cmdContinue->hide();
    }
}

void frmCallRecord::cmdContinue_Click()
{
    // Continue also runs when a delete or complete is declined, so the record after the current
    // one in file order is then shown, whichever search found the current one.
    ++m_walkIndex;
    ReadSequentually();
}

void frmCallRecord::ShowRecord(const QByteArray& record, int file, qint64 recordNo, QDate today)
{
    // These three fields are what DeleteCallRec and cmdReschedule act on. The decoded record goes
    // into the shared gSlip, and LoadRecData then reads it from there.
    m_shownRecord = record;
    m_shownFile = file;
    m_shownRecordNo = recordNo;
    m_program.vars().gSlip = SlipRecord::fromBytes(record);
    LoadRecData(today);
}

// Overload for callers with no date to hand; it uses the program clock.
void frmCallRecord::LoadRecData()
{
    LoadRecData(m_program.clock().today());
}

void frmCallRecord::LoadRecData(QDate today)
{
    DarivadiradVariables& vars = m_program.vars();
    const SlipRecord& slip = vars.gSlip;
    // The event type decides below whether the reference box shows the slip number or the reason.
    m_shownEventType = slip.EventType.trimmed();
    txtName->setText(slip.Name.trimmed());
    txtStreet->setText(slip.Street.trimmed());
    txtCity->setText(slip.City.trimmed());
    txtApt->setText(slip.Apt.trimmed());
    txtSt->setText(slip.State.trimmed());
    txtZip->setText(slip.Zip.trimmed());
    txtTel->setText(slip.Tel.trimmed());
    txtAcctNo->setText(slip.AcctNo.trimmed());
    // The trimmed box texts are copied into the shared gSel* values.
    vars.gSelAcctNo = txtAcctNo->text();
    vars.gSelName = txtName->text();
    vars.gSelStreet = txtStreet->text();
    vars.gSelApt = txtApt->text();
    vars.gSelCity = txtCity->text();
    vars.gSelState = txtSt->text();
    vars.gSelZip = txtZip->text();
    vars.gSelTel = txtTel->text();

    // The duration and its unit as stored, padding included ("2  Hours").
    txtDuration->setText(slip.Duration.leftJustified(2, QLatin1Char(' '), true) + QLatin1Char(' ') +
                         slip.Mode.leftJustified(6, QLatin1Char(' '), true));
    // A start slot of "No" leaves the time box as it was; it is cleared only by ClearForm. A valid
    // slot from 1 to 12 indexes gSlotTime directly.
    if (slip.StartSlot.trimmed() != QLatin1String("No")) {
        bool ok = false;
        const int start = slip.StartSlot.trimmed().toInt(&ok);
        // A start slot outside the day leaves the time as it was.
        if (ok && start >= 1 && start <= 12)
            txtTime->setText(vars.gSlotTime[size_t(start)]);
    }
    txtDate->setText(slip.EventDate.trimmed());
    const QDate date = TextForms::parseShortDate(txtDate->text());
    // The weekday name is formatted with the C locale, so it is in English whatever the system
    // locale. It is empty when the date cannot be parsed.
    txtDay->setText(date.isValid() ? QLocale::c().toString(date, QStringLiteral("dddd"))
                                   : QString());
    txtStatus->setText(slip.Status.trimmed());
    bool amountOk = false;
    // An amount that parses is shown in currency form; otherwise the stored text is shown
    // unchanged.
    const qint64 amount = TextForms::parseCurrency(slip.Amount.trimmed(), &amountOk);
    txtAmount->setText(amountOk ? TextForms::currency(amount) : slip.Amount.trimmed());
    txtForm->setText(slip.PayForm.trimmed());
    txtReference->setText(m_shownEventType == QLatin1String("Service") ? slip.SlipNo.trimmed()
                                                                       : slip.Reason.trimmed());

    // A record is open when its date is after today, or is today with the status exactly
    // "Scheduled". For example, a record dated today with any other status, or one whose date
    // cannot be read, leaves all three action buttons disabled.
    const bool open =
        date.isValid() &&
        (date > today || (date == today && txtStatus->text() == QLatin1String("Scheduled")));
    setRecordButtons(open);
    if (open)
        cmdReschedule->setFocus();
}

bool frmCallRecord::DeleteCallRec(bool completed)
{
    // With nothing shown, the call returns false without a message.
    if (m_shownRecord.isEmpty() || m_shownFile < 0)
        return false;
    // The request carries the stored bytes and the 1-based position; SlipRemoval decides whether
    // the record is still on file.
    SlipRemoval::Request request;
    request.file = SlipFile(m_shownFile);
    request.record = m_shownRecord;
    request.recordNo = m_shownRecordNo;
    request.completed = completed;
    Dialogs& dialogs = m_program.dialogs();
    // True means the record has left its file, even when a warning follows (hours not freed, copy
    // not stored). False means nothing was changed.
    switch (SlipRemoval::Remove(m_program, request)) {
    case SlipRemoval::Result::Removed:
        return true;
    case SlipRemoval::Result::NotFound:
        dialogs.MsgBox(QStringLiteral("This Event is no longer on file; nothing was changed"),
                       MsgButtons::OK, MsgIcon::Exclamation);
        return false;
    case SlipRemoval::Result::NotRemoved:
        dialogs.MsgBox(QStringLiteral("The Slip file could not be rewritten; nothing was changed"),
                       MsgButtons::OK, MsgIcon::Exclamation);
        return false;
    case SlipRemoval::Result::HoursNotFreed:
        dialogs.MsgBox(QStringLiteral("The Schedule for this day could not be saved; its hours "
                                      "still show the removed Event until the program is "
                                      "started again"),
                       MsgButtons::OK, MsgIcon::Exclamation);
        return true;
    case SlipRemoval::Result::DayUnreadable: {
        const SlipRecord slip = SlipRecord::fromBytes(m_shownRecord);
        dialogs.MsgBox(
            frmMain::UnreadableDayText(m_program, slip.Team,
                                       TextForms::parseShortDate(slip.EventDate.trimmed())) +
                QStringLiteral("\nNothing was changed."),
            MsgButtons::OK, MsgIcon::Exclamation);
        return false;
    }
    case SlipRemoval::Result::CopyNotStored:
        dialogs.MsgBox(QStringLiteral("The completed Slip could not be stored in its file yet; "
                                      "it is stored when the program is started again"),
                       MsgButtons::OK, MsgIcon::Exclamation);
        return true;
    }
    // Reached only by a result that none of the cases above covers.
    return false;
}

void frmCallRecord::cmdCancel_Click()
{
    Dialogs& dialogs = m_program.dialogs();
    // Two Yes answers are needed. A No to either one shows the next record of the walk instead,
    // through cmdContinue_Click.
    if (dialogs.MsgBox(QStringLiteral("Delete this Attention"), MsgButtons::YesNo, MsgIcon::None,
                       QStringLiteral("Delete")) != MsgResult::Yes ||
        dialogs.MsgBox(QStringLiteral("Are You Sure?"), MsgButtons::YesNo, MsgIcon::None,
                       QStringLiteral("Delete")) != MsgResult::Yes) {
        cmdContinue_Click();
        return;
    }
    DeleteCallRec(false);
    // The form is cleared after the attempt, whether or not the removal succeeded.
    ClearForm();
}

void frmCallRecord::cmdCompleted_Click()
{
    Dialogs& dialogs = m_program.dialogs();
    if (dialogs.MsgBox(QStringLiteral("Service Slip has been completed?"), MsgButtons::YesNo,
                       MsgIcon::None, QStringLiteral("Complete")) != MsgResult::Yes ||
        dialogs.MsgBox(QStringLiteral("Are You Sure?"), MsgButtons::YesNo, MsgIcon::None,
                       QStringLiteral("Complete")) != MsgResult::Yes) {
        cmdContinue_Click();
        return;
    }
    // The same removal as a delete, but marked as completed.
    DeleteCallRec(true);
    ClearForm();
}

void frmCallRecord::cmdReschedule_Click()
{
    // A No, or having no record shown, just clears the form.
    if (m_program.dialogs().MsgBox(QStringLiteral("Reschedule this Attention"), MsgButtons::YesNo,
                                   MsgIcon::None, QStringLiteral("RESCHEDULE")) != MsgResult::Yes ||
        m_shownRecord.isEmpty() || m_shownFile < 0) {
        ClearForm();
        return;
    }
    // The record stays in its file, and its hours booked, until the board
    // has stored the new booking; the board drops it then, in the same
    // change. A crash while the board is open loses nothing.
    DarivadiradVariables& vars = m_program.vars();
    const SlipRecord slip = SlipRecord::fromBytes(m_shownRecord);
    // Hours that cannot be read cannot be given up for new ones.
    if (SlotOwnership::DayUnreadable(m_program, slip)) {
        m_program.dialogs().MsgBox(
            frmMain::UnreadableDayText(m_program, slip.Team,
                                       TextForms::parseShortDate(slip.EventDate.trimmed())) +
                QStringLiteral("\nNothing was changed."),
            MsgButtons::OK, MsgIcon::Exclamation);
        return;
    }
    // The board reads the work date and the team from these shared values.
    vars.gWorkDate = TextForms::parseShortDate(slip.EventDate);
    vars.gTeam = slip.Team.trimmed();
    frmMain::RescheduleRequest request;
    // The service flag follows the checked file option, not the file the record came from.
    request.service = optSearchfor[Slips]->isChecked();
    request.slip = vars.gSlip;
    request.file = SlipFile(m_shownFile);
    request.record = m_shownRecord;
    request.recordNo = m_shownRecordNo;
    // The request goes to the board before it is shown. This window is only hidden, not unloaded,
    // so the shown record and its position are kept.
    frmMain& board = m_program.form<frmMain>();
    board.SetRescheduleRequest(std::move(request));
    Hide();
    board.Show();
}

void frmCallRecord::cmdExit_Click()
{
    // Unloads this window before the main menu is shown.
    Unload();
    m_program.ShowMenu();
}

void frmCallRecord::cmdHide_Click()
{
    setSummaryShown(false);
}

// The grid stands where the detail view is, in its place while it is shown.
void frmCallRecord::setSummaryShown(bool shown)
{
    fraSummary->setVisible(shown);
    fraDetails->setVisible(!shown);
}

void frmCallRecord::mnuView_Click()
{
    // Toggles between grid and details, and flips the caption between "List View" and "Detail
    // View" by comparing it with the text it was created with.
    setSummaryShown(!fraSummary->isVisible());
    mnuView->setText(mnuView->text() == QLatin1String("List View") ? QStringLiteral("Detail View")
                                                                   : QStringLiteral("List View"));
}
