/*
 * Makes each timer Timers hands out run on the program's event loop.
 */
#pragma once

#include "platform/Timers.h"

class QtTimers final : public Timers
{
public:
    std::unique_ptr<Timer> create() override;
};
