#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <utility>

// Compares the text fields of a record file as a list shows them (trimmed of
// their padding, Windows-1252 decoded) straight from the record bytes, so a
// scan over every record of a large file turns no field into a QString.

// The padding of a field: blanks and NULs. The code page decodes both bytes
// to themselves, so the one rule serves the stored bytes and the decoded text.
constexpr bool isFieldPadding(char16_t c)
{
    return c == u' ' || c == u'\0';
}
constexpr bool isFieldPadding(char byte)
{
    return isFieldPadding(char16_t(uchar(byte)));
}
constexpr bool isFieldPadding(QChar c)
{
    return isFieldPadding(c.unicode());
}

// Where a field's text starts, and how long it is, without the padding at
// either end: of the stored bytes and of the decoded text alike.
template <class Field> std::pair<qsizetype, qsizetype> unpaddedSpan(const Field& field)
{
    qsizetype begin = 0;
    qsizetype end = field.size();
    while (begin < end && isFieldPadding(field[begin]))
        ++begin;
    while (end > begin && isFieldPadding(field[end - 1]))
        --end;
    return {begin, end - begin};
}

// A field without the padding at either end.
inline QByteArrayView trimmedFieldBytes(QByteArrayView field)
{
    const auto [begin, length] = unpaddedSpan(field);
    return field.sliced(begin, length);
}

// Whether a field, trimmed and in upper case, contains a text anywhere: the
// answer QString::toUpper and QString::contains give for the decoded field.
class UpperCaseFieldMatch
{
public:
    explicit UpperCaseFieldMatch(const QString& text);

    bool foundIn(QByteArrayView field) const;

private:
    bool foundInDecoded(QByteArrayView field) const;

    QString m_text;
    // The text as the bytes whose upper case it is, each byte standing for
    // every byte of the same upper case; empty when some character of the
    // text is the upper case of no single byte.
    QByteArray m_folded;
    bool m_byBytes = false;
    bool m_trim = false;
    bool m_expansions = false;
    const unsigned char* m_fold = nullptr;
    const bool* m_expands = nullptr;
    std::array<qsizetype, 256> m_shift{};
};

// Whether a field, trimmed, equals a text exactly, letter case included.
class ExactFieldMatch
{
public:
    explicit ExactFieldMatch(const QString& text);

    bool equals(QByteArrayView field) const;

private:
    QByteArray m_bytes;
    bool m_encodable = false;
};
