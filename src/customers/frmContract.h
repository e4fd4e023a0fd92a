#pragma once

#include "foundation/RichText.h"
#include "platform/Form.h"

#include <QDate>
#include <QString>

#include <optional>

class Program;
class QAction;
class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

// The customer a contract is written for, as the customer window handed it
// over: its boxes and AcctName at the moment the user chose the customer.
struct ContractCustomer
{
    QString acctNo;    // txtCustomer(0)
    QString acctName;  // AcctName: the full name of an individual, or the business name
    QString address1;  // txtCustomer(2)
    QString address2;  // txtCustomer(3)
    QString city;      // cboCity
    QString state;     // cboStates
    QString zip;       // txtCustomer(5)
    QString address3;  // txtAdd3, international style
    QString address4;  // txtAdd4, international style
    QString telephone; // txtCustomer(6)
    bool usAddress = true;
};

// "Contract Creation Form": writes a service contract for one customer from
// the installed RTF template, saved as "Contract - <account>.rtf" in the
// contracts folder, for the user to open and print in a word processor.
class frmContract final : public Form
{
    Q_OBJECT

public:
    explicit frmContract(Program& program);

    // The hand-over from the customer window, set before the window is shown.
    void setCustomer(const ContractCustomer& customer) { m_customer = customer; }
    const ContractCustomer& customer() const { return m_customer; }

    // The document as it stands (template loaded, or contract written).
    const RichText& document() const { return m_body; }

    // The contract file of an account (relative to the program folder), or
    // nothing when the account number cannot name a file.
    static std::optional<QString> ContractFileName(const QString& acctNo);
    // The termination date text for a duration index of cboDuration (-1 or
    // beyond the list: typed by the user) from the commencement date.
    static QString TerminationText(int durationIndex, QDate commencing);

    QLabel* lblCustomerName = nullptr;
    QLabel* lblCustomerTel = nullptr;
    QPlainTextEdit* txtCustomerInfo = nullptr;
    QPlainTextEdit* txtContractor = nullptr;
    QPushButton* cmdGeneric = nullptr;
    QPushButton* cmdAddServicetoBody = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* cmdMenu = nullptr;
    QGroupBox* fraServices = nullptr;
    QComboBox* cboServices = nullptr;
    QComboBox* cboPrices = nullptr;
    QGroupBox* fraManual = nullptr;
    QPlainTextEdit* txtService = nullptr;
    QLineEdit* txtPrice = nullptr;
    QListWidget* lstFrequency = nullptr;
    QCalendarWidget* Calendar1 = nullptr;
    QComboBox* cboDuration = nullptr;
    QCheckBox* ckRenew = nullptr;
    QPlainTextEdit* txtBody = nullptr;
    QAction* mnuServices = nullptr;
    QAction* mnuManual = nullptr;

    void cmdGeneric_Click();
    void cmdAddServicetoBody_Click();
    void Command2_Click();
    void cmdMenu_Click();
    void mnuServices_Click();
    void mnuManual_Click();
    void Calendar1_Click();
    void cboServices_Click();
    void cboPrices_Click();
    void txtPrice_KeyDown();
    void txtPrice_LostFocus();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The window's parts, made in tab order.
    void buildMenu(QVBoxLayout* outer);
    void buildCustomer(QVBoxLayout* steps);
    void buildServiceSteps(QVBoxLayout* steps);
    void buildTermSteps(QVBoxLayout* steps);
    void buildDocument(QVBoxLayout* right);
    void connectButtons();

    void LoadServices();
    void showBody();
    void backToMenu();
    bool servicesShown() const;

    Program& m_program;
    ContractCustomer m_customer;
    RichText m_body;
    bool m_servicesShown = false;
};
