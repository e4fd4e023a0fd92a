#pragma once

#include <QByteArray>

// The program's one serial-port control, as the modem code expects it: a port
// number from 1 to 16, open and close, text out, waiting text in. The line
// settings are fixed at 9600 baud, 8 data bits.
class SerialPort
{
public:
    virtual ~SerialPort() = default;

    virtual int portNumber() const = 0;
    // Fails (false) while the port is open, or for a number outside 1..16.
    virtual bool setPortNumber(int port) = 0;
    virtual bool isOpen() const = 0;
    // False when the device is missing, busy or not allowed.
    virtual bool open() = 0;
    virtual void close() = 0;
    virtual void output(const QByteArray& text) = 0;
    // Takes all waiting input.
    virtual QByteArray input() = 0;
    virtual int inBufferCount() = 0;
    virtual void flushInput() = 0;
    // Waits at most timeoutMs for more input to arrive, without running the
    // program's event loop; true when something arrived.
    virtual bool waitForInput(int timeoutMs) = 0;
};
