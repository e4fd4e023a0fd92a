#pragma once

#include "foundation/Program.h"
#include "support/ScriptedDialogs.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <ostream>

// The crash test: an operation done through the program's windows in a child
// process, stopped after each of its write steps in turn (CrashPoints), then
// the program started again on what the child left and the folder checked.
namespace crash {

// A program on a folder, wired to the test fakes at Monday 14 December 2026,
// 10:00; every message box is answered OK or Yes, as a user who reads it and
// goes on. The program's end is recorded, not carried out.
struct RunningProgram
{
    explicit RunningProgram(const QString& folder);
    ~RunningProgram();
    std::unique_ptr<Program> program;
    ScriptedDialogs* dialogs = nullptr;
    bool ended = false;
};

// Lets queued work happen as the event loop would after a handler.
void settle(Program& program);

// An office's folder as it stood this morning: three teams, four customers
// with their contract and cycle records, three service slips booked earlier
// today (SA348-1..3), one booked yesterday, a meeting, a completed slip, and
// the day files of them all; daily slip numbers, the next is SA348-4 (or,
// with continuous numbers, 1234 from SlipNo.txt).
void prepareOffice(const QString& folder, bool continuousNumbers = false);

struct Operation
{
    const char* name;
    const char* owner;
    bool continuousNumbers;
    // Done on a program that has just been started on the prepared folder.
    std::function<void(Program&)> run;
};
const std::vector<Operation>& operations();
inline void PrintTo(const Operation& operation, std::ostream* os)
{
    *os << operation.name;
}
const Operation* findOperation(const QString& name);

// Every window closed and the menu shown: where a user goes from one change
// to the next.
void closeWindows(Program& program);

// What is wrong with the folder of a program started on it (empty: nothing).
QStringList checkInvariants(Program& program);
// Books one more service slip through the board; its number, or empty.
QString bookOnce(Program& program);

} // namespace crash
