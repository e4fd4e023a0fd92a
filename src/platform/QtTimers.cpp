/*
 * Each create call returns a new, separate QtTimer owned by the caller.
 */
#include "platform/QtTimers.h"

#include "platform/QtTimer.h"

std::unique_ptr<Timer> QtTimers::create()
{
    return std::make_unique<QtTimer>();
}
