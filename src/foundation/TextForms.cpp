/*
 * Converts stored text to and from the fixed forms the data files use: trimmed padded fields,
 * M/d/yyyy dates, amounts in ten-thousandths, numeric checks and full names. Dates are parsed by
 * one template over 16-bit and single-byte characters, so record bytes need no conversion to
 * QString first. An amount is a signed count of ten-thousandths, shown rounded to cents.
 */
#include "foundation/TextForms.h"

#include <QRegularExpression>

namespace TextForms {

QString withoutBlanks(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == QLatin1Char(' '))
        ++begin;
    while (end > begin && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(begin, end - begin);
}

bool isNameSpace(QChar c)
{
    // NUL is added because isSpace() does not count it, and stored fields are padded with it.
    return c.isSpace() || c.unicode() == 0;
}

QStringView trimmedNameView(QStringView text)
{
    while (!text.isEmpty() && isNameSpace(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isNameSpace(text.back()))
        text.chop(1);
    return text;
}

QString trimmedName(const QString& text)
{
    const QStringView trimmed = trimmedNameView(text);
    // Most texts have nothing to trim: they are handed on as they are.
    return trimmed.size() == text.size() ? text : trimmed.toString();
}

QString shortDate(QDate date)
{
    if (!date.isValid())
        return {};
    // Month and day take no leading zeros; the year is padded to four digits.
    return QStringLiteral("%1/%2/%3")
        .arg(date.month())
        .arg(date.day())
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

namespace {

// By hand rather than by pattern: the start-up purge reads the date of every
// meeting record, and a pattern match per record costs more than reading the
// whole file. Blanks and NUL bytes around the date are padding.
template <class Char> QDate parseDate(const Char* begin, const Char* end)
{
    const auto isPadding = [](Char c) {
        return c == Char(' ') || c == Char('\t') || c == Char('\r') || c == Char('\n') ||
               c == Char('\0');
    };
    while (begin < end && isPadding(*begin))
        ++begin;
    while (end > begin && isPadding(end[-1]))
        --end;
    // parts holds month, day and year in that order; the first two take one or two digits each,
    // the year exactly four.
    int parts[3] = {0, 0, 0};
    const int maxDigits[3] = {2, 2, 4};
    const int minDigits[3] = {1, 1, 4};
    const Char* p = begin;
    for (int part = 0; part < 3; ++part) {
        if (part > 0) {
            if (p == end || *p != Char('/'))
                return {};
            ++p;
        }
        int digits = 0;
        // The digit limit stops the scan, so "123/4/5678" reads 12 as the month, then finds '3'
        // where '/' must be, and fails.
        while (p < end && *p >= Char('0') && *p <= Char('9') && digits < maxDigits[part]) {
            parts[part] = parts[part] * 10 + int(*p - Char('0'));
            ++p;
            ++digits;
        }
        if (digits < minDigits[part])
            return {};
    }
    if (p != end)
        return {};
    // QDate checks the ranges: a month of 13, or a day past the month's end, gives an invalid
    // date.
    return QDate(parts[2], parts[0], parts[1]);
}

} // namespace

QDate parseShortDate(const QString& text)
{
    return parseDate(text.utf16(), text.utf16() + text.size());
}

QDate parseShortDate(QByteArrayView text)
{
    return parseDate(text.data(), text.data() + text.size());
}

QString currency(qint64 tenThousandths)
{
    const bool negative = tenThousandths < 0;
    // Round half away from zero to cents, as the original's formatting did.
    quint64 magnitude = negative ? quint64(-(tenThousandths + 1)) + 1 : quint64(tenThousandths);
    // Worked: 12345678 is 1234.5678; adding 50 and dividing by 100 gives 123457 cents, shown as
    // $1,234.57.
    const quint64 cents = (magnitude + 50) / 100;
    QString whole = QString::number(cents / 100);
    // Inserting from the right leaves the earlier positions where they are: 1234567 becomes
    // 1,234,567.
    for (int i = whole.size() - 3; i > 0; i -= 3)
        whole.insert(i, QLatin1Char(','));
    const QString text =
        QStringLiteral("$%1.%2").arg(whole).arg(cents % 100, 2, 10, QLatin1Char('0'));
    // An amount that rounds to zero cents, such as -49, is shown as $0.00 without parentheses.
    return negative && cents != 0 ? QLatin1Char('(') + text + QLatin1Char(')') : text;
}

qint64 parseCurrency(const QString& text, bool* ok)
{
    QString t = text.trimmed();
    bool negative = false;
    // Parentheses and a leading minus each flip the sign, so "(-5)" reads as 5.
    if (t.startsWith(QLatin1Char('(')) && t.endsWith(QLatin1Char(')'))) {
        negative = true;
        t = t.mid(1, t.size() - 2).trimmed();
    }
    if (t.startsWith(QLatin1Char('-'))) {
        negative = !negative;
        t = t.mid(1).trimmed();
    }
    if (t.startsWith(QLatin1Char('$')))
        t = t.mid(1).trimmed();
    static const QRegularExpression number(
        QStringLiteral("^(\\d{1,3}(,\\d{3})+|\\d+)?(\\.\\d*)?$"));
    // The pattern takes either comma groups of three or plain digits before an optional fraction,
    // so ".5" passes with a whole part of 0, but a lone "." does not.
    if (t.isEmpty() || t == QLatin1String(".") || !number.match(t).hasMatch()) {
        if (ok)
            *ok = false;
        return 0;
    }
    t.remove(QLatin1Char(','));
    const qsizetype dot = t.indexOf(QLatin1Char('.'));
    const QString wholePart = dot < 0 ? t : t.left(dot);
    QString fraction = dot < 0 ? QString() : t.mid(dot + 1);
    // Four decimals are stored; a fifth rounds half away from zero.
    const bool roundUp = fraction.size() > 4 && fraction.at(4) >= QLatin1Char('5');
    // Worked: "1.23456" keeps "2345", and the fifth digit 6 adds one, giving 12346.
    fraction = fraction.left(4).leftJustified(4, QLatin1Char('0'));
    bool wholeOk = true;
    const qint64 whole = wholePart.isEmpty() ? 0 : wholePart.toLongLong(&wholeOk);
    // The limit keeps whole * 10000 plus the four decimals inside qint64.
    if (!wholeOk || whole > 922337203685LL) {
        if (ok)
            *ok = false;
        return 0;
    }
    qint64 value = whole * 10000 + fraction.toLongLong() + (roundUp ? 1 : 0);
    if (ok)
        *ok = true;
    return negative ? -value : value;
}

bool IsNumeric(const QString& text)
{
    static const QRegularExpression number(
        QStringLiteral("^\\s*[+-]?(?:[0-9][0-9,]*)?(?:\\.[0-9]*)?\\s*$"));
    if (!number.match(text).hasMatch())
        return false;
    // The pattern lets a sign or a point stand with no digit, as in "-."; this loop requires at
    // least one digit.
    for (const QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            return true;
    return false;
}

QString BuildFullName(const QString& title, const QString& first, const QString& mi,
                      const QString& last)
{
    QString name;
    // Worked: "Dr", "Ann", "B" and "Lee" give "Dr Ann B. Lee".
    if (const QString t = TextForms::withoutBlanks(title); !t.isEmpty())
        name += t + QLatin1Char(' ');
    if (const QString f = TextForms::withoutBlanks(first); !f.isEmpty())
        name += f + QLatin1Char(' ');
    if (const QString m = TextForms::withoutBlanks(mi); !m.isEmpty())
        name += m + QStringLiteral(". ");
    name += TextForms::withoutBlanks(last);
    return name;
}

} // namespace TextForms
