/*
 * Lets the user book one event for one team on many dates. The user first picks a category, which
 * is invoiced, customer-related without invoice, or no customer, and chooses a customer where
 * needed. The user then picks a start slot, an hour count and a title. Dates come either one at a
 * time from the calendar or in bulk from a date range with a frequency. Each calendar click checks
 * the date against the clock, the work week, the list and the team's day file, creating an
 * all-free day file when none exists. Schedule then walks the listed dates, writes the event text
 * into free slots, takes a slip number when invoiced, and stores each day with its slip record
 * through BookingJournal. Slots already taken fill the exceptions grid. The methods share
 * m_startSlot, m_hours, m_weekday and m_conflictRow, plus the global gSel customer fields, gPath
 * and gSlip.
 */
#include "scheduling/frmReccuringEvents.h"

#include "customers/frmCustomer.h"
#include "foundation/BookingJournal.h"
#include "foundation/ItemRecords.h"
#include "foundation/Program.h"
#include "foundation/SlipFiles.h"
#include "foundation/SlipNumbering.h"
#include "foundation/TeamDayStore.h"
#include "foundation/TextForms.h"
#include "platform/ControlLabel.h"
#include "platform/HiddenViewCells.h"
#include "platform/UpDown.h"
#include "widgets/FlexGrid.h"
#include "widgets/KeyFilter.h"
#include "widgets/ProgramForms.h"
#include "widgets/VerifyDataRoutines.h"

#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace DarivadiradUniqueRoutines;

namespace {

// Slot captions indexed 0..11, the same numbering m_startSlot and DaySlots use; the conflict grid
// reads its Time column from here by slot index.
const char* const kTimeCaptions[12] = {"06:00am", "07:00am", "08:00am", "09:00am",
                                       "10:00am", "11:00am", "01:00pm", "02:00pm",
                                       "03:00pm", "04:00pm", "05:00pm", "06:00pm"};
// lstDays order, Sunday first; index by QDate::dayOfWeek() % 7.
const char* const kWeekdays[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                  "Thursday", "Friday", "Saturday"};

// Returns whether a date falls in the configured work week. Example: a Saturday (dayOfWeek 6) is
// rejected under Monday-to-Friday and Sunday-to-Friday but accepted under Monday-to-Saturday. Any
// other workWeek value accepts every day.
bool isWorkDay(QDate date, int workWeek)
{
    const int day = date.dayOfWeek(); // 1 Monday .. 7 Sunday
    switch (workWeek) {
    case kMondayToFriday:
        return day <= 5;
    case kMondayToSaturday:
        return day != 7;
    case kSundayToFriday:
        return day != 6;
    default:
        return true;
    }
}

} // namespace

// Build order matters: buildButtons must run before buildRangeFrame and buildConflictFrame,
// because those two reparent CmdButton[5] and CmdButton[6] into their frames. The category frame
// and the calendar share the left column, and mnuCustomer_Click decides which of the two is
// visible.
frmReccuringEvents::frmReccuringEvents(Program& program)
    : Form(program.forms(), QStringLiteral("frmReccuringEvents")), m_program(program)
{
    setWindowTitle(QStringLiteral("Schedule a Recurring Event"));

    auto* outer = new QVBoxLayout(this);
    buildMenu(outer);
    auto* columns = new QHBoxLayout;
    outer->addLayout(columns, 1);

    // Left: the category frame, which covers the calendar while it is shown.
    auto* left = new QVBoxLayout;
    columns->addLayout(left, 3);
    buildCategoryFrame();
    buildCalendar();
    left->addWidget(controlLabel(QStringLiteral("Select Event Dates"), EventCalendar, this));
    left->addWidget(fraOptions, 1);
    left->addWidget(EventCalendar, 1);

    // Middle: team, start time, hours, title, the dates.
    auto* middle = new QVBoxLayout;
    columns->addLayout(middle, 3);
    buildTeamAndTime(middle);
    buildTitleAndDates(middle);

    // Right: the buttons, the range, the exceptions and the help.
    auto* right = new QVBoxLayout;
    columns->addLayout(right, 3);
    buildButtons(right);
    buildRangeFrame(right);
    buildConflictFrame(right);
    buildInstructions(right);
    right->addStretch();

    resize(1180, 700);
}

// ---------------------------------------------------------------------------
// Building the window

void frmReccuringEvents::buildMenu(QVBoxLayout* outer)
{
    // The menu bar holds a single action, which flips the left column between the category frame
    // and the calendar.
    auto* bar = new QMenuBar(this);
    outer->setMenuBar(bar);
    mnuCustomer = bar->addAction(QStringLiteral("Toggle Calendar"));
    mnuCustomer->setObjectName(QStringLiteral("mnuCustomer"));
    connect(mnuCustomer, &QAction::triggered, this, [this] { mnuCustomer_Click(); });
}

void frmReccuringEvents::buildCategoryFrame()
{
    fraOptions = new QGroupBox(QStringLiteral("Events Category"), this);
    fraOptions->setObjectName(QStringLiteral("fraOptions"));
    auto* options = new QVBoxLayout(fraOptions);
    optInvoice =
        new QRadioButton(QStringLiteral("This Event requires a Customer Invoice"), fraOptions);
    optInvoice->setObjectName(QStringLiteral("optInvoice"));
    optNonBillable = new QRadioButton(
        QStringLiteral("This Event is Customer related, but no Invoice is required"), fraOptions);
    optNonBillable->setObjectName(QStringLiteral("optNonBillable"));
    optNoCustomer = new QRadioButton(
        QStringLiteral("This Event is not Customer Related and no invoice is Required"),
        fraOptions);
    optNoCustomer->setObjectName(QStringLiteral("optNoCustomer"));
    for (QRadioButton* option : {optInvoice, optNonBillable, optNoCustomer}) {
        option->setStyleSheet(QStringLiteral("QRadioButton { padding: 2px; }"));
        options->addWidget(option);
    }
    // Invoice is the default category; ResetEventForm also falls back to it whenever no customer
    // is selected.
    optInvoice->setChecked(true);
    connect(optInvoice, &QRadioButton::clicked, this, [this] { optInvoice_Click(); });
    connect(optNonBillable, &QRadioButton::clicked, this, [this] { optNonBillable_Click(); });
    connect(optNoCustomer, &QRadioButton::clicked, this, [this] { optNoCustomer_Click(); });
    cmdCustomer = new QPushButton(QStringLiteral("Select Customer"), fraOptions);
    cmdCustomer->setObjectName(QStringLiteral("cmdCustomer"));
    cmdCustomer->setToolTip(QStringLiteral("Displays the Customer List for Selection"));
    options->addWidget(cmdCustomer);
    fraCustomer = new QGroupBox(QStringLiteral("Selected Customer"), fraOptions);
    fraCustomer->setObjectName(QStringLiteral("fraCustomer"));
    txtCustomer = new QPlainTextEdit(fraCustomer);
    txtCustomer->setObjectName(QStringLiteral("txtCustomer"));
    // Read-only: the box only mirrors the gSel customer fields, filled in ResetEventForm.
    txtCustomer->setReadOnly(true);
    txtCustomer->setToolTip(QStringLiteral("Customer to whom this Event refers"));
    txtCustomer->setAccessibleName(QStringLiteral("Selected Customer"));
    txtCustomer->setStyleSheet(QStringLiteral("background: #808080; color: yellow;"));
    txtCustomer->setFixedHeight(100);
    auto* customerBox = new QVBoxLayout(fraCustomer);
    customerBox->addWidget(txtCustomer);
    options->addWidget(fraCustomer);
    cmdContinue = new QPushButton(QStringLiteral("&Show Calendar"), fraOptions);
    cmdContinue->setObjectName(QStringLiteral("cmdContinue"));
    cmdContinue->setToolTip(QStringLiteral("Displays the Calendar for date selections"));
    options->addWidget(cmdContinue);
    options->addStretch();
    connect(cmdCustomer, &QPushButton::clicked, this, [this] { cmdCustomer_Click(); });
    connect(cmdContinue, &QPushButton::clicked, this, [this] { cmdContinue_Click(); });
}

void frmReccuringEvents::buildCalendar()
{
    EventCalendar = new QCalendarWidget(this);

    nameCalendarButtons(EventCalendar);
    EventCalendar->setObjectName(QStringLiteral("EventCalendar"));
    EventCalendar->setGridVisible(true);
    EventCalendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // The handler ignores the date the signal carries and reads selectedDate instead, which is the
    // same clicked date.
    connect(EventCalendar, &QCalendarWidget::clicked, this, [this] { EventCalendar_DateClick(); });
}

void frmReccuringEvents::buildTeamAndTime(QVBoxLayout* middle)
{
    lstAssignto = new QComboBox(this);
    lstAssignto->setObjectName(QStringLiteral("lstAssignto"));
    lstAssignto->setToolTip(QStringLiteral("Select the team to which this event applies"));
    middle->addWidget(controlLabel(QStringLiteral("Select an Assignment"), lstAssignto, this));
    middle->addWidget(lstAssignto);

    middle->addWidget(new QLabel(QStringLiteral("Click Start Time"), this));
    fraTime = new QGroupBox(QStringLiteral("Event Start Time"), this);
    fraTime->setObjectName(QStringLiteral("fraTime"));
    auto* times = new QGridLayout(fraTime);
    // Twelve buttons in two columns of six: row is i % 6 and column is i / 6. So slot 7 (02:00pm)
    // sits in row 1, column 1.
    for (int i = 0; i < 12; ++i) {
        optTime[i] = new QRadioButton(QString::fromLatin1(kTimeCaptions[i]), fraTime);
        optTime[i]->setObjectName(QStringLiteral("optTime%1").arg(i));
        times->addWidget(optTime[i], i % 6, i / 6);
        // i is captured by value so each button reports its own slot index.
        connect(optTime[i], &QRadioButton::clicked, this, [this, i] { optTime_Click(i); });
    }
    middle->addWidget(fraTime);

    txtTime = new QLineEdit(QStringLiteral("1"), this);
    txtTime->setObjectName(QStringLiteral("txtTime"));
    txtTime->setAlignment(Qt::AlignCenter);
    txtTime->setToolTip(QStringLiteral("# of Hours to Schedule for this event"));
    // The count changes through the spinner only, so it is always a whole
    // number that fits the day.
    txtTime->setReadOnly(true);
    txtTime->setFixedWidth(60);
    updnTime = new UpDown(Qt::Vertical, this);
    updnTime->setObjectName(QStringLiteral("updnTime"));
    updnTime->upButton()->setAccessibleName(QStringLiteral("More Hours"));
    updnTime->downButton()->setAccessibleName(QStringLiteral("Fewer Hours"));
    connect(updnTime, &UpDown::upClicked, this, [this] { updnTime_UpClick(); });
    connect(updnTime, &UpDown::downClicked, this, [this] { updnTime_DownClick(); });
    auto* hoursRow = new QHBoxLayout;
    hoursRow->addWidget(controlLabel(QStringLiteral("Enter Time Required  (Hrs)"), txtTime, this));
    hoursRow->addWidget(txtTime);
    hoursRow->addWidget(updnTime);
    hoursRow->addStretch();
    middle->addLayout(hoursRow);
}

void frmReccuringEvents::buildTitleAndDates(QVBoxLayout* middle)
{
    cboEventTitle = new QComboBox(this);
    cboEventTitle->setObjectName(QStringLiteral("cboEventTitle"));
    // The title is editable but NoInsert keeps typed titles out of the list, which holds only the
    // services loaded from the file.
    cboEventTitle->setEditable(true);
    cboEventTitle->setInsertPolicy(QComboBox::NoInsert);
    cboEventTitle->setToolTip(QStringLiteral("Displays Services you Created"));
    // The title goes into the day files between double quotes.
    attachKeyFilter(cboEventTitle->lineEdit(), KeyFilterKind::Quote, m_program.dialogs());
    middle->addWidget(controlLabel(QStringLiteral("Enter Event Title"), cboEventTitle, this));
    middle->addWidget(cboEventTitle);

    lstEventDates = new QListWidget(this);
    lstEventDates->setObjectName(QStringLiteral("lstEventDates"));
    lstEventDates->setToolTip(
        QStringLiteral("Lists the dates on which this event will be scheduled"));
    middle->addWidget(controlLabel(QStringLiteral("Event Scheduled Dates"), lstEventDates, this));
    middle->addWidget(lstEventDates, 1);
}

// The Create and Hide buttons move into the range and exceptions frames.
void frmReccuringEvents::buildButtons(QVBoxLayout* right)
{
    // Each index here is the case number CmdButton_Click dispatches on. Create (5) and Hide (6)
    // are created with the window as parent and are later moved into the range and exceptions
    // frames.
    const char* const captions[7] = {
        "&Clear All", "&Delete Date",          "&Schedule (may require double click)",
        "&Menu",      "Select by Date &Range", "Create",
        "Hide"};
    const char* const tips[7] = {"Clears all dates for this event",
                                 nullptr,
                                 "Schedules this event on all selected Dates",
                                 "Return to the Main Menu",
                                 "Schedules this event on all selected Dates",
                                 "Return to the Main Menu",
                                 "Clears all dates for this event"};
    for (int i = 0; i < 7; ++i) {
        CmdButton[i] = new QPushButton(QString::fromLatin1(captions[i]), this);
        CmdButton[i]->setObjectName(QStringLiteral("CmdButton%1").arg(i));
        if (tips[i])
            CmdButton[i]->setToolTip(QString::fromLatin1(tips[i]));
        connect(CmdButton[i], &QPushButton::clicked, this, [this, i] { CmdButton_Click(i); });
    }
    // Only buttons 0 to 4 are laid out here; 5 and 6 are placed in their own frames' layouts.
    auto* buttons = new QGridLayout;
    buttons->addWidget(CmdButton[0], 0, 0);
    buttons->addWidget(CmdButton[1], 0, 1);
    buttons->addWidget(CmdButton[2], 1, 0, 1, 2);
    buttons->addWidget(CmdButton[4], 2, 0);
    buttons->addWidget(CmdButton[3], 2, 1);
    right->addLayout(buttons);
}

void frmReccuringEvents::buildRangeFrame(QVBoxLayout* right)
{
    fraRange = new QGroupBox(QStringLiteral("Date Range Selection"), this);
    fraRange->setObjectName(QStringLiteral("fraRange"));
    auto* range = new QGridLayout(fraRange);
    auto* rangeHint = new QLabel(
        QStringLiteral("Click a Frequency Button (below)  to Schedule an Event"), fraRange);
    rangeHint->setWordWrap(true);
    range->addWidget(rangeHint, 0, 0, 1, 2);
    // Each option's index becomes the frequency passed to RangeDates: 0 steps 7 days, 1 steps 14
    // days, 2 keeps one weekday.
    const char* const days[3] = {"Every (7) Days", "Every (14) Days",
                                 "Every Week on a Specific Day"};
    for (int i = 0; i < 3; ++i) {
        optDays[i] = new QRadioButton(QString::fromLatin1(days[i]), fraRange);
        optDays[i]->setObjectName(QStringLiteral("optDays%1").arg(i));
        range->addWidget(optDays[i], 1 + i, 0);
        connect(optDays[i], &QRadioButton::clicked, this, [this, i] { optDays_Click(i); });
    }
    lstDays = new QListWidget(fraRange);
    lstDays->setObjectName(QStringLiteral("lstDays"));
    lstDays->setToolTip(QStringLiteral("Days of the Week"));
    lstDays->setAccessibleName(QStringLiteral("Days of the Week"));
    lstDays->setFixedHeight(80);
    // The weekday list stays hidden until the third frequency option is clicked (optDays_Click).
    lstDays->hide();
    hideCellsWhileHidden(lstDays, lstDays);
    connect(lstDays, &QListWidget::itemClicked, this, [this] { lstDays_Click(); });
    range->addWidget(lstDays, 1, 1, 3, 1);
    auto* rangeHint2 = new QLabel(
        QStringLiteral(
            "Select a Starting Date (1st time to Schedule the event) and and Ending Date "
            "(last Time to Schedule the Event"),
        fraRange);
    rangeHint2->setWordWrap(true);
    range->addWidget(rangeHint2, 4, 0, 1, 2);
    dtStart = new QDateEdit(fraRange);
    dtStart->setObjectName(QStringLiteral("dtStart"));
    dtStart->setCalendarPopup(true);
    dtStart->setDisplayFormat(QStringLiteral("M/d/yyyy"));
    dtEnd = new QDateEdit(fraRange);
    dtEnd->setObjectName(QStringLiteral("dtEnd"));
    dtEnd->setCalendarPopup(true);
    dtEnd->setDisplayFormat(QStringLiteral("M/d/yyyy"));
    range->addWidget(controlLabel(QStringLiteral("Start Date"), dtStart, fraRange), 5, 0);
    range->addWidget(controlLabel(QStringLiteral("End Date"), dtEnd, fraRange), 5, 1);
    range->addWidget(dtStart, 6, 0);
    range->addWidget(dtEnd, 6, 1);
    // Moves the Create button out of the window's own layout into the range frame, so it shows and
    // hides with that frame.
    CmdButton[5]->setParent(fraRange);
    range->addWidget(CmdButton[5], 7, 0, 1, 2);
    // lblFound and lblDay are never added to a layout and stay hidden. They only carry text:
    // lblFound the weekday of the last range date, lblDay the chosen weekday.
    lblFound = new QLabel(fraRange);
    lblFound->setObjectName(QStringLiteral("lblFound"));
    lblFound->hide();
    lblDay = new QLabel(fraRange);
    lblDay->setObjectName(QStringLiteral("lblDay"));
    lblDay->hide();
    right->addWidget(fraRange);
    // The frame appears only through Select by Date Range and is hidden again by Create.
    fraRange->hide();
}

void frmReccuringEvents::buildConflictFrame(QVBoxLayout* right)
{
    fraConflict = new QGroupBox(QStringLiteral("Exceptions"), this);
    fraConflict->setObjectName(QStringLiteral("fraConflict"));
    auto* conflict = new QVBoxLayout(fraConflict);
    auto* conflictHint = new QLabel(
        QStringLiteral("These Events could not be Scheduled due to a Time Conflict"), fraConflict);
    conflictHint->setWordWrap(true);
    conflict->addWidget(conflictHint);
    lblNothingScheduled = new QLabel(QStringLiteral("No Events were Scheduled"), fraConflict);
    lblNothingScheduled->setObjectName(QStringLiteral("lblNothingScheduled"));
    lblNothingScheduled->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
    lblNothingScheduled->hide();
    conflict->addWidget(lblNothingScheduled);
    // Row 0 holds the Date and Time headings and later rows hold conflicts. Schedule grows the row
    // count as it records each one.
    fgConflict = new QTableWidget(2, 2, fraConflict);
    fgConflict->setObjectName(QStringLiteral("fgConflict"));
    fgConflict->setAccessibleName(QStringLiteral("Exceptions"));
    fgConflict->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fgConflict->verticalHeader()->hide();
    fgConflict->horizontalHeader()->hide();
    fgConflict->horizontalHeader()->setStretchLastSection(true);
    fgConflict->setColumnWidth(0, 130);
    fgConflict->setMinimumHeight(120);
    conflict->addWidget(fgConflict);
    CmdButton[6]->setParent(fraConflict);
    conflict->addWidget(CmdButton[6]);
    right->addWidget(fraConflict);
    fraConflict->hide();
    hideCellsWhileHidden(fgConflict, fraConflict);
    // Fills the headings and sets m_conflictRow so the first conflict lands in row 1.
    resetConflictGrid();
}

void frmReccuringEvents::buildInstructions(QVBoxLayout* right)
{
    fraInstructions = new QGroupBox(QStringLiteral("How to Schedule Recurring Events"), this);
    fraInstructions->setObjectName(QStringLiteral("fraInstructions"));
    auto* help = new QVBoxLayout(fraInstructions);
    for (const char* line : {
             "Assign the Events to a Category (Box on Left) ",
             "Select an Assignment for these Events (Middle)",
             "Select a Starting Time by clicking on a Time Button.",
             "Enter the Time Required by Up or Down clicking the Time Arrows.",
             "Enter A Title for this Event Group",
             "Click Show Calendar or Toggle Calendar (Menu)",
             "Click every Date on the Calendar on which you wish to Schedule this Event.",
             "To remove an incorrect Date, click it in the List, then click Delete Date.",
             "Clear All deletes every Date in the List.",
             "Click Schedule when the List is Correct.",
         }) {
        auto* label = new QLabel(QString::fromLatin1(line), fraInstructions);
        label->setWordWrap(true);
        help->addWidget(label);
    }
    right->addWidget(fraInstructions);
}

// ---------------------------------------------------------------------------
// Life cycle

void frmReccuringEvents::Form_Load()
{
    // gSlotTime is read 1-based (gSlotTime[s + 1]) in the conflict message, so an empty entry 1
    // means the times were never built.
    if (m_program.vars().gSlotTime[1].isEmpty())
        BuildSlotTimes(m_program);
    // Cleared first so a repeated load does not list the weekdays twice. The order matters because
    // kWeekdays indexes match the rows, Sunday first.
    lstDays->clear();
    for (const char* day : kWeekdays)
        lstDays->addItem(QString::fromLatin1(day));
    // Titles are loaded only when FileExistsOrRestore reports the services file. Otherwise the
    // title box stays free text.
    if (m_program.disk().FileExistsOrRestore(QStringLiteral("/Services.txt")))
        LoadEventTitles();
    fillTeams();
}

void frmReccuringEvents::LoadEventTitles()
{
    // Cleared first; if the read fails the box is left empty.
    cboEventTitle->clear();
    const std::optional<QByteArray> content =
        m_program.disk().ReadFile(QStringLiteral("/Services.txt"));
    if (!content)
        return;
    // Every service, however many the file holds.
    const qint64 count = RecordFile::countFor(content->size(), ServiceRecord::kLength);
    for (qint64 n = 0; n < count; ++n) {
        // mid returns fewer bytes for a short trailing slice, and leftJustified pads such a slice
        // with spaces so fromBytes always receives exactly kLength bytes.
        const QByteArray bytes = content->mid(n * ServiceRecord::kLength, ServiceRecord::kLength)
                                     .leftJustified(ServiceRecord::kLength, ' ');
        cboEventTitle->addItem(ServiceRecord::fromBytes(bytes).Description.trimmed());
    }
}

void frmReccuringEvents::fillTeams()
{
    // Entry 0 of gAssign is skipped, so combo row r is gAssign[r + 1]. That is why team() adds 1:
    // row 0 is team 1.
    const QStringList& assign = m_program.vars().gAssign;
    lstAssignto->clear();
    for (int t = 1; t < assign.size(); ++t)
        lstAssignto->addItem(assign[t]);
}

void frmReccuringEvents::Form_Activate()
{
    // The teams may have changed in the setup since the window loaded, but
    // not while dates of one team are listed.
    if (lstAssignto->count() != m_program.vars().teamCount())
        fillTeams();
    // Runs on every activation. It clears any listed dates and refreshes txtCustomer from the gSel
    // fields as they stand at that moment.
    ResetEventForm();
}

void frmReccuringEvents::Form_Deactivate()
{
    FlexGrid::UnhookMouseWheel();
}

void frmReccuringEvents::ResetEventForm()
{
    const QDate today = m_program.clock().today();
    const DarivadiradVariables& vars = m_program.vars();
    // Start may be yesterday, but End must be today or later.
    dtStart->setMinimumDate(today.addDays(-1));
    dtEnd->setMinimumDate(today);
    // After a range the calendar was limited to it; the reset opens it again.
    EventCalendar->setDateRange(today.addDays(-1), today.addYears(5));
    fraOptions->show();
    EventCalendar->hide();
    // Parks the selection on yesterday, which the click handler rejects as a past date.
    calendarBack();
    lockEvent(false);
    lstEventDates->clear();
    cboEventTitle->setEditText(QString());
    CmdButton[1]->setEnabled(false);
    CmdButton[2]->setEnabled(false);
    // Default start is slot 2 (08:00am) for one hour, matching the checked radio button.
    m_startSlot = 2;
    optTime[2]->setChecked(true);
    setHours(1);
    // Selects the first team, or none (-1) when the combo is empty, in which case team() returns
    // 0.
    lstAssignto->setCurrentIndex(lstAssignto->count() > 0 ? 0 : -1);
    // Each gSel field goes on its own line; with no customer selected the box shows only blank
    // lines and spaces.
    txtCustomer->setPlainText(QStringLiteral("\n") + vars.gSelName + QLatin1Char('\n') +
                              vars.gSelStreet + QLatin1Char('\n') + vars.gSelApt +
                              QLatin1Char('\n') + vars.gSelCity + QStringLiteral("  ") +
                              vars.gSelState + vars.gSelZip);
    // With a customer already chosen, Continue is enabled directly. Otherwise the form returns to
    // Invoice and asks for a customer. Because optNoCustomer_Click clears gSelName, a no-customer
    // run always comes back to Invoice here.
    if (!vars.gSelName.isEmpty()) {
        cmdContinue->setEnabled(true);
    } else {
        optInvoice->setChecked(true);
        ShowCustomerSelection();
    }
}

void frmReccuringEvents::calendarBack()
{
    EventCalendar->setSelectedDate(m_program.clock().today().addDays(-1));
}

// Team, start time and hours are frozen once a date is listed, because each clicked date was
// checked against exactly those slots for that team. ClearAll and ResetEventForm release the lock.
void frmReccuringEvents::lockEvent(bool locked)
{
    fraTime->setEnabled(!locked);
    updnTime->setEnabled(!locked);
    lstAssignto->setEnabled(!locked);
}

void frmReccuringEvents::setHours(int hours)
{
    // Clamps to 1..12. Example: Down at 1 asks for 0 and gets 1.
    m_hours = std::clamp(hours, 1, 12);
    txtTime->setText(QString::number(m_hours));
}

int frmReccuringEvents::team() const
{
    // Adds 1 because the combo omits gAssign[0]. With nothing selected, currentIndex -1 gives team
    // 0.
    return lstAssignto->currentIndex() + 1;
}

QString frmReccuringEvents::teamName() const
{
    return lstAssignto->currentText();
}

// ---------------------------------------------------------------------------
// Category and customer

void frmReccuringEvents::ShowCustomerSelection()
{
    // Continue is disabled here even when a customer is already selected. ResetEventForm enables
    // it again on a later activation once gSelName is set.
    fraCustomer->show();
    cmdCustomer->setEnabled(true);
    cmdContinue->setEnabled(false);
    cmdCustomer->setFocus(Qt::OtherFocusReason);
}

void frmReccuringEvents::optInvoice_Click()
{
    ShowCustomerSelection();
}

void frmReccuringEvents::optNonBillable_Click()
{
    ShowCustomerSelection();
}

void frmReccuringEvents::optNoCustomer_Click()
{
    DarivadiradVariables& vars = m_program.vars();
    // Every global customer field is wiped so eventName, CopyCustomerToRecord and ResetEventForm
    // all see no customer.
    for (QString* s : {&vars.gSelAcctNo, &vars.gSelName, &vars.gSelStreet, &vars.gSelApt,
                       &vars.gSelCity, &vars.gSelState, &vars.gSelZip, &vars.gSelTel})
        s->clear();
    txtCustomer->clear();
    cmdCustomer->setEnabled(false);
    fraCustomer->hide();
    cmdContinue->setEnabled(true);
    // No customer is needed, so the form goes straight on to the calendar.
    cmdContinue_Click();
}

void frmReccuringEvents::cmdCustomer_Click()
{
    m_program.vars().gScreenMode = ScreenMode::RecurringEvents;
    // A picker callback, when set, replaces opening the customer form.
    if (m_customerPicker)
        m_customerPicker();
    else
        m_program.form<frmCustomer>().Show(); // modeless, beside this window
}

void frmReccuringEvents::cmdContinue_Click()
{
    // Both customer categories need a selected customer name before dates can be chosen.
    if (!optNoCustomer->isChecked() && m_program.vars().gSelName.isEmpty()) {
        m_program.dialogs().MsgBox(QStringLiteral("You Must Select a Customer"));
        cmdCustomer->setFocus(Qt::OtherFocusReason);
        return;
    }
    // An auto-exclusive radio cannot be unchecked by setChecked(false), so exclusivity is switched
    // off around the reset. This leaves all three frequency options unchecked, which makes Create
    // demand a fresh choice.
    for (QRadioButton* option : optDays) {
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
    // Selects Sunday and runs the click handler so m_weekday and lblDay have a default before any
    // range is built.
    lstDays->setCurrentRow(0);
    lstDays_Click();
    const QDate today = m_program.clock().today();
    dtStart->setDate(today);
    dtEnd->setDate(today);
    CmdButton[2]->setEnabled(true);
    fraOptions->show();
    // fraOptions was just shown, so the toggle hides it and shows the calendar.
    mnuCustomer_Click();
    cboEventTitle->setFocus(Qt::OtherFocusReason);
}

void frmReccuringEvents::mnuCustomer_Click()
{
    // Whichever of the two is hidden becomes visible and the other is hidden.
    const bool showOptions = fraOptions->isHidden();
    fraOptions->setVisible(showOptions);
    EventCalendar->setVisible(!showOptions);
}

// ---------------------------------------------------------------------------
// Start time and hours

void frmReccuringEvents::optTime_Click(int index)
{
    m_startSlot = index;
    // A new start resets the count to 1 so an existing count cannot spill past the last slot.
    // Example: 5 hours, then clicking 04:00pm (slot 9), leaves 1 hour.
    setHours(1);
}

void frmReccuringEvents::updnTime_UpClick()
{
    setHours(m_hours + 1);
    CheckHoursInDay();
}

void frmReccuringEvents::updnTime_DownClick()
{
    setHours(m_hours - 1);
    CheckHoursInDay();
}

void frmReccuringEvents::CheckHoursInDay()
{
    // The event must fit in the 12 slots. Example: start slot 9 with 3 hours gives 12 and uses
    // slots 9 to 11; a fourth hour gives 13, so the count falls back to 1 with a warning.
    if (m_startSlot + m_hours <= 12)
        return;
    if (m_program.vars().gAlarms)
        m_program.dialogs().Beep();
    setHours(1);
    m_program.dialogs().MsgBox(QStringLiteral("Not enough Hours in a Day!!!"), MsgButtons::OK,
                               MsgIcon::None, QStringLiteral("Too Many Hours Selected"));
    updnTime->upButton()->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------
// The dates

bool frmReccuringEvents::isListed(QDate date) const
{
    // Compares parsed dates rather than text, so the check does not depend on how shortDate spells
    // a date. The search is linear over the list.
    for (int i = 0; i < lstEventDates->count(); ++i) {
        if (TextForms::parseShortDate(lstEventDates->item(i)->text()) == date)
            return true;
    }
    return false;
}

void frmReccuringEvents::EventCalendar_DateClick()
{
    DarivadiradVariables& vars = m_program.vars();
    Dialogs& dialogs = m_program.dialogs();
    const QDate d = EventCalendar->selectedDate();
    // Past dates are refused and the selection is parked again on yesterday.
    if (d < m_program.clock().today()) {
        calendarBack();
        if (vars.gAlarms)
            dialogs.Beep();
        if (vars.gPrompts)
            VerifyDataRoutines::ShowInvalidCalendarSelection(dialogs);
        return;
    }
    // The date's own year: a January day seen on the December page counts.
    CheckScheduleYear(m_program, d.year());
    // Non-work days are refused before any file work is done.
    if (!isWorkDay(d, vars.gWorkWeek)) {
        if (vars.gAlarms)
            dialogs.Beep();
        dialogs.MsgBox(QStringLiteral("You cannot Schedule an Event on a Non-Work Day"));
        calendarBack();
        return;
    }
    // A date already listed is refused silently apart from the beep.
    if (isListed(d)) {
        if (vars.gAlarms)
            dialogs.Beep();
        calendarBack();
        return;
    }
    const QString teamText = QString::number(team());
    {
        // The busy cursor lives only for this block and ends before the list is updated.
        BusyCursor busy(m_program.desktop());
        MakeYearFolders(m_program, QString::number(d.year()));
        // MakeTeamDayPath leaves the day file path in vars.gPath, which the next line reads.
        MakeTeamDayPath(m_program, d, teamText);
        // No day file yet: an all-free day is written, so the date counts as free and Schedule
        // later finds a file to load.
        if (!QFileInfo::exists(vars.gPath)) {
            DaySlots free;
            free.fill(kFreeSlot);
            SaveTeamDay(m_program, d, teamText, free);
        } else {
            const DaySlots slots = ReadDaySchedule(vars.gPath).value_or(UnreadableDay());
            // Only the event's own slots are checked, bounded by 12. The first taken slot rejects
            // the whole date; its time is named through gSlotTime[s + 1] because gSlotTime is
            // 1-based.
            for (int s = m_startSlot; s < m_startSlot + m_hours && s < 12; ++s) {
                if (slots[s] == kFreeSlot)
                    continue;
                dialogs.MsgBox(QStringLiteral("An Event is Scheduled on ") +
                               TextForms::shortDate(d) + QStringLiteral("\nat ") +
                               vars.gSlotTime[s + 1] + QStringLiteral("\nfor ") + teamName());
                if (vars.gAlarms)
                    dialogs.Beep();
                calendarBack();
                return;
            }
        }
    }
    CmdButton[1]->setEnabled(true);
    // The new date becomes the current row, so Delete Date removes the newest date unless another
    // row is clicked.
    lstEventDates->addItem(TextForms::shortDate(d));
    lstEventDates->setCurrentRow(lstEventDates->count() - 1);
    // From the first listed date on, team and time are locked.
    lockEvent(true);
}

void frmReccuringEvents::CmdButton_Click(int index)
{
    switch (index) {
    case 0:
        ClearAll();
        break;
    case 1:
        DeleteDate();
        break;
    case 2:
        Schedule();
        break;
    case 3:
        Menu();
        break;
    case 4:
        SelectByDateRange();
        break;
    case 5:
        Create();
        break;
    case 6:
        fraConflict->hide();
        break;
    default:
        break;
    }
}

// Returns dates, hours and start time to their defaults and unlocks them. The category, title and
// customer are kept.
void frmReccuringEvents::ClearAll()
{
    lstEventDates->clear();
    CmdButton[1]->setEnabled(false);
    calendarBack();
    lockEvent(false);
    setHours(1);
    m_startSlot = 2;
    optTime[2]->setChecked(true);
}

void frmReccuringEvents::DeleteDate()
{
    const int row = lstEventDates->currentRow();
    // With no row selected, row is -1 and nothing is removed. takeItem hands the item over, so it
    // is deleted here.
    if (row >= 0)
        delete lstEventDates->takeItem(row);
    calendarBack();
    if (lstEventDates->count() == 0)
        CmdButton[1]->setEnabled(false);
    else
        lstEventDates->setCurrentRow(0);
}

void frmReccuringEvents::Menu()
{
    // When ckSlipStyle is nonzero, SaveCounter runs before the window is left.
    if (m_program.config().ckSlipStyle != 0)
        SaveCounter(m_program);
    Hide();
    m_program.ShowMenu();
}

void frmReccuringEvents::SelectByDateRange()
{
    // A range replaces any dates clicked so far.
    lstEventDates->clear();
    const QDate today = m_program.clock().today();
    dtStart->setDate(today);
    dtEnd->setDate(today);
    fraRange->show();
}

void frmReccuringEvents::optDays_Click(int index)
{
    // The weekday list is needed only for the third option, Every Week on a Specific Day.
    lstDays->setVisible(index == 2);
}

void frmReccuringEvents::lstDays_Click()
{
    // If no row is current, the previous m_weekday is kept.
    if (lstDays->currentItem())
        m_weekday = lstDays->currentItem()->text();
    lblDay->setText(m_weekday);
}

// Returns the dates from start to end, inclusive, stepping 7 or 14 days, or every day when
// frequency is 2. With frequency 2, only days whose dayOfWeek equals weekday (1 Monday .. 7
// Sunday) are kept. A bad frequency, an invalid date or an end before the start returns an empty
// list. Example: a Monday start, frequency 1 and a 30-day span gives the start, start + 14 and
// start + 28.
QList<QDate> frmReccuringEvents::RangeDates(QDate start, QDate end, int frequency, int weekday,
                                            QDate today)
{
    QList<QDate> dates;
    if (frequency < 0 || frequency > 2 || !start.isValid() || !end.isValid())
        return dates;
    const int step = frequency == 0 ? 7 : frequency == 1 ? 14 : 1;
    for (QDate d = start; d <= end; d = d.addDays(step)) {
        if (frequency == 2 && d.dayOfWeek() != weekday)
            continue;
        // Past days are dropped but the stepping still runs from start, so a 14-day series keeps
        // its phase when the start lies in the past.
        if (d < today)
            continue;
        dates << d;
    }
    return dates;
}

void frmReccuringEvents::Create()
{
    int frequency = -1;
    // The options are mutually exclusive, so at most one sets frequency.
    for (int i = 0; i < 3; ++i) {
        if (optDays[i]->isChecked())
            frequency = i;
    }
    if (frequency < 0) {
        m_program.dialogs().MsgBox(
            QStringLiteral("Click a Frequency Button to say how often the Event recurs.\n"
                           "No Dates were listed."));
        return;
    }
    fraRange->hide();
    const QDate start = dtStart->date();
    const QDate end = dtEnd->date();
    // The calendar is narrowed to the range with one day of margin on each side. ResetEventForm
    // widens it again.
    if (start.isValid() && end.isValid() && start <= end)
        EventCalendar->setDateRange(start.addDays(-1), end.addDays(1));

    // Maps the stored day name to dayOfWeek: index 0 (Sunday) becomes 7 and the others keep their
    // index, so Monday is 1. An unmatched name leaves 0, which matches no date.
    int weekday = 0;
    for (int i = 0; i < 7; ++i) {
        if (m_weekday == QLatin1String(kWeekdays[i]))
            weekday = i == 0 ? 7 : i;
    }
    for (const QDate& d : RangeDates(start, end, frequency, weekday, m_program.clock().today())) {
        // dayOfWeek % 7 turns Sunday's 7 into 0, the Sunday entry of kWeekdays.
        lblFound->setText(QString::fromLatin1(kWeekdays[d.dayOfWeek() % 7]));
        if (!isListed(d))
            lstEventDates->addItem(TextForms::shortDate(d));
    }
    // Makes sure every listed date has a day file for the team before Schedule loads it.
    // Conflicting slots on these dates are reported by Schedule's slot loop.
    CreateMissingDayFiles();
    Schedule();
}

void frmReccuringEvents::CreateMissingDayFiles()
{
    const QString teamText = QString::number(team());
    for (int i = 0; i < lstEventDates->count(); ++i) {
        const QDate d = TextForms::parseShortDate(lstEventDates->item(i)->text());
        // A line that does not parse as a date is skipped.
        if (!d.isValid())
            continue;
        MakeYearFolders(m_program, QString::number(d.year()));
        MakeTeamDayPath(m_program, d, teamText);
        if (QFileInfo::exists(m_program.vars().gPath))
            continue;
        DaySlots free;
        free.fill(kFreeSlot);
        SaveTeamDay(m_program, d, teamText, free);
    }
}

// ---------------------------------------------------------------------------
// Schedule

void frmReccuringEvents::resetConflictGrid()
{
    // Empties every cell, cuts the table back to the heading row plus one empty row, and points
    // m_conflictRow at row 1.
    fgConflict->clearContents();
    fgConflict->setRowCount(2);
    const QStringList heads{QStringLiteral("Date"), QStringLiteral("Time")};
    for (int c = 0; c < 2; ++c) {
        auto* head = new QTableWidgetItem(heads[c]);
        head->setTextAlignment(Qt::AlignCenter);
        QFont bold = head->font();
        bold.setBold(true);
        head->setFont(bold);
        fgConflict->setItem(0, c, head);
    }
    m_conflictRow = 1;
}

QString frmReccuringEvents::eventName() const
{
    // Both customer categories use the customer's name; the no-customer category uses the typed
    // title.
    const bool customer = optInvoice->isChecked() || optNonBillable->isChecked();
    return TextForms::trimmedName(customer ? m_program.vars().gSelName
                                           : cboEventTitle->currentText());
}

QString frmReccuringEvents::slotText(const QString& slipNo) const
{
    // The name as the record stores it (eventName), so the hours are its.
    if (optInvoice->isChecked())
        return slipNo + QLatin1Char(' ') + eventName();
    // Non-invoiced events carry no slip number, only a fixed prefix before the name.
    return QStringLiteral("Recurring Event - ") + eventName();
}

void frmReccuringEvents::Schedule()
{
    DarivadiradVariables& vars = m_program.vars();
    Dialogs& dialogs = m_program.dialogs();
    // The exceptions grid starts empty on every run.
    resetConflictGrid();
    const QString title = cboEventTitle->currentText();
    // A blank title stops with focus on the title box. A title containing a double quote also gets
    // a message, since titles are written between double quotes.
    if (title.trimmed().isEmpty() || title.contains(QLatin1Char('"'))) {
        if (vars.gAlarms)
            dialogs.Beep();
        if (title.contains(QLatin1Char('"')))
            dialogs.MsgBox(QStringLiteral("This character, (\") is invalid for this field"),
                           MsgButtons::OK, MsgIcon::None, QStringLiteral("Invalid Key entry"));
        cboEventTitle->setFocus(Qt::OtherFocusReason);
        return;
    }
    // With no dates listed, nothing happens beyond an optional beep.
    if (lstEventDates->count() == 0) {
        if (vars.gAlarms)
            dialogs.Beep();
        return;
    }
    const bool invoiced = optInvoice->isChecked();
    const QString teamText = QString::number(team());
    bool conflict = false;
    bool stopped = false;
    int booked = 0;
    // Reports one date that is skipped while later dates are still tried.
    const auto dayNotBooked = [&](const QString& line, const QString& failed) {
        dialogs.MsgBox(QStringLiteral("The Schedule of ") + teamName() + QStringLiteral(" for ") +
                           line + QStringLiteral(" could not be ") + failed +
                           QStringLiteral("; the Event was not Scheduled on that date."),
                       MsgButtons::OK, MsgIcon::Critical);
    };
    {
        BusyCursor busy(m_program.desktop());
        // stopped ends the loop after a record-file failure; the slip-number failures leave with
        // break.
        for (int i = 0; i < lstEventDates->count() && !stopped; ++i) {
            const QString line = lstEventDates->item(i)->text();
            const QDate d = TextForms::parseShortDate(line);
            if (!d.isValid())
                continue;
            // An empty gSlipNo means no slip number is left for this or any later date.
            if (invoiced && vars.gSlipNo.isEmpty()) {
                dialogs.MsgBox(QStringLiteral("No Slip Number is left, so the Event was not "
                                              "Scheduled on ") +
                               line + QStringLiteral(" and the dates after it."));
                break;
            }
            bool unreadable = false;
            // The loaded day is kept unchanged as dayBefore for the journal, so the day can be
            // restored.
            const DaySlots before = LoadTeamDay(m_program, d, teamText, &unreadable);
            if (unreadable) {
                dayNotBooked(line, QStringLiteral("read"));
                continue;
            }
            // The date's number is taken, its counter stored, before the day
            // or the record holds it.
            QString number;
            if (invoiced) {
                // If the number cannot be taken and saved, this date and all later dates are left
                // unbooked.
                const std::optional<QString> taken = TakeSlipNumber(m_program);
                if (!taken) {
                    dialogs.MsgBox(QStringLiteral("The Slip Number could not be Saved, so the "
                                                  "Event was not Scheduled on ") +
                                       line + QStringLiteral(" and the dates after it."),
                                   MsgButtons::OK, MsgIcon::Critical);
                    break;
                }
                number = *taken;
            }
            DaySlots slots = before;
            const QString text = slotText(number);
            int written = 0;
            // Free slots receive the event text; taken slots keep their text and add a conflict
            // row. Example: start slot 2, 3 hours, with slot 3 taken: slots 2 and 4 are written, a
            // row "date | 09:00am" is added, and written is 2, so the date is still booked.
            for (int s = m_startSlot; s < m_startSlot + m_hours && s < 12; ++s) {
                if (slots[s] == kFreeSlot) {
                    slots[s] = text;
                    ++written;
                    continue;
                }
                conflict = true;
                fgConflict->setItem(m_conflictRow, 0, new QTableWidgetItem(line));
                fgConflict->setItem(m_conflictRow, 1,
                                    new QTableWidgetItem(QString::fromLatin1(kTimeCaptions[s])));
                for (int c = 0; c < 2; ++c)
                    fgConflict->item(m_conflictRow, c)->setTextAlignment(Qt::AlignCenter);
                ++m_conflictRow;
                // The table always keeps one empty row below the last conflict.
                fgConflict->setRowCount(m_conflictRow + 1);
            }
            // A date on which every slot of the event was taken books
            // nothing: no record, and its number goes back.
            if (written == 0) {
                if (invoiced)
                    GiveBackSlipNumber(m_program, number);
                continue;
            }
            MakeYearFolders(m_program, QString::number(d.year()));
            using BookingJournal::Result;
            // The Day passed to the journal is the date, the team and the slots with the event
            // written in.
            const Result result = SaveEventRecord(line, number, {d, teamText, slots}, before);
            // The taken slip number is settled according to how the journal store turned out.
            if (invoiced)
                SettleBookedSlipNumber(m_program, number, result);
            switch (result) {
            // These two results count the date as booked.
            case Result::Stored:
            case Result::ReplacedNotRemoved:
                ++booked;
                break;
            case Result::NothingStored:
            case Result::DayChanged:
            case Result::ReplacedGone:
                dayNotBooked(line, QStringLiteral("written"));
                break;
            case Result::RecordNotStored:
            case Result::RecordNotStoredDayKept:
                // The record file refuses: every later date would fail alike.
                dialogs.MsgBox(QStringLiteral("The Event Record could not be Saved, so the Event "
                                              "was not Scheduled on ") +
                                   line + QStringLiteral(" and the dates after it.") +
                                   (result == Result::RecordNotStoredDayKept
                                        ? QStringLiteral("\nThe Schedule of that date still "
                                                         "shows the Event.")
                                        : QString()),
                               MsgButtons::OK, MsgIcon::Critical);
                stopped = true;
                break;
            }
        }
    }

    // The red label shows only when no date was booked.
    lblNothingScheduled->setVisible(booked == 0);
    // The success message appears only when something was booked and no record failure stopped the
    // run.
    if (booked > 0 && !stopped)
        dialogs.MsgBox(QStringLiteral("Events have been Scheduled"));
    // The exceptions frame stays visible after the reset until Hide is pressed or a later run
    // hides it.
    if (conflict || booked == 0)
        fraConflict->show();
    // Clears the list, unlocks team and time, and refreshes the customer text.
    ResetEventForm();
}

// Fills the shared gSlip record for one date and stores it with the day as one journalled booking.
// Fields set in an earlier call are overwritten here. StartSlot is 1-based: slot 2 is stored as
// "3". Duration is the hours box text, Team is the number followed by a space, and Reason is the
// first 30 characters of the title.
BookingJournal::Result frmReccuringEvents::SaveEventRecord(const QString& eventDate,
                                                           const QString& slipNo,
                                                           const BookingJournal::Day& day,
                                                           const DaySlots& dayBefore)
{
    DarivadiradVariables& vars = m_program.vars();
    SlipRecord& slip = vars.gSlip;
    const QString title = cboEventTitle->currentText();
    slip.EventDate = eventDate;
    slip.StartSlot = QString::number(m_startSlot + 1);
    slip.Mode = QStringLiteral("Hours");
    slip.Duration = txtTime->text();
    slip.Team = QString::number(team()) + QLatin1Char(' ');
    slip.Amount = TextForms::currency(0);
    slip.PayForm.clear();
    slip.Field10.clear();
    slip.Status = QStringLiteral("Scheduled");
    slip.Reason = title.left(30);
    BookingJournal::Booking booking;
    // Meetings file by default; only invoiced events go to the slips file.
    booking.file = kMeetingsFile;
    if (optInvoice->isChecked()) {
        CopyCustomerToRecord(true);
        slip.EventType = QStringLiteral("Service");
        slip.SlipNo = slipNo;
        booking.file = kSlipsFile;
    } else if (optNonBillable->isChecked()) {
        CopyCustomerToRecord(true);
        slip.EventType = QStringLiteral("Meeting");
        slip.SlipNo.clear();
    } else {
        // With no customer, all customer fields are blanked, and Name and EventType come from the
        // title, with EventType cut to 10 characters.
        CopyCustomerToRecord(false);
        slip.Name = eventName();
        slip.EventType = title.left(10);
        slip.SlipNo.clear();
    }
    // The day and the record as one journalled change: the day is put back
    // should the record not be stored.
    booking.record = slip.toBytes();
    booking.day = day;
    booking.dayBefore = dayBefore;
    return BookingJournal::Store(m_program, booking);
}

// gSlip is reused for every date and every run. A false flag blanks each customer field so an
// earlier customer never carries into a no-customer record. A true flag copies the gSel fields and
// takes Name from eventName.
void frmReccuringEvents::CopyCustomerToRecord(bool flag)
{
    const DarivadiradVariables& vars = m_program.vars();
    SlipRecord& slip = m_program.vars().gSlip;
    slip.AcctNo = flag ? vars.gSelAcctNo : QString();
    slip.Name = flag ? eventName() : QString();
    slip.Street = flag ? vars.gSelStreet : QString();
    slip.City = flag ? vars.gSelCity : QString();
    slip.State = flag ? vars.gSelState : QString();
    slip.Tel = flag ? vars.gSelTel : QString();
    slip.Zip = flag ? vars.gSelZip : QString();
    slip.Apt = flag ? vars.gSelApt : QString();
}
