#pragma once

#include <QByteArray>
#include <QSerialPort>
#include <QString>
#include <QStringList>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

// A Hayes modem at the far end of a pseudo-terminal. devicePath() is the
// terminal a serial port opens; the modem answers on its own thread, so it
// replies while the test thread blocks in a wait on the port.
//
// It answers "AT", "AT#CID=1", "AT#CID=0;", "ATH" and "ATDT<number>;" with
// "\r\nOK\r\n" (the dial answer can be changed), and anything else with
// "\r\nERROR\r\n". Commands end with a carriage return; every command line it
// receives is recorded. Unsolicited lines (rings, caller-ID blocks) are pushed
// with send().
//
// Close every port on the modem before destroying it: the terminal's name is
// freed with the last descriptor, and a port still holding its lock file
// would make another test that gets the same name find it busy.
class FakeModem
{
public:
    enum class Mode
    {
        Answering, // echo (when on) and answers
        Garbage,   // random bytes instead of each answer
        Silent,    // the port opens, nothing ever comes back
    };

    // How long a test waits at most for bytes to cross the terminal. Every
    // wait ends as soon as they are there; the bound only keeps a broken
    // test from hanging, so it is set for a machine under heavy load, where
    // the kernel may take seconds to move written bytes to the other side.
    static constexpr std::chrono::milliseconds kPatience{30000};

    FakeModem();
    ~FakeModem();
    FakeModem(const FakeModem&) = delete;
    FakeModem& operator=(const FakeModem&) = delete;

    // False when no pseudo-terminal could be made; tests skip then.
    bool isValid() const { return m_master >= 0; }
    QString devicePath() const { return m_slavePath; }

    // A device mapper for QtSerialPort: this modem on `port`, no device on
    // any other number.
    std::function<QString(int)> onPort(int port) const;
    // A path that can never exist (/dev/null is not a folder).
    static QString absentDevicePath();

    void setEcho(bool on);
    void setAnswerDelay(std::chrono::milliseconds delay);
    void setMode(Mode mode);
    // The word that follows "ATDT<number>;", e.g. "OK", "BUSY", "NO DIALTONE";
    // empty for no answer at all.
    void setDialAnswer(const QByteArray& word);

    // Every command line received so far, without its carriage return.
    QStringList received() const;
    // Waits until `count` command lines have come in; for tests that check
    // what reached the modem right after the port wrote it.
    bool waitForReceived(int count, std::chrono::milliseconds timeout) const;

    // Unsolicited output, sent at once.
    void send(const QByteArray& bytes);
    void sendRing();
    // The block a caller-ID modem sends between the rings:
    // "\r\nDATE = 0330\r\nTIME = 1423\r\nNMBR = 4075551212\r\nNAME = WIRELESS CALL\r\n".
    // An empty field leaves its line out.
    void sendCallerId(const QString& date, const QString& time, const QString& number,
                      const QString& name);

    // The modem is switched off or unplugged: the port sees the line hang up.
    // The terminal's name stays reserved until the modem is destroyed.
    void hangUp();

    // Takes the terminal the way a second program would (QSerialPort's lock
    // file and exclusive mode), so that opening it elsewhere fails as busy.
    bool holdOpen();
    void release();

private:
    struct Pending
    {
        std::chrono::steady_clock::time_point due;
        QByteArray bytes;
    };

    void stopThread();
    void run();
    void takeInput(const char* data, qsizetype size);
    void answer(const QByteArray& line);
    QByteArray replyTo(const QByteArray& command) const;
    void queue(QByteArray bytes, std::chrono::milliseconds delay);
    void wake();
    void writeAll(const QByteArray& bytes);

    int m_master = -1;
    int m_slaveKeeper = -1; // keeps the terminal up while no port has it open
    int m_wakeRead = -1;
    int m_wakeWrite = -1;
    QString m_slavePath;

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_receivedChanged;
    bool m_stop = false;
    bool m_echo = true;
    Mode m_mode = Mode::Answering;
    std::chrono::milliseconds m_delay{0};
    QByteArray m_dialAnswer = "OK";
    QByteArray m_line;
    QStringList m_received;
    std::deque<Pending> m_pending;
    unsigned m_noiseSeed = 12345;

    std::unique_ptr<QSerialPort> m_holder;
    std::thread m_thread;
};
