#pragma once

#include "platform/Form.h"
#include "scheduling/SlipSummary.h"

#include <array>
#include <vector>

class Program;
class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class SlipSummaryModel;

// "Service Attention Record Summary": finds a booked Service Attention or
// meeting again (a summary grid by date, a search by account or slip number,
// a walk through every record of one file), shows it, and deletes it, marks
// it completed or hands it to the board to be booked again.
class frmCallRecord final : public Form
{
    Q_OBJECT

public:
    explicit frmCallRecord(Program& program);
    ~frmCallRecord() override;

    // "For": 0 service slips (Slips.txt), 1 meetings (Meetings.txt).
    std::array<QRadioButton*, 2> optSearchfor{};
    // "By": 0 all records, 1 account number, 2 confirmation number.
    std::array<QRadioButton*, 3> optSearchby{};
    QGroupBox* fraSearcfor = nullptr;
    QGroupBox* fraSearchby = nullptr;
    QGroupBox* fraSearch = nullptr;
    QLineEdit* txtTelNo = nullptr;
    QLineEdit* txtConfNo = nullptr;
    QLabel* lblAccountNo = nullptr;      // Label2(16)
    QLabel* lblConfirmationNo = nullptr; // Label2(17)

    QPushButton* cmdSearch = nullptr;
    QPushButton* cmdContinue = nullptr;
    QPushButton* cmdReschedule = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdCompleted = nullptr;
    QPushButton* cmdExit = nullptr;

    QLineEdit* txtAcctNo = nullptr;
    QLineEdit* txtName = nullptr;
    QLineEdit* txtStreet = nullptr;
    QLineEdit* txtApt = nullptr;
    QLineEdit* txtCity = nullptr;
    QLineEdit* txtSt = nullptr;
    QLineEdit* txtZip = nullptr;
    QLineEdit* txtTel = nullptr;
    QLineEdit* txtDay = nullptr;
    QLineEdit* txtDate = nullptr;
    QLineEdit* txtTime = nullptr;
    QLineEdit* txtDuration = nullptr;
    QLineEdit* txtReference = nullptr;
    QLineEdit* txtStatus = nullptr;
    QLineEdit* txtForm = nullptr;
    QLineEdit* txtAmount = nullptr;

    QGroupBox* fraDetails = nullptr;
    QGroupBox* fraSummary = nullptr;
    QTableView* fgSummary = nullptr;
    QPushButton* cmdHide = nullptr;
    QAction* mnuView = nullptr;

    // Public procedures of the window.
    void ReadCallSlip();
    void ReadSequentually();
    void LoadRecData();
    void ClearForm();
    // False when nothing was removed.
    bool DeleteCallRec(bool completed);

    void cmdSearch_Click();
    void cmdContinue_Click();
    void cmdCancel_Click();
    void cmdCompleted_Click();
    void cmdReschedule_Click();
    void cmdExit_Click();
    void cmdHide_Click();
    void mnuView_Click();
    void optSearchby_Click(int index);
    void optSearchfor_Click(int index);
    void fgSummary_Click(int row);

    // The file the search, walk and deletion work on: 1 Slips.txt, 2 Meetings.txt.
    int fileKind() const { return m_fileKind; }
    // The number of data rows in the summary grid.
    int summaryRows() const;
    // The text of a summary cell (data rows from 0).
    QString summaryText(int row, int column) const;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;

private:
    // The window's parts, made in tab order.
    void buildSearchFrames();
    void buildButtons();
    void buildDetails();
    void buildSummaryFrame();
    void placeParts();

    void BuildSummaryGrid();
    bool FindGridSlip(int row, QDate today);
    // Shows a record read from the file: its bytes, file and number; whether
    // it may still be changed is judged against today.
    void ShowRecord(const QByteArray& record, int file, qint64 recordNo, QDate today);
    void LoadRecData(QDate today);
    void selectSearchFor(int index);
    void clearSearchFor(int index);
    void setRecordButtons(bool enabled);
    void setSummaryShown(bool shown);

    Program& m_program;
    SlipSummaryModel* m_model = nullptr;
    int m_fileKind = 0;
    int m_found = 0;
    qint64 m_walkIndex = 0;
    QString m_shownEventType;
    bool m_completionProgram = false;
    // The record on display, as stored, and where it came from.
    QByteArray m_shownRecord;
    int m_shownFile = -1;
    qint64 m_shownRecordNo = 0;
};
