/*
 * Tests for CommonDiskRoutines against a fresh temporary program folder per test: restoring
 * missing files from the Backup folder, resolving names regardless of separator and letter case,
 * counting fixed-length records, deleting, renaming, rewriting, compacting record files, and the
 * exit backup. Each test sets up files with helpers that touch the disk directly, then checks both
 * the routine's answer and what is really on disk. Several tests pause between a listing and a
 * change made by another program, so that the resolver's kept listings are seen to notice the
 * change. Tests that write through the routines use no pause, because the routines' own changes
 * must be visible at once.
 */
#include "foundation/CommonDiskRoutines.h"
#include "foundation/ProgramName.h"
#include "support/FailingDevice.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// A fresh program folder per test, with helpers that touch the disk directly
// (not through the routines under test).
class DiskTest : public ::testing::Test
{
protected:
    // The routines are rooted at the temporary folder's path; dir is declared before disk, so it
    // already exists when disk is built from it.
    DiskTest() : disk(dir.path()) {}

    // Relative names in these tests start with a slash, so plain concatenation gives a path inside
    // the temporary folder, e.g. "/Backup/Slips.txt".
    QString path(const QString& relative) const { return dir.path() + relative; }

    void put(const QString& relative, const QByteArray& content)
    {
        TestFiles::put(path(relative), content);
    }
    QByteArray get(const QString& relative) const { return TestFiles::get(path(relative)); }
    bool isFile(const QString& relative) const { return TestFiles::isFile(path(relative)); }

    // Lists hidden entries too and sorts them by name, so tests can compare the whole folder
    // against an exact list and catch stray files such as a leftover temporary file.
    QStringList entries(const QString& relative = QString()) const
    {
        return QDir(path(relative))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    // Builds back-to-back records, one per fill character, each repeated length times:
    // records({'a','b'}, 10) gives ten 'a' bytes then ten 'b' bytes.
    static QByteArray records(std::initializer_list<char> fills, int length)
    {
        QByteArray bytes;
        for (char c : fills)
            bytes.append(length, c);
        return bytes;
    }

    QTemporaryDir dir;
    CommonDiskRoutines disk;
};

// FileExistsOrRestore and the restore from the Backup folder

TEST_F(DiskTest, FileExistsOrRestoreFindsAPresentFileAndLeavesItsBackupAlone)
{
    put("/Slips.txt", "current");
    // The older backup copy must not overwrite a file that is already present.
    put("/Backup/Slips.txt", "older");
    EXPECT_TRUE(disk.FileExistsOrRestore("/Slips.txt"));
    EXPECT_EQ(get("/Slips.txt"), "current");
}

TEST_F(DiskTest, FileExistsOrRestoreRestoresAMissingFileFromItsBackupCopyByteForByte)
{
    // With its explicit length the array keeps the bytes after the embedded NUL, so the restore is
    // checked as a binary copy, carriage returns and high bytes included.
    const QByteArray content("one\r\ntwo\0three\x80\r\n", 18);
    put("/Backup/Slips.txt", content);
    // A backslash path must name the same file as a slash path.
    EXPECT_TRUE(disk.FileExistsOrRestore("\\Slips.txt"));
    EXPECT_EQ(get("/Slips.txt"), content);
    EXPECT_EQ(get("/Backup/Slips.txt"), content);
}

TEST_F(DiskTest, FileExistsOrRestoreWithoutACopyAnswersFalseAndCreatesNothing)
{
    QDir().mkpath(path("/Backup"));
    EXPECT_FALSE(disk.FileExistsOrRestore("/Slips.txt"));
    // A failed restore leaves the root holding only the Backup folder, and leaves that folder
    // empty.
    EXPECT_EQ(entries(), QStringList{"Backup"});
    EXPECT_TRUE(entries("/Backup").isEmpty());
}

TEST_F(DiskTest, FileExistsOrRestoreNeverFindsAFolderNorRestoresOverIt)
{
    QDir().mkpath(path("/Templates"));
    QDir().mkpath(path("/Backup/Templates"));
    put("/Backup/Slips.txt", "copy");
    // A folder sits where the file would be restored, so the restore must refuse rather than
    // replace it.
    QDir().mkpath(path("/Slips.txt"));
    EXPECT_FALSE(disk.FileExistsOrRestore("/Templates"));
    EXPECT_FALSE(disk.FileExistsOrRestore("/Slips.txt"));
    EXPECT_TRUE(QFileInfo(path("/Slips.txt")).isDir());
}

TEST_F(DiskTest, FileIsPresentNeverRestores)
{
    put("/Backup/TelCall.txt", "copy");
    // Unlike FileExistsOrRestore, this check answers false even though a backup copy exists, and
    // it copies nothing.
    EXPECT_FALSE(disk.FileIsPresent("/TelCall.txt"));
    EXPECT_FALSE(isFile("/TelCall.txt"));
}

// Names: either separator and any letter case name one file

TEST_F(DiskTest, SeparatorsAndLetterCaseNameOneFile)
{
    ASSERT_TRUE(disk.RewriteDroppingBackup("/UnScheduledSlips.txt", QByteArray("first")));
    // The second write, in a different case and with a backslash, must replace the same file,
    // which keeps its first spelling.
    ASSERT_TRUE(disk.RewriteDroppingBackup("\\unscheduledslips.TXT", QByteArray("second")));
    EXPECT_EQ(entries(), QStringList{"UnScheduledSlips.txt"});
    EXPECT_EQ(disk.ReadFile("/UnscheduledSlips.txt").value_or(""), "second");
    EXPECT_TRUE(disk.FileExistsOrRestore("\\UNSCHEDULEDSLIPS.txt"));
}

TEST_F(DiskTest, FoldersMatchWhateverTheirCaseAndNewNamesKeepTheirSpelling)
{
    put("/AuxFiles/Box1.txt", "aux");
    EXPECT_EQ(disk.Resolve("\\Auxfiles\\box1.TXT"), path("/AuxFiles/Box1.txt"));
    // A name with no match on disk keeps the spelling it was given, while its existing parent
    // folder takes the disk's spelling.
    EXPECT_EQ(disk.Resolve("/auxfiles/New.txt"), path("/AuxFiles/New.txt"));
    EXPECT_EQ(disk.Resolve("/Missing/Sub/File.txt"), path("/Missing/Sub/File.txt"));
    // A trailing separator is dropped.
    EXPECT_EQ(disk.Resolve("/AuxFiles/"), path("/AuxFiles"));
    // A ".." step cannot climb above the program folder; the result stays inside it.
    EXPECT_EQ(disk.Resolve("/../outside.txt"), path("/outside.txt"));
}

// The resolver keeps the listings it makes; these show that what it keeps
// never hides a change, by this program or another one.

// Another program's change reaches the folder's modification time only once
// the file system's clock has moved past the listing, which takes a few
// milliseconds at most.
void letTheClockMove()
{
    // Thirty milliseconds is well above the few milliseconds the comment above allows for.
    QThread::msleep(30);
}

TEST_F(DiskTest, EntriesAnotherProgramAddsAfterAListingAreFound)
{
    put("/Slips.txt", "x");
    // The root is listed here while AuxFiles is still missing, so the given spelling comes back.
    EXPECT_EQ(disk.Resolve("/auxfiles/Box1.txt"), path("/auxfiles/Box1.txt"));
    letTheClockMove();
    put("/AuxFiles/Box1.txt", "made by another program");
    // After the pause the root's modification time is newer than the kept listing, so the new
    // folder must be found in its real case.
    EXPECT_EQ(disk.Resolve("/auxfiles/box1.TXT"), path("/AuxFiles/Box1.txt"));
}

TEST_F(DiskTest, EntriesAnotherProgramRenamesOrRemovesAreSeen)
{
    put("/Slips.txt", "x");
    EXPECT_EQ(disk.Resolve("/SLIPS.TXT"), path("/Slips.txt"));
    letTheClockMove();
    ASSERT_TRUE(QFile::rename(path("/Slips.txt"), path("/slips.TXT")));
    // The rename by another program must replace the kept spelling with the new one.
    EXPECT_EQ(disk.Resolve("/SLIPS.TXT"), path("/slips.TXT"));
    letTheClockMove();
    ASSERT_TRUE(QFile::remove(path("/slips.TXT")));
    // Once the file is removed nothing matches, so the name comes back as it was asked for.
    EXPECT_EQ(disk.Resolve("/SLIPS.TXT"), path("/SLIPS.TXT"));
}

TEST_F(DiskTest, WhatTheProgramWritesIsFoundAtOnceInAnySpelling)
{
    // No pause anywhere: the program's own changes must not wait for the
    // file system's clock, which has not moved since the folder was listed.
    put("/Slips.txt", "x");
    // This lists the root before the program's own writes, so the kept listing is stale from here
    // on.
    EXPECT_FALSE(disk.FileIsPresent("/UnscheduledSlips.txt"));
    ASSERT_TRUE(disk.AppendRecord("/UnScheduledSlips.txt", 4, "abcd"));
    EXPECT_EQ(disk.RecordCount("/UnscheduledSlips.txt", 4), 1);
    ASSERT_TRUE(disk.MakeAppFolder("/AuxFiles/Acct7"));
    // The folder just made as Acct7 must be matched when named ACCT7, so the routines record their
    // own new entries in the kept listing.
    EXPECT_TRUE(disk.MakeAppFolder("/auxfiles/ACCT7/AuxFile0"));
    ASSERT_TRUE(disk.RewriteDroppingBackup("/auxfiles/acct7/auxfile0/Note.txt", QByteArray("n")));
    EXPECT_EQ(disk.ReadFile("/AUXFILES/Acct7/AuxFile0/NOTE.txt").value_or(""), "n");
    ASSERT_TRUE(disk.RenameFile("/UnScheduledSlips.txt", "/Moved.txt"));
    EXPECT_EQ(disk.Resolve("/moved.TXT"), path("/Moved.txt"));
    EXPECT_TRUE(disk.KillFile("/MOVED.txt"));
    // Only the folder tree and the first file remain: the renamed file was deleted under a
    // different spelling.
    EXPECT_EQ(entries(), (QStringList{"AuxFiles", "Slips.txt"}));
    EXPECT_EQ(entries("/AuxFiles/Acct7"), QStringList{"AuxFile0"});
}

TEST_F(DiskTest, ManyNewFoldersInOneFolderKeepTheirSpellingAndAreFoundAgain)
{
    // Two thousand new folders in one parent check that kept listings stay right as a folder grows
    // large.
    for (int i = 0; i < 2000; ++i)
        ASSERT_TRUE(disk.MakeAppFolder(QStringLiteral("/AuxFiles/Acct%1/AuxFile0").arg(i)));
    EXPECT_EQ(entries("/AuxFiles").size(), 2000);
    EXPECT_EQ(disk.Resolve("/AUXFILES/acct1999/auxfile0"), path("/AuxFiles/Acct1999/AuxFile0"));
    // Folders were numbered 0 through 1999, so acct2000 matches nothing and keeps the spelling it
    // was asked for.
    EXPECT_EQ(disk.Resolve("/AuxFiles/acct2000"), path("/AuxFiles/acct2000"));
}

TEST_F(DiskTest, BackupLookupIgnoresLetterCaseToo)
{
    // Both the backup folder and the file in it are all lower case, yet the copy is found and
    // restored under the asked-for spelling.
    put("/backup/unscheduledslips.txt", "copy");
    EXPECT_TRUE(disk.FileExistsOrRestore("/UnScheduledSlips.txt"));
    EXPECT_EQ(get("/UnScheduledSlips.txt"), "copy");
}

// RecordCount

struct CountCase
{
    // File size in bytes, made of that many 'x' characters.
    int bytes;
    // Record length passed to RecordCount; zero is one of the cases.
    int length;
    // Count after rounding the size divided by the length to the nearest whole number, halves
    // going to the even neighbour.
    qint64 expected;
};

// Lets gtest print a case readably when it fails.
void PrintTo(const CountCase& c, std::ostream* os)
{
    *os << c.bytes << " bytes of " << c.length;
}

class RecordCountTest : public DiskTest, public ::testing::WithParamInterface<CountCase>
{
};

TEST_P(RecordCountTest, RoundsToTheNearestHalvesToEven)
{
    const CountCase c = GetParam();
    put("/Records.txt", QByteArray(c.bytes, 'x'));
    EXPECT_EQ(disk.RecordCount("/Records.txt", c.length), c.expected);
}

// Worked cases: 445/297 is about 1.498, giving 1, while 446/297 is about 1.502, giving 2; 63/42 is
// 1.5, giving 2, and 105/42 is 2.5, also giving 2, as halves go to even; 21/42 and 35/70 are 0.5,
// giving 0; a length of 0 gives 0 instead of dividing.
INSTANTIATE_TEST_SUITE_P(Lengths, RecordCountTest,
                         ::testing::Values(CountCase{594, 297, 2}, CountCase{0, 297, 0},
                                           CountCase{445, 297, 1}, CountCase{446, 297, 2},
                                           CountCase{63, 42, 2}, CountCase{21, 42, 0},
                                           CountCase{105, 42, 2}, CountCase{35, 70, 0},
                                           CountCase{105, 70, 2}, CountCase{40, 0, 0}));

TEST_F(DiskTest, RecordCountOfAMissingFileIsZeroAndOfABackedUpOneItsCopy)
{
    // A missing file with no backup counts as zero records.
    EXPECT_EQ(disk.RecordCount("/Slips.txt", 297), 0);
    put("/Backup/Meetings.txt", QByteArray(3 * 297, 'm'));
    // With only a backup copy of 891 bytes, the count is 891/297 = 3, taken from the restored
    // copy.
    EXPECT_EQ(disk.RecordCount("/Meetings.txt", 297), 3);
}

TEST_F(DiskTest, RecordCountGoesPast16Bits)
{
    QFile file(path("/CustomerData.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 40000 records of 328 bytes is 13,120,000 bytes; 40000 is above the signed 16-bit limit of
    // 32767, so the count must not be held in 16 bits.
    ASSERT_TRUE(file.resize(qint64(40000) * 328));
    file.close();
    EXPECT_EQ(disk.RecordCount("/CustomerData.txt", 328), 40000);
}

// Deleting and renaming

TEST_F(DiskTest, DeleteFileAndBackupRemovesBoth)
{
    put("/Counter.txt", "1");
    // The backup copy differs in letter case from the file, yet both must go.
    put("/Backup/counter.txt", "0");
    EXPECT_TRUE(disk.DeleteFileAndBackup("\\Counter.txt"));
    EXPECT_FALSE(isFile("/Counter.txt"));
    EXPECT_FALSE(isFile("/Backup/counter.txt"));
    // Deleting when neither file exists still answers true.
    EXPECT_TRUE(disk.DeleteFileAndBackup("/Counter.txt")); // nothing left to delete
}

TEST_F(DiskTest, KillFileUsesTheOldWildcardsAndSparesFolders)
{
    for (const char* name : {"/Day/a.txt", "/Day/B.TXT", "/Day/noext", "/Day/c.dat"})
        put(name, "x");
    QDir().mkpath(path("/Day/Sub"));

    // The pattern matches regardless of case, so both a.txt and B.TXT go, while noext, c.dat and
    // the Sub folder stay.
    EXPECT_TRUE(disk.KillFile("/day/*.txt"));
    EXPECT_EQ(entries("/Day"), (QStringList{"Sub", "c.dat", "noext"}));
    // "*.*" also removes a name with no dot, and still leaves the folder alone.
    EXPECT_TRUE(disk.KillFile("/Day/*.*"));
    EXPECT_EQ(entries("/Day"), QStringList{"Sub"});
    // A pattern that matches nothing still answers true.
    EXPECT_TRUE(disk.KillFile("/Day/*.*")); // matching nothing is fine
}

TEST_F(DiskTest, KillFileQuestionMarkMatchesOneCharacter)
{
    for (const char* name : {"/T/d1.txt", "/T/d12.txt"})
        put(name, "x");
    // "?" stands for exactly one character, so d1.txt matches and d12.txt does not.
    EXPECT_TRUE(disk.KillFile("\\T\\d?.txt"));
    EXPECT_EQ(entries("/T"), QStringList{"d12.txt"});
}

TEST_F(DiskTest, RenameFileMovesAFileToAFreeName)
{
    put("/TemporaryFile.txt", "data");
    EXPECT_TRUE(disk.RenameFile("\\TemporaryFile.txt", "/Slips.txt"));
    EXPECT_EQ(get("/Slips.txt"), "data");
    EXPECT_FALSE(isFile("/TemporaryFile.txt"));
}

TEST_F(DiskTest, AFailedRenameKeepsItsSourceAndTheTarget)
{
    put("/TemporaryFile.txt", "new");
    put("/Slips.txt", "old");
    // Renaming onto an existing file fails and overwrites nothing.
    EXPECT_FALSE(disk.RenameFile("/TemporaryFile.txt", "/Slips.txt"));
    EXPECT_EQ(get("/TemporaryFile.txt"), "new");
    EXPECT_EQ(get("/Slips.txt"), "old");

    // A target in a missing folder fails without touching the source.
    EXPECT_FALSE(disk.RenameFile("/TemporaryFile.txt", "/NoSuchFolder/Slips.txt"));
    EXPECT_EQ(get("/TemporaryFile.txt"), "new");
    EXPECT_FALSE(disk.RenameFile("/Missing.txt", "/Other.txt"));
}

TEST_F(DiskTest, MakeAppFolderMakesMissingFoldersOnly)
{
    put("/AuxFiles/keep.txt", "x");
    // Asking for a folder that exists, in another case and with a trailing separator, succeeds
    // without making a second folder.
    EXPECT_TRUE(disk.MakeAppFolder("/Auxfiles/"));
    EXPECT_EQ(entries(), QStringList{"AuxFiles"});
    // Both Backup and its subfolder are missing and both are made.
    EXPECT_TRUE(disk.MakeAppFolder("\\Backup\\VNActiveAccounts"));
    EXPECT_TRUE(QFileInfo(path("/Backup/VNActiveAccounts")).isDir());
    put("/Plain", "a file");
    // A plain file already holds the name, so no folder can be made there.
    EXPECT_FALSE(disk.MakeAppFolder("/Plain"));
}

// Whole-file rewrites

TEST_F(DiskTest, RewriteReplacesTheFileAndRemovesItsBackupCopy)
{
    put("/ProblemCode.txt", "old");
    put("/Backup/ProblemCode.txt", "older");
    EXPECT_TRUE(disk.RewriteDroppingBackup("/ProblemCode.txt", QByteArray("new\r\n")));
    EXPECT_EQ(get("/ProblemCode.txt"), "new\r\n");
    EXPECT_FALSE(isFile("/Backup/ProblemCode.txt"));
    // The backup copy is removed, but the Backup folder itself stays.
    EXPECT_EQ(entries(), (QStringList{"Backup", "ProblemCode.txt"}));
}

TEST_F(DiskTest, RewriteKeepingBackupLeavesTheCopyAsItWas)
{
    put("/Counter.txt", "1");
    put("/Backup/Counter.txt", "0");
    EXPECT_TRUE(disk.RewriteKeepingBackup("/Counter.txt", QByteArray("2")));
    EXPECT_EQ(get("/Counter.txt"), "2");
    EXPECT_EQ(get("/Backup/Counter.txt"), "0");
}

TEST_F(DiskTest, ARewriteThatFailsMidwayLeavesTheOldFileAndItsCopyWhole)
{
    const QByteArray old(5000, 'o');
    put("/Slips.txt", old);
    put("/Backup/Slips.txt", "copy");
    const QByteArray replacement(20000, 'n');

    // The writer callback sends 1000-byte chunks through a FailingDevice built with 7000, and it
    // reports failure as soon as a chunk is not written in full.
    const bool written = disk.RewriteDroppingBackup("/Slips.txt", [&](QIODevice& out) {
        FailingDevice failing(out, 7000);
        for (qsizetype at = 0; at < replacement.size(); at += 1000) {
            if (failing.write(replacement.mid(at, 1000)) != 1000)
                return false;
        }
        return true;
    });

    EXPECT_FALSE(written);
    // The failed rewrite must leave the old 5000 bytes in place, not a partly written replacement.
    EXPECT_EQ(get("/Slips.txt"), old);
    EXPECT_EQ(get("/Backup/Slips.txt"), "copy");
    EXPECT_EQ(entries(), (QStringList{"Backup", "Slips.txt"})); // no half-written file beside
}

TEST_F(DiskTest, ARewriteOntoAFolderFailsAndChangesNothing)
{
    QDir().mkpath(path("/Slips.txt"));
    put("/Backup/Slips.txt", "copy");
    // A folder holding the file's name makes the rewrite fail, and the backup copy must survive.
    EXPECT_FALSE(disk.RewriteDroppingBackup("/Slips.txt", QByteArray("new")));
    EXPECT_TRUE(QFileInfo(path("/Slips.txt")).isDir());
    EXPECT_EQ(get("/Backup/Slips.txt"), "copy");
}

// Compaction through the temporary file

TEST_F(DiskTest, CompactionKeepsTheOrderOfTheKeptRecordsAndDropsTheBackup)
{
    put("/Meetings.txt", records({'a', 'b', 'c', 'd', 'e'}, 10));
    put("/Backup/Meetings.txt", records({'a'}, 10));
    const bool done = disk.CompactRecordFile(
        "/Meetings.txt", 10, [](qint64 n, const QByteArray&) { return n % 2 == 1; });
    EXPECT_TRUE(done);
    EXPECT_EQ(get("/Meetings.txt"), records({'a', 'c', 'e'}, 10));
    EXPECT_FALSE(isFile("/Backup/Meetings.txt"));
    // Compaction leaves no temporary file behind.
    EXPECT_FALSE(isFile("/TemporaryFile.txt"));
}

TEST_F(DiskTest, CompactionOfAMissingFileWorksOnItsBackupCopy)
{
    put("/Backup/Meetings.txt", records({'a', 'b', 'c'}, 10));
    // With no current file, the three-record backup is worked on, and the filter drops record 2.
    EXPECT_TRUE(disk.CompactRecordFile("/Meetings.txt", 10,
                                       [](qint64 n, const QByteArray&) { return n != 2; }));
    EXPECT_EQ(get("/Meetings.txt"), records({'a', 'c'}, 10));
}

TEST_F(DiskTest, CompactionGivesTheFilterEachRecordsBytes)
{
    put("/Slips.txt", records({'k', 'x', 'k'}, 297));
    EXPECT_TRUE(disk.CompactRecordFile(
        "/Slips.txt", 297, [](qint64, const QByteArray& record) { return record[0] == 'k'; }));
    EXPECT_EQ(get("/Slips.txt"), records({'k', 'k'}, 297));
}

TEST_F(DiskTest, CompactionToNoRecordsLeavesAnEmptyFile)
{
    put("/Slips.txt", records({'a', 'b'}, 297));
    put("/Backup/Slips.txt", records({'a'}, 297));
    EXPECT_TRUE(
        disk.CompactRecordFile("/Slips.txt", 297, [](qint64, const QByteArray&) { return false; }));
    EXPECT_TRUE(isFile("/Slips.txt"));
    EXPECT_EQ(get("/Slips.txt"), QByteArray());
    // The backup copy is gone, so there is nothing to find or restore under its name.
    EXPECT_FALSE(disk.FileExistsOrRestore("/Backup/Slips.txt"));
    EXPECT_EQ(disk.RecordCount("/Slips.txt", 297), 0);
}

TEST_F(DiskTest, CompactionNumbersRecordsAcrossLargeFilesAndPadsAShortLastOne)
{
    // More than a megabyte, so the records are taken in several blocks.
    QByteArray content;
    // 140000 records of 8 bytes is 1,120,000 bytes, and the 5 trailing bytes make 140001 records
    // once rounded, since 5/8 is over half.
    const int total = 140000;
    for (int n = 1; n <= total; ++n)
        content += QByteArray::number(n).rightJustified(8, '0');
    content += "tail!"; // over half a record: counted, read with its blanks
    put("/Big.txt", content);
    qint64 seen = 0;
    EXPECT_TRUE(disk.CompactRecordFile("/Big.txt", 8, [&](qint64 n, const QByteArray& record) {
        ++seen;
        EXPECT_EQ(record.size(), 8);
        // Every seventh record is kept, 140000/7 = 20000 of them, plus the short last record,
        // numbered 140001.
        return n % 7 == 0 || n == total + 1;
    }));
    EXPECT_EQ(seen, total + 1);
    const QByteArray kept = get("/Big.txt");
    // 20001 kept records of 8 bytes each is 160,008 bytes.
    ASSERT_EQ(kept.size(), (total / 7 + 1) * 8);
    EXPECT_EQ(kept.left(8), "00000007");
    // The kept record at index 18724 is the 18725th kept one, so it holds record number 7 × 18725
    // = 131075.
    EXPECT_EQ(kept.mid(8 * 18724, 8), QByteArray::number(7 * 18725).rightJustified(8, '0'));
    // The last two kept records are 140000, which is a multiple of 7, and the tail padded with
    // three blanks to 8 bytes.
    EXPECT_EQ(kept.right(16), "00140000tail!   ");
}

TEST_F(DiskTest, CompactionIgnoresAStaleTemporaryFile)
{
    // Three stale records under the temporary name must not leak into the result.
    put("/TemporaryFile.txt", records({'s', 's', 's'}, 297));
    put("/Slips.txt", records({'a', 'b'}, 297));
    EXPECT_TRUE(disk.CompactRecordFile("/Slips.txt", 297,
                                       [](qint64 n, const QByteArray&) { return n == 2; }));
    EXPECT_EQ(get("/Slips.txt"), records({'b'}, 297));
}

TEST_F(DiskTest, ACompactionThatCannotWriteLeavesTheFileAsItWas)
{
    const QByteArray old = records({'a', 'b'}, 297);
    put("/Slips.txt", old);
    put("/Backup/Slips.txt", "copy");
    // A folder under the temporary name stops the temporary file from being made.
    QDir().mkpath(path("/TemporaryFile.txt")); // the temporary file cannot be made
    EXPECT_FALSE(
        disk.CompactRecordFile("/Slips.txt", 297, [](qint64, const QByteArray&) { return false; }));
    EXPECT_EQ(get("/Slips.txt"), old);
    EXPECT_EQ(get("/Backup/Slips.txt"), "copy");
}

TEST_F(DiskTest, CompactionCanGoThroughAnotherTemporaryName)
{
    put("/CustomerData.txt", records({'a', 'b'}, 328));
    EXPECT_TRUE(disk.CompactRecordFile(
        "/CustomerData.txt", 328, [](qint64 n, const QByteArray&) { return n == 1; },
        "/CUSTOMER.TMP"));
    EXPECT_EQ(get("/CustomerData.txt"), records({'a'}, 328));
    EXPECT_EQ(entries(), QStringList{"CustomerData.txt"});
}

TEST_F(DiskTest, OpenTempFileStartsEmpty)
{
    put("/TemporaryFile.txt", records({'s', 's'}, 42));
    // Opens the temporary file for 42-byte records; its stale two records must be gone.
    RecordFile temp = disk.OpenTempFile(42);
    ASSERT_TRUE(temp.isOpen());
    EXPECT_EQ(temp.count(), 0);
}

TEST_F(DiskTest, AppendRecordWritesAtCountPlusOne)
{
    EXPECT_TRUE(disk.AppendRecord("/TelCall.txt", 35, QByteArray(35, '1')));
    EXPECT_TRUE(disk.AppendRecord("/telcall.txt", 35, QByteArray("2")));
    // The second record is one byte, padded with 34 blanks to the record length, and it goes after
    // the first.
    EXPECT_EQ(get("/TelCall.txt"), QByteArray(35, '1') + '2' + QByteArray(34, ' '));
}

TEST_F(DiskTest, AppendRecordToAMissingFileBuildsOnItsBackupCopy)
{
    put("/Backup/TelCall.txt", QByteArray(35, 'A'));
    // The missing file is first restored from its copy, so the new record lands after record A.
    EXPECT_TRUE(disk.AppendRecord("/TelCall.txt", 35, QByteArray(35, 'B')));
    EXPECT_EQ(get("/TelCall.txt"), QByteArray(35, 'A') + QByteArray(35, 'B'));
}

// The exit backup

TEST_F(DiskTest, ExitBackupOfAFolderHoldingOnlySlipsCopiesOnlyThatFile)
{
    put("/Slips.txt", "today's slips");
    put("/Backup/Slips.txt", "last week's slips");
    // Only Slips.txt exists, so the Backup folder ends up holding just its fresh copy.
    EXPECT_TRUE(disk.BackupOnExit());
    EXPECT_EQ(entries("/Backup"), QStringList{"Slips.txt"});
    EXPECT_EQ(get("/Backup/Slips.txt"), "today's slips");
}

TEST_F(DiskTest, ExitBackupKeepsTheCopyOfAMissingFileAndSkipsUnlistedFiles)
{
    put("/Backup/Meetings.txt", "old meetings");
    put("/Counter.txt", "7");
    put("/CycleInfo.txt", "not backed up");
    put("/TemporaryFile.txt", "not backed up");
    EXPECT_TRUE(disk.BackupDataFiles());
    // The copy of the missing Meetings.txt is kept, and files not in the table, such as
    // CycleInfo.txt and TemporaryFile.txt, are never copied.
    EXPECT_EQ(entries("/Backup"), (QStringList{"Counter.txt", "Meetings.txt"}));
    EXPECT_EQ(get("/Backup/Meetings.txt"), "old meetings");
    EXPECT_EQ(get("/Backup/Counter.txt"), "7");
}

TEST_F(DiskTest, ExitBackupReplacesACopyWhateverItsLetterCase)
{
    put("/slips.TXT", "new");
    put("/BACKUP/SLIPS.txt", "old");
    EXPECT_TRUE(disk.BackupDataFiles());
    // The file and the existing copy keep their spellings; no second, differently cased copy
    // appears.
    EXPECT_EQ(entries(), (QStringList{"BACKUP", "slips.TXT"}));
    EXPECT_EQ(entries("/BACKUP"), QStringList{"SLIPS.txt"});
    EXPECT_EQ(get("/BACKUP/SLIPS.txt"), "new");
}

TEST_F(DiskTest, ExitBackupCopiesEveryListedFile)
{
    // Each file's content is its own name, so a copy landing under the wrong name is caught.
    for (const QString& name : CommonDiskRoutines::BackupFileNames())
        put(name, name.toLatin1());
    EXPECT_TRUE(disk.BackupDataFiles());
    EXPECT_EQ(entries("/Backup").size(), 29);
    for (const QString& name : CommonDiskRoutines::BackupFileNames())
        EXPECT_EQ(get("/Backup" + name), name.toLatin1()) << name.toStdString();
}

TEST(ExitBackupTable, HoldsTheTwentyNineNamesInOrder)
{
    const QStringList expected = {
        "/Assignto.txt",         "/AuxHeadings.txt",
        "/CAHistory.txt",        "/VorlanDispatcherSettings.txt",
        "/VNSalesItems.txt",     "/CompanyLogo.txt",
        "/CompletedSlips.txt",   "/ContractInfo.txt",
        "/Counter.txt",          "/CurrentServices.txt",
        "/CurrentItems.txt",     "/CustomerData.txt",
        "/CustomItems.txt",      "/InvoiceItems.txt",
        "/LogoSettings.txt",     "/Meetings.txt",
        "/MyBusinessData.txt",   "/MyPersonalData.txt",
        "/PrintColors.txt",      "/ProblemCode.txt",
        "/PurgedDate.txt",       "/ServiceInvoiceMemo.txt",
        "/ServiceHistory.txt",   "/Services.txt",
        "/SlipNo.txt",           "/Slips.txt",
        "/SpeedNumbers.txt",     "/TelCall.txt",
        "/UnscheduledSlips.txt",
    };
    // The table's order is checked as well as its contents.
    EXPECT_EQ(CommonDiskRoutines::BackupFileNames(), expected);
    // The fourth entry of the table must be the settings file name constant.
    EXPECT_EQ(CommonDiskRoutines::BackupFileNames()[3], QString(kSettingsFileName));
}

// Text files through the routines

TEST_F(DiskTest, TextReadersSeeNothingInAMissingFile)
{
    EXPECT_FALSE(disk.ReadFile("/Assignto.txt").has_value());
    // A missing file opened for input reads as already at its end.
    EXPECT_TRUE(disk.OpenForInput("/Assignto.txt").atEnd());
    EXPECT_TRUE(disk.ReadPlainLines("/Assignto.txt").isEmpty());
}

// A file that holds more than its size said when it was opened (one another
// program appends to meanwhile; the system's status files say 0) is read to
// its end, as a read to the end always did.
TEST_F(DiskTest, AFileIsReadToItsEndWhateverItsSizeSaid)
{
    if (!QFileInfo(QStringLiteral("/proc/self/status")).exists())
        GTEST_SKIP() << "no /proc here to stand for a file that grows while read";
    // Here the system reports a size of 0 for a file that does have content, which is what this
    // test relies on.
    ASSERT_EQ(QFileInfo(QStringLiteral("/proc/self/status")).size(), 0);
    const std::optional<QByteArray> status =
        CommonDiskRoutines::ReadKnownFile(QStringLiteral("/proc/self/status"));
    ASSERT_TRUE(status.has_value());
    // Content is present even though the size said 0, so the reader read up to the real end of the
    // file.
    EXPECT_TRUE(status->startsWith("Name:"));
    EXPECT_TRUE(status->contains("\nPid:"));
}

} // namespace
