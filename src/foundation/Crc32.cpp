#include "foundation/Crc32.h"

#include <array>

namespace {

using Tables = std::array<std::array<quint32, 256>, 8>;

// Eight tables, eight bytes a step: the customer delete checks each customer
// file whole, and a byte a step took most of its time.
const Tables& tables()
{
    static const Tables t = [] {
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
    for (; left >= 8; left -= 8, at += 8) {
        const quint32 low = crc ^ (quint32(at[0]) | quint32(at[1]) << 8 | quint32(at[2]) << 16 |
                                   quint32(at[3]) << 24);
        crc = t[7][low & 0xFF] ^ t[6][(low >> 8) & 0xFF] ^ t[5][(low >> 16) & 0xFF] ^
              t[4][low >> 24] ^ t[3][at[4]] ^ t[2][at[5]] ^ t[1][at[6]] ^ t[0][at[7]];
    }
    for (; left > 0; --left, ++at)
        crc = t[0][(crc ^ *at) & 0xFF] ^ (crc >> 8);
    m_crc = crc;
}
