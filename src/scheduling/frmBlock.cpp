/*
 * Lets the office reserve (block) or restore a run of consecutive work days for one team or for
 * every team, and lists the days already blocked within a chosen date range. The constructor
 * builds the whole window once; Form_Load fills the reason list and the date limits, and each
 * Form_Activate refills the teams and resets the request through Initform. CmdAccept_Click turns
 * the request into a list of days and team numbers, runs CheckTeam over every team when reserving,
 * and only then has WriteTeam load, change and save each team's day of twelve slots. A blocked day
 * is a day whose slot text is exactly one of Reasons(), and both the writing and the search grid
 * rely on that.
 */
#include "scheduling/frmBlock.h"

#include "foundation/Program.h"
#include "foundation/TeamDayStore.h"
#include "foundation/TextForms.h"
#include "platform/ControlLabel.h"
#include "platform/UpDown.h"
#include "widgets/FlexGrid.h"
#include "widgets/ProgramForms.h"
#include "widgets/VerifyDataRoutines.h"

#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace DarivadiradUniqueRoutines;

namespace {

// The last entry of the team list; choosing it applies the request to every team from 1 to the
// team count.
const QString kAllAssignments = QStringLiteral("All Assignments");
// The largest number of days one request may block or restore; setDayCount holds the count between
// 1 and this.
constexpr int kMaxDays = 30;

} // namespace

// The only texts that mark a day as blocked. WriteTeam frees just the slots holding one of these
// when restoring, and cmdSearch_Click lists a day only when its first slot holds one, so changing
// this list changes which existing days are treated as blocked.
const QStringList& frmBlock::Reasons()
{
    static const QStringList reasons{QStringLiteral("Vacation"), QStringLiteral("Holiday"),
                                     QStringLiteral("Personal Day"), QStringLiteral("Sick Day")};
    return reasons;
}

// The form is registered in the program's forms under the name frmBlock. The blocked-days grid is
// cleared before first use so that its header row exists even before any search.
frmBlock::frmBlock(Program& program)
    : Form(program.forms(), QStringLiteral("frmBlock")), m_program(program)
{
    setWindowTitle(QStringLiteral("Holiday and Vacation Days"));

    auto* outer = new QVBoxLayout(this);
    // The menu bar goes on the outer layout before anything else, so it sits above the request row
    // and the instruction frame.
    buildMenu(outer);
    auto* top = new QHBoxLayout;
    outer->addLayout(top);

    // The request: action, team, first day, count, reason.
    auto* request = new QGridLayout;
    top->addLayout(request);
    buildActionAndTeam(request);
    buildDaysAndReason(request);
    buildCalendar(top);
    buildButtons(top);

    buildInstructions(outer);
    buildBlockedDaysFrame(outer);

    ClearBlockedGrid();
    resize(900, 620);
}

// ---------------------------------------------------------------------------
// Building the window

void frmBlock::buildMenu(QVBoxLayout* outer)
{
    auto* bar = new QMenuBar(this);
    outer->setMenuBar(bar);
    mnuBlocked = bar->addAction(QStringLiteral("Toggle Blocked Days Grid"));
    mnuBlocked->setObjectName(QStringLiteral("mnuBlocked"));
    connect(mnuBlocked, &QAction::triggered, this, [this] { mnuBlocked_Click(); });
}

void frmBlock::buildActionAndTeam(QGridLayout* request)
{
    auto* lblActio = new QLabel(QStringLiteral("Action"), this);
    request->addWidget(lblActio, 0, 0, 1, 2);
    // Radio button 0 means reserve and 1 means restore; reserving() reads only button 0, and
    // Initform checks it again on each activation.
    optAction[0] =
        new QRadioButton(QStringLiteral("Reserve Days (Prevents work Scheduling)"), this);
    optAction[0]->setToolTip(QStringLiteral("Reserve Work Days"));
    optAction[1] = new QRadioButton(QStringLiteral("Restore Days (Clears previous Blocks)"), this);
    optAction[1]->setToolTip(QStringLiteral("Make Days available"));
    for (int i = 0; i < 2; ++i) {
        optAction[i]->setObjectName(QStringLiteral("optAction%1").arg(i));
        request->addWidget(optAction[i], 1 + i, 0, 1, 2);
        // Each button passes its own index, so optAction_Click knows which action was picked.
        connect(optAction[i], &QRadioButton::clicked, this, [this, i] { optAction_Click(i); });
    }
    optAction[0]->setChecked(true);

    lstAssignto = new QListWidget(this);
    lstAssignto->setObjectName(QStringLiteral("lstAssignto"));
    lstAssignto->setToolTip(QStringLiteral("Select team Assignment here"));
    lstAssignto->setFixedHeight(110);
    // List row r shows gAssign[r + 1], as fillTeams fills it, which is why CmdAccept_Click turns
    // the row into team row + 1.
    auto* lblAssignto = controlLabel(QStringLiteral("Assignment (s)"), lstAssignto, this);
    lblAssignto->setToolTip(QStringLiteral("Select Crew, truck , employee or Zone"));
    request->addWidget(lblAssignto, 3, 0, 1, 2);
    request->addWidget(lstAssignto, 4, 0, 1, 2);
}

void frmBlock::buildDaysAndReason(QGridLayout* request)
{
    fraHours = new QGroupBox(QStringLiteral("Days"), this);
    fraHours->setObjectName(QStringLiteral("fraHours"));
    fraHours->setToolTip(QStringLiteral("Enter No of Days to Block"));
    // The count is read-only text: clicks on it (through eventFilter) and the up-down buttons are
    // the only ways to change it, so m_dayCount and the text stay in step through setDayCount.
    txtTimeReq = new QLineEdit(QStringLiteral("1"), fraHours);
    txtTimeReq->setObjectName(QStringLiteral("txtTimeReq"));
    txtTimeReq->setReadOnly(true);
    txtTimeReq->setAlignment(Qt::AlignCenter);
    txtTimeReq->setToolTip(QStringLiteral("Click to increase No of days"));
    txtTimeReq->setAccessibleName(QStringLiteral("Days"));
    QFont big = txtTimeReq->font();
    big.setPointSize(big.pointSize() * 2);
    big.setBold(true);
    txtTimeReq->setFont(big);
    txtTimeReq->setFixedWidth(70);
    // The filter turns a mouse press on the read-only field into txtTimeReq_Click.
    txtTimeReq->installEventFilter(this);
    sldTimeReq = new UpDown(Qt::Vertical, fraHours);
    sldTimeReq->setObjectName(QStringLiteral("sldTimeReq"));
    sldTimeReq->setToolTip(QStringLiteral("Count up or down the No of Days"));
    sldTimeReq->upButton()->setAccessibleName(QStringLiteral("More Days"));
    sldTimeReq->downButton()->setAccessibleName(QStringLiteral("Fewer Days"));
    // Both buttons go through setDayCount, so repeated clicks stop at 1 and at kMaxDays; focus
    // then moves to Accept so Enter submits the request.
    connect(sldTimeReq, &UpDown::upClicked, this, [this] {
        setDayCount(m_dayCount + 1);
        CmdAccept->setFocus(Qt::OtherFocusReason);
    });
    connect(sldTimeReq, &UpDown::downClicked, this, [this] {
        setDayCount(m_dayCount - 1);
        CmdAccept->setFocus(Qt::OtherFocusReason);
    });
    auto* hours = new QHBoxLayout(fraHours);
    hours->addWidget(txtTimeReq);
    hours->addWidget(sldTimeReq);
    request->addWidget(fraHours, 5, 0);

    lstReason = new QComboBox(this);
    lstReason->setObjectName(QStringLiteral("lstReason"));
    lstReason->setToolTip(QStringLiteral("Select a reason"));
    // A fixed list: a blocked day is told apart from a booking by its text
    // being exactly one of these.
    lstReason->setEditable(false);
    lstReason->setMinimumContentsLength(18);
    auto* reasonBox = new QVBoxLayout;
    reasonBox->addWidget(controlLabel(QStringLiteral("Reason"), lstReason, this));
    reasonBox->addWidget(lstReason);
    reasonBox->addStretch();
    request->addLayout(reasonBox, 5, 1);
    connect(lstReason, qOverload<int>(&QComboBox::activated), this,
            [this] { CmdAccept->setFocus(Qt::OtherFocusReason); });
}

void frmBlock::buildCalendar(QHBoxLayout* top)
{
    // Form_Load later limits the calendar to dates from today to 700 days ahead.
    Calender = new QCalendarWidget(this);

    nameCalendarButtons(Calender);
    Calender->setObjectName(QStringLiteral("Calender"));
    Calender->setGridVisible(true);
    Calender->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    setControlName(Calender, QStringLiteral("First day to block"));
    // Only a click on a date normalises it; a date chosen any other way is normalised again when
    // Accept is clicked.
    connect(Calender, &QCalendarWidget::clicked, this, [this] { Calender_DateClick(); });
    top->addWidget(Calender, 1);
}

void frmBlock::buildButtons(QHBoxLayout* top)
{
    auto* buttons = new QVBoxLayout;
    CmdAccept = new QPushButton(QStringLiteral("&Accept"), this);
    CmdAccept->setObjectName(QStringLiteral("CmdAccept"));
    CmdAccept->setToolTip(QStringLiteral("Start the Process"));
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setToolTip(QStringLiteral("Cancel the current Selection"));
    cmdExit = new QPushButton(QStringLiteral("&Menu"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    cmdExit->setToolTip(QStringLiteral("Return to Main Menu"));
    // Menu is the default button, so Enter returns to the main menu unless Accept or another
    // button has focus.
    cmdExit->setDefault(true);
    buttons->addWidget(CmdAccept);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdExit);
    buttons->addStretch();
    top->addLayout(buttons);
    connect(CmdAccept, &QPushButton::clicked, this, [this] { CmdAccept_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
}

void frmBlock::buildInstructions(QVBoxLayout* outer)
{
    fraInstructions = new QGroupBox(QStringLiteral("Reserving / Restoring Days"), this);
    fraInstructions->setObjectName(QStringLiteral("fraInstructions"));
    auto* help = new QVBoxLayout(fraInstructions);
    for (const char* line : {
             "Reserving",
             "Select an Action button, Reserve Days or Restore Days",
             "Select a single assignment or all assignments from the list",
             "Click  the 1st day from the calendar where work will not be performed",
             "Enter the number of Workdays to Reserve in the Days Box",
             "Select a Reason for Reserving Days from the drop down Reason Box.",
             "Click Accept",
             "Restoring",
             "The Restoring procedure is identical to Reserving. Select the Restore Button and "
             "proceed as above.",
         }) {
        auto* label = new QLabel(QString::fromLatin1(line), fraInstructions);
        label->setWordWrap(true);
        // The two section titles are told apart by their exact text and shown in bold; every other
        // line is plain.
        if (qstrcmp(line, "Reserving") == 0 || qstrcmp(line, "Restoring") == 0)
            label->setStyleSheet(QStringLiteral("font-weight: bold;"));
        help->addWidget(label);
    }
    outer->addWidget(fraInstructions);
}

void frmBlock::buildBlockedDaysFrame(QVBoxLayout* outer)
{
    fraBlockedDays = new QGroupBox(QStringLiteral("Blocked Days"), this);
    fraBlockedDays->setObjectName(QStringLiteral("fraBlockedDays"));
    auto* blocked = new QGridLayout(fraBlockedDays);
    // Both search dates use month/day/year, and the start date cannot go before today once
    // Form_Load has run.
    DTStartSearch = new QDateEdit(fraBlockedDays);
    DTStartSearch->setObjectName(QStringLiteral("DTStartSearch"));
    DTStartSearch->setCalendarPopup(true);
    DTStartSearch->setDisplayFormat(QStringLiteral("M/d/yyyy"));
    DTStartSearch->setToolTip(QStringLiteral("First date to finf"));
    DTEndSearch = new QDateEdit(fraBlockedDays);
    DTEndSearch->setObjectName(QStringLiteral("DTEndSearch"));
    DTEndSearch->setCalendarPopup(true);
    DTEndSearch->setDisplayFormat(QStringLiteral("M/d/yyyy"));
    DTEndSearch->setToolTip(QStringLiteral("Last Date to Find"));
    blocked->addWidget(
        controlLabel(QStringLiteral("Select a Search Start Date"), DTStartSearch, fraBlockedDays),
        0, 0);
    blocked->addWidget(DTStartSearch, 1, 0);
    blocked->addWidget(
        controlLabel(QStringLiteral("Select a Search End Date"), DTEndSearch, fraBlockedDays), 0,
        1);
    blocked->addWidget(DTEndSearch, 1, 1);
    connect(DTStartSearch, &QDateEdit::editingFinished, this, [this] { DTStartSearch_Click(); });
    connect(DTEndSearch, &QDateEdit::editingFinished, this, [this] { DTEndSearch_Click(); });
    cmdSearch = new QPushButton(QStringLiteral("&Load Grid"), fraBlockedDays);
    cmdSearch->setObjectName(QStringLiteral("cmdSearch"));
    cmdSearch->setToolTip(QStringLiteral("Loads the Grid for All Teams within date range"));
    cmdHideGrid = new QPushButton(QStringLiteral("&Hide Grid"), fraBlockedDays);
    cmdHideGrid->setObjectName(QStringLiteral("cmdHideGrid"));
    cmdClearGrid = new QPushButton(QStringLiteral("&Clear Grid"), fraBlockedDays);
    cmdClearGrid->setObjectName(QStringLiteral("cmdClearGrid"));
    blocked->addWidget(cmdSearch, 1, 2);
    blocked->addWidget(cmdHideGrid, 1, 3);
    blocked->addWidget(cmdClearGrid, 1, 4);
    connect(cmdSearch, &QPushButton::clicked, this, [this] { cmdSearch_Click(); });
    connect(cmdHideGrid, &QPushButton::clicked, this, [this] { cmdHideGrid_Click(); });
    connect(cmdClearGrid, &QPushButton::clicked, this, [this] { cmdClearGrid_Click(); });
    // Row 0 holds the bold header items that ClearBlockedGrid writes; found days go in rows from
    // 1.
    FGBlocked = new QTableWidget(2, 3, fraBlockedDays);
    FGBlocked->setObjectName(QStringLiteral("FGBlocked"));
    FGBlocked->setToolTip(QStringLiteral("Days where Work will not be Scheduled"));
    FGBlocked->setAccessibleName(QStringLiteral("Blocked Days"));
    FGBlocked->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGBlocked->verticalHeader()->hide();
    FGBlocked->horizontalHeader()->hide();
    FGBlocked->setColumnWidth(0, 260);
    FGBlocked->setColumnWidth(1, 110);
    FGBlocked->horizontalHeader()->setStretchLastSection(true);
    FGBlocked->setMinimumHeight(160);
    blocked->addWidget(FGBlocked, 2, 0, 1, 5);
    outer->addWidget(fraBlockedDays, 1);
    // The blocked-days frame starts hidden and only the menu item shows it.
    fraBlockedDays->hide();
}

// ---------------------------------------------------------------------------
// Life cycle

void frmBlock::Form_Load()
{
    // The slot time labels are built only when slot 1 has none yet; CheckTeam names a refused slot
    // by these labels.
    if (m_program.vars().gSlotTime[1].isEmpty())
        BuildSlotTimes(m_program);
    lstReason->clear();
    lstReason->addItems(Reasons());
    const QDate today = m_program.clock().today();
    DTStartSearch->setMinimumDate(today);
    Calender->setMinimumDate(today);
    // Blocks may start at most 700 days from today; the calendar refuses anything later.
    Calender->setMaximumDate(today.addDays(700));
    fillTeams();
}

void frmBlock::fillTeams()
{
    // The list is rebuilt from gAssign on each activation, skipping entry 0, so list row r is
    // always team r + 1 and All Assignments is always the last row.
    lstAssignto->clear();
    const QStringList& assign = m_program.vars().gAssign;
    for (int t = 1; t < assign.size(); ++t)
        lstAssignto->addItem(assign[t]);
    lstAssignto->addItem(kAllAssignments);
}

void frmBlock::Form_Activate()
{
    // The teams may have changed in the setup since the window loaded.
    fillTeams();
    Initform();
}

void frmBlock::Form_Deactivate()
{
    // The grid's mouse-wheel hook is released as soon as the window loses focus.
    FlexGrid::UnhookMouseWheel();
}

// Puts the request back to its starting state: reserve, the first reason, the first team, one day,
// a calendar date adjusted to a work day, search dates of today to one month ahead, and the grid
// hidden.
void frmBlock::Initform()
{
    lstReason->setEnabled(true);
    lstReason->clear();
    lstReason->addItems(Reasons());
    lstReason->setCurrentIndex(0);
    lstAssignto->setCurrentRow(0);
    QDate day = DefaultScheduleDate(m_program.clock());
    Calender->setSelectedDate(AdjustToWorkDay(day, m_program.vars().gWorkWeek));
    optAction[0]->setChecked(true);
    setDayCount(1);
    ResetSearchDates();
    fraBlockedDays->hide();
}

void frmBlock::cmdCancel_Click()
{
    Initform();
}

void frmBlock::cmdExit_Click()
{
    Hide();
    m_program.ShowMenu();
}

// ---------------------------------------------------------------------------
// The request

void frmBlock::setDayCount(int count)
{
    // For example, 0 becomes 1 and 31 becomes 30, so the down button at 1 and the up button at 30
    // leave the count unchanged.
    m_dayCount = std::clamp(count, 1, kMaxDays);
    txtTimeReq->setText(QString::number(m_dayCount));
}

void frmBlock::txtTimeReq_Click()
{
    // Clicking the field only counts upward and stops at kMaxDays; it does not wrap back to 1.
    if (m_dayCount > 0 && m_dayCount < kMaxDays)
        setDayCount(m_dayCount + 1);
}

bool frmBlock::reserving() const
{
    return optAction[0]->isChecked();
}

void frmBlock::optAction_Click(int index)
{
    if (index == 0) {
        lstReason->clear();
        lstReason->addItems(Reasons());
        lstReason->setCurrentIndex(0);
        lstReason->setEnabled(true);
    } else {
        // Restoring frees the days: the list shows what they become.
        lstReason->clear();
        // While restoring, the reason is fixed to the free-slot text, which is what every restored
        // slot is written as.
        lstReason->addItem(kFreeSlot);
        lstReason->setCurrentIndex(0);
        lstReason->setEnabled(false);
    }
}

void frmBlock::Calender_DateClick()
{
    const QDate today = m_program.clock().today();
    QDate day = Calender->selectedDate();
    // A past date is replaced by the default schedule date instead of being adjusted; any other
    // date is moved to a work day of the configured work week.
    if (day < today) {
        Calender->setSelectedDate(DefaultScheduleDate(m_program.clock()));
        return;
    }
    Calender->setSelectedDate(AdjustToWorkDay(day, m_program.vars().gWorkWeek));
}

QList<QDate> frmBlock::workDays(QDate start) const
{
    // Walked in a variable of its own: the calendar stops at its latest date.
    QList<QDate> days;
    // Each next day starts the day after the last one listed, so m_dayCount dates are collected;
    // with a count of 3 the list always holds three dates.
    QDate day = start;
    for (int i = 0; i < m_dayCount; ++i) {
        AdjustToWorkDay(day, m_program.vars().gWorkWeek);
        days << day;
        day = day.addDays(1);
    }
    return days;
}

void frmBlock::CmdAccept_Click()
{
    // The selected date is normalised first, so a past or non-working date is never the start of a
    // request.
    Calender_DateClick();
    const QDate start = Calender->selectedDate();
    const int row = lstAssignto->currentRow();
    const int teams = m_program.vars().teamCount();
    // With no team row chosen, or no teams configured, nothing is asked or written.
    if (row < 0 || teams < 1) {
        m_program.dialogs().MsgBox(QStringLiteral("Select an Assignment first"));
        return;
    }
    const QString who = lstAssignto->item(row)->text();
    const MsgResult answer = m_program.dialogs().MsgBox(
        QStringLiteral("You have Selected to\n") +
            (reserving() ? QStringLiteral("Prevent Work Scheduling")
                         : QStringLiteral("Restore Previous Blocked Days")) +
            QStringLiteral("\nof ") + QString::number(m_dayCount) +
            QStringLiteral(" Consecutive WORKDAYS\nStarting on ") + TextForms::shortDate(start) +
            QStringLiteral("\nfor ") + who,
        MsgButtons::YesNo, MsgIcon::None, QStringLiteral("Action Selection"));
    // Any answer other than Yes resets the whole form, not just the dialog.
    if (answer != MsgResult::Yes) {
        cmdCancel_Click();
        return;
    }

    QList<int> which;
    // Both the text and the last-row position must match, so a team that happens to be named like
    // the last entry is still treated as one team.
    if (who == kAllAssignments && row == lstAssignto->count() - 1) {
        for (int t = 1; t <= teams; ++t)
            which << t;
    } else {
        which << row + 1;
    }
    const QList<QDate> days = workDays(start);
    // When restoring, the reason list is ignored and the free-slot text is used.
    const QString reason = reserving() ? lstReason->currentText() : kFreeSlot;

    BusyCursor busy(m_program.desktop());
    // Every team's days are checked before any day is written, so a refused
    // day leaves the whole request unwritten, as its message says.
    if (reserving()) {
        for (int team : which) {
            if (!CheckTeam(team, days, reason))
                return;
        }
    }
    // Writing stops at the first team whose day cannot be saved; days already saved for earlier
    // teams and days stay written.
    for (int team : which) {
        if (!WriteTeam(team, days, reason))
            return;
    }
    // After a full success the calendar moves to the work day after the last day written, ready
    // for a following request.
    QDate next = days.back().addDays(1);
    Calender->setSelectedDate(AdjustToWorkDay(next, m_program.vars().gWorkWeek));
}

// Loads each of the team's days and looks at all twelve slots. A slot passes when it is free or
// already holds this reason, so reserving the same reason twice is allowed. The first slot that
// fails shows its time label, gSlotTime[k + 1] because the labels count from 1, resets the form
// and the calendar, and returns false.
bool frmBlock::CheckTeam(int team, const QList<QDate>& days, const QString& reason)
{
    for (const QDate& day : days) {
        const DaySlots slots = LoadTeamDay(m_program, day, QString::number(team));
        for (int k = 0; k < 12; ++k) {
            if (slots[k] == kFreeSlot || slots[k] == reason)
                continue;
            m_program.dialogs().MsgBox(QStringLiteral("An Event Exists at ") +
                                           m_program.vars().gSlotTime[k + 1] +
                                           QStringLiteral(" on ") + TextForms::shortDate(day) +
                                           QStringLiteral("\nUse the Reschedule Routine to\n"
                                                          "Delete or Rechedule this Attention\n"
                                                          "This Request will be aborted."),
                                       MsgButtons::OK, MsgIcon::Critical,
                                       QStringLiteral("Can't Block or UnBlock This Time"));
            cmdCancel_Click();
            QDate today = m_program.clock().today();
            Calender->setSelectedDate(AdjustToWorkDay(today, m_program.vars().gWorkWeek));
            return false;
        }
    }
    return true;
}

// Saves the team's days one by one. Reserving overwrites every slot with the reason, which
// CheckTeam allowed; restoring frees only the slots holding a reason. The folders and the day's
// path are made before saving, and the first failure is reported by team name and date and stops
// the loop.
bool frmBlock::WriteTeam(int team, const QList<QDate>& days, const QString& reason)
{
    const QString teamText = QString::number(team);
    for (const QDate& day : days) {
        // A day in a year that has no folders yet gets them first.
        MakeYearFolders(m_program, QString::number(day.year()));
        DaySlots slots = LoadTeamDay(m_program, day, teamText);
        for (QString& slot : slots) {
            if (reason != kFreeSlot)
                slot = reason; // the check pass found each slot free or this reason
            else if (Reasons().contains(slot))
                slot = kFreeSlot; // a booking on the day stays where it is
        }
        if (!MakeTeamDayPath(m_program, day, teamText) ||
            !SaveTeamDay(m_program, day, teamText, slots)) {
            m_program.dialogs().MsgBox(QStringLiteral("The Schedule of ") +
                                           m_program.vars().gAssign.value(team) +
                                           QStringLiteral(" for ") + TextForms::shortDate(day) +
                                           QStringLiteral(" could not be written."),
                                       MsgButtons::OK, MsgIcon::Critical);
            return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------------------
// The search grid

void frmBlock::mnuBlocked_Click()
{
    // Either test counts as shown, so a frame that is not explicitly hidden is hidden again, even
    // while the window itself is off screen.
    if (fraBlockedDays->isVisible() || !fraBlockedDays->isHidden()) {
        fraBlockedDays->hide();
    } else {
        fraBlockedDays->show();
        // Each time the frame is shown, the grid starts empty with only its header row.
        cmdClearGrid_Click();
    }
}

void frmBlock::cmdHideGrid_Click()
{
    fraBlockedDays->hide();
}

void frmBlock::cmdClearGrid_Click()
{
    ClearBlockedGrid();
}

void frmBlock::ClearBlockedGrid()
{
    // Two rows are kept: the header row and one empty row for the first day found.
    FGBlocked->clearContents();
    FGBlocked->setRowCount(2);
    const QStringList heads{QStringLiteral("Team"), QStringLiteral("Date"),
                            QStringLiteral("Reason")};
    for (int c = 0; c < 3; ++c) {
        auto* head = new QTableWidgetItem(heads[c]);
        head->setTextAlignment(c == 1 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        QFont bold = head->font();
        bold.setBold(true);
        head->setFont(bold);
        // Header cells take the button colour of the palette to stand apart from the found rows.
        head->setBackground(palette().button());
        FGBlocked->setItem(0, c, head);
    }
}

void frmBlock::ResetSearchDates()
{
    const QDate today = m_program.clock().today();
    DTStartSearch->setDate(today);
    DTEndSearch->setDate(today.addMonths(1));
}

void frmBlock::DTStartSearch_Click()
{
    // A start date in the past resets both search dates, not just the start date.
    if (DTStartSearch->date() < m_program.clock().today()) {
        m_program.dialogs().Beep();
        VerifyDataRoutines::ShowInvalidCalendarSelection(m_program.dialogs());
        ResetSearchDates();
        DTStartSearch->setFocus(Qt::OtherFocusReason);
    }
}

void frmBlock::DTEndSearch_Click()
{
    // An end date before the start date likewise resets both dates to today and one month ahead.
    if (DTEndSearch->date() < DTStartSearch->date()) {
        m_program.dialogs().Beep();
        VerifyDataRoutines::ShowInvalidCalendarSelection(m_program.dialogs());
        ResetSearchDates();
        DTEndSearch->setFocus(Qt::OtherFocusReason);
    }
}

void frmBlock::cmdSearch_Click()
{
    ClearBlockedGrid();
    const QDate from = DTStartSearch->date();
    const QDate to = DTEndSearch->date();
    const QStringList& assign = m_program.vars().gAssign;
    BusyCursor busy(m_program.desktop());
    // Found days start under the header row at row 1, and each found day adds a row so one empty
    // row always stays at the end.
    int row = 1;
    // Every configured team is searched, whatever team is chosen in the request list.
    for (int t = 1; t < assign.size(); ++t) {
        // Only read: a day file that cannot be read lists nothing.
        TeamDayReader days(m_program, t);
        for (QDate d = from; d <= to; d = d.addDays(1)) {
            const std::optional<DaySlots> slots = days.read(d);
            // Only the first slot decides: a day counts as blocked when it holds one of Reasons(),
            // and that text is shown as the reason.
            if (!slots || !Reasons().contains(slots->front()))
                continue;
            const QString& first = slots->front();
            auto* date = new QTableWidgetItem(TextForms::shortDate(d));
            date->setTextAlignment(Qt::AlignCenter);
            FGBlocked->setItem(row, 0, new QTableWidgetItem(assign[t]));
            FGBlocked->setItem(row, 1, date);
            FGBlocked->setItem(row, 2, new QTableWidgetItem(first));
            ++row;
            FGBlocked->setRowCount(row + 1);
        }
    }
}

bool frmBlock::eventFilter(QObject* watched, QEvent* event)
{
    // The press is still passed on to Form's filter, so the field's normal handling goes on as
    // well.
    if (watched == txtTimeReq && event->type() == QEvent::MouseButtonPress)
        txtTimeReq_Click();
    return Form::eventFilter(watched, event);
}
