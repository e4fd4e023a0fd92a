#pragma once

#include "foundation/HistoryPurge.h"
#include "platform/Form.h"

#include <QDate>

#include <array>
#include <future>

class Program;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class HistoryGridModel;

// "Account Service and Billing History": the service history and the billing
// history of all accounts or one, over a date range, with the total of the
// billed amounts; and the purge of one account's history or of all of it.
// The two history files belong to sibling programs: this window reads them
// and only ever drops whole records from them.
class frmHistory final : public Form
{
    Q_OBJECT

public:
    explicit frmHistory(Program& program);

    QTableView* fgSHistory = nullptr; // service history
    QTableView* fgHistory = nullptr;  // financial history
    // Label1(3) "Total" and Label1(6) the title of the grid shown; the other
    // captions are plain labels.
    std::array<QLabel*, 7> Label1{};
    QLineEdit* txtAmount = nullptr;

    QGroupBox* fraAccount = nullptr;
    QCheckBox* ckAccount = nullptr;
    QComboBox* cboAccounts = nullptr;

    QGroupBox* fraDates = nullptr;
    std::array<QDateEdit*, 2> DTPicker1{};
    std::array<QPushButton*, 4> cmdIncome{};
    std::array<QPushButton*, 5> cmdHistory{};

    void cmdHistory_Click(int index);
    void cmdIncome_Click(int index);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    QString layoutKey() const override { return QStringLiteral("VorlanCycleInvoicer"); }

private:
    void ckAccount_Click();
    void DTPicker1_Change(int index);

    // False when the account's records could not be purged from both files;
    // the user has been told which file and what became of the other.
    bool PurgeAccountHistory();
    // True when both history files can be read (a missing one can: it holds
    // nothing); otherwise tells the user, under the purge's title, which one
    // cannot, so that neither is purged.
    bool HistoryFilesReadable(const QString& title);
    // What the user is told of a purge that did not complete: `nothing` when
    // no file changed.
    static QString notPurged(const HistoryPurge::Result& result, const QString& nothing);
    void CheckDateRange();
    void SetDefaultRange();
    void LoadAccountList();
    // The account list read since Load, in the box, once.
    void showAccountList();
    // The choices that need an account, enabled when there is one.
    void enableAccountChoices();
    void LoadHistoryGrids();
    void ClearHistoryGrids();

    // Sets a picker from the code, without running its change handling.
    void setPicker(int index, QDate date);

    Program& m_program;
    HistoryGridModel* m_services = nullptr;
    HistoryGridModel* m_bills = nullptr;
    QDate m_startDate;
    QDate m_endDate;
    // The sorted account numbers, being read; shown by the first Activate.
    std::future<QStringList> m_accountList;
};
