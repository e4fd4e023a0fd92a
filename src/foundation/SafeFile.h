#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QFile;
class QIODevice;

// The crash-safe ways this program changes a whole file. Each writes the new
// content beside the target, flushes it to the disk and only then renames it
// over the target, so at every moment either the old or the new content is
// complete on disk. On failure the target is as it was and nothing is left
// beside it.
class SafeFile
{
public:
    // Writes the content into the device it is given; returns false to abandon
    // the write (a source that failed midway).
    using Producer = std::function<bool(QIODevice& out)>;

    static bool write(const QString& path, const Producer& produce, QString* error = nullptr);
    static bool write(const QString& path, const QByteArray& content, QString* error = nullptr);
    // Copies a file's bytes to another path, replacing what is there.
    static bool copy(const QString& from, const QString& to, QString* error = nullptr);
    // Renames a finished file over another one in a single step. The target
    // may exist (it is replaced) but must not be a folder.
    static bool replace(const QString& from, const QString& to, QString* error = nullptr);
    // Pushes what was written to an open file down to the disk.
    static bool syncToDisk(QFile& file);
};
