#include "foundation/ChangeJournal.h"

#include "foundation/ChangeKinds.h"
#include "foundation/CommonDiskRoutines.h"
#include "foundation/CrashPoints.h"
#include "foundation/Crc32.h"
#include "foundation/Program.h"
#include "foundation/SafeFile.h"
#include "foundation/WrittenLineReader.h"
#include "foundation/WrittenLineWriter.h"

#include <QFile>
#include <QHash>

namespace ChangeJournal {

namespace {

// Plain characters, not objects: a journal may be built while another file's
// statics are initialised (a table of test cases).
constexpr char kChange[] = "Change";
constexpr char kDoneMark[] = "\"Done\",";

QHash<QString, Finisher>& registry()
{
    static QHash<QString, Finisher> kinds = ChangeKinds::All();
    return kinds;
}

QByteArray mark(int step)
{
    return QByteArray(kDoneMark) + QByteArray::number(step) + "\r\n";
}

// Kept for whoever looks into it, under a name nothing reads at start-up,
// so it is reported once.
void setAside(CommonDiskRoutines& disk, const Entry& entry)
{
    disk.KillFile(kDamagedFile);
    disk.ReplaceFile(entry.undo ? kUndoFile : kJournalFile, kDamagedFile);
}

} // namespace

void RegisterKind(const QString& kind, Finisher finisher)
{
    QHash<QString, Finisher>& kinds = registry();
    if (!kinds.contains(kind))
        kinds.insert(kind, std::move(finisher));
}

QByteArray Bytes(const QString& kind, const QByteArray& description, int stepsDone)
{
    // The checksum covers the kind as well: a journal whose first line was
    // damaged into another kind's name must not be applied as that kind.
    const QByteArray header = WrittenLineWriter()
                                  .text(QString::fromLatin1(kChange))
                                  .text(kind)
                                  .integer(description.size())
                                  .integer(Crc32::of(kind.toLatin1() + description))
                                  .endLine()
                                  .bytes();
    QByteArray bytes = header + description;
    for (int step = 1; step <= stepsDone; ++step)
        bytes += mark(step);
    return bytes;
}

std::optional<Entry> Parse(const QByteArray& bytes)
{
    const qsizetype headerEnd = bytes.indexOf("\r\n");
    if (headerEnd < 0)
        return std::nullopt;
    WrittenLineReader header(bytes.left(headerEnd));
    const QString change = header.readText();
    Entry entry;
    entry.kind = header.readText();
    const qint64 length = header.readInteger(-1);
    const qint64 check = header.readInteger(-1);
    const qsizetype start = headerEnd + 2;
    if (change != QLatin1String(kChange) || entry.kind.isEmpty() || length < 0 || check < 0 ||
        start + length > bytes.size())
        return std::nullopt;
    entry.description = bytes.mid(start, length);
    if (Crc32::of(entry.kind.toLatin1() + entry.description) != quint32(check))
        return std::nullopt;
    // The marks: whole lines, numbered in order. What follows the last whole
    // one (a mark a crash cut) counts as not written.
    qsizetype at = start + length;
    while (at < bytes.size()) {
        const QByteArray expected = mark(entry.stepsDone + 1);
        if (bytes.mid(at, expected.size()) != expected)
            break;
        ++entry.stepsDone;
        at += expected.size();
    }
    return entry;
}

State Read(CommonDiskRoutines& disk, Entry& entry)
{
    for (const bool undo : {true, false}) {
        const QString name = undo ? kUndoFile : kJournalFile;
        if (!disk.FileIsPresent(name))
            continue;
        entry = Entry();
        entry.undo = undo;
        const std::optional<QByteArray> bytes = disk.ReadFile(name);
        const std::optional<Entry> parsed = bytes ? Parse(*bytes) : std::nullopt;
        if (!parsed)
            return State::Damaged;
        entry = *parsed;
        entry.undo = undo;
        return State::Whole;
    }
    return State::None;
}

bool Pending(CommonDiskRoutines& disk)
{
    return disk.FileIsPresent(kJournalFile) || disk.FileIsPresent(kUndoFile);
}

bool Settle(Program& program)
{
    if (!Pending(program.disk()))
        return true;
    const Finished finished = FinishPending(program);
    Tell(program, finished, false);
    return finished != Finished::Left;
}

bool Begin(Program& program, const QString& kind, const Describer& describe)
{
    // The new change is measured only once the pending one is finished: its
    // finish may move the very records and lengths the new change notes.
    if (!Settle(program))
        return false;
    const std::optional<QByteArray> description = describe();
    if (!description || Pending(program.disk()))
        return false;
    return program.disk().OverwriteFile(kJournalFile, Bytes(kind, *description));
}

quint32 Checksum(QByteArrayView bytes)
{
    return Crc32::of(bytes);
}

bool MarkDone(CommonDiskRoutines& disk, int step)
{
    const QString path = disk.Resolve(kJournalFile);
    QFile file(path);
    if (!QFile::exists(path) || !file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const qint64 before = file.size();
    const QByteArray line = mark(step);
    bool written = false;
    if (const int error = CrashPoints::failure("mark step", path)) {
        // A full disk may take part of the line.
        if (error == ENOSPC)
            file.write(line.left(line.size() / 2));
    } else {
        written = file.write(line) == line.size() && file.flush();
        if (written) {
            CrashPoints::reached("mark written", path);
            // Pushed before the next step begins: a power cut then loses at
            // most this mark, never one behind a later step that reached the
            // disk, and the repair checks only the step in flight by its
            // facts.
            written = SafeFile::syncToDisk(file);
        }
    }
    if (!written) {
        // A torn mark would keep every later mark from being read; an unpushed
        // one is taken back, since the step stops the change as failed.
        file.resize(before);
        file.flush();
    }
    return written;
}

bool End(CommonDiskRoutines& disk)
{
    return disk.KillFile(kJournalFile);
}

bool Abandon(CommonDiskRoutines& disk)
{
    if (!disk.FileIsPresent(kJournalFile))
        return true;
    return disk.KillFile(kUndoFile) && disk.ReplaceFile(kJournalFile, kUndoFile);
}

Finished FinishPending(Program& program)
{
    CommonDiskRoutines& disk = program.disk();
    Entry entry;
    switch (Read(disk, entry)) {
    case State::None:
        return Finished::Nothing;
    case State::Damaged:
        setAside(disk, entry);
        return Finished::SetAside;
    case State::Whole:
        break;
    }
    const auto finisher = registry().constFind(entry.kind);
    // Left in place, a journal no repair can apply would stop every later
    // change: it is kept aside for whoever looks into it.
    const Outcome outcome =
        finisher == registry().constEnd() ? Outcome::Contrary : (*finisher)(program, entry);
    switch (outcome) {
    case Outcome::Left:
        return Finished::Left;
    case Outcome::Contrary:
        setAside(disk, entry);
        return Finished::SetAside;
    case Outcome::Done:
        break;
    }
    return disk.KillFile(entry.undo ? kUndoFile : kJournalFile) ? Finished::Done : Finished::Left;
}

void Tell(Program& program, Finished finished, bool atStartUp)
{
    const QString title = QStringLiteral("Unfinished Change");
    const QString when = atStartUp ? QStringLiteral("when the program stopped")
                                   : QStringLiteral("when a write failed");
    switch (finished) {
    case Finished::Nothing:
    case Finished::Done:
        return;
    case Finished::Left:
        program.dialogs().MsgBox(
            QStringLiteral("A change of your files that was under way ") + when +
                QStringLiteral(" could not be completed.\nNothing more is changed; it is tried "
                               "again at the next change and at the next start.\nIf the disk is "
                               "full, make room on it, then start the program again."),
            MsgButtons::OK, MsgIcon::Exclamation, title);
        return;
    case Finished::SetAside:
        program.dialogs().MsgBox(
            QStringLiteral("A change of your files was under way ") + when +
                QStringLiteral(", but its record (PendingChange.txt) is damaged, not of this "
                               "program, or does not match your files.\nNothing more of it was "
                               "applied; the record was kept as PendingChange.damaged.\nCheck "
                               "the last Booking, Slip, Customer or Assignment you changed."),
            MsgButtons::OK, MsgIcon::Exclamation, title);
        return;
    }
}

} // namespace ChangeJournal
