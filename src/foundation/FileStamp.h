#pragma once

#include <QString>

#include <QtGlobal>

// What tells whether a file is still the one seen before: which file the
// name leads to, its length, and when its bytes and its entry last changed.
// An append, a rewrite and a file put in the name's place each change one of
// them.
struct FileStamp
{
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    // The system's time when the stamp was taken; not part of what is
    // compared.
    qint64 takenNs = 0;

    friend bool operator==(const FileStamp& a, const FileStamp& b)
    {
        return a.exists == b.exists && a.device == b.device && a.inode == b.inode &&
               a.size == b.size && a.modifiedNs == b.modifiedNs && a.changedNs == b.changedNs;
    }

    // Whether the file had been left alone for a while when the stamp was
    // taken. A file's times move by the system's clock tick (by two seconds
    // on some disks), so a rewrite of the same length within the tick of a
    // stamp leaves the stamp as it was; any write after the stamp of a file
    // last changed more than two seconds before it changes its time. Only
    // what was read of a settled file is kept for later.
    bool settled() const;
};

// The stamp of the file at the path; one that does not exist is a stamp too
// (an empty path is such a file).
FileStamp StampOf(const QString& path);
