#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// One call taken out of what a caller-ID modem sent: the number as
// "NNN-NNN-NNNN" and the caller's name (at most 15 characters, possibly
// empty).
struct CallerIdCall
{
    QString number;
    QString name;

    friend bool operator==(const CallerIdCall&, const CallerIdCall&) = default;
};

// The caller-ID block reader of the monitor. Pure: bytes in, a call or
// nothing out, so it can be fed anything a modem (or line noise) sends.
namespace CallerIdParser {

// The block's labels, exactly as the modems write them; "NMBR=" without the
// blank is not one of them.
inline constexpr char kNumberLabel[] = "NMBR =";
inline constexpr char kNameLabel[] = "NAME =";
inline constexpr int kNumberWidth = 10;
inline constexpr int kNameWidth = 15;

// The call in `input`, or nothing when it holds no call to keep: no "NMBR ="
// label, a number of fewer than 7 characters or starting with "0" (the
// modems' "P" and "O" for private and unknown callers, "0000000000"), or
// "RING" in the number or the name. Each value ends at the first line break,
// so what follows a short name (a RING, the next line) is not part of it.
std::optional<CallerIdCall> Parse(const QByteArray& input);

// True once `input` holds a whole block: both labels are there and each of
// their lines has ended. A block may lack a label (no name delivered), so a
// reader also takes a block as whole once the modem has gone quiet.
bool IsWholeBlock(const QByteArray& input);

// "NNN-NNN-NNNN": the first three characters, the fourth to sixth and the
// last four, however long the number is.
QString FormatNumber(const QString& number);

} // namespace CallerIdParser
