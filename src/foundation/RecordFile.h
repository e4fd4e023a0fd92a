#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <memory>

class QFile;

// An open file of fixed-length records, numbered from 1, with no header:
// record n begins at byte (n - 1) * length. Closed when it goes out of scope.
class RecordFile
{
public:
    enum class Mode
    {
        ReadWrite, // a missing file is created empty
        ReadOnly,  // a missing file stays missing and the object is not open
        Truncate,  // created, or emptied when it holds anything
    };

    RecordFile();
    RecordFile(const QString& path, int recordLength, Mode mode = Mode::ReadWrite);
    RecordFile(RecordFile&& other) noexcept;
    RecordFile& operator=(RecordFile&& other) noexcept;
    ~RecordFile();

    bool isOpen() const;
    const QString& path() const { return m_path; }
    int recordLength() const { return m_length; }
    QString errorString() const;

    // Whole records in the file: its length divided by the record length,
    // rounded to the nearest whole number with halves to the even one (the
    // rule the data files have always been counted by). 0 when not open.
    qint64 count() const;
    static qint64 countFor(qint64 byteLength, int recordLength);

    // Record n, always recordLength() bytes: a short last record has its
    // missing bytes read as spaces. Empty when n is not in 1..count().
    QByteArray read(qint64 n);
    // Writes the record (cut or space-padded to the length) at position n;
    // n = count() + 1 appends.
    bool write(qint64 n, QByteArrayView record);
    bool append(QByteArrayView record) { return write(count() + 1, record); }
    // Pushes what was written down to the disk (and, for a file this object
    // made, its name in its folder).
    bool flush();
    void close();

    // A write or a flush that fails (a full disk, a failing one) cuts the
    // file back to its length before the first record written past its end
    // since the last flush that succeeded: a record is in the file whole or
    // not at all, and a file this object made and could not fill goes again.
    // The records written in place before the failure stay as written.

private:
    bool seekTo(qint64 offset);
    void fail(int errorNumber);
    void cutBack();

    std::unique_ptr<QFile> m_file;
    QString m_path;
    int m_length = 0;
    Mode m_mode = Mode::ReadWrite;
    // The file's length as last known: at the open, at each count(), and as
    // each write left it.
    qint64 m_size = 0;
    // Where a failure cuts the file back to; -1 while nothing was written past
    // the end since the last flush.
    qint64 m_cutBackTo = -1;
    // The bytes from the first such record's start to m_cutBackTo (a torn
    // last record written over), put back when the file is cut.
    QByteArray m_overwritten;
    // The file did not exist before this object opened it.
    bool m_made = false;
    // Its name is not yet pushed to the disk in its folder.
    bool m_nameUnsynced = false;
    QString m_error;
};
