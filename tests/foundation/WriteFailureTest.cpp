#include "foundation/CommonDiskRoutines.h"
#include "foundation/CrashPoints.h"
#include "foundation/RecordFile.h"
#include "foundation/SafeFile.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <map>

namespace {

// Every file under the folder with its bytes: what a failed change must leave
// exactly as it found.
std::map<QString, QByteArray> snapshot(const QString& folder)
{
    std::map<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files[QDir(folder).relativeFilePath(path)] = TestFiles::get(path);
    }
    return files;
}

QByteArray records(std::initializer_list<char> fills, int length)
{
    QByteArray bytes;
    for (char c : fills)
        bytes.append(length, c);
    return bytes;
}

constexpr int kLength = 20;

struct Change
{
    const char* name;
    std::map<QString, QByteArray> before;
    std::function<bool(CommonDiskRoutines&)> make;
    // The files the change leaves when it answers true.
    std::map<QString, QByteArray> after;
    // A cut cannot be undone: when its push to the disk fails the file is cut
    // all the same, and false says only that the disk may not hold it yet.
    bool undone = true;
};

// Each write a change attempts fails in turn, as a full disk and as a failing
// disk would make it fail: the change answers false and leaves every file as
// it was, nothing beside them (no torn record, no temporary file, no file made
// for it), or it went through whole and answers true.
TEST(WriteFailureTest, AChangeWhoseWriteFailsLeavesEveryFileAsItWas)
{
    const QByteArray two = records({'a', 'b'}, kLength);
    const QByteArray torn = records({'a'}, kLength) + QByteArray(7, 't');
    const std::vector<Change> changes = {
        {"append to a file",
         {{"Slips.txt", two}},
         [](CommonDiskRoutines& d) {
             return d.AppendRecord("/Slips.txt", kLength, QByteArray(kLength, 'c'));
         },
         {{"Slips.txt", records({'a', 'b', 'c'}, kLength)}}},
        {"append that makes the file",
         {{"Other.txt", "x"}},
         [](CommonDiskRoutines& d) {
             return d.AppendRecord("/Slips.txt", kLength, QByteArray(kLength, 'c'));
         },
         {{"Other.txt", "x"}, {"Slips.txt", records({'c'}, kLength)}}},
        {"append after a torn record left by another program",
         {{"Slips.txt", torn}},
         [](CommonDiskRoutines& d) {
             return d.AppendRecord("/Slips.txt", kLength, QByteArray(kLength, 'c'));
         },
         // Records are counted to the nearest whole one: the torn bytes are
         // the start of the record written over them.
         {{"Slips.txt", records({'a', 'c'}, kLength)}}},
        {"records written past the end one by one, then pushed",
         {{"Customers.txt", two}},
         [](CommonDiskRoutines& d) {
             RecordFile file = d.OpenRandomFile("/Customers.txt", kLength);
             const qint64 count = file.count();
             return file.write(count + 1, QByteArray(kLength, 'p')) &&
                    file.write(count + 2, QByteArray(kLength, 'n')) && file.flush();
         },
         {{"Customers.txt", records({'a', 'b', 'p', 'n'}, kLength)}}},
        {"compaction",
         {{"Slips.txt", records({'a', 'b', 'c'}, kLength)}, {"Backup/Slips.txt", two}},
         [](CommonDiskRoutines& d) {
             return d.CompactRecordFile("/Slips.txt", kLength,
                                        [](qint64 n, const QByteArray&) { return n != 2; });
         },
         {{"Slips.txt", records({'a', 'c'}, kLength)}}},
        {"safe write",
         {{"Counter.txt", "\"348\",4\r\n"}, {"Backup/Counter.txt", "\"348\",2\r\n"}},
         [](CommonDiskRoutines& d) {
             return d.RewriteDroppingBackup("/Counter.txt", QByteArray("\"348\",5\r\n"));
         },
         {{"Counter.txt", "\"348\",5\r\n"}}},
        {"copy",
         {{"Slips.txt", two}, {"Backup/Slips.txt", "old"}},
         [](CommonDiskRoutines& d) { return d.BackupFile("/Slips.txt"); },
         {{"Slips.txt", two}, {"Backup/Slips.txt", two}}},
        {"rename",
         {{"CONTRACT.TMP", two}},
         [](CommonDiskRoutines& d) { return d.RenameFile("/CONTRACT.TMP", "/ContractInfo.txt"); },
         {{"ContractInfo.txt", two}}},
        {"replace",
         {{"CONTRACT.TMP", two}, {"ContractInfo.txt", "old"}},
         [](CommonDiskRoutines& d) { return d.ReplaceFile("/CONTRACT.TMP", "/ContractInfo.txt"); },
         {{"ContractInfo.txt", two}}},
        {"remove",
         {{"PendingBooking.txt", "x"}},
         [](CommonDiskRoutines& d) { return d.KillFile("/PendingBooking.txt"); },
         {}},
        {"cut back",
         {{"ContractInfo.txt", torn}},
         [](CommonDiskRoutines& d) { return d.TruncateFile("/ContractInfo.txt", kLength); },
         {{"ContractInfo.txt", records({'a'}, kLength)}},
         false},
    };
    for (const Change& change : changes) {
        for (const int error : {ENOSPC, EIO}) {
            bool fired = true;
            for (long long attempt = 1; fired && attempt < 20; ++attempt) {
                SCOPED_TRACE(testing::Message()
                             << change.name << ", " << (error == EIO ? "EIO" : "ENOSPC")
                             << " at write " << attempt);
                QTemporaryDir dir;
                for (const auto& [name, bytes] : change.before)
                    TestFiles::put(dir.filePath(name), bytes);
                CommonDiskRoutines disk(dir.path());
                CrashPoints::failAttempt(attempt, error);
                const bool made = change.make(disk);
                fired = CrashPoints::attemptFailed();
                CrashPoints::failAttempt(0, 0);
                if (!fired) {
                    EXPECT_TRUE(made) << "with no write failing";
                    EXPECT_EQ(snapshot(dir.path()), change.after);
                } else if (made) {
                    // Only a step after the change is whole may fail so.
                    for (const auto& [name, bytes] : change.after)
                        EXPECT_EQ(TestFiles::get(dir.filePath(name)), bytes) << name.toStdString();
                } else {
                    const auto left = snapshot(dir.path());
                    if (change.undone || left != change.after) {
                        EXPECT_EQ(left, change.before);
                    }
                }
            }
            EXPECT_FALSE(fired) << change.name << ": more writes than looked at";
        }
    }
}

TEST(WriteFailureTest, AFailedWriteSaysWhyInTheSystemsWords)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Counter.txt");
    QString error;
    CrashPoints::failAttempt(1, ENOSPC);
    EXPECT_FALSE(SafeFile::write(path, QByteArray("1\r\n"), &error));
    CrashPoints::failAttempt(0, 0);
    EXPECT_EQ(error, SafeFile::errorText(ENOSPC));

    TestFiles::put(dir.filePath("Slips.txt"), records({'a'}, kLength));
    RecordFile file(dir.filePath("Slips.txt"), kLength);
    CrashPoints::failAttempt(1, EIO);
    EXPECT_FALSE(file.append(QByteArray(kLength, 'b')));
    CrashPoints::failAttempt(0, 0);
    EXPECT_EQ(file.errorString(), SafeFile::errorText(EIO));
    // The object still serves the file as it was.
    EXPECT_EQ(file.count(), 1);
    EXPECT_EQ(file.read(1), QByteArray(kLength, 'a'));
}

TEST(WriteFailureTest, AFolderThatCannotBeMadeIsSaidAndNothingIsWrittenIntoIt)
{
    QTemporaryDir dir;
    CommonDiskRoutines disk(dir.path());
    for (long long attempt : {1, 2}) {
        CrashPoints::failAttempt(attempt, ENOSPC);
        EXPECT_FALSE(disk.MakeAppFolder("/2027/Team#1")) << attempt;
        CrashPoints::failAttempt(0, 0);
        EXPECT_FALSE(QFileInfo(dir.filePath("2027/Team#1")).isDir());
    }
    EXPECT_TRUE(disk.MakeAppFolder("/2027/Team#1"));
    EXPECT_TRUE(QFileInfo(dir.filePath("2027/Team#1")).isDir());
}

} // namespace
