#include "foundation/RecordFile.h"

#include "foundation/SafeFile.h"

#include <QFile>
#include <QFileInfo>

RecordFile::RecordFile() = default;
RecordFile::RecordFile(RecordFile&& other) noexcept = default;
RecordFile& RecordFile::operator=(RecordFile&& other) noexcept = default;
RecordFile::~RecordFile() = default;

RecordFile::RecordFile(const QString& path, int recordLength, Mode mode)
    : m_file(std::make_unique<QFile>(path)), m_path(path), m_length(qMax(0, recordLength))
{
    // A folder of that name is not a record file, whatever the mode.
    if (m_length == 0 || QFileInfo(path).isDir())
        return;
    QIODevice::OpenMode openMode = QIODevice::ReadWrite;
    if (mode == Mode::ReadOnly)
        openMode = QIODevice::ReadOnly;
    else if (mode == Mode::Truncate)
        openMode |= QIODevice::Truncate;
    m_file->open(openMode);
}

bool RecordFile::isOpen() const
{
    return m_file && m_file->isOpen();
}

QString RecordFile::errorString() const
{
    if (!m_file)
        return QStringLiteral("no file");
    if (m_length == 0)
        return QStringLiteral("record length must be positive");
    if (QFileInfo(m_path).isDir())
        return QStringLiteral("%1 is a folder").arg(m_path);
    return m_file->errorString();
}

qint64 RecordFile::countFor(qint64 byteLength, int recordLength)
{
    if (recordLength <= 0 || byteLength <= 0)
        return 0;
    const qint64 whole = byteLength / recordLength;
    const qint64 rest = byteLength % recordLength;
    if (2 * rest > recordLength || (2 * rest == recordLength && whole % 2 == 1))
        return whole + 1;
    return whole;
}

qint64 RecordFile::count() const
{
    return isOpen() ? countFor(m_file->size(), m_length) : 0;
}

QByteArray RecordFile::read(qint64 n)
{
    if (n < 1 || n > count() || !m_file->seek((n - 1) * m_length))
        return QByteArray();
    QByteArray record = m_file->read(m_length);
    record.append(m_length - record.size(), ' ');
    return record;
}

bool RecordFile::write(qint64 n, QByteArrayView record)
{
    if (!isOpen() || n < 1 || !m_file->isWritable() || !m_file->seek((n - 1) * m_length))
        return false;
    QByteArray bytes = record.first(qMin<qsizetype>(record.size(), m_length)).toByteArray();
    bytes.append(m_length - bytes.size(), ' ');
    return m_file->write(bytes) == bytes.size();
}

bool RecordFile::flush()
{
    return isOpen() && SafeFile::syncToDisk(*m_file);
}

void RecordFile::close()
{
    if (m_file)
        m_file->close();
}
