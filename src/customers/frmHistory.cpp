/*
 * Builds and runs the history window: a service grid and a billing grid with its total, both
 * filtered by a date range and, when ticked, by one account, plus buttons that purge one account's
 * history or all of it. Load starts reading the sorted account numbers on a worker thread, and the
 * first Activate puts them in the account box. Every Activate resets the range to the last thirty
 * days and reloads both grids. The code sets the date pickers with their signals blocked and then
 * runs the change handling by hand, so range checks run once for each whole date. Grid loading
 * reads the service file on a second thread while this thread reads the billing file, then hands
 * each listing to its grid's model.
 */
#include "customers/frmHistory.h"

#include "customers/HistoryGridModel.h"
#include "foundation/HistoryPurge.h"

#include "foundation/CustomerRecords.h"
#include "foundation/HistoryRecords.h"
#include "foundation/Program.h"
#include "foundation/TextForms.h"
#include "platform/FlexGridFormat.h"
#include "platform/HiddenViewCells.h"
#include "platform/Twips.h"
#include "widgets/FlexGrid.h"
#include "widgets/ProgramForms.h"
#include "widgets/VerifyDataRoutines.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStringListModel>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

#include <future>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

using namespace HistoryRecords;

namespace {

// makeGrid parses this with the grid's font metrics into the service grid's columns and their
// widths.
const QString kServiceFormat = QStringLiteral(
    "^Account              |<Name                             |^Date             "
    "|<Service Provided                            |Serviced By                      ");
const QString kFinancialFormat =
    QStringLiteral("^Account              |<Name                                         |^Date    "
                   "                "
                   "|<Invoice Number    /Reference        |^     Amount  ");

// Row heights in twips; twipsToPixels converts them for each grid. The tall height is used for
// records that run over two lines.
constexpr int kTallRowTwips = 500;
constexpr int kRowTwips = 250;

} // namespace

namespace {

// Builds a read-only grid with single-row selection, its columns and widths taken from the format
// text. The new model is parented to the grid and handed back through the model reference.
QTableView* makeGrid(const QString& format, bool billing, const QString& name,
                     HistoryGridModel*& model, QWidget* parent)
{
    auto* grid = new QTableView(parent);
    grid->setObjectName(name);
    grid->setAccessibleName(billing ? QStringLiteral("Financial History")
                                    : QStringLiteral("Service History"));
    // Column c of the grid takes the width of parsed column c, so the model's columns must follow
    // the order of the format text.
    const QList<FlexGridFormat::Column> columns =
        FlexGridFormat::ParseFormatString(format, QFontMetrics(grid->font()));
    model = new HistoryGridModel(columns, billing, grid);
    grid->setModel(model);
    for (int c = 0; c < columns.size(); ++c)
        grid->setColumnWidth(c, columns[c].width);
    // The service or reference column takes the room to spare: its texts run
    // longest.
    grid->horizontalHeader()->setSectionResizeMode(HistoryGridModel::Detail, QHeaderView::Stretch);
    grid->verticalHeader()->hide();
    // Every row starts at the one-line height; showListing later makes only the two-line records
    // tall.
    grid->verticalHeader()->setDefaultSectionSize(twipsToPixels(grid, kRowTwips));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setWordWrap(true);
    return grid;
}

// A record whose text runs over two lines gets a row of two lines; the rest
// keep the grid's one-line rows.
void showListing(QTableView* grid, HistoryGridModel* model, HistoryListing listing)
{
    // Repainting stays off while the model takes the new listing and the rows are resized, so the
    // grid is not redrawn once for each tall row.
    grid->setUpdatesEnabled(false);
    model->show(std::move(listing));
    const int tall = twipsToPixels(grid, kTallRowTwips);
    // Read back from the model because the listing was moved into it. View row n is kept record n,
    // so the loop index is also the section to resize.
    const std::vector<KeptRecord>& kept = model->listing().kept;
    for (size_t row = 0; row < kept.size(); ++row) {
        if (kept[row].twoLines)
            grid->verticalHeader()->resizeSection(int(row), tall);
    }
    grid->setUpdatesEnabled(true);
}

QDate firstOfMonth(QDate date)
{
    return QDate(date.year(), date.month(), 1);
}

} // namespace

frmHistory::frmHistory(Program& program)
    : Form(program.forms(), QStringLiteral("frmHistory")), m_program(program)
{
    setWindowTitle(QStringLiteral("Account Service and Billing History"));

    // makeGrid fills m_services and m_bills here; every later load and clear goes through them.
    fgSHistory = makeGrid(kServiceFormat, false, QStringLiteral("fgSHistory"), m_services, this);
    fgHistory = makeGrid(kFinancialFormat, true, QStringLiteral("fgHistory"), m_bills, this);
    // Only one grid shows at a time. The Toggle Grids button swaps them, starting from the service
    // grid.
    fgHistory->hide();
    for (QAbstractItemView* grid : {fgSHistory, fgHistory})
        hideCellsWhileHidden(grid, grid);

    Label1[6] = new QLabel(QStringLiteral("Service History"), this);
    Label1[6]->setObjectName(QStringLiteral("Label1_6"));
    QFont titleFont = Label1[6]->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
    Label1[6]->setFont(titleFont);

    Label1[3] = new QLabel(QStringLiteral("Total"), this);
    Label1[3]->setObjectName(QStringLiteral("Label1_3"));
    txtAmount = new QLineEdit(this);
    txtAmount->setObjectName(QStringLiteral("txtAmount"));
    txtAmount->setReadOnly(true);
    txtAmount->setAlignment(Qt::AlignRight);
    // Wide enough for a total in the billions at this font, plus 16 pixels of margin.
    txtAmount->setFixedWidth(
        txtAmount->fontMetrics().horizontalAdvance(QStringLiteral("$0,000,000,000.00")) + 16);
    Label1[3]->setBuddy(txtAmount);

    // Account selection.
    fraAccount = new QGroupBox(QStringLiteral("Account Selection"), this);
    ckAccount = new QCheckBox(QStringLiteral("Display Single Account"), fraAccount);
    ckAccount->setObjectName(QStringLiteral("ckAccount"));
    cboAccounts = new QComboBox(fraAccount);
    cboAccounts->setObjectName(QStringLiteral("cboAccounts"));
    // An entry per customer: the box is as wide as the longest account number
    // the file holds (20 characters), not measured entry by entry each time
    // the window opens on thousands of them.
    cboAccounts->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboAccounts->setMinimumContentsLength(20);
    auto* accountLabel = new QLabel(QStringLiteral("Account No"), fraAccount);
    accountLabel->setBuddy(cboAccounts);
    auto* accountLayout = new QGridLayout(fraAccount);
    accountLayout->addWidget(ckAccount, 0, 0, 1, 2);
    accountLayout->addWidget(accountLabel, 1, 0);
    accountLayout->addWidget(cboAccounts, 1, 1);
    accountLayout->setColumnStretch(1, 1);
    // clicked fires only on a user click, so ticking the box from code would not update the Purge
    // All button.
    connect(ckAccount, &QCheckBox::clicked, this, [this] { ckAccount_Click(); });

    // Date range and its presets.
    fraDates = new QGroupBox(QStringLiteral("Date Range Selection"), this);
    auto* datesLayout = new QGridLayout(fraDates);
    const char* pickerCaptions[] = {"Start Date", "End Date"};
    for (int i = 0; i < 2; ++i) {
        DTPicker1[i] = new QDateEdit(fraDates);
        DTPicker1[i]->setObjectName(QStringLiteral("DTPicker1_%1").arg(i));
        DTPicker1[i]->setDisplayFormat(QStringLiteral("M/d/yyyy"));
        DTPicker1[i]->setCalendarPopup(true);
        DTPicker1[i]->setMinimumDate(QDate(1753, 1, 1));
        auto* label = new QLabel(QString::fromLatin1(pickerCaptions[i]), fraDates);
        label->setBuddy(DTPicker1[i]);
        datesLayout->addWidget(label, 0, i);
        datesLayout->addWidget(DTPicker1[i], 1, i);
        // dateChanged fires on user edits only in practice: setPicker blocks it while the code
        // sets a date.
        connect(DTPicker1[i], &QDateEdit::dateChanged, this, [this, i] { DTPicker1_Change(i); });
    }
    const char* incomeCaptions[] = {"&L M", "M&TD", "&YTD", "&Eternity"};
    const char* incomeTips[] = {
        "Generates a Report for last Month", "Generates a Report for this Month",
        "Generates a Report for Current Year", "Generates a Report from 1990 to present day"};
    auto* presets = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        cmdIncome[i] = new QPushButton(QString::fromLatin1(incomeCaptions[i]), fraDates);
        cmdIncome[i]->setObjectName(QStringLiteral("cmdIncome_%1").arg(i));
        cmdIncome[i]->setToolTip(QString::fromLatin1(incomeTips[i]));
        presets->addWidget(cmdIncome[i]);
        connect(cmdIncome[i], &QPushButton::clicked, this, [this, i] { cmdIncome_Click(i); });
    }
    datesLayout->addLayout(presets, 2, 0, 1, 2);

    const char* historyCaptions[] = {"&Menu", "Load Grid", "&Purge All Accounts History",
                                     "Purge &Account History", "&Toggle Grids"};
    auto* buttons = new QVBoxLayout;
    for (int i = 0; i < 5; ++i) {
        cmdHistory[i] = new QPushButton(QString::fromLatin1(historyCaptions[i]), this);
        cmdHistory[i]->setObjectName(QStringLiteral("cmdHistory_%1").arg(i));
        connect(cmdHistory[i], &QPushButton::clicked, this, [this, i] { cmdHistory_Click(i); });
    }
    // Layout order differs from index order: Load Grid is at the top and Menu at the bottom.
    // cmdHistory_Click still switches on the index.
    for (int i : {1, 4, 3, 2, 0})
        buttons->addWidget(cmdHistory[i]);

    auto* total = new QHBoxLayout;
    total->addStretch();
    total->addWidget(Label1[3]);
    total->addWidget(txtAmount);

    auto* gridArea = new QVBoxLayout;
    gridArea->addWidget(Label1[6]);
    gridArea->addWidget(fgSHistory, 1);
    gridArea->addWidget(fgHistory, 1);
    gridArea->addLayout(total);

    auto* controls = new QHBoxLayout;
    controls->addWidget(fraAccount, 1);
    controls->addWidget(fraDates, 1);
    controls->addLayout(buttons);

    auto* window = new QVBoxLayout(this);
    window->addLayout(gridArea, 1);
    window->addLayout(controls);
    resize(1000, 620);
}

// When the account file is found, the account choices are enabled later, by the first Activate
// once the list is in the box. Otherwise they are disabled now, since the box is empty.
void frmHistory::Form_Load()
{
    // Without a customer file the window still opens: the history of all
    // accounts needs no account list, and a window that sent the user back to
    // the menu from its Load would leave no window on screen.
    if (m_program.disk().FileExistsOrRestore(QString::fromLatin1(CustomerRecord::kFileName)))
        LoadAccountList();
    else
        enableAccountChoices();
}

namespace {

// In letter-case-blind order. Each number is folded once and the folded
// texts compared as they stand: folding inside every comparison took most of
// the window's first opening at twenty thousand customers.
QStringList sortedAccounts(const QStringList& accounts)
{
    // Each pair holds a folded key and the number's index in the input. On equal keys std::sort
    // compares the indexes, so "ab1" and "AB1" keep their file order.
    std::vector<std::pair<QString, qsizetype>> folded;
    folded.reserve(size_t(accounts.size()));
    for (qsizetype i = 0; i < accounts.size(); ++i)
        folded.emplace_back(accounts[i].toCaseFolded(), i);
    std::sort(folded.begin(), folded.end());
    QStringList sorted;
    sorted.reserve(accounts.size());
    for (const auto& [key, i] : folded)
        sorted.append(accounts[i]);
    return sorted;
}

} // namespace

void frmHistory::LoadAccountList()
{
    // Read and sorted on a thread of its own while the window is shown: at
    // twenty thousand customers it took as long as the showing. The name is
    // resolved here, since the disk routines keep their listings for one
    // thread.
    const auto read =
        [path = m_program.disk().Resolve(QString::fromLatin1(CustomerRecord::kFileName))] {
            return sortedAccounts(CustomerFiles::ReadAccountNumbersAt(path));
        };
    try {
        // The path is captured by value, so the worker thread never touches the disk routines.
        // When no thread can be started, the deferred future runs the read inside get() on this
        // thread.
        m_accountList = std::async(std::launch::async, read);
    } catch (const std::system_error&) {
        // No thread to be had: read when shown.
        m_accountList = std::async(std::launch::deferred, read);
    }
}

void frmHistory::showAccountList()
{
    // get() leaves the future invalid, so only the first call fills the box and later Activates
    // return here. If the read is still running, get() waits for it.
    if (!m_accountList.valid())
        return;
    // A list model holds the numbers as they are: an item per number in the
    // box's own model took longer than the reading and the sorting together.
    cboAccounts->setModel(new QStringListModel(m_accountList.get(), cboAccounts));
    enableAccountChoices();
}

void frmHistory::enableAccountChoices()
{
    // ckAccount and the Purge Account History button both need a chosen account. An empty box
    // disables both.
    const bool accounts = cboAccounts->count() > 0;
    ckAccount->setEnabled(accounts);
    cmdHistory[3]->setEnabled(accounts);
}

void frmHistory::Form_Activate()
{
    showAccountList();
    SetDefaultRange();
}

void frmHistory::Form_Deactivate()
{
    // Releases the grid's mouse-wheel hook before leaving; the Toggle Grids case hooks the grid it
    // shows.
    FlexGrid::UnhookMouseWheel();
    saveLayout();
}

void frmHistory::setPicker(int index, QDate date)
{
    // Blocking dateChanged keeps DTPicker1_Change and CheckDateRange from running on a date set by
    // the code.
    const QSignalBlocker quiet(DTPicker1[index]);
    DTPicker1[index]->setDate(date);
}

void frmHistory::SetDefaultRange()
{
    // Start is thirty days before today and end is today. Both pickers are set with signals
    // blocked, so the range is not checked, and the members are copied from the pickers afterward.
    const QDate today = m_program.clock().today();
    setPicker(0, today.addDays(-30));
    setPicker(1, today);
    m_endDate = DTPicker1[1]->date();
    m_startDate = DTPicker1[0]->date();
    if (cboAccounts->count() > 0)
        cboAccounts->setCurrentIndex(0);
    ClearHistoryGrids();
    LoadHistoryGrids();
}

void frmHistory::ClearHistoryGrids()
{
    // Empties both models and the total. LoadHistoryGrids does not clear a grid whose file is
    // absent, so callers clear first.
    m_services->clear();
    m_bills->clear();
    txtAmount->clear();
}

void frmHistory::LoadHistoryGrids()
{
    // The range comes from the pickers, not from m_startDate and m_endDate. The account is set
    // only when the single-account box is ticked; otherwise all accounts are listed.
    HistoryFilter filter{DTPicker1[0]->date(), DTPicker1[1]->date(), std::nullopt};
    if (ckAccount->isChecked())
        filter.account = cboAccounts->currentText();

    CommonDiskRoutines& disk = m_program.disk();
    // A year of every account is two passes over tens of megabytes: the
    // service file is read and its records chosen on a thread of its own
    // while this one does the billing file. Names are resolved here, since
    // the disk routines keep their listings for one thread.
    std::optional<std::future<HistoryListing>> services;
    // With no service file the service grid keeps its cleared state and services stays empty.
    if (disk.FileExistsOrRestore(kServiceHistoryFile)) {
        const auto choose = [path = disk.Resolve(kServiceHistoryFile),
                             filter](HistoryListing spare) {
            return ServiceListingOfFile(path, filter, std::move(spare)).value_or(HistoryListing());
        };
        try {
            // The spare listing from the model goes to the worker. The deferred fallback starts
            // from an empty listing instead.
            services = std::async(std::launch::async, choose, m_services->takeSpare());
        } catch (const std::system_error&) {
            // No thread to be had: the records are chosen when shown.
            services = std::async(std::launch::deferred, choose, HistoryListing());
        }
    }

    // The billing file is made when it is missing, as the sibling programs
    // expect to find it.
    if (!disk.FileExistsOrRestore(kBillingHistoryFile))
        disk.OpenRandomFile(kBillingHistoryFile, BillingHistoryRecord::kLength);
    PathResolver::Entry billingEntry;
    const QString billingPath = disk.Resolve(kBillingHistoryFile, billingEntry);
    // When the resolved billing name is not a regular file, the grid gets an empty listing with a
    // zero total. A failed read gives the same through value_or.
    HistoryListing bills = billingEntry.isFile
                               ? BillingListingOfFile(billingPath, filter, m_bills->takeSpare())
                                     .value_or(HistoryListing())
                               : HistoryListing();
    // get() waits here for the service thread, which by now has run alongside the billing read.
    if (services)
        showListing(fgSHistory, m_services, services->get());
    // An amount that is no number is left out of the total.
    txtAmount->setText(TextForms::currency(bills.total));
    // The total was taken from bills before this move; the order matters, since the listing is
    // moved into the model.
    showListing(fgHistory, m_bills, std::move(bills));
}

void frmHistory::cmdHistory_Click(int index)
{
    Dialogs& dialogs = m_program.dialogs();
    switch (index) {
    case 0:
        // Menu hides this window before the program shows the menu; the purge-all success path
        // reuses this case.
        Hide();
        m_program.ShowMenu();
        break;
    case 1:
        ClearHistoryGrids();
        LoadHistoryGrids();
        break;
    case 2:
        if (dialogs.MsgBox(QStringLiteral("Click Yes to Delete All History Records"),
                           MsgButtons::YesNo, MsgIcon::None,
                           QStringLiteral("Purge History Files")) != MsgResult::Yes)
            return;
        if (dialogs.MsgBox(QStringLiteral("Are you Sure?"), MsgButtons::YesNo, MsgIcon::None,
                           QStringLiteral("Confirm Purge History Files")) != MsgResult::Yes)
            return;
        if (!HistoryFilesReadable(QStringLiteral("Purge History Files")))
            return;
        // Reached only after two Yes answers and a readability check of both files. Any other
        // outcome than Purged is reported.
        if (const HistoryPurge::Result purged = HistoryPurge::PurgeAll(m_program);
            purged.outcome != HistoryPurge::Outcome::Purged) {
            dialogs.MsgBox(notPurged(purged, QStringLiteral("No History was Deleted.")),
                           MsgButtons::OK, MsgIcon::Exclamation,
                           QStringLiteral("Purge History Files"));
            // After a failed purge, Activate resets the range and reloads the grids to show what
            // the files now hold.
            Form_Activate();
            return;
        }
        ClearHistoryGrids();
        // After a full purge the grids are emptied and the window goes back to the menu.
        cmdHistory_Click(0);
        break;
    case 3:
        // Also guards the call from code when the button is disabled for lack of accounts.
        if (cboAccounts->count() == 0)
            return;
        if (dialogs.MsgBox(QStringLiteral("Click Yes to Delete This Acctounts History"),
                           MsgButtons::YesNo, MsgIcon::None,
                           QStringLiteral("Purge Account History")) != MsgResult::Yes)
            return;
        if (dialogs.MsgBox(QStringLiteral("Are you Sure?"), MsgButtons::YesNo, MsgIcon::None,
                           QStringLiteral("Confirm Purge Account History")) != MsgResult::Yes)
            return;
        PurgeAccountHistory();
        // Runs whether or not the purge completed. It resets the range and reloads the grids; the
        // account list is not read again.
        Form_Activate();
        break;
    case 4: {
        FlexGrid::UnhookMouseWheel();
        // isHidden reports the widget's own hide flag, so the test holds even before the window is
        // shown. When the financial grid is shown, it is hidden and the service grid shown, and
        // the total shows only with the financial grid.
        const bool financial = !fgHistory->isHidden();
        fgHistory->setVisible(!financial);
        fgSHistory->setVisible(financial);
        FlexGrid::HookMouseWheel(this, financial ? fgSHistory : fgHistory);
        Label1[3]->setVisible(!financial);
        txtAmount->setVisible(!financial);
        Label1[6]->setText(financial ? QStringLiteral("Service History")
                                     : QStringLiteral("Financial History"));
        break;
    }
    default:
        break;
    }
}

bool frmHistory::HistoryFilesReadable(const QString& title)
{
    CommonDiskRoutines& disk = m_program.disk();
    for (const QString& name : {kServiceHistoryFile, kBillingHistoryFile}) {
        const QString path = disk.Resolve(name);
        const QFileInfo info(path);
        QFile file(path);
        // A missing file passes because it holds nothing. An existing name passes only if it is a
        // regular file that opens read-only, since the short-circuit skips open for anything else.
        if (!info.exists() || (info.isFile() && file.open(QIODevice::ReadOnly)))
            continue;
        m_program.dialogs().MsgBox(name.mid(1) + QStringLiteral(" could not be Read.\n"
                                                                "No History was Purged."),
                                   MsgButtons::OK, MsgIcon::Exclamation, title);
        return false;
    }
    return true;
}

bool frmHistory::PurgeAccountHistory()
{
    const QString title = QStringLiteral("Purge Account History");
    if (!HistoryFilesReadable(title))
        return false;
    const HistoryPurge::Result purged =
        HistoryPurge::PurgeAccount(m_program, cboAccounts->currentText());
    if (purged.outcome != HistoryPurge::Outcome::Purged) {
        m_program.dialogs().MsgBox(notPurged(purged, QStringLiteral("No History was Purged.")),
                                   MsgButtons::OK, MsgIcon::Exclamation, title);
        return false;
    }
    ClearHistoryGrids();
    return true;
}

QString frmHistory::notPurged(const HistoryPurge::Result& result, const QString& nothing)
{
    // NotPurged means no file changed, so the caller's text follows. Any other failed outcome
    // names the file that failed and reports the service file as purged, to finish when the
    // program starts again.
    if (result.outcome == HistoryPurge::Outcome::NotPurged)
        return result.file + QStringLiteral(" could not be Purged.\n") + nothing;
    return result.file + QStringLiteral(" could not be Purged now.\n") +
           kServiceHistoryFile.mid(1) +
           QStringLiteral(" was Purged; the Purge is completed when the program starts again.");
}

void frmHistory::cmdIncome_Click(int index)
{
    // Each setter sets the picker whole with signals blocked, then runs DTPicker1_Change once, so
    // the future-date and order checks see the final date.
    ClearHistoryGrids();
    const QDate today = m_program.clock().today();
    // Each date is set whole: set field by field, a day the month does not
    // have (the 31st in April) would pass through a date that does not exist.
    const auto setEnd = [&](QDate date) {
        setPicker(1, date);
        DTPicker1_Change(1);
    };
    const auto setStart = [&](QDate date) {
        setPicker(0, date);
        DTPicker1_Change(0);
    };
    switch (index) {
    case 0: {
        // Sets end to today first, so the earlier start set next can never pass the old end. On
        // the 15th of March, start becomes the 1st of February and end the 1st of March less a
        // day, the last of February.
        cmdIncome_Click(1);
        const QDate first = firstOfMonth(today).addMonths(-1);
        setStart(first);
        setEnd(first.addMonths(1).addDays(-1));
        break;
    }
    case 1:
        // End is set before start in each preset. A start set first could fall after an old end
        // that lies further back and trip CheckDateRange.
        setEnd(today);
        setStart(firstOfMonth(today));
        break;
    case 2:
        setEnd(today);
        setStart(QDate(today.year(), 1, 1));
        break;
    case 3:
        setEnd(today);
        setStart(QDate(1990, 1, 1));
        break;
    default:
        break;
    }
}

void frmHistory::DTPicker1_Change(int index)
{
    const QDate today = m_program.clock().today();
    if (index == 0 || index == 1) {
        // A future date beeps and warns, and the picker is put back to today with signals blocked.
        // The return skips recording the date and the order check.
        if (DTPicker1[index]->date() > today) {
            m_program.dialogs().Beep();
            VerifyDataRoutines::ShowInvalidCalendarSelection(m_program.dialogs());
            setPicker(index, today);
            return;
        }
        (index == 0 ? m_startDate : m_endDate) = DTPicker1[index]->date();
    }
    CheckDateRange();
}

void frmHistory::CheckDateRange()
{
    // When end precedes start, the end picker takes the start picker's date, and m_endDate is read
    // back from it. The start is never moved.
    if (m_endDate < m_startDate) {
        VerifyDataRoutines::ShowInvalidCalendarSelection(m_program.dialogs());
        setPicker(1, DTPicker1[0]->date());
        m_endDate = DTPicker1[1]->date();
    }
}

void frmHistory::ckAccount_Click()
{
    // Purge All Accounts is offered only while all accounts are shown.
    cmdHistory[2]->setEnabled(!ckAccount->isChecked());
}
