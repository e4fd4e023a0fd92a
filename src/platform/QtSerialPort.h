#pragma once

#include "platform/SerialPort.h"

#include <QSerialPort>
#include <QString>

#include <functional>

// The serial port on a real device through QSerialPort, at 9600 baud, 8 data
// bits, no parity, 1 stop bit, no flow control.
//
// Port numbers 1..16 name Linux devices through one fixed table
// (defaultDevice); a test passes its own mapper to put a pseudo-terminal on a
// port. The device path always comes from the mapper, never from user text.
//
// Nothing here runs the program's event loop: reads poll the device, and
// waitForInput blocks on the port alone, so no user input can sneak in while
// a caller waits for the modem. Every error is swallowed; the caller sees
// false or 0.
class QtSerialPort final : public SerialPort
{
public:
    using DeviceMapper = std::function<QString(int port)>;

    static constexpr int FirstPort = 1;
    static constexpr int LastPort = 16;

    // The fixed table, port number → device:
    //   1..4   /dev/ttyS0   .. /dev/ttyS3    built-in (and PCI) UARTs
    //   5..12  /dev/ttyUSB0 .. /dev/ttyUSB7  USB-serial adapters to an external modem
    //   13..16 /dev/ttyACM0 .. /dev/ttyACM3  USB modems of the CDC-ACM class
    // An empty string outside 1..16.
    static QString defaultDevice(int port);

    explicit QtSerialPort(DeviceMapper deviceFor = &QtSerialPort::defaultDevice);
    ~QtSerialPort() override;

    int portNumber() const override { return m_port; }
    bool setPortNumber(int port) override;
    bool isOpen() const override;
    bool open() override;
    void close() override;
    void output(const QByteArray& text) override;
    QByteArray input() override;
    int inBufferCount() override;
    void flushInput() override;
    bool waitForInput(int timeoutMs) override;

private:
    // Moves what the device holds into the port's buffer without waiting.
    void pollDevice();
    // A device that went away (a USB adapter pulled out, the modem switched
    // off) cannot come back on the same descriptor: close it so isOpen tells
    // the truth and the caller can open it again.
    void dropOnFatalError();

    DeviceMapper m_deviceFor;
    int m_port = FirstPort;
    QSerialPort m_serial;
};
