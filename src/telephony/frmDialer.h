#pragma once

#include "platform/Form.h"

#include <array>
#include <memory>

class Program;
class SerialPort;
class Timer;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// The dialer: calls a number through the modem so the user can pick up the
// telephone chained behind it. It also owns the program's one serial port,
// MSComm1, which the modem probe and the caller-ID monitor use as well, so
// it is loaded hidden from start-up on.
//
// The dial wait is a state machine on a timer, never a loop of its own: the
// window stays usable while the modem dials, and a hang-up or a close during
// the wait unloads it safely.
class frmDialer final : public Form
{
    Q_OBJECT

public:
    explicit frmDialer(Program& program);
    ~frmDialer() override;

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

    // How often the dial wait looks at the modem's answer, and how long it
    // waits for one: a modem that never answers (no dial tone it can report,
    // a dead line) must not leave the window dialing for ever.
    static constexpr int kDialPollMs = 250;
    static constexpr int kDialTimeoutMs = 60000;

    enum class DialState
    {
        Ready,
        Dialing,
        Dialed
    };
    DialState dialState() const { return m_state; }

    // The characters a modem dial string may hold; anything else (a line
    // break, a letter that would start a second command) is never sent.
    static bool IsDialable(const QString& number);

    // The speed-dial entries as loaded, 0 to 9.
    const std::array<QString, 10>& speedNames() const { return m_speedNames; }
    const std::array<QString, 10>& speedNumbers() const { return m_speedNumbers; }

    void ResetDialer();
    void LoadSpeedNumbers();
    // False when the file could not be written (the entries stay as shown).
    bool SaveSpeedNumbers();
    void EndCall();

    void cmdNewDial_Click();
    void cmdCancel_Click();
    void cmdHangup_Click();
    void ckDial1_Click();
    void cmdDialer_Click(int index);
    void cmdSpeedDialer_Click(int index);
    void cmdHelp_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_Unload(bool& cancel) override;
    QString layoutKey() const override { return QStringLiteral("VorlanProposal"); }

private:
    // The window's parts, made in tab order.
    QVBoxLayout* buildCall();
    QVBoxLayout* buildSpeedDial();
    void buildSpeedDialEntry(QVBoxLayout* call);
    void buildHelp(QVBoxLayout* call);
    void placeParts(QVBoxLayout* call, QVBoxLayout* speed);
    void nameForDesktop();
    void connectButtons();

    // Opens the port on the setup's modem port when it is closed; false (and
    // the port as it was) when it cannot be opened.
    bool openPort();
    void dialTick();
    // Ends a dial that did not get through: back to ready, with why.
    void dialFailed(const QString& why);
    void showSpeedButtons();

    // The probe may run again while the window is loaded and hidden; what it
    // found is shown whenever the window comes up.
    void showModemStatus();

    Program& m_program;
    std::unique_ptr<Timer> m_dialTimer;
    DialState m_state = DialState::Ready;
    QByteArray m_reply;
    int m_dialTicks = 0;
    bool m_cancel = false;

    std::array<QString, 10> m_speedNames;
    std::array<QString, 10> m_speedNumbers;
    int m_selected = 0;
    QString m_keptName;
    QString m_keptNumber;
};
