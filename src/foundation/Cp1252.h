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
    static QChar decodeByte(unsigned char byte);
};
