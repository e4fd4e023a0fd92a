#pragma once

#include "platform/Form.h"

#include <QString>

#include <array>

class Program;
class QDateEdit;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;
class UpDown;

// "Work Schedules": one day of four teams side by side, read-only, for a
// group of four teams and a date. A click on a booked cell shows the record
// behind it in the slip view.
class frmDisplay final : public Form
{
    Q_OBJECT

public:
    explicit frmDisplay(Program& program);

    QListWidget* lstTeams = nullptr;
    QDateEdit* DTPicker1 = nullptr;
    UpDown* UpDown1 = nullptr;
    // 1..4; element 0 unused.
    std::array<QTableWidget*, 5> fgHours{};
    // 1..4 the team names above the grids; 5, 7 and 9 the instruction.
    std::array<QLabel*, 10> lblTeam{};
    QPushButton* cmdSchedule = nullptr;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;

private:
    void cmdSchedule_Click();
    void lstTeams_Click();
    void DTPicker1_Change();
    void UpDown1_DownClick();
    void UpDown1_UpClick();
    void fgHours_Click(int grid, int row);

    void LabelHourRows();
    void InitTeamDisplay();
    void LoadTeamGroups();
    void ShowTeamGroup();
    void ClearScheduleGrids();
    void ShowTeamDay(int team);
    void FillTeamGrid(int team, const std::array<QString, 12>& slots);

    void setPickerDate(const QDate& date);
    void nameGrids();

    Program& m_program;
    int GroupLast = 0;
};
