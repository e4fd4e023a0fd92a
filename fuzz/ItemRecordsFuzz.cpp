// The records of the item and service files (Services.txt, the item lists,
// CustomItems.txt, InvoiceItems.txt) and of TelCall.txt. The first byte picks
// the kind.
#include "RecordFuzz.h"
#include "foundation/ItemRecords.h"
#include "foundation/TelCallRecord.h"

namespace {

template <class R> void check(const QByteArray& input)
{
    fuzz::checkRecord(
        input, R::kLength, [](const QByteArray& bytes) { return R::fromBytes(bytes); },
        [](const R& record) { return record.toBytes(); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray input = fuzz::bytesOf(data + 1, size - 1);
    switch (data[0] % 5) {
    case 0:
        check<ServiceRecord>(input);
        break;
    case 1:
        check<ItemRecord>(input);
        break;
    case 2:
        check<CustomItemRecord>(input);
        break;
    case 3:
        check<InvoiceItemRecord>(input);
        break;
    default:
        check<TelCallRecord>(input);
        break;
    }
    return 0;
}
