// Files of plain lines (the memo and address files): any bytes read as lines,
// and lines read, written and read again are the same lines.
#include "RecordFuzz.h"
#include "foundation/PlainLines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QStringList lines = PlainLines::read(fuzz::bytesOf(data, size));
    if (PlainLines::read(PlainLines::write(lines)) != lines)
        std::abort();
    return 0;
}
