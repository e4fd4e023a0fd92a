// The change journal: a journal cut at any length is either reported and
// never applied, or (cut among its step marks) finished as a crash between
// two steps leaves it; a failed mark never leaves a torn line.

#include "foundation/ChangeJournal.h"
#include "app/VorlanMasterModule.h"
#include "foundation/SlipRecord.h"
#include "foundation/TeamDayStore.h"
#include "foundation/WrittenLineReader.h"
#include "foundation/WrittenLineWriter.h"
#include "support/ProgramFixture.h"

#include <QDir>
#include <QFile>

namespace {

// A kind of change for the test: each line of its description names a file
// and its new content, one step per file, written in order.
const QString kTestKind = QStringLiteral("TestWrites");

QByteArray describe(const QList<std::pair<QString, QString>>& writes)
{
    WrittenLineWriter writer;
    for (const auto& [file, content] : writes)
        writer.text(file).text(content).endLine();
    return writer.bytes();
}

ChangeJournal::Outcome finishWrites(Program& program, const ChangeJournal::Entry& entry)
{
    using ChangeJournal::Outcome;
    // Taking back means writing nothing more here.
    if (entry.undo)
        return Outcome::Done;
    WrittenLineReader reader(entry.description);
    int step = 0;
    while (!reader.atEnd()) {
        const QString file = reader.readText();
        const QString content = reader.readText();
        if (++step <= entry.stepsDone)
            continue;
        if (!program.disk().RewriteDroppingBackup(file, content.toLatin1()) ||
            !ChangeJournal::MarkDone(program.disk(), step))
            return Outcome::Left;
    }
    return Outcome::Done;
}

// What a change of the test kind still writes: the files of its steps after
// the last mark.
ChangeJournal::Guarded stillWritten(const ChangeJournal::Entry& entry)
{
    ChangeJournal::Guarded guarded;
    WrittenLineReader reader(entry.description);
    for (int step = 1; !reader.atEnd(); ++step) {
        const QString file = reader.readText();
        reader.readText();
        if (entry.undo || step > entry.stepsDone)
            guarded.files.append(file);
    }
    return guarded;
}

const QString kGuardedKind = QStringLiteral("TestGuardedWrites");

ChangeJournal::Describer given(const QByteArray& description)
{
    return [description] { return std::optional<QByteArray>(description); };
}

class ChangeJournalTest : public ProgramFixture
{
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        ChangeJournal::RegisterKind(kTestKind, finishWrites);
        ChangeJournal::RegisterKind(kGuardedKind, finishWrites, stillWritten);
    }
};

const QList<std::pair<QString, QString>> kWrites = {
    {QStringLiteral("/First.txt"), QStringLiteral("first, new")},
    {QStringLiteral("/Second.txt"), QStringLiteral("second, new")},
    {QStringLiteral("/Third.txt"), QStringLiteral("third, new")},
};

TEST_F(ChangeJournalTest, AJournalCutAtAnyLengthIsReportedOrFinishedNeverHalfApplied)
{
    // The first step was done and marked before the crash.
    const QByteArray description = describe(kWrites);
    const QByteArray whole = ChangeJournal::Bytes(kTestKind, description, 1);
    const qsizetype described = ChangeJournal::Bytes(kTestKind, description).size();
    for (qsizetype cut = 0; cut <= whole.size(); ++cut) {
        SCOPED_TRACE(cut);
        put(QStringLiteral("/First.txt"), "first, new");
        put(QStringLiteral("/Second.txt"), "second, old");
        put(QStringLiteral("/Third.txt"), "third, old");
        QFile::remove(path(ChangeJournal::kDamagedFile));
        put(ChangeJournal::kJournalFile, whole.left(cut));

        const bool damaged = cut < described;
        if (damaged)
            dialogs().expectMessage(MsgResult::OK, QStringLiteral("is damaged"));
        VorlanMasterModule::FinishPendingChange(program());
        checkScriptUsed();

        EXPECT_FALSE(isFile(ChangeJournal::kJournalFile));
        EXPECT_EQ(isFile(ChangeJournal::kDamagedFile), damaged);
        if (damaged) {
            // Kept as it was for whoever looks into it; nothing applied.
            EXPECT_EQ(get(ChangeJournal::kDamagedFile), whole.left(cut));
            EXPECT_EQ(get(QStringLiteral("/Second.txt")), "second, old");
            EXPECT_EQ(get(QStringLiteral("/Third.txt")), "third, old");
        } else {
            EXPECT_EQ(get(QStringLiteral("/First.txt")), "first, new");
            EXPECT_EQ(get(QStringLiteral("/Second.txt")), "second, new");
            EXPECT_EQ(get(QStringLiteral("/Third.txt")), "third, new");
        }
    }
}

TEST_F(ChangeJournalTest, ADamagedByteAnywhereInTheDescriptionIsCaught)
{
    const QByteArray whole = ChangeJournal::Bytes(kTestKind, describe(kWrites));
    for (qsizetype at = 0; at < whole.size(); ++at) {
        QByteArray damaged = whole;
        damaged[at] = char(damaged[at] ^ 0x20);
        EXPECT_FALSE(ChangeJournal::Parse(damaged).has_value()) << "byte " << at;
    }
    EXPECT_TRUE(ChangeJournal::Parse(whole).has_value());
}

TEST_F(ChangeJournalTest, TheMarksReadBackInOrderAndATornOneCountsAsNotWritten)
{
    const QByteArray description = describe(kWrites);
    ASSERT_TRUE(ChangeJournal::Begin(program(), kTestKind, given(description)));
    ASSERT_TRUE(ChangeJournal::MarkDone(program().disk(), 1));
    ASSERT_TRUE(ChangeJournal::MarkDone(program().disk(), 2));
    ChangeJournal::Entry entry;
    ASSERT_EQ(ChangeJournal::Read(program().disk(), entry), ChangeJournal::State::Whole);
    EXPECT_EQ(entry.kind, kTestKind);
    EXPECT_EQ(entry.description, description);
    EXPECT_EQ(entry.stepsDone, 2);

    QFile journal(path(ChangeJournal::kJournalFile));
    ASSERT_TRUE(journal.open(QIODevice::Append));
    journal.write("\"Do");
    journal.close();
    ASSERT_EQ(ChangeJournal::Read(program().disk(), entry), ChangeJournal::State::Whole);
    EXPECT_EQ(entry.stepsDone, 2);
}

TEST_F(ChangeJournalTest, AnAbandonedChangeIsTakenBackNotFinishedAndANewOneWaitsForAPendingOne)
{
    ASSERT_TRUE(ChangeJournal::Begin(program(), kTestKind, given(describe(kWrites))));
    ASSERT_TRUE(ChangeJournal::Abandon(program().disk()));
    EXPECT_FALSE(isFile(ChangeJournal::kJournalFile));
    ChangeJournal::Entry entry;
    ASSERT_EQ(ChangeJournal::Read(program().disk(), entry), ChangeJournal::State::Whole);
    EXPECT_TRUE(entry.undo);
    // The pending change is finished first.
    ASSERT_TRUE(ChangeJournal::Begin(program(), kTestKind, given(describe({}))));
    EXPECT_FALSE(isFile(ChangeJournal::kUndoFile));
    EXPECT_FALSE(isFile(QStringLiteral("/First.txt")));
    EXPECT_TRUE(ChangeJournal::End(program().disk()));
}

// Whoever finds a journal it cannot apply says so, at start-up or while the
// program runs, and sets it aside whole: damaged bytes, a kind no repair
// knows, or a description of a real kind that does not read as one.
TEST_F(ChangeJournalTest, AJournalThatCannotBeAppliedIsSaidAndSetAsideWheneverItIsFound)
{
    const struct
    {
        const char* name;
        QByteArray journal;
    } cases[] = {
        {"damaged", ChangeJournal::Bytes(kTestKind, describe(kWrites)).chopped(3)},
        {"unknown kind", ChangeJournal::Bytes(QStringLiteral("NoSuchKind"), "x\r\n")},
        {"booking that does not read", ChangeJournal::Bytes(QStringLiteral("Booking"), "x\r\n")},
        {"team delete out of the year trees",
         ChangeJournal::Bytes(QStringLiteral("TeamDelete"),
                              "1,1,0\r\n\"/../elsewhere\",\"/2026/Team#1\",#FALSE#\r\n")},
    };
    for (const auto& c : cases) {
        for (const bool atStartUp : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (atStartUp ? " at start-up" : " while running"));
            QFile::remove(path(ChangeJournal::kDamagedFile));
            put(ChangeJournal::kJournalFile, c.journal);
            dialogs().expectMessage(MsgResult::OK, QStringLiteral("PendingChange.damaged"));
            if (atStartUp) {
                VorlanMasterModule::FinishPendingChange(program());
            } else {
                // The change that found it goes ahead.
                EXPECT_TRUE(ChangeJournal::Begin(program(), kTestKind, given(describe({}))));
                EXPECT_TRUE(ChangeJournal::End(program().disk()));
            }
            checkScriptUsed();
            EXPECT_FALSE(isFile(ChangeJournal::kJournalFile));
            EXPECT_EQ(get(ChangeJournal::kDamagedFile), c.journal);
        }
    }
}

// While a change is left pending, start-up's purges leave its files alone: a
// pending booking or removal tells its steps done by Meetings.txt's length,
// which a purge of one past meeting would fake.
TEST_F(ChangeJournalTest, StartUpPurgesNothingAPendingChangeStillGuards)
{
    SlipRecord past;
    past.EventType = QStringLiteral("Meeting");
    past.SlipNo = QStringLiteral("SA5-1");
    past.EventDate = QStringLiteral("1/5/2020");
    past.Team = QStringLiteral("1");
    const QByteArray meetings = past.toBytes();
    put(QStringLiteral("/Meetings.txt"), meetings);
    // A step that cannot be done now: a folder stands where its file goes.
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("/First.txt/inside"))));
    put(ChangeJournal::kJournalFile, ChangeJournal::Bytes(kTestKind, describe(kWrites)));

    dialogs().expectMessage(MsgResult::OK, QStringLiteral("could not be completed"));
    VorlanMasterModule::FinishPendingChange(program());
    DarivadiradUniqueRoutines::PurgeOldSchedules(program());
    checkScriptUsed();
    EXPECT_TRUE(isFile(ChangeJournal::kJournalFile));
    EXPECT_EQ(get(QStringLiteral("/Meetings.txt")), meetings);

    // Once the change is finished, the purge goes ahead.
    ASSERT_TRUE(QDir(path(QStringLiteral("/First.txt"))).removeRecursively());
    VorlanMasterModule::FinishPendingChange(program());
    DarivadiradUniqueRoutines::PurgeOldSchedules(program());
    EXPECT_FALSE(isFile(ChangeJournal::kJournalFile));
    EXPECT_EQ(get(QStringLiteral("/Meetings.txt")), QByteArray());
}

// A change is measured only once the pending one is finished: the describer
// runs after the pending change's steps are on the disk, never before.
TEST_F(ChangeJournalTest, ANewChangeLooksAtTheFilesOnlyOnceThePendingOneIsFinished)
{
    put(QStringLiteral("/First.txt"), "first, old");
    put(ChangeJournal::kJournalFile, ChangeJournal::Bytes(kTestKind, describe(kWrites)));
    QByteArray seen;
    ASSERT_TRUE(ChangeJournal::Begin(program(), kTestKind, [&] {
        seen = get(QStringLiteral("/First.txt"));
        return std::optional<QByteArray>(describe({}));
    }));
    EXPECT_EQ(seen, "first, new");
    // A describer that refuses writes no journal.
    ASSERT_TRUE(ChangeJournal::End(program().disk()));
    EXPECT_FALSE(ChangeJournal::Begin(program(), kTestKind, [] { return std::nullopt; }));
    EXPECT_FALSE(isFile(ChangeJournal::kJournalFile));
}

// A change the disk keeps refusing a step of waits under a name of its own,
// its marks in its own journal; later changes of other files go ahead, one
// of a file it still has to write is refused with a word, and it is
// finished once the file can be written.
TEST_F(ChangeJournalTest, AChangeThatCannotBeFinishedHoldsBackOnlyWhatItStillWrites)
{
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("/Second.txt/inside"))));
    put(ChangeJournal::kJournalFile, ChangeJournal::Bytes(kGuardedKind, describe(kWrites)));
    const auto begin = [&](const char* file) {
        return ChangeJournal::Begin(
            program(), kGuardedKind,
            given(describe({{QString::fromLatin1(file), QStringLiteral("later")}})));
    };

    ASSERT_TRUE(begin("/Other.txt"));
    EXPECT_TRUE(ChangeJournal::End(program().disk()));
    ChangeJournal::Entry waiting;
    ASSERT_TRUE(isFile(ChangeJournal::WaitingFile(1, false)));
    waiting = *ChangeJournal::Parse(get(ChangeJournal::WaitingFile(1, false)));
    EXPECT_EQ(waiting.stepsDone, 1);
    EXPECT_EQ(get(QStringLiteral("/First.txt")), "first, new");
    // The step it did is no longer its own.
    ASSERT_TRUE(begin("/first.TXT"));
    EXPECT_TRUE(ChangeJournal::End(program().disk()));

    for (const char* file : {"/Second.txt", "/THIRD.txt"}) {
        SCOPED_TRACE(file);
        dialogs().expectMessage(MsgResult::OK, QStringLiteral("could not be completed"));
        EXPECT_FALSE(begin(file));
        checkScriptUsed();
        EXPECT_FALSE(isFile(ChangeJournal::kJournalFile));
    }
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("could not be completed"));
    EXPECT_FALSE(ChangeJournal::Settle(program(), {false, {QStringLiteral("/Third.txt")}, {}}));
    EXPECT_TRUE(ChangeJournal::Settle(program(), {false, {QStringLiteral("/Fourth.txt")}, {}}));
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("could not be completed"));
    VorlanMasterModule::FinishPendingChange(program());
    checkScriptUsed();

    ASSERT_TRUE(QDir(path(QStringLiteral("/Second.txt"))).removeRecursively());
    ASSERT_TRUE(begin("/Fourth.txt"));
    EXPECT_TRUE(ChangeJournal::End(program().disk()));
    EXPECT_EQ(get(QStringLiteral("/Second.txt")), "second, new");
    EXPECT_EQ(get(QStringLiteral("/Third.txt")), "third, new");
    EXPECT_FALSE(ChangeJournal::Pending(program().disk()));
}

} // namespace

// Journals written before keep their meaning: the checksum is the CRC-32 of
// zip files at every length and alignment, not only its eight-byte steps.
TEST(ChangeJournalChecksum, IsTheZipCrc32AtEveryLengthAndAlignment)
{
    EXPECT_EQ(ChangeJournal::Checksum(QByteArrayView()), 0u);
    EXPECT_EQ(ChangeJournal::Checksum(QByteArrayView("123456789")), 0xCBF43926u);
    EXPECT_EQ(
        ChangeJournal::Checksum(QByteArrayView("The quick brown fox jumps over the lazy dog")),
        0x414FA339u);
    // Against the plain byte-at-a-time form.
    const auto plain = [](QByteArrayView bytes) {
        quint32 crc = 0xFFFFFFFFu;
        for (const char byte : bytes) {
            crc ^= quint8(byte);
            for (int k = 0; k < 8; ++k)
                crc = (crc & 1) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
        }
        return crc ^ 0xFFFFFFFFu;
    };
    QByteArray bytes;
    for (int i = 0; i < 300; ++i)
        bytes.append(char((i * 37 + 11) & 0xFF));
    for (qsizetype start = 0; start < 8; ++start)
        for (qsizetype length = 0; start + length <= bytes.size(); length += 7)
            EXPECT_EQ(ChangeJournal::Checksum(QByteArrayView(bytes).sliced(start, length)),
                      plain(QByteArrayView(bytes).sliced(start, length)))
                << start << " " << length;
}
