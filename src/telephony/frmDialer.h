#pragma once

#include "platform/Form.h"

#include <array>

class Program;
class SerialPort;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The dialer: calls a number through the modem so the user can pick up the
// telephone chained behind it. It also owns the program's one serial port,
// MSComm1, which the modem probe and the caller-ID monitor use as well, so
// it is loaded hidden from start-up on.
//
// Here the window carries its controls and the modem status the probe found;
// dialing and the speed-dial entries are not wired yet.
class frmDialer final : public Form
{
    Q_OBJECT

public:
    explicit frmDialer(Program& program);

    // The one way every window dials: hands over the recipient and shows the
    // dialer modally. The caller's Activate runs again once the dialer has
    // closed. The dialer unloads itself at hang-up, so a caller must not use
    // this instance after the call returns.
    void DialFor(const QString& number, const QString& name);

    // The serial port; its line settings are fixed (9600 baud, 8 data bits).
    SerialPort& MSComm1() const;

    // The call recipient, set by the caller before it shows the window.
    QLabel* lblName = nullptr;
    QLabel* lblNumber = nullptr;
    QLabel* lblStatus = nullptr;

    QPushButton* cmdNewDial = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHangup = nullptr;
    QCheckBox* ckDial1 = nullptr;

    std::array<QPushButton*, 10> cmdDialer{};
    QGroupBox* fraSpeedDial = nullptr;
    std::array<QLineEdit*, 2> txtDialer{};
    std::array<QPushButton*, 5> cmdSpeedDialer{};

    QPushButton* cmdHelp = nullptr;
    QGroupBox* fraHelp = nullptr;
    // Label2(3) is the port caption of the help frame; the program uses no
    // other Label2, so those entries stay null.
    std::array<QLabel*, 4> Label2{};
    // The modem status line.
    QLineEdit* Text1 = nullptr;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    QString layoutKey() const override { return QStringLiteral("VorlanProposal"); }

private:
    // The probe may run again while the window is loaded and hidden; what it
    // found is shown whenever the window comes up.
    void showModemStatus();

    Program& m_program;
};
