#include "platform/QtSerialPort.h"

#include <QFileInfo>

#include <algorithm>
#include <limits>

namespace {

// A modem command is a few dozen characters, 1 ms each at 9600 baud; this
// bounds how long output() may hold the caller when the device stalls.
constexpr int WriteGraceMs = 500;

// A device that floods us (a modem sending noise) must not keep input() or
// inBufferCount() in their polling loop forever.
constexpr int MaxPollRounds = 64;

} // namespace

QString QtSerialPort::defaultDevice(int port)
{
    if (port >= 1 && port <= 4)
        return QStringLiteral("/dev/ttyS%1").arg(port - 1);
    if (port >= 5 && port <= 12)
        return QStringLiteral("/dev/ttyUSB%1").arg(port - 5);
    if (port >= 13 && port <= 16)
        return QStringLiteral("/dev/ttyACM%1").arg(port - 13);
    return {};
}

QtSerialPort::QtSerialPort(DeviceMapper deviceFor)
    : m_deviceFor(deviceFor ? std::move(deviceFor) : DeviceMapper(&QtSerialPort::defaultDevice))
{}

QtSerialPort::~QtSerialPort()
{
    close();
}

bool QtSerialPort::setPortNumber(int port)
{
    if (m_serial.isOpen() || port < FirstPort || port > LastPort)
        return false;
    m_port = port;
    return true;
}

bool QtSerialPort::isOpen() const
{
    return m_serial.isOpen();
}

bool QtSerialPort::open()
{
    if (m_serial.isOpen())
        return true;

    const QString device = m_deviceFor(m_port);
    // Checked first so that probing sixteen absent ports leaves no lock files
    // behind and no warnings in the log.
    if (device.isEmpty() || !QFileInfo::exists(device))
        return false;

    m_serial.setPortName(device);
    m_serial.setBaudRate(QSerialPort::Baud9600);
    m_serial.setDataBits(QSerialPort::Data8);
    m_serial.setParity(QSerialPort::NoParity);
    m_serial.setStopBits(QSerialPort::OneStop);
    m_serial.setFlowControl(QSerialPort::NoFlowControl);

    // QSerialPort opens non-blocking and takes the device's lock file with a
    // try-lock, so a busy or forbidden device fails here at once.
    const bool opened = m_serial.open(QIODevice::ReadWrite);
    m_serial.clearError();
    return opened;
}

void QtSerialPort::close()
{
    if (m_serial.isOpen())
        m_serial.close();
    m_serial.clearError();
}

void QtSerialPort::output(const QByteArray& text)
{
    if (!m_serial.isOpen() || text.isEmpty())
        return;
    m_serial.write(text);
    // Without a running event loop QSerialPort would keep the text in its
    // buffer; push it out now, since the caller's next step is to wait for the
    // modem's answer.
    m_serial.flush();
    if (m_serial.bytesToWrite() > 0)
        m_serial.waitForBytesWritten(WriteGraceMs + int(std::min<qint64>(text.size(), 10000)));
    dropOnFatalError();
}

QByteArray QtSerialPort::input()
{
    if (!m_serial.isOpen())
        return {};
    pollDevice();
    const QByteArray waiting = m_serial.readAll();
    dropOnFatalError();
    return waiting;
}

int QtSerialPort::inBufferCount()
{
    if (!m_serial.isOpen())
        return 0;
    pollDevice();
    const qint64 count = m_serial.bytesAvailable();
    dropOnFatalError();
    return int(std::min<qint64>(count, std::numeric_limits<int>::max()));
}

void QtSerialPort::flushInput()
{
    if (!m_serial.isOpen())
        return;
    // clear() empties the driver's queue; reading takes what QSerialPort has
    // already moved into its own buffer.
    pollDevice();
    m_serial.readAll();
    m_serial.clear(QSerialPort::Input);
    dropOnFatalError();
}

bool QtSerialPort::waitForInput(int timeoutMs)
{
    if (!m_serial.isOpen())
        return false;
    // waitForReadyRead blocks on this device only; it never dispatches the
    // program's events.
    const bool arrived = m_serial.waitForReadyRead(std::max(timeoutMs, 0));
    dropOnFatalError();
    return arrived;
}

void QtSerialPort::pollDevice()
{
    for (int round = 0; round < MaxPollRounds && m_serial.isOpen(); ++round) {
        if (!m_serial.waitForReadyRead(0))
            break;
    }
}

void QtSerialPort::dropOnFatalError()
{
    // On a terminal a failed read or write means the line hung up or the
    // device went away; every later wait would fail at once and a caller
    // polling the port would spin. A timeout is the normal "nothing came".
    switch (m_serial.error()) {
    case QSerialPort::ReadError:
    case QSerialPort::WriteError:
    case QSerialPort::ResourceError:
        if (m_serial.isOpen())
            m_serial.close();
        break;
    default:
        break;
    }
    m_serial.clearError();
}
