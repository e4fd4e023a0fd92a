#pragma once

#include "foundation/Program.h"
#include "support/ScriptedDialogs.h"

#include <QDateTime>
#include <QString>

#include <memory>

// The fakes a program in a test runs on: the clock at `now`, scripted dialogs
// (`dialogs` is set to them), a recording printer beside the folder, layouts
// in memory, a fake desktop, a single instance and timers fired by hand.
PlatformServices fakeServices(const QString& folder, const QDateTime& now,
                              ScriptedDialogs*& dialogs);

// The program started anew on a folder, as after a crash or a power cut: its
// own shared state, windows and fakes (the clock at `now`, scripted dialogs,
// no menu), with the real start-up's repairs and InitApplication run on the folder.
struct StartedAgain
{
    std::unique_ptr<Program> program;
    ScriptedDialogs* dialogs = nullptr;
};
StartedAgain startAgain(const QString& folder, const QDateTime& now);

// The folder as it is at this moment, copied whole to `to` (made anew): what
// a crash at this moment would leave behind.
bool copyFolder(const QString& from, const QString& to);
