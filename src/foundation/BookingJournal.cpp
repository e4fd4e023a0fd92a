#include "foundation/BookingJournal.h"

#include "foundation/Program.h"
#include "foundation/RecordFile.h"
#include "foundation/SlipFiles.h"
#include "foundation/SlipRecord.h"
#include "foundation/TextForms.h"
#include "foundation/WrittenLineWriter.h"

#include <QFile>

namespace BookingJournal {

using namespace DarivadiradUniqueRoutines;

namespace {

const QString kBooking = QStringLiteral("Booking");

void writeDay(WrittenLineWriter& writer, const std::optional<Day>& day)
{
    writer.text(day ? TextForms::shortDate(day->date) : QString())
        .text(day ? day->team : QString())
        .endLine();
    for (int i = 0; i < 12; ++i)
        writer.text(day ? day->slots[size_t(i)] : QString());
    writer.endLine();
}

std::optional<Day> readDay(WrittenLineReader& reader)
{
    Day day;
    day.date = TextForms::parseShortDate(reader.readText());
    day.team = reader.readText();
    for (QString& slot : day.slots)
        slot = reader.readText();
    if (!day.date.isValid() || TeamNumber(day.team) < 1)
        return std::nullopt;
    return day;
}

QByteArray journalBytes(const Booking& b)
{
    WrittenLineWriter writer;
    writer.text(kBooking).text(b.file).text(QString::fromLatin1(b.record.toHex())).endLine();
    writeDay(writer, b.day);
    writer.text(b.replacedFile)
        .text(QString::fromLatin1(b.replaced.toHex()))
        .integer(b.replacedNo)
        .endLine();
    writeDay(writer, b.replacedDay);
    return writer.bytes();
}

std::optional<Booking> readJournal(Program& program)
{
    const std::optional<QByteArray> bytes = program.disk().ReadFile(kJournalFile);
    if (!bytes)
        return std::nullopt;
    WrittenLineReader reader(*bytes);
    if (reader.readText() != kBooking)
        return std::nullopt;
    Booking b;
    b.file = reader.readText();
    b.record = QByteArray::fromHex(reader.readText().toLatin1());
    const std::optional<Day> day = readDay(reader);
    b.replacedFile = reader.readText();
    b.replaced = QByteArray::fromHex(reader.readText().toLatin1());
    b.replacedNo = reader.readInteger(0);
    b.replacedDay = readDay(reader);
    if (b.file.isEmpty() || b.record.size() != SlipRecord::Length || !day)
        return std::nullopt;
    b.day = *day;
    return b;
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

// The place of the record in the file: at `hint` when it is still there,
// else the first equal one; 0 when the file does not hold it.
qint64 findRecord(const QByteArray& content, const QByteArray& record, qint64 hint)
{
    const int length = SlipRecord::Length;
    const qint64 count = RecordFile::countFor(content.size(), length);
    auto at = [&](qint64 n) {
        QByteArray r = content.mid((n - 1) * length, length);
        return r.append(QByteArray(length - r.size(), ' '));
    };
    if (hint >= 1 && hint <= count && at(hint) == record)
        return hint;
    for (qint64 n = 1; n <= count; ++n) {
        if (at(n) == record)
            return n;
    }
    return 0;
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

// The changes after the new record is stored: the replaced record goes,
// then its hours on its own day.
bool finish(Program& program, const Booking& b)
{
    if (!b.replaced.isEmpty() && !RemoveRecord(program, b.replacedFile, b.replaced, b.replacedNo))
        return false;
    return !b.replacedDay || freeHours(program, *b.replacedDay);
}

bool removeJournal(Program& program)
{
    return program.disk().KillFile(kJournalFile);
}

} // namespace

bool RemoveRecord(Program& program, const QString& file, const QByteArray& record,
                  qint64 recordNo)
{
    CommonDiskRoutines& disk = program.disk();
    if (!disk.FileExists(file))
        return true;
    const std::optional<QByteArray> content = disk.ReadFile(file);
    if (!content)
        return false;
    const qint64 target = findRecord(*content, record, recordNo);
    if (target == 0)
        return true;
    // The last stored slip takes its file with it: the menu offers the
    // stored slips while the file is there.
    if (file == kUnscheduledSlipsFile && RecordFile::countFor(content->size(), SlipRecord::Length) == 1)
        return disk.DeleteFileAndBackup(file);
    return disk.CompactRecordFile(file, SlipRecord::Length,
                                  [target](qint64 n, const QByteArray&) { return n != target; });
}

Result Store(Program& program, const Booking& booking)
{
    FinishPendingBooking(program);
    if (!program.disk().RewriteFile(kJournalFile, journalBytes(booking)))
        return Result::NothingStored;
    if (!saveDay(program, booking.day)) {
        removeJournal(program);
        return Result::NothingStored;
    }
    if (!program.disk().AppendRecord(booking.file, SlipRecord::Length, booking.record)) {
        Day before = booking.day;
        before.slots = booking.dayBefore;
        // Once the day is as it was, the journal must go: start-up would
        // otherwise finish a booking the user was told did not happen.
        const bool putBack = saveDay(program, before);
        removeJournal(program);
        return putBack ? Result::RecordNotStored : Result::RecordNotStoredDayKept;
    }
    if (!finish(program, booking))
        return Result::ReplacedNotRemoved;
    removeJournal(program);
    return Result::Stored;
}

qint64 FindRecord(const QByteArray& content, const QByteArray& record, qint64 hint)
{
    return findRecord(content, record, hint);
}

bool HoldsRecord(Program& program, const QString& file, const QByteArray& record)
{
    if (!program.disk().FileExists(file))
        return false;
    const std::optional<QByteArray> content = program.disk().ReadFile(file);
    return content && findRecord(*content, record, 0) > 0;
}

void FinishPendingBooking(Program& program)
{
    if (!program.disk().FileIsPresent(kJournalFile))
        return;
    const std::optional<Booking> booking = readJournal(program);
    // A journal this program did not write is left alone.
    if (!booking)
        return;
    const bool stored = HoldsRecord(program, booking->file, booking->record);
    if (!stored && !dayWritten(program, booking->day)) {
        // The crash came before the day was written: nothing was booked.
        removeJournal(program);
        return;
    }
    if (!stored &&
        !program.disk().AppendRecord(booking->file, SlipRecord::Length, booking->record))
        return;
    if (finish(program, *booking))
        removeJournal(program);
}

} // namespace BookingJournal
