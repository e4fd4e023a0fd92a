#include "foundation/TeamDeletion.h"

#include "foundation/ChangeJournal.h"
#include "foundation/CommonDiskRoutines.h"
#include "foundation/ConfigFiles.h"
#include "foundation/Program.h"
#include "foundation/SafeFile.h"
#include "foundation/SlipFiles.h"
#include "foundation/TeamFolders.h"
#include "foundation/TeamSlipRecords.h"
#include "foundation/WrittenLineReader.h"
#include "foundation/WrittenLineWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <optional>
#include <vector>

namespace TeamDeletion {

using TeamFolders::Rename;
using TeamFolders::RenameState;

namespace {

const QString kAssignto = QStringLiteral("/Assignto.txt");

// Every file the change may replace by its copy.
const QStringList& copiedFiles()
{
    using namespace DarivadiradUniqueRoutines;
    static const QStringList files = {kSlipsFile, kMeetingsFile, kUnscheduledSlipsFile,
                                      kCompletedSlipsFile, kAssignto};
    return files;
}

QString copyOf(const QString& file)
{
    return file + kCopySuffix;
}

// A slip file as the delete read it when it made the copy: the copy
// replaces the file only while the file is still so.
struct SeenFile
{
    QString name;
    qint64 size = 0;
    quint32 checksum = 0;
};

struct Journalled
{
    int team = 0;
    std::vector<Rename> renames;
    std::vector<SeenFile> files;
    // Assignto.txt as its copy was made from it (size -1: a journal that did
    // not note it).
    SeenFile assignto{kAssignto, -1, 0};

    // The steps: one per rename, one per slip file, then Assignto.txt.
    int renameSteps() const { return int(renames.size()); }
    int assigntoStep() const { return int(renames.size() + files.size()) + 1; }
};

QByteArray description(const Journalled& j)
{
    WrittenLineWriter writer;
    writer.integer(j.team)
        .integer(qint64(j.renames.size()))
        .integer(qint64(j.files.size()))
        .endLine();
    for (const Rename& rename : j.renames)
        writer.text(rename.from).text(rename.to).flag(rename.aside).endLine();
    for (const SeenFile& file : j.files)
        writer.text(file.name).integer(file.size).integer(file.checksum).endLine();
    writer.text(j.assignto.name).integer(j.assignto.size).integer(j.assignto.checksum).endLine();
    return writer.bytes();
}

// A team folder of a year tree, or one set aside: nothing a journal names
// may reach outside the year trees.
bool isFolderName(const QString& name)
{
    static const QRegularExpression folder(
        QStringLiteral("^/\\d{4}/(Deleted )?Team#\\d+( \\d+)?$"));
    return folder.match(name).hasMatch();
}

std::optional<Journalled> parse(const QByteArray& bytes)
{
    WrittenLineReader reader(bytes);
    Journalled j;
    j.team = int(reader.readInteger(0));
    const qint64 renames = reader.readInteger(-1);
    const qint64 files = reader.readInteger(-1);
    if (j.team < 1 || renames < 0 || files < 0 || files > copiedFiles().size() ||
        renames > bytes.size())
        return std::nullopt;
    for (qint64 i = 0; i < renames; ++i) {
        Rename rename;
        rename.from = reader.readText();
        rename.to = reader.readText();
        rename.aside = reader.readFlag(false);
        if (!isFolderName(rename.from) || !isFolderName(rename.to))
            return std::nullopt;
        j.renames.push_back(rename);
    }
    for (qint64 i = 0; i < files; ++i) {
        SeenFile file;
        file.name = reader.readText();
        file.size = reader.readInteger(-1);
        file.checksum = quint32(reader.readInteger(-1));
        if (!copiedFiles().contains(file.name) || file.name == kAssignto || file.size < 0)
            return std::nullopt;
        j.files.push_back(file);
    }
    // Noted since the setup's own writes were made to wait for a pending
    // delete; an older journal has no such line.
    if (reader.readText() == kAssignto) {
        j.assignto.size = reader.readInteger(-1);
        j.assignto.checksum = quint32(reader.readInteger(-1));
    }
    return j;
}

bool removeCopies(CommonDiskRoutines& disk)
{
    bool removed = true;
    for (const QString& file : copiedFiles())
        removed = disk.KillFile(copyOf(file)) && removed;
    return removed;
}

// An abandoned journal (step 0 here) takes no marks: its steps are found
// done by their facts.
bool mark(CommonDiskRoutines& disk, int step, QString* failure)
{
    if (step == 0 || ChangeJournal::MarkDone(disk, step))
        return true;
    *failure = QStringLiteral("PendingChange.txt could not be written.");
    return false;
}

// How many of the folder renames are done, by the folders themselves. They
// are done in order, so the last one found done tells: each rename moves a
// folder onto the name the one before it freed, which brings back that
// rename's old name, so only the last one done ever looks done by its own
// names.
int renamesDone(const CommonDiskRoutines& disk, const Journalled& j)
{
    for (int i = j.renameSteps(); i > 0; --i) {
        if (TeamFolders::stateOf(disk, j.renames[size_t(i - 1)]) == RenameState::Done)
            return i;
    }
    return 0;
}

bool renameFolder(CommonDiskRoutines& disk, const Rename& rename, QString* failure,
                  bool* contrary = nullptr)
{
    switch (TeamFolders::stateOf(disk, rename)) {
    case RenameState::Done:
        return true;
    case RenameState::NotDone:
        if (disk.RenameFolder(rename.from, rename.to))
            return true;
        break;
    case RenameState::Unknown:
        // Both names there, or neither, where the renames before it are
        // done: somebody else made or moved a folder.
        if (contrary)
            *contrary = true;
        break;
    }
    *failure = QStringLiteral("The folder ") + TeamFolders::shown(rename.from) +
               QStringLiteral(" could not be renamed to ") + TeamFolders::shown(rename.to) +
               QLatin1Char('.');
    return false;
}

// A slip file replaced by its copy, unless the copy is gone: it replaced
// the file already (a rename is done or not, never half). A file another
// program changed since the copy was made gets its numbers from what it
// holds now instead, through the copy, so a stop in between finds the copy
// still there and does the same again.
bool replaceSlipFile(CommonDiskRoutines& disk, const SeenFile& seen, int team, QString* failure)
{
    const QString copy = copyOf(seen.name);
    *failure = QStringLiteral("Could not save ") + seen.name.mid(1) + QLatin1Char('.');
    if (disk.FileIsPresent(copy)) {
        if (disk.FileIsPresent(seen.name)) {
            const std::optional<QByteArray> now = disk.ReadFile(seen.name);
            if (!now)
                return false;
            if ((now->size() != seen.size || ChangeJournal::Checksum(*now) != seen.checksum) &&
                !disk.RewriteKeepingBackup(copy, TeamSlipRecords::renumbered(*now, team)))
                return false;
        }
        if (!disk.ReplaceFile(copy, seen.name))
            return false;
    }
    // The copy in the Backup folder holds the old numbers: put back one day
    // for a lost file it would hand the records to the wrong teams. One that
    // stays is replaced by the exit backup.
    disk.KillFile(CommonDiskRoutines::BackupName(seen.name));
    return true;
}

// Assignto.txt replaced by its copy, checked as the slip files are: a list
// changed since the copy was made (by hand, or by a program that did not wait
// for the delete) loses the deleted team's line from what it holds now.
bool replaceAssignto(CommonDiskRoutines& disk, const Journalled& j, QString* failure)
{
    const QString copy = copyOf(kAssignto);
    *failure = QStringLiteral("Could not save Assignto.txt.");
    if (disk.FileIsPresent(copy)) {
        if (j.assignto.size >= 0 && disk.FileIsPresent(kAssignto)) {
            const std::optional<QByteArray> now = disk.ReadFile(kAssignto);
            if (!now)
                return false;
            if (now->size() != j.assignto.size ||
                ChangeJournal::Checksum(*now) != j.assignto.checksum) {
                QStringList names;
                WrittenLineReader reader(*now);
                while (const std::optional<QString> name = reader.next())
                    names << *name;
                if (j.team <= names.size())
                    names.removeAt(j.team - 1);
                if (!disk.RewriteKeepingBackup(copy, WrittenLineWriter::textLines(names)))
                    return false;
            }
        }
        if (!disk.ReplaceFile(copy, kAssignto))
            return false;
    }
    // With the old list it would give the later teams' folders their old
    // names back.
    disk.KillFile(CommonDiskRoutines::BackupName(kAssignto));
    return true;
}

// The folders set aside go; one that stays is said, and start-up's removal
// of a past year takes it with its year.
QString removeAsides(CommonDiskRoutines& disk, const Journalled& j)
{
    QStringList left;
    for (const Rename& rename : j.renames) {
        if (rename.aside && !TeamFolders::removeAside(disk, rename.to))
            left << TeamFolders::shown(rename.to);
    }
    if (left.isEmpty())
        return {};
    return QStringLiteral("The folder ") + left.join(QStringLiteral(", ")) +
           QStringLiteral(" could not be removed; it holds only the deleted team's old day files "
                          "and may be deleted by hand.");
}

// The steps after the first `done`, each marked unless `marking` is false.
bool finishFrom(CommonDiskRoutines& disk, const Journalled& j, int done, QString* failure,
                QString* leftOver, bool marking = true, bool* contrary = nullptr)
{
    if (done < j.renameSteps())
        done = qMax(done, renamesDone(disk, j));
    int step = 0;
    const auto marked = [&] { return mark(disk, marking ? step : 0, failure); };
    for (const Rename& rename : j.renames) {
        ++step;
        if (step > done && !(renameFolder(disk, rename, failure, contrary) && marked()))
            return false;
    }
    for (const SeenFile& file : j.files) {
        ++step;
        if (step > done && !(replaceSlipFile(disk, file, j.team, failure) && marked()))
            return false;
    }
    ++step;
    if (step > done && !(replaceAssignto(disk, j, failure) && marked()))
        return false;
    *leftOver = removeAsides(disk, j);
    return true;
}

// The folder renames undone, the last first: the `done` first ones, and the
// next one when it took place but was not marked. Each is looked at by its
// names, so a take-back stopped part-way is taken up where it stopped.
bool takeBack(CommonDiskRoutines& disk, const Journalled& j, int done)
{
    const int upTo = qMax(qMin(done, j.renameSteps()), renamesDone(disk, j));
    for (int i = upTo - 1; i >= 0; --i) {
        const Rename& rename = j.renames[size_t(i)];
        switch (TeamFolders::stateOf(disk, rename)) {
        case RenameState::Done:
            if (!disk.RenameFolder(rename.to, rename.from))
                return false;
            break;
        case RenameState::NotDone:
            break;
        case RenameState::Unknown:
            return false;
        }
    }
    // No slip file or Assignto.txt was replaced yet: their copies go.
    return removeCopies(disk);
}

} // namespace

ChangeJournal::Outcome Repair(Program& program, const ChangeJournal::Entry& entry)
{
    using ChangeJournal::Outcome;
    const std::optional<Journalled> j = parse(entry.description);
    if (!j)
        return Outcome::Contrary;
    CommonDiskRoutines& disk = program.disk();
    // Only a change given up among its folder renames is taken back; once a
    // slip file has its new numbers it can only be finished.
    if (entry.undo && entry.stepsDone <= j->renameSteps())
        return takeBack(disk, *j, entry.stepsDone) ? Outcome::Done : Outcome::Left;
    QString failure, leftOver;
    bool contrary = false;
    if (!finishFrom(disk, *j, entry.stepsDone, &failure, &leftOver, !entry.undo, &contrary))
        return contrary ? Outcome::Contrary : Outcome::Left;
    // Finished while the program runs (before another change), the lists
    // in memory follow the file.
    DarivadiradUniqueRoutines::LoadAssignments(program);
    DarivadiradUniqueRoutines::FillAssignmentLists(program);
    return Outcome::Done;
}

ChangeJournal::Guarded TeamList()
{
    return {false, {kAssignto}, {}};
}

bool RemoveLeftCopies(CommonDiskRoutines& disk)
{
    if (ChangeJournal::Pending(disk))
        return true;
    return removeCopies(disk);
}

void RemoveSetAsideFolders(CommonDiskRoutines& disk)
{
    // While a delete is under way its folders set aside are its journal's;
    // beside a damaged journal, what they hold is the user's to look at.
    if (ChangeJournal::Pending(disk) || disk.FileIsPresent(ChangeJournal::kDamagedFile))
        return;
    static const QRegularExpression year(QStringLiteral("^\\d{4}$"));
    static const QRegularExpression setAside(QStringLiteral("^Deleted Team#\\d+( \\d+)?$"),
                                             QRegularExpression::CaseInsensitiveOption);
    const QDir root(disk.programFolder());
    for (const QString& tree : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (!year.match(tree).hasMatch())
            continue;
        for (const QString& folder :
             QDir(root.filePath(tree))
                 .entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
            if (setAside.match(folder).hasMatch())
                TeamFolders::removeAside(disk, u'/' + tree + u'/' + folder);
        }
    }
}

Result Delete(Program& program, const QStringList& years, int team, const QStringList& names,
              const TeamSlipRecords& records)
{
    CommonDiskRoutines& disk = program.disk();
    Result result;
    Journalled j;
    j.team = team;
    std::optional<std::vector<Rename>> renames =
        TeamFolders::planDeletion(disk, years, team, int(names.size()), &result.failure);
    if (!renames)
        return result;
    j.renames = std::move(*renames);

    const auto notSaved = [&](const QString& file) {
        removeCopies(disk);
        result.outcome = Outcome::NotSaved;
        result.failure = file;
        return result;
    };
    // Its copy can only be renamed over a file.
    if (const QFileInfo assignto(disk.Resolve(kAssignto)); assignto.exists() && !assignto.isFile())
        return notSaved(kAssignto.mid(1));

    // What needs room on the disk, before anything changes.
    const auto describe = [&]() -> std::optional<QByteArray> {
        removeCopies(disk);
        for (const TeamSlipRecords::File& file : records.files()) {
            if (!disk.RewriteKeepingBackup(copyOf(file.name), file.after)) {
                result.failure = file.name.mid(1);
                return std::nullopt;
            }
            j.files.push_back(
                {file.name, file.before.size(), ChangeJournal::Checksum(file.before)});
        }
        const std::optional<QByteArray> before =
            disk.FileIsPresent(kAssignto) ? disk.ReadFile(kAssignto) : QByteArray();
        QStringList after = names;
        after.removeAt(team - 1);
        if (!before ||
            !disk.RewriteKeepingBackup(copyOf(kAssignto), WrittenLineWriter::textLines(after))) {
            result.failure = kAssignto.mid(1);
            return std::nullopt;
        }
        j.assignto.size = before->size();
        j.assignto.checksum = ChangeJournal::Checksum(*before);
        // The copies' names reach the disk before the journal that relies
        // on them: after a power cut a journal never names a copy that is
        // not there.
        if (!SafeFile::syncFolder(disk.programFolder()))
            return std::nullopt;
        return description(j);
    };
    if (!ChangeJournal::Begin(program, kKind, describe)) {
        const QString failed =
            result.failure.isEmpty() ? ChangeJournal::kJournalFile.mid(1) : result.failure;
        return notSaved(failed);
    }

    // The folders: a failure takes back the renames done, at once, or by the
    // abandoned journal at the next start.
    for (int i = 0; i < j.renameSteps(); ++i) {
        if (renameFolder(disk, j.renames[size_t(i)], &result.failure) &&
            mark(disk, i + 1, &result.failure))
            continue;
        if (ChangeJournal::Abandon(disk) &&
            ChangeJournal::FinishPending(program) == ChangeJournal::Finished::Done) {
            result.outcome = Outcome::NotDeleted;
            return result;
        }
        result.outcome = Outcome::Unfinished;
        return result;
    }
    // From here on the change only goes forward.
    if (!finishFrom(disk, j, j.renameSteps(), &result.failure, &result.leftOver)) {
        result.outcome = Outcome::Unfinished;
        return result;
    }
    ChangeJournal::End(disk);
    result.outcome = Outcome::Deleted;
    return result;
}

} // namespace TeamDeletion
