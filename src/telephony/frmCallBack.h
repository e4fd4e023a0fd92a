#pragma once

#include "platform/Form.h"

#include <array>

class Program;
class QDateEdit;
class QPushButton;
class QTableWidget;
class QToolButton;

// "Courtesy Calling": the booked service calls of a date range, so the office
// can call its customers ahead of their appointments, and the call itself
// through the dialer. Slips.txt is only read here.
class frmCallBack final : public Form
{
    Q_OBJECT

public:
    explicit frmCallBack(Program& program);

    QTableWidget* fgTomorrow = nullptr;
    QDateEdit* DTStarting = nullptr;
    QDateEdit* DTEnding = nullptr;
    // Only 3 "&Load Grid", 5 "Next Year", 6 "Next Month" and 7 "Next Qtr".
    std::array<QPushButton*, 8> cmdWeekly{};
    QToolButton* Image2 = nullptr;
    QPushButton* cmdTomorrow = nullptr;

protected:
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_QueryUnload(bool& cancel, UnloadMode mode) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cmdTomorrow_Click();
    void cmdWeekly_Click(int index);
    void fgTomorrow_MouseUp(Qt::MouseButton button);
    void Image2_Click();

    void LoadCallBackGrid();
    void ClearCallBackGrid();
    void dialCurrentRow();

    Program& m_program;
    qint64 m_recordCount = 0;
};
