#pragma once

#include "platform/Form.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>

class Program;
class QAction;
class QCalendarWidget;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QVBoxLayout;
class UpDown;

// "Holiday and Vacation Days": reserves a run of work days of one team or of
// every team with a reason, so that nothing can be booked on them, or
// restores such days; and lists the blocked days of every team in a range.
// A blocked day is a team-day file whose twelve slots all hold the reason.
class frmBlock final : public Form
{
    Q_OBJECT

public:
    explicit frmBlock(Program& program);

    // The four reasons a day can be blocked for, in list order.
    static const QStringList& Reasons();

    std::array<QRadioButton*, 2> optAction{};
    QListWidget* lstAssignto = nullptr;
    QCalendarWidget* Calender = nullptr;
    QGroupBox* fraHours = nullptr;
    QLineEdit* txtTimeReq = nullptr;
    UpDown* sldTimeReq = nullptr;
    QComboBox* lstReason = nullptr;
    QPushButton* CmdAccept = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdExit = nullptr;
    QGroupBox* fraInstructions = nullptr;
    QGroupBox* fraBlockedDays = nullptr;
    QDateEdit* DTStartSearch = nullptr;
    QDateEdit* DTEndSearch = nullptr;
    QPushButton* cmdSearch = nullptr;
    QPushButton* cmdHideGrid = nullptr;
    QPushButton* cmdClearGrid = nullptr;
    QTableWidget* FGBlocked = nullptr;
    QAction* mnuBlocked = nullptr;

    int dayCount() const { return m_dayCount; }
    void setDayCount(int count);

    void Initform();
    void CmdAccept_Click();
    void cmdCancel_Click();
    void cmdExit_Click();
    void Calender_DateClick();
    void optAction_Click(int index);
    void txtTimeReq_Click();
    void mnuBlocked_Click();
    void cmdSearch_Click();
    void cmdClearGrid_Click();
    void cmdHideGrid_Click();
    void DTStartSearch_Click();
    void DTEndSearch_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The window's parts, made in tab order.
    void buildMenu(QVBoxLayout* outer);
    void buildActionAndTeam(QGridLayout* request);
    void buildDaysAndReason(QGridLayout* request);
    void buildCalendar(QHBoxLayout* top);
    void buildButtons(QHBoxLayout* top);
    void buildInstructions(QVBoxLayout* outer);
    void buildBlockedDaysFrame(QVBoxLayout* outer);

    void fillTeams();
    void ClearBlockedGrid();
    void ResetSearchDates();
    // The day-count work days from the start date, each moved off a day the
    // work week does not work.
    QList<QDate> workDays(QDate start) const;
    // The check pass of one team: the first slot of its days that holds
    // anything but a free slot or the reason refuses the request.
    bool CheckTeam(int team, const QList<QDate>& days, const QString& reason);
    // The write pass of one team; false after a message when a day could not
    // be written.
    bool WriteTeam(int team, const QList<QDate>& days, const QString& reason);
    bool reserving() const;

    Program& m_program;
    int m_dayCount = 1;
};
