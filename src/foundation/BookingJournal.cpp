#include "foundation/BookingJournal.h"

#include "foundation/ChangeJournal.h"
#include "foundation/Program.h"
#include "foundation/RecordAppend.h"
#include "foundation/SlipFiles.h"
#include "foundation/SlipRecord.h"
#include "foundation/TextForms.h"
#include "foundation/WrittenLineWriter.h"

#include <QFile>

namespace BookingJournal {

using namespace DarivadiradUniqueRoutines;

namespace {

// The steps of a booking, marked in the journal as each is done.
enum Step
{
    DayWritten = 1,
    RecordAppended,
    ReplacedRemoved,
    ReplacedDayFreed,
};

// What the journal holds beside the booking itself: where the record goes
// and how long the replaced record's file is before it leaves, so a repair
// finds each step done or not by the exact bytes, never by a record that
// merely looks the same (a slip rescheduled to its own hour is byte for byte
// the record it replaces).
struct Journalled
{
    Booking booking;
    qint64 appendAt = 0;
    qint64 replacedFileLength = 0;
};

void writeSlots(WrittenLineWriter& writer, const DaySlots& slots)
{
    for (const QString& slot : slots)
        writer.text(slot);
    writer.endLine();
}

void writeDay(WrittenLineWriter& writer, const std::optional<Day>& day)
{
    writer.text(day ? TextForms::shortDate(day->date) : QString())
        .text(day ? day->team : QString())
        .endLine();
    DaySlots slots;
    if (day)
        slots = day->slots;
    writeSlots(writer, slots);
}

void readSlots(WrittenLineReader& reader, DaySlots& slots)
{
    for (QString& slot : slots)
        slot = reader.readText();
}

std::optional<Day> readDay(WrittenLineReader& reader)
{
    Day day;
    day.date = TextForms::parseShortDate(reader.readText());
    day.team = reader.readText();
    readSlots(reader, day.slots);
    if (!day.date.isValid() || TeamNumber(day.team) < 1)
        return std::nullopt;
    return day;
}

QByteArray description(const Journalled& j)
{
    const Booking& b = j.booking;
    WrittenLineWriter writer;
    writer.text(b.file).text(QString::fromLatin1(b.record.toHex())).integer(j.appendAt).endLine();
    writeDay(writer, b.day);
    writeSlots(writer, b.dayBefore);
    writer.text(b.replacedFile)
        .text(QString::fromLatin1(b.replaced.toHex()))
        .integer(b.replacedNo)
        .integer(j.replacedFileLength)
        .endLine();
    writeDay(writer, b.replacedDay);
    return writer.bytes();
}

// The files a booking writes records to or takes one from: nothing a journal
// names may reach another file.
bool isSlipFile(const QString& name)
{
    return name == kSlipsFile || name == kMeetingsFile || name == kUnscheduledSlipsFile;
}

std::optional<Journalled> parse(const QByteArray& bytes)
{
    WrittenLineReader reader(bytes);
    Journalled j;
    Booking& b = j.booking;
    b.file = reader.readText();
    b.record = QByteArray::fromHex(reader.readText().toLatin1());
    j.appendAt = reader.readInteger(-1);
    const std::optional<Day> day = readDay(reader);
    readSlots(reader, b.dayBefore);
    b.replacedFile = reader.readText();
    b.replaced = QByteArray::fromHex(reader.readText().toLatin1());
    b.replacedNo = reader.readInteger(0);
    j.replacedFileLength = reader.readInteger(-1);
    b.replacedDay = readDay(reader);
    if (!isSlipFile(b.file) || b.record.size() != SlipRecord::kLength || !day || j.appendAt < 0 ||
        (!b.replaced.isEmpty() &&
         (b.replaced.size() != SlipRecord::kLength || !isSlipFile(b.replacedFile))))
        return std::nullopt;
    b.day = *day;
    return j;
}

bool saveDay(Program& program, const Day& day)
{
    CheckScheduleYear(program, day.date.year());
    return MakeTeamDayPath(program, day.date, day.team) &&
           WriteDaySchedule(program.vars().gPath, day.slots);
}

// The day file holds exactly what the booking writes there.
bool dayWritten(Program& program, const Day& day)
{
    if (!MakeTeamDayPath(program, day.date, day.team))
        return false;
    QFile file(program.vars().gPath);
    return file.open(QIODevice::ReadOnly) && file.readAll() == DayScheduleBytes(day.slots);
}

bool freeHours(Program& program, const Day& hours)
{
    Day day = hours;
    day.slots = LoadTeamDay(program, hours.date, hours.team);
    bool changed = false;
    for (size_t i = 0; i < 12; ++i) {
        if (!hours.slots[i].isEmpty() && day.slots[i] == hours.slots[i]) {
            day.slots[i] = kFreeSlot;
            changed = true;
        }
    }
    return !changed || saveDay(program, day);
}

// The replaced record leaves its file. Its file's length when the journal
// was written (after the new record, when both share a file) tells whether
// it has gone already; only a file another program changed meanwhile is
// searched.
bool removeReplaced(Program& program, const Journalled& j)
{
    const Booking& b = j.booking;
    const qint64 size = program.disk().FileSize(b.replacedFile);
    if (j.replacedFileLength > 0 && size == j.replacedFileLength - SlipRecord::kLength)
        return true;
    return RemoveSlipRecord(program, b.replacedFile, b.replaced, b.replacedNo);
}

// Marks the step, or says it is not marked: the change stops there.
bool mark(Program& program, Step step)
{
    return ChangeJournal::MarkDone(program.disk(), step);
}

// The steps from `done` on.
bool finishFrom(Program& program, const Journalled& j, int done)
{
    const Booking& b = j.booking;
    if (done < DayWritten && !(saveDay(program, b.day) && mark(program, DayWritten)))
        return false;
    if (done < RecordAppended &&
        !(RecordAppend::Once(program.disk(), b.file, SlipRecord::kLength, j.appendAt, b.record) &&
          mark(program, RecordAppended)))
        return false;
    if (!b.replaced.isEmpty() && done < ReplacedRemoved &&
        !(removeReplaced(program, j) && mark(program, ReplacedRemoved)))
        return false;
    return !b.replacedDay || done >= ReplacedDayFreed || freeHours(program, *b.replacedDay);
}

// What an interrupted or abandoned booking leaves is taken back: the record
// (whole or in part) where it was to go, and the day where it still holds
// exactly the booking's day.
bool takeBack(Program& program, const Journalled& j)
{
    const Booking& b = j.booking;
    if (!RecordAppend::TakeBack(program.disk(), b.file, SlipRecord::kLength, j.appendAt, b.record))
        return false;
    if (!dayWritten(program, b.day))
        return true;
    Day before = b.day;
    before.slots = b.dayBefore;
    return saveDay(program, before);
}

// Whether the record a reschedule replaces has left its file already: the
// file is then a record shorter than the journal noted (on its own file, the
// new record sits just before the end, where the removal moved it).
bool replacedRemoved(Program& program, const Journalled& j)
{
    const Booking& b = j.booking;
    if (b.replaced.isEmpty() || j.replacedFileLength <= 0)
        return false;
    const qint64 size = program.disk().FileSize(b.replacedFile);
    if (size != j.replacedFileLength - SlipRecord::kLength)
        return false;
    if (b.replacedFile != b.file)
        return true;
    QFile file(program.disk().Resolve(b.file));
    return file.open(QIODevice::ReadOnly) && file.seek(size - SlipRecord::kLength) &&
           file.read(SlipRecord::kLength) == b.record;
}

} // namespace

ChangeJournal::Guarded Guards(const ChangeJournal::Entry& entry)
{
    const std::optional<Journalled> j = parse(entry.description);
    if (!j)
        return ChangeJournal::Guarded::Everything();
    const Booking& b = j->booking;
    const auto teamDay = [](const Day& day) {
        return ChangeJournal::TeamDay{day.date, TeamNumber(day.team)};
    };
    // Taken back, or not yet begun: all it names.
    const bool whole = entry.undo || entry.stepsDone < DayWritten;
    ChangeJournal::Guarded guarded;
    if (whole)
        guarded.days.append(teamDay(b.day));
    if (whole || entry.stepsDone < RecordAppended)
        guarded.files.append(b.file);
    if (!b.replaced.isEmpty() && (whole || entry.stepsDone < ReplacedRemoved))
        guarded.files.append(b.replacedFile);
    if (b.replacedDay && (whole || entry.stepsDone < ReplacedDayFreed))
        guarded.days.append(teamDay(*b.replacedDay));
    return guarded;
}

ChangeJournal::Outcome Repair(Program& program, const ChangeJournal::Entry& entry)
{
    using ChangeJournal::Outcome;
    const std::optional<Journalled> j = parse(entry.description);
    if (!j)
        return Outcome::Contrary;
    // Before the day was marked the user was never told of the booking: what
    // may be written of it is taken back. The marks are pushed as they are
    // written, so no later step can have reached the disk without that mark;
    // all the same, a replaced record found gone means the booking was
    // stored, and taking it back then would lose the call.
    const bool stored = replacedRemoved(program, *j);
    if (!stored && (entry.undo || entry.stepsDone < DayWritten))
        return takeBack(program, *j) ? Outcome::Done : Outcome::Left;
    return finishFrom(program, *j,
                      stored ? qMax(entry.stepsDone, int(RecordAppended)) : entry.stepsDone)
               ? Outcome::Done
               : Outcome::Left;
}

Result Store(Program& program, const Booking& booking)
{
    // A slip rescheduled to exactly where it is: nothing to write.
    if (!booking.replaced.isEmpty() && booking.replaced == booking.record &&
        booking.replacedFile == booking.file && booking.day.slots == booking.dayBefore &&
        !booking.replacedDay)
        return Result::Stored;

    CommonDiskRoutines& disk = program.disk();
    Journalled j;
    j.booking = booking;
    // Measured once a pending change is finished, which may have appended to
    // or compacted these very files. What the caller read before that (the
    // day, the record replaced) must still be so, or nothing is written.
    const bool pendingBefore = ChangeJournal::Pending(disk);
    Result refused = Result::NothingStored;
    const auto describe = [&]() -> std::optional<QByteArray> {
        if (!booking.replaced.isEmpty() &&
            !HoldsSlipRecord(program, booking.replacedFile, booking.replaced)) {
            refused = Result::ReplacedGone;
            return std::nullopt;
        }
        if (pendingBefore &&
            LoadTeamDay(program, booking.day.date, booking.day.team) != booking.dayBefore) {
            refused = Result::DayChanged;
            return std::nullopt;
        }
        // A missing file comes back from its copy before its length is taken.
        disk.FileExistsOrRestore(booking.file);
        j.appendAt = RecordAppend::Position(disk.FileSize(booking.file), SlipRecord::kLength);
        if (!booking.replaced.isEmpty()) {
            disk.FileExistsOrRestore(booking.replacedFile);
            j.replacedFileLength = booking.replacedFile == booking.file
                                       ? j.appendAt + SlipRecord::kLength
                                       : disk.FileSize(booking.replacedFile);
        }
        return description(j);
    };
    if (!ChangeJournal::Begin(program, kKind, describe))
        return refused;
    if (!saveDay(program, booking.day)) {
        // The safe write left the day as it was.
        ChangeJournal::End(disk);
        return Result::NothingStored;
    }
    // From here a step that fails takes back what was written, now or, by
    // the abandoned journal, at the next start: the user is told nothing
    // was booked.
    const auto giveUp = [&] {
        if (takeBack(program, j)) {
            ChangeJournal::End(disk);
            return Result::RecordNotStored;
        }
        ChangeJournal::Abandon(disk);
        return Result::RecordNotStoredDayKept;
    };
    if (!mark(program, DayWritten)) {
        const Result given = giveUp();
        return given == Result::RecordNotStored ? Result::NothingStored : given;
    }
    if (!RecordAppend::Once(disk, booking.file, SlipRecord::kLength, j.appendAt, booking.record))
        return giveUp();
    // The booking is stored. A step after it that fails leaves the journal,
    // which the next change or the next start finishes.
    const bool replaces = !booking.replaced.isEmpty() || booking.replacedDay.has_value();
    if (!mark(program, RecordAppended))
        return replaces ? Result::ReplacedNotRemoved : Result::Stored;
    if (!finishFrom(program, j, RecordAppended))
        return Result::ReplacedNotRemoved;
    ChangeJournal::End(disk);
    return Result::Stored;
}

} // namespace BookingJournal
