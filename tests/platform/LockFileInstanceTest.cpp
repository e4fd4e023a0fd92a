/*
 * Checks a single-instance lock that belongs to a program folder. A second holder of the same
 * folder is refused, even when the path is spelled another way, while other folders stay free. The
 * lock is given up when its holder is destroyed, and a lock left by a process that no longer runs
 * is taken over. The lock file lives under the system temporary folder.
 */
#include "platform/LockFileInstance.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class LockFileInstanceTest : public ::testing::Test
{
protected:
    QTemporaryDir program;
    QTemporaryDir other;
};

TEST_F(LockFileInstanceTest, SecondCopyOnTheSameFolderIsRefused)
{
    LockFileInstance first(program.path());
    ASSERT_TRUE(first.acquire());
    EXPECT_TRUE(first.acquire()) << "asking again keeps the lock";

    LockFileInstance second(program.path());
    EXPECT_FALSE(second.acquire());
    // The same folder by another spelling is the same program.
    LockFileInstance third(program.path() + "/./");
    EXPECT_FALSE(third.acquire());

    LockFileInstance elsewhere(other.path());
    EXPECT_TRUE(elsewhere.acquire());
}

TEST_F(LockFileInstanceTest, LockGoesWithTheCopyThatHeldIt)
{
    {
        LockFileInstance first(program.path());
        ASSERT_TRUE(first.acquire());
    }
    LockFileInstance next(program.path());
    EXPECT_TRUE(next.acquire());
}

TEST_F(LockFileInstanceTest, LockOfACrashedCopyIsTakenOver)
{
    // The lock file's place follows from the folder alone, so the test can read and rewrite it
    // without holding the lock.
    const QString lockPath = LockFileInstance::lockPathFor(program.path());
    EXPECT_TRUE(lockPath.startsWith(QDir::tempPath() + "/"));
    EXPECT_FALSE(lockPath.startsWith(program.path()));
    QByteArray content;
    {
        LockFileInstance crashed(program.path());
        ASSERT_TRUE(crashed.acquire());
        QFile file(lockPath);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        content = file.readAll();
    }
    // The same lock, left by a process that no longer exists (above any
    // process id the kernel hands out).
    content = "4194305" + content.mid(content.indexOf('\n'));
    QFile file(lockPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();

    LockFileInstance next(program.path());
    EXPECT_TRUE(next.acquire());
}

} // namespace
