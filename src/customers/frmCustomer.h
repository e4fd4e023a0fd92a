#pragma once

#include "platform/Form.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <utility>

class Program;
enum class ScreenMode;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QKeyEvent;
class QLineEdit;
class QLabel;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
struct CustomerRecord;
class QTableView;
class QToolButton;
class TextBox;

// The customer file's window and the customer picker of the program. The menu
// opens it for a routine (gScreenMode ServiceSlip, Meeting, Contract,
// WorkOrder; the recurring events for RecurringEvents); the user finds or adds a customer, and
// "&Select this Account Start Routine" stores it, publishes it in the selected-customer strings and
// hands over to the routine's window. Start-up loads it hidden; it stays loaded for the whole run
// and hides itself when it hands over or returns to the menu.
//
// The three customer files (CustomerData.txt, ContractInfo.txt, CycleInfo.txt)
// are kept parallel: an add writes the new customer's record in all three,
// every delete compacts all three. A store of a customer on file writes only
// its customer record: its contract and cycle records belong to the sibling
// programs.
//
// Controls are public: they are the window's surface, driven by tests as a
// person would use them, and other windows read the boxes after a hand-over.
class frmCustomer : public Form
{
    Q_OBJECT

public:
    explicit frmCustomer(Program& program);
    ~frmCustomer() override;

    // The window a routine continues in after "&Select this Account Start
    // Routine", by gScreenMode; nullptr sends the user back to the menu.
    Form* handOverWindow(ScreenMode mode);

    // Public state read by other windows.
    QString AcctName;      // the account's display name
    bool USAddress = true; // the address style, decided at every activation
    int CurRec = 1;        // the customer on screen
    int RecCount = 0;      // customers in the file, one being added included
    bool RecordOK = false; // the last StoreCustomer accepted the screen

    // The customer on screen into the selected-customer strings gSel...
    void SaveCustomer();

    // Record operations.
    void SetBillingDefaults();
    void ResetBillingDefaults();
    void BuildContractInfo(int lowest);
    void BuildCycleInfo(int unused);
    void StoreCustomer();
    void LoadCustomer();
    void NewCustomer();
    void ClearCustomerBoxes();
    void GetContractRecord();
    void GetCycleRecord();
    bool IsDuplicateAcct(const QString& acctNo);
    bool CheckPhoneFormat();
    void SetAccountType(const QString& type);
    void EnableNavButtons(bool enabled);
    void EnableLocateButtons(bool enabled);
    void LoadStatesList();

    // Handlers, as the user's clicks and keys run them.
    void cmdAcctType_Click();
    void cmdSame_Click();
    void cmdNav_Click(int index);
    void cmdNew_Click();
    void mnuAdd_Click();
    void mnuDelete_Click();
    void cmdCustomer_Click(int index);
    void cmdExit_Click();
    void imgDialer_Click();
    void txtCustomer_LostFocus(int index);

    // The lookup: the search by criteria, the results grid, the complete
    // list, the account list with type-ahead and the city list.
    void FillAccountAndCityLists();
    void AddCityIfNew(const QString& city);
    void SearchCustomers(int mode, const QString& text);
    // Replaces the results grid's rows with these records, from the first
    // row: their numbers, and their bytes back to back, CustomerRecord::kLength
    // each.
    void AddFoundRows(const QList<int>& records, const QByteArray& bytes);
    void ShowCompleteList();
    void Command1_Click(int index);
    void optSearch_Click(int index);
    void cmdStartSearch_Click();
    void cmdClearSearch_Click();
    void cmdHideSearch_Click();
    void cmdRetry_Click();
    void fgCustomersFound_MouseUp(int row);
    void mnuPrint_Click();
    void cboAccounts_Click(int index);
    void cboAccounts_Change(const QString& text);
    void cboAccounts_KeyDown(int key);
    void cboAccounts_LostFocus();

    // The customer list printout: "&Print" of the complete list prints the
    // whole customer file as "Account Information".
    void cmdPrintCustomers_Click();

    bool isAdding() const { return m_adding; }

    // Controls. txtCustomer has no box 4.
    std::array<TextBox*, 12> txtCustomer{};
    TextBox* txtAdd3 = nullptr;
    TextBox* txtAdd4 = nullptr;
    QComboBox* cboTitle = nullptr;
    QComboBox* cboAccounts = nullptr;
    QComboBox* cboCity = nullptr;
    QComboBox* cboStates = nullptr;
    QLabel* lbLType = nullptr;
    QPushButton* cmdAcctType = nullptr;
    QPushButton* cmdSame = nullptr;
    QFrame* fraUSAddress = nullptr;
    QFrame* fraIntAddress = nullptr;
    QToolButton* imgDialer = nullptr;
    QLabel* lblCall = nullptr;
    std::array<QPushButton*, 7> cmdNav{};
    std::array<QPushButton*, 4> Command1{};
    std::array<QPushButton*, 2> cmdCustomer{};
    QPushButton* cmdNew = nullptr;
    QPushButton* cmdExit = nullptr;
    QMenuBar* menuBar = nullptr;
    QMenu* mnuFiles = nullptr;
    QAction* mnuAdd = nullptr;
    QAction* mnuDelete = nullptr;
    QAction* mnuPrint = nullptr;
    QAction* mnuAux = nullptr;
    QTableView* fgCustomersFound = nullptr;
    QGroupBox* fraSearch = nullptr;
    QGroupBox* fraCustomersFound = nullptr;
    QGroupBox* fraAux = nullptr;
    std::array<QRadioButton*, 9> optSearch{};
    TextBox* txtSearchfor = nullptr;
    QPushButton* cmdStartSearch = nullptr;
    QPushButton* cmdClearSearch = nullptr;
    QPushButton* cmdHideSearch = nullptr;
    QPushButton* cmdRetry = nullptr;
    QPushButton* cmdPrintCustomers = nullptr;

    // The labels beside the boxes, by the box they name.
    QLabel* lblAcctNo = nullptr;
    QLabel* lblName = nullptr;

    // ---- The data screen (fraAux, frmCustomerAux.cpp) -----------------------
    // Six free-text data boxes per account under six headings shared by all
    // accounts: the headings in AuxHeadings.txt, each box in
    // AuxFiles/<account>/AuxFile<i>/Data.txt.
    void LoadAuxHeadings();
    void LoadAuxData();
    // False (and a message shown) when nothing or not every box was written.
    bool SaveAuxData();
    void ClearAuxBoxes();
    void ShowAccountAndAux();
    void SetAuxAccountLabel();
    void mnuAux_Click();
    void cmdSaveAux_Click(int index);
    void txtAux_DblClick(int index);
    void lblClear_Click(int index);

    std::array<QLineEdit*, 6> txtHeading{};
    std::array<QPlainTextEdit*, 6> txtAux{};
    // Pressable from the keyboard as well as clicked.
    std::array<QPushButton*, 6> lblClear{};
    QLabel* lblAccount = nullptr;
    QCheckBox* ckSaveAux = nullptr;
    // Indexes 0, 2 to 8 are used, as their handler's cases.
    std::array<QPushButton*, 9> cmdSaveAux{};
    QFrame* fraBig = nullptr;
    QLabel* lblEditing = nullptr;
    QPlainTextEdit* txtBig = nullptr;

private:
    void buildAuxScreen(QWidget* customerBoard);
    QWidget* buildAuxBoxes();
    void showAuxScreen(bool shown);
    void saveAuxHeadings();
    QWidget* m_auxBoard = nullptr;        // the customer boxes the data screen covers
    QStackedWidget* m_auxPages = nullptr; // the data screen, or the large editor
    int m_bigBox = 0;                     // the data box open in the large editor
    // Data boxes whose file could not be read: a save leaves those files alone
    // while their box stays empty.
    std::array<bool, 6> m_auxUnread{};
    // ---- end of the data screen ---------------------------------------------

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildWindow();
    QWidget* buildAccountArea();
    QWidget* buildAddressArea();
    QWidget* buildPhoneArea();
    QWidget* buildNavigateArea();
    QWidget* buildLocateArea();
    QWidget* buildActionsArea();
    void buildMenus();
    void paintControls();
    QWidget* buildSearchFrame();
    QWidget* buildResultsFrame();
    void wireAccountList();

    // The box texts into gCustomer by the address style.
    void screenToCustomer();
    void setTypeLabel(bool business);
    void enableRecordMenus(bool enabled);
    void showUnreadableFile();
    void completePartialCustomer();
    void endAdd();
    void returnToMenu();
    // The account number is refused (message shown, box focused) when it is
    // not safe as a folder name or names another customer.
    bool acctNoRefused(const QString& acctNo);
    void refuseDuplicateAcct();
    bool writeRecordFiles();
    // Another program moved the customer on screen: says so and shows the
    // file as it is now.
    void customerMoved();
    // Another program has changed the customer on screen since it was
    // shown: says so and shows the stored one.
    void customerChanged();
    // Says so, and answers true, while the customer file could not be read
    // at the last activation: nothing may be shown from it or written to it.
    bool customerFileUnreadable();
    // Every way of showing another customer without storing the one on
    // screen comes here: while an add is under way the pick is refused, so
    // the customer being added is stored or cancelled first.
    bool loadPicked(int record);
    // The account list, the search and the results frames closed over the
    // customer boxes.
    void closeLookupFrames();
    // What the account and city lists show of each customer, in file order.
    struct ListedNames
    {
        QStringList accounts;
        QStringList cities;
    };
    // The lists from the customers read by the caller.
    void fillLists(const ListedNames& names);
    // What the lists show of every customer of the file; nothing when the
    // file is there but cannot be read.
    std::optional<ListedNames> readListedCustomers();

    // The frames over the customer boxes: the results, else the search, else
    // the boxes themselves.
    void showFrames();
    void setSearchShown(bool shown);
    void setResultsShown(bool shown);
    void setAccountListShown(bool shown);
    // The record number in the Rec column of a grid row; 0 when none.
    int recordInRow(int row) const;
    // The first entry of the account list that begins with a text, ignoring
    // letter case, or -1: the combo box's own prefix search, answered by a
    // binary search while the list is in its sorted order.
    int findAccountEntry(const QString& text);

    Program& m_program;
    bool m_adding = false;
    // The account number of the record on screen as the file holds it; a
    // number the user typed or changed differs from it.
    QString m_storedAcctNo;
    // The customer on screen was read from the file (or stored there): a
    // store writes it in place. Otherwise a store adds it after the last.
    bool m_onFile = false;
    // The customer record as it was read from the file (or stored there)
    // for the screen: a store writes nothing over a record that another
    // program has changed since.
    QByteArray m_loadedCustomer;
    // The account box was emptied by a refused duplicate and not typed in since.
    bool m_acctRefused = false;
    bool m_fileUnreadable = false;
    QStackedWidget* m_leftStack = nullptr;
    QWidget* m_customerPage = nullptr;
    bool m_searchShown = false;
    bool m_resultsShown = false;
    bool m_skipTypeAhead = false;
    // The account list's entries in its order, kept for the type-ahead;
    // any change of the list's items drops them until the next search.
    QStringList m_accountEntries;
    bool m_accountEntriesKept = false;
    bool m_accountEntriesSorted = false;
};
