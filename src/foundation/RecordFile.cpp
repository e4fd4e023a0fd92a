#include "foundation/RecordFile.h"

#include "foundation/CrashPoints.h"
#include "foundation/SafeFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

RecordFile::RecordFile() = default;
RecordFile::RecordFile(RecordFile&& other) noexcept = default;
RecordFile& RecordFile::operator=(RecordFile&& other) noexcept = default;
RecordFile::~RecordFile() = default;

RecordFile::RecordFile(const QString& path, int recordLength, Mode mode)
    : m_file(std::make_unique<QFile>(path)), m_path(path), m_length(qMax(0, recordLength)),
      m_mode(mode)
{
    // A folder of that name is not a record file, whatever the mode.
    const QFileInfo info(path);
    if (m_length == 0 || info.isDir())
        return;
    QIODevice::OpenMode openMode = QIODevice::ReadWrite;
    if (mode == Mode::ReadOnly)
        openMode = QIODevice::ReadOnly;
    else if (mode == Mode::Truncate)
        openMode |= QIODevice::Truncate;
    const bool existed = info.exists();
    if (m_file->open(openMode)) {
        m_made = !existed && mode != Mode::ReadOnly;
        m_nameUnsynced = m_made;
        m_size = m_file->size();
    }
}

bool RecordFile::isOpen() const
{
    return m_file && m_file->isOpen();
}

QString RecordFile::errorString() const
{
    if (!m_error.isEmpty())
        return m_error;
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
    if (!isOpen())
        return 0;
    // Fresh from the file: another program may have appended meanwhile.
    const_cast<RecordFile*>(this)->m_size = m_file->size();
    return countFor(m_size, m_length);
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
    const qint64 offset = (n - 1) * m_length;
    if (!isOpen() || n < 1 || !m_file->isWritable() || !seekTo(offset))
        return false;
    QByteArray bytes = record.first(qMin<qsizetype>(record.size(), m_length)).toByteArray();
    bytes.append(m_length - bytes.size(), ' ');
    if (offset + m_length > m_size && m_cutBackTo < 0) {
        m_cutBackTo = m_size;
        m_overwritten.clear();
        if (offset < m_size) {
            // A record written over a torn last one: its bytes are kept to be
            // put back, so a failure leaves the file exactly as it was.
            m_overwritten = m_file->read(m_size - offset);
            if (!seekTo(offset))
                return false;
        }
    }
    if (const int failed = CrashPoints::failure("record write", m_path)) {
        // A full disk takes what fits of a write that makes the file grow and
        // refuses the rest: the record is torn before the failure is seen.
        if (failed == ENOSPC && offset + m_length > m_size) {
            m_file->write(bytes.first(bytes.size() * 4 / 5));
            m_file->flush();
        }
        fail(failed);
        return false;
    }
    if (m_file->write(bytes) != bytes.size()) {
        fail(0);
        return false;
    }
    m_size = qMax(m_size, offset + m_length);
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
    if (!isOpen())
        return false;
    QString error;
    if (!SafeFile::syncToDisk(*m_file, &error)) {
        m_error = error;
        fail(0);
        return false;
    }
    m_cutBackTo = -1;
    m_overwritten.clear();
    // A file made here (by an append, or a temporary file) is of no use to a
    // later step if a power cut can lose its name.
    if (m_nameUnsynced) {
        SafeFile::syncFolder(QFileInfo(m_path).absolutePath());
        m_nameUnsynced = false;
    }
    return true;
}

void RecordFile::close()
{
    if (m_file)
        m_file->close();
}

void RecordFile::fail(int errorNumber)
{
    if (errorNumber != 0)
        m_error = SafeFile::errorText(errorNumber);
    else if (m_error.isEmpty())
        m_error = m_file->errorString();
    cutBack();
}

void RecordFile::cutBack()
{
    if (m_cutBackTo < 0)
        return;
    const qint64 length = m_cutBackTo;
    m_cutBackTo = -1;
    // Closed first: what the file object still holds unwritten is dropped,
    // or written now and cut below; it must not reach the file later.
    m_file->close();
    if (m_made && length == 0) {
        // The file this object made goes again, as if never made.
        if (QFile::remove(m_path))
            SafeFile::syncFolder(QFileInfo(m_path).absolutePath());
        m_size = 0;
        return;
    }
    // Cutting needs no room on the disk, nor does putting back the few bytes
    // of a torn record that were written over.
    QFile file(m_path);
    if (file.open(QIODevice::ReadWrite)) {
        bool cut = file.size() > length && file.resize(length);
        if (!m_overwritten.isEmpty() && file.seek(length - m_overwritten.size())) {
            file.write(m_overwritten);
            cut = file.flush();
        }
        if (cut) {
#ifdef Q_OS_UNIX
            ::fsync(file.handle());
#endif
        }
        file.close();
    }
    m_overwritten.clear();
    if (m_file->open(m_mode == Mode::ReadOnly ? QIODevice::ReadOnly : QIODevice::ReadWrite))
        m_size = m_file->size();
}
