#pragma once

#include "foundation/BookingJournal.h"
#include "platform/Form.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>
#include <functional>

class Program;
class QAction;
class QCalendarWidget;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QVBoxLayout;
class UpDown;

// "Schedule a Recurring Event": books one event (title, team, start hour,
// length) on many dates at once, collected by calendar clicks or from a date
// range. Invoiced events become service slips in Slips.txt, the others
// meetings in Meetings.txt; every booked slot is written into the team's day
// file, where the board shows it.
class frmReccuringEvents final : public Form
{
    Q_OBJECT

public:
    explicit frmReccuringEvents(Program& program);

    // How the window asks for a customer: the customer window, shown beside
    // it, hands the chosen one back through the selected-customer strings
    // and shows this window again. Tests put a stand-in here.
    void setCustomerPicker(std::function<void()> picker) { m_customerPicker = std::move(picker); }

    // The range walk: from start to end inclusive, every 7 days (frequency 0),
    // every 14 days (1) or on each of one weekday (2, weekday 1 = Monday ..
    // 7 = Sunday); dates before today are left out.
    static QList<QDate> RangeDates(QDate start, QDate end, int frequency, int weekday, QDate today);

    int startSlot() const { return m_startSlot; }
    int hourCount() const { return m_hours; }

    QGroupBox* fraOptions = nullptr;
    QRadioButton* optInvoice = nullptr;
    QRadioButton* optNonBillable = nullptr;
    QRadioButton* optNoCustomer = nullptr;
    QPushButton* cmdCustomer = nullptr;
    QGroupBox* fraCustomer = nullptr;
    QPlainTextEdit* txtCustomer = nullptr;
    QPushButton* cmdContinue = nullptr;
    QComboBox* lstAssignto = nullptr;
    QGroupBox* fraTime = nullptr;
    std::array<QRadioButton*, 12> optTime{};
    QLineEdit* txtTime = nullptr;
    UpDown* updnTime = nullptr;
    QComboBox* cboEventTitle = nullptr;
    QCalendarWidget* EventCalendar = nullptr;
    QListWidget* lstEventDates = nullptr;
    std::array<QPushButton*, 7> CmdButton{};
    QGroupBox* fraRange = nullptr;
    std::array<QRadioButton*, 3> optDays{};
    QListWidget* lstDays = nullptr;
    QDateEdit* dtStart = nullptr;
    QDateEdit* dtEnd = nullptr;
    QLabel* lblFound = nullptr;
    QLabel* lblDay = nullptr;
    QGroupBox* fraConflict = nullptr;
    QTableWidget* fgConflict = nullptr;
    QLabel* lblNothingScheduled = nullptr;
    QGroupBox* fraInstructions = nullptr;
    QAction* mnuCustomer = nullptr;

    void ResetEventForm();
    void ShowCustomerSelection();
    void CheckHoursInDay();
    void CreateMissingDayFiles();

    void optInvoice_Click();
    void optNonBillable_Click();
    void optNoCustomer_Click();
    void cmdCustomer_Click();
    void cmdContinue_Click();
    void mnuCustomer_Click();
    void optTime_Click(int index);
    void updnTime_UpClick();
    void updnTime_DownClick();
    void EventCalendar_DateClick();
    void lstDays_Click();
    void optDays_Click(int index);
    void CmdButton_Click(int index);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;

private:
    // The window's parts, made in tab order.
    void buildMenu(QVBoxLayout* outer);
    void buildCategoryFrame();
    void buildCalendar();
    void buildTeamAndTime(QVBoxLayout* middle);
    void buildTitleAndDates(QVBoxLayout* middle);
    void buildButtons(QVBoxLayout* right);
    void buildRangeFrame(QVBoxLayout* right);
    void buildConflictFrame(QVBoxLayout* right);
    void buildInstructions(QVBoxLayout* right);

    void LoadEventTitles();
    void fillTeams();
    void calendarBack();
    void lockEvent(bool locked);
    void setHours(int hours);
    int team() const;
    QString teamName() const;
    // The slot text of the event; an invoiced one names its slip number.
    // The name the event's record stores: the customer's, or the title of an
    // event without one.
    QString eventName() const;
    QString slotText(const QString& slipNo) const;
    void Schedule();
    void ClearAll();
    void DeleteDate();
    void Menu();
    void SelectByDateRange();
    void Create();
    // Fills gSlip for one date and stores it with the date's day in one
    // journalled change.
    BookingJournal::Result SaveEventRecord(const QString& eventDate, const QString& slipNo,
                                           const BookingJournal::Day& day,
                                           const DarivadiradUniqueRoutines::DaySlots& dayBefore);
    void CopyCustomerToRecord(bool flag);
    void resetConflictGrid();
    bool isListed(QDate date) const;

    Program& m_program;
    std::function<void()> m_customerPicker;
    int m_startSlot = 2;
    int m_hours = 1;
    QString m_weekday;
    int m_conflictRow = 1;
};
