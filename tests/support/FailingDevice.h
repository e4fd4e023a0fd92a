#pragma once

#include <QIODevice>

// A write-only device that passes the first `limit` bytes on to the device it
// wraps and then fails every write, as a full or failing disk does. Writers
// that stream into a device use it to prove a failed write loses nothing.
class FailingDevice : public QIODevice
{
public:
    FailingDevice(QIODevice& target, qint64 limit) : m_target(target), m_limit(limit)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

    qint64 written() const { return m_written; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        const qint64 room = m_limit - m_written;
        if (room <= 0) {
            setErrorString(QStringLiteral("simulated write failure"));
            return -1;
        }
        const qint64 passed = m_target.write(data, qMin(size, room));
        if (passed < 0)
            return -1;
        m_written += passed;
        return passed;
    }

private:
    QIODevice& m_target;
    qint64 m_limit;
    qint64 m_written = 0;
};
