/*
 * Checks the Windows-1252 conversion: all 256 byte values survive decode then encode, selected
 * bytes map to their Unicode characters and back, and each character outside the code page encodes
 * as one '?'.
 */
#include "foundation/Cp1252.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp1252, EveryByteSurvivesDecodeAndEncode)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    EXPECT_EQ(Cp1252::encode(Cp1252::decode(all)), all);
}

TEST(Cp1252, MapsTheWindowsCharacters)
{
    struct Case
    {
        unsigned char byte;
        char16_t character;
    };
    for (const Case& c : {Case{0x80, u'€'}, Case{0x85, u'…'}, Case{0x93, u'“'}, Case{0x96, u'–'},
                          Case{0x9F, u'Ÿ'}, Case{0xA9, u'©'}, Case{0xE9, u'é'}, Case{0xFF, u'ÿ'}}) {
        EXPECT_EQ(Cp1252::decodeByte(c.byte), QChar(c.character)) << int(c.byte);
        EXPECT_EQ(Cp1252::encodeChar(c.character), char(c.byte)) << int(c.byte);
    }
}

TEST(Cp1252, WhatTheCodePageCannotHoldBecomesOneQuestionMark)
{
    EXPECT_EQ(Cp1252::encode(u"a\u0100b\u4E2D"), "a?b?");
    // The character outside the BMP is two UTF-16 units in the QString, yet it yields a single
    // '?'.
    EXPECT_EQ(Cp1252::encode(QString::fromUtf8("x\xF0\x9F\x98\x80y")), "x?y"); // outside the BMP
    EXPECT_EQ(Cp1252::encode(QString(QChar(0xD800))), "?");                    // a lone surrogate
}

} // namespace
