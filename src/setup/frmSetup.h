#pragma once

#include "platform/Form.h"

#include <QList>
#include <QString>

#include <array>

namespace ChangeJournal {
struct Guarded;
}

class Program;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QToolButton;
class SimpleCombo;
class TabControl;
class TextBox;
class UpDown;

// The business setup window: company data, teams, problem descriptions and
// the program's options, saved together by "&Save Settings and Return to
// Menu". Start-up loads it hidden; it stays loaded for the whole run.
//
// The settings themselves live in the program's Configuration, which every
// other window reads. This window shows them and writes each edit straight
// through, so the Configuration is always what the controls show. Values
// flow one way per direction:
// - Configuration -> controls in the show...() functions, called after every
//   routine that changes the Configuration (loaders, reloads);
// - controls -> Configuration in the user's handlers (clicked, textChanged).
// Setting a control from code never runs a user handler (check boxes and
// option buttons answer `clicked`, which code does not fire), so any side
// effect of a value is applied by the code that sets it.
//
// Controls are public: they are the window's surface, driven by tests as a
// person would use them.
class frmSetup : public Form
{
    Q_OBJECT

public:
    explicit frmSetup(Program& program);

    // Makes the folder of team n in the current year's schedule tree when it
    // is missing. False when it cannot be made.
    bool MakeFolder(int n);

    // Business boxes 0 to 7 from the stored business data, and the address
    // style decided from it.
    void ShowBusinessData();
    // Tabs 5 and 7 shown for the invoice style that uses them.
    void ShowInvoiceTabs();

    // The year of the schedule tree the setup works on (gYear).
    QString scheduleYear() const;

    // The main tabs, by index.
    enum Tab
    {
        TabBusiness = 0,
        TabAssignments = 1,
        TabProblems = 2,
        TabOperations = 3,
        TabHelp = 4,
        TabRepair = 5,
        TabLogo = 6,
        TabServiceOrder = 7,
    };
    enum SubTab
    {
        SubWorkDays = 0,
        SubPhone = 1,
        SubPrinting = 2,
        SubScheduling = 3,
    };
    static constexpr int kMaxAssignments = 30;

    TabControl* tabSetup = nullptr;

    // Business Info.
    std::array<TextBox*, 9> txtBusiness{};
    std::array<QLabel*, 6> lblAddress{};
    QLabel* lblPostal = nullptr;
    QPushButton* cmdAddress = nullptr;
    QToolButton* Image4 = nullptr; // clear the business data
    QToolButton* Image5 = nullptr; // reload it from the file

    // Assignments. cmdChange(1..3) are the colour and font buttons of the
    // Printing sub-tab.
    SimpleCombo* cboAssignments = nullptr;
    QPushButton* cmdSave = nullptr;
    std::array<QPushButton*, 4> cmdChange{};
    QPushButton* cmdDelete = nullptr;

    // Problem Descriptions.
    SimpleCombo* cboProblems = nullptr;
    QPushButton* cmdSavePC = nullptr;
    QPushButton* cmdDeletePC = nullptr;

    // Operations and its sub-tabs.
    TabControl* tabSub = nullptr;
    QCheckBox* ckAlarms = nullptr;
    QCheckBox* ckPrompts = nullptr;
    QCheckBox* ckPhone = nullptr;
    QCheckBox* ckCallerID = nullptr;
    QLabel* lblCallID = nullptr;
    TextBox* txtModemPort = nullptr; // takes only 1 to 16
    std::array<QRadioButton*, 3> optServiceInvoice{};
    QCheckBox* ckSlipStyle = nullptr;
    QGroupBox* fraSlipNo = nullptr;
    TextBox* txtNextSlip = nullptr;

    // Help.
    QFrame* fraHelp1 = nullptr;
    QFrame* fraHelp2 = nullptr;
    std::array<QPushButton*, 2> cmdHelp{};

    // Below the tabs. Image1(0) advances the main tabs, Image1(5) the
    // sub-tabs. Image1(1..4), the pointer arrows of the two list tabs, only
    // show where to look: pictures, in Image1Pointer at the same index
    // (Image1 holds no button there).
    QPushButton* cmdQuit = nullptr;
    std::array<QToolButton*, 6> Image1{};
    std::array<QLabel*, 6> Image1Pointer{};

    // List position of the assignment last clicked, -1 when none is picked.
    int AssignIdx = -1;
    // Team number of the assignment deleted last.
    int TeamNo = 0;

    // ---- Item and service lists, printing, logo, work days and slip numbers
    // (frmSetupItems.cpp, frmSetupOptions.cpp) ----

    // The Repair tab holds this many preset items: one per row of the
    // Repair invoice's item table.
    static constexpr int kMaxRepairPresets = 13;

    // Repair Invoices: the inventoried items to pick from, the entry boxes,
    // the presets as two parallel lists, the spinner that moves an entry, and
    // Add, Save Modified, Delete, Clear, Reload and Toggle Help.
    QListWidget* lstRItems = nullptr;
    TextBox* txtInvoiceItem = nullptr;
    TextBox* txtInvoiceItemCost = nullptr;
    QListWidget* lstInvoiceItems = nullptr;
    QListWidget* lstInvoiceItemsCost = nullptr;
    UpDown* UpDown1 = nullptr;
    std::array<QPushButton*, 6> cmdRInvoice{};
    QGroupBox* fraHelp = nullptr;

    // Service Order/Invoice: the selection lists with Create, and the frame
    // of the presets made from them with Rebuild, shown instead of the
    // selection while presets exist.
    QListWidget* lstServices = nullptr;
    QListWidget* lstItems = nullptr;
    QWidget* fraSelection = nullptr;
    QGroupBox* fraSelectedItems = nullptr;
    QListWidget* lstCurrentServices = nullptr;
    QListWidget* lstCurrentItems = nullptr;
    std::array<QPushButton*, 2> cmdServiceOrder{};

    // Operations: Work Days.
    QGroupBox* fraStartTime = nullptr;
    QRadioButton* ck8 = nullptr;
    QRadioButton* ck7 = nullptr;
    QGroupBox* fraWDOptions = nullptr;
    QRadioButton* optMF = nullptr;
    QRadioButton* optMS = nullptr;
    QRadioButton* optSF = nullptr;
    QRadioButton* optSS = nullptr;
    QGroupBox* Frame1 = nullptr;

    // Operations: Printing. cmdChange(1) and (2) choose the colours, (3) the
    // printer font.
    QCheckBox* ckColor = nullptr;
    QLineEdit* txtBorders = nullptr;
    QLineEdit* txtData = nullptr;
    QLabel* lblFont = nullptr;
    QComboBox* cboCopies = nullptr;
    QCheckBox* ckSize = nullptr;

    // Operations: Scheduling. Clear, Reset and Reload of the next number.
    std::array<QPushButton*, 3> cmdServiceSlip{};

    // LOGO: the picture as chosen, its printed size with the two spinners,
    // and Find (0), Store (1), Clear (2) and Print Sample (5).
    QLabel* Image2 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLabel* Image3 = nullptr;
    UpDown* UpDown3 = nullptr; // width
    UpDown* UpDown2 = nullptr; // height
    std::array<QPushButton*, 6> cmdLogo{};

    // The lists of the Repair and Service Order tabs from the item catalogue.
    void showItemLists();
    // The option pages and the logo from the configuration.
    void showOptionPages();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;

private:
    // A label that wraps its text, as the help and hint texts of every page
    // use.
    static QLabel* wrappedLabel(const QString& text, QWidget* parent = nullptr);
    // Names the two arrows of a spinner by what each does.
    static void nameArrows(UpDown* spinner, const QString& up, const QString& down);

    void buildWindow();
    // Gives each control the name it goes by in this window, so desktop test
    // tools and the layout checks can tell them apart.
    void nameObjects();
    QWidget* buildBusinessTab();
    QWidget* buildAssignmentsTab();
    QWidget* buildProblemsTab();
    QWidget* buildOperationsTab();
    QWidget* buildHelpTab();

    // Configuration -> controls.
    void showConfiguration();
    void showBusinessBoxes();
    void showAddressStyle();
    void showLists();
    // Finishes a change of the files left pending (a team delete a failed
    // write stopped) before the team list is read or written, and shows the
    // lists as the files now have them. False while one still guards what
    // is about to be written (`touches`): nothing may be written.
    bool settled(const ChangeJournal::Guarded& touches);
    void showOptions();

    // Handlers.
    void tabSetup_Click(int index);
    void Image1_Click(int index);
    void cmdHelp_Click(int index);
    void optServiceInvoice_Click(int index);
    void cmdQuit_Click();

    void txtBusiness_Change(int index);
    void cmdAddress_Click();
    void Image4_Click();
    void Image5_Click();

    void cmdSave_Click();
    void cboAssignments_Click(int index);
    void cmdChange_Click(int index);
    void cmdDelete_Click();
    bool DeleteTeamFolder();

    void cmdSavePC_Click();
    void cmdDeletePC_Click();

    void ckAlarms_Click();
    void ckPrompts_Click();
    void ckPhone_Click();
    void ckCallerID_Click();
    void txtModemPort_LostFocus();
    void ckSlipStyle_Click();
    void txtNextSlip_Change();
    void ShowSlipNoError();

    // Helpers of the handlers.
    void goToTab(int index);
    bool telephoneIsValid() const;
    void reportNotSaved(const QString& what);
    // Add's refusal of an empty or blank assignment name, which Change shares;
    // true when refused.
    bool refusedBlankName(const QString& name);

    Program& m_program;

    // ---- Item and service lists, printing, logo, work days and slip numbers
    // (frmSetupItems.cpp, frmSetupOptions.cpp) ----

    QWidget* buildRepairTab();
    QWidget* buildServiceOrderTab();
    QWidget* buildLogoTab();
    QWidget* buildWorkDaysPage();
    QWidget* buildPhonePage();
    QWidget* buildPrintingPage();
    QWidget* buildSchedulingPage();

    // Repair Invoices.
    void lstRItems_Click(int index);
    void txtInvoiceItem_Click();
    void txtInvoiceItem_KeyDown();
    void txtInvoiceItem_KeyUp();
    void txtInvoiceItemCost_GotFocus();
    void lstInvoiceItems_Click(int index);
    void cmdRInvoice_Click(int index);
    void UpDown1_DownClick();
    void UpDown1_UpClick();
    void AddInvoiceItem();
    void SaveModifiedInvoiceItem();
    void DeleteInvoiceItem();
    void ClearInvoiceItems();
    void showInvoiceItems();
    void resetInvoiceItemButtons();
    int selectedInvoiceItem() const;
    void moveInvoiceItem(int from, int to);
    void showInvoiceListFull();

    // Service Order/Invoice.
    void lstServices_Click();
    void lstItems_Click();
    void ShowMaxSelections();
    void cmdServiceOrder_Click(int index);
    void showSelectedItems();
    // Keeps a list within the invoice's limit; selected holds the rows chosen
    // before the change.
    void limitSelection(QListWidget* list, QList<int>& selected);

    // Work days, phone, printing, scheduling.
    void ck7_Click();
    void ck8_Click();
    void optMF_Click();
    void optMS_Click();
    void optSF_Click();
    void optSS_Click();
    void setWorkWeek(int days);
    void ckColor_Click();
    void cmdChangePrinting_Click(int index);
    void cboCopies_Change();
    void ckSize_Click();
    void cmdServiceSlip_Click(int index);

    // LOGO.
    void cmdLogo_Click(int index);
    void FindLogo();
    void StoreLogo();
    void ClearLogo();
    void PrintLogoSample();
    void UpDown3_DownClick();
    void UpDown3_UpClick();
    void UpDown2_UpClick();
    void UpDown2_DownClick();
    void showLogo();

    // The rows of lstServices and lstItems selected before the latest change.
    QList<int> m_selectedServices;
    QList<int> m_selectedItems;
    // The Repair preset last clicked, -1 when none is (after a move too).
    int m_invoiceItemIdx = -1;
    // The picture file Find chose in this run; Store writes it.
    QString m_foundLogo;
};
