#pragma once

// The test for a copy of the program already running on the same program
// folder.
class SingleInstance
{
public:
    virtual ~SingleInstance() = default;
    // True when this process now holds the program; false when another does.
    virtual bool acquire() = 0;
};
