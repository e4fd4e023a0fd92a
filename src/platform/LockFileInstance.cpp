#include "platform/LockFileInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

LockFileInstance::LockFileInstance(const QString& programFolder)
    : m_lock(lockPathFor(programFolder))
{
    // The program holds the lock for its whole run, which may last days; only
    // a lock whose process is gone is stale.
    m_lock.setStaleLockTime(0);
}

LockFileInstance::~LockFileInstance() = default;

QString LockFileInstance::lockPathFor(const QString& programFolder)
{
    const QFileInfo info(programFolder);
    const QString path = info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
    const QByteArray hash =
        QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return QDir(QDir::tempPath())
        .filePath(QStringLiteral("VorlanDispatcher-") + QString::fromLatin1(hash) +
                  QStringLiteral(".lock"));
}

bool LockFileInstance::acquire()
{
    if (m_lock.isLocked())
        return true;
    return m_lock.tryLock(0);
}
