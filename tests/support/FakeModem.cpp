/*
 * Plays a Hayes modem on the master side of a pseudo-terminal. The constructor opens the pair,
 * holds the slave side open in raw mode and starts run() on its own thread. That thread polls the
 * master and a wake pipe, builds command lines in takeInput(), records and answers each in
 * answer() through replyTo(), and writes queued bytes when they fall due. Test-thread calls share
 * the mutex-guarded fields and wake the thread through the pipe; hangUp() and the destructor join
 * it before closing descriptors.
 */
#include "support/FakeModem.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <random>
#include <termios.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// A line longer than any Hayes command is noise; keep the buffer bounded.
constexpr qsizetype MaxLine = 256;

QByteArray framed(const QByteArray& word)
{
    return "\r\n" + word + "\r\n";
}

} // namespace

FakeModem::FakeModem()
{
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    // On any failure the descriptors opened so far are closed and m_master stays -1, so isValid()
    // is false and no thread starts.
    if (master < 0)
        return;
    char name[128] = {};
    if (::grantpt(master) != 0 || ::unlockpt(master) != 0 ||
        ::ptsname_r(master, name, sizeof name) != 0) {
        ::close(master);
        return;
    }
    // Holding the terminal open ourselves keeps the master readable while the
    // port under test is closed (otherwise it reports a hang-up), and lets us
    // set raw mode before anyone opens it: no CR/LF translation, no echo by
    // the line discipline.
    const int keeper = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK);
    int wake[2] = {-1, -1};
    if (keeper < 0 || ::pipe2(wake, O_NONBLOCK | O_CLOEXEC) != 0) {
        if (keeper >= 0)
            ::close(keeper);
        ::close(master);
        return;
    }
    termios tio{};
    if (::tcgetattr(keeper, &tio) == 0) {
        ::cfmakeraw(&tio);
        ::tcsetattr(keeper, TCSANOW, &tio);
    }
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    ::fcntl(master, F_SETFD, FD_CLOEXEC);
    ::fcntl(keeper, F_SETFD, FD_CLOEXEC);

    // The thread is started last because run() reads these descriptors without the mutex.
    m_master = master;
    m_slaveKeeper = keeper;
    m_wakeRead = wake[0];
    m_wakeWrite = wake[1];
    m_slavePath = QString::fromLocal8Bit(name);
    m_thread = std::thread([this] { run(); });
}

FakeModem::~FakeModem()
{
    // The thread is joined before the descriptors it polls are closed; one that hangUp() closed is
    // -1 and skipped.
    release();
    stopThread();
    for (int fd : {m_master, m_slaveKeeper, m_wakeRead, m_wakeWrite}) {
        if (fd >= 0)
            ::close(fd);
    }
}

void FakeModem::stopThread()
{
    // Not joinable when construction failed or the thread already stopped, so hangUp() then the
    // destructor joins only once.
    if (!m_thread.joinable())
        return;
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    wake();
    m_thread.join();
}

void FakeModem::hangUp()
{
    stopThread();
    // Closing the master is the hang-up the port sees; the keeper and the pipe stay open, and
    // isValid() turns false.
    if (m_master >= 0)
        ::close(m_master);
    m_master = -1;
}

std::function<QString(int)> FakeModem::onPort(int port) const
{
    // The path is copied into the mapper, which never touches the modem afterwards.
    const QString path = m_slavePath;
    return [port, path](int n) { return n == port ? path : absentDevicePath(); };
}

QString FakeModem::absentDevicePath()
{
    return QStringLiteral("/dev/null/no-such-port");
}

void FakeModem::setEcho(bool on)
{
    std::lock_guard lock(m_mutex);
    m_echo = on;
}

void FakeModem::setAnswerDelay(std::chrono::milliseconds delay)
{
    std::lock_guard lock(m_mutex);
    m_delay = delay;
}

void FakeModem::setMode(Mode mode)
{
    std::lock_guard lock(m_mutex);
    m_mode = mode;
}

void FakeModem::setDialAnswer(const QByteArray& word)
{
    std::lock_guard lock(m_mutex);
    m_dialAnswer = word;
}

QStringList FakeModem::received() const
{
    std::lock_guard lock(m_mutex);
    return m_received;
}

bool FakeModem::waitForReceived(int count, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(m_mutex);
    // The predicate also counts lines that came before the call; false when the count is not
    // reached in time.
    return m_receivedChanged.wait_for(lock, timeout, [&] { return m_received.size() >= count; });
}

void FakeModem::send(const QByteArray& bytes)
{
    queue(bytes, std::chrono::milliseconds(0));
}

void FakeModem::sendRing()
{
    send(framed("RING"));
}

void FakeModem::sendCallerId(const QString& date, const QString& time, const QString& number,
                             const QString& name)
{
    QByteArray block = "\r\n";
    const auto line = [&block](const char* label, const QString& value) {
        if (!value.isEmpty())
            block += label + value.toLatin1() + "\r\n";
    };
    line("DATE = ", date);
    line("TIME = ", time);
    line("NMBR = ", number);
    line("NAME = ", name);
    send(block);
}

bool FakeModem::holdOpen()
{
    if (!isValid())
        return false;
    m_holder = std::make_unique<QSerialPort>();
    m_holder->setPortName(m_slavePath);
    return m_holder->open(QIODevice::ReadWrite);
}

void FakeModem::release()
{
    if (m_holder && m_holder->isOpen())
        m_holder->close();
    m_holder.reset();
}

void FakeModem::run()
{
    char buffer[512];
    for (;;) {
        int timeoutMs = -1;
        QByteArray due;
        {
            std::lock_guard lock(m_mutex);
            if (m_stop)
                return;
            const auto now = Clock::now();
            // Only leading items whose time has come are taken, so bytes leave in the order queued
            // even when a later item has a shorter delay.
            while (!m_pending.empty() && m_pending.front().due <= now) {
                due += m_pending.front().bytes;
                m_pending.pop_front();
            }
            if (!m_pending.empty()) {
                // Rounded up so poll() does not wake just before the item is due; a time already
                // past gives 0.
                const auto left =
                    std::chrono::ceil<std::chrono::milliseconds>(m_pending.front().due - now);
                timeoutMs = int(std::max<long long>(left.count(), 0));
            }
        }
        // Written outside the lock, since writeAll() may wait for the terminal.
        writeAll(due);

        pollfd fds[2] = {{m_master, POLLIN, 0}, {m_wakeRead, POLLIN, 0}};
        if (::poll(fds, 2, timeoutMs) < 0 && errno != EINTR)
            return;
        if (fds[1].revents & POLLIN) {
            while (::read(m_wakeRead, buffer, sizeof buffer) > 0) {
            }
        }
        if (fds[0].revents & POLLIN) {
            const ssize_t n = ::read(m_master, buffer, sizeof buffer);
            if (n > 0)
                takeInput(buffer, n);
        }
    }
}

void FakeModem::takeInput(const char* data, qsizetype size)
{
    for (qsizetype i = 0; i < size; ++i) {
        const char c = data[i];
        // "AT\r\n" gives the line "AT"; the '\n' is dropped, and a line empty after trimming is
        // not answered.
        if (c == '\r') {
            const QByteArray line = m_line.trimmed();
            m_line.clear();
            if (!line.isEmpty())
                answer(line);
        } else if (c != '\n' && m_line.size() < MaxLine) {
            m_line += c;
        }
    }
}

void FakeModem::answer(const QByteArray& line)
{
    Mode mode;
    bool echo;
    std::chrono::milliseconds delay;
    {
        // Settings are copied under the lock, so the reply follows those in force when the line
        // came in.
        std::lock_guard lock(m_mutex);
        m_received.append(QString::fromLatin1(line));
        mode = m_mode;
        echo = m_echo;
        delay = m_delay;
    }
    m_receivedChanged.notify_all();

    // A silent modem still records the command.
    if (mode == Mode::Silent)
        return;
    // A modem echoes the command as it comes in, then takes its time to answer.
    if (echo)
        queue(line + '\r', std::chrono::milliseconds(0));
    if (mode == Mode::Garbage) {
        // A counter seeds the noise, so every run gives the same bytes yet each command differs; 8
        // to 31 bytes replace the reply.
        std::minstd_rand noise(m_noiseSeed++);
        QByteArray bytes(8 + int(noise() % 24), '\0');
        for (char& b : bytes)
            b = char(noise() & 0xFF);
        queue(bytes, delay);
        return;
    }
    const QByteArray reply = replyTo(line);
    if (!reply.isEmpty())
        queue(reply, delay);
}

QByteArray FakeModem::replyTo(const QByteArray& command) const
{
    const QByteArray upper = command.toUpper();
    if (upper == "AT" || upper == "AT#CID=1" || upper == "AT#CID=0;" || upper == "ATH")
        return framed("OK");
    // The dial needs a trailing ';' and something after "ATDT": "ATDT;" gets ERROR, "ATDT5;" the
    // dial answer.
    if (upper.startsWith("ATDT") && upper.endsWith(';') && upper.size() > 5) {
        std::lock_guard lock(m_mutex);
        return m_dialAnswer.isEmpty() ? QByteArray() : framed(m_dialAnswer);
    }
    return framed("ERROR");
}

void FakeModem::queue(QByteArray bytes, std::chrono::milliseconds delay)
{
    {
        std::lock_guard lock(m_mutex);
        m_pending.push_back({Clock::now() + delay, std::move(bytes)});
    }
    wake();
}

void FakeModem::wake()
{
    if (m_wakeWrite >= 0) {
        const char c = 0;
        [[maybe_unused]] const ssize_t n = ::write(m_wakeWrite, &c, 1);
    }
}

void FakeModem::writeAll(const QByteArray& bytes)
{
    // The terminal's input queue holds a few kilobytes; when nobody reads it
    // the rest is dropped, as a modem's output is lost on a closed port.
    qsizetype done = 0;
    // At most 20 tries, each waiting up to 10 ms for room; what still does not fit is dropped.
    for (int tries = 0; done < bytes.size() && tries < 20; ++tries) {
        const ssize_t n = ::write(m_master, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0) {
            done += n;
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            return;
        pollfd out{m_master, POLLOUT, 0};
        ::poll(&out, 1, 10);
    }
}
