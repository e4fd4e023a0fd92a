/*
 * Reads back values written as comma- and line-separated text. It holds the whole file, decoded
 * once from Windows-1252, and a cursor into it. next() skips leading blanks, takes one quoted or
 * bare value, and then takes exactly one separator. The typed readers each take one value through
 * next() and return their fallback at the end, or when the text does not parse.
 */
#include "foundation/WrittenLineReader.h"

#include "foundation/Cp1252.h"

#include <cmath>

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\0';
}

bool isLineBreak(QChar c)
{
    return c == u'\r' || c == u'\n';
}

} // namespace

WrittenLineReader::WrittenLineReader(const QByteArray& content) : m_text(Cp1252::decode(content)) {}

bool WrittenLineReader::atEnd() const
{
    // Scans without moving the cursor, so trailing blank lines end the reading instead of giving
    // empty values.
    for (qsizetype i = m_pos; i < m_text.size(); ++i) {
        if (!isBlank(m_text[i]) && !isLineBreak(m_text[i]))
            return false;
    }
    return true;
}

std::optional<QString> WrittenLineReader::next()
{
    if (atEnd())
        return std::nullopt;
    const qsizetype size = m_text.size();
    while (m_pos < size && isBlank(m_text[m_pos]))
        ++m_pos;

    QString value;
    if (m_pos < size && m_text[m_pos] == u'"') {
        const qsizetype begin = ++m_pos;
        while (m_pos < size && m_text[m_pos] != u'"' && !isLineBreak(m_text[m_pos]))
            ++m_pos;
        value = m_text.sliced(begin, m_pos - begin);
        // When the closing quote is missing, the cursor stays on the line break, which is then
        // taken as the separator.
        if (m_pos < size && m_text[m_pos] == u'"')
            ++m_pos;
        // Whatever stands between the closing quote and the separator is not
        // part of any value.
        while (m_pos < size && m_text[m_pos] != u',' && !isLineBreak(m_text[m_pos]))
            ++m_pos;
    } else {
        const qsizetype begin = m_pos;
        while (m_pos < size && m_text[m_pos] != u',' && !isLineBreak(m_text[m_pos]))
            ++m_pos;
        value = m_text.sliced(begin, m_pos - begin);
        // Only trailing blanks are cut here, because the leading ones were skipped before the
        // value began.
        qsizetype end = value.size();
        while (end > 0 && isBlank(value[end - 1]))
            --end;
        value.truncate(end);
    }

    // Take the one separator that ends this value.
    if (m_pos < size) {
        if (m_text[m_pos] == u',') {
            ++m_pos;
        } else if (m_text[m_pos] == u'\r') {
            // CR LF counts as one separator, so "a\r\n\r\nb" gives "a", then "" for the empty
            // line, then "b".
            ++m_pos;
            if (m_pos < size && m_text[m_pos] == u'\n')
                ++m_pos;
        } else if (m_text[m_pos] == u'\n') {
            ++m_pos;
        }
    }
    return value;
}

QString WrittenLineReader::readText(const QString& fallback)
{
    return next().value_or(fallback);
}

bool WrittenLineReader::readFlag(bool fallback)
{
    const std::optional<QString> value = next();
    if (!value)
        return fallback;
    const QString v = value->trimmed();
    if (v.compare(u"#TRUE#", Qt::CaseInsensitive) == 0 ||
        v.compare(u"True", Qt::CaseInsensitive) == 0)
        return true;
    if (v.compare(u"#FALSE#", Qt::CaseInsensitive) == 0 ||
        v.compare(u"False", Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const double number = v.toDouble(&ok);
    // Worked: "-1" is true and "0" is false; text such as "yes", or an empty value, gives the
    // fallback.
    return ok ? number != 0.0 : fallback;
}

qint64 WrittenLineReader::readInteger(qint64 fallback)
{
    const std::optional<QString> value = next();
    if (!value)
        return fallback;
    bool ok = false;
    const qint64 whole = value->trimmed().toLongLong(&ok);
    if (ok)
        return whole;
    // A fraction is rounded half away from zero, so "2.5" gives 3. The 9.2e18 bound keeps the
    // rounded value inside qint64.
    const double number = value->trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number) || std::fabs(number) >= 9.2e18)
        return fallback;
    return std::llround(number);
}

double WrittenLineReader::readNumber(double fallback)
{
    const std::optional<QString> value = next();
    if (!value)
        return fallback;
    bool ok = false;
    const double number = value->trimmed().toDouble(&ok);
    return ok && std::isfinite(number) ? number : fallback;
}

Currency WrittenLineReader::readCurrency(Currency fallback)
{
    const std::optional<QString> value = next();
    if (!value)
        return fallback;
    // The untrimmed text goes to Currency::fromText; a text it rejects gives the fallback.
    return Currency::fromText(*value).value_or(fallback);
}
