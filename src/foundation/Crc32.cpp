/*
 * Computes the zip CRC-32 sixteen bytes per step with table lookups. m_crc holds the running,
 * inverted remainder between calls, so blocks can be added in any number of calls in file order.
 */
#include "foundation/Crc32.h"

#include <array>

namespace {

using Tables = std::array<std::array<quint32, 256>, 16>;

// Sixteen tables, sixteen bytes a step: the customer delete checks each
// customer file whole, and a byte a step took most of its time.
const Tables& tables()
{
    static const Tables t = [] {
        // Table 0 is the plain byte table; table k gives a byte's effect after k more zero bytes
        // follow it.
        Tables made{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            made[0][i] = c;
        }
        for (quint32 i = 0; i < 256; ++i)
            for (size_t k = 1; k < made.size(); ++k)
                made[k][i] = (made[k - 1][i] >> 8) ^ made[0][made[k - 1][i] & 0xFF];
        return made;
    }();
    return t;
}

} // namespace

void Crc32::add(QByteArrayView bytes)
{
    const Tables& t = tables();
    quint32 crc = m_crc;
    const auto* at = reinterpret_cast<const quint8*>(bytes.data());
    qsizetype left = bytes.size();
    const auto word = [](const quint8* bytes) {
        return quint32(bytes[0]) | quint32(bytes[1]) << 8 | quint32(bytes[2]) << 16 |
               quint32(bytes[3]) << 24;
    };
    // Words are read little-endian, so the first byte of the block sits in low's lowest byte and
    // needs table 15.
    for (; left >= 16; left -= 16, at += 16) {
        const quint32 low = crc ^ word(at);
        const quint32 b = word(at + 4);
        const quint32 c = word(at + 8);
        const quint32 d = word(at + 12);
        crc = t[15][low & 0xFF] ^ t[14][(low >> 8) & 0xFF] ^ t[13][(low >> 16) & 0xFF] ^
              t[12][low >> 24] ^ t[11][b & 0xFF] ^ t[10][(b >> 8) & 0xFF] ^ t[9][(b >> 16) & 0xFF] ^
              t[8][b >> 24] ^ t[7][c & 0xFF] ^ t[6][(c >> 8) & 0xFF] ^ t[5][(c >> 16) & 0xFF] ^
              t[4][c >> 24] ^ t[3][d & 0xFF] ^ t[2][(d >> 8) & 0xFF] ^ t[1][(d >> 16) & 0xFF] ^
              t[0][d >> 24];
    }
    // Fewer than sixteen bytes left, including a short input, go one byte at a time through table
    // 0.
    for (; left > 0; --left, ++at)
        crc = t[0][(crc ^ *at) & 0xFF] ^ (crc >> 8);
    m_crc = crc;
}
