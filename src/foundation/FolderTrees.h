#pragma once

#include "foundation/CommonDiskRoutines.h"

#include <memory>

class CommonDiskRoutines::PendingFolderTrees
{
public:
    ~PendingFolderTrees();
    PendingFolderTrees(const PendingFolderTrees&) = delete;
    PendingFolderTrees& operator=(const PendingFolderTrees&) = delete;

    // False when a folder could not be made; a second call makes nothing.
    bool finish();

private:
    friend class CommonDiskRoutines;
    struct Look;
    PendingFolderTrees(CommonDiskRoutines& disk, std::unique_ptr<Look> look);

    CommonDiskRoutines& m_disk;
    std::unique_ptr<Look> m_look;
};
