#pragma once

#include <QByteArrayView>

// The CRC-32 of zip files, over bytes given in one piece or in blocks as
// they are read: the journals' own check, and what a change notes of a file
// it read so that its repair can tell whether the file changed since.
class Crc32
{
public:
    void add(QByteArrayView bytes);
    quint32 value() const { return m_crc ^ 0xFFFFFFFFu; }

    static quint32 of(QByteArrayView bytes)
    {
        Crc32 crc;
        crc.add(bytes);
        return crc.value();
    }

private:
    quint32 m_crc = 0xFFFFFFFFu;
};
