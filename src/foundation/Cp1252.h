#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Windows-1252, the single-byte code page every data file of the program and
// its sibling programs is written in. Qt 6 offers no such codec without ICU,
// so the table is our own.
class Cp1252
{
public:
    // A character the code page cannot hold becomes '?', one per code point.
    static QByteArray encode(QStringView text);
    static QString decode(QByteArrayView bytes);

    static char encodeChar(char32_t codePoint);
    // Whether the code page holds the character, or every character of the
    // text, so that it is stored as it was typed.
    static bool canEncode(char32_t codePoint);
    static bool canEncode(QStringView text);
    static QChar decodeByte(unsigned char byte);
};
