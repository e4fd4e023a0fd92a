#include "foundation/SlipRemoval.h"

#include "foundation/BookingJournal.h"
#include "foundation/Program.h"
#include "foundation/RecordFile.h"
#include "foundation/SlipFiles.h"
#include "foundation/SlipRecord.h"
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

const QString& fileName(SlotOwnership::SlipFile file)
{
    return file == SlotOwnership::Meetings ? kMeetingsFile : kSlipsFile;
}

QByteArray journalBytes(const Request& r)
{
    return WrittenLineWriter()
        .text(r.completed ? kComplete : kDelete)
        .text(fileName(r.file))
        .text(QString::fromLatin1(r.record.toHex()))
        .integer(r.recordNo)
        .endLine()
        .bytes();
}

std::optional<Request> readJournal(Program& program)
{
    const std::optional<QByteArray> bytes = program.disk().ReadFile(kJournalFile);
    if (!bytes)
        return std::nullopt;
    WrittenLineReader reader(*bytes);
    const QString kind = reader.readText();
    const QString file = reader.readText();
    Request r;
    r.record = QByteArray::fromHex(reader.readText().toLatin1());
    r.recordNo = reader.readInteger(0);
    r.completed = kind == kComplete;
    if ((kind != kDelete && !r.completed) || r.record.size() != SlipRecord::Length)
        return std::nullopt;
    if (file == kSlipsFile)
        r.file = SlotOwnership::Slips;
    else if (file == kMeetingsFile)
        r.file = SlotOwnership::Meetings;
    else
        return std::nullopt;
    return r;
}

bool removeJournal(Program& program)
{
    return program.disk().KillFile(kJournalFile);
}

// The record's own hours of its day set free. Freeing what is free already
// changes nothing, so a repeat after a crash does no harm.
bool freeHours(Program& program, const SlotOwnership::SlipFile file, const SlipRecord& slip)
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

// The completion copy, stored once: a repeat finds it already last in the
// file (nothing else writes CompletedSlips.txt in between).
bool storeCopy(Program& program, const QByteArray& record)
{
    CommonDiskRoutines& disk = program.disk();
    if (disk.FileExists(kCompletedSlipsFile)) {
        const std::optional<QByteArray> content = disk.ReadFile(kCompletedSlipsFile);
        if (!content)
            return false;
        const qint64 count = RecordFile::countFor(content->size(), SlipRecord::Length);
        if (count > 0 && content->mid((count - 1) * SlipRecord::Length) == record)
            return true;
    }
    return disk.AppendRecord(kCompletedSlipsFile, SlipRecord::Length, record);
}

// Everything after the record left its file.
Result finish(Program& program, const Request& r)
{
    const SlipRecord slip = SlipRecord::decode(r.record);
    if (!freeHours(program, r.file, slip))
        return Result::HoursNotFreed;
    if (r.completed && r.file == SlotOwnership::Slips && !storeCopy(program, r.record))
        return Result::CopyNotStored;
    removeJournal(program);
    return Result::Removed;
}

} // namespace

Result Remove(Program& program, const Request& request)
{
    // Hours that cannot be read cannot be freed: the record stays, with
    // them, until its day can be read.
    if (SlotOwnership::DayUnreadable(program, SlipRecord::decode(request.record)))
        return Result::DayUnreadable;
    FinishPendingRemoval(program);
    if (!BookingJournal::HoldsRecord(program, fileName(request.file), request.record))
        return Result::NotFound;
    if (!program.disk().RewriteFile(kJournalFile, journalBytes(request)))
        return Result::NotRemoved;
    if (!BookingJournal::RemoveRecord(program, fileName(request.file), request.record,
                                      request.recordNo)) {
        removeJournal(program);
        return Result::NotRemoved;
    }
    return finish(program, request);
}

void FinishPendingRemoval(Program& program)
{
    if (!program.disk().FileIsPresent(kJournalFile))
        return;
    const std::optional<Request> request = readJournal(program);
    // A journal this program did not write is left alone.
    if (!request)
        return;
    // The record leaves its file first, should the crash have come before.
    if (!BookingJournal::RemoveRecord(program, fileName(request->file), request->record,
                                      request->recordNo))
        return;
    finish(program, *request);
}

} // namespace SlipRemoval
