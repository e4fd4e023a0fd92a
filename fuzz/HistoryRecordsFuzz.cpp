// The records of the two history files the sibling programs append to:
// ServiceHistory.txt and CAHistory.txt. The first byte picks the file.
#include "RecordFuzz.h"
#include "foundation/HistoryRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::checkPickedRecord<ServiceHistoryRecord, BillingHistoryRecord>(data, size);
}
