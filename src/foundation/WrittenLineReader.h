#pragma once

#include "foundation/Currency.h"

#include <QByteArray>
#include <QString>

#include <optional>

// Takes back the values of a file of "written" lines, one after another, as
// the writer put them. Commas and line breaks (CR LF, LF or CR) both separate
// values; a value in double quotes keeps its commas and blanks; a bare value
// is trimmed. The content may come from a sibling program or a damaged file:
// a missing closing quote ends the value at the end of the line, garbage after
// a closing quote is skipped, and reading past the end gives the fallback.
class WrittenLineReader
{
public:
    WrittenLineReader() = default;
    explicit WrittenLineReader(const QByteArray& content);

    // True when nothing but blanks, line breaks and NUL bytes remains.
    bool atEnd() const;

    // The next value as its text, quotes removed; nullopt at the end.
    std::optional<QString> next();

    QString readText(const QString& fallback = QString());
    // #TRUE# and #FALSE#; also "True"/"False" and numbers (non-zero is true).
    bool readFlag(bool fallback = false);
    // Decimal text; a fraction is rounded to the nearest whole number.
    qint64 readInteger(qint64 fallback = 0);
    double readNumber(double fallback = 0.0);
    Currency readCurrency(Currency fallback = Currency());

private:
    QString m_text;
    qsizetype m_pos = 0;
};
