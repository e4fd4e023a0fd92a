// The records of the item and service files (Services.txt, the item lists,
// CustomItems.txt, InvoiceItems.txt) and of TelCall.txt. The first byte picks
// the kind.
#include "RecordFuzz.h"
#include "foundation/ItemRecords.h"
#include "foundation/TelCallRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::checkPickedRecord<ServiceRecord, ItemRecord, CustomItemRecord, InvoiceItemRecord,
                                   TelCallRecord>(data, size);
}
