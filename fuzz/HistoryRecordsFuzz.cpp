// The records of the two history files the sibling programs append to:
// ServiceHistory.txt and CAHistory.txt. The first byte picks the file.
#include "RecordFuzz.h"
#include "foundation/HistoryRecords.h"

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
    if (data[0] % 2 == 0)
        check<ServiceHistoryRecord>(input);
    else
        check<BillingHistoryRecord>(input);
    return 0;
}
