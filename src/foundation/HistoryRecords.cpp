#include "foundation/HistoryRecords.h"

#include "foundation/FieldMatch.h"
#include "foundation/RecordBlocks.h"
#include "foundation/RecordFile.h"
#include "foundation/TextForms.h"

#include <array>
#include <cstring>
#include <limits>
#include <vector>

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

// A field as the listings show it: without its padding. Trimmed before it is
// decoded, so a listing of a large file makes one text per shown field.
QString shownText(QByteArrayView bytes)
{
    return Cp1252::decode(trimmedFieldBytes(bytes));
}

// Account numbers compare whatever their letter case. The stored field is
// compared as bytes: a listing of one account then decodes only its records.
// Most records are turned away at their first characters that differ as
// plain letters or digits; the rest are compared as Latin-1 letters compare.
bool sameAccountBytes(QByteArrayView stored, QByteArrayView wanted)
{
    if (wanted.isEmpty() || isFieldPadding(wanted.front()) || isFieldPadding(wanted.back())) {
        const QByteArrayView field = trimmedFieldBytes(stored);
        return field.size() == wanted.size() &&
               qstrnicmp(field.data(), field.size(), wanted.data(), wanted.size()) == 0;
    }
    qsizetype begin = 0;
    while (begin < stored.size() && isFieldPadding(stored[begin]))
        ++begin;
    if (stored.size() - begin < wanted.size())
        return false;
    const auto asciiLower = [](uchar c) { return c >= 'A' && c <= 'Z' ? uchar(c + 32) : c; };
    for (qsizetype i = 0; i < wanted.size(); ++i) {
        const uchar s = uchar(stored[begin + i]);
        const uchar w = uchar(wanted[i]);
        if (s != w && (s | w) < 0x80 && asciiLower(s) != asciiLower(w))
            return false;
    }
    for (qsizetype i = begin + wanted.size(); i < stored.size(); ++i) {
        if (!isFieldPadding(stored[i]))
            return false;
    }
    return qstrnicmp(stored.data() + begin, wanted.size(), wanted.data(), wanted.size()) == 0;
}

// The dates of a history file repeat: years of records carry a few hundred
// distinct date texts, so each distinct text is read as a date once per
// listing and remembered by its bytes.
class DateTexts
{
public:
    DateTexts() : m_slots(kSlots) {}

    // The day (as a Julian day) the stored date text names; kNoDay when it
    // names no date.
    qint64 dayOf(QByteArrayView field)
    {
        if (field.size() != kDateWidth)
            return read(field);
        // The fifteen bytes as two overlapping eight-byte words.
        quint64 low = 0;
        quint64 high = 0;
        std::memcpy(&low, field.data(), 8);
        std::memcpy(&high, field.data() + kDateWidth - 8, 8);
        const quint64 hash = (low * 0x9E3779B97F4A7C15ULL) ^ (high * 0xC2B2AE3D27D4EB4FULL);
        // Two texts to a bucket; a new one takes the place of the older.
        Slot* bucket = &m_slots[size_t(hash >> (64 - kBucketBits)) * 2];
        for (int i = 0; i < 2; ++i) {
            if (bucket[i].low == low && bucket[i].high == high && bucket[i].used)
                return bucket[i].day;
        }
        bucket[1] = bucket[0];
        bucket[0] = {low, high, read(field), true};
        return bucket[0].day;
    }

    static constexpr qint64 kNoDay = std::numeric_limits<qint64>::min();

private:
    static constexpr int kDateWidth = 15;
    static constexpr int kBucketBits = 11;
    static constexpr size_t kSlots = size_t(2) << kBucketBits;

    struct Slot
    {
        quint64 low = 0;
        quint64 high = 0;
        qint64 day = kNoDay;
        bool used = false;
    };

    static qint64 read(QByteArrayView field)
    {
        const QDate date = TextForms::parseShortDate(field);
        return date.isValid() ? date.toJulianDay() : kNoDay;
    }

    std::vector<Slot> m_slots;
};

// A plain stored amount ("125.50", "-3", "1250") read without the general
// currency reader, which the large files would pay for on every record; any
// other form goes through that reader.
std::optional<qint64> amountOf(QByteArrayView bytes)
{
    const QByteArrayView text = trimmedFieldBytes(bytes);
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

// CR LF somewhere in the text.
bool holdsLineBreak(QByteArrayView text)
{
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end) {
        p = static_cast<const char*>(std::memchr(p, '\r', size_t(end - p)));
        if (!p || p + 1 >= end)
            return false;
        if (p[1] == '\n')
            return true;
        ++p;
    }
    return false;
}

// Chooses the records of a history file given to it in blocks, and keeps the
// bytes of the records it chooses: a listing holds the range it shows, not
// the years the file keeps.
template <class R, std::size_t N> class ListingBuilder
{
public:
    ListingBuilder(const HistoryFilter& filter, const RecordLayout<R, N>& layout, bool billing,
                   HistoryListing spare = {})
        : m_billing(billing), m_first(filter.first.toJulianDay()),
          m_last(filter.last.toJulianDay()), m_byAccount(filter.account.has_value())
    {
        // The spare's memory, emptied; its size is kept where it is not shared.
        m_listing.content = std::move(spare.content);
        m_listing.content.truncate(0);
        m_listing.kept = std::move(spare.kept);
        m_listing.kept.clear();
        static_assert(N == 5);
        for (std::size_t i = 0; i < N; ++i)
            m_listing.fields[i] = {layout[i].offset, layout[i].width};
        if (filter.account)
            m_wanted = Cp1252::encode(TrimmedField(*filter.account));
    }

    // Whole records, in file order.
    void add(const char* bytes, qsizetype count)
    {
        // Only the account and the date are read to choose a record; the
        // texts wait until a grid shows them.
        for (qsizetype n = 0; n < count; ++n) {
            const char* record = bytes + n * R::kLength;
            const auto field = [&](HistoryListing::Field f) {
                const auto [offset, width] = m_listing.fields[f];
                return QByteArrayView(record + offset, width);
            };
            if (m_byAccount && !sameAccountBytes(field(HistoryListing::Account), m_wanted))
                continue;
            const qint64 day = m_dates.dayOf(field(HistoryListing::Date));
            if (day == DateTexts::kNoDay || day < m_first || day > m_last)
                continue;
            KeptRecord& kept = m_listing.kept.emplace_back();
            kept.at = m_listing.content.size();
            kept.day = qint32(day);
            kept.twoLines = holdsLineBreak(field(HistoryListing::Text));
            if (m_billing) {
                const std::optional<qint64> amount = amountOf(field(HistoryListing::ByText));
                kept.isNumber = amount.has_value();
                kept.amount = amount.value_or(0);
                m_listing.total += kept.amount;
            }
            m_listing.content.append(record, R::kLength);
        }
    }

    // The bytes after the last whole record: a record when the file's
    // length counts them as one, read with its missing bytes as blanks.
    void addTail(qint64 wholeRecords, QByteArrayView tail)
    {
        if (tail.isEmpty() || RecordFile::countFor(wholeRecords * R::kLength + tail.size(),
                                                   R::kLength) == wholeRecords)
            return;
        QByteArray record = tail.toByteArray();
        record.append(R::kLength - record.size(), ' ');
        add(record.constData(), 1);
    }

    HistoryListing take() { return std::move(m_listing); }

private:
    HistoryListing m_listing;
    DateTexts m_dates;
    QByteArray m_wanted;
    bool m_billing;
    qint64 m_first;
    qint64 m_last;
    bool m_byAccount;
};

template <class R, std::size_t N>
HistoryListing listingOf(const QByteArray& content, const HistoryFilter& filter,
                         const RecordLayout<R, N>& layout, bool billing)
{
    ListingBuilder<R, N> builder(filter, layout, billing);
    const qint64 whole = content.size() / R::kLength;
    builder.add(content.constData(), qsizetype(whole));
    builder.addTail(whole, QByteArrayView(content).sliced(whole * R::kLength));
    return builder.take();
}

template <class R, std::size_t N>
std::optional<HistoryListing> listingOfFile(const QString& path, const HistoryFilter& filter,
                                            const RecordLayout<R, N>& layout, bool billing,
                                            HistoryListing spare)
{
    ListingBuilder<R, N> builder(filter, layout, billing, std::move(spare));
    qint64 whole = 0;
    QByteArray tail;
    const bool read = RecordBlocks::Read(
        path, R::kLength,
        [&](const char* bytes, qsizetype count) {
            builder.add(bytes, count);
            whole += count;
            return true;
        },
        &tail);
    if (!read)
        return std::nullopt;
    builder.addTail(whole, tail);
    return builder.take();
}

} // namespace

bool SameAccount(const QString& a, const QString& b)
{
    return TrimmedField(a).compare(TrimmedField(b), Qt::CaseInsensitive) == 0;
}

QString HistoryListing::text(qsizetype row, Field f) const
{
    return shownText(fieldBytes(content, kept[row].at, fields[f].first, fields[f].second));
}

HistoryListing ServiceListing(const QByteArray& content, const HistoryFilter& filter)
{
    return listingOf(content, filter, kServiceHistoryRecordFields, false);
}

HistoryListing BillingListing(const QByteArray& content, const HistoryFilter& filter)
{
    return listingOf(content, filter, kBillingHistoryRecordFields, true);
}

std::optional<HistoryListing> ServiceListingOfFile(const QString& path, const HistoryFilter& filter,
                                                   HistoryListing spare)
{
    return listingOfFile(path, filter, kServiceHistoryRecordFields, false, std::move(spare));
}

std::optional<HistoryListing> BillingListingOfFile(const QString& path, const HistoryFilter& filter,
                                                   HistoryListing spare)
{
    return listingOfFile(path, filter, kBillingHistoryRecordFields, true, std::move(spare));
}

} // namespace HistoryRecords
