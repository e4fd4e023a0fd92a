#pragma once

#include "foundation/ChangeJournal.h"

#include <QHash>
#include <QString>

// Every kind of change the program journals, with its repair and what a
// pending one still guards: the one list,
// read by the journal the first time it looks a kind up, so a process finds
// each kind known whatever it ran before.
namespace ChangeKinds {

QHash<QString, ChangeJournal::Kind> All();

} // namespace ChangeKinds
