/*
 * Checks a file of fixed-length records numbered from one. Values are padded with spaces or cut to
 * the length, and a short last record is counted only when it holds at least half a record. Reads
 * and writes in any order see the file as it was written. The fixture gives each test an empty
 * temporary folder through file() and put(). Read-only opening, folders, a zero length and moving
 * the object are covered as well.
 */
#include "foundation/RecordFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class RecordFileTest : public ::testing::Test
{
protected:
    QString file(const char* name) const { return dir.filePath(name); }

    // Writes raw bytes straight into the folder, so a test can start from a file no RecordFile
    // wrote, such as one whose last record is torn.
    void put(const char* name, const QByteArray& content)
    {
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }

    QTemporaryDir dir;
};

TEST_F(RecordFileTest, WritesReadsAndAppendsByRecordNumberFromOne)
{
    RecordFile records(file("r.txt"), 4);
    ASSERT_TRUE(records.isOpen());
    EXPECT_EQ(records.count(), 0);
    EXPECT_TRUE(records.append("aaaa"));
    EXPECT_TRUE(records.append("bb"));       // padded to the length
    EXPECT_TRUE(records.write(1, "AAAAAA")); // cut to the length
    EXPECT_EQ(records.count(), 2);
    EXPECT_EQ(records.read(1), "AAAA");
    EXPECT_EQ(records.read(2), "bb  ");
    // Record numbers start at one, so both 0 and one past the last read as empty rather than
    // failing.
    EXPECT_TRUE(records.read(0).isEmpty());
    EXPECT_TRUE(records.read(3).isEmpty());
}

TEST_F(RecordFileTest, AShortLastRecordReadsItsMissingBytesAsSpaces)
{
    // Eleven bytes at length four are two whole records and three bytes. Three is at least half of
    // four, so the count is 3. The NUL is kept as it stands, and only the missing fourth byte
    // reads as a space.
    put("r.txt", QByteArray("abcdefgh") + QByteArray("ij\0", 3));
    RecordFile records(file("r.txt"), 4, RecordFile::Mode::ReadOnly);
    ASSERT_EQ(records.count(), 3);
    EXPECT_EQ(records.read(3), QByteArray("ij\0 ", 4));
}

TEST_F(RecordFileTest, ALastRecordUnderHalfItsLengthIsNotCountedAndAppendWritesOverIt)
{
    // The one byte after a whole record is under half of four, so it is not counted. The next
    // append goes at offset 4 over it, and the file ends as two whole records.
    put("r.txt", "abcdX");
    RecordFile records(file("r.txt"), 4);
    EXPECT_EQ(records.count(), 1);
    EXPECT_TRUE(records.append("efgh"));
    EXPECT_EQ(records.read(2), "efgh");
    EXPECT_EQ(records.count(), 2);
}

TEST_F(RecordFileTest, ReadsAndWritesInAnyOrderSeeTheSameFile)
{
    RecordFile records(file("r.txt"), 4);
    ASSERT_TRUE(records.append("aaaa"));
    ASSERT_TRUE(records.append("bbbb"));
    EXPECT_EQ(records.read(1), "aaaa");
    EXPECT_TRUE(records.write(2, "BBBB")); // right after the record just read
    EXPECT_EQ(records.read(2), "BBBB");
    EXPECT_TRUE(records.append("cccc"));
    EXPECT_EQ(records.read(3), "cccc");
    EXPECT_TRUE(records.read(4).isEmpty());
    EXPECT_TRUE(records.write(1, "AAAA"));
    EXPECT_EQ(records.read(1), "AAAA");
    EXPECT_EQ(records.read(2), "BBBB");
    records.close();

    // Reads through a separate QFile after close(), so the check is on what reached the disk, not
    // on what the object still holds.
    QFile f(file("r.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "AAAABBBBcccc");
}

TEST_F(RecordFileTest, ReadOnlyLeavesAMissingFileMissing)
{
    RecordFile records(file("none.txt"), 4, RecordFile::Mode::ReadOnly);
    EXPECT_FALSE(records.isOpen());
    EXPECT_EQ(records.count(), 0);
    EXPECT_TRUE(records.read(1).isEmpty());
    EXPECT_FALSE(records.append("x"));
    EXPECT_FALSE(QFile::exists(file("none.txt")));
}

TEST_F(RecordFileTest, AFolderOrAZeroLengthIsNeverAnOpenRecordFile)
{
    QDir(dir.path()).mkdir("folder");
    for (RecordFile::Mode mode : {RecordFile::Mode::ReadOnly, RecordFile::Mode::ReadWrite}) {
        RecordFile records(file("folder"), 4, mode);
        EXPECT_FALSE(records.isOpen());
        EXPECT_FALSE(records.append("x"));
    }
    RecordFile zero(file("z.txt"), 0);
    EXPECT_FALSE(zero.isOpen());
    EXPECT_EQ(zero.count(), 0);
}

TEST_F(RecordFileTest, MovingKeepsTheFileOpenAndClosingOnScopeExitFlushes)
{
    {
        RecordFile first(file("r.txt"), 2);
        // The moved-from object must leave the file alone when it goes out of scope. The append
        // through moved reaches the disk once the block ends.
        RecordFile moved = std::move(first);
        EXPECT_TRUE(moved.append("xy"));
    }
    QFile f(file("r.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "xy");
}

} // namespace
