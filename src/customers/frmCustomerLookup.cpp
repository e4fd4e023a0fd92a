// The customer window's lookup: the search by criteria with its results grid,
// the complete customer list, the sorted account list with type-ahead over
// the name boxes, and the city list.

#include "customers/frmCustomer.h"

#include "foundation/CommonDiskRoutines.h"
#include "foundation/Cp1252.h"
#include "foundation/CustomerRecords.h"
#include "foundation/FieldMatch.h"
#include "foundation/RecordFile.h"
#include "foundation/Program.h"
#include "foundation/TextForms.h"
#include "platform/TextBox.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableView>

#include <algorithm>
#include <array>
#include <functional>

namespace {

QString trimmed(const QString& text)
{
    return TextForms::withoutBlanks(text);
}

// The account list's entry of a customer: a Business's name; a person as
// "Last, First" and the middle initial after a blank when there is one.
QString accountEntry(const CustomerRecord& c)
{
    if (c.isBusiness())
        return TrimmedField(c.Name);
    QString entry = TrimmedField(c.LastName) + QStringLiteral(", ") + TrimmedField(c.FirstName);
    if (const QString mi = TrimmedField(c.MI); !mi.isEmpty())
        entry += QLatin1Char(' ') + mi;
    return entry;
}

// The grid's name column: a Business's name, or title, first and last name.
QString foundName(const CustomerRecord& c)
{
    if (c.isBusiness())
        return TrimmedField(c.Name);
    return TrimmedField(c.Title) + QLatin1Char(' ') + TrimmedField(c.FirstName) +
           QLatin1Char(' ') + TrimmedField(c.LastName);
}

// The field a search mode compares, as its place in the customer record:
// Name, Address1, Address2, CityAddr3, State, ZipAddr4, Tel, LastName; "by
// Account Number" names no field of its own in the scan, its caption names
// the account number.
int searchField(int mode)
{
    static constexpr std::array<int, 8> kFields{1, 2, 3, 4, 6, 8, 9, 15};
    return mode >= 0 && mode < int(kFields.size()) ? kFields[mode] : 0;
}

constexpr int kCellField = 10;

// A results grid row: the name, telephone, street, city and record number.
QList<QStandardItem*> foundRow(int record, const CustomerRecord& c)
{
    const QString cells[5] = {foundName(c), TrimmedField(c.Tel), TrimmedField(c.Address1),
                              TrimmedField(c.CityAddr3), QString::number(record)};
    QList<QStandardItem*> row;
    row.reserve(5);
    for (int col = 0; col < 5; ++col) {
        auto* item = new QStandardItem(cells[col]);
        item->setEditable(false);
        if (col == 1 || col == 4)
            item->setTextAlignment(Qt::AlignCenter);
        row.append(item);
    }
    return row;
}

// The results grid's rows. A search replaces them all at once: the grid is
// told once, where setting each cell would have it lay out its rows again
// for every cell (seconds for the complete list of a large file).
class FoundCustomersModel : public QStandardItemModel
{
public:
    explicit FoundCustomersModel(QObject* parent) : QStandardItemModel(0, 5, parent) {}

    void replaceRows(const QList<QList<QStandardItem*>>& rows)
    {
        beginResetModel();
        {
            const QSignalBlocker quiet(this);
            setRowCount(0);
            for (const QList<QStandardItem*>& row : rows)
                appendRow(row);
        }
        endResetModel();
    }
};

// The customers of the file as the lists show them, only the text fields
// named decoded (the rest stay empty): the lists of a large file would
// otherwise make a text of every field of every customer. Counted as
// ReadAllCustomers counts them; a record cut short by the file's end reads
// its missing bytes as blanks, which the lists trim. Nothing when the file is
// there but cannot be read.
std::optional<QList<CustomerRecord>>
listedCustomers(CommonDiskRoutines& disk, std::initializer_list<QString CustomerRecord::*> members)
{
    const QString fileName = QString::fromLatin1(CustomerRecord::kFileName);
    if (!disk.FileExists(fileName))
        return QList<CustomerRecord>();
    const std::optional<QByteArray> content = disk.ReadFile(fileName);
    if (!content)
        return std::nullopt;
    struct Field
    {
        QString CustomerRecord::*member;
        int offset;
        int width;
    };
    QList<Field> fields;
    for (QString CustomerRecord::*member : members) {
        for (const auto& field : kCustomerRecordFields) {
            const auto text = std::get_if<QString CustomerRecord::*>(&field.member);
            if (text && *text == member)
                fields.append({member, field.offset, field.width});
        }
    }
    const qint64 count = RecordFile::countFor(content->size(), CustomerRecord::kLength);
    QList<CustomerRecord> customers;
    customers.reserve(count);
    const QByteArrayView bytes(*content);
    for (qint64 i = 0; i < count; ++i) {
        const QByteArrayView record =
            bytes.sliced(i * CustomerRecord::kLength,
                         qMin<qint64>(CustomerRecord::kLength, bytes.size() - i * CustomerRecord::kLength));
        CustomerRecord& customer = customers.emplace_back();
        for (const Field& field : fields) {
            const qsizetype at = qMin<qsizetype>(field.offset, record.size());
            customer.*field.member =
                Cp1252::decode(record.sliced(at, qMin<qsizetype>(field.width, record.size() - at)));
        }
    }
    return customers;
}

bool caseInsensitiveLess(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

// Hands a widget's events to a handler, which answers whether it took them.
class EventHook : public QObject
{
public:
    EventHook(QWidget* target, std::function<bool(QEvent*)> handler)
        : QObject(target), m_handler(std::move(handler))
    {
        target->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override { return m_handler(event); }

private:
    std::function<bool(QEvent*)> m_handler;
};

} // namespace

// ---------------------------------------------------------------------------
// Building the frames

QWidget* frmCustomer::buildSearchFrame()
{
    fraSearch = new QGroupBox(QStringLiteral("Customer Search"));
    auto* column = new QVBoxLayout(fraSearch);
    column->setSpacing(4);
    column->addWidget(new QLabel(QStringLiteral("Click the Button to Select a Search Criteria")));
    const char* captions[9] = {"by Business Name", "by Address #1",  "by Address #2",
                               "by City or Addr #3)", "by State",  "by Zip Code (or Addr #4)",
                               "by Telephone Number", "by Last Name", "by Account Number"};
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
    auto* model = new FoundCustomersModel(fgCustomersFound);
    model->setHorizontalHeaderLabels({QStringLiteral("Customer"), QStringLiteral("Phone"),
                                      QStringLiteral("Street"), QStringLiteral("City"),
                                      QStringLiteral("Rec")});
    fgCustomersFound->setModel(model);
    fgCustomersFound->setAccessibleName(QStringLiteral("Customers Found"));
    fgCustomersFound->verticalHeader()->hide();
    fgCustomersFound->setSelectionBehavior(QAbstractItemView::SelectRows);
    fgCustomersFound->setSelectionMode(QAbstractItemView::SingleSelection);
    fgCustomersFound->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fgCustomersFound->setStyleSheet(QStringLiteral("QTableView { background: white; color: black; }"));
    QHeaderView* header = fgCustomersFound->horizontalHeader();
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The name and the telephone, what a person scans the list for, fill
    // the grid's width (the name column a little narrower than its padded
    // heading of 34 characters, so both fit); the grid scrolls sideways to
    // the street and city, 20 characters each as their headings give.
    const int charWidth = fontMetrics().averageCharWidth();
    int widths[5] = {24 * charWidth, 16 * charWidth, 20 * charWidth, 20 * charWidth,
                     5 * charWidth};
    // Digits are wider than the average letter.
    widths[1] = qMax(widths[1], fgCustomersFound->fontMetrics().horizontalAdvance(
                                    QStringLiteral("000-000-0000")) + 16);
    for (int col = 0; col < 5; ++col)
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
    hints->addWidget(new QLabel(QStringLiteral("Left Click to Select a Customer"), fraCustomersFound));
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
    connect(edit, &QLineEdit::textEdited, this, [this](const QString& text) {
        cboAccounts_Change(text);
    });
    connect(cboAccounts, &QComboBox::activated, this, [this](int index) { cboAccounts_Click(index); });
    QAbstractItemModel* entries = cboAccounts->model();
    const auto dropEntries = [this] { m_accountEntriesKept = false; };
    connect(entries, &QAbstractItemModel::rowsInserted, this, dropEntries);
    connect(entries, &QAbstractItemModel::rowsRemoved, this, dropEntries);
    connect(entries, &QAbstractItemModel::rowsMoved, this, dropEntries);
    connect(entries, &QAbstractItemModel::dataChanged, this, dropEntries);
    connect(entries, &QAbstractItemModel::layoutChanged, this, dropEntries);
    connect(entries, &QAbstractItemModel::modelReset, this, dropEntries);
    new EventHook(edit, [this](QEvent* event) {
        if (event->type() == QEvent::KeyPress)
            cboAccounts_KeyDown(static_cast<QKeyEvent*>(event)->key());
        else if (event->type() == QEvent::FocusOut &&
                 static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            cboAccounts_LostFocus();
        return false;
    });
}

// ---------------------------------------------------------------------------
// Frames

void frmCustomer::showFrames()
{
    QWidget* page = m_resultsShown ? static_cast<QWidget*>(fraCustomersFound)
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

void frmCustomer::AddFoundRows(const QList<std::pair<int, CustomerRecord>>& rows)
{
    // Nothing else empties the grid: a search that finds nothing leaves it
    // as it was.
    if (rows.isEmpty())
        return;
    QList<QList<QStandardItem*>> cells;
    cells.reserve(rows.size());
    for (const auto& [record, customer] : rows)
        cells.append(foundRow(record, customer));
    static_cast<FoundCustomersModel*>(fgCustomersFound->model())->replaceRows(cells);
}

int frmCustomer::recordInRow(int row) const
{
    const QAbstractItemModel* model = fgCustomersFound->model();
    if (row < 0 || row >= model->rowCount())
        return 0;
    bool ok = false;
    const int record = model->index(row, 4).data().toString().toInt(&ok);
    return ok ? record : 0;
}

void frmCustomer::SearchCustomers(int mode, const QString& text)
{
    if (mode >= 10) {
        const QList<CustomerRecord> customers = listedCustomers(
            m_program.disk(), {&CustomerRecord::AcctType, &CustomerRecord::Name,
                               &CustomerRecord::Title, &CustomerRecord::FirstName,
                               &CustomerRecord::LastName, &CustomerRecord::Tel,
                               &CustomerRecord::Address1, &CustomerRecord::CityAddr3})
                                                        .value_or(QList<CustomerRecord>());
        const qsizetype records = qMin<qsizetype>(RecCount, customers.size());
        QList<std::pair<int, CustomerRecord>> rows;
        rows.reserve(records);
        for (qsizetype i = 0; i < records; ++i)
            rows.append({int(i + 1), customers.at(i)});
        AddFoundRows(rows);
        return;
    }
    // One read of the customer file; the compared field of each record is
    // compared as it lies in the file, and only a matching record decoded.
    // During an add only the records the file holds are scanned, so no blank
    // record is listed.
    const auto fieldOf = [](QByteArrayView record, int field) {
        // A short last record holds only the beginning of its fields.
        const auto& f = kCustomerRecordFields[field];
        const qsizetype at = qMin<qsizetype>(f.offset, record.size());
        return record.sliced(at, qMin<qsizetype>(f.width, record.size() - at));
    };
    const auto decoded = [](QByteArrayView record) {
        // A short last record reads its missing bytes as blanks.
        QByteArray bytes = record.toByteArray();
        if (bytes.size() < CustomerRecord::kLength)
            bytes.append(CustomerRecord::kLength - bytes.size(), ' ');
        return CustomerRecord::fromBytes(bytes);
    };
    const int field = searchField(mode);
    const UpperCaseFieldMatch key(text);
    const ExactFieldMatch cell(text);
    QList<std::pair<int, CustomerRecord>> rows;
    const bool read = CustomerFiles::ScanCustomers(
        m_program.disk(), RecCount, [&](qint64 record, QByteArrayView bytes) {
            if (mode == 6 && cell.equals(fieldOf(bytes, kCellField))) {
                rows.append({int(record), decoded(bytes)});
                return false;
            }
            if (key.foundIn(fieldOf(bytes, field)))
                rows.append({int(record), decoded(bytes)});
            return true;
        });
    if (!read)
        rows.clear();
    AddFoundRows(rows);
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
    if (!m_program.disk().FileExists(QString::fromLatin1(CustomerRecord::kFileName))) {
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
    fillLists(readListedCustomers().value_or(QList<CustomerRecord>()));
}

std::optional<QList<CustomerRecord>> frmCustomer::readListedCustomers()
{
    return listedCustomers(m_program.disk(),
                           {&CustomerRecord::AcctType, &CustomerRecord::Name,
                            &CustomerRecord::LastName, &CustomerRecord::FirstName,
                            &CustomerRecord::MI, &CustomerRecord::CityAddr3});
}

void frmCustomer::closeLookupFrames()
{
    setAccountListShown(false);
    setSearchShown(false);
    setResultsShown(false);
    mnuPrint->setText(QStringLiteral("View Customer List"));
    SetAccountType(lbLType->text());
}

void frmCustomer::fillLists(const QList<CustomerRecord>& customers)
{
    const qsizetype records = qMin<qsizetype>(RecCount, customers.size());

    QList<std::pair<QString, int>> entries;
    entries.reserve(records);
    QStringList cities;
    for (qsizetype i = 0; i < records; ++i) {
        const CustomerRecord& c = customers.at(i);
        cities.append(TrimmedField(c.CityAddr3));
        entries.append({accountEntry(c), int(i + 1)});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return caseInsensitiveLess(a.first, b.first);
    });
    std::sort(cities.begin(), cities.end());
    cities.erase(std::unique(cities.begin(), cities.end()), cities.end());
    std::stable_sort(cities.begin(), cities.end(), caseInsensitiveLess);

    const QString accountText = cboAccounts->currentText();
    cboAccounts->clear();
    for (const auto& [entry, record] : entries)
        cboAccounts->addItem(entry, record);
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
    const QString entry = cboAccounts->itemText(found);
    if (entry.size() <= text.size())
        return;
    // The typed characters keep the user's letter case; the rest of the
    // entry is added and selected, so further typing replaces it.
    const QString rest = entry.mid(text.size());
    QLineEdit* edit = cboAccounts->lineEdit();
    edit->setText(text + rest);
    edit->setSelection(int(text.size()), int(rest.size()));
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
