#include "foundation/HistoryRecords.h"

#include "foundation/TextForms.h"

QByteArray ServiceHistoryRecord::toBytes() const
{
    return EncodeRecord(*this, kServiceHistoryRecordFields);
}

ServiceHistoryRecord ServiceHistoryRecord::fromBytes(const QByteArray& bytes)
{
    return DecodeRecord(bytes, kServiceHistoryRecordFields);
}

QByteArray BillingHistoryRecord::toBytes() const
{
    return EncodeRecord(*this, kBillingHistoryRecordFields);
}

BillingHistoryRecord BillingHistoryRecord::fromBytes(const QByteArray& bytes)
{
    return DecodeRecord(bytes, kBillingHistoryRecordFields);
}

namespace HistoryRecords {

namespace {

// The bytes of one field of the record at `at`; shorter, or empty, at the
// truncated end of a file.
QByteArrayView fieldBytes(const QByteArray& content, qint64 at, int offset, int width)
{
    const qint64 begin = qMin<qint64>(at + offset, content.size());
    const qint64 end = qMin<qint64>(begin + width, content.size());
    return QByteArrayView(content).sliced(begin, end - begin);
}

bool isPadding(char c)
{
    return c == ' ' || c == '\0';
}

QByteArrayView withoutPadding(QByteArrayView bytes)
{
    qsizetype begin = 0;
    qsizetype end = bytes.size();
    while (begin < end && isPadding(bytes[begin]))
        ++begin;
    while (end > begin && isPadding(bytes[end - 1]))
        --end;
    return bytes.sliced(begin, end - begin);
}

// A field as the listings show it: without its padding. Trimmed before it is
// decoded, so a listing of a large file makes one text per shown field.
QString shownText(QByteArrayView bytes)
{
    return Cp1252::decode(withoutPadding(bytes));
}

// Account numbers compare whatever their letter case. The stored field is
// compared as bytes: a listing of one account then decodes only its records.
bool sameAccountBytes(QByteArrayView stored, QByteArrayView wanted)
{
    const QByteArrayView field = withoutPadding(stored);
    return field.size() == wanted.size() &&
           qstrnicmp(field.data(), field.size(), wanted.data(), wanted.size()) == 0;
}

// A plain stored amount ("125.50", "-3", "1250") read without the general
// currency reader, which the large files would pay for on every record; any
// other form goes through that reader.
std::optional<qint64> amountOf(QByteArrayView bytes)
{
    const QByteArrayView text = withoutPadding(bytes);
    qsizetype i = 0;
    const bool negative = i < text.size() && text[i] == '-';
    if (negative)
        ++i;
    qint64 whole = 0;
    int wholeDigits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && wholeDigits < 15) {
        whole = whole * 10 + (text[i] - '0');
        ++i;
        ++wholeDigits;
    }
    qint64 fraction = 0;
    int fractionDigits = 0;
    bool plain = true;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9' && fractionDigits < 4) {
            fraction = fraction * 10 + (text[i] - '0');
            ++i;
            ++fractionDigits;
        }
    }
    if (i != text.size() || (wholeDigits == 0 && fractionDigits == 0))
        plain = false;
    if (plain) {
        for (int d = fractionDigits; d < 4; ++d)
            fraction *= 10;
        const qint64 value = whole * 10000 + fraction;
        return negative ? -value : value;
    }
    bool ok = false;
    const qint64 value = TextForms::parseCurrency(Cp1252::decode(text), &ok);
    if (!ok || text.isEmpty())
        return std::nullopt;
    return value;
}

template <class R, std::size_t N>
QList<HistoryRow> rowsOf(const QByteArray& content, const HistoryFilter& filter,
                         const RecordLayout<R, N>& fields, bool billing)
{
    QList<HistoryRow> rows;
    const qint64 count = RecordFile::countFor(content.size(), R::kLength);
    const auto field = [&](qint64 at, int i) {
        return fieldBytes(content, at, fields[i].offset, fields[i].width);
    };
    QByteArray wanted;
    if (filter.account)
        wanted = Cp1252::encode(TrimmedField(*filter.account));
    // Fields 0 name, 1 account, 2 date, 3 text, 4 serviced by or amount.
    for (qint64 i = 0; i < count; ++i) {
        const qint64 at = i * R::kLength;
        if (filter.account && !sameAccountBytes(field(at, 1), wanted))
            continue;
        const QDate d = TextForms::parseShortDate(field(at, 2));
        if (!d.isValid() || d < filter.first || d > filter.last)
            continue;
        HistoryRow row;
        row.name = shownText(field(at, 0));
        row.account = shownText(field(at, 1));
        row.date = d;
        const QByteArrayView text = field(at, 3);
        row.text = shownText(text);
        row.twoLines = text.indexOf(QByteArrayView("\r\n")) >= 0;
        row.byText = shownText(field(at, 4));
        if (billing)
            row.amount = amountOf(field(at, 4));
        rows.append(std::move(row));
    }
    return rows;
}

} // namespace

bool SameAccount(const QString& a, const QString& b)
{
    return TrimmedField(a).compare(TrimmedField(b), Qt::CaseInsensitive) == 0;
}

QList<HistoryRow> ServiceRows(const QByteArray& content, const HistoryFilter& filter)
{
    return rowsOf(content, filter, kServiceHistoryRecordFields, false);
}

QList<HistoryRow> BillingRows(const QByteArray& content, const HistoryFilter& filter)
{
    return rowsOf(content, filter, kBillingHistoryRecordFields, true);
}

} // namespace HistoryRecords
