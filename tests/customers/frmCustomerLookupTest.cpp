/*
 * Tests the customer window's lookups: the search frame and its options, the results grid and the
 * complete customer list, the account list with its type-ahead, and the city list. The Lookup
 * fixture writes customer files with putFile or putTown, search() makes the same clicks a user
 * would, and recColumn reads the grid's Rec column in the model's row order. Search cases pair an
 * option index and a text with the records expected. Tests check the visible state (frames,
 * titles, menu caption) and, when a record is loaded, CurRec and the boxes filled from it.
 */
#include "CustomerFixture.h"

#include "support/AccessibleCheck.h"
#include "support/LayoutCheck.h"
#include "support/ModelCheck.h"
#include "support/Screenshots.h"
#include "support/UserInput.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTableView>

using namespace UserInput;

namespace {

// A person with an empty title, which leaves a leading blank in the grid's Customer column.
CustomerRecord person(const QString& acct, const QString& first, const QString& mi,
                      const QString& last)
{
    return personCustomer(acct, QString(), first, mi, last);
}

class Lookup : public CustomerFixture
{
protected:
    // These customers as the file holds them, with blank billing records.
    void putFile(const QList<CustomerRecord>& customers) { putCustomerFiles(folder(), customers); }

    // Six customers of a small town.
    void putTown()
    {
        // Records are numbered 1 to 6 in list order; A4 is the only business.
        QList<CustomerRecord> town = {
            person("A1", "John", "", "Smith"),     person("A2", "Ann", "B", "SMITHERS"),
            person("A3", "Carl", "", "Goldsmith"), business("A4", "Acme Heating"),
            person("A5", "Dana", "", "Fox"),       person("A6", "Eve", "", "Gray"),
        };
        town[1].State = QStringLiteral("NY");
        town[2].State = QStringLiteral("IN");
        town[3].CityAddr3 = QStringLiteral("Shelbyville");
        // Record 5's cell and the telephones of records 1 and 6 hold the same number, which the
        // telephone search case relies on.
        town[4].Cell = QStringLiteral("217-555-0999");
        town[5].Tel = QStringLiteral("217-555-0999");
        town[0].Tel = QStringLiteral("217-555-0999");
        putFile(town);
    }

    // Column 4 is the one headed Rec; because rows are read in model order, the result follows any
    // sort applied to the grid.
    QStringList recColumn(frmCustomer& form)
    {
        const QAbstractItemModel* model = form.fgCustomersFound->model();
        QStringList records;
        for (int r = 0; r < model->rowCount(); ++r)
            records.append(model->index(r, 4).data().toString());
        return records;
    }

    // Command1[0] shows the search frame and option indexes optSearch; the text is set directly
    // rather than typed key by key.
    void search(frmCustomer& form, int option, const QString& text)
    {
        EXPECT_TRUE(click(form.Command1[0]));
        EXPECT_TRUE(click(form.optSearch[option]));
        form.txtSearchfor->setText(text);
        EXPECT_TRUE(click(form.cmdStartSearch));
    }
};

struct SearchCase
{
    const char* name;
    int option;
    const char* text;
    QStringList records;
};

// Prints just the case name when a parameterized test fails.
void PrintTo(const SearchCase& c, std::ostream* os)
{
    *os << c.name;
}

class Search : public Lookup, public ::testing::WithParamInterface<SearchCase>
{
};

} // namespace

TEST_P(Search, ListsTheMatchingCustomers)
{
    const SearchCase& c = GetParam();
    putTown();
    frmCustomer& form = open();
    search(form, c.option, QString::fromLatin1(c.text));
    EXPECT_FALSE(form.fraSearch->isVisible());
    EXPECT_TRUE(form.fraCustomersFound->isVisible());
    EXPECT_EQ(form.fraCustomersFound->title(), "Customers Search Results");
    EXPECT_FALSE(form.cmdPrintCustomers->isVisible());
    EXPECT_EQ(recColumn(form), c.records);
}

// "smi" hits Smith, SMITHERS and Goldsmith in any case; "N" hits the states NY and IN; " a " hits
// every account, ignoring the blanks; "field" hits Springfield but not record 4's Shelbyville.
INSTANTIATE_TEST_SUITE_P(
    Cases, Search,
    ::testing::Values(SearchCase{"LastNameAnywhereAnyCase", 7, "smi", {"1", "2", "3"}},
                      SearchCase{"StateContainingN", 4, "N", {"2", "3"}},
                      // The cell of record 5 equals the text: the scan ends there, so record
                      // 6's telephone is not listed, record 1's is.
                      SearchCase{"TelephoneEndsAtAnExactCell", 6, "217-555-0999", {"1", "5"}},
                      SearchCase{"AccountNumber", 8, " a ", {"1", "2", "3", "4", "5", "6"}},
                      SearchCase{"City", 3, "field", {"1", "2", "3", "5", "6"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Lookup, EachSearchOptionComparesItsOwnField)
{
    // Option m's field holds the text in customers m + 1 and m + 2 (the last
    // option's in the last and the first), so an option that read another
    // option's field would list another pair.
    using Field = QString CustomerRecord::*;
    // The entry at index m is the field of option m.
    const Field fields[] = {&CustomerRecord::Name,     &CustomerRecord::Address1,
                            &CustomerRecord::Address2, &CustomerRecord::CityAddr3,
                            &CustomerRecord::State,    &CustomerRecord::ZipAddr4,
                            &CustomerRecord::Tel,      &CustomerRecord::LastName};
    QList<CustomerRecord> customers;
    for (int i = 1; i <= 8; ++i)
        customers.append(person(QStringLiteral("B%1").arg(i), QStringLiteral("Al"), QString(),
                                QStringLiteral("Jones")));
    for (int m = 0; m < 8; ++m) {
        // Example for m = 7: customers 8 and 1 get LastName "XQ", so the search on option 7 should
        // list the pair {"1", "8"}.
        customers[m].*fields[m] = QStringLiteral("XQ");
        customers[(m + 1) % 8].*fields[m] = QStringLiteral("XQ");
    }
    putFile(customers);
    frmCustomer& form = open();
    for (int m = 0; m < 8; ++m) {
        // The lower-case text still has to find the upper-case "XQ".
        search(form, m, QStringLiteral("xq"));
        QStringList pair{QString::number(m + 1), QString::number((m + 1) % 8 + 1)};
        // Sorted because the grid lists hits in record order, and the wrapping pair for m = 7
        // would otherwise read 8, 1.
        pair.sort();
        EXPECT_EQ(recColumn(form), pair) << "option " << m;
    }
}

TEST_F(Lookup, OneHitLoadsTheCustomerAtOnce)
{
    putTown();
    frmCustomer& form = open();
    // Only record 4 has "acme" in its name, so the results grid stays hidden and the record loads
    // directly.
    search(form, 0, "acme");
    EXPECT_FALSE(form.fraCustomersFound->isVisible());
    EXPECT_EQ(form.CurRec, 4);
    EXPECT_EQ(form.txtCustomer[1]->text(), "Acme Heating");
}

TEST_F(Lookup, NoHitOffersANewCustomer)
{
    putTown();
    frmCustomer& form = open();
    dialogs().expectMessage(MsgResult::No, "No Accounts Matching the Search Data were Found");
    search(form, 7, "zzz");
    EXPECT_EQ(dialogs().lastMessage().title, "Customer not Found");
    EXPECT_FALSE(form.isAdding());

    // This time Yes starts an add at record 7, one past the six stored, and closes the search
    // frame.
    dialogs().expectMessage(MsgResult::Yes, "Would you like to Create a New Account?");
    search(form, 7, "zzz");
    EXPECT_TRUE(form.isAdding());
    EXPECT_EQ(form.CurRec, 7);
    EXPECT_FALSE(form.fraSearch->isVisible());
}

TEST_F(Lookup, TheCompleteListPicksByTheRecColumn)
{
    putTown();
    frmCustomer& form = open();
    // The same menu item opens and closes the list; its caption tells which action it takes next.
    EXPECT_TRUE(chooseMenu(form.mnuPrint));
    EXPECT_EQ(form.mnuPrint->text(), "Close Customer List");
    EXPECT_EQ(form.fraCustomersFound->title(), "Complete Customer List");
    EXPECT_TRUE(form.cmdPrintCustomers->isVisible());
    EXPECT_EQ(recColumn(form), QStringList({"1", "2", "3", "4", "5", "6"}));
    // Ann B SMITHERS (record 2) shows with a leading blank for the empty title and without her
    // middle initial.
    EXPECT_EQ(form.fgCustomersFound->model()->index(1, 0).data().toString(), " Ann SMITHERS");
    expectLayoutClean(form);
    expectControlsNamed(form);
    Screenshots shots;
    Screenshots::shoot(form, QStringLiteral("frmCustomer-complete-list"));

    // After sorting by name, the record is read from row 0's Rec cell, so the pick is checked
    // against the sorted row rather than file order.
    form.fgCustomersFound->sortByColumn(0, Qt::AscendingOrder);
    const QModelIndex cell = form.fgCustomersFound->model()->index(0, 0);
    const int record = form.fgCustomersFound->model()->index(0, 4).data().toString().toInt();
    const QRect rect = form.fgCustomersFound->visualRect(cell);
    // A right-button release on the cell picks it: that record loads, the list closes and the menu
    // caption goes back.
    QMouseEvent release(QEvent::MouseButtonRelease, rect.center(),
                        form.fgCustomersFound->viewport()->mapToGlobal(rect.center()),
                        Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(form.fgCustomersFound->viewport(), &release);
    EXPECT_EQ(form.CurRec, record);
    EXPECT_FALSE(form.fraCustomersFound->isVisible());
    EXPECT_EQ(form.mnuPrint->text(), "View Customer List");
}

TEST_F(Lookup, TheListsAndTheGridShowTheTextsAsTheFileHoldsThem)
{
    QList<CustomerRecord> customers = {person("D1", "Zoë", "", "Šimek"),
                                       business("D2", "Acme Heating"),
                                       person("D3", "Jürgen", "K", "Müller")};
    customers[0].Title = QStringLiteral("Ms");
    customers[0].CityAddr3 = QStringLiteral("Zürich");
    customers[1].Tel = QStringLiteral("217-555-0142");
    customers[2].Address1 = QStringLiteral("12 Große Allee");
    putFile(customers);
    frmCustomer& form = open();
    ModelCheck check(form.fgCustomersFound->model());
    const auto grid = [&form] {
        const QAbstractItemModel* model = form.fgCustomersFound->model();
        QList<QStringList> rows;
        for (int r = 0; r < model->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < model->columnCount(); ++c)
                cells.append(model->index(r, c).data().toString());
            rows.append(cells);
        }
        return rows;
    };
    // Fields not set here keep the defaults of personCustomer and business: telephone
    // 217-555-0100, 1 Main Street, Springfield.
    const QStringList zoe = {"Ms Zoë Šimek", "217-555-0100", "1 Main Street", "Zürich", "1"};
    const QStringList acme = {"Acme Heating", "217-555-0142", "1 Main Street", "Springfield", "2"};
    const QStringList jurgen = {" Jürgen Müller", "217-555-0100", "12 Große Allee", "Springfield",
                                "3"};

    QStringList entries, cities;
    QList<int> records;
    for (int i = 0; i < form.cboAccounts->count(); ++i) {
        entries.append(form.cboAccounts->itemText(i));
        records.append(form.cboAccounts->itemData(i).toInt());
    }
    for (int i = 0; i < form.cboCity->count(); ++i)
        cities.append(form.cboCity->itemText(i));
    // Persons are listed as "Last, First MI" and businesses by name, sorted by that text; each
    // entry's data is its record number.
    EXPECT_EQ(entries, QStringList({"Acme Heating", "Müller, Jürgen K", "Šimek, Zoë"}));
    EXPECT_EQ(records, QList<int>({2, 3, 1}));
    EXPECT_EQ(cities, QStringList({"Springfield", "Zürich"}));

    EXPECT_TRUE(chooseMenu(form.mnuPrint));
    EXPECT_EQ(grid(), QList<QStringList>({zoe, acme, jurgen}));
    const QAbstractItemModel* model = form.fgCustomersFound->model();
    QStringList headings;
    for (int c = 0; c < model->columnCount(); ++c)
        headings.append(model->headerData(c, Qt::Horizontal).toString());
    EXPECT_EQ(headings, QStringList({"Customer", "Phone", "Street", "City", "Rec"}));
    for (int c = 0; c < model->columnCount(); ++c) {
        // Only Phone and Rec are centred; the other columns report alignment 0, and no cell is
        // editable.
        const bool centred = c == 1 || c == 4;
        EXPECT_EQ(model->index(0, c).data(Qt::TextAlignmentRole).toInt(),
                  centred ? int(Qt::AlignCenter) : 0)
            << "column " << c;
        EXPECT_FALSE(model->flags(model->index(0, c)) & Qt::ItemIsEditable);
    }

    // A search after the complete list shows its own rows only.
    EXPECT_TRUE(chooseMenu(form.mnuPrint));
    // "m" in the last name hits Šimek and Müller but not the business.
    search(form, 7, QStringLiteral("m"));
    EXPECT_EQ(grid(), QList<QStringList>({zoe, jurgen}));
    // "12 Große Allee" sorts above "1 Main Street" because '2' comes after the blank, so
    // descending order puts Jürgen first.
    form.fgCustomersFound->sortByColumn(2, Qt::DescendingOrder);
    EXPECT_EQ(grid(), QList<QStringList>({jurgen, zoe}));
}

TEST_F(Lookup, TheCompleteListDuringAnAddHasNoBlankRow)
{
    putTown();
    frmCustomer& form = open();
    // The new record counts as the seventh, yet the complete list opened from Command1[3] must
    // show only the six stored.
    EXPECT_TRUE(click(form.cmdNew));
    ASSERT_EQ(form.RecCount, 7);
    EXPECT_TRUE(click(form.Command1[3]));
    EXPECT_EQ(recColumn(form).size(), 6);
}

TEST_F(Lookup, TheAccountListShowsNamesSortedWithTheirRecords)
{
    putTown();
    frmCustomer& form = open();
    QStringList entries;
    for (int i = 0; i < form.cboAccounts->count(); ++i)
        entries.append(form.cboAccounts->itemText(i));
    EXPECT_EQ(entries, QStringList({"Acme Heating", "Fox, Dana", "Goldsmith, Carl", "Gray, Eve",
                                    "Smith, John", "SMITHERS, Ann B"}));
    // Entry 4, "Smith, John", carries record 1; Smith sorts before SMITHERS regardless of case.
    EXPECT_EQ(form.cboAccounts->itemData(4).toInt(), 1);
}

TEST_F(Lookup, TypeAheadCompletesAndBackspaceDoesNot)
{
    putTown();
    frmCustomer& form = open();
    EXPECT_TRUE(click(form.Command1[1]));
    ASSERT_TRUE(form.cboAccounts->isVisible());
    EXPECT_FALSE(form.cboTitle->isVisible());
    // The keys go where a person's go: to the box, which holds the focus.
    QLineEdit* edit = form.cboAccounts->lineEdit();
    // Completion keeps the letters as typed and selects the added rest: "sm" becomes "smith, John"
    // with "ith, John" selected.
    type(form.cboAccounts, QStringLiteral("sm"));
    EXPECT_EQ(edit->text(), "smith, John");
    EXPECT_EQ(edit->selectedText(), "ith, John");
    // Backspace removes only the selection, and the box does not complete again.
    pressKey(form.cboAccounts, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), "sm");
    type(form.cboAccounts, QStringLiteral("ITHE"));
    // "smithe" now begins SMITHERS first, and the typed case stays as it was.
    EXPECT_EQ(edit->text(), "smITHERS, Ann B");

    // Leaving with a text equal to an entry but for case and blanks loads it.
    edit->clear();
    // Case and surrounding blanks are ignored when leaving, so record 6 loads, the list hides and
    // the last-name box shows again.
    type(form.cboAccounts, QStringLiteral("  gray, eve "));
    EXPECT_TRUE(leaveByTab(form.cboAccounts));
    EXPECT_FALSE(form.cboAccounts->isVisible());
    EXPECT_EQ(form.CurRec, 6);
    EXPECT_EQ(form.txtCustomer[10]->text(), "Gray");
    EXPECT_TRUE(form.txtCustomer[10]->isVisible());
}

TEST_F(Lookup, TheCityListHoldsEachCityOnceExactly)
{
    putTown();
    frmCustomer& form = open();
    QStringList cities;
    for (int i = 0; i < form.cboCity->count(); ++i)
        cities.append(form.cboCity->itemText(i));
    EXPECT_EQ(cities, QStringList({"Shelbyville", "Springfield"}));
    // "springfield" differs from "Springfield" only in case, yet after moving on it is added as a
    // separate entry because cities compare exactly.
    form.cboCity->setEditText(QStringLiteral("springfield"));
    EXPECT_TRUE(click(form.cmdNav[2]));
    cities.clear();
    for (int i = 0; i < form.cboCity->count(); ++i)
        cities.append(form.cboCity->itemText(i));
    EXPECT_EQ(cities, QStringList({"Shelbyville", "Springfield", "springfield"}));
}

TEST_F(Lookup, AccentedLettersMatchInEitherLetterCase)
{
    QList<CustomerRecord> customers = {
        person("B1", "Jürgen", "", "MÜLLER"), person("B2", "Anna", "", "Müller"),
        person("B3", "Otto", "", "Mueller"),  person("B4", "Hans", "", "Straßer"),
        person("B5", "Eva", "", "Strasser"),  person("B6", "Zoë", "", "Šimek"),
    };
    putFile(customers);
    frmCustomer& form = open();

    // "müller" hits MÜLLER and Müller but not Mueller.
    search(form, 7, QStringLiteral("müller"));
    EXPECT_EQ(recColumn(form), QStringList({"1", "2"}));
    // ß reads as SS in upper case, so either spelling finds both.
    search(form, 7, QStringLiteral("strasser"));
    EXPECT_EQ(recColumn(form), QStringList({"4", "5"}));
    search(form, 7, QStringLiteral("STRAßER"));
    EXPECT_EQ(recColumn(form), QStringList({"4", "5"}));

    // One hit, so Šimek's record loads without the grid.
    search(form, 7, QStringLiteral("šim"));
    EXPECT_FALSE(form.fraCustomersFound->isVisible());
    EXPECT_EQ(form.CurRec, 6);
}

TEST_F(Lookup, TypeAheadCompletesTheFirstEntryBeginningWithTheText)
{
    putTown();
    frmCustomer& form = open();
    EXPECT_TRUE(click(form.Command1[1]));
    QLineEdit* edit = form.cboAccounts->lineEdit();
    struct Case
    {
        const char* typed;
        const char* shown;
    };
    // Text that begins no entry ("b", "z", "Gz") stays as typed, and so does the complete text of
    // an entry typed in another case.
    for (const Case& c :
         {Case{"a", "acme Heating"}, Case{"G", "Goldsmith, Carl"}, Case{"gr", "gray, Eve"},
          Case{"SMITHE", "SMITHERS, Ann B"}, Case{"smith, john", "smith, john"}, Case{"b", "b"},
          Case{"z", "z"}, Case{"Gz", "Gz"}}) {
        edit->clear();
        type(form.cboAccounts, QString::fromLatin1(c.typed));
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.shown)) << c.typed;
    }
}
