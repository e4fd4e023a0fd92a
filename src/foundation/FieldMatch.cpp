#include "foundation/FieldMatch.h"

#include "foundation/Cp1252.h"
#include "foundation/RecordLayout.h"

#include <array>

namespace {

// The upper case of every byte of the code page, taken from QString::toUpper
// itself so that the byte comparison cannot drift from the QString one. A
// byte whose upper case is one character folds to the first byte of that
// same upper case (a and A to A, š and Š to Š, µ to itself: its upper case,
// the Greek capital Mu, is no byte of the code page). A byte whose upper
// case is longer (ß becomes SS) cannot be compared byte for byte.
struct UpperCaseTable
{
    std::array<char16_t, 256> upper{};
    std::array<unsigned char, 256> fold{};
    std::array<bool, 256> expands{};
    // The characters of the longer upper cases.
    QString expanded;

    UpperCaseTable()
    {
        for (int byte = 0; byte < 256; ++byte) {
            const QString up =
                QString(Cp1252::decodeByte(static_cast<unsigned char>(byte))).toUpper();
            expands[byte] = up.size() != 1;
            upper[byte] = expands[byte] ? 0 : up.at(0).unicode();
            if (expands[byte])
                expanded += up;
        }
        for (int byte = 0; byte < 256; ++byte) {
            fold[byte] = static_cast<unsigned char>(byte);
            if (expands[byte])
                continue;
            for (int first = 0; first < byte; ++first) {
                if (!expands[first] && upper[first] == upper[byte]) {
                    fold[byte] = static_cast<unsigned char>(first);
                    break;
                }
            }
        }
    }

    // The folded byte whose upper case is the character, or -1.
    int byteFor(char16_t character) const
    {
        for (int byte = 0; byte < 256; ++byte) {
            if (!expands[byte] && upper[byte] == character)
                return fold[byte];
        }
        return -1;
    }
};

const UpperCaseTable& upperCaseTable()
{
    static const UpperCaseTable table;
    return table;
}

} // namespace

UpperCaseFieldMatch::UpperCaseFieldMatch(const QString& text)
    : m_text(text), m_fold(upperCaseTable().fold.data()), m_expands(upperCaseTable().expands.data())
{
    const UpperCaseTable& table = upperCaseTable();
    m_byBytes = true;
    m_folded.reserve(text.size());
    for (const QChar character : text) {
        const int byte = table.byteFor(character.unicode());
        if (byte < 0) {
            m_byBytes = false;
            m_folded.clear();
            return;
        }
        m_folded.append(static_cast<char>(byte));
        // Only a text holding a character of a longer upper case (an S for
        // the SS of ß) may be found across one; any other is found byte for
        // byte or not at all.
        m_expansions = m_expansions || table.expanded.contains(character);
    }
    // A text that neither begins nor ends with padding is found in a field
    // only between its padding, so the field need not be trimmed first.
    m_trim = !m_folded.isEmpty() &&
             (isFieldPadding(m_folded.front()) || isFieldPadding(m_folded.back()));

    // How far the search may move on when the byte under the text's last
    // character is a given one: to where that byte would meet its last
    // place in the rest of the text, or past it when it has none there.
    const qsizetype length = m_folded.size();
    for (int byte = 0; byte < 256; ++byte) {
        m_shift[byte] = length;
        for (qsizetype i = 0; i + 1 < length; ++i) {
            if (static_cast<unsigned char>(m_folded[i]) == m_fold[byte])
                m_shift[byte] = length - 1 - i;
        }
    }
}

bool UpperCaseFieldMatch::foundIn(QByteArrayView field) const
{
    if (!m_byBytes)
        return foundInDecoded(field);
    const QByteArrayView haystack = m_trim ? trimmedFieldBytes(field) : field;
    const auto* bytes = reinterpret_cast<const unsigned char*>(haystack.data());
    const qsizetype size = haystack.size();
    if (m_expansions) {
        bool expands = false;
        for (qsizetype i = 0; i < size; ++i)
            expands |= m_expands[bytes[i]];
        if (expands)
            return foundInDecoded(field);
    }

    const auto* text = reinterpret_cast<const unsigned char*>(m_folded.constData());
    const qsizetype length = m_folded.size();
    if (length == 0)
        return true;
    const unsigned char last = text[length - 1];
    for (qsizetype at = 0; at + length <= size;) {
        const unsigned char under = bytes[at + length - 1];
        if (m_fold[under] == last) {
            qsizetype i = 0;
            while (i + 1 < length && m_fold[bytes[at + i]] == text[i])
                ++i;
            if (i + 1 == length)
                return true;
        }
        at += m_shift[under];
    }
    return false;
}

bool UpperCaseFieldMatch::foundInDecoded(QByteArrayView field) const
{
    return TrimmedField(Cp1252::decode(field)).toUpper().contains(m_text);
}

ExactFieldMatch::ExactFieldMatch(const QString& text)
    : m_bytes(Cp1252::encode(text)), m_encodable(Cp1252::decode(m_bytes) == text)
{}

bool ExactFieldMatch::equals(QByteArrayView field) const
{
    // The code page decodes every byte to its own character, so equal bytes
    // are equal texts, and a text it cannot hold equals no field.
    return m_encodable && trimmedFieldBytes(field) == QByteArrayView(m_bytes);
}
