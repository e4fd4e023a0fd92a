// The customer window's lookup: the search by criteria with its results grid,
// the complete customer list, the sorted account list with type-ahead over
// the name boxes, and the city list.

#include "customers/frmCustomer.h"

#include "customers/FoundCustomersModel.h"

#include "foundation/CommonDiskRoutines.h"
#include "foundation/CustomerFields.h"
#include "foundation/CustomerRecords.h"
#include "foundation/FieldMatch.h"
#include "foundation/Program.h"
#include "foundation/RecordFile.h"
#include "foundation/TextForms.h"
#include "platform/TextBox.h"
#include "widgets/EventHook.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString trimmed(const QString& text)
{
    return TextForms::withoutBlanks(text);
}

// The entries into a list in one insertion, each with its record number as
// its data, the items addItem would make: the list and whoever watches it
// are told once, not once per entry.
void addEntries(QComboBox* box, const QList<std::pair<QString, int>>& entries)
{
    auto* model = qobject_cast<QStandardItemModel*>(box->model());
    if (!model) {
        for (const auto& [entry, record] : entries)
            box->addItem(entry, record);
        return;
    }
    QList<QStandardItem*> items;
    items.reserve(entries.size());
    for (const auto& [entry, record] : entries) {
        auto* item = new QStandardItem(entry);
        item->setData(record, Qt::UserRole);
        items.append(item);
    }
    model->invisibleRootItem()->appendRows(items);
}

bool caseInsensitiveLess(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

} // namespace

// ---------------------------------------------------------------------------
// Building the frames

QWidget* frmCustomer::buildSearchFrame()
{
    fraSearch = new QGroupBox(QStringLiteral("Customer Search"));
    auto* column = new QVBoxLayout(fraSearch);
    column->setSpacing(4);
    column->addWidget(new QLabel(QStringLiteral("Click the Button to Select a Search Criteria")));
    const char* captions[9] = {"by Business Name",    "by Address #1", "by Address #2",
                               "by City or Addr #3)", "by State",      "by Zip Code (or Addr #4)",
                               "by Telephone Number", "by Last Name",  "by Account Number"};
    for (int i = 0; i < 9; ++i) {
        optSearch[i] = new QRadioButton(QString::fromLatin1(captions[i]), fraSearch);
        connect(optSearch[i], &QRadioButton::clicked, this, [this, i] { optSearch_Click(i); });
    }
    for (int i : {8, 7, 0, 6, 1, 2, 3, 4, 5})
        column->addWidget(optSearch[i]);

    txtSearchfor = new TextBox(fraSearch);
    txtSearchfor->setAlignment(Qt::AlignRight);
    auto* enter = new QLabel(QStringLiteral("Enter Search Data"), fraSearch);
    enter->setBuddy(txtSearchfor);
    column->addWidget(enter);
    column->addWidget(txtSearchfor);
    // Enter while the search frame is shown runs the search.
    connect(txtSearchfor, &QLineEdit::returnPressed, this, [this] { cmdStartSearch_Click(); });

    column->addWidget(new QLabel(QStringLiteral("Click Search"), fraSearch));
    cmdStartSearch = new QPushButton(QStringLiteral("Search"), fraSearch);
    cmdClearSearch = new QPushButton(QStringLiteral("Clear"), fraSearch);
    cmdHideSearch = new QPushButton(QStringLiteral("Hide"), fraSearch);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {cmdStartSearch, cmdClearSearch, cmdHideSearch})
        buttons->addWidget(button);
    column->addLayout(buttons);
    column->addStretch(1);
    connect(cmdStartSearch, &QPushButton::clicked, this, [this] { cmdStartSearch_Click(); });
    connect(cmdClearSearch, &QPushButton::clicked, this, [this] { cmdClearSearch_Click(); });
    connect(cmdHideSearch, &QPushButton::clicked, this, [this] { cmdHideSearch_Click(); });
    return fraSearch;
}

QWidget* frmCustomer::buildResultsFrame()
{
    fraCustomersFound = new QGroupBox(QStringLiteral("Customers Search by Name Results"));
    auto* column = new QVBoxLayout(fraCustomersFound);
    column->setSpacing(4);

    fgCustomersFound = new QTableView(fraCustomersFound);
    fgCustomersFound->setModel(new FoundCustomersModel(fgCustomersFound));
    fgCustomersFound->setAccessibleName(QStringLiteral("Customers Found"));
    fgCustomersFound->verticalHeader()->hide();
    fgCustomersFound->setSelectionBehavior(QAbstractItemView::SelectRows);
    fgCustomersFound->setSelectionMode(QAbstractItemView::SingleSelection);
    fgCustomersFound->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fgCustomersFound->setStyleSheet(
        QStringLiteral("QTableView { background: white; color: black; }"));
    QHeaderView* header = fgCustomersFound->horizontalHeader();
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The name and the telephone, what a person scans the list for, fill
    // the grid's width (the name column a little narrower than its padded
    // heading of 34 characters, so both fit); the grid scrolls sideways to
    // the street and city, 20 characters each as their headings give.
    const int charWidth = fontMetrics().averageCharWidth();
    int widths[FoundCustomersModel::ColumnCount] = {24 * charWidth, 16 * charWidth, 20 * charWidth,
                                                    20 * charWidth, 5 * charWidth};
    // Digits are wider than the average letter.
    int& phoneWidth = widths[FoundCustomersModel::Phone];
    phoneWidth = qMax(
        phoneWidth,
        fgCustomersFound->fontMetrics().horizontalAdvance(QStringLiteral("000-000-0000")) + 16);
    for (int col = 0; col < FoundCustomersModel::ColumnCount; ++col)
        fgCustomersFound->setColumnWidth(col, widths[col]);
    fgCustomersFound->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // Any mouse button picks the row under it.
    new EventHook(fgCustomersFound->viewport(), [this](QEvent* event) {
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            fgCustomersFound_MouseUp(fgCustomersFound->indexAt(mouse->position().toPoint()).row());
        }
        return false;
    });
    column->addWidget(fgCustomersFound, 1);

    auto* hints = new QHBoxLayout;
    hints->addWidget(
        new QLabel(QStringLiteral("Left Click to Select a Customer"), fraCustomersFound));
    hints->addWidget(new QLabel(QStringLiteral("Right Click to Load "), fraCustomersFound));
    column->addLayout(hints);
    column->addWidget(new QLabel(QStringLiteral("Click Retry if not Found"), fraCustomersFound));
    cmdPrintCustomers = new QPushButton(QStringLiteral("&Print"), fraCustomersFound);
    cmdRetry = new QPushButton(QStringLiteral("&Close/Retry"), fraCustomersFound);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdPrintCustomers);
    buttons->addWidget(cmdRetry);
    column->addLayout(buttons);
    cmdPrintCustomers->hide();
    cmdPrintCustomers->setToolTip(QStringLiteral("Prints the Customer Data"));
    connect(cmdPrintCustomers, &QPushButton::clicked, this, [this] { cmdPrintCustomers_Click(); });
    connect(cmdRetry, &QPushButton::clicked, this, [this] { cmdRetry_Click(); });
    return fraCustomersFound;
}

void frmCustomer::wireAccountList()
{
    QLineEdit* edit = cboAccounts->lineEdit();
    // Only the user's editing completes; the completion's own change of the
    // text is the program's and fires nothing.
    connect(edit, &QLineEdit::textEdited, this,
            [this](const QString& text) { cboAccounts_Change(text); });
    connect(cboAccounts, &QComboBox::activated, this,
            [this](int index) { cboAccounts_Click(index); });
    QAbstractItemModel* entries = cboAccounts->model();
    const auto dropEntries = [this] { m_accountEntriesKept = false; };
    connect(entries, &QAbstractItemModel::rowsInserted, this, dropEntries);
    connect(entries, &QAbstractItemModel::rowsRemoved, this, dropEntries);
    connect(entries, &QAbstractItemModel::rowsMoved, this, dropEntries);
    connect(entries, &QAbstractItemModel::dataChanged, this, dropEntries);
    connect(entries, &QAbstractItemModel::layoutChanged, this, dropEntries);
    connect(entries, &QAbstractItemModel::modelReset, this, dropEntries);
    // The box's own keys and focus: the box holds the focus while its text is
    // typed, and hands both on to its line edit past any hook there.
    new EventHook(cboAccounts, [this](QEvent* event) {
        if (event->type() == QEvent::KeyPress)
            cboAccounts_KeyDown(static_cast<QKeyEvent*>(event)->key());
        else if (LeavesForAnotherControl(event))
            cboAccounts_LostFocus();
        return false;
    });
}

// ---------------------------------------------------------------------------
// Frames

void frmCustomer::showFrames()
{
    QWidget* page = m_resultsShown  ? static_cast<QWidget*>(fraCustomersFound)
                    : m_searchShown ? static_cast<QWidget*>(fraSearch)
                                    : m_customerPage;
    m_leftStack->setCurrentWidget(page);
}

void frmCustomer::setSearchShown(bool shown)
{
    m_searchShown = shown;
    showFrames();
}

void frmCustomer::setResultsShown(bool shown)
{
    m_resultsShown = shown;
    showFrames();
}

void frmCustomer::setAccountListShown(bool shown)
{
    cboAccounts->setVisible(shown);
}

// ---------------------------------------------------------------------------
// Locate buttons

void frmCustomer::Command1_Click(int index)
{
    switch (index) {
    case 0:
        StoreCustomer();
        if (!RecordOK)
            return;
        setAccountListShown(false);
        setResultsShown(false);
        setSearchShown(true);
        txtSearchfor->clear();
        txtSearchfor->setFocus();
        break;
    case 1:
        if (cboAccounts->count() < 1)
            return;
        setSearchShown(false);
        setAccountListShown(true);
        txtCustomer[1]->hide();
        for (int i : {8, 9, 10})
            txtCustomer[i]->hide();
        cboTitle->hide();
        setResultsShown(false);
        cboAccounts->setFocus();
        cboAccounts->setEditText(QString());
        break;
    case 2:
        setAccountListShown(false);
        setSearchShown(false);
        setResultsShown(false);
        SetAccountType(lbLType->text());
        break;
    case 3:
        setAccountListShown(false);
        setSearchShown(false);
        mnuPrint_Click();
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------
// The search

void frmCustomer::optSearch_Click(int index)
{
    Q_UNUSED(index);
    txtSearchfor->clear();
    txtSearchfor->setFocus();
}

void frmCustomer::cmdClearSearch_Click()
{
    txtSearchfor->clear();
    txtSearchfor->setFocus();
}

void frmCustomer::cmdHideSearch_Click()
{
    setSearchShown(false);
}

void frmCustomer::cmdStartSearch_Click()
{
    int mode = 8;
    for (int i = 0; i <= 7; ++i) {
        if (optSearch[i]->isChecked()) {
            mode = i;
            break;
        }
    }
    SearchCustomers(mode, trimmed(txtSearchfor->text()).toUpper());
    setSearchShown(false);
}

void frmCustomer::AddFoundRows(const QList<int>& records, const QByteArray& bytes)
{
    // Nothing else empties the grid: a search that finds nothing leaves it
    // as it was.
    if (records.isEmpty())
        return;
    static_cast<FoundCustomersModel*>(fgCustomersFound->model())->replaceRows(records, bytes);
}

int frmCustomer::recordInRow(int row) const
{
    return static_cast<const FoundCustomersModel*>(fgCustomersFound->model())->recordOf(row);
}

void frmCustomer::SearchCustomers(int mode, const QString& text)
{
    // A short last record of the file reads its missing bytes as blanks.
    const auto padded = [](QByteArray bytes) {
        if (const qsizetype whole = RecordFile::countFor(bytes.size(), CustomerRecord::kLength) *
                                    CustomerRecord::kLength;
            bytes.size() < whole)
            bytes.append(whole - bytes.size(), ' ');
        return bytes;
    };
    QList<int> rows;
    if (mode >= 10) {
        // Every record the file holds (during an add, not the blank one),
        // the file's bytes kept as they are for the grid.
        const std::optional<QByteArray> content = CustomerFiles::ReadCustomerFile(m_program.disk());
        const QByteArray bytes = padded(content.value_or(QByteArray()));
        const qsizetype records = qMin<qsizetype>(RecCount, bytes.size() / CustomerRecord::kLength);
        rows.reserve(records);
        for (qsizetype i = 0; i < records; ++i)
            rows.append(int(i + 1));
        AddFoundRows(rows, bytes);
        return;
    }
    // One read of the customer file; the compared field of each record is
    // compared as it lies in the file, and only a matching record kept.
    // During an add only the records the file holds are scanned, so no blank
    // record is listed.
    const FieldPlace field = CustomerFields::searchedField(mode);
    const UpperCaseFieldMatch key(text);
    const ExactFieldMatch cell(text);
    QByteArray kept;
    const auto keep = [&](qint64 record, QByteArrayView bytes) {
        rows.append(int(record));
        kept += bytes;
        // A short last record reads its missing bytes as blanks.
        kept.append(CustomerRecord::kLength - bytes.size(), ' ');
    };
    const bool read = CustomerFiles::ScanCustomers(
        m_program.disk(), RecCount, [&](qint64 record, QByteArrayView bytes) {
            if (mode == 6 && cell.equals(CustomerFields::kCell.in(bytes))) {
                keep(record, bytes);
                return false;
            }
            if (key.foundIn(field.in(bytes)))
                keep(record, bytes);
            return true;
        });
    if (!read)
        rows.clear();
    AddFoundRows(rows, kept);
    const qsizetype found = rows.size();
    if (found == 0) {
        txtSearchfor->clear();
        const MsgResult answer = m_program.dialogs().MsgBox(
            QStringLiteral("No Accounts Matching the Search Data were Found\n"
                           "Would you like to Create a New Account?"),
            MsgButtons::YesNo, MsgIcon::None, QStringLiteral("Customer not Found"));
        if (answer == MsgResult::Yes) {
            cmdHideSearch_Click();
            mnuAdd_Click();
        } else {
            cmdRetry_Click();
        }
    } else if (found == 1) {
        setSearchShown(false);
        loadPicked(recordInRow(0));
    } else {
        setSearchShown(false);
        fraCustomersFound->setTitle(QStringLiteral("Customers Search Results"));
        cmdPrintCustomers->hide();
        setResultsShown(true);
    }
}

void frmCustomer::fgCustomersFound_MouseUp(int row)
{
    // A pick where no record number stands (the heading, an empty grid)
    // loads nothing.
    const int record = recordInRow(row);
    if (record < 1 || !loadPicked(record))
        return;
    setResultsShown(false);
    mnuPrint->setText(QStringLiteral("View Customer List"));
}

void frmCustomer::cmdRetry_Click()
{
    setResultsShown(false);
    mnuPrint->setText(QStringLiteral("View Customer List"));
}

void frmCustomer::mnuPrint_Click()
{
    if (m_resultsShown) {
        mnuPrint->setText(QStringLiteral("View Customer List"));
        cmdRetry_Click();
        return;
    }
    if (!m_program.disk().FileExistsOrRestore(QString::fromLatin1(CustomerRecord::kFileName))) {
        m_program.dialogs().Beep();
        return;
    }
    mnuPrint->setText(QStringLiteral("Close Customer List"));
    ShowCompleteList();
}

void frmCustomer::ShowCompleteList()
{
    fraCustomersFound->setTitle(QStringLiteral("Complete Customer List"));
    cmdPrintCustomers->show();
    setResultsShown(true);
    SearchCustomers(10, QStringLiteral("All"));
}

// ---------------------------------------------------------------------------
// The account and city lists

void frmCustomer::FillAccountAndCityLists()
{
    fillLists(readListedCustomers().value_or(ListedNames()));
}

std::optional<frmCustomer::ListedNames> frmCustomer::readListedCustomers()
{
    // Only the fields the lists show are decoded, each without its padding:
    // the lists of a large file would otherwise make a text of every field
    // of every customer. Counted as ReadAllCustomers counts them.
    CommonDiskRoutines& disk = m_program.disk();
    const QString fileName = QString::fromLatin1(CustomerRecord::kFileName);
    if (!disk.FileExistsOrRestore(fileName))
        return ListedNames();
    const std::optional<QByteArray> content = disk.ReadFile(fileName);
    if (!content)
        return std::nullopt;
    const qint64 count = RecordFile::countFor(content->size(), CustomerRecord::kLength);
    ListedNames names;
    names.accounts.reserve(count);
    names.cities.reserve(count);
    const QByteArrayView bytes(*content);
    for (qint64 i = 0; i < count; ++i) {
        const qint64 at = i * CustomerRecord::kLength;
        const QByteArrayView record =
            bytes.sliced(at, qMin<qint64>(CustomerRecord::kLength, bytes.size() - at));
        names.accounts.append(CustomerFields::accountEntry(record));
        names.cities.append(CustomerFields::text(record, CustomerFields::kCity));
    }
    return names;
}

void frmCustomer::closeLookupFrames()
{
    setAccountListShown(false);
    setSearchShown(false);
    setResultsShown(false);
    mnuPrint->setText(QStringLiteral("View Customer List"));
    SetAccountType(lbLType->text());
}

void frmCustomer::fillLists(const ListedNames& names)
{
    const qsizetype records = qMin<qsizetype>(RecCount, names.accounts.size());

    QList<std::pair<QString, int>> entries;
    entries.reserve(records);
    QStringList cities = names.cities.mid(0, records);
    for (qsizetype i = 0; i < records; ++i)
        entries.append({names.accounts.at(i), int(i + 1)});
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return caseInsensitiveLess(a.first, b.first);
    });
    std::sort(cities.begin(), cities.end());
    cities.erase(std::unique(cities.begin(), cities.end()), cities.end());
    std::stable_sort(cities.begin(), cities.end(), caseInsensitiveLess);

    const QString accountText = cboAccounts->currentText();
    cboAccounts->clear();
    addEntries(cboAccounts, entries);
    cboAccounts->setEditText(accountText);
    m_accountEntries.clear();
    m_accountEntries.reserve(entries.size());
    for (const auto& entry : entries)
        m_accountEntries.append(entry.first);
    m_accountEntriesSorted = true;
    m_accountEntriesKept = true;

    const QString cityText = cboCity->currentText();
    cboCity->clear();
    cboCity->addItems(cities);
    cboCity->setEditText(cityText);
}

void frmCustomer::AddCityIfNew(const QString& city)
{
    for (int i = 0; i < cboCity->count(); ++i) {
        if (trimmed(cboCity->itemText(i)) == city)
            return;
    }
    int at = 0;
    while (at < cboCity->count() && !caseInsensitiveLess(city, cboCity->itemText(at)))
        ++at;
    const QString text = cboCity->currentText();
    cboCity->insertItem(at, city);
    cboCity->setEditText(text);
}

void frmCustomer::cboAccounts_Click(int index)
{
    if (index < 0)
        return;
    setAccountListShown(false);
    loadPicked(cboAccounts->itemData(index).toInt());
}

void frmCustomer::cboAccounts_Change(const QString& text)
{
    if (m_skipTypeAhead) {
        m_skipTypeAhead = false;
        return;
    }
    if (text.isEmpty())
        return;
    const int found = findAccountEntry(text);
    if (found < 0)
        return;
    // The entry as the list holds it: findAccountEntry keeps the list's
    // entries in its order.
    const QString& entry = m_accountEntries.at(found);
    if (entry.size() <= text.size())
        return;
    // The typed characters keep the user's letter case; the rest of the
    // entry is added and selected, so further typing replaces it.
    QString shown = text;
    shown.append(QStringView(entry).sliced(text.size()));
    QLineEdit* edit = cboAccounts->lineEdit();
    edit->setText(shown);
    edit->setSelection(int(text.size()), int(entry.size() - text.size()));
}

int frmCustomer::findAccountEntry(const QString& text)
{
    if (!m_accountEntriesKept) {
        m_accountEntries.clear();
        m_accountEntries.reserve(cboAccounts->count());
        for (int i = 0; i < cboAccounts->count(); ++i)
            m_accountEntries.append(cboAccounts->itemText(i));
        m_accountEntriesSorted =
            std::is_sorted(m_accountEntries.cbegin(), m_accountEntries.cend(), caseInsensitiveLess);
        m_accountEntriesKept = true;
    }
    if (!m_accountEntriesSorted)
        return cboAccounts->findText(text, Qt::MatchStartsWith);
    // In an order that ignores letter case the entries that begin with the
    // text stand together, after every entry whose beginning sorts before it.
    const QStringView typed(text);
    const auto first = std::partition_point(
        m_accountEntries.cbegin(), m_accountEntries.cend(), [typed](const QString& entry) {
            return QStringView(entry).left(typed.size()).compare(typed, Qt::CaseInsensitive) < 0;
        });
    if (first == m_accountEntries.cend() || !first->startsWith(typed, Qt::CaseInsensitive))
        return -1;
    return int(first - m_accountEntries.cbegin());
}

void frmCustomer::cboAccounts_KeyDown(int key)
{
    if (key == Qt::Key_Delete || key == Qt::Key_Backspace)
        m_skipTypeAhead = true;
}

void frmCustomer::cboAccounts_LostFocus()
{
    if (!cboAccounts->isVisible())
        return;
    const QString typed = trimmed(cboAccounts->currentText()).toUpper();
    if (typed.isEmpty())
        return;
    for (int i = 0; i < cboAccounts->count(); ++i) {
        if (trimmed(cboAccounts->itemText(i)).toUpper() == typed) {
            cboAccounts->setCurrentIndex(i);
            setAccountListShown(false);
            loadPicked(cboAccounts->itemData(i).toInt());
            return;
        }
    }
}
