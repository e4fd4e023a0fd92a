#include "foundation/RecordBlocks.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kLength = 297;
// The records one block holds: a quarter of a megabyte of them.
constexpr int kPerBlock = 256 * 1024 / kLength;

// Record n's bytes: its number, then a filler that changes with it, so a
// record read from the wrong place or torn at a block's edge shows.
QByteArray record(int n)
{
    QByteArray bytes = QByteArray::number(n).leftJustified(10, ' ');
    while (bytes.size() < kLength)
        bytes += char('a' + (n + bytes.size()) % 26);
    return bytes;
}

class RecordBlocksTest : public ::testing::Test
{
protected:
    QString write(int records, const QByteArray& tail)
    {
        const QString path = dir.filePath(QStringLiteral("records.txt"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (int n = 0; n < records; ++n)
            file.write(record(n));
        file.write(tail);
        return path;
    }

    // Every whole record as the reader gave them, and the blocks' count.
    struct Read
    {
        std::vector<QByteArray> records;
        int blocks = 0;
        QByteArray tail;
        bool ok = false;
    };

    static Read readAll(const QString& path)
    {
        Read read;
        read.ok = RecordBlocks::Read(
            path, kLength,
            [&read](const char* bytes, qsizetype count) {
                ++read.blocks;
                for (qsizetype n = 0; n < count; ++n)
                    read.records.emplace_back(bytes + n * kLength, kLength);
                return true;
            },
            &read.tail);
        return read;
    }

    QTemporaryDir dir;
};

TEST_F(RecordBlocksTest, GivesEveryWholeRecordInOrderAndTheShortLastApart)
{
    struct Case
    {
        int records;
        int tailBytes;
        int blocks;
    };
    const Case cases[] = {
        {0, 0, 0},
        {0, 5, 0},
        {1, 0, 1},
        {kPerBlock - 1, 0, 1},
        {kPerBlock, 0, 1},
        {kPerBlock, kLength - 1, 1},
        {kPerBlock + 1, 0, 2},
        {2 * kPerBlock, 1, 2},
        {2 * kPerBlock + 7, 200, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.records << " records and " << c.tailBytes);
        const QByteArray tail = record(c.records).left(c.tailBytes);
        const Read read = readAll(write(c.records, tail));
        ASSERT_TRUE(read.ok);
        ASSERT_EQ(read.records.size(), size_t(c.records));
        for (int n = 0; n < c.records; ++n)
            ASSERT_EQ(read.records[size_t(n)], record(n)) << "record " << n;
        EXPECT_EQ(read.blocks, c.blocks);
        EXPECT_EQ(read.tail, tail);
    }
}

TEST_F(RecordBlocksTest, AReaderStopsTheReadAndMayReadAnotherFileMeanwhile)
{
    const QString path = write(3 * kPerBlock, {});
    int blocks = 0;
    std::vector<QByteArray> inner;
    ASSERT_TRUE(RecordBlocks::Read(path, kLength, [&](const char* bytes, qsizetype count) {
        ++blocks;
        // A second read inside the first has its own buffer: the outer
        // block is still as it was given.
        const QByteArray first(bytes, kLength);
        inner = readAll(path).records;
        EXPECT_EQ(QByteArray(bytes, kLength), first);
        EXPECT_EQ(count, kPerBlock);
        return false;
    }));
    EXPECT_EQ(blocks, 1);
    EXPECT_EQ(inner.size(), size_t(3 * kPerBlock));
}

TEST_F(RecordBlocksTest, AFileThatCannotBeReadIsSaid)
{
    const auto never = [](const char*, qsizetype) {
        ADD_FAILURE() << "a block of a file that is not there";
        return true;
    };
    EXPECT_FALSE(RecordBlocks::Read(dir.filePath(QStringLiteral("missing.txt")), kLength, never));
    EXPECT_FALSE(RecordBlocks::Read(dir.path(), kLength, never));
    EXPECT_FALSE(RecordBlocks::Read(QString(), kLength, never));
}

} // namespace
