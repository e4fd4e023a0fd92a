#include "foundation/SlipRemoval.h"

#include "foundation/ChangeJournal.h"
#include "foundation/Program.h"
#include "foundation/RecordAppend.h"
#include "foundation/RecordFile.h"
#include "foundation/SlipFiles.h"
#include "foundation/SlipRecord.h"
#include "foundation/SlotOwnership.h"
#include "foundation/TeamDayStore.h"
#include "foundation/TextForms.h"
#include "foundation/WrittenLineReader.h"
#include "foundation/WrittenLineWriter.h"

#include <optional>

namespace SlipRemoval {

using namespace DarivadiradUniqueRoutines;

namespace {

const QString kDelete = QStringLiteral("Delete");
const QString kComplete = QStringLiteral("Complete");

// The steps of a removal, marked in the journal as each is done.
enum Step
{
    RecordRemoved = 1,
    HoursFreed,
    CopyStored,
};

// The request with what tells each step done or not by the bytes: the slip
// file's length before the record left it, and where the completion copy
// goes in CompletedSlips.txt.
struct Journalled
{
    Request request;
    qint64 fileLength = 0;
    qint64 copyAt = 0;
};

QByteArray description(const Journalled& j)
{
    const Request& r = j.request;
    return WrittenLineWriter()
        .text(r.completed ? kComplete : kDelete)
        .text(SlipFileName(r.file))
        .text(QString::fromLatin1(r.record.toHex()))
        .integer(r.recordNo)
        .integer(j.fileLength)
        .integer(j.copyAt)
        .endLine()
        .bytes();
}

std::optional<Journalled> parse(const QByteArray& bytes)
{
    WrittenLineReader reader(bytes);
    const QString kind = reader.readText();
    const std::optional<SlipFile> file = SlipFileNamed(reader.readText());
    Journalled j;
    Request& r = j.request;
    r.record = QByteArray::fromHex(reader.readText().toLatin1());
    r.recordNo = reader.readInteger(0);
    j.fileLength = reader.readInteger(-1);
    j.copyAt = reader.readInteger(-1);
    r.completed = kind == kComplete;
    if ((kind != kDelete && !r.completed) || r.record.size() != SlipRecord::kLength ||
        j.fileLength < 0 || j.copyAt < 0 || !file)
        return std::nullopt;
    r.file = *file;
    return j;
}

// The record's own hours of its day set free. Freeing what is free already
// changes nothing, so a repeat after a crash does no harm.
bool freeHours(Program& program, const SlipFile file, const SlipRecord& slip)
{
    const QDate date = TextForms::parseShortDate(slip.EventDate);
    if (!date.isValid() || date < program.clock().today())
        return true;
    DarivadiradVariables& vars = program.vars();
    vars.gWorkDate = date;
    vars.gTeam = slip.Team.trimmed();
    DaySlots slots = LoadTeamDay(program, date, vars.gTeam);
    // The record has left its file: every record still there keeps the
    // hours it owns, a twin of this one included.
    const std::array<bool, 12> owned = SlotOwnership::FreedSlots(program, file, slip, slots);
    bool changed = false;
    for (size_t i = 0; i < 12; ++i) {
        if (owned[i]) {
            slots[i] = kFreeSlot;
            vars.gDaySlots[i + 1] = kFreeSlot;
            changed = true;
        }
    }
    return !changed || SaveTeamDay(program, date, vars.gTeam, slots);
}

// The record leaves its file. The file's length when the journal was
// written tells whether it has gone already; only a file another program
// changed meanwhile is searched.
bool removeRecord(Program& program, const Journalled& j)
{
    const QString& file = SlipFileName(j.request.file);
    if (j.fileLength > 0 && program.disk().FileSize(file) == j.fileLength - SlipRecord::kLength)
        return true;
    return RemoveSlipRecord(program, file, j.request.record, j.request.recordNo);
}

bool mark(Program& program, Step step)
{
    return ChangeJournal::MarkDone(program.disk(), step);
}

// The steps from `done` on; the result says where it stopped.
Result finishFrom(Program& program, const Journalled& j, int done)
{
    const Request& r = j.request;
    if (done < RecordRemoved) {
        if (!removeRecord(program, j))
            return Result::NotRemoved;
        // Removed, but not marked: the journal stays and the repair finds it
        // gone by the file's length.
        if (!mark(program, RecordRemoved))
            return Result::HoursNotFreed;
    }
    const SlipRecord slip = SlipRecord::fromBytes(r.record);
    if (done < HoursFreed && !(freeHours(program, r.file, slip) && mark(program, HoursFreed)))
        return Result::HoursNotFreed;
    if (r.completed && r.file == Slips && done < CopyStored &&
        !RecordAppend::Once(program.disk(), kCompletedSlipsFile, SlipRecord::kLength, j.copyAt,
                            r.record))
        return Result::CopyNotStored;
    return Result::Removed;
}

} // namespace

ChangeJournal::Guarded Guards(const ChangeJournal::Entry& entry)
{
    const std::optional<Journalled> j = parse(entry.description);
    if (!j)
        return ChangeJournal::Guarded::Everything();
    // Never taken back: only the steps after the last mark are still to come.
    const Request& r = j->request;
    const int done = entry.stepsDone;
    ChangeJournal::Guarded guarded;
    if (done < RecordRemoved)
        guarded.files.append(SlipFileName(r.file));
    if (done < HoursFreed) {
        const SlipRecord slip = SlipRecord::fromBytes(r.record);
        guarded.days.append({TextForms::parseShortDate(slip.EventDate), TeamNumber(slip.Team)});
    }
    if (r.completed && r.file == Slips && done < CopyStored)
        guarded.files.append(kCompletedSlipsFile);
    return guarded;
}

ChangeJournal::Outcome Repair(Program& program, const ChangeJournal::Entry& entry)
{
    using ChangeJournal::Outcome;
    const std::optional<Journalled> j = parse(entry.description);
    if (!j)
        return Outcome::Contrary;
    // A removal is never taken back: once its journal is written the user
    // has asked for it, and every step can run again.
    return finishFrom(program, *j, entry.stepsDone) == Result::Removed ? Outcome::Done
                                                                       : Outcome::Left;
}

Result Remove(Program& program, const Request& request)
{
    CommonDiskRoutines& disk = program.disk();
    const QString file = SlipFileName(request.file);
    Journalled j;
    j.request = request;
    // Looked at once a pending change is finished: it may have removed this
    // very record, or moved it and the lengths noted below.
    Result refused = Result::NotRemoved;
    const auto describe = [&]() -> std::optional<QByteArray> {
        // Hours that cannot be read cannot be freed: the record stays, with
        // them, until its day can be read.
        if (SlotOwnership::DayUnreadable(program, SlipRecord::fromBytes(request.record))) {
            refused = Result::DayUnreadable;
            return std::nullopt;
        }
        if (!HoldsSlipRecord(program, file, request.record)) {
            refused = Result::NotFound;
            return std::nullopt;
        }
        j.fileLength = disk.FileSize(file);
        disk.FileExistsOrRestore(kCompletedSlipsFile);
        j.copyAt = RecordAppend::Position(disk.FileSize(kCompletedSlipsFile), SlipRecord::kLength);
        return description(j);
    };
    if (!ChangeJournal::Begin(program, kKind, describe))
        return refused;
    const Result result = finishFrom(program, j, 0);
    // Not removed: nothing changed. Removed: done. Otherwise the journal
    // stays, and the next removal or the next start finishes it.
    if (result == Result::NotRemoved || result == Result::Removed)
        ChangeJournal::End(disk);
    return result;
}

} // namespace SlipRemoval
