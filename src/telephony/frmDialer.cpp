#include "telephony/frmDialer.h"

#include "foundation/PlainLines.h"
#include "foundation/Program.h"
#include "platform/Dialogs.h"
#include "platform/SerialPort.h"
#include "platform/Timers.h"
#include "widgets/KeyFilter.h"
#include "widgets/ProgramForms.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kSpeedNumbersFile = QStringLiteral("/SpeedNumbers.txt");
const QString kReady = QStringLiteral("Ready to Dial......");

// The modem's answers that end a dial without getting through, with what the
// window says about each.
struct FailureWord
{
    const char* word;
    const char* status;
};
constexpr FailureWord kFailureWords[] = {
    {"NO DIALTONE", "No Dial Tone - Check the Telephone Line"},
    {"NO CARRIER", "No Carrier - The Call was not Placed"},
    {"BUSY", "The Line is Busy - Try Again Later"},
    {"ERROR", "The Modem could not Dial this Number"},
};

// A line break in a name or number would split the file's name and number
// pairs, so each entry stays on its one line.
QString oneLine(QString text)
{
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

QLabel* fixedText(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

} // namespace

frmDialer::frmDialer(Program& program)
    : Form(program.forms(), QStringLiteral("frmDialer")), m_program(program)
{
    setWindowTitle(QStringLiteral("Call ..............."));

    QVBoxLayout* call = buildCall();
    QVBoxLayout* speed = buildSpeedDial();
    buildSpeedDialEntry(call);
    buildHelp(call);
    placeParts(call, speed);
    nameForDesktop();
    showSpeedButtons();
    connectButtons();

    m_dialTimer = m_program.timers().create();
    m_dialTimer->setHandler([this] { dialTick(); });
}

// ---------------------------------------------------------------------------
// Building the window

QVBoxLayout* frmDialer::buildCall()
{
    // The call: who, which number, how far the dialing got.
    lblName = new QLabel(this);
    lblName->setObjectName(QStringLiteral("lblName"));
    lblName->setToolTip(QStringLiteral("Customer that you are Calling"));
    lblNumber = new QLabel(this);
    lblNumber->setObjectName(QStringLiteral("lblNumber"));
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setToolTip(QStringLiteral("Dailing Status"));
    // A long status (a refused number) wraps rather than widening the window,
    // whose width would then be saved and kept in later runs.
    lblStatus->setWordWrap(true);
    lblStatus->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    ckDial1 = new QCheckBox(QStringLiteral("Dial a Prefix  1-"), this);
    ckDial1->setObjectName(QStringLiteral("ckDial1"));
    ckDial1->setToolTip(QStringLiteral("Click for Long Distance Calls"));

    cmdNewDial = new QPushButton(QStringLiteral("&Dial"), this);
    cmdNewDial->setObjectName(QStringLiteral("cmdNewDial"));
    cmdCancel = new QPushButton(QStringLiteral("Pick up the receiver then &Click to Talk"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setToolTip(QStringLiteral("Disconnect the Call"));
    cmdCancel->hide(); // until the modem has dialed
    cmdHangup = new QPushButton(QStringLiteral("D&isconnect/Cancel"), this);
    cmdHangup->setObjectName(QStringLiteral("cmdHangup"));
    cmdHangup->setToolTip(QStringLiteral("Return to previous Screen"));

    auto* call = new QVBoxLayout;
    call->addWidget(lblName);
    call->addWidget(lblNumber);
    call->addWidget(ckDial1);
    call->addWidget(lblStatus);
    call->addWidget(cmdNewDial);
    call->addWidget(cmdCancel);
    call->addWidget(cmdHangup);
    return call;
}

QVBoxLayout* frmDialer::buildSpeedDial()
{
    // Speed dialing: ten buttons, each captioned with its entry's name.
    auto* speed = new QVBoxLayout;
    speed->addWidget(fixedText(QStringLiteral("Speed Dialing"), this));
    speed->addWidget(fixedText(QStringLiteral("Click to Select and Dial"), this));
    speed->addWidget(fixedText(QStringLiteral("Click Empty Column to Add"), this));
    for (int i = 0; i < int(cmdDialer.size()); ++i) {
        cmdDialer[i] = new QPushButton(this);
        cmdDialer[i]->setObjectName(QStringLiteral("cmdDialer%1").arg(i));
        speed->addWidget(cmdDialer[i]);
    }
    speed->addStretch();
    // The speed-dial column keeps the width its captions are laid out for,
    // and the call column is as wide as its widest button from the start, so
    // the long talk button that replaces "Dial" once the modem has dialed
    // neither squeezes the captions beside it out of view nor widens the
    // window (whose width would then be saved).
    int speedWidth = 0;
    for (int i = 0; i < speed->count(); ++i)
        if (QWidget* w = speed->itemAt(i)->widget())
            speedWidth = std::max(speedWidth, w->sizeHint().width());
    for (int i = 0; i < speed->count(); ++i)
        if (QWidget* w = speed->itemAt(i)->widget())
            w->setMinimumWidth(speedWidth);
    for (QPushButton* button : {cmdNewDial, cmdHangup})
        button->setMinimumWidth(cmdCancel->sizeHint().width());
    return speed;
}

// The frame that adds an entry, and the buttons that delete one or go back to
// the call's own number.
void frmDialer::buildSpeedDialEntry(QVBoxLayout* call)
{
    fraSpeedDial = new QGroupBox(QStringLiteral("Add Speed Dial Name and No."), this);
    fraSpeedDial->setObjectName(QStringLiteral("fraSpeedDial"));
    auto* entry = new QGridLayout(fraSpeedDial);
    for (int i = 0; i < int(txtDialer.size()); ++i) {
        txtDialer[i] = new QLineEdit(fraSpeedDial);
        txtDialer[i]->setObjectName(QStringLiteral("txtDialer%1").arg(i));
        // SpeedNumbers.txt holds single-byte text only.
        attachKeyFilter(txtDialer[i], KeyFilterKind::Text, m_program.dialogs());
    }
    entry->addWidget(fixedText(QStringLiteral("Name"), fraSpeedDial), 0, 0);
    entry->addWidget(txtDialer[0], 0, 1);
    entry->addWidget(fixedText(QStringLiteral("Number"), fraSpeedDial), 1, 0);
    entry->addWidget(txtDialer[1], 1, 1);
    entry->addWidget(
        fixedText(QStringLiteral("Enter a Speed Dial Name and Number Click Save"), fraSpeedDial), 2,
        0, 1, 2);

    const QString speedCaptions[] = {
        QStringLiteral("&Save"),
        QStringLiteral("Ca&ncel"),
        QStringLiteral("Delete Selected Speed Dial &No"),
        QStringLiteral("&Restore Original Call Recipient"),
        QStringLiteral("&Load Current Player"),
    };
    for (int i = 0; i < int(cmdSpeedDialer.size()); ++i) {
        // Save, Cancel and Load Current Player belong to the entry frame.
        const bool inFrame = i == 0 || i == 1 || i == 4;
        cmdSpeedDialer[i] =
            new QPushButton(speedCaptions[i], inFrame ? static_cast<QWidget*>(fraSpeedDial) : this);
        cmdSpeedDialer[i]->setObjectName(QStringLiteral("cmdSpeedDialer%1").arg(i));
    }
    cmdSpeedDialer[0]->setToolTip(QStringLiteral("Saves this Data to the selected Speed dial"));
    cmdSpeedDialer[4]->setToolTip(QStringLiteral("Load Current Player to Above"));
    cmdSpeedDialer[2]->setEnabled(false);
    entry->addWidget(cmdSpeedDialer[0], 3, 0);
    entry->addWidget(cmdSpeedDialer[1], 3, 1);
    entry->addWidget(cmdSpeedDialer[4], 4, 0, 1, 2);
    fraSpeedDial->hide();

    call->addWidget(cmdSpeedDialer[2]);
    call->addWidget(cmdSpeedDialer[3]);
}

void frmDialer::buildHelp(QVBoxLayout* call)
{
    // Help: how to connect the modem, and where the probe found it.
    cmdHelp = new QPushButton(QStringLiteral("Show Help"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    call->addWidget(cmdHelp);
    call->addStretch();

    fraHelp = new QGroupBox(QStringLiteral("Help!"), this);
    fraHelp->setObjectName(QStringLiteral("fraHelp"));
    auto* help = new QVBoxLayout(fraHelp);
    for (const char* text : {
             "Hints",
             "Connect Your Computers Modem to the Telephone Wall Outlet",
             "Daisy-Chain a Telephone downstream from your Computers Modem",
             "Customers Name and Number were loaded Automatically",
             "Or Select from Speed Dial",
             "Click the Dial Button",
             "Click the Pick up the receiver Button",
             "Talk -------------",
             "You can add anyone to the Speed Dial names and numbers",
             "(Used to auto-dial Players)",
             "Modem is connected to",
         })
        help->addWidget(fixedText(QString::fromLatin1(text), fraHelp));
    Label2[3] = new QLabel(QStringLiteral("COM Port #"), fraHelp);
    Label2[3]->setObjectName(QStringLiteral("Label2_3"));
    help->addWidget(Label2[3]);
    Text1 = new QLineEdit(fraHelp);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    help->addWidget(Text1);
    auto* warning = fixedText(
        QStringLiteral("Not all MODEMS can perform dialing operations. Some UPS Units may use the "
                       "same port as your modem and a dialing error may occur."),
        fraHelp);
    warning->setStyleSheet(QStringLiteral("color: red;"));
    help->addWidget(warning);
    help->addStretch();
    fraHelp->hide();
}

// The call, the speed-dial buttons, and the entry and help frames beside them.
void frmDialer::placeParts(QVBoxLayout* call, QVBoxLayout* speed)
{
    auto* side = new QVBoxLayout;
    side->addWidget(fraSpeedDial);
    side->addWidget(fraHelp);
    side->addStretch();

    auto* window = new QHBoxLayout(this);
    window->addLayout(call);
    window->addLayout(speed);
    window->addLayout(side);
}

void frmDialer::nameForDesktop()
{
    // The desktop reads who, which number and how far the dialing got as
    // shown; what each of them is travels as its description.
    lblName->setAccessibleDescription(QStringLiteral("Name"));
    lblNumber->setAccessibleDescription(QStringLiteral("Number"));
    lblStatus->setAccessibleDescription(QStringLiteral("Dialing Status"));
    Text1->setAccessibleName(QStringLiteral("Modem Status"));
    txtDialer[0]->setAccessibleName(QStringLiteral("Name"));
    txtDialer[1]->setAccessibleName(QStringLiteral("Number"));
}

void frmDialer::connectButtons()
{
    connect(cmdNewDial, &QPushButton::clicked, this, &frmDialer::cmdNewDial_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmDialer::cmdCancel_Click);
    connect(cmdHangup, &QPushButton::clicked, this, &frmDialer::cmdHangup_Click);
    connect(ckDial1, &QCheckBox::clicked, this, &frmDialer::ckDial1_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmDialer::cmdHelp_Click);
    for (int i = 0; i < int(cmdDialer.size()); ++i)
        connect(cmdDialer[i], &QPushButton::clicked, this, [this, i] { cmdDialer_Click(i); });
    for (int i = 0; i < int(cmdSpeedDialer.size()); ++i)
        connect(cmdSpeedDialer[i], &QPushButton::clicked, this,
                [this, i] { cmdSpeedDialer_Click(i); });
}

frmDialer::~frmDialer() = default;

void frmDialer::DialFor(const QString& number, const QString& name)
{
    lblName->setText(name);
    lblNumber->setText(number);
    ShowModal();
}

SerialPort& frmDialer::MSComm1() const
{
    return m_program.serial();
}

void frmDialer::Form_Load()
{
    showModemStatus();
}

void frmDialer::Form_Activate()
{
    showModemStatus();
    ResetDialer();
    if (!openPort())
        lblStatus->setText(QStringLiteral("The Modem Port could not be Opened"));
    LoadSpeedNumbers();
}

void frmDialer::Form_Deactivate()
{
    saveLayout();
}

void frmDialer::Form_Unload(bool& cancel)
{
    Q_UNUSED(cancel);
    // Closed while the modem was still dialing (the program ending): the
    // line must not stay off the hook.
    m_dialTimer->stop();
    if (m_state == DialState::Dialing && MSComm1().isOpen())
        MSComm1().output(QByteArrayLiteral("ATH\r"));
    m_state = DialState::Ready;
}

bool frmDialer::openPort()
{
    SerialPort& port = MSComm1();
    if (port.isOpen())
        return true;
    bool known = false;
    const int number = m_program.config().txtModemPort.trimmed().toInt(&known);
    // A port number outside 1..16 is refused by the port and leaves it as
    // it was; opening the old number then would dial on the wrong device.
    if (!known || !port.setPortNumber(number))
        return false;
    return port.open();
}

bool frmDialer::IsDialable(const QString& number)
{
    static const QString allowed = QStringLiteral("0123456789*#+,WPT!@-() ");
    for (const QChar c : number) {
        if (!allowed.contains(c))
            return false;
    }
    return true;
}

void frmDialer::ResetDialer()
{
    m_dialTimer->stop();
    m_state = DialState::Ready;
    cmdSpeedDialer[2]->setEnabled(false);
    cmdNewDial->show();
    cmdCancel->hide();
    lblStatus->setText(kReady);
    m_cancel = false;
}

void frmDialer::EndCall()
{
    m_cancel = false;
    ResetDialer();
    cmdHangup_Click();
}

void frmDialer::cmdNewDial_Click()
{
    if (m_state != DialState::Ready)
        return;
    const QString number = lblNumber->text();
    if (number.trimmed().isEmpty()) {
        lblStatus->setText(QStringLiteral("There is no Number to Dial"));
        return;
    }
    if (!IsDialable(number)) {
        // Nothing is sent: a line break or a letter could make the modem run
        // a command of the text's choosing.
        lblStatus->setText(QStringLiteral(
            "This Number cannot be Dialed: use only digits and - ( ) , * # + W P T ! @"));
        return;
    }
    if (!openPort()) {
        lblStatus->setText(QStringLiteral("The Modem Port could not be Opened"));
        return;
    }

    cmdNewDial->hide();
    lblStatus->setText(QStringLiteral("Dialing..... ") + number);
    SerialPort& port = MSComm1();
    port.flushInput();
    m_reply.clear();
    port.output("ATDT" + number.toLatin1() + ";\r");
    if (!port.isOpen()) {
        // The write found the device gone.
        dialFailed(QStringLiteral("The Modem Port could not be Opened"));
        return;
    }
    m_state = DialState::Dialing;
    m_dialTicks = 0;
    m_dialTimer->start(kDialPollMs);
}

void frmDialer::dialTick()
{
    if (m_state != DialState::Dialing) {
        m_dialTimer->stop();
        return;
    }
    if (m_cancel) {
        EndCall();
        return;
    }
    SerialPort& port = MSComm1();
    if (!port.isOpen()) {
        dialFailed(QStringLiteral("The Modem Port was Closed"));
        return;
    }
    // The answer may come in pieces; it is judged as a whole. Only its end
    // matters, so a modem that floods the line cannot grow it without bound.
    m_reply += port.input();
    if (m_reply.size() > 4096)
        m_reply = m_reply.right(4096);

    if (m_reply.contains("OK")) {
        m_dialTimer->stop();
        m_state = DialState::Dialed;
        lblStatus->setText(QStringLiteral("Pickup Receiver - Then Click Hangup"));
        cmdCancel->show();
        cmdCancel->setFocus();
        return;
    }
    for (const FailureWord& failure : kFailureWords) {
        if (m_reply.contains(failure.word)) {
            dialFailed(QString::fromLatin1(failure.status));
            return;
        }
    }
    if (++m_dialTicks * kDialPollMs >= kDialTimeoutMs) {
        // Any command stops a modem that is still dialing.
        port.output(QByteArrayLiteral("ATH\r"));
        dialFailed(QStringLiteral("The Modem did not Answer - The Call was not Placed"));
    }
}

void frmDialer::dialFailed(const QString& why)
{
    ResetDialer();
    lblStatus->setText(why);
}

void frmDialer::cmdCancel_Click()
{
    m_cancel = true;
    EndCall();
}

void frmDialer::cmdHangup_Click()
{
    m_dialTimer->stop();
    m_state = DialState::Ready;
    SerialPort& port = MSComm1();
    port.output(QByteArrayLiteral("ATH\r"));
    port.close();
    Unload();
}

void frmDialer::ckDial1_Click()
{
    const QString number = lblNumber->text();
    if (ckDial1->isChecked())
        lblNumber->setText(QStringLiteral("1-") + number);
    else if (number.startsWith(QLatin1String("1-")))
        lblNumber->setText(number.mid(2));
}

void frmDialer::cmdDialer_Click(int index)
{
    if (index < 0 || index >= int(cmdDialer.size()))
        return;
    m_selected = index;
    m_keptName = lblName->text();
    m_keptNumber = lblNumber->text();
    cmdSpeedDialer[2]->setEnabled(false);
    if (cmdDialer[index]->text().isEmpty()) {
        fraSpeedDial->show();
        txtDialer[0]->setFocus();
    } else {
        lblName->setText(m_speedNames[index]);
        lblNumber->setText(m_speedNumbers[index]);
        cmdSpeedDialer[2]->setEnabled(true);
    }
}

void frmDialer::cmdSpeedDialer_Click(int index)
{
    switch (index) {
    case 4: // Load Current Player
        txtDialer[0]->setText(lblName->text());
        txtDialer[1]->setText(lblNumber->text());
        [[fallthrough]];
    case 0: // Save
        m_speedNames[m_selected] = oneLine(txtDialer[0]->text());
        m_speedNumbers[m_selected] = oneLine(txtDialer[1]->text());
        showSpeedButtons();
        SaveSpeedNumbers();
        [[fallthrough]];
    case 1: // Cancel
        txtDialer[0]->clear();
        txtDialer[1]->clear();
        fraSpeedDial->hide();
        break;
    case 2: { // Delete Selected Speed Dial No
        const MsgResult answer = m_program.dialogs().MsgBox(
            QStringLiteral("This will delete SpeedDial entry  ") + cmdDialer[m_selected]->text() +
                QStringLiteral("\nAre you Sure"),
            MsgButtons::YesNo, MsgIcon::None, QStringLiteral("Delete Speed Dial"));
        if (answer != MsgResult::Yes) {
            cmdSpeedDialer[2]->setEnabled(false);
            break;
        }
        m_speedNames[m_selected].clear();
        m_speedNumbers[m_selected].clear();
        SaveSpeedNumbers();
        LoadSpeedNumbers();
        break;
    }
    case 3: // Restore Original Call Recipient
        lblName->setText(m_keptName);
        lblNumber->setText(m_keptNumber);
        break;
    default:
        break;
    }
}

void frmDialer::cmdHelp_Click()
{
    fraHelp->setVisible(!fraHelp->isVisible());
    cmdHelp->setText(fraHelp->isVisible() ? QStringLiteral("Hide Help")
                                          : QStringLiteral("Show Help"));
}

void frmDialer::LoadSpeedNumbers()
{
    for (int i = 0; i < int(cmdDialer.size()); ++i) {
        m_speedNames[i].clear();
        m_speedNumbers[i].clear();
    }
    CommonDiskRoutines& disk = m_program.disk();
    if (disk.FileExistsOrRestore(kSpeedNumbersFile)) {
        // Pairs of lines fill the buttons from the first one; a file written
        // elsewhere with more than ten pairs shows its first ten, and a name
        // whose number line is missing gets an empty number.
        const QStringList lines = disk.ReadPlainLines(kSpeedNumbersFile);
        for (int k = 0; k < int(m_speedNames.size()) && 2 * k < lines.size(); ++k) {
            m_speedNames[k] = lines[2 * k];
            m_speedNumbers[k] = lines.value(2 * k + 1);
        }
    }
    showSpeedButtons();
}

bool frmDialer::SaveSpeedNumbers()
{
    QStringList lines;
    for (int i = 0; i < int(m_speedNames.size()); ++i) {
        if (m_speedNames[i].isEmpty())
            continue;
        lines << oneLine(m_speedNames[i]) << oneLine(m_speedNumbers[i]);
    }
    // The backup copy stays until the exit backup refreshes it.
    if (m_program.disk().RewriteKeepingBackup(kSpeedNumbersFile, PlainLines::write(lines)))
        return true;
    m_program.dialogs().MsgBox(QStringLiteral("The Speed Dial Numbers could not be Saved."),
                               MsgButtons::OK, MsgIcon::Exclamation);
    return false;
}

void frmDialer::showSpeedButtons()
{
    for (int i = 0; i < int(cmdDialer.size()); ++i) {
        cmdDialer[i]->setText(m_speedNames[i]);
        // An empty button is still one a person can find and press.
        cmdDialer[i]->setAccessibleName(m_speedNames[i].isEmpty()
                                            ? QStringLiteral("Empty Speed Dial %1").arg(i + 1)
                                            : m_speedNames[i]);
    }
}

void frmDialer::showModemStatus()
{
    const DarivadiradVariables& vars = m_program.vars();
    Text1->setText(vars.gModemStatus);
    Label2[3]->setText(vars.gModemPortCaption);
}
