#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// One libFuzzer entry point of fuzz/<Name>Fuzz.cpp, as compiled into the
// ordinary tests, with the folder of its seed corpus.
struct FuzzTarget
{
    const char* name;
    const char* corpusFolder;
    int (*testOneInput)(const uint8_t* data, size_t size);
};

// Every fuzz target of the source tree (generated at configure time).
const std::vector<FuzzTarget>& fuzzTargets();
