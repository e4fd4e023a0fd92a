/*
 * Checks writes that replace a file through a temporary file beside it, named with
 * SafeFile::kTemporarySuffix. A finished write leaves only the target, with its old permissions,
 * and a write through a symbolic link changes the file it points to. An abandoned write leaves the
 * target as it was. At start-up, removeStrayTemporaries() removes only regular files that this
 * suffix marks. entries() lists files, hidden ones included, in name order.
 */
#include "foundation/SafeFile.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class SafeFileTest : public ::testing::Test
{
protected:
    QString path(const QString& name) const { return dir.path() + u'/' + name; }
    QStringList entries() const
    {
        return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    QTemporaryDir dir;
};

TEST_F(SafeFileTest, AWriteLeavesOnlyTheTargetEvenOverTheLeftoverOfACrashedWrite)
{
    // What a crash between the temporary file's sync and its rename leaves.
    TestFiles::put(path("Counter.txt"), "7\r\n");
    // The leftover from a crash is at the very name the next write uses. The write must take that
    // place over, and no extra file may remain.
    TestFiles::put(path(QStringLiteral("Counter.txt") + SafeFile::kTemporarySuffix), "8\r\nhalf");
    ASSERT_TRUE(SafeFile::write(path("Counter.txt"), QByteArray("9\r\n")));
    EXPECT_EQ(TestFiles::get(path("Counter.txt")), "9\r\n");
    EXPECT_EQ(entries(), QStringList{"Counter.txt"});
}

TEST_F(SafeFileTest, StartUpRemovesOnlyTheTemporaryFilesOfItsOwnWrites)
{
    const QString suffix = QLatin1String(SafeFile::kTemporarySuffix);
    TestFiles::put(path("Slips.txt" + suffix), "stray");
    TestFiles::put(path("1.txt" + suffix), "stray");
    // A user's files, however close their names come.
    const QStringList kept = {"Slips.txt",        suffix,           "Notes.txt~",
                              "Slips.txt.vdsafe", "Slips.vdsafe~x", "Slips.txt.VDSAFE~"};
    for (const QString& name : kept)
        TestFiles::put(path(name), "user");
    QDir().mkdir(path("Folder" + suffix));

    // Only the two files named as a target followed by the suffix count. The folder that carries
    // the suffix is left standing.
    EXPECT_EQ(SafeFile::removeStrayTemporaries(dir.path()), 2);
    QStringList expected = kept;
    expected.sort();
    EXPECT_EQ(entries(), expected);
    EXPECT_TRUE(QFileInfo(path("Folder" + suffix)).isDir());
}

TEST_F(SafeFileTest, AWriteKeepsTheTargetsPermissionsAndALinkStaysALink)
{
    TestFiles::put(path("Data.txt"), "old");
    const auto permissions =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
    ASSERT_TRUE(QFile::setPermissions(path("Data.txt"), permissions));
    // The write goes through the link. The link must still be a link afterwards, and the new bytes
    // and the permissions set above must end up on the file it points to.
    ASSERT_TRUE(QFile::link(path("Data.txt"), path("Link.txt")));

    ASSERT_TRUE(SafeFile::write(path("Link.txt"), QByteArray("new")));
    EXPECT_TRUE(QFileInfo(path("Link.txt")).isSymLink());
    EXPECT_EQ(TestFiles::get(path("Data.txt")), "new");
    EXPECT_EQ(QFile::permissions(path("Data.txt")), permissions);
    EXPECT_EQ(entries(), (QStringList{"Data.txt", "Link.txt"}));
}

TEST_F(SafeFileTest, AnAbandonedWriteLeavesTheTargetAndNothingBeside)
{
    TestFiles::put(path("Slips.txt"), "old");
    // Returning false from the callback abandons the write. The partial bytes it wrote must not
    // reach the target or stay in a temporary file.
    EXPECT_FALSE(SafeFile::write(path("Slips.txt"), [](QIODevice& out) {
        out.write("partial");
        return false;
    }));
    EXPECT_EQ(TestFiles::get(path("Slips.txt")), "old");
    EXPECT_EQ(entries(), QStringList{"Slips.txt"});
}

} // namespace
