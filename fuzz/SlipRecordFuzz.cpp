// A slip record of Slips.txt, Meetings.txt, CompletedSlips.txt or
// UnscheduledSlips.txt, as a damaged file or a sibling program may hold it.
#include "RecordFuzz.h"
#include "foundation/SlipRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::checkRecordOf<SlipRecord>(fuzz::bytesOf(data, size));
    return 0;
}
