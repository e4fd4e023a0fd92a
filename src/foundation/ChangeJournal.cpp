#include "foundation/ChangeJournal.h"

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
    static QHash<QString, Finisher> kinds;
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
    // Every change registers its kind before it begins: the registry is
    // written once, and only read after that.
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

bool Begin(Program& program, const QString& kind, const QByteArray& description)
{
    CommonDiskRoutines& disk = program.disk();
    if (disk.FileIsPresent(kJournalFile) || disk.FileIsPresent(kUndoFile))
        FinishPending(program);
    return Begin(disk, kind, description);
}

bool Begin(CommonDiskRoutines& disk, const QString& kind, const QByteArray& description)
{
    if (disk.FileIsPresent(kJournalFile) || disk.FileIsPresent(kUndoFile))
        return false;
    return disk.OverwriteFile(kJournalFile, Bytes(kind, description));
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
        // Written through to the system, which a crash of the program cannot
        // take back; not pushed to the disk: a mark a power cut loses only
        // makes the repair check that step again by its own facts.
        written = file.write(line) == line.size() && file.flush();
        if (written)
            CrashPoints::reached("marked", path);
    }
    if (!written) {
        // A torn mark would keep every later mark from being read.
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
    if (finisher == registry().constEnd()) {
        // Left in place it would stop every later change.
        setAside(disk, entry);
        return Finished::Unknown;
    }
    if (!(*finisher)(program, entry))
        return Finished::Left;
    return disk.KillFile(entry.undo ? kUndoFile : kJournalFile) ? Finished::Done : Finished::Left;
}

} // namespace ChangeJournal
