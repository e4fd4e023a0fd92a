#pragma once

#include "platform/Form.h"

#include <array>

class Program;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;
class SimpleCombo;
class TabControl;
class TextBox;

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
    // sub-tabs; Image1(1..4) are the pointer arrows of the two list tabs.
    QPushButton* cmdQuit = nullptr;
    std::array<QToolButton*, 6> Image1{};

    // List position of the assignment last clicked, -1 when none is picked.
    int AssignIdx = -1;
    // Team number of the assignment deleted last.
    int TeamNo = 0;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;

private:
    void buildWindow();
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

    Program& m_program;
};
