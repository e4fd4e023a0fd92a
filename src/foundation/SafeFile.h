#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

class QFile;
class QIODevice;

// The crash-safe ways this program changes a whole file. Each writes the new
// content beside the target, under the target's name followed by
// kTemporarySuffix, pushes it to the disk and only then renames it over the
// target (and pushes the folder's entry too), so at every moment either the
// old or the new content is complete on disk. On failure the target is as it
// was and nothing is left beside it; a crash between the steps can leave the
// temporary file, which removeStrayTemporaries clears at the next start.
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
    // Pushes a folder's entries (names made, renamed, removed) to the disk,
    // so they outlive a power cut as well as a crash.
    static bool syncFolder(const QString& folder);
    // Pushes what was written to an open file down to the disk.
    static bool syncToDisk(QFile& file);

    // What a safe write's temporary file adds to its target's name. No file
    // of the program or of a user ends so.
    static constexpr char kTemporarySuffix[] = ".vdsafe~";
    static bool isTemporaryName(const QString& fileName);
    // The temporary files a crash left in the folder (not in its
    // sub-folders): only files whose names end in kTemporarySuffix after a
    // name of their own, as full paths. It only lists, so several folders may
    // be looked at from several threads.
    static QStringList strayTemporaries(const QString& folder);
    // Removes those files, in their order. Returns how many went.
    static int removeStrays(const QStringList& paths);
    // The two in one, for one folder.
    static int removeStrayTemporaries(const QString& folder);
};
