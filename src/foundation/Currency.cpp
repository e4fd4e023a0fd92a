/*
 * Converts between money amounts kept as signed ten-thousandths and doubles or decimal text. The
 * text parser builds the unsigned magnitude and rounds it, then applies the sign last. The printer
 * works on the unsigned magnitude too.
 */
#include "foundation/Currency.h"

#include <cmath>
#include <limits>

Currency Currency::fromDouble(double amount)
{
    // 1.23456 becomes 12345.6 and rounds to 12346; std::round takes halves away from zero.
    const double units = std::round(amount * 10000.0);
    // 2^63 is exactly representable; anything at or past it does not fit.
    constexpr double limit = 9223372036854775808.0;
    if (!std::isfinite(units) || units >= limit || units < -limit)
        return Currency();
    return Currency(static_cast<qint64>(units));
}

std::optional<Currency> Currency::fromText(QStringView text)
{
    text = text.trimmed();
    bool negative = false;
    // Only one sign is taken, so "--1" fails at the digit test.
    if (!text.isEmpty() && (text[0] == u'-' || text[0] == u'+')) {
        negative = text[0] == u'-';
        text = text.mid(1);
    }
    const qsizetype point = text.indexOf(u'.');
    const QStringView whole = point < 0 ? text : text.left(point);
    const QStringView decimals = point < 0 ? QStringView() : text.mid(point + 1);
    // "-" and "." give nullopt, while "5." and ".5" parse.
    if (whole.isEmpty() && decimals.isEmpty())
        return std::nullopt;

    constexpr quint64 maxUnits = quint64(std::numeric_limits<qint64>::max());
    quint64 units = 0;
    for (QChar c : whole) {
        // The second test refuses digits of other scripts that isDigit accepts.
        if (!c.isDigit() || c.unicode() > u'9')
            return std::nullopt;
        units = units * 10 + (c.unicode() - u'0');
        // Checked before the multiplication by 10000, so that step cannot overflow.
        if (units > maxUnits / 10000)
            return std::nullopt;
    }
    units *= 10000;
    quint64 scale = 1000;
    bool roundUp = false;
    for (qsizetype i = 0; i < decimals.size(); ++i) {
        const QChar c = decimals[i];
        if (!c.isDigit() || c.unicode() > u'9')
            return std::nullopt;
        const int digit = c.unicode() - u'0';
        // "1.23456": the digits add 2000, 300, 40 and 5 to 10000, and the fifth digit, 6, rounds
        // up to 12346. Digits after the fifth are checked but ignored.
        if (i < 4) {
            units += digit * scale;
            scale /= 10;
        } else if (i == 4) {
            roundUp = digit >= 5;
        }
    }
    if (roundUp)
        ++units;
    // The extra unit from rounding can pass the maximum, so the range is checked once more.
    if (units > maxUnits)
        return std::nullopt;
    const qint64 value = qint64(units);
    // The sign is applied after rounding, so "-0.00005" gives -1 and halves round away from zero.
    return Currency(negative ? -value : value);
}

QString Currency::toPlainText() const
{
    // Work on the magnitude as unsigned so the most negative value prints too.
    const bool negative = m_units < 0;
    // Unsigned negation: -125000 gives the magnitude 125000, which prints as "-12.5".
    const quint64 magnitude = negative ? quint64(0) - quint64(m_units) : quint64(m_units);
    QString text = QString::number(magnitude / 10000);
    quint64 fraction = magnitude % 10000;
    if (fraction != 0) {
        // The padding keeps leading zeros: a fraction of 1 becomes "0001" and prints as "0.0001".
        QString digits = QString::number(fraction).rightJustified(4, u'0');
        while (digits.endsWith(u'0'))
            digits.chop(1);
        text += u'.' + digits;
    }
    return negative ? u'-' + text : text;
}
