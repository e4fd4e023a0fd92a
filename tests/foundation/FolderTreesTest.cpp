/*
 * Checks that the folder-tree routines make, under a temporary program folder, each named folder
 * with its fixed subfolders, and that they reuse folders already on disk. The fixture points a
 * CommonDiskRoutines at a fresh QTemporaryDir for each test, and `folders()` lists what ended up
 * on disk as sorted relative paths, so a whole tree is checked with one list comparison. Table
 * cases run the immediate `MakeAppFolderTrees`. A separate test runs the two-step
 * `BeginAppFolderTrees`/`finish` form, which makes the parent first and the named trees later.
 */
#include "foundation/FolderTrees.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace {

class FolderTreesTest : public ::testing::Test
{
protected:
    // `disk` is built from `dir.path()`, so `dir` must stay declared before `disk`; members are
    // built in declaration order, and swapping them would hand `disk` the path of a directory not
    // yet made.
    FolderTreesTest() : disk(dir.path()) {}

    void makeFolders(const QStringList& relative) const
    {
        for (const QString& folder : relative)
            ASSERT_TRUE(QDir().mkpath(dir.path() + u'/' + folder)) << folder.toStdString();
    }

    // Every folder below the program folder, by its path from there, sorted.
    QStringList folders() const
    {
        QStringList found;
        // Only directories, walked recursively; the listing is sorted so the expected lists can be
        // written in plain alphabetical order, not the disk's own order.
        QDirIterator it(dir.path(), QDir::Dirs | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            found << QDir(dir.path()).relativeFilePath(it.next());
        found.sort();
        return found;
    }

    QTemporaryDir dir;
    CommonDiskRoutines disk;
};

const QStringList kSubfolders = {QStringLiteral("Notes"), QStringLiteral("Photos")};

struct TreesCase
{
    const char* what;
    QStringList before;
    QStringList names;
    QStringList after;
};

// Lets gtest print a case by its `what` text instead of a dump of its bytes.
void PrintTo(const TreesCase& c, std::ostream* os)
{
    *os << c.what;
}

class MakeTrees : public FolderTreesTest, public ::testing::WithParamInterface<TreesCase>
{
};

TEST_P(MakeTrees, MakesWhatIsMissingAndLeavesWhatIsThere)
{
    const TreesCase& c = GetParam();
    makeFolders(c.before);
    EXPECT_TRUE(MakeAppFolderTrees(disk, QStringLiteral("/AuxFiles/"), c.names, kSubfolders));
    EXPECT_EQ(folders(), c.after);
}

// The case name becomes part of the test name, so each `what` must contain only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    FolderTrees, MakeTrees,
    ::testing::Values(
        TreesCase{"NothingThere",
                  {},
                  {"A1", "B2"},
                  {"AuxFiles", "AuxFiles/A1", "AuxFiles/A1/Notes", "AuxFiles/A1/Photos",
                   "AuxFiles/B2", "AuxFiles/B2/Notes", "AuxFiles/B2/Photos"}},
        TreesCase{"CompleteInAnotherLetterCase",
                  {"AuxFiles/a1/notes", "AuxFiles/a1/PHOTOS"},
                  {"A1"},
                  {"AuxFiles", "AuxFiles/a1", "AuxFiles/a1/PHOTOS", "AuxFiles/a1/notes"}},
        TreesCase{"OneSubfolderMissing",
                  {"AuxFiles/A1/Notes"},
                  {"A1"},
                  {"AuxFiles", "AuxFiles/A1", "AuxFiles/A1/Notes", "AuxFiles/A1/Photos"}},
        TreesCase{"NamesThatDifferOnlyInCaseShareOneFolder",
                  {},
                  {"A1", "a1"},
                  {"AuxFiles", "AuxFiles/A1", "AuxFiles/A1/Notes", "AuxFiles/A1/Photos"}},
        TreesCase{
            "AnEmptyNameIsTheParent", {}, {""}, {"AuxFiles", "AuxFiles/Notes", "AuxFiles/Photos"}}),
    [](const ::testing::TestParamInfo<TreesCase>& info) { return info.param.what; });

// The first pending tree is destroyed without `finish`, so only the parent folder exists before
// and after its scope ends.
TEST_F(FolderTreesTest, BegunTreesMakeTheParentAtOnceAndTheRestOnlyWhenFinished)
{
    {
        const auto pending = BeginAppFolderTrees(
            disk, QStringLiteral("/AuxFiles"), [] { return QStringList{QStringLiteral("A1")}; },
            kSubfolders);
        EXPECT_EQ(folders(), QStringList{"AuxFiles"});
    }
    EXPECT_EQ(folders(), QStringList{"AuxFiles"});

    const auto pending = BeginAppFolderTrees(
        disk, QStringLiteral("/AuxFiles"), [] { return QStringList{QStringLiteral("A1")}; },
        kSubfolders);
    EXPECT_TRUE(pending->finish());
    const QStringList made = {"AuxFiles", "AuxFiles/A1", "AuxFiles/A1/Notes", "AuxFiles/A1/Photos"};
    EXPECT_EQ(folders(), made);
    // A second finish makes nothing more and answers as the first.
    ASSERT_TRUE(QDir(dir.path() + QStringLiteral("/AuxFiles/A1/Notes")).removeRecursively());
    // `finish` still answers true and does not remake the Notes folder removed by hand, so the
    // expected list is `made` without its third entry.
    EXPECT_TRUE(pending->finish());
    EXPECT_EQ(folders(), made.mid(0, 2) + made.mid(3));
}

} // namespace
