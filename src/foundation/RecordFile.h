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
    // Pushes what was written down to the disk.
    bool flush();
    void close();

private:
    bool seekTo(qint64 offset);

    std::unique_ptr<QFile> m_file;
    QString m_path;
    int m_length = 0;
};
