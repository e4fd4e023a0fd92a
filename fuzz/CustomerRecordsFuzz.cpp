// The records of the three parallel customer files: CustomerData.txt,
// ContractInfo.txt (whose values the contract program owns) and CycleInfo.txt.
// The first byte picks the file.
#include "RecordFuzz.h"
#include "foundation/CustomerRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::checkPickedRecord<CustomerRecord, ContractRecord, CycleRecord>(data, size);
}
