#pragma once

#include "platform/Form.h"

#include <QByteArray>

#include <array>
#include <memory>

class Program;
class SerialPort;
class Timer;
class UpDown;
class QAction;
class QGridLayout;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenuBar;
class QPushButton;
class QTableWidget;
class QToolButton;
class frmDialer;

// "Unattended Call Monitoring": while it is the active window it switches the
// modem into caller-ID mode, polls the port once a second, lists and stores
// each call in TelCall.txt and counts it as a customer's call or another
// call. A listed call can be returned through the dialer, which takes the
// one serial port over while it is shown.
class frmCallID final : public Form
{
    Q_OBJECT

public:
    explicit frmCallID(Program& program);
    ~frmCallID() override;

    // The rows the calls list and the two phone lists show at the least.
    static constexpr int kCallRows = 5;
    static constexpr int kPhoneRows = 4;

    static constexpr int kHandshakeMs = 1500;
    static constexpr int kPollMs = 1000;
    // A block still coming in (the poll fell inside it) is read again this
    // soon, and taken whole once a read brings nothing more.
    static constexpr int kQuietMs = 250;
    // A caller-ID block is never shorter; less input that has gone quiet is a
    // ring or a piece of one and is dropped.
    static constexpr int kMinBlock = 28;
    // Far more than a block: a line that never goes quiet (noise) is taken
    // as it stands rather than gathered for ever.
    static constexpr int kMaxPending = 512;
    // Once a number has come without its name, the name is waited for this
    // long before the block is taken without one: some modems send the NAME
    // line well after the NMBR line.
    static constexpr int kNameWaitMs = 1000;

    // Clears the counters and lists the stored calls again.
    void ResetDisplay();

    void ShowCallRecord();
    void mnuSummary_Click();
    void cmdClear_Click();
    void cmdDial_Click();
    void Image1_Click();
    void cmdExit_Click();
    void imgLogo_Click();

    // The stored and new calls, one row each (column 0 time, 1 number,
    // 2 name); the header is the grid's own.
    QTableWidget* fgCallSummary = nullptr;
    QGroupBox* fraSummary = nullptr;
    QPushButton* cmdDial = nullptr;

    QLabel* lblName = nullptr;
    QLabel* lblNumber = nullptr;
    QLabel* lblTime = nullptr;
    // 0 calls of this visit, 1 customers, 2 others, 3 all stored calls.
    std::array<QLabel*, 4> lblCount{};
    // Steps through the stored calls; its value is the row shown.
    UpDown* updnCalls = nullptr;
    int updnValue() const { return m_updnValue; }
    int updnMax() const { return m_updnMax; }

    QListWidget* lstCustomerTel = nullptr;
    QListWidget* lstCustomerCell = nullptr;

    QPushButton* cmdExit = nullptr;
    QPushButton* cmdClear = nullptr;
    QAction* mnuSummary = nullptr;
    // The phone blinks while calls are monitored.
    QToolButton* Image1 = nullptr;
    QToolButton* imgLogo = nullptr;
    // Says why calls are not being monitored, when the port cannot be used.
    QLabel* lblStatus = nullptr;

    int callCount() const { return m_callCount; }
    bool isMonitoring() const;
    // Whether the blinking phone shows its picture at the moment.
    bool isPhoneShown() const { return m_phoneShown; }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_Unload(bool& cancel) override;

private:
    // The window's parts, made in tab order.
    QMenuBar* buildMenu();
    QGridLayout* buildCallInfo();
    QGridLayout* buildCounters();
    QGridLayout* buildCustomerPhones();
    void buildCallsList();
    void buildFooter();
    void placeParts(QMenuBar* bar, QGridLayout* info, QGridLayout* summary, QGridLayout* phones);

    void LoadCustomerPhones();
    bool OpenCallerIdPort();
    void StartCallerId();
    void DiscardModemInput();
    // Calls are not being monitored: the phone stops blinking and the status
    // says why.
    void StopMonitoring(const QString& why);
    void ParseCallerId();
    void SaveCallRecord(qint64 recNo);
    void tmrMain_Timer();
    void setSpinner(int value, int maximum, bool enabled);
    void showPhone(bool shown);
    void step(int delta);
    frmDialer& dialer();

    Program& m_program;
    std::unique_ptr<Timer> tmrMain;
    int m_callCount = 0;
    int m_customerCalls = 0;
    int m_otherCalls = 0;
    QByteArray m_inputText;
    // How long the gathered block has waited for its name.
    int m_nameWaitedMs = 0;
    int m_updnValue = 1;
    int m_updnMax = 0;
    bool m_phoneShown = false;
};
