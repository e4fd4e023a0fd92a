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

#include <algorithm>

namespace ChangeJournal {

namespace {

// Plain characters, not objects: a journal may be built while another file's
// statics are initialised (a table of test cases).
constexpr char kChange[] = "Change";
constexpr char kDoneMark[] = "\"Done\",";

QHash<QString, Kind>& registry()
{
    static QHash<QString, Kind> kinds = ChangeKinds::All();
    return kinds;
}

// Where a change's journal lies: the journal of the change under way (slot
// 0) or a waiting one, each as written and as given up.
struct Slot
{
    QString journal;
    QString undo;
};

Slot slot(int n)
{
    if (n == 0)
        return {kJournalFile, kUndoFile};
    return {WaitingFile(n, false), WaitingFile(n, true)};
}

// The journal MarkDone appends to: the change under way's, or a waiting
// one's while its repair runs.
QString& marked()
{
    static QString journal = kJournalFile;
    return journal;
}

QByteArray mark(int step)
{
    return QByteArray(kDoneMark) + QByteArray::number(step) + "\r\n";
}

// Kept for whoever looks into it, under a name nothing reads at start-up,
// so it is reported once.
void setAside(CommonDiskRoutines& disk, const QString& name)
{
    disk.KillFile(kDamagedFile);
    disk.ReplaceFile(name, kDamagedFile);
}

State readSlot(CommonDiskRoutines& disk, const Slot& where, Entry& entry, QString& name)
{
    for (const bool undo : {true, false}) {
        name = undo ? where.undo : where.journal;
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

bool slotTaken(CommonDiskRoutines& disk, const Slot& where)
{
    return disk.FileIsPresent(where.journal) || disk.FileIsPresent(where.undo);
}

Finished finishSlot(Program& program, const Slot& where)
{
    CommonDiskRoutines& disk = program.disk();
    Entry entry;
    QString name;
    switch (readSlot(disk, where, entry, name)) {
    case State::None:
        return Finished::Nothing;
    case State::Damaged:
        setAside(disk, name);
        return Finished::SetAside;
    case State::Whole:
        break;
    }
    const auto kind = registry().constFind(entry.kind);
    // Left in place, a journal no repair can apply would stop every later
    // change: it is kept aside for whoever looks into it.
    Outcome outcome = Outcome::Contrary;
    if (kind != registry().constEnd()) {
        // A repair marks the steps it does in its own journal; one taking
        // a change back marks none.
        marked() = where.journal;
        outcome = kind->finish(program, entry);
        marked() = kJournalFile;
    }
    switch (outcome) {
    case Outcome::Left:
        return Finished::Left;
    case Outcome::Contrary:
        setAside(disk, name);
        return Finished::SetAside;
    case Outcome::Done:
        break;
    }
    return disk.KillFile(name) ? Finished::Done : Finished::Left;
}

Guarded guardOf(const Entry& entry)
{
    const auto kind = registry().constFind(entry.kind);
    if (kind == registry().constEnd() || !kind->guards)
        return Guarded::Everything();
    return kind->guards(entry);
}

// Whether a change left pending still guards some of `touches`.
bool guardsAny(CommonDiskRoutines& disk, const Guarded& touches)
{
    for (int n = 0; n <= kMaxWaiting; ++n) {
        Entry entry;
        QString name;
        switch (readSlot(disk, slot(n), entry, name)) {
        case State::None:
            continue;
        case State::Damaged:
            return true;
        case State::Whole:
            if (guardOf(entry).overlaps(touches))
                return true;
        }
    }
    return false;
}

// The change under way, if one is left, waits under a name of its own so a
// new change can write its journal. A rename needs no room on a full disk.
bool setWaiting(CommonDiskRoutines& disk)
{
    const Slot active = slot(0);
    const bool undo = disk.FileIsPresent(active.undo);
    if (!undo && !disk.FileIsPresent(active.journal))
        return true;
    for (int n = 1; n <= kMaxWaiting; ++n) {
        if (!slotTaken(disk, slot(n)))
            return disk.ReplaceFile(undo ? active.undo : active.journal, WaitingFile(n, undo));
    }
    return false;
}

// Finishes what is pending; a journal set aside is said at once, one that
// cannot be finished only if it holds back the change at hand (makeRoom).
void finishPending(Program& program)
{
    if (FinishPending(program) == Finished::SetAside)
        Tell(program, Finished::SetAside, false);
}

// Whether a change touching `touches` may go ahead of what is still pending:
// nothing pending guards any of it, and the change under way, if one is
// left, waits under a name of its own. Otherwise it is said.
bool makeRoom(Program& program, const Guarded& touches)
{
    CommonDiskRoutines& disk = program.disk();
    if (!Pending(disk))
        return true;
    if (guardsAny(disk, touches) || !setWaiting(disk)) {
        Tell(program, Finished::Left, false);
        return false;
    }
    return true;
}

bool sameFile(const QString& a, const QString& b)
{
    const auto bare = [](const QString& name) {
        return name.startsWith(u'/') || name.startsWith(u'\\') ? QStringView(name).mid(1)
                                                               : QStringView(name);
    };
    return bare(a).compare(bare(b), Qt::CaseInsensitive) == 0;
}

} // namespace

QString WaitingFile(int n, bool undo)
{
    return QStringLiteral("/PendingChange %1.%2").arg(n).arg(undo ? u"undo" : u"txt");
}

bool Guarded::overlaps(const Guarded& other) const
{
    if (everything || other.everything)
        return true;
    for (const QString& file : files) {
        for (const QString& theirs : other.files) {
            if (sameFile(file, theirs))
                return true;
        }
    }
    for (const TeamDay& day : days) {
        if (other.days.contains(day))
            return true;
    }
    return false;
}

void RegisterKind(const QString& kind, Finisher finisher, Guard guard)
{
    QHash<QString, Kind>& kinds = registry();
    if (!kinds.contains(kind))
        kinds.insert(kind, Kind{std::move(finisher), std::move(guard)});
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
    QString name;
    return readSlot(disk, slot(0), entry, name);
}

bool Pending(CommonDiskRoutines& disk)
{
    for (int n = 0; n <= kMaxWaiting; ++n) {
        if (slotTaken(disk, slot(n)))
            return true;
    }
    return false;
}

bool Settle(Program& program, const Guarded& touches)
{
    CommonDiskRoutines& disk = program.disk();
    if (!Pending(disk))
        return true;
    finishPending(program);
    return makeRoom(program, touches);
}

bool Begin(Program& program, const QString& kind, const Describer& describe)
{
    CommonDiskRoutines& disk = program.disk();
    // The new change is measured only once the pending one is finished: its
    // finish may move the very records and lengths the new change notes.
    if (Pending(disk))
        finishPending(program);
    const std::optional<QByteArray> description = describe();
    if (!description)
        return false;
    Entry entry;
    entry.kind = kind;
    entry.description = *description;
    if (!makeRoom(program, guardOf(entry)))
        return false;
    return disk.RewriteKeepingBackup(kJournalFile, Bytes(kind, *description));
}

quint32 Checksum(QByteArrayView bytes)
{
    return Crc32::of(bytes);
}

bool MarkDone(CommonDiskRoutines& disk, int step)
{
    const QString path = disk.Resolve(marked());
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
    Finished gravest = Finished::Nothing;
    for (int n = 0; n <= kMaxWaiting; ++n) {
        const Finished finished = finishSlot(program, slot(n));
        gravest = std::max(gravest, finished);
    }
    return gravest;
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
                QStringLiteral(" could not be completed.\nIt is tried again at each change and "
                               "at each start. Until then nothing more is changed on the days "
                               "and in the files it changes; other changes go ahead.\nIf the "
                               "disk is full, make room on it; if it reports errors, copy the "
                               "program folder to a sound disk. Then start the program again."),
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
