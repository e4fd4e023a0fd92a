#pragma once

#include "foundation/SlotOwnership.h"
#include "platform/Form.h"

#include <QDate>

#include <array>

class Program;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;
struct SlipRecord;

// "Service Attention Slip": the record behind a cell of the four-team display
// (a service slip, a meeting or a project record), shown modally, with the
// call to its customer through the dialer.
class frmSlip final : public Form
{
    Q_OBJECT

public:
    explicit frmSlip(Program& program);

    // The day and team the clicked cell belongs to. A slip number or a
    // meeting text recurs on other days and teams (last year's SA45-1, the
    // same customer's meeting with two teams), so the record is looked for on
    // this day and team only, among the records that own the clicked slot
    // (1..12). `day` is what the day's twelve slots show, for telling apart
    // two records that both claim the slot. Set before the window is shown.
    void setShownDay(QDate date, int team, int slot, const SlotOwnership::DayTexts& day = {});

    QLabel* lblServiceSlip = nullptr;
    // The captions "Account Name" .. "Assigned To:".
    std::array<QLabel*, 13> lblSlip{};
    QLabel* lblName = nullptr;
    QLabel* lblStreet = nullptr;
    QLabel* lblApt = nullptr;
    QLabel* lblCity = nullptr;
    QLabel* lblState = nullptr;
    QLabel* lblZip = nullptr;
    QLabel* lblTelephone = nullptr;
    QLabel* lblAccount = nullptr;
    QLabel* lblDate = nullptr;
    QLabel* lblTime = nullptr;
    QLabel* lblDuration = nullptr;
    QLabel* lblProblem = nullptr;
    QLabel* lblAssignTo = nullptr;
    QGroupBox* fraDial = nullptr;
    QToolButton* imgDialer = nullptr;
    QPushButton* cmdAttn = nullptr;

    void LoadPhone();
    void ReadCallSlip();
    void LoadRecData(const QByteArray& record);

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void ClearSlipLabels();
    void cmdAttn_Click();
    void imgDialer_Click();
    // How firmly the record holds the clicked slot (0: not at all).
    int matches(const QByteArray& record) const;
    std::array<QLabel*, 13> valueLabels() const;

    Program& m_program;
    QDate m_date;
    int m_slot = 0;
    int m_team = 0;
    SlotOwnership::DayTexts m_day;
};
