/*
 * Builds the caller-ID monitoring window and runs its modem poll loop. On activation ResetDisplay
 * lists the calls stored in TelCall.txt, then OpenCallerIdPort and StartCallerId send the
 * caller-ID command and arm tmrMain. The timer's interval tells its handler which phase it is in:
 * the handshake, the one-second poll, or a quarter-second follow-up read. Input gathers in
 * m_inputText until a block is whole or has gone quiet; ParseCallerId then shows the call, adds a
 * grid row, stores the record and counts it against the customer phone lists loaded at Form_Load.
 * m_updnValue and m_updnMax pick which grid row the three call labels show, and a call is returned
 * through frmDialer.
 */
#include "telephony/frmCallID.h"

#include "foundation/CustomerRecords.h"
#include "foundation/Program.h"
#include "foundation/RecordLayout.h"
#include "foundation/TelCallRecord.h"
#include "platform/ClickableLabel.h"
#include "platform/ControlLabel.h"
#include "platform/Dialogs.h"
#include "platform/HiddenViewCells.h"
#include "platform/ListRows.h"
#include "platform/OpensModal.h"
#include "platform/SerialPort.h"
#include "platform/Timers.h"
#include "platform/UpDown.h"
#include "telephony/CallerIdParser.h"
#include "telephony/frmDialer.h"
#include "widgets/FlexGrid.h"
#include "widgets/ProgramForms.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kTelCallFile = QStringLiteral("/TelCall.txt");

// "hh:mm am/pm", the form TelCall.txt keeps the time of a call in.
QString timeText(const QTime& time)
{
    // Twelve-hour clock: 13:05 gives 1 and "01:05 pm", 0:30 gives 0 and then 12, "12:30 am", and
    // noon gives 12 with "pm" because hour() is not below 12.
    int hour = time.hour() % 12;
    if (hour == 0)
        hour = 12;
    // The hour is padded to two digits, so every time has the same width as the "00:00 pm" the
    // grid's time column is sized for.
    return QStringLiteral("%1:%2 %3")
        .arg(hour, 2, 10, QLatin1Char('0'))
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(time.hour() < 12 ? QStringLiteral("am") : QStringLiteral("pm"));
}

QLabel* heading(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

// A cell with no item reads as an empty string, so rows not yet filled can be read without a null
// check.
QString cell(const QTableWidget* grid, int row, int column)
{
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->text() : QString();
}

// The flags leave out ItemIsEditable, so a cell can be selected but not typed into. setItem
// replaces any item already in that cell.
void setCell(QTableWidget* grid, int row, int column, const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    grid->setItem(row, column, item);
}

} // namespace

// The widgets are built before the timer, so its handler has every label to write to. The timer is
// only created here; StartCallerId and DiscardModemInput are what start it.
frmCallID::frmCallID(Program& program)
    : Form(program.forms(), QStringLiteral("frmCallID")), m_program(program)
{
    setWindowTitle(QStringLiteral("Unattended Call Monitoring"));

    QMenuBar* bar = buildMenu();
    QGridLayout* info = buildCallInfo();
    QGridLayout* summary = buildCounters();
    QGridLayout* phones = buildCustomerPhones();
    buildCallsList();
    buildFooter();
    placeParts(bar, info, summary, phones);

    tmrMain = m_program.timers().create();
    tmrMain->setHandler([this] { tmrMain_Timer(); });
}

// ---------------------------------------------------------------------------
// Building the window

QMenuBar* frmCallID::buildMenu()
{
    auto* bar = new QMenuBar(this);
    mnuSummary = bar->addAction(QStringLiteral("Toggle View"));
    connect(mnuSummary, &QAction::triggered, this, &frmCallID::mnuSummary_Click);
    return bar;
}

QGridLayout* frmCallID::buildCallInfo()
{
    // The call on display.
    auto* info = new QGridLayout;
    info->addWidget(heading(QStringLiteral("Call Information"), this), 0, 0, 1, 2);
    // The caller's name dials the call on display, as its tip says: a button
    // to the keyboard and the desktop, read as the name it shows.
    auto* name = new ClickableLabel(QStringLiteral("Name"), this);
    name->setNamedByCaption(true);
    lblName = name;
    lblName->setObjectName(QStringLiteral("lblName"));
    lblName->setToolTip(QStringLiteral("Click to Dial"));
    lblName->setAccessibleDescription(QStringLiteral("Name (Click to Dial)"));
    connect(
        name, &ClickableLabel::clicked, this, [this] { Image1_Click(); }, Qt::QueuedConnection);
    lblNumber = new QLabel(QStringLiteral("Number"), this);
    lblNumber->setObjectName(QStringLiteral("lblNumber"));
    lblNumber->setAccessibleDescription(QStringLiteral("Number"));
    lblTime = new QLabel(QStringLiteral("Time Recv'd"), this);
    lblTime->setObjectName(QStringLiteral("lblTime"));
    lblTime->setAccessibleDescription(QStringLiteral("Time Recv'd"));
    for (QLabel* label : {lblName, lblNumber, lblTime}) {
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        // Room for sixteen wide characters, so the labels keep their width as a call's name and
        // number replace the captions.
        label->setMinimumWidth(
            label->fontMetrics().horizontalAdvance(QString(16, QLatin1Char('W'))));
    }
    info->addWidget(lblName, 1, 0);
    info->addWidget(lblNumber, 2, 0);
    info->addWidget(lblTime, 3, 0);
    Image1 = new QToolButton(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setText(QString(QChar(0x260E)));
    Image1->setToolTip(QStringLiteral("Click to Return Calls"));
    Image1->setAccessibleName(QStringLiteral("Click to Return Calls"));
    Image1->setFocusPolicy(Qt::StrongFocus);
    QFont big = Image1->font();
    big.setPointSize(big.pointSize() * 3);
    Image1->setFont(big);
    Image1->setAutoRaise(true);
    // A fixed size of at least 56 by 56 keeps the button's place when showPhone empties its text,
    // so the blinking does not resize the layout each second.
    Image1->setFixedSize(Image1->sizeHint().expandedTo(QSize(56, 56)));
    // The phone blinks by its picture, never by hiding the button: a hidden
    // button leaves the keyboard's reach each second and is reported to the
    // desktop as showing with no size.
    showPhone(false);
    info->addWidget(Image1, 1, 1, 3, 1, Qt::AlignCenter);
    connectOpensModal(Image1, this, [this] { Image1_Click(); });
    return info;
}

QGridLayout* frmCallID::buildCounters()
{
    // The counters and the spinner.
    auto* summary = new QGridLayout;
    summary->addWidget(heading(QStringLiteral("Calls Summary"), this), 0, 0, 1, 3);
    const QString captions[] = {QStringLiteral("Call Record"), QStringLiteral("Customers"),
                                QStringLiteral("Others"),
                                QStringLiteral("Total Calls (Old and New)")};
    // captions and lblCount are indexed together (0 to 3), so the two must stay the same length.
    for (int i = 0; i < int(lblCount.size()); ++i) {
        lblCount[i] = new QLabel(QStringLiteral("0"), this);
        lblCount[i]->setObjectName(QStringLiteral("lblCount%1").arg(i));
        QLabel* caption = valueCaption(captions[i], lblCount[i], this);
        lblCount[i]->setFrameShape(QFrame::Panel);
        lblCount[i]->setFrameShadow(QFrame::Sunken);
        lblCount[i]->setAlignment(Qt::AlignCenter);
        // Room for five digits plus a margin, so the counts do not make the layout jump as they
        // grow.
        lblCount[i]->setMinimumWidth(
            lblCount[i]->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 8);
        summary->addWidget(caption, i + 1, 0);
        summary->addWidget(lblCount[i], i + 1, 1);
    }
    lblCount[0]->setToolTip(QStringLiteral("Displays the No of Calls Received"));
    // Each count also says what it counts, as the call's values beside it
    // do: a reader that does not follow the caption to its value still
    // hears it.
    for (int i = 1; i < int(lblCount.size()); ++i)
        lblCount[i]->setAccessibleDescription(captions[i]);
    // The spinner starts disabled; ResetDisplay and ParseCallerId enable it once there is a call
    // to step through.
    updnCalls = new UpDown(Qt::Vertical, this);
    updnCalls->setObjectName(QStringLiteral("updnCalls"));
    updnCalls->setAccessibleName(QStringLiteral("Stored Calls"));
    updnCalls->setEnabled(false);
    summary->addWidget(updnCalls, 1, 2, 2, 1);
    // Up moves to later rows, down to earlier ones; step clamps the value to the stored calls.
    connect(updnCalls, &UpDown::upClicked, this, [this] { step(+1); });
    connect(updnCalls, &UpDown::downClicked, this, [this] { step(-1); });
    return summary;
}

QGridLayout* frmCallID::buildCustomerPhones()
{
    // The customers' numbers a call is matched against.
    auto* phones = new QGridLayout;
    auto* telCaption = new QLabel(QStringLiteral("Land Lines"), this);
    auto* cellCaption = new QLabel(QStringLiteral("Cell Numbers"), this);
    lstCustomerTel = new QListWidget(this);
    lstCustomerTel->setObjectName(QStringLiteral("lstCustomerTel"));
    lstCustomerCell = new QListWidget(this);
    lstCustomerCell->setObjectName(QStringLiteral("lstCustomerCell"));
    telCaption->setBuddy(lstCustomerTel);
    cellCaption->setBuddy(lstCustomerCell);
    lstCustomerTel->setAccessibleName(QStringLiteral("Land Lines"));
    lstCustomerCell->setAccessibleName(QStringLiteral("Cell Numbers"));
    // The captions keep their own height, so a window restored taller gives
    // the room to the lists (or the calls list) and never opens a gap.
    for (QLabel* caption : {telCaption, cellCaption})
        caption->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    for (QListWidget* list : {lstCustomerTel, lstCustomerCell})
        setMinimumRows(list, kPhoneRows);
    phones->addWidget(telCaption, 0, 0);
    phones->addWidget(cellCaption, 0, 1);
    phones->addWidget(lstCustomerTel, 1, 0);
    phones->addWidget(lstCustomerCell, 1, 1);
    return phones;
}

void frmCallID::buildCallsList()
{
    // The stored calls.
    fraSummary = new QGroupBox(QStringLiteral("Calls List"), this);
    fraSummary->setObjectName(QStringLiteral("fraSummary"));
    fraSummary->setToolTip(QStringLiteral("Displays Calls Stored"));
    auto* list = new QVBoxLayout(fraSummary);
    fgCallSummary = new QTableWidget(0, 3, fraSummary);
    fgCallSummary->setObjectName(QStringLiteral("fgCallSummary"));
    fgCallSummary->setAccessibleName(QStringLiteral("Calls List"));
    fgCallSummary->setHorizontalHeaderLabels(
        {QStringLiteral("Time"), QStringLiteral("Number"), QStringLiteral("Name")});
    fgCallSummary->verticalHeader()->hide();
    fgCallSummary->setSelectionBehavior(QAbstractItemView::SelectRows);
    fgCallSummary->setSelectionMode(QAbstractItemView::SingleSelection);
    fgCallSummary->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const QFontMetrics metrics = fgCallSummary->fontMetrics();
    // The first two columns are sized to their widest usual text plus two wide characters:
    // timeText's "00:00 pm" form and a dashed ten-digit number. The name column takes the rest.
    fgCallSummary->setColumnWidth(0, metrics.horizontalAdvance(QStringLiteral("00:00 pmWW")));
    fgCallSummary->setColumnWidth(1, metrics.horizontalAdvance(QStringLiteral("000-000-0000WW")));
    fgCallSummary->horizontalHeader()->setStretchLastSection(true);
    fgCallSummary->setMinimumWidth(metrics.horizontalAdvance(QString(48, QLatin1Char('0'))));
    setMinimumRows(fgCallSummary, kCallRows);
    list->addWidget(fgCallSummary);
    cmdDial = new QPushButton(QStringLiteral("&Dial"), fraSummary);
    cmdDial->setObjectName(QStringLiteral("cmdDial"));
    list->addWidget(cmdDial, 0, Qt::AlignRight);
    connectOpensModal(cmdDial, this, [this] { cmdDial_Click(); });
    // The calls list starts hidden; the menu's toggle shows it.
    fraSummary->hide();
    hideCellsWhileHidden(fgCallSummary, fraSummary);
}

void frmCallID::buildFooter()
{
    // Leaving, clearing, resetting.
    cmdClear = new QPushButton(QStringLiteral("&Clear All Calls"), this);
    cmdClear->setObjectName(QStringLiteral("cmdClear"));
    cmdClear->setToolTip(QStringLiteral("Deletes all Stored Calls"));
    // Clear and Exit start disabled. Exit becomes usable once the handshake has been answered,
    // when monitoring stops, or after a clear, so the user cannot leave during the 1.5 s
    // handshake.
    cmdClear->setEnabled(false);
    connect(cmdClear, &QPushButton::clicked, this, &frmCallID::cmdClear_Click);
    cmdExit = new QPushButton(QStringLiteral(" &Main Menu"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    cmdExit->setEnabled(false);
    connect(cmdExit, &QPushButton::clicked, this, &frmCallID::cmdExit_Click);
    imgLogo = new QToolButton(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setText(QStringLiteral("Vorlan Dispatcher"));
    imgLogo->setToolTip(QStringLiteral("Click on the LOGO to Reset this Form"));
    // The logo shows words: a voice command says them, and a screen reader
    // gives the tip as what it does.
    imgLogo->setAccessibleDescription(imgLogo->toolTip());
    imgLogo->setFocusPolicy(Qt::StrongFocus);
    connect(imgLogo, &QToolButton::clicked, this, &frmCallID::imgLogo_Click);
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    // The status stays hidden until StopMonitoring writes a reason into it; a successful port open
    // hides it again.
    lblStatus->setStyleSheet(QStringLiteral("color: red;"));
    lblStatus->setWordWrap(true);
    lblStatus->hide();
}

// The call and the counters side by side over the customers' numbers, then
// the status, the calls list and the buttons.
void frmCallID::placeParts(QMenuBar* bar, QGridLayout* info, QGridLayout* summary,
                           QGridLayout* phones)
{
    auto* top = new QHBoxLayout;
    top->addLayout(info);
    top->addSpacing(16);
    top->addLayout(summary);
    top->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(imgLogo);
    buttons->addStretch();
    buttons->addWidget(cmdClear);
    buttons->addWidget(cmdExit);

    auto* window = new QVBoxLayout(this);
    window->setMenuBar(bar);
    window->addLayout(top);
    window->addLayout(phones);
    window->addWidget(lblStatus);
    // A stretch factor of 1 gives any extra height to the calls list rather than to the rows above
    // it.
    window->addWidget(fraSummary, 1);
    window->addLayout(buttons);
}

frmCallID::~frmCallID() = default;

frmDialer& frmCallID::dialer()
{
    // The dialer form is the program's own, fetched each time rather than kept here.
    return m_program.form<frmDialer>();
}

bool frmCallID::isMonitoring() const
{
    // True only in the poll or follow-up phases. During the handshake the interval is kHandshakeMs
    // (1500), so this reports false, and once the timer has stopped it reports false too.
    return tmrMain->isActive() &&
           (tmrMain->interval() == kPollMs || tmrMain->interval() == kQuietMs);
}

void frmCallID::Form_Load()
{
    // Within this class the customer phones are loaded only here, not on each activation.
    LoadCustomerPhones();
}

void frmCallID::LoadCustomerPhones()
{
    lstCustomerTel->clear();
    lstCustomerCell->clear();
    // A missing customer file is no customers: every call counts as another
    // call.
    QStringList tel;
    QStringList cellNumbers;
    // Both lists get one entry per customer, even an empty one, so row i of each belongs to the
    // same customer; ParseCallerId relies on that pairing.
    for (const CustomerRecord& customer : CustomerFiles::ReadAllCustomers(m_program.disk())) {
        tel << TrimmedField(customer.Tel);
        cellNumbers << TrimmedField(customer.Cell);
    }
    lstCustomerTel->addItems(tel);
    lstCustomerCell->addItems(cellNumbers);
}

void frmCallID::Form_Activate()
{
    // The stored calls are listed before the port is tried, so they can be seen and dialed even
    // when the port fails.
    ResetDisplay();
    // On failure StopMonitoring has already shown why and enabled Exit, so no handshake is sent.
    if (OpenCallerIdPort())
        StartCallerId();
}

void frmCallID::imgLogo_Click()
{
    // Clicking the logo reruns the whole activation: the list is rebuilt from the file, the port
    // is reopened if it is closed, and the handshake is sent again.
    Form_Activate();
}

void frmCallID::ResetDisplay()
{
    cmdExit->setEnabled(false);
    // Only counters 0 to 2 are zeroed here; counter 3 is set from the file below.
    for (int i = 0; i < 3; ++i)
        lblCount[i]->setText(QStringLiteral("0"));
    m_customerCalls = 0;
    m_otherCalls = 0;

    CommonDiskRoutines& disk = m_program.disk();
    // Only whole records are calls: the torn end of an interrupted write is
    // not listed, and the next call is written over it.
    qint64 records = 0;
    QByteArray content;
    if (disk.FileIsPresent(kTelCallFile)) {
        // A failed read counts the same as an empty file.
        content = disk.ReadFile(kTelCallFile).value_or(QByteArray());
        // Integer division drops a partial record: bytes worth two and a half records give 2.
        records = content.size() / TelCallRecord::kLength;
    }
    // Rows are cleared first, so an empty file leaves no rows from the last visit.
    fgCallSummary->setRowCount(0);
    if (records == 0) {
        lblName->setText(QStringLiteral("Name"));
        lblNumber->setText(QStringLiteral("Number"));
        lblTime->setText(QStringLiteral("Time Recv'd"));
        lblCount[3]->setText(QStringLiteral("0"));
        m_callCount = 0;
        // With no calls the spinner sits at 1 with a maximum of 0 and is disabled.
        setSpinner(1, 0, false);
        cmdClear->setEnabled(false);
        return;
    }

    fgCallSummary->setRowCount(int(records));
    for (int row = 0; row < int(records); ++row) {
        const TelCallRecord call = TelCallRecord::fromBytes(
            content.mid(qsizetype(row) * TelCallRecord::kLength, TelCallRecord::kLength));
        setCell(fgCallSummary, row, 1, call.CallerNumber);
        setCell(fgCallSummary, row, 2, call.CallerName);
        setCell(fgCallSummary, row, 0, call.TimeReceived);
    }
    // The first stored call is shown, matching the spinner value of 1 set below.
    lblName->setText(cell(fgCallSummary, 0, 2));
    lblNumber->setText(cell(fgCallSummary, 0, 1));
    lblTime->setText(cell(fgCallSummary, 0, 0));
    // m_callCount equals the row count. ParseCallerId appends its row at m_callCount - 1 after the
    // increment and saves under the new count, which keeps the grid rows and the record numbers in
    // step.
    m_callCount = int(records);
    lblCount[3]->setText(QString::number(m_callCount));
    setSpinner(1, m_callCount, true);
    cmdClear->setEnabled(true);
}

bool frmCallID::OpenCallerIdPort()
{
    SerialPort& port = m_program.serial();
    // A port that is already open is reused as it is; only a closed one is set to the configured
    // number.
    bool opened = port.isOpen();
    if (!opened) {
        bool known = false;
        const int number = m_program.config().txtModemPort.trimmed().toInt(&known);
        // The port number is set only if the config text parsed as a number, and the port is
        // opened only if that number was accepted. Text such as "COM3" fails at toInt.
        opened = known && port.setPortNumber(number) && port.open();
    }
    if (!opened) {
        // The stored calls stay usable; the user can leave or try again.
        StopMonitoring(
            QStringLiteral("The Modem Port could not be Opened - Calls are not being Monitored"));
        return false;
    }
    lblStatus->hide();
    // Input left over from before is flushed, so the handshake reads only what follows the
    // caller-ID command.
    port.flushInput();
    return true;
}

void frmCallID::StopMonitoring(const QString& why)
{
    // The partial block is dropped and the phone glyph cleared, so a later restart begins with no
    // stale input and no picture showing.
    tmrMain->stop();
    m_inputText.clear();
    showPhone(false);
    lblStatus->setText(why);
    lblStatus->show();
    cmdExit->setEnabled(true);
}

void frmCallID::StartCallerId()
{
    // Form_Deactivate sends the matching command that turns caller ID off before it closes the
    // port.
    m_program.serial().output(QByteArrayLiteral("AT#CID=1\r"));
    // Each tick stops the timer and restarts it with the next phase's interval, so the interval
    // names the phase. kHandshakeMs, kPollMs and kQuietMs must stay three different values.
    tmrMain->start(kHandshakeMs);
}

void frmCallID::DiscardModemInput()
{
    // Only what was taken is dropped: input that came in since is the start
    // of the next block or ring.
    m_inputText.clear();
    // Resetting the name wait means each new block gets the full kNameWaitMs.
    m_nameWaitedMs = 0;
    tmrMain->start(kPollMs);
}

void frmCallID::tmrMain_Timer()
{
    // The flag is set on every tick; only a handshake answered without "OK" clears it.
    m_program.vars().gCallerIdOn = true;
    SerialPort& port = m_program.serial();
    const QString lost =
        QStringLiteral("The Modem Port was Closed - Calls are not being Monitored");

    if (tmrMain->interval() == kHandshakeMs) {
        tmrMain->stop();
        // The handshake reply is whatever has arrived in the 1.5 s since the command was sent.
        m_inputText = port.input();
        cmdExit->setEnabled(true);
        if (!port.isOpen()) {
            StopMonitoring(lost);
            return;
        }
        // With "OK", anything more is read and dropped and polling starts. Without it the timer
        // stays stopped and the flag is cleared, so no calls are polled until the logo is clicked.
        if (m_inputText.contains("OK")) {
            port.input();
            m_inputText.clear();
            tmrMain->start(kPollMs);
        } else {
            m_program.vars().gCallerIdOn = false;
        }
        return;
    }

    const bool poll = tmrMain->interval() == kPollMs;
    // The phone toggles only on one-second polls, not on follow-up reads, so it blinks at a steady
    // rate.
    if (poll)
        showPhone(!m_phoneShown);
    // Every path below either restarts the timer or leaves it stopped through StopMonitoring.
    tmrMain->stop();
    const QByteArray arrived = port.input();
    // The modem unplugged or switched off: the port has closed under us.
    if (!port.isOpen()) {
        StopMonitoring(lost);
        return;
    }
    m_inputText += arrived;
    // A block takes about 70 ms on the line, so a poll can fall inside it:
    // its rest is read a moment later, and it is parsed only once whole.
    if (!arrived.isEmpty() && !CallerIdParser::IsWholeBlock(m_inputText) &&
        m_inputText.size() < kMaxPending) {
        tmrMain->start(kQuietMs);
        return;
    }
    // Gone quiet after a number without its name: the name may still come.
    if (arrived.isEmpty() && !poll && m_nameWaitedMs + kQuietMs < kNameWaitMs &&
        m_inputText.contains(CallerIdParser::kNumberLabel) &&
        !m_inputText.contains(CallerIdParser::kNameLabel) && m_inputText.size() < kMaxPending) {
        m_nameWaitedMs += kQuietMs;
        tmrMain->start(kQuietMs);
        return;
    }
    // Input gets here whole, gone quiet, or past kMaxPending; anything shorter than a block is
    // dropped.
    if (m_inputText.size() < kMinBlock) {
        DiscardModemInput();
        return;
    }
    // The phone shows steadily while the call is handled; the next poll resumes the blinking.
    showPhone(true);
    ParseCallerId();
}

void frmCallID::ParseCallerId()
{
    // The block is parsed before DiscardModemInput, which clears m_inputText and returns to
    // one-second polling.
    const std::optional<CallerIdCall> call = CallerIdParser::Parse(m_inputText);
    DiscardModemInput();
    // A block that does not parse is dropped without being counted or stored.
    if (!call)
        return;

    ++m_callCount;
    cmdClear->setEnabled(true);
    lblName->setText(call->name);
    lblNumber->setText(call->number);
    // The time is the computer's clock when the call is handled, not a value taken from the block.
    lblTime->setText(timeText(m_program.clock().timeOfDay()));

    fgCallSummary->setRowCount(m_callCount);
    const int row = m_callCount - 1;
    setCell(fgCallSummary, row, 1, call->number);
    setCell(fgCallSummary, row, 2, call->name);
    setCell(fgCallSummary, row, 0, lblTime->text());

    // The spinner keeps its current value; only its maximum grows to include the new row.
    setSpinner(m_updnValue, m_callCount, true);
    lblCount[0]->setText(QString::number(m_callCount));
    lblCount[3]->setText(QString::number(m_callCount));

    // The record is built from the labels set above, so it must be saved after them.
    SaveCallRecord(m_callCount);

    const QString number = call->number.trimmed();
    bool customer = false;
    // Row i of the land-line list is paired with row i of the cell list, and the loop stops at the
    // first match. The comparison is exact on trimmed text, so "555-1234" does not match
    // "5551234".
    for (int i = 0; i < lstCustomerTel->count() && !customer; ++i) {
        const QString cellNumber =
            i < lstCustomerCell->count() ? lstCustomerCell->item(i)->text().trimmed() : QString();
        customer = number == cellNumber || number == lstCustomerTel->item(i)->text().trimmed();
    }
    if (customer) {
        ++m_customerCalls;
        lblCount[1]->setText(QString::number(m_customerCalls));
    } else {
        ++m_otherCalls;
        lblCount[2]->setText(QString::number(m_otherCalls));
    }
}

void frmCallID::SaveCallRecord(qint64 recNo)
{
    TelCallRecord record;
    // The name is cut to kNameWidth characters to fit the fixed-length record.
    record.CallerName = lblName->text().left(CallerIdParser::kNameWidth);
    record.CallerNumber = lblNumber->text();
    record.TimeReceived = lblTime->text();
    RecordFile file = m_program.disk().OpenRandomFile(kTelCallFile, TelCallRecord::kLength);
    // Opening, writing and flushing must all succeed. A failure only warns: the call stays in the
    // grid and the counters.
    if (!file.isOpen() || !file.write(recNo, record.toBytes()) || !file.flush()) {
        m_program.dialogs().MsgBox(QStringLiteral("The call could not be stored in TelCall.txt."),
                                   MsgButtons::OK, MsgIcon::Exclamation);
    }
}

void frmCallID::setSpinner(int value, int maximum, bool enabled)
{
    m_updnMax = maximum;
    // The value is clamped into 1..max(1, maximum): value 7 with maximum 5 gives 5, and value 1
    // with maximum 0 gives 1.
    m_updnValue = std::clamp(value, 1, std::max(1, maximum));
    updnCalls->setEnabled(enabled);
}

void frmCallID::step(int delta)
{
    // A disabled spinner ignores the buttons, so with no calls nothing moves.
    if (!updnCalls->isEnabled())
        return;
    // At the ends it stays put: value 5 with maximum 5 plus 1 is still 5.
    m_updnValue = std::clamp(m_updnValue + delta, 1, std::max(1, m_updnMax));
    ShowCallRecord();
}

void frmCallID::ShowCallRecord()
{
    const int row = m_updnValue - 1;
    // Guards a value that points past the rows, such as one kept while the grid was cleared.
    if (row < 0 || row >= fgCallSummary->rowCount())
        return;
    lblName->setText(cell(fgCallSummary, row, 2));
    lblNumber->setText(cell(fgCallSummary, row, 1));
    lblTime->setText(cell(fgCallSummary, row, 0));
}

void frmCallID::mnuSummary_Click()
{
    fraSummary->setVisible(!fraSummary->isVisible());
    // The caption starts as "Toggle View", which is not "Summary", so the first click sets
    // "Summary"; after that it alternates between "List" and "Summary".
    mnuSummary->setText(mnuSummary->text() == QLatin1String("Summary") ? QStringLiteral("List")
                                                                       : QStringLiteral("Summary"));
}

void frmCallID::cmdClear_Click()
{
    // With no calls there is nothing to clear and no question is asked.
    if (m_callCount == 0)
        return;
    const MsgResult answer =
        m_program.dialogs().MsgBox(QStringLiteral("Clear All Entries?"), MsgButtons::YesNo,
                                   MsgIcon::Question, QStringLiteral("Clear Call List"));
    if (answer != MsgResult::Yes)
        return;
    m_callCount = 0;
    // The count is zeroed before the delete, so the next call is stored from the file's first
    // record.
    if (!m_program.disk().DeleteFileAndBackup(kTelCallFile))
        m_program.dialogs().MsgBox(
            QStringLiteral("TelCall.txt could not be Deleted.\nThe next calls are written over "
                           "the calls it holds."),
            MsgButtons::OK, MsgIcon::Exclamation, QStringLiteral("Clear Call List"));
    // ResetDisplay rereads TelCall.txt, so if the delete failed the calls it still holds are
    // listed again and m_callCount is set back from them.
    ResetDisplay();
    // ResetDisplay disables Exit, so Exit is enabled again after it.
    cmdExit->setEnabled(true);
}

void frmCallID::cmdDial_Click()
{
    // Without a call row there is nothing to dial (never the header texts).
    if (fgCallSummary->rowCount() == 0)
        return;
    // With no current row (currentRow() is -1), the first call is dialed.
    const int row = std::max(0, fgCallSummary->currentRow());
    dialer().DialFor(cell(fgCallSummary, row, 1), cell(fgCallSummary, row, 2));
}

void frmCallID::showPhone(bool shown)
{
    m_phoneShown = shown;
    // Emptying the text hides the picture while the button keeps its fixed size and its keyboard
    // focus.
    Image1->setText(shown ? QString(QChar(0x260E)) : QString());
}

void frmCallID::Image1_Click()
{
    frmDialer& form = dialer();
    // "Name" is the caption left when no call is shown; in that case the dialer opens without a
    // number to dial.
    if (lblName->text() != QLatin1String("Name"))
        form.DialFor(lblNumber->text(), lblName->text());
    else
        form.ShowModal();
}

void frmCallID::cmdExit_Click()
{
    // The timer is stopped first, so no poll runs while the window unloads and the menu returns.
    tmrMain->stop();
    Unload();
    m_program.ShowMenu();
}

void frmCallID::Form_Deactivate()
{
    FlexGrid::UnhookMouseWheel();
    SerialPort& port = m_program.serial();
    if (port.isOpen()) {
        // Caller ID is switched off, its reply is read and dropped, and the port is closed, which
        // leaves it free for the dialer to open.
        port.output(QByteArrayLiteral("AT#CID=0;\r"));
        port.input();
        port.close();
    }
    // The timer is stopped whether or not the port was open, so polling does not resume while
    // another window is active.
    tmrMain->stop();
}

void frmCallID::Form_Unload(bool& cancel)
{
    // cancel is left unchanged, so this window never refuses to unload.
    Q_UNUSED(cancel);
    tmrMain->stop();
}
