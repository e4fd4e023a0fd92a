#pragma once

#include "foundation/PathResolver.h"
#include "foundation/RecordFile.h"
#include "foundation/SafeFile.h"
#include "foundation/WrittenLineReader.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QFile;

// The program's one layer over the file system. Every name it takes is
// relative to the program folder and begins with "/" or "\"; either
// separator and any letter case name the same file (see PathResolver).
//
// Files are objects that close when they go out of scope, so no routine here
// needs to close the files of others first. Every routine that changes a file
// either does it completely or leaves it as it was, and answers false then.
class CommonDiskRoutines
{
public:
    // Keeps the kept records of a compaction; n counts from 1.
    using RecordFilter = std::function<bool(qint64 n, const QByteArray& record)>;

    static constexpr char kTemporaryFile[] = "/TemporaryFile.txt";
    static constexpr char kBackupFolder[] = "/Backup";

    explicit CommonDiskRoutines(QString programFolder);
    const QString& programFolder() const { return m_folder; }

    // The full path of a relative name; an existing entry is found whatever
    // its letter case, a new one takes the spelling given.
    QString Resolve(const QString& name) const;
    // The same, with what the path named at that moment: one status call for
    // a name spelt as stored.
    QString Resolve(const QString& name, PathResolver::Entry& entry) const;
    // The full path of the name spelt as given, with no look-up (see
    // PathResolver::asWritten).
    QString PathAsWritten(const QString& name) const { return m_resolver.asWritten(name); }
    // "/Backup" followed by the name.
    static QString BackupName(const QString& name);

    // True when the name is a file. When it is missing but its copy in the
    // Backup folder exists, the copy is first put back (crash-safe), then true.
    // A folder is never a file; nothing is created when there is no copy.
    bool FileExistsOrRestore(const QString& name);
    // The same test without the restore, for the files that must not come
    // back from the Backup folder.
    bool FileIsPresent(const QString& name) const;

    // The file's length in bytes; 0 when it is not a file. No restore.
    qint64 FileSize(const QString& name) const;

    // Records of that length in the file after FileExistsOrRestore (so restored when
    // it can be), rounded to the nearest whole number, halves to the even one;
    // 0 when it does not exist.
    qint64 RecordCount(const QString& name, int length);

    // Deletes the backup copy, then the file. False when one of them stays;
    // the file stays when its copy could not be deleted.
    bool DeleteFileAndBackup(const QString& name);
    // Deletes every file the last component matches, with the wildcards of
    // the old file system ("*.*" matches every name, with or without a dot),
    // in the folder the rest names. Folders are never deleted. Nothing to
    // delete is success; false when a match could not be deleted.
    bool KillFile(const QString& name);
    // Makes the folder (and missing parents) unless a folder of that name
    // exists. False when it cannot be made.
    bool MakeAppFolder(const QString& path);
    // The resolved path of a folder whose entries were made or removed
    // straight through its path rather than by these routines (FolderTrees
    // does so for thousands at a time): it is listed anew at the next
    // unknown name.
    void NoteFolderChanged(const QString& resolvedFolder) const
    {
        m_resolver.noteChanged(resolvedFolder + QStringLiteral("/*"));
    }
    // Renames a file. Fails, and changes nothing, when from is not a file or
    // to exists already; from is never deleted unless the rename succeeded.
    bool RenameFile(const QString& from, const QString& to);
    // Renames a folder and pushes its parent's entries to the disk, so that
    // the new name outlives a power cut before a later step relies on it.
    // Fails, and changes nothing, when from is not a folder or to exists.
    bool RenameFolder(const QString& from, const QString& to);
    // Removes a folder that holds nothing and pushes its parent's entries to
    // the disk. A folder that is not there is success.
    bool RemoveFolder(const QString& name);

    // Record files. OpenRandomFile creates a missing file empty (without any
    // restore: call FileExistsOrRestore first where the backup copy should come back).
    RecordFile OpenRandomFile(const QString& name, int length) const;
    // Opens for reading only; a missing file stays missing (not open, count 0).
    RecordFile OpenRandomFileForReading(const QString& name, int length) const;
    // TemporaryFile.txt, always starting empty: whatever an interrupted run
    // left there must not end up in the next result.
    RecordFile OpenTempFile(int length) const;
    RecordFile OpenCustomerFile() const;
    RecordFile OpenContractInfoFile() const;
    RecordFile OpenCycleInfoFile() const;
    // Appends one record at count plus one and pushes it to the disk. A
    // missing file comes back from its backup copy first: a file started anew
    // would replace that copy at the next exit backup.
    bool AppendRecord(const QString& name, int length, const QByteArray& record);

    // Keeps the records the filter accepts, in their order, and drops the
    // rest. The kept records are written to the temporary file (emptied
    // first), pushed to the disk and renamed over the file in one step; only
    // then is the backup copy removed. When none stay the file is empty. On
    // failure the file is untouched and the temporary file removed. A missing
    // file is restored from its backup copy before it is compacted.
    bool CompactRecordFile(const QString& name, int length, const RecordFilter& keep,
                           const QString& temporaryName = QString::fromLatin1(kTemporaryFile));

    // The first half of a compaction: the kept records written to copyName
    // (emptied first) and pushed to the disk; the file itself is untouched.
    // For a change that replaces several files together.
    // When `read` is given, it receives the length and checksum (Crc32) of the
    // file as the copy was made from it, for a repair that must tell whether
    // the file changed since.
    struct SourceRead
    {
        qint64 size = 0;
        quint32 checksum = 0;
    };
    bool WriteCompactedCopy(const QString& name, int length, const RecordFilter& keep,
                            const QString& copyName, SourceRead* read = nullptr);
    // Renames a finished file over another in one step (the target may exist).
    bool ReplaceFile(const QString& from, const QString& to);
    // Cuts a file back to `length` bytes and pushes that to the disk; a file
    // no longer than that is left as it is.
    bool TruncateFile(const QString& name, qint64 length);

    // Text files. Reading takes no restore either: call FileExistsOrRestore first.
    std::optional<QByteArray> ReadFile(const QString& name) const;
    // The same for a full path from Resolve. It touches nothing of this
    // object, so another thread may read while this one resolves.
    static std::optional<QByteArray> ReadResolvedFile(const QString& path);
    // The same for a path already known to be a file.
    static std::optional<QByteArray> ReadKnownFile(const QString& path);
    // The read of both, into a buffer the caller may keep: the open file
    // from where it stands, as many bytes as it held when asked (fewer when
    // it was cut meanwhile) and what was appended meanwhile too. The
    // buffer's memory serves when it is the buffer's own and holds the
    // file. False on a read error.
    static bool ReadOpenFile(QFile& file, QByteArray& bytes);
    // The written-line values of the file; no values when it cannot be read.
    WrittenLineReader OpenForInput(const QString& name) const;
    QStringList ReadPlainLines(const QString& name) const;

    // Both replace the whole file crash-safely; false (and the old file and
    // its Backup copy as they were) when the write fails or the producer
    // gives up.
    // The usual whole-file write: the Backup copy goes, so a restore can
    // never bring back what the write replaced.
    bool RewriteDroppingBackup(const QString& name, const QByteArray& content);
    bool RewriteDroppingBackup(const QString& name, const SafeFile::Producer& produce);
    // For the few files whose Backup copy stays until the exit backup
    // refreshes it, and for files that have none (the change journal, a
    // change's working copies).
    bool RewriteKeepingBackup(const QString& name, const QByteArray& content);
    bool RewriteKeepingBackup(const QString& name, const SafeFile::Producer& produce);

    // The exit backup: every file of the table that exists in the program
    // folder replaces its copy in the Backup folder (crash-safely); a missing
    // file keeps its old copy. False when a copy could not be made.
    bool BackupOnExit();
    bool BackupDataFiles();
    // One file of the exit backup: its copy in the Backup folder replaced by
    // the file (crash-safely). A missing file keeps its old copy.
    bool BackupFile(const QString& name);
    // The 29 names of the exit backup, in their order.
    static const QStringList& BackupFileNames();

private:
    QString m_folder;
    PathResolver m_resolver;
};
