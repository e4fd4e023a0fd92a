#include "foundation/RecordBlocks.h"

#include <QFile>

#include <algorithm>
#include <cstring>
#include <memory>

namespace RecordBlocks {

namespace {

// About a quarter of a megabyte: large enough that the system calls cost
// nothing beside the copying, small enough to stay in the processor's cache
// while the records are looked at.
constexpr qsizetype kBlockBytes = 256 * 1024;

struct Buffer
{
    std::unique_ptr<char[]> bytes;
    qsizetype size = 0;
    bool inUse = false;
};

} // namespace

bool Read(const QString& path, int length, const BlockReader& take, QByteArray* tail)
{
    if (tail)
        tail->clear();
    if (length <= 0)
        return false;
    QFile file(path);
    // Unbuffered: the blocks go straight into the buffer, not through a
    // second one.
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;

    thread_local Buffer shared;
    // A reader given a block may read another file: it gets a buffer of its
    // own for as long as it does.
    Buffer own;
    Buffer& buffer = shared.inUse ? own : shared;
    const qsizetype wanted = std::max<qsizetype>(kBlockBytes / length, 1) * length;
    if (buffer.size < wanted) {
        buffer.bytes.reset(new char[size_t(wanted)]);
        buffer.size = wanted;
    }
    struct Hold
    {
        Buffer& buffer;
        explicit Hold(Buffer& b) : buffer(b) { buffer.inUse = true; }
        ~Hold() { buffer.inUse = false; }
    } hold(buffer);

    const qsizetype capacity = (buffer.size / length) * length;
    char* const bytes = buffer.bytes.get();
    qsizetype held = 0; // bytes of a record begun in the last read
    for (;;) {
        const qint64 got = file.read(bytes + held, capacity - held);
        if (got < 0)
            return false;
        if (got == 0)
            break;
        held += qsizetype(got);
        const qsizetype whole = held / length;
        if (whole > 0 && !take(bytes, whole))
            return true;
        const qsizetype used = whole * length;
        held -= used;
        if (held > 0)
            std::memmove(bytes, bytes + used, size_t(held));
    }
    if (tail && held > 0)
        *tail = QByteArray(bytes, held);
    return true;
}

} // namespace RecordBlocks
