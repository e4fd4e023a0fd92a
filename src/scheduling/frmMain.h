#pragma once

#include "documents/DayPrintData.h"
#include "foundation/SlipFiles.h"
#include "foundation/SlipRecord.h"
#include "foundation/TeamDayStore.h"
#include "platform/Form.h"
#include "scheduling/DayDetails.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class Program;
enum class ScreenMode;
class QAction;
class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QToolButton;
class UpDown;

// The schedule board: one team's day of twelve hourly slots. One window
// serves five screens chosen by gScreenMode before it is shown: ServiceSlip
// books a service slip, Meeting a customer meeting, WorkSchedules prints daily
// work schedules, Invoices prints service invoices, StoredSlips lists the
// stored slips; Reschedule turns into ServiceSlip or Meeting. Every activation rebuilds the whole
// screen for the mode, so nothing typed on the board outlives leaving it.
//
// Controls are public: they are the window's surface, driven by tests as a
// person would use them.
class frmMain final : public Form
{
    Q_OBJECT

public:
    explicit frmMain(Program& program);

    // The slip browser's hand-over of a slip to reschedule, set before it
    // shows the board in mode Reschedule. A service slip is booked anew in
    // mode ServiceSlip with its team, reason and hours; a meeting in mode
    // Meeting. The record stays
    // in its file, and its hours stay booked on the disk, until the new
    // booking is stored: only then is it removed, in the same journalled
    // change. Until then the board shows its hours free, for this booking
    // alone; leaving the board without Schedule changes nothing.
    struct RescheduleRequest
    {
        bool service = true;
        SlipRecord slip;
        // The slip file that holds the record.
        DarivadiradUniqueRoutines::SlipFile file = DarivadiradUniqueRoutines::Slips;
        QByteArray record;   // the record as stored
        qint64 recordNo = 0; // where it was read, 0 when not known
    };
    void SetRescheduleRequest(RescheduleRequest request);
    // What the board says of a team's day whose file is there but cannot be
    // read: "The Schedule of <team> for <date> could not be read.", the team
    // named as the team lists name it.
    static QString UnreadableDayText(Program& program, const QString& team, QDate date);

    // Booking (the team's day shown in the hour grid).
    void FillTimeColumn();
    void ShowCustomerInfo();
    void txtAccount_Click();
    void FillTeamList();
    void lstTeam_Click();
    void UpDnTeam_DownClick();
    void UpDnTeam_UpClick();
    void Calender_DateClick();
    void updnTime_Change(int step);
    void fgHours_Click(int row);
    bool CheckforSlots(int start, int count);
    void WriteSlots();
    void cmdClear_Click();
    void ClearEventSlots();
    void ResetGridColor();
    void ckSaveUnscheduled_Click();
    void cmdSave_Click();
    void BuildSlipRecord();
    void PlaceContractEvents();

    // Screens and life cycle.
    void HideTaggedControls();
    void SetMenusByMode();
    void HideMenus();
    void SetButtonsByMode();
    void SetFramesByMode();
    void ShowSchedulingFrames();
    void InitBoardDate();
    void SetCaptionsByMode();
    void SetDefaultInvoiceType();
    void cmdExit_Click();
    void mnuCustomer_Click();

    // Month calendar and day view.
    void BuildTeamMonthCalendar();
    void mnuTeamCal_Click();
    void cmdHide_Click();
    void Text1_Click(int index);
    void cmdView_Click(int index);
    void LoadDayDetails();
    void Label2_Click(int index);
    void cmdSaveTextMessage_Click();

    // Stored slips, memo and problem codes.
    void LoadUnscheduledList();
    void cmdUnscheduled_Click(int index);
    void LoadUnscheduledSlip();
    void DeleteUnscheduledSlip();
    void LoadInvoiceMemo();
    bool SaveMemo(const QString& fileName, const QPlainTextEdit* source);
    void mnuMemo_Click();
    void cmdInvoiceMemo_Click(int index);
    void cboService_LostFocus();
    bool SaveProblemCodes();

    // Print controls. Their printing is done by the board's print jobs.
    void cmdPrint_Click();
    void cmdInvoiceContinue_Click();
    void cmdCancelPrint_Click();
    void EndPrintMode();
    void CheckInvoicesForDay();
    void mnuBlankinvoices_Click();
    void mnuInvoiceStyle_Click();
    void optInvoiceType_Click(int index);
    void optWorkSchedule_Click(int index);

    // The text of grid row 1..12, column 1.
    QString slotText(int row) const;
    void setSlotText(int row, const QString& text);

    // Booking state.
    QString BoardSlipNo;
    QString SelectedEvent;
    bool LoadedFromUnscheduled = false;
    bool ReschedulePending = false;

    // Screen state.
    std::array<QString, 13> MonthLabel;
    int InvoiceStyle = 1;
    int BlankCount = 0;

    // The per-slot data of the day LoadDayDetails last scanned, rows 0..11 =
    // slots 1..12, which the printouts read: SlotData[row] by SlotColumn;
    // SlotReason[row] the slip's reason as stored (untrimmed).
    std::array<SlotColumns, 12> SlotData;
    std::array<QString, 12> SlotReason;
    int SlotRow = 0;

    // Controls.
    QTableWidget* fgHours = nullptr;
    QComboBox* lstTeam = nullptr;
    QGroupBox* fraCalendar = nullptr;
    QCalendarWidget* Calender = nullptr;
    QGroupBox* fraTime = nullptr;
    QLineEdit* txtTime = nullptr;
    UpDown* updnTime = nullptr;
    QLabel* lblMode = nullptr;
    QComboBox* cboService = nullptr;
    QCheckBox* ckSaveUnscheduled = nullptr;
    QGroupBox* fraCustomer = nullptr;
    QPlainTextEdit* txtAccount = nullptr;
    UpDown* UpDnTeam = nullptr;
    QLabel* lblChangeTeam = nullptr;

    QLabel* lblService = nullptr;
    QLabel* lblAttend = nullptr;
    QLabel* lblPrintSched = nullptr;
    QLabel* lblPrintInvoices = nullptr;

    QPushButton* cmdExit = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdClear = nullptr;
    QPushButton* cmdPrint = nullptr;
    std::array<QPushButton*, 2> cmdView{};
    QPushButton* cmdSaveTextMessage = nullptr;

    QMenu* mnuDisplay = nullptr;
    QAction* mnuCustomer = nullptr;
    QAction* mnuTeamCal = nullptr;
    QAction* mnuInvoiceStyle = nullptr;
    QAction* mnuMemo = nullptr;
    QMenu* mnuInvoiceS = nullptr;
    QAction* mnuBlankinvoices = nullptr;

    // Month calendar.
    QGroupBox* fraTeamCal = nullptr;
    std::array<QPushButton*, 42> Text1{};
    QLineEdit* txtCurrentDate = nullptr;
    QLineEdit* txtCurrentTeam = nullptr;
    QPushButton* cmdHide = nullptr;

    // Day view.
    QGroupBox* fraDay = nullptr;
    std::array<QPlainTextEdit*, 12> txtHourSlot{};
    std::array<QToolButton*, 12> Label2{};

    // Stored slips.
    QGroupBox* fraUnscheduled = nullptr;
    QTableWidget* fgUnscheduled = nullptr;
    std::array<QPushButton*, 4> cmdUnscheduled{};

    // Memo.
    QGroupBox* fraMemo = nullptr;
    QPlainTextEdit* txtMemo = nullptr;
    QLabel* lblMemo = nullptr;
    std::array<QPushButton*, 5> cmdInvoiceMemo{};

    // Print controls.
    QGroupBox* fraInvoiceType = nullptr;
    std::array<QRadioButton*, 3> optInvoiceType{};
    QCheckBox* ckPrintReason = nullptr;
    QCheckBox* ckAddMemo = nullptr;
    QGroupBox* fraInvoice = nullptr;
    // The paper picture in fraInvoice: 3 a plain sheet, 2 and 1 the two parts
    // of a perforated one; each keeps its top in twips as the "Top" property.
    std::array<QFrame*, 4> Shape1{};
    // The paper frame's "Feed Direction" label (index 3; the board has no
    // other) and the arrow beside it showing which edge the printer takes
    // first.
    std::array<QLabel*, 4> lblDeposit{};
    QLabel* Picture2 = nullptr;
    QPushButton* cmdInvoiceContinue = nullptr;
    QPushButton* cmdCancelPrint = nullptr;
    QGroupBox* fraCopies = nullptr;
    std::array<QRadioButton*, 2> optWorkSchedule{};

    // Which rows of the grid show a contract event (laid over the day; never
    // stored).
    const std::array<bool, 13>& overlayRows() const { return m_overlay; }
    // The stored slip this booking was started from, while there is one.
    std::optional<qint64> storedSlipRecord() const
    {
        return m_storedSlip ? std::optional<qint64>(m_storedSlip->number) : std::nullopt;
    }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_Unload(bool& cancel) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    QWidget* buildLeftColumn();
    QWidget* buildBoardArea();
    QMenuBar* buildMenus();
    void buildTeamCalendar(QWidget* parent);
    void buildDayView(QWidget* parent);
    void buildUnscheduled(QWidget* parent);
    void buildMemo(QWidget* parent);
    void buildPrintFrames(QWidget* parent);
    void setShapeTop(int index, int top);
    // The day shown, as the printed documents take it (after LoadDayDetails).
    DayPrintData dayToPrint() const;
    // A team's day of the board date read from its day file and the bytes
    // of both slip files, for "All Teams".
    DayPrintData teamDayToPrint(int team, const QByteArray& slips, const QByteArray& meetings);

    void activate(bool fromReschedule);
    void selectTeam(int index);
    void loadDay();
    void takeBackPlacement();
    QString eventText(int startRow) const;
    QString selectedValue(const QString& value) const;
    bool saveTeamDay();
    void leaveToMenu();
    bool storeBooking(bool service);
    // "Create an Unscheduled Slip": the slip stored without a time; a slip
    // being rescheduled leaves its file and its hours in the same change.
    bool storeUnscheduled();
    // The replaced record's hours in a day of its own date and team: the
    // text of each slot it owns, empty for the others.
    // Says so, and answers true, when the day of the slip being rescheduled
    // is there but cannot be read.
    bool replacedDayUnreadable();
    DarivadiradUniqueRoutines::DaySlots
    replacedHours(const DarivadiradUniqueRoutines::DaySlots& day) const;
    // The day as the booking stores it: the grid's texts, the contract
    // overlay freed.
    DarivadiradUniqueRoutines::DaySlots slotsToSave();
    bool removeStoredSlip(qint64 number, const QByteArray& bytes);
    // Puts record where the stored slip (its number and bytes as listed)
    // stands, or at the end when it is gone.
    bool replaceStoredSlip(qint64 number, const QByteArray& bytes, const QByteArray& record);
    void dial(const QString& number, const QString& name);
    ScreenMode mode() const;

    void showFrontFrame(QWidget* front);
    void setCalendarDate(QDate date);

    Program& m_program;
    QWidget* m_gridPage = nullptr;
    bool m_arranging = false;
    bool m_settingDate = false;
    // The date the board last took from the calendar.
    QDate m_boardDate;
    std::array<bool, 13> m_overlay{};
    int m_placementStart = 0;
    std::optional<RescheduleRequest> m_reschedule;
    // The record being rescheduled, while this booking replaces it.
    std::optional<RescheduleRequest> m_replacing;
    void replacedGone();
    // The rows of the day shown that hold the replaced record's hours, shown
    // free for this booking: their stored text, empty for other rows.
    std::array<QString, 13> m_replacedRows;
    // The day shown could not be read: nothing may be placed in it or saved
    // over it.
    bool m_dayUnreadable = false;
    struct StoredSlip
    {
        qint64 number = 0;
        QByteArray bytes;
    };
    std::optional<StoredSlip> m_storedSlip;
    bool m_askingProblemCode = false;
    // The records the stored-slip grid shows, row r = element r - 1.
    std::vector<QByteArray> m_storedRecords;
};
