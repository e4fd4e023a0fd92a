/*
 * The scheduling board: one team's twelve-hour day in a grid beside a calendar, a team list and an
 * hour count, shared by several screen modes. activate sets the board up for the mode in
 * vars.gScreenMode; it may take over a rescheduling hand-over (m_replacing) or a stored slip
 * (m_storedSlip) as the preset for the booking. A team or date pick ends in loadDay, which reads
 * the team day, shows the hours of a slip being rescheduled as free, lays the contract overlay and
 * mirrors the grid into vars.gDaySlots. A click on an hour places the event text over the chosen
 * number of hours, tracked by SelectedEvent and m_placementStart. Schedule either stores an
 * unscheduled slip or takes a slip number and hands the record with its day to
 * BookingJournal::Store. Both paths leave to the menu, which drops the per-booking state.
 */
#include "scheduling/frmMain.h"

#include "foundation/BookingJournal.h"
#include "foundation/ConfigFiles.h"
#include "foundation/Program.h"
#include "foundation/SlipFiles.h"
#include "foundation/SlipNumbering.h"
#include "foundation/SlotOwnership.h"
#include "foundation/TeamDayStore.h"
#include "foundation/TextForms.h"
#include "platform/ControlLabel.h"
#include "platform/Desktop.h"
#include "platform/HiddenViewCells.h"
#include "platform/UpDown.h"
#include "scheduling/ContractOverlay.h"
#include "scheduling/SlipSummary.h"
#include "widgets/EventHook.h"
#include "widgets/FlexGrid.h"
#include "widgets/KeyFilter.h"
#include "widgets/ProgramForms.h"
#include "widgets/VerifyDataRoutines.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace DarivadiradUniqueRoutines;

namespace {

// Sentinel for SelectedEvent meaning no hours are placed for this booking.
const QString kNoSlot = QStringLiteral("No Slot Selected");
// The grid background in the booking modes. ResetGridColor restores it.
const QColor kLightYellow(255, 255, 192);
const QString kSelectionError = QStringLiteral("Selection Error");

// The two modes that place hours and store a record. The other modes only view or print.
bool booking(ScreenMode mode)
{
    return mode == ScreenMode::ServiceSlip || mode == ScreenMode::Meeting;
}

QString withoutQuotes(QString text)
{
    // A double quote would end the quoted slot text of a team-day file early
    // and has no place in a record the sibling programs read.
    return text.replace(QLatin1Char('"'), QLatin1Char('\''));
}

} // namespace

frmMain::frmMain(Program& program)
    : Form(program.forms(), QStringLiteral("frmMain")), m_program(program)
{
    setWindowTitle(QStringLiteral("Scheduling Screen"));
    // The board opens with no placement.
    SelectedEvent = kNoSlot;
    buildWindow();
}

ScreenMode frmMain::mode() const
{
    return m_program.vars().gScreenMode;
}

// ---------------------------------------------------------------------------
// The window's controls

void frmMain::buildWindow()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 4, 8, 8);
    outer->setMenuBar(buildMenus());

    // Each instruction label is hidden by HideTaggedControls and shown again by SetCaptionsByMode
    // for its own mode.
    auto instruction = [this](const QString& text) {
        auto* label = new QLabel(text, this);
        label->setWordWrap(true);
        label->setMinimumHeight(36);
        return label;
    };
    lblService = instruction(QStringLiteral(
        "Assign the SA to a Team. Enter the Reported Problem. Click a Calendar date. Assign an "
        "hour amount. Click on a Starting time.  Press Schedule when Correct."));
    lblAttend = instruction(QStringLiteral(
        "Select who is to attend, click on a date and time in hours .Click on a Timeslot to "
        "Schedule. Press Schedule when Correct."));
    lblPrintSched = instruction(QStringLiteral(
        "Select the Date and Team for whom you wish to Print or View thier Daily Work Schedule.  "
        "Press Print or View."));
    lblPrintInvoices = instruction(
        QStringLiteral("Select a Team and Date.   Press Print to Print Daily Invoices"));
    for (QLabel* label : {lblService, lblAttend, lblPrintSched, lblPrintInvoices})
        outer->addWidget(label);

    auto* middle = new QHBoxLayout;
    middle->addWidget(buildLeftColumn());
    middle->addWidget(buildBoardArea(), 1);
    outer->addLayout(middle, 1);

    cmdExit = new QPushButton(QStringLiteral("&Menu"), this);
    cmdSave = new QPushButton(QStringLiteral("Schedule"), this);
    cmdClear = new QPushButton(QStringLiteral("Clear"), this);
    cmdPrint = new QPushButton(QStringLiteral("Print"), this);
    // Only element 0 of cmdView is made, and its click passes index 0.
    cmdView[0] = new QPushButton(QStringLiteral("&Toggle View"), this);
    cmdSaveTextMessage = new QPushButton(QStringLiteral("Text Message"), this);
    cmdSaveTextMessage->setToolTip(QStringLiteral("Store Slip Data to Clipboard for Texting"));
    ckPrintReason = new QCheckBox(QStringLiteral("Print Problem Reported on Invoice"), this);
    ckAddMemo = new QCheckBox(QStringLiteral("Add Memo to Current Invoice"), this);
    ckPrintReason->setChecked(true);
    ckAddMemo->setChecked(true);
    auto* buttons = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{cmdExit, cmdSave, cmdClear, cmdPrint,
                                                      cmdView[0], cmdSaveTextMessage})
        buttons->addWidget(w);
    buttons->addSpacing(16);
    buttons->addWidget(ckPrintReason);
    buttons->addWidget(ckAddMemo);
    buttons->addStretch(1);
    outer->addLayout(buttons);

    connect(cmdExit, &QPushButton::clicked, this, &frmMain::cmdExit_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmMain::cmdSave_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmMain::cmdClear_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmMain::cmdPrint_Click);
    connect(cmdView[0], &QPushButton::clicked, this, [this] { cmdView_Click(0); });
    connect(cmdSaveTextMessage, &QPushButton::clicked, this, &frmMain::cmdSaveTextMessage_Click);

    resize(1120, 780);
}

QMenuBar* frmMain::buildMenus()
{
    auto* bar = new QMenuBar(this);
    mnuDisplay = bar->addMenu(QStringLiteral("Windows"));
    mnuCustomer = mnuDisplay->addAction(QStringLiteral("Toggle Customer"));
    mnuTeamCal = mnuDisplay->addAction(QStringLiteral("Toggle Team/Month"));
    mnuInvoiceStyle = mnuDisplay->addAction(QStringLiteral("Toggle Invoice Style"));
    mnuMemo = mnuDisplay->addAction(QStringLiteral("Toggle Memo"));
    mnuInvoiceS = bar->addMenu(QStringLiteral("Invoices"));
    mnuBlankinvoices = mnuInvoiceS->addAction(QStringLiteral("Print Blank Invoices"));
    connect(mnuCustomer, &QAction::triggered, this, &frmMain::mnuCustomer_Click);
    connect(mnuTeamCal, &QAction::triggered, this, &frmMain::mnuTeamCal_Click);
    connect(mnuInvoiceStyle, &QAction::triggered, this, &frmMain::mnuInvoiceStyle_Click);
    connect(mnuMemo, &QAction::triggered, this, &frmMain::mnuMemo_Click);
    connect(mnuBlankinvoices, &QAction::triggered, this, &frmMain::mnuBlankinvoices_Click);
    return bar;
}

QWidget* frmMain::buildLeftColumn()
{
    auto* column = new QWidget(this);
    // As wide as the widest caption in it (the invoice types in a desktop's
    // larger font), and never narrower than the board was drawn for.
    column->setMinimumWidth(330);
    column->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);

    fraCalendar = new QGroupBox(column);
    Calender = new QCalendarWidget(fraCalendar);
    nameCalendarButtons(Calender);
    Calender->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // Weeks start on Sunday, as in the team month calendar.
    Calender->setFirstDayOfWeek(Qt::Sunday);
    setControlName(Calender, QStringLiteral("Calendar"));
    QPalette highlight = Calender->palette();
    highlight.setColor(QPalette::Highlight, QColor(128, 0, 0));
    Calender->setPalette(highlight);
    auto* square = new QLabel(fraCalendar);
    square->setFixedSize(14, 14);
    square->setStyleSheet(QStringLiteral("background: rgb(128, 0, 0);"));
    // The swatch says its colour to those who cannot see it.
    square->setAccessibleName(QStringLiteral("Dark red"));
    auto* legend = new QLabel(QStringLiteral("=  Highlight Date Selected"), fraCalendar);
    auto* legendRow = new QHBoxLayout;
    legendRow->addWidget(square);
    legendRow->addWidget(legend);
    legendRow->addStretch(1);
    if (auto* days = Calender->findChild<QAbstractItemView*>())
        hideCellsWhileHidden(days, fraCalendar);
    auto* calendarLayout = new QVBoxLayout(fraCalendar);
    calendarLayout->addWidget(Calender);
    calendarLayout->addLayout(legendRow);
    layout->addWidget(fraCalendar);
    // A day chosen by the user, with the mouse or the keyboard, is the date
    // click; a date set by the program runs nothing. The grid therefore
    // always shows the day the calendar shows, so Schedule never books into
    // a day other than the one on screen.
    auto userDate = [this] {
        // m_settingDate is set while the program sets the date, so those changes run nothing. The
        // comparison with m_boardDate stops a second signal for the same pick: selectionChanged
        // and clicked both fire, but the handler updates m_boardDate through setCalendarDate.
        if (!m_settingDate && Calender->selectedDate() != m_boardDate)
            Calender_DateClick();
    };
    connect(Calender, &QCalendarWidget::selectionChanged, this, userDate);
    connect(Calender, &QCalendarWidget::clicked, this, userDate);
    connect(Calender, &QCalendarWidget::activated, this, userDate);

    lstTeam = new QComboBox(column);
    auto* teamRow = new QHBoxLayout;
    teamRow->addWidget(followingLabel(QStringLiteral("Team"), lstTeam, column));
    teamRow->addWidget(lstTeam, 1);
    layout->addLayout(teamRow);
    // activated fires only on a user's choice. The program's own setCurrentIndex goes through
    // selectTeam, which calls the handler itself.
    connect(lstTeam, &QComboBox::activated, this, [this] { lstTeam_Click(); });

    fraTime = new QGroupBox(column);
    // The hour count is read-only and starts at 1. Only the up/down arrows change it, within 1 to
    // 12.
    txtTime = new QLineEdit(QStringLiteral("1"), fraTime);
    txtTime->setReadOnly(true);
    txtTime->setFixedWidth(48);
    txtTime->setAlignment(Qt::AlignCenter);
    updnTime = new UpDown(Qt::Vertical, fraTime);
    updnTime->upButton()->setAccessibleName(QStringLiteral("More Hours"));
    updnTime->downButton()->setAccessibleName(QStringLiteral("Fewer Hours"));
    lblMode = new QLabel(QStringLiteral("Hours"), fraTime);
    lblMode->setBuddy(txtTime);
    txtTime->setAccessibleName(QStringLiteral("Hours"));
    auto* timeLayout = new QHBoxLayout(fraTime);
    timeLayout->addWidget(txtTime);
    timeLayout->addWidget(updnTime);
    timeLayout->addWidget(lblMode);
    timeLayout->addStretch(1);
    layout->addWidget(fraTime);
    updnTime->upButton()->setAccessibleName(QStringLiteral("More Hours"));
    updnTime->downButton()->setAccessibleName(QStringLiteral("Fewer Hours"));
    // Each arrow moves the count by one hour. updnTime_Change clamps the result and clears a
    // placement whenever the count really changes.
    connect(updnTime, &UpDown::upClicked, this, [this] { updnTime_Change(1); });
    connect(updnTime, &UpDown::downClicked, this, [this] { updnTime_Change(-1); });

    cboService = new QComboBox(column);
    cboService->setEditable(true);
    cboService->setInsertPolicy(QComboBox::NoInsert);
    cboService->lineEdit()->setPlaceholderText(QStringLiteral("Problem Codes"));
    // ProblemCode.txt holds quoted texts: a double quote would break it.
    attachKeyFilter(cboService->lineEdit(), KeyFilterKind::Quote, m_program.dialogs());
    // This filter lets eventFilter notice the focus leaving the problem box.
    cboService->installEventFilter(this);
    auto* serviceRow = new QHBoxLayout;
    serviceRow->addWidget(followingLabel(QStringLiteral("Problem"), cboService, column));
    serviceRow->addWidget(cboService, 1);
    layout->addLayout(serviceRow);

    ckSaveUnscheduled = new QCheckBox(QStringLiteral("Create an Unscheduled Slip"), column);
    layout->addWidget(ckSaveUnscheduled);
    connect(ckSaveUnscheduled, &QCheckBox::clicked, this, [this] { ckSaveUnscheduled_Click(); });

    fraCustomer = new QGroupBox(QStringLiteral("Customer Information"), column);
    txtAccount = new QPlainTextEdit(fraCustomer);
    txtAccount->setReadOnly(true);
    txtAccount->setAccessibleName(QStringLiteral("Customer Information"));
    // The filter sits on the viewport because that is where mouse presses arrive. eventFilter
    // consumes the press and shows the message instead.
    txtAccount->viewport()->installEventFilter(this);
    auto* customerLayout = new QVBoxLayout(fraCustomer);
    customerLayout->addWidget(txtAccount);
    layout->addWidget(fraCustomer);

    buildMemo(column);
    layout->addWidget(fraMemo);
    buildPrintFrames(column);
    layout->addWidget(fraInvoiceType);
    layout->addWidget(fraCopies);
    layout->addWidget(fraInvoice);
    layout->addStretch(1);
    return column;
}

QWidget* frmMain::buildBoardArea()
{
    auto* area = new QWidget(this);
    auto* layout = new QGridLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);

    // The month calendar, the day view and the stored slips take the grid's
    // place while one of them is shown; the grid keeps its own shown or
    // hidden state for when they close.
    m_gridPage = new QWidget(area);
    auto* gridLayout = new QVBoxLayout(m_gridPage);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    // One row per hour slot. Column 0 holds the time and column 1 the event text; the slot helpers
    // address rows 1 to 12 as 0 to 11.
    fgHours = new QTableWidget(12, 2, m_gridPage);
    gridLayout->addWidget(fgHours);
    fgHours->setHorizontalHeaderLabels({QStringLiteral("Time"), QStringLiteral("Event")});
    fgHours->verticalHeader()->hide();
    fgHours->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    fgHours->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    fgHours->setColumnWidth(0, 90);
    fgHours->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // No cell selection is kept. A click or activation places the event at once.
    fgHours->setSelectionMode(QAbstractItemView::NoSelection);
    fgHours->setAccessibleName(QStringLiteral("Time Slots"));
    fgHours->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    for (int r = 0; r < 12; ++r) {
        for (int c = 0; c < 2; ++c)
            fgHours->setItem(r, c, new QTableWidgetItem(c == 1 ? kFreeSlot : QString()));
    }
    QPalette gridColours = fgHours->palette();
    gridColours.setColor(QPalette::Base, kLightYellow);
    fgHours->setPalette(gridColours);
    // The lambdas take only the row and turn it into slot numbers 1 to 12. A click in the time
    // column places the event as well.
    connect(fgHours, &QTableWidget::cellClicked, this, [this](int row) { fgHours_Click(row + 1); });
    connect(fgHours, &QTableWidget::cellActivated, this,
            [this](int row) { fgHours_Click(row + 1); });
    layout->addWidget(m_gridPage, 0, 0);
    hideCellsWhileHidden(fgHours, m_gridPage);
    hideCellsWhileHidden(fgHours, fgHours);

    buildTeamCalendar(area);
    // The three frames share the grid page's cell. Their show and hide events, caught in
    // eventFilter, decide which one is visible.
    layout->addWidget(fraTeamCal, 0, 0);
    buildDayView(area);
    layout->addWidget(fraDay, 0, 0);
    buildUnscheduled(area);
    layout->addWidget(fraUnscheduled, 0, 0);
    for (QWidget* frame : {static_cast<QWidget*>(fraTeamCal), static_cast<QWidget*>(fraDay),
                           static_cast<QWidget*>(fraUnscheduled)})
        frame->installEventFilter(this);
    return area;
}

void frmMain::showFrontFrame(QWidget* front)
{
    // One frame at a time in the grid's place: the one brought in front.
    if (m_arranging)
        return;
    m_arranging = true;
    for (QWidget* frame : {static_cast<QWidget*>(fraTeamCal), static_cast<QWidget*>(fraDay),
                           static_cast<QWidget*>(fraUnscheduled)}) {
        // Others are hidden only when the frame that changed is now showing; a frame being hidden
        // hides nothing else. For example, showing fraDay hides fraTeamCal and fraUnscheduled and
        // the grid page; hiding fraDay leaves all three hidden, and the grid page shows again.
        if (frame != front && front && !front->isHidden())
            frame->hide();
    }
    m_gridPage->setVisible(fraTeamCal->isHidden() && fraDay->isHidden() &&
                           fraUnscheduled->isHidden());
    m_arranging = false;
}

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == fraTeamCal || watched == fraDay || watched == fraUnscheduled) &&
        (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        showFrontFrame(static_cast<QWidget*>(watched));
    // The null check covers events that arrive before the customer box exists; the problem box's
    // filter is installed earlier.
    if (txtAccount && watched == txtAccount->viewport() &&
        event->type() == QEvent::MouseButtonPress) {
        txtAccount_Click();
        return true;
    }
    // Only a move of the focus inside the window offers the new code: the
    // window losing the activation (to the question itself, among others)
    // does not.
    if (watched == cboService && LeavesForAnotherControl(event))
        cboService_LostFocus();
    // A day box is a button: a click and Space press it; Return and Enter,
    // which a button outside a dialog lets pass, open its day as well.
    for (int i = 0; i < int(Text1.size()); ++i) {
        if (watched != Text1[i] || event->type() != QEvent::KeyPress)
            continue;
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Keys other than Return and Enter fall through to the default handling.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Text1_Click(i);
            return true;
        }
    }
    return Form::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// Life cycle

void frmMain::Form_Load()
{
    // Everything mode-dependent starts hidden until activate arranges it.
    HideTaggedControls();
}

void frmMain::Form_Activate()
{
    // Each activation drops a stored slip kept from before. A booking is only preset from a stored
    // slip when activate is called with true.
    activate(false);
}

void frmMain::Form_Deactivate()
{
    FlexGrid::UnhookMouseWheel();
}

void frmMain::SetRescheduleRequest(RescheduleRequest request)
{
    // The request waits here until activate runs in Reschedule mode.
    m_reschedule = std::move(request);
}

QString frmMain::UnreadableDayText(Program& program, const QString& team, QDate date)
{
    const DarivadiradVariables& vars = program.vars();
    const int n = TeamNumber(team);
    // A team number outside 1 to teamCount falls back to "Team " plus the trimmed text. For
    // example, team "3" in an office of two teams is named "Team 3".
    const QString name = n >= 1 && n <= vars.teamCount() ? vars.gAssign[n]
                                                         : QStringLiteral("Team ") + team.trimmed();
    return QStringLiteral("The Schedule of ") + name + QStringLiteral(" for ") +
           TextForms::shortDate(date) + QStringLiteral(" could not be read.");
}

bool frmMain::replacedDayUnreadable()
{
    // The hours the slip leaves are not known: nothing is booked in their
    // place, so none stays booked without its record.
    if (!m_replacing || !SlotOwnership::DayUnreadable(m_program, m_replacing->slip))
        return false;
    m_program.dialogs().MsgBox(
        UnreadableDayText(m_program, m_replacing->slip.Team,
                          TextForms::parseShortDate(m_replacing->slip.EventDate.trimmed())) +
            QStringLiteral("\nNothing has been Scheduled."),
        MsgButtons::OK, MsgIcon::Critical);
    return true;
}

void frmMain::activate(bool keepStoredSlip)
{
    DarivadiradVariables& vars = m_program.vars();
    if (!keepStoredSlip) {
        // The stored slip belongs to the one booking started from it.
        m_storedSlip.reset();
        LoadedFromUnscheduled = false;
    }
    // Every activation is a new booking: a slip handed over for an earlier
    // one that was given up stays where it is.
    m_replacing.reset();
    // In Reschedule mode the board defaults to a new service slip. With a hand-over it books the
    // slip's own kind, and ReschedulePending presets the reason, the hours and the team for a
    // service slip.
    if (vars.gScreenMode == ScreenMode::Reschedule) {
        // Without the slip browser's hand-over there is nothing to
        // reschedule: the board books a new service slip.
        vars.gScreenMode = ScreenMode::ServiceSlip;
        if (m_reschedule) {
            vars.gSlip = m_reschedule->slip;
            vars.gScreenMode =
                m_reschedule->service ? ScreenMode::ServiceSlip : ScreenMode::Meeting;
            ReschedulePending = m_reschedule->service;
            m_replacing = std::move(m_reschedule);
            // A moved-from optional still holds a value, so reset empties it and the next
            // activation does not take the same request again.
            m_reschedule.reset();
        }
    }
    const ScreenMode screen = vars.gScreenMode;

    // FillTimeColumn needs vars.gSlotTime. The steps after it show controls by mode and set the
    // board date before the captions read that date.
    FillTimeColumn();
    BusyCursor busy(m_program.desktop());
    LoadInvoiceMemo();
    HideTaggedControls();
    SetMenusByMode();
    SetButtonsByMode();
    SetFramesByMode();
    InitBoardDate();
    SetCaptionsByMode();
    SetDefaultInvoiceType();
    // The slip number as the board opened with it. storeBooking compares it with the number
    // actually taken.
    BoardSlipNo = vars.gSlipNo;

    // The reason list follows the problem codes as they are now.
    cboService->clear();
    QStringList codes = m_program.config().cboProblems;
    // Codes are sorted case-insensitively, so the first entry is the same whatever their order in
    // the configuration.
    codes.sort(Qt::CaseInsensitive);
    cboService->addItems(codes);

    if (screen == ScreenMode::ServiceSlip) {
        cboService->show();
        cboService->setCurrentIndex(cboService->count() > 0 ? 0 : -1);
        cboService->setEditText(cboService->itemText(0));
        const SlipRecord* preset = nullptr;
        SlipRecord stored;
        // A reschedule presets from vars.gSlip. Otherwise a stored slip presets from its stored
        // bytes. A plain new slip keeps the first code and 1 hour.
        if (ReschedulePending) {
            preset = &vars.gSlip;
        } else if (m_storedSlip) {
            stored = SlipRecord::fromBytes(m_storedSlip->bytes);
            preset = &stored;
        }
        if (preset) {
            cboService->setEditText(withoutQuotes(preset->Reason.trimmed()));
            bool ok = false;
            const int hours = preset->Duration.trimmed().toInt(&ok);
            // A duration that is not a number gives 1, and numbers are clamped to 1 to 12; "15"
            // becomes 12.
            txtTime->setText(QString::number(ok ? qBound(1, hours, 12) : 1));
        }
    } else if (screen == ScreenMode::WorkSchedules) {
        fraTime->hide();
    } else if (screen == ScreenMode::StoredSlips) {
        fraUnscheduled->show();
        fraUnscheduled->raise();
        LoadUnscheduledList();
        // The stored-slips list needs no team or day, so the rest of the setup is skipped.
        return;
    }

    if (booking(screen))
        ShowCustomerInfo();

    int first = 0;
    if (ReschedulePending) {
        // A team deleted since the booking leaves the first team chosen.
        const int team = TeamNumber(vars.gSlip.Team);
        // The index is zero-based, so team 3 selects row 2.
        if (team >= 1 && team <= vars.teamCount())
            first = team - 1;
        // The pending flag is used up here, so a later activation does not preset again.
        ReschedulePending = false;
    }
    FillTeamList();
    if (lstTeam->count() > 0)
        selectTeam(first);
}

void frmMain::HideTaggedControls()
{
    for (QWidget* w : std::initializer_list<QWidget*>{
             fraTeamCal, fraDay, fraInvoiceType, fraTime, lstTeam, cboService, fraCalendar,
             fraInvoice, fgHours, fraCustomer, fraCopies, lblPrintSched, lblService, lblAttend,
             lblPrintInvoices})
        w->hide();
    // These buttons stay disabled until SetButtonsByMode enables them for the mode.
    for (QWidget* w : std::initializer_list<QWidget*>{cmdSave, cmdClear, cmdPrint, cmdCancelPrint})
        w->setEnabled(false);
    SetMenusByMode();
}

void frmMain::HideMenus()
{
    mnuCustomer->setVisible(false);
    mnuTeamCal->setVisible(false);
    mnuInvoiceStyle->setVisible(false);
    // Hiding the menu's own action hides the whole Invoices menu from the bar. The Memo entry is
    // not touched here.
    mnuInvoiceS->menuAction()->setVisible(false);
}

void frmMain::SetMenusByMode()
{
    HideMenus();
    if (booking(mode())) {
        mnuTeamCal->setVisible(true);
        mnuCustomer->setVisible(true);
    } else if (mode() == ScreenMode::Invoices) {
        mnuTeamCal->setVisible(true);
        mnuInvoiceS->menuAction()->setVisible(true);
        mnuInvoiceStyle->setVisible(true);
    }
}

void frmMain::SetButtonsByMode()
{
    ckSaveUnscheduled->setChecked(false);
    fgHours->setEnabled(true);
    cmdSaveTextMessage->setEnabled(false);
    // Toggle View is offered on every screen but the schedule screen, which
    // enables it for a day that holds an event.
    cmdView[0]->setEnabled(mode() != ScreenMode::WorkSchedules);
    if (booking(mode())) {
        cmdClear->setEnabled(true);
        cmdSave->setEnabled(true);
    } else if (mode() == ScreenMode::WorkSchedules) {
        // The schedule screen also starts with Clear disabled. lstTeam_Click enables printing and
        // viewing per team.
        cmdView[0]->setEnabled(false);
        cmdClear->setEnabled(false);
    }
}

void frmMain::SetFramesByMode()
{
    fraMemo->hide();
    fraUnscheduled->hide();
    fraInvoiceType->hide();
    // Every mode starts with the memo, the stored-slips list and the invoice types hidden. Each
    // mode then shows only its own frames.
    if (booking(mode())) {
        ShowSchedulingFrames();
        fgHours->show();
    } else if (mode() == ScreenMode::WorkSchedules) {
        ShowSchedulingFrames();
        fgHours->show();
        fraCopies->show();
    } else if (mode() == ScreenMode::Invoices) {
        ShowSchedulingFrames();
        fraTime->hide();
        fgHours->show();
        fraInvoiceType->show();
    }
}

void frmMain::ShowSchedulingFrames()
{
    fraCalendar->show();
    lstTeam->show();
    fraTime->show();
    // A customer frame left open is toggled off, which hides it and brings the hour count back.
    if (!fraCustomer->isHidden())
        mnuCustomer_Click();
}

void frmMain::InitBoardDate()
{
    DarivadiradVariables& vars = m_program.vars();
    SelectedEvent = kNoSlot;
    m_placementStart = 0;
    BlankCount = 0;
    // The default date is moved to a work day of the configured week before the calendar shows it.
    QDate date = DefaultScheduleDate(m_program.clock());
    AdjustToWorkDay(date, vars.gWorkWeek);
    // The folders of a later year are there before anything is saved into it.
    CheckScheduleYear(m_program, date.year());
    vars.gWorkDate = date;
    vars.gDayOfYear = date.dayOfYear();
    setCalendarDate(date);
    txtTime->setText(QStringLiteral("1"));
    static const char* const months[12] = {"Jan",  "Feb", "March", "April", "May", "June",
                                           "July", "Aug", "Sep",   "Oct",   "Nov", "Dec"};
    // MonthLabel is indexed by month number 1 to 12. SetCaptionsByMode reads it after this has
    // run.
    for (int m = 1; m <= 12; ++m)
        MonthLabel[m] = QString::fromLatin1(months[m - 1]);
}

void frmMain::SetCaptionsByMode()
{
    ckPrintReason->hide();
    ckSaveUnscheduled->hide();
    ckAddMemo->hide();
    setWindowTitle(QStringLiteral("Scheduling Screen"));
    switch (mode()) {
    case ScreenMode::ServiceSlip:
        lblService->show();
        ckSaveUnscheduled->show();
        break;
    case ScreenMode::WorkSchedules: {
        setWindowTitle(QStringLiteral("Print Setup Screen"));
        const QDate date = Calender->selectedDate();
        // Shows the calendar's month and year, for example "Sep" and the year for month 9.
        txtCurrentDate->setText(MonthLabel[date.month()] + QLatin1Char(' ') +
                                QString::number(date.year()));
        lblPrintSched->show();
        break;
    }
    case ScreenMode::Invoices:
        setWindowTitle(QStringLiteral("Print Invoices Screen"));
        ckPrintReason->show();
        lblPrintInvoices->show();
        ckAddMemo->show();
        break;
    case ScreenMode::Meeting:
        lblAttend->show();
        break;
    default:
        break;
    }
}

void frmMain::SetDefaultInvoiceType()
{
    // An out-of-range setting is clamped, so 5 selects style 2 and a negative value selects style
    // 0.
    const int style = qBound(0, m_program.config().optServiceInvoice, 2);
    InvoiceStyle = style;
    optInvoiceType[style]->setChecked(true);
}

void frmMain::cmdExit_Click()
{
    leaveToMenu();
}

void frmMain::leaveToMenu()
{
    // A booking given up: a stored slip stays stored, and a slip taken out
    // for rescheduling goes back to its place.
    m_storedSlip.reset();
    LoadedFromUnscheduled = false;
    m_replacing.reset();
    Hide();
    m_program.ShowMenu();
}

// A slip handed over for rescheduling was never taken out of its file, so
// ending the program loses nothing.
void frmMain::Form_Unload(bool& cancel)
{
    Q_UNUSED(cancel);
    m_replacing.reset();
}

void frmMain::mnuCustomer_Click()
{
    // Showing the customer details hides the memo and the hour count in their place. Hiding them
    // brings only the hour count back.
    if (fraCustomer->isHidden()) {
        fraCustomer->show();
        fraMemo->hide();
        fraTime->hide();
    } else {
        fraCustomer->hide();
        fraTime->show();
    }
}

// ---------------------------------------------------------------------------
// Booking

QString frmMain::slotText(int row) const
{
    // Rows are 1-based. A missing item reads as an empty text.
    const QTableWidgetItem* item = fgHours->item(row - 1, 1);
    return item ? item->text() : QString();
}

void frmMain::setSlotText(int row, const QString& text)
{
    // Relies on the items made in buildBoardArea. There is no null check here.
    fgHours->item(row - 1, 1)->setText(text);
}

void frmMain::FillTimeColumn()
{
    const auto& slotTime = m_program.vars().gSlotTime;
    for (int r = 1; r <= 12; ++r) {
        QTableWidgetItem* time = fgHours->item(r - 1, 0);
        // Rows 1 to 6 are morning hours and rows 7 to 12 afternoon hours.
        time->setText(slotTime[r] + (r <= 6 ? QStringLiteral("am") : QStringLiteral("pm")));
        time->setTextAlignment(Qt::AlignCenter);
        fgHours->item(r - 1, 1)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    fgHours->setCurrentCell(0, 1);
}

void frmMain::ShowCustomerInfo()
{
    const DarivadiradVariables& v = m_program.vars();
    const QString pad = QStringLiteral("   ");
    QString text = QStringLiteral("\n") + pad + v.gSelName + QLatin1Char('\n') + pad +
                   v.gSelStreet + QLatin1Char('\n');
    // The apartment line appears only when there is one.
    if (!v.gSelApt.isEmpty())
        text += pad + v.gSelApt + QLatin1Char('\n');
    // The US layout puts city and state on one line. Any other address style puts city and zip on
    // separate lines.
    if (m_program.config().cmdAddressCaption != Configuration::kUsaAddress)
        text += pad + v.gSelCity + QLatin1Char('\n') + pad + v.gSelZip + QLatin1Char('\n');
    else
        text += pad + v.gSelCity + QStringLiteral(", ") + v.gSelState + QLatin1Char('\n');
    text += pad + v.gSelTel;
    txtAccount->setPlainText(text);
}

void frmMain::txtAccount_Click()
{
    m_program.dialogs().MsgBox(QStringLiteral("Customer Data cannot be Altered\n"
                                              "If incorrect, cancel this Routine\n"
                                              "and edit the Customer Record"),
                               MsgButtons::OK, MsgIcon::None, QStringLiteral("Customer Info"));
}

void frmMain::FillTeamList()
{
    const DarivadiradVariables& vars = m_program.vars();
    lstTeam->clear();
    for (int n = 1; n <= vars.teamCount(); ++n)
        lstTeam->addItem(vars.gAssign[n]);
    // "All Teams" sits at index teamCount, after the real teams, and only on the schedule screen.
    // lstTeam_Click treats that index as every team.
    if (mode() == ScreenMode::WorkSchedules && vars.teamCount() > 0)
        lstTeam->addItem(QStringLiteral("All Teams"));
    if (lstTeam->count() == 0) {
        // Nothing to book into: the grid stays free and nothing can be
        // scheduled or cleared.
        for (int r = 1; r <= 12; ++r)
            setSlotText(r, kFreeSlot);
        m_overlay.fill(false);
        cmdSave->setEnabled(false);
        cmdClear->setEnabled(false);
    }
}

void frmMain::selectTeam(int index)
{
    // setCurrentIndex does not emit activated, so the click is run directly.
    lstTeam->setCurrentIndex(index);
    lstTeam_Click();
}

void frmMain::lstTeam_Click()
{
    DarivadiradVariables& vars = m_program.vars();
    ResetGridColor();
    fraInvoice->hide();
    fraMemo->hide();
    const int index = lstTeam->currentIndex();
    const int teams = vars.teamCount();
    // Only indices 0 to teamCount - 1 are teams. The "All Teams" row loads no day.
    const bool team = index >= 0 && index < teams;
    if (team) {
        // vars.gTeam holds the 1-based team number as text.
        vars.gTeam = QString::number(index + 1);
        // The month calendar is built while it is on screen: "Toggle
        // Team/Month" shows it and then runs this click, so a calendar shown
        // is always the team's; a hidden one read the month's day files for
        // nothing at every pick of a team.
        if (mnuTeamCal->isVisible() && !fraTeamCal->isHidden())
            BuildTeamMonthCalendar();
        loadDay();
        txtCurrentTeam->setText(lstTeam->currentText());
    }

    switch (mode()) {
    case ScreenMode::ServiceSlip:
    case ScreenMode::Meeting:
        // The contract events were laid over the day as it was loaded.
        break;
    case ScreenMode::WorkSchedules:
        cmdPrint->setEnabled(false);
        cmdView[0]->setEnabled(false);
        cmdClear->setEnabled(false);
        // "All Teams" hides the grid and the month calendar and offers Print for every team at
        // once.
        if (index == teams && teams > 0) {
            fgHours->hide();
            mnuTeamCal->setVisible(false);
            fraTeamCal->hide();
            cmdPrint->setEnabled(true);
            fraCopies->show();
        } else if (team) {
            // Print and Toggle View are enabled only when at least one hour of the team's day is
            // booked.
            for (int r = 1; r <= 12; ++r) {
                if (slotText(r) != kFreeSlot) {
                    cmdPrint->setEnabled(true);
                    cmdView[0]->setEnabled(true);
                    break;
                }
            }
            mnuTeamCal->setVisible(true);
            fgHours->show();
            fraCopies->show();
        }
        break;
    case ScreenMode::Invoices:
        CheckInvoicesForDay();
        break;
    default:
        break;
    }
}

void frmMain::loadDay()
{
    DarivadiradVariables& vars = m_program.vars();
    // Another day in the grid: a placement made in the day shown before is
    // no longer there, so the booking has none.
    takeBackPlacement();
    const QDate date = Calender->selectedDate();
    // m_dayUnreadable is set here. saveTeamDay and storeBooking refuse to write while it is set.
    const DaySlots slots = LoadTeamDay(m_program, date, vars.gTeam, &m_dayUnreadable);
    if (m_dayUnreadable && booking(mode()))
        m_program.dialogs().MsgBox(QStringLiteral("The Schedule of ") + lstTeam->currentText() +
                                       QStringLiteral(" for ") + TextForms::shortDate(date) +
                                       QStringLiteral(" could not be read.\n"
                                                      "Nothing can be Scheduled on this Day."),
                                   MsgButtons::OK, MsgIcon::Exclamation);
    // Indexed 1 to 12 like the grid. Element 0 stays unused.
    std::array<QString, 13> grid;
    for (int r = 1; r <= 12; ++r)
        grid[r] = slots[r - 1];
    // The hours of the slip being rescheduled are this booking's to take.
    m_replacedRows.fill(QString());
    // The freeing applies only on the slip's own date and team. There its hours show as free and
    // are kept in m_replacedRows, so saveTeamDay can give them back when they are not taken.
    if (m_replacing && !m_dayUnreadable &&
        TextForms::parseShortDate(m_replacing->slip.EventDate) == date &&
        TeamNumber(m_replacing->slip.Team) == TeamNumber(vars.gTeam)) {
        const DaySlots owned = replacedHours(slots);
        for (int r = 1; r <= 12; ++r) {
            if (!owned[r - 1].isEmpty()) {
                m_replacedRows[r] = owned[r - 1];
                grid[r] = kFreeSlot;
            }
        }
    }
    // The overlay flags are cleared on every load and laid again only in the booking modes.
    // slotsToSave turns flagged rows back to free.
    m_overlay.fill(false);
    if (booking(mode()))
        ContractOverlay::Place(m_program, Calender->selectedDate(), lstTeam->currentText(), grid,
                               m_overlay);
    for (int r = 1; r <= 12; ++r) {
        setSlotText(r, grid[r]);
        // vars.gDaySlots mirrors the grid 1-based. WriteSlots and slotsToSave read it from here.
        vars.gDaySlots[r] = grid[r];
    }
    if (booking(mode())) {
        for (int r = 0; r < 12; ++r)
            fgHours->item(r, 1)->setBackground(kLightYellow);
    }
}

void frmMain::PlaceContractEvents()
{
    // The overlay is laid once, right after a day is loaded (loadDay); this
    // lays it again over the day shown, from a clean load.
    loadDay();
}

void frmMain::UpDnTeam_DownClick()
{
    // Stops at the first team.
    if (lstTeam->currentIndex() > 0)
        selectTeam(lstTeam->currentIndex() - 1);
}

void frmMain::UpDnTeam_UpClick()
{
    const int index = lstTeam->currentIndex();
    // Stops at the last real team, so the arrow never reaches "All Teams".
    if (index >= 0 && index < m_program.vars().teamCount() - 1)
        selectTeam(index + 1);
}

void frmMain::Calender_DateClick()
{
    DarivadiradVariables& vars = m_program.vars();
    Dialogs& dialogs = m_program.dialogs();
    const QDate today = m_program.clock().today();
    QDate date = Calender->selectedDate();
    // A past date beeps and warns only when alarms and prompts are on. It is replaced by today
    // either way.
    if (date < today) {
        if (vars.gAlarms)
            dialogs.Beep();
        if (vars.gPrompts)
            VerifyDataRoutines::ShowInvalidCalendarSelection(dialogs);
        date = today;
    }
    // Today itself is replaced by DefaultScheduleDate before the work-day adjustment.
    if (date == today)
        date = DefaultScheduleDate(m_program.clock());
    CheckScheduleYear(m_program, date.year());
    AdjustToWorkDay(date, vars.gWorkWeek);
    // The calendar is moved to the adjusted date without running this handler again.
    setCalendarDate(date);
    vars.gWorkDate = date;
    vars.gDayOfYear = date.dayOfYear();
    ResetGridColor();
    if (mode() == ScreenMode::Invoices)
        CheckInvoicesForDay();
    // With the team list showing, the day is reloaded for the new date. Otherwise only the
    // placement is dropped.
    if (!lstTeam->isHidden())
        lstTeam_Click();
    else
        takeBackPlacement();
}

void frmMain::setCalendarDate(QDate date)
{
    m_settingDate = true;
    Calender->setSelectedDate(date);
    m_settingDate = false;
    // m_boardDate is read back from the calendar, not from the argument. QCalendarWidget ignores
    // dates outside its range, and this keeps the comparison in the date signal handler true to
    // what is shown.
    m_boardDate = Calender->selectedDate();
}

void frmMain::updnTime_Change(int step)
{
    // The count is clamped to 1 to 12. At "12", another up gives 12 again and returns without
    // clearing the placement.
    const int hours = qBound(1, txtTime->text().toInt() + step, 12);
    if (QString::number(hours) == txtTime->text())
        return;
    txtTime->setText(QString::number(hours));
    // A new hour count no longer fits the hours placed, so the placement is taken off the grid.
    ClearEventSlots();
}

QString frmMain::selectedValue(const QString& value) const
{
    // Trimmed as the slot texts are, so the name the record stores is the
    // name its hours hold.
    return TextForms::trimmedName(withoutQuotes(value));
}

QString frmMain::eventText(int startRow) const
{
    const DarivadiradVariables& vars = m_program.vars();
    if (mode() == ScreenMode::Meeting)
        return QStringLiteral("Mtg - ") + vars.gSlotTime[startRow] + QStringLiteral(" - ") +
               selectedValue(vars.gSelName);
    // A service slot reads as the slip number, a blank and the name, for example "1042 N". A
    // meeting reads "Mtg - ", the start time, " - " and the name.
    return BoardSlipNo + QLatin1Char(' ') + selectedValue(vars.gSelName);
}

void frmMain::fgHours_Click(int row)
{
    Dialogs& dialogs = m_program.dialogs();
    if (row < 1 || row > 12)
        return;
    const int count = txtTime->text().toInt();
    // Placing the event must not run past row 12. For example, 3 hours from row 11 would end at
    // row 13. This check runs in every mode.
    if (row + count - 1 > 12) {
        dialogs.MsgBox(QStringLiteral("Hours Requested exceed Hours Remaining this Date"),
                       MsgButtons::OK, MsgIcon::None, kSelectionError);
        return;
    }
    if (!booking(mode()) || lstTeam->count() == 0)
        return;
    const QString text = eventText(row);
    for (int r = 1; r <= 12; ++r) {
        const QString cell = slotText(r);
        // The booking's text or its earlier placement already on the grid means it is placed, so a
        // second click only beeps.
        if (cell == text || cell == SelectedEvent) {
            // One booking has one placement: Clear or a new hour count takes
            // it back first.
            dialogs.Beep();
            return;
        }
    }
    if (!CheckforSlots(row, count))
        return;
    // The event text fills rows row to row + count - 1, and the first row is kept as the start
    // slot of the record.
    for (int r = row; r < row + count; ++r)
        setSlotText(r, text);
    SelectedEvent = text;
    m_placementStart = row;
    WriteSlots();
}

bool frmMain::CheckforSlots(int start, int count)
{
    // Every hour the event needs must contain "No Event". The r <= 12 bound keeps the loop inside
    // the grid.
    for (int r = start; r < start + count && r <= 12; ++r) {
        if (!slotText(r).contains(QLatin1String("No Event"))) {
            m_program.dialogs().MsgBox(QStringLiteral("Event already Scheduled Here"),
                                       MsgButtons::OK, MsgIcon::None, kSelectionError);
            return false;
        }
    }
    return true;
}

void frmMain::WriteSlots()
{
    auto& daySlots = m_program.vars().gDaySlots;
    const QStringList& services = m_program.items().lstServices;
    for (int r = 1; r <= 12; ++r) {
        const QString text = TextForms::trimmedName(slotText(r));
        daySlots[r] = text;
        // A slot whose trimmed text equals a trimmed entry of lstServices is mirrored as free, not
        // as that text.
        for (const QString& service : services) {
            if (TextForms::trimmedNameView(service) == text) {
                daySlots[r] = kFreeSlot;
                break;
            }
        }
    }
}

void frmMain::cmdClear_Click()
{
    if (!booking(mode()))
        return;
    if (m_program.dialogs().MsgBox(
            QStringLiteral("This will reset the time selected for this event"), MsgButtons::YesNo,
            MsgIcon::None, QStringLiteral("Clearing Time Slots")) != MsgResult::Yes)
        return;
    // The placement is freed, mirrored and written to the team day at once. The result of
    // saveTeamDay is not checked here.
    ClearEventSlots();
    WriteSlots();
    saveTeamDay();
}

void frmMain::ClearEventSlots()
{
    // Only rows holding the booking's own text are freed. Other bookings on the grid stay.
    if (SelectedEvent != kNoSlot) {
        for (int r = 1; r <= 12; ++r) {
            if (slotText(r) == SelectedEvent)
                setSlotText(r, kFreeSlot);
        }
    }
    SelectedEvent = kNoSlot;
    m_placementStart = 0;
    ResetGridColor();
}

void frmMain::takeBackPlacement()
{
    // Unlike ClearEventSlots, the grid texts are left alone: callers reload the day or leave it.
    SelectedEvent = kNoSlot;
    m_placementStart = 0;
}

void frmMain::ResetGridColor()
{
    QPalette colours = fgHours->palette();
    colours.setColor(QPalette::Base, kLightYellow);
    fgHours->setPalette(colours);
}

void frmMain::ckSaveUnscheduled_Click()
{
    // While an unscheduled slip is chosen, no hour can be placed.
    fgHours->setEnabled(!ckSaveUnscheduled->isChecked());
}

DaySlots frmMain::slotsToSave()
{
    DarivadiradVariables& vars = m_program.vars();
    // The rows of the contract overlay go back to free; every other slot is
    // stored as it is, also a booking whose customer name happens to end in
    // the overlay's words.
    DaySlots slots;
    for (int r = 1; r <= 12; ++r) {
        if (m_overlay[r])
            vars.gDaySlots[r] = kFreeSlot;
        // gDaySlots is 1-based and DaySlots 0-based, so row r goes to index r - 1.
        slots[r - 1] = vars.gDaySlots[r];
    }
    return slots;
}

DaySlots frmMain::replacedHours(const DaySlots& day) const
{
    DaySlots owned;
    if (!m_replacing)
        return owned;
    // The slip is still in its file; any other record of the day, a twin of
    // it too, keeps the hours it owns.
    const std::array<bool, 12> mine = SlotOwnership::FreedSlots(
        m_program, m_replacing->file, m_replacing->slip, day, m_replacing->record);
    for (int i = 0; i < 12; ++i) {
        if (mine[size_t(i)])
            owned[size_t(i)] = day[size_t(i)];
    }
    return owned;
}

bool frmMain::saveTeamDay()
{
    DarivadiradVariables& vars = m_program.vars();
    // A day that could not be read is never written over.
    if (m_dayUnreadable)
        return false;
    DaySlots slots = slotsToSave();
    // The hours of a slip being rescheduled stay its own until the new
    // booking is stored.
    for (int r = 1; r <= 12; ++r) {
        // A freed hour of the slip being rescheduled is written back as the slip's own only while
        // it is still free. A new placement over it wins.
        if (!m_replacedRows[r].isEmpty() && slots[r - 1] == kFreeSlot)
            slots[r - 1] = m_replacedRows[r];
    }
    CheckScheduleYear(m_program, vars.gWorkDate.year());
    // WriteDaySchedule writes to vars.gPath, so it runs only after MakeTeamDayPath has succeeded.
    if (MakeTeamDayPath(m_program, vars.gWorkDate, vars.gTeam) &&
        WriteDaySchedule(vars.gPath, slots))
        return true;
    m_program.dialogs().MsgBox(QStringLiteral("The Schedule for this Day could not be Saved.\n"
                                              "Nothing has been Scheduled."),
                               MsgButtons::OK, MsgIcon::Critical);
    return false;
}

void frmMain::BuildSlipRecord()
{
    const DarivadiradVariables& v = m_program.vars();
    SlipRecord& slip = m_program.vars().gSlip;
    const bool meeting = mode() == ScreenMode::Meeting;
    // Every field starts blank, so nothing from an earlier record carries over.
    slip = SlipRecord();
    slip.EventType = meeting ? QStringLiteral("Meeting") : QStringLiteral("Service");
    // Meetings carry no slip number.
    slip.SlipNo = meeting ? QString() : BoardSlipNo;
    slip.Team = v.gTeam;
    slip.Mode = lblMode->text();
    slip.Duration = txtTime->text();
    slip.EventDate = TextForms::shortDate(v.gWorkDate);
    // With no placement, as for an unscheduled slip, the start slot stays empty.
    slip.StartSlot = m_placementStart > 0 ? QString::number(m_placementStart) : QString();
    // A meeting's reason is its placed event text. A service slip's reason is the problem text.
    slip.Reason = withoutQuotes(meeting ? SelectedEvent : cboService->currentText());
    slip.Status = QStringLiteral("Scheduled");
    slip.Amount = TextForms::currency(0);
    slip.AcctNo = selectedValue(v.gSelAcctNo);
    slip.Name = selectedValue(v.gSelName);
    slip.Street = selectedValue(v.gSelStreet);
    slip.Apt = selectedValue(v.gSelApt);
    slip.City = selectedValue(v.gSelCity);
    slip.State = selectedValue(v.gSelState);
    slip.Zip = selectedValue(v.gSelZip);
    slip.Tel = selectedValue(v.gSelTel);
}

namespace {

const QString kDayChanged = QStringLiteral(
    "A change of your files that was under way was completed first, and it changed the "
    "Schedule for this Day.\nLook at the Day again, then Schedule.");

} // namespace

void frmMain::cmdSave_Click()
{
    DarivadiradVariables& vars = m_program.vars();
    Dialogs& dialogs = m_program.dialogs();
    if (lstTeam->count() == 0)
        return;
    const bool service = mode() == ScreenMode::ServiceSlip;

    // A reschedule whose old day cannot be read stops before any path writes.
    if (replacedDayUnreadable())
        return;
    // An unscheduled slip needs no hours and no slip number check, so it is handled first.
    if (service && ckSaveUnscheduled->isChecked()) {
        BuildSlipRecord();
        if (!storeUnscheduled()) {
            // Said already, and the board left for the menu.
            if (!isVisible())
                return;
            dialogs.MsgBox(QStringLiteral("The Slip could not be Stored.\nNothing has been "
                                          "saved."),
                           MsgButtons::OK, MsgIcon::Critical);
            return;
        }
        dialogs.MsgBox(QStringLiteral("An Open Slip has been Created\n"
                                      "If you clicked on an hour BEFORE selecting to create\n"
                                      "an unscheduled slip, the hours will be reset (cleared)"));
        fgHours->setEnabled(true);
        leaveToMenu();
        return;
    }

    // The record's date is the one on the calendar, which the grid also shows.
    vars.gWorkDate = Calender->selectedDate();
    if (SelectedEvent == kNoSlot) {
        dialogs.MsgBox(QStringLiteral("You have not selected a Time for this Event"),
                       MsgButtons::OK, MsgIcon::Critical, QStringLiteral("Click on a Time"));
        if (vars.gAlarms)
            dialogs.Beep();
        return;
    }
    // An empty vars.gSlipNo means no slip number is left, so nothing is booked.
    if (service && vars.gSlipNo.isEmpty()) {
        dialogs.MsgBox(QStringLiteral("There is no Slip Number left for this Service Attention.\n"
                                      "Nothing has been Scheduled."),
                       MsgButtons::OK, MsgIcon::Critical);
        return;
    }
    if (!storeBooking(service))
        return;
    if (service) {
        dialogs.MsgBox(QStringLiteral("Service  Attention ") + BoardSlipNo +
                           QStringLiteral(" has been Scheduled"),
                       MsgButtons::OK, MsgIcon::None, QStringLiteral("Confirmation"));
        m_storedSlip.reset();
        LoadedFromUnscheduled = false;
    } else {
        dialogs.MsgBox(QStringLiteral("Customer Meeting has been Scheduled"), MsgButtons::OK,
                       MsgIcon::None, QStringLiteral("Confirmation"));
    }
    cmdSaveTextMessage->setEnabled(true);
    // Leaving also drops the replaced and stored slips, so the next activation starts a new
    // booking.
    leaveToMenu();
}

bool frmMain::storeUnscheduled()
{
    DarivadiradVariables& vars = m_program.vars();
    if (!m_replacing) {
        // A stored slip loaded and stored again takes its own place: the
        // file never holds it twice.
        if (m_storedSlip)
            return replaceStoredSlip(m_storedSlip->number, m_storedSlip->bytes,
                                     vars.gSlip.toBytes());
        // A plain new unscheduled slip is appended. The journal is used only when a rescheduled
        // slip must leave its file.
        return AppendSlipRecord(m_program, kUnscheduledSlipsFile);
    }
    BookingJournal::Booking booking;
    booking.file = kUnscheduledSlipsFile;
    booking.record = vars.gSlip.toBytes();
    booking.replacedFile = SlipFileName(m_replacing->file);
    booking.replaced = m_replacing->record;
    booking.replacedNo = m_replacing->recordNo;
    // The day the slip leaves, with its hours freed.
    booking.day.date = TextForms::parseShortDate(m_replacing->slip.EventDate);
    booking.day.team = QString::number(TeamNumber(m_replacing->slip.Team));
    bool unreadable = false;
    booking.dayBefore = LoadTeamDay(m_program, booking.day.date, booking.day.team, &unreadable);
    // An unreadable old day stores nothing. The caller reports that the slip could not be stored.
    if (unreadable)
        return false;
    booking.day.slots = booking.dayBefore;
    const DaySlots owned = replacedHours(booking.dayBefore);
    for (size_t i = 0; i < 12; ++i) {
        if (!owned[i].isEmpty())
            booking.day.slots[i] = kFreeSlot;
    }
    const BookingJournal::Result result = BookingJournal::Store(m_program, booking);
    if (result == BookingJournal::Result::ReplacedGone) {
        replacedGone();
        return false;
    }
    // Results that do not count as booked return false. ReplacedNotRemoved still counts as booked,
    // but with a warning.
    if (!IsBooked(result))
        return false;
    if (result == BookingJournal::Result::ReplacedNotRemoved)
        m_program.dialogs().MsgBox(
            QStringLiteral("The earlier Record of this Event could not be removed yet.\n"
                           "It will be removed when the program starts again."),
            MsgButtons::OK, MsgIcon::Exclamation);
    m_replacing.reset();
    return true;
}

// The slip being rescheduled has left its file meanwhile (a change left
// pending, finished first, took it): there is nothing left to move.
void frmMain::replacedGone()
{
    m_program.dialogs().MsgBox(
        QStringLiteral("This Event is no longer on file; nothing was changed"), MsgButtons::OK,
        MsgIcon::Exclamation);
    m_replacing.reset();
    leaveToMenu();
}

bool frmMain::storeBooking(bool service)
{
    DarivadiradVariables& vars = m_program.vars();
    Dialogs& dialogs = m_program.dialogs();
    const QString nothing = QStringLiteral("\nNothing has been Scheduled.");
    // The day as it is stored now, to put back should the record fail.
    bool unreadable = false;
    // The day as stored now, before the placement, goes to the journal as dayBefore.
    const DaySlots before = LoadTeamDay(m_program, vars.gWorkDate, vars.gTeam, &unreadable);
    WriteSlots();
    if (unreadable || m_dayUnreadable) {
        dialogs.MsgBox(QStringLiteral("The Schedule for this Day could not be read.") + nothing,
                       MsgButtons::OK, MsgIcon::Critical);
        return false;
    }

    // The number is taken, and its counter stored, before anything is
    // written with it.
    QString number;
    if (service) {
        // A number that cannot be taken and saved stops the booking before any record or day is
        // written.
        const std::optional<QString> taken = TakeSlipNumber(m_program);
        if (!taken) {
            dialogs.MsgBox(QStringLiteral("The Slip Number could not be Saved.") + nothing,
                           MsgButtons::OK, MsgIcon::Critical);
            return false;
        }
        number = *taken;
        // When another booking took the shown number first, the placed rows are renamed. For
        // example, "1042 N" becomes "1043 N" when 1043 was taken, and the rows are mirrored again.
        if (number != BoardSlipNo) {
            // Another booking took the number shown since the board opened.
            const QString placed = SelectedEvent;
            BoardSlipNo = number;
            SelectedEvent = eventText(m_placementStart);
            for (int r = 1; r <= 12; ++r) {
                if (slotText(r) == placed)
                    setSlotText(r, SelectedEvent);
            }
            WriteSlots();
        }
    }

    BuildSlipRecord();
    BookingJournal::Booking booking;
    booking.file = service ? kSlipsFile : kMeetingsFile;
    booking.record = vars.gSlip.toBytes();
    // The day written with the record is the mirror with the overlay rows freed.
    booking.day = {vars.gWorkDate, vars.gTeam, slotsToSave()};
    booking.dayBefore = before;
    if (m_replacing) {
        booking.replacedFile = SlipFileName(m_replacing->file);
        booking.replaced = m_replacing->record;
        booking.replacedNo = m_replacing->recordNo;
        const QDate oldDate = TextForms::parseShortDate(m_replacing->slip.EventDate);
        const QString oldTeam = QString::number(TeamNumber(m_replacing->slip.Team));
        // The old day is freed here only when it is a valid date not in the past and differs from
        // the new day or team. On the same day and team, loadDay already showed those hours as
        // free.
        if (oldDate.isValid() && oldDate >= m_program.clock().today() &&
            (oldDate != vars.gWorkDate || TeamNumber(oldTeam) != TeamNumber(vars.gTeam))) {
            booking.replacedDay = BookingJournal::Day{
                oldDate, oldTeam, replacedHours(LoadTeamDay(m_program, oldDate, oldTeam))};
        }
    } else if (service && m_storedSlip) {
        // Exactly the stored slip this booking came from leaves its file.
        booking.replacedFile = kUnscheduledSlipsFile;
        booking.replaced = m_storedSlip->bytes;
        booking.replacedNo = m_storedSlip->number;
    }

    using BookingJournal::Result;
    const Result result = BookingJournal::Store(m_program, booking);
    const bool stored = IsBooked(result);
    // The taken number is settled against the outcome whether or not the booking was stored.
    if (service)
        SettleBookedSlipNumber(m_program, number, result);
    switch (result) {
    case Result::Stored:
        break;
    case Result::NothingStored:
        dialogs.MsgBox(QStringLiteral("The Schedule for this Day could not be Saved.") + nothing,
                       MsgButtons::OK, MsgIcon::Critical);
        break;
    case Result::RecordNotStored:
        dialogs.MsgBox(QStringLiteral("The Slip Record could not be Saved.") + nothing,
                       MsgButtons::OK, MsgIcon::Critical);
        break;
    case Result::RecordNotStoredDayKept:
        dialogs.MsgBox(QStringLiteral("The Slip Record could not be Saved.") + nothing +
                           QStringLiteral("\nThe Schedule for this Day still shows the Event."),
                       MsgButtons::OK, MsgIcon::Critical);
        break;
    case Result::ReplacedNotRemoved:
        dialogs.MsgBox(QStringLiteral("The earlier Record of this Event could not be removed yet.\n"
                                      "It will be removed when the program starts again."),
                       MsgButtons::OK, MsgIcon::Exclamation);
        break;
    case Result::DayChanged:
        dialogs.MsgBox(kDayChanged + nothing, MsgButtons::OK, MsgIcon::Exclamation);
        // The day changed underneath the board, so it is reloaded to show the current bookings
        // before another try.
        loadDay();
        break;
    case Result::ReplacedGone:
        replacedGone();
        break;
    }
    // Only a stored booking ends the reschedule. After a failure, the hand-over stays for another
    // try.
    if (stored)
        m_replacing.reset();
    return stored;
}
