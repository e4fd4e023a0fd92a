#pragma once

#include "foundation/CommonDiskRoutines.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// The thousands of folders under one parent, made by start-up: for each
// name the folder parent + "/" + name and in it each of the sub-folders,
// every one only when no folder of that name exists, as MakeAppFolder does;
// an empty name stands for the parent itself. One status call per name, and
// where the file system counts a folder's sub-folders in its link count (one
// such folder, listed, shows whether it does), a folder holding exactly as
// many sub-folders as asked for is taken as complete without a look at each
// (so one that lacks one of them but holds a folder of another name instead
// is not completed here). The parent is listed only when a name is not there
// in its own spelling.

// The work in two halves, so that the calling thread can go on with other
// work while the folders are looked at: the parent is made at once, and
// names() (which must touch nothing of the caller's but what it captured) and
// the status calls run on threads of their own; finish(), on the calling
// thread, waits for them and makes what is missing. One never finished makes
// nothing more.
class PendingFolderTrees
{
public:
    ~PendingFolderTrees();
    PendingFolderTrees(const PendingFolderTrees&) = delete;
    PendingFolderTrees& operator=(const PendingFolderTrees&) = delete;

    // False when a folder could not be made; a second call makes nothing.
    bool finish();

private:
    friend std::unique_ptr<PendingFolderTrees>
    BeginAppFolderTrees(CommonDiskRoutines& disk, const QString& parent,
                        std::function<QStringList()> names, const QStringList& subfolders);
    friend bool MakeAppFolderTrees(CommonDiskRoutines& disk, const QString& parent,
                                   const QStringList& names, const QStringList& subfolders);
    struct Look;
    PendingFolderTrees(CommonDiskRoutines& disk, const QString& parent,
                       std::function<QStringList()> names, const QStringList& subfolders,
                       bool inBackground);

    CommonDiskRoutines& m_disk;
    std::unique_ptr<Look> m_look;
};

std::unique_ptr<PendingFolderTrees> BeginAppFolderTrees(CommonDiskRoutines& disk,
                                                        const QString& parent,
                                                        std::function<QStringList()> names,
                                                        const QStringList& subfolders);

// Both halves at once, on the calling thread. False when a folder could not
// be made.
bool MakeAppFolderTrees(CommonDiskRoutines& disk, const QString& parent, const QStringList& names,
                        const QStringList& subfolders);
