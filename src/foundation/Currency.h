#pragma once

#include <QString>
#include <QStringView>

#include <compare>
#include <optional>

// A money amount as the data files store it: a whole number of ten-thousandths
// of the currency unit. Kept exact; doubles appear only at the edges.
class Currency
{
public:
    constexpr Currency() = default;

    static constexpr Currency fromTenThousandths(qint64 units) { return Currency(units); }
    // Rounded to the nearest ten-thousandth, halves away from zero; values
    // beyond the range (and NaN) become zero rather than undefined behaviour.
    static Currency fromDouble(double amount);
    // Plain decimal text: optional sign, digits, optional "." and decimals
    // (blanks around it allowed). Decimals past the fourth are rounded, halves
    // away from zero. Anything else, or an amount out of range, is nullopt.
    static std::optional<Currency> fromText(QStringView text);

    constexpr qint64 tenThousandths() const { return m_units; }
    double toDouble() const { return double(m_units) / 10000.0; }
    // Plain decimal with "." and no trailing zeros: "12.5", "-0.0001", "3".
    QString toPlainText() const;

    constexpr Currency operator+(Currency other) const { return Currency(m_units + other.m_units); }
    constexpr Currency operator-(Currency other) const { return Currency(m_units - other.m_units); }
    constexpr Currency operator-() const { return Currency(-m_units); }
    Currency& operator+=(Currency other)
    {
        m_units += other.m_units;
        return *this;
    }
    constexpr bool operator==(const Currency&) const = default;
    constexpr auto operator<=>(const Currency&) const = default;

private:
    constexpr explicit Currency(qint64 units) : m_units(units) {}
    qint64 m_units = 0;
};
