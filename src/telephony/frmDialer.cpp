#include "telephony/frmDialer.h"

#include "foundation/Program.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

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

    // The call: who, which number, how far the dialing got.
    lblName = new QLabel(this);
    lblName->setObjectName(QStringLiteral("lblName"));
    lblName->setToolTip(QStringLiteral("Customer that you are Calling"));
    lblNumber = new QLabel(this);
    lblNumber->setObjectName(QStringLiteral("lblNumber"));
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setToolTip(QStringLiteral("Dailing Status"));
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

    fraSpeedDial = new QGroupBox(QStringLiteral("Add Speed Dial Name and No."), this);
    fraSpeedDial->setObjectName(QStringLiteral("fraSpeedDial"));
    auto* entry = new QGridLayout(fraSpeedDial);
    for (int i = 0; i < int(txtDialer.size()); ++i) {
        txtDialer[i] = new QLineEdit(fraSpeedDial);
        txtDialer[i]->setObjectName(QStringLiteral("txtDialer%1").arg(i));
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

    auto* side = new QVBoxLayout;
    side->addWidget(fraSpeedDial);
    side->addWidget(fraHelp);
    side->addStretch();

    auto* window = new QHBoxLayout(this);
    window->addLayout(call);
    window->addLayout(speed);
    window->addLayout(side);
}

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
}

void frmDialer::showModemStatus()
{
    const DarivadiradVariables& vars = m_program.vars();
    Text1->setText(vars.gModemStatus);
    Label2[3]->setText(vars.gModemPortCaption);
}
