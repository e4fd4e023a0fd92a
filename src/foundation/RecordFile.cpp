#include "foundation/RecordFile.h"

#include "foundation/CrashPoints.h"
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
    // No size look-up per record: on a file open for writing it would push the
    // write buffer to the disk each time. Where the file ends shows in the
    // bytes the read gives back.
    if (!isOpen() || n < 1 || !seekTo((n - 1) * m_length))
        return QByteArray();
    QByteArray record = m_file->read(m_length);
    if (record.isEmpty() ||
        (record.size() < m_length && countFor((n - 1) * m_length + record.size(), m_length) < n))
        return QByteArray();
    record.append(m_length - record.size(), ' ');
    return record;
}

bool RecordFile::write(qint64 n, QByteArrayView record)
{
    if (!isOpen() || n < 1 || !m_file->isWritable() || !seekTo((n - 1) * m_length))
        return false;
    QByteArray bytes = record.first(qMin<qsizetype>(record.size(), m_length)).toByteArray();
    bytes.append(m_length - bytes.size(), ' ');
    if (m_file->write(bytes) != bytes.size())
        return false;
    if (CrashPoints::armed()) {
        // A stop here stands for a crash just after the record reached the
        // system, not for one before: the buffer goes to the file first.
        m_file->flush();
        CrashPoints::reached("record written", m_path);
    }
    return true;
}

bool RecordFile::seekTo(qint64 offset)
{
    // A seek always empties the file's buffers, so records read or written
    // one after another would each cost a call to the system.
    return m_file->pos() == offset || m_file->seek(offset);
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
