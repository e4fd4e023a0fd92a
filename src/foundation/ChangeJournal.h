#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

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
// Each mark is pushed to the disk as it is written: after a power cut the
// marks still say how far the change got, give or take the one step in
// flight, which the repair checks by its own facts.
//
// A change the program gives up while it runs (a failed write it has undone
// as far as it could) renames its journal to kUndoFile, which needs no room
// on a full disk; start-up then takes back what is left of it instead of
// finishing it.
//
// A change that cannot be finished now (a file the disk keeps refusing) does
// not stop the office: a later change that touches none of its files and
// days goes ahead, its own journal written once the one left is renamed to
// a waiting journal (kWaitingFiles), which every later change and every
// start tries to finish again. A change that touches what one left still
// guards is refused.
//
// The repair of each kind lives with the code that makes the change, and
// ChangeKinds.cpp lists them all; start-up (VorlanMasterModule) calls
// FinishPending before anything reads the files, and every later change
// begins through Begin, which finishes a pending one first. WriteOrder.md
// lists every kind with its steps.
namespace ChangeJournal {

inline const QString kJournalFile = QStringLiteral("/PendingChange.txt");
inline const QString kUndoFile = QStringLiteral("/PendingChange.undo");
inline const QString kDamagedFile = QStringLiteral("/PendingChange.damaged");
// The journals of changes left pending while later ones went ahead: "/PendingChange <n>.txt"
// and "/PendingChange <n>.undo", n from 1 to kMaxWaiting.
inline constexpr int kMaxWaiting = 4;
QString WaitingFile(int n, bool undo);

struct Entry
{
    QString kind;
    QByteArray description;
    int stepsDone = 0; // the marks found, in order
    bool undo = false; // read from kUndoFile: take the change back
};

// What a kind's repair made of its journal.
enum class Outcome
{
    Done,     // finished or taken back: the journal may go
    Left,     // a step failed (a full or failing disk): tried again later
    Contrary, // the description does not read as the kind's, or the files
              // contradict it: it can never be applied as it stands
};

// Finishes (or, for an undo, takes back) the change of an entry, marking the
// steps it does.
using Finisher = std::function<Outcome(Program&, const Entry&)>;

// A team's day file, by its date and team number.
struct TeamDay
{
    QDate date;
    int team = 0;
    friend bool operator==(const TeamDay&, const TeamDay&) = default;
};

// What a change still has to write: the program folder's files ("/Slips.txt")
// and the team days, or everything (the team folders themselves).
struct Guarded
{
    bool everything = false;
    QStringList files;
    QList<TeamDay> days;

    static Guarded Everything() { return {true, {}, {}}; }
    bool overlaps(const Guarded& other) const;
};

// What the change of an entry writes from its last marked step on (all of it
// for an undo, which takes back what was done); Everything for a description
// that does not read as the kind's.
using Guard = std::function<Guarded(const Entry&)>;

struct Kind
{
    Finisher finish;
    Guard guards; // empty: everything
};

// The repair of every kind the program makes is listed in one place
// (ChangeKinds.cpp), so any process knows each kind whether or not it ran
// start-up. A test adds a kind of its own here; the first registration of a
// kind stands. A kind with no guard guards everything.
void RegisterKind(const QString& kind, Finisher finisher, Guard guard = {});

// Describes the change about to begin from the files as they are now; nullopt
// refuses it (the describer keeps the reason), and nothing is written.
using Describer = std::function<std::optional<QByteArray>()>;

// The one way into a change. A change left pending is finished first (and
// said when it is set aside); only then does `describe` take the facts of the
// new change (lengths, offsets, checksums), which the pending change's finish
// may have moved. A change still pending after that is set waiting when the
// new change touches none of what it guards; otherwise it is said, nothing
// is written and the answer is false. Then the journal is written whole.
// False when nothing of the new change was begun.
bool Begin(Program& program, const QString& kind, const Describer& describe);

// The first half of Begin, for a writer of a file some change guards that
// needs no journal of its own (a record written in place, the team list):
// a change left pending is finished first and said as Begin says it. False
// while one still guards what `touches` names: then nothing may be written.
bool Settle(Program& program, const Guarded& touches = Guarded::Everything());

// The step numbered `step` (from 1, in order) is done: its mark is written
// and pushed to the disk before the answer, so the marks are how far the
// change got, power cut or not. False when the mark could not be stored: the
// change then stops as it would on a failed step (the journal as it is stays
// for the repair, which checks the step in flight by its own facts).
bool MarkDone(CommonDiskRoutines& disk, int step);
// The change is complete: the journal goes.
bool End(CommonDiskRoutines& disk);
// The change is given up: its journal becomes the undo journal, so start-up
// takes back what is left. False when even the rename failed.
bool Abandon(CommonDiskRoutines& disk);
// True while a journal (pending, given up or waiting) is there: the files it
// guards are the change's until it is finished.
bool Pending(CommonDiskRoutines& disk);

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

// From the mildest to the gravest: FinishPending answers the gravest.
enum class Finished
{
    Nothing,  // no journal
    Done,     // the change was finished or taken back; the journal is gone
    Left,     // a step failed: the journal stays for the next try
    SetAside, // damaged, of a kind this program does not make, or contrary to
              // the files: renamed to kDamagedFile and not applied
};
// Finishes or takes back the change each journal names, the waiting ones
// included; the answer is the gravest of what became of them (SetAside, then
// Left, then Done). Start-up calls it before anything reads the files; Begin
// and Settle through it.
Finished FinishPending(Program& program);

// Tells the user what became of a pending change that was not finished
// (Left or SetAside); nothing for the others. `atStartUp`: found when the
// program started, else by a change while it runs.
void Tell(Program& program, Finished finished, bool atStartUp);

} // namespace ChangeJournal
