// A record appended as a step of a change: done exactly once whatever a
// crash or a full disk left at its offset, and taken back only where the
// bytes there are its own.

#include "foundation/RecordAppend.h"
#include "foundation/CommonDiskRoutines.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr int kLength = 8;
const QByteArray kOld = "old-rec1";
const QByteArray kTwin = "new-rec!"; // byte for byte the record appended
const QByteArray kNew = "new-rec!";

struct AppendCase
{
    const char* name;
    QByteArray before; // the file as the crash or the failure left it
    qint64 at;         // where the change noted the record goes
    QByteArray after;  // the file once the step is done (again)
};

void PrintTo(const AppendCase& c, std::ostream* os)
{
    *os << c.name;
}

class AppendOnce : public ::testing::TestWithParam<AppendCase>
{
};

TEST_P(AppendOnce, LeavesTheRecordThereWholeAndOnce)
{
    const AppendCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    CommonDiskRoutines disk(dir.path());
    TestFiles::put(dir.filePath(QStringLiteral("Slips.txt")), c.before);
    ASSERT_TRUE(RecordAppend::Once(disk, QStringLiteral("/Slips.txt"), kLength, c.at, kNew));
    EXPECT_EQ(TestFiles::get(dir.filePath(QStringLiteral("Slips.txt"))), c.after);
    // Done again, it changes nothing.
    ASSERT_TRUE(RecordAppend::Once(disk, QStringLiteral("/Slips.txt"), kLength, c.at, kNew));
    EXPECT_EQ(TestFiles::get(dir.filePath(QStringLiteral("Slips.txt"))), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    States, AppendOnce,
    ::testing::Values(AppendCase{"NotYetWritten", kOld, 8, kOld + kNew},
                      AppendCase{"AlreadyWritten", kOld + kNew, 8, kOld + kNew},
                      // A full disk took part of it: the torn part is cut, never counted.
                      AppendCase{"TornByAFullDisk", kOld + kNew.left(3), 8, kOld + kNew},
                      // Its twin already in the file is another record: this one is still
                      // written, at its own offset.
                      AppendCase{"ATwinStoredBefore", kTwin, 8, kTwin + kNew},
                      AppendCase{"ATwinStoredBeforeAndThisOneToo", kTwin + kNew, 8, kTwin + kNew},
                      // Another program appended after the crash: the record goes last.
                      AppendCase{"AnotherRecordAtItsOffset", kOld + QByteArray("sibling!"), 8,
                                 kOld + QByteArray("sibling!") + kNew},
                      // Another program made the file shorter meanwhile.
                      AppendCase{"TheFileShorterThanItsOffset", QByteArray(), 16, kNew},
                      AppendCase{"AForeignTornTail", kOld + QByteArray("xyz"), 8, kOld + kNew}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RecordAppendTakeBack, CutsOnlyWhatIsItsOwn)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    CommonDiskRoutines disk(dir.path());
    const QString path = dir.filePath(QStringLiteral("Slips.txt"));
    const struct
    {
        QByteArray before;
        QByteArray after;
    } cases[] = {
        {kOld + kNew, kOld},
        {kOld + kNew.left(5), kOld},
        {kOld, kOld},
        {kOld + QByteArray("sibling!"), kOld + QByteArray("sibling!")},
        {kOld + kNew + QByteArray("sibling!"), kOld + kNew + QByteArray("sibling!")},
    };
    for (const auto& c : cases) {
        TestFiles::put(path, c.before);
        EXPECT_TRUE(RecordAppend::TakeBack(disk, QStringLiteral("/Slips.txt"), kLength, 8, kNew));
        EXPECT_EQ(TestFiles::get(path), c.after) << c.before.toStdString();
    }
}

} // namespace
