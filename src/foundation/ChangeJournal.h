#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class CommonDiskRoutines;
class Program;

// Every change that spans files or folders (a booking, a slip taken away, a
// customer added or deleted, a team deleted, an account's history purged)
// goes through one journal, PendingChange.txt, which exists only while the
// change is under way:
//
//   "Change","<kind>",<length of the description>,<its checksum>   CR LF
//   <the description: the kind's own written lines>
//   "Done",1                                                        CR LF
//   "Done",2 ...  one line appended as each step of the change is done
//
// The description is written whole (safe write) before the first step; each
// step is marked as it is done, so a repair knows how far the change got
// instead of guessing it from the files' contents. The checksum makes a
// journal damaged by anything but a crash (a disk error, a copy cut short)
// show as damaged: it is reported once, set aside under kDamagedFile, and
// never half applied. A cut among the marks is a journal as a crash between
// two steps leaves it, and is finished as one: each step can run again.
//
// A change the program gives up while it runs (a failed write it has undone
// as far as it could) renames its journal to kUndoFile, which needs no room
// on a full disk; start-up then takes back what is left of it instead of
// finishing it.
//
// The repair of each kind lives with the code that makes the change;
// start-up (VorlanMasterModule) calls FinishPending once, before anything
// reads the files. WriteOrder.md lists every kind with its steps.
namespace ChangeJournal {

inline const QString kJournalFile = QStringLiteral("/PendingChange.txt");
inline const QString kUndoFile = QStringLiteral("/PendingChange.undo");
inline const QString kDamagedFile = QStringLiteral("/PendingChange.damaged");

struct Entry
{
    QString kind;
    QByteArray description;
    int stepsDone = 0; // the marks found, in order
    bool undo = false; // read from kUndoFile: take the change back
};

// Finishes (or, for an undo, takes back) the change of an entry, marking the
// steps it does; true when the change is complete and the journal may go.
using Finisher = std::function<bool(Program&, const Entry&)>;

// The repair of a kind; the first registration of a kind stands, so it may
// be made before each change. A journal of a kind nobody registered
// (another version's) is set aside as a damaged one is.
void RegisterKind(const QString& kind, Finisher finisher);

// Starts a change: a change left pending is finished first (false when it
// cannot be, and nothing is written); then the journal is written whole.
// False when it could not be: nothing has changed.
bool Begin(Program& program, const QString& kind, const QByteArray& description);
// The same where no Program is at hand: while a change is pending nothing
// is written and the answer is false.
bool Begin(CommonDiskRoutines& disk, const QString& kind, const QByteArray& description);
// The step numbered `step` (from 1, in order) is done. False when the mark
// could not be stored: the change then stops as it would on a failed step
// (the journal as it is stays for the repair, which finds the step by its
// own check).
bool MarkDone(CommonDiskRoutines& disk, int step);
// The change is complete: the journal goes.
bool End(CommonDiskRoutines& disk);
// The change is given up: its journal becomes the undo journal, so start-up
// takes back what is left. False when even the rename failed.
bool Abandon(CommonDiskRoutines& disk);

enum class State
{
    None,    // no journal
    Whole,   // read into the entry
    Damaged, // a journal is there but does not pass its check
};
State Read(CommonDiskRoutines& disk, Entry& entry);

// The journal's checksum (CRC-32), also for a change that notes what a file
// held when it read it.
quint32 Checksum(QByteArrayView bytes);

// The bytes of a journal, as Begin writes them (for tests and the repair).
QByteArray Bytes(const QString& kind, const QByteArray& description, int stepsDone = 0);
// Parses journal bytes; nullopt when they do not pass the check.
std::optional<Entry> Parse(const QByteArray& bytes);

enum class Finished
{
    Nothing,  // no journal
    Done,     // the change was finished or taken back; the journal is gone
    Left,     // a step failed: the journal stays for the next try
    Unknown,  // a kind no one registered: set aside as well
    SetAside, // damaged: renamed to kDamagedFile and not applied
};
// Start-up: finishes or takes back the change a journal names.
Finished FinishPending(Program& program);

} // namespace ChangeJournal
