#pragma once

#include "platform/SingleInstance.h"

#include <QLockFile>
#include <QString>

// One running copy per program folder: a lock file in the temporary folder,
// named after a hash of the program folder's path. A lock left behind by a
// copy that crashed is stale and taken over.
class LockFileInstance final : public SingleInstance
{
public:
    explicit LockFileInstance(const QString& programFolder);
    ~LockFileInstance() override;

    bool acquire() override;
    QString lockPath() const { return m_lock.fileName(); }

    static QString lockPathFor(const QString& programFolder);

private:
    QLockFile m_lock;
};
