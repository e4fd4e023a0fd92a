#pragma once

#include "foundation/Program.h"
#include "support/ScriptedDialogs.h"

#include <QDateTime>
#include <QString>

#include <memory>

// The program started anew on a folder, as after a crash or a power cut: its
// own shared state, windows and fakes (the clock at `now`, scripted dialogs,
// no menu), with the real start-up's InitApplication run on the folder.
struct StartedAgain
{
    std::unique_ptr<Program> program;
    ScriptedDialogs* dialogs = nullptr;
};
StartedAgain startAgain(const QString& folder, const QDateTime& now);

// The folder as it is at this moment, copied whole to `to` (made anew): what
// a crash at this moment would leave behind.
bool copyFolder(const QString& from, const QString& to);
