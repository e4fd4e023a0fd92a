// The records of the three parallel customer files: CustomerData.txt,
// ContractInfo.txt (whose values the contract program owns) and CycleInfo.txt.
// The first byte picks the file.
#include "RecordFuzz.h"
#include "foundation/CustomerRecords.h"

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
    switch (data[0] % 3) {
    case 0:
        check<CustomerRecord>(input);
        break;
    case 1:
        check<ContractRecord>(input);
        break;
    default:
        check<CycleRecord>(input);
        break;
    }
    return 0;
}
