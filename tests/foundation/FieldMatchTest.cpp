#include "foundation/FieldMatch.h"

#include "foundation/Cp1252.h"
#include "foundation/RecordLayout.h"

#include <gtest/gtest.h>

namespace {

// What a list shows of a field, upper-cased, searched as a QString: the
// answer the byte comparison has to give.
bool foundAsText(const QByteArray& field, const QString& text)
{
    return TrimmedField(Cp1252::decode(field)).toUpper().contains(text);
}

QByteArray latin(const char16_t* text)
{
    return Cp1252::encode(QString::fromUtf16(text));
}

TEST(UpperCaseFieldMatch, FoldsLettersAsQStringDoes)
{
    struct Case
    {
        const char16_t* field;
        const char16_t* typed; // upper-cased before the search, as the window does
        bool found;
    };
    const Case cases[] = {
        {u"Smith     ", u"smi", true},
        {u"Goldsmith ", u"SMI", true},
        {u"MÜLLER", u"müller", true},
        {u"Müller", u"MÜLLER", true},
        {u"Mueller", u"müller", false},
        {u"Château", u"CHÂTEAU", true},
        {u"Chateau", u"château", false},
        {u"Straße", u"strasse", true},
        {u"STRASSE", u"straße", true},
        {u"Straße", u"ss", true},
        {u"Straße", u"sse", true},
        {u"Straße", u"ß", true},
        {u"Straße", u"st", true},
        {u"Straße", u"x", false},
        {u"ÿ", u"Ÿ", true},
        {u"Ÿ", u"ÿ", true},
        {u"Šimon", u"šim", true},
        {u"Œuvre", u"œu", true},
        {u"Žofie", u"žo", true},
        {u"5µm", u"µ", true},
        {u"5µm", u"Μ", true}, // the Greek capital Mu, the upper case of µ
        {u"5µm", u"m", true},
        {u"ƒ", u"ƒ", true},
        {u"Ω", u"?", true}, // the field holds the '?' its writer put for Ω
        {u"Main Street", u"n s", true},
        {u"Main Street", u"Ω", false},
        {u"", u"", true},
        {u"  ", u"", true},
        {u"Smith", u"", true},
        {u"Smith", u"smith ", false}, // a text with a blank after the name
        {u"Smith  ", u" smith", false},
        {u"Smith", u"smithers", false},
    };
    for (const Case& c : cases) {
        const QByteArray field = latin(c.field);
        const QString text = QString::fromUtf16(c.typed).toUpper();
        const UpperCaseFieldMatch match(text);
        EXPECT_EQ(match.foundIn(field), c.found)
            << QString::fromUtf16(c.field).toStdString() << " / " << text.toStdString();
        EXPECT_EQ(match.foundIn(field), foundAsText(field, text))
            << QString::fromUtf16(c.field).toStdString() << " / " << text.toStdString();
    }
}

TEST(UpperCaseFieldMatch, EveryByteAgainstEveryCharacterAnswersAsQStringDoes)
{
    // Every character of the code page, upper-cased, searched in fields of
    // every byte padded with blanks or NUL bytes and between letters.
    QStringList texts;
    for (int t = 0; t < 256; ++t)
        texts.append(QString(Cp1252::decodeByte(static_cast<unsigned char>(t))).toUpper());
    texts.append(QString(QChar(0x039C)));
    texts.append(QStringLiteral("SS"));
    for (const QString& text : texts) {
        const UpperCaseFieldMatch match(text);
        for (int b = 0; b < 256; ++b) {
            const char byte = static_cast<char>(b);
            for (const QByteArray& field :
                 {QByteArray(1, byte), QByteArray("x") + byte + "y  ", QByteArray(1, byte) + '\0',
                  QByteArray(" ") + byte + byte}) {
                ASSERT_EQ(match.foundIn(field), foundAsText(field, text))
                    << "byte " << b << " text U+" << std::hex << int(text.at(0).unicode());
            }
        }
    }
}

TEST(UpperCaseFieldMatch, PaddingAtEitherEndOfTheTextCounts)
{
    // The field is trimmed before the text is looked for, so a blank or NUL
    // at the text's edge never meets the field's padding.
    for (const QString& text :
         {QStringLiteral(" AB"), QStringLiteral("AB "), QString(QChar(0)) + QStringLiteral("AB")}) {
        const UpperCaseFieldMatch match(text);
        for (const QByteArray& field : {QByteArray(" ab "), QByteArray("ab\0\0", 4),
                                        QByteArray("x ab y"), QByteArray("\0ab", 3)})
            EXPECT_EQ(match.foundIn(field), foundAsText(field, text));
    }
}

TEST(ExactFieldMatch, ComparesTheTrimmedFieldLetterCaseIncluded)
{
    const ExactFieldMatch cell(QStringLiteral("217-555-0999"));
    EXPECT_TRUE(cell.equals("217-555-0999 "));
    EXPECT_TRUE(cell.equals(QByteArray("  217-555-0999\0", 15)));
    EXPECT_FALSE(cell.equals("217-555-09990"));
    EXPECT_FALSE(ExactFieldMatch(QStringLiteral("ABC")).equals("abc"));
    EXPECT_TRUE(ExactFieldMatch(QStringLiteral("ÉTÉ")).equals(latin(u"ÉTÉ  ")));
    // A character the code page cannot hold equals no field, not even the
    // '?' it would be written as.
    EXPECT_FALSE(ExactFieldMatch(QStringLiteral("Ω")).equals("?"));
    EXPECT_TRUE(ExactFieldMatch(QString()).equals("   "));
}

} // namespace
