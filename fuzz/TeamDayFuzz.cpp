// A team-day file (twelve quoted slot texts) as a damaged disk or another
// program may leave it: always twelve slots, none holding a line break, and a
// day read and written once is written the same way ever after.
#include "RecordFuzz.h"
#include "foundation/TeamDayStore.h"

using namespace DarivadiradUniqueRoutines;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const DaySlots slots = DayScheduleFromBytes(fuzz::bytesOf(data, size));
    for (const QString& slot : slots) {
        if (slot.isEmpty() || slot.contains(u'\r') || slot.contains(u'\n'))
            std::abort();
    }
    const QByteArray once = DayScheduleBytes(DayScheduleFromBytes(DayScheduleBytes(slots)));
    if (DayScheduleBytes(DayScheduleFromBytes(once)) != once)
        std::abort();
    return 0;
}
