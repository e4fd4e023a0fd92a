/*
 * Tests a Qt serial port against a fake modem on a pseudo-terminal. It covers port numbering, open
 * and close, command and answer traffic, and closed, busy or dead lines. The fixture builds the
 * port with the modem's device lookup for port 3, and skips every test when no pseudo-terminal can
 * be made. Answers may arrive in pieces, so most reads go through readUntil. It alternates input
 * and waits until the expected ending arrives or the time bound runs out.
 */
#include "platform/QtSerialPort.h"
#include "support/FakeModem.h"

#include <QDeadlineTimer>

#include <gtest/gtest.h>

#include <thread>

using namespace std::chrono_literals;

namespace {

// Lies inside the accepted range of 1 to 16, so setPortNumber succeeds in SetUp.
constexpr int ModemPort = 3;

// Reads until `ending` has come in or the bound runs out; a reply may arrive
// in pieces.
QByteArray readUntil(SerialPort& port, const QByteArray& ending, int boundMs = 1000)
{
    // Takes whatever is already waiting before any wait, so a reply that is already complete
    // returns at once.
    QByteArray got = port.input();
    QDeadlineTimer deadline(boundMs);
    while (!got.endsWith(ending) && !deadline.hasExpired()) {
        // Waits only for the time still left, so the loop stays within boundMs. The result may
        // lack the ending if the bound expires.
        port.waitForInput(int(deadline.remainingTime()));
        got += port.input();
    }
    return got;
}

class SerialPortModem : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!modem.isValid())
            GTEST_SKIP() << "no pseudo-terminal available";
        ASSERT_TRUE(port.setPortNumber(ModemPort));
    }

    FakeModem modem;
    // modem.onPort(3) supplies the device lookup. Members are built in declaration order, so modem
    // must stay declared before port.
    QtSerialPort port{modem.onPort(ModemPort)};
};

} // namespace

// Ports 1–4 map to ttyS0–3, 5–12 to ttyUSB0–7 and 13–16 to ttyACM0–3. Port 4 gives ttyS3, and 0,
// 17 and negative numbers give an empty name.
TEST(SerialPortDevices, PortNumbersNameAFixedDevice)
{
    const struct
    {
        int port;
        const char* device;
    } table[] = {
        {1, "/dev/ttyS0"},
        {4, "/dev/ttyS3"},
        {5, "/dev/ttyUSB0"},
        {12, "/dev/ttyUSB7"},
        {13, "/dev/ttyACM0"},
        {16, "/dev/ttyACM3"},
        {0, ""},
        {17, ""},
        {-1, ""},
    };
    for (const auto& row : table)
        EXPECT_EQ(QtSerialPort::defaultDevice(row.port), QString::fromLatin1(row.device))
            << "port " << row.port;
}

TEST_F(SerialPortModem, OpensClosesAndOpensAgain)
{
    EXPECT_FALSE(port.isOpen());
    ASSERT_TRUE(port.open());
    EXPECT_TRUE(port.isOpen());
    port.close();
    EXPECT_FALSE(port.isOpen());
    // A close that left the lock file or exclusive mode behind would fail here.
    EXPECT_TRUE(port.open());
}

// Out-of-range numbers are refused without changing the current one, and any change is refused
// while the port is open.
TEST_F(SerialPortModem, PortNumberChangesOnlyWhileClosedAndWithinRange)
{
    EXPECT_FALSE(port.setPortNumber(0));
    EXPECT_FALSE(port.setPortNumber(17));
    EXPECT_EQ(port.portNumber(), ModemPort);
    EXPECT_TRUE(port.setPortNumber(1));
    EXPECT_TRUE(port.setPortNumber(16));
    ASSERT_TRUE(port.setPortNumber(ModemPort));

    ASSERT_TRUE(port.open());
    EXPECT_FALSE(port.setPortNumber(4));
    EXPECT_EQ(port.portNumber(), ModemPort);
    port.close();
    EXPECT_TRUE(port.setPortNumber(4));
}

class SerialPortEcho : public SerialPortModem, public ::testing::WithParamInterface<bool>
{
};

TEST_P(SerialPortEcho, AtIsAnsweredOk)
{
    const bool echo = GetParam();
    modem.setEcho(echo);
    ASSERT_TRUE(port.open());
    port.output("AT\r");
    // With echo on, the modem sends back the command and its carriage return before the answer.
    EXPECT_EQ(readUntil(port, "OK\r\n"), echo ? QByteArray("AT\r\r\nOK\r\n") : "\r\nOK\r\n");
    EXPECT_EQ(modem.received(), QStringList{"AT"});
}

INSTANTIATE_TEST_SUITE_P(EchoOnAndOff, SerialPortEcho, ::testing::Bool());

TEST_F(SerialPortModem, LateAnswerIsFoundByWaitingOnThePort)
{
    modem.setEcho(false);
    // The delay makes the answer arrive after output returns, so only a wait on the port can find
    // it.
    modem.setAnswerDelay(100ms);
    ASSERT_TRUE(port.open());
    port.output("AT\r");
    ASSERT_TRUE(port.waitForInput(1000));
    // At least two characters are in after the wait. The rest may still be on the way, so the read
    // goes through readUntil.
    EXPECT_GE(port.inBufferCount(), 2);
    EXPECT_EQ(readUntil(port, "OK\r\n"), "\r\nOK\r\n");
}

TEST_F(SerialPortModem, CountAndInputSeeAnswersWithoutAWait)
{
    // The probe and the caller-ID poll count waiting characters without
    // waiting on the port first; no event loop runs to move them in.
    modem.setEcho(false);
    ASSERT_TRUE(port.open());
    port.output("AT\r");
    QDeadlineTimer deadline(1000);
    // Six characters is the whole "\r\nOK\r\n" answer. The 1 ms sleeps poll without running any
    // event loop.
    while (port.inBufferCount() < 6 && !deadline.hasExpired())
        std::this_thread::sleep_for(1ms);
    EXPECT_EQ(port.inBufferCount(), 6);
    EXPECT_EQ(port.input(), "\r\nOK\r\n");
}

TEST_F(SerialPortModem, CommandSentJustBeforeCloseReachesTheModem)
{
    // The dialer hangs up with "ATH" and closes the port at once.
    ASSERT_TRUE(port.open());
    port.output("ATH\r");
    // The test expects close to let the bytes already written reach the modem.
    port.close();
    ASSERT_TRUE(modem.waitForReceived(1, 1s));
    EXPECT_EQ(modem.received(), QStringList{"ATH"});
}

TEST_F(SerialPortModem, ModemDialogueCommandsAndTheirAnswers)
{
    modem.setEcho(false);
    ASSERT_TRUE(port.open());
    const struct
    {
        const char* command;
        const char* answer;
    } table[] = {
        {"AT#CID=1", "\r\nOK\r\n"}, {"AT#CID=0;", "\r\nOK\r\n"}, {"ATDT555-1234;", "\r\nOK\r\n"},
        {"ATH", "\r\nOK\r\n"},      {"ATX9Q", "\r\nERROR\r\n"},
    };
    QStringList sent;
    for (const auto& row : table) {
        port.output(QByteArray(row.command) + '\r');
        EXPECT_EQ(readUntil(port, "\r\n", 1000).right(qsizetype(strlen(row.answer))), row.answer)
            << row.command;
        sent << row.command;
    }
    // The modem records each command without its carriage return, in the order sent.
    EXPECT_EQ(modem.received(), sent);
}

TEST_F(SerialPortModem, DialAnswerCanBeScripted)
{
    modem.setEcho(false);
    modem.setDialAnswer("BUSY");
    ASSERT_TRUE(port.open());
    port.output("ATDT1-800-555-0100;\r");
    EXPECT_EQ(readUntil(port, "BUSY\r\n"), "\r\nBUSY\r\n");
}

TEST_F(SerialPortModem, DeviceThatCannotBeOpenedIsRefused)
{
    // holdOpen keeps the device busy, so open fails until release.
    ASSERT_TRUE(modem.holdOpen());
    EXPECT_FALSE(port.open()) << "busy";
    EXPECT_FALSE(port.isOpen());
    modem.release();
    EXPECT_TRUE(port.open()) << "released";
    port.close();

    const struct
    {
        const char* why;
        QString device;
    } table[] = {
        {"absent", FakeModem::absentDevicePath()},
        {"not a terminal", QStringLiteral("/dev/null")},
        {"no device for the number", QString()},
    };
    for (const auto& row : table) {
        // The lookup ignores the number and returns the row's device. An empty QString means there
        // is no device for the number.
        QtSerialPort other([&](int) { return row.device; });
        EXPECT_FALSE(other.open()) << row.why;
        EXPECT_FALSE(other.isOpen()) << row.why;
        // A failed open leaves a port that reports no input, just like a closed one.
        EXPECT_EQ(other.inBufferCount(), 0) << row.why;
        EXPECT_TRUE(other.input().isEmpty()) << row.why;
    }
}

TEST_F(SerialPortModem, FlushDropsWaitingInputButNotTheNextAnswer)
{
    modem.setEcho(false);
    ASSERT_TRUE(port.open());
    modem.sendRing();
    ASSERT_TRUE(port.waitForInput(1000));
    // Drops the RING already received. The AT sent afterward still gets its full answer.
    port.flushInput();
    EXPECT_EQ(port.inBufferCount(), 0);

    port.output("AT\r");
    EXPECT_EQ(readUntil(port, "OK\r\n"), "\r\nOK\r\n");
}

TEST_F(SerialPortModem, CallerIdBlockReadBackWhole)
{
    ASSERT_TRUE(port.open());
    modem.sendRing();
    // Echo is left unchanged because nothing is sent, so the expected text holds either way.
    modem.sendCallerId("0330", "1423", "4075551212", "WIRELESS CALL");
    EXPECT_EQ(readUntil(port, "WIRELESS CALL\r\n"),
              "\r\nRING\r\n\r\nDATE = 0330\r\nTIME = 1423\r\nNMBR = 4075551212\r\n"
              "NAME = WIRELESS CALL\r\n");
}

TEST_F(SerialPortModem, GarbageAnswersAreReadWithoutHarm)
{
    // Garbage mode replies with data the port must swallow without closing. Each of the five
    // rounds waits up to a second and throws the reply away.
    modem.setMode(FakeModem::Mode::Garbage);
    ASSERT_TRUE(port.open());
    for (int i = 0; i < 5; ++i) {
        port.output("AT\r");
        port.waitForInput(1000);
        port.input();
    }
    ASSERT_TRUE(modem.waitForReceived(5, 1s));
    EXPECT_TRUE(port.isOpen());

    modem.setMode(FakeModem::Mode::Answering);
    modem.setEcho(false);
    port.output("AT\r");
    EXPECT_TRUE(readUntil(port, "OK\r\n").endsWith("\r\nOK\r\n"));
}

TEST_F(SerialPortModem, SilentModemLeavesNothingToRead)
{
    modem.setMode(FakeModem::Mode::Silent);
    ASSERT_TRUE(port.open());
    port.output("AT\r");
    ASSERT_TRUE(modem.waitForReceived(1, 1s));
    // 50 ms is enough, since the modem has already taken AT and will not answer.
    EXPECT_FALSE(port.waitForInput(50));
    EXPECT_EQ(port.inBufferCount(), 0);
    EXPECT_EQ(modem.received(), QStringList{"AT"});
}

TEST(SerialPortClosed, CallsOnAClosedPortDoNothing)
{
    // The lookup names a device that does not exist, and open is never called.
    QtSerialPort port([](int) { return FakeModem::absentDevicePath(); });
    port.output("AT\r");
    port.flushInput();
    EXPECT_TRUE(port.input().isEmpty());
    EXPECT_EQ(port.inBufferCount(), 0);
    EXPECT_FALSE(port.waitForInput(1000));
}

TEST_F(SerialPortModem, ModemSwitchedOffClosesThePort)
{
    ASSERT_TRUE(port.open());
    // Ends the modem side of the line while the port is still open.
    modem.hangUp();
    // A port left open on a dead line would fail every later wait at once and
    // turn a caller's polling loop into a spin.
    EXPECT_FALSE(port.waitForInput(200));
    EXPECT_FALSE(port.isOpen());
    port.output("AT\r");
    EXPECT_TRUE(port.input().isEmpty());
    EXPECT_EQ(port.inBufferCount(), 0);
}
