#pragma once

#include "documents/WorkOrderDocuments.h"
#include "platform/Form.h"

#include <array>

class Program;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

// "Create Work Order or Estimate": the papers for a job at the customer chosen
// in the customer window. A heading, a narrative (or a stored template), a
// list of parts and services with their unit prices, and the printed work
// order, parts-and-services list and completion summary report.
class frmWorkOrder final : public Form
{
    Q_OBJECT

public:
    explicit frmWorkOrder(Program& program);

    enum Button
    {
        Menu = 0,
        PrintDocuments = 1,
        HideAccount = 2,
        ClearAll = 3,
        AddService = 4,
        AddItem = 5,
        SaveTemplate = 6,
        ClearNarrative = 7,
        LoadTemplate = 8,
        SelectAllItems = 9,
        SelectAllServices = 10,
    };

    QComboBox* cboHeading = nullptr;
    QPlainTextEdit* txtWONarrative = nullptr;
    QListWidget* lstItems = nullptr;
    QListWidget* lstServices = nullptr;
    // 0 the services' prices, 1 the items'.
    std::array<QComboBox*, 2> cboPrices{};
    QListWidget* lstItemsList = nullptr;
    QListWidget* lstServicesList = nullptr;
    std::array<QListWidget*, 2> lstPrices{};
    std::array<QPushButton*, 11> cmdWO{};
    QCheckBox* ckCompletion = nullptr;
    QGroupBox* fraAccount = nullptr;
    std::array<QLabel*, 8> lblAccount{};
    QAction* mnuAccount = nullptr;

    void cmdWO_Click(int index);
    void mnuAccount_Click();

    // The chosen customer's display name as the customer window shows it
    // (its AcctName), handed over before this window is shown: the account
    // frame and every printed name line carry it.
    void setAcctName(const QString& acctName) { m_acctName = acctName; }

    // The documents as "Print Documents" would print them now.
    WorkOrderDocument documentOnScreen() const;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    QString layoutKey() const override { return QStringLiteral("Tarvenstock"); }

private:
    // The window's parts, made in tab order.
    void buildButtons();
    QVBoxLayout* buildNarrativeColumn();
    void buildAccountFrame(QVBoxLayout* left);
    QVBoxLayout* buildCatalogueColumn();
    QVBoxLayout* buildPartsColumn();
    QHBoxLayout* buildPrintRow();
    void buildMenu(QVBoxLayout* page);

    void LoadItemLists();
    void ClearItemChoices();
    void ClearServiceChoices();
    void ClearPartsList();
    void AddChosen(QListWidget* source, QComboBox* prices, QListWidget* chosen,
                   QListWidget* chosenPrices);
    void SelectAll(QListWidget* source, QComboBox* prices, QListWidget* chosen,
                   QListWidget* chosenPrices);
    bool SaveNarrativeTemplate();
    void LoadNarrativeTemplate();
    bool SaveNarrativeTemp();
    void PrintWorkOrderJob();
    void ShowAccount();

    Program& m_program;
    QString m_acctName;
};
