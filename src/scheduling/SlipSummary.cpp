#include "scheduling/SlipSummary.h"

#include "foundation/Cp1252.h"
#include "foundation/FieldMatch.h"
#include "foundation/Program.h"
#include "foundation/RecordBlocks.h"
#include "foundation/RecordFile.h"
#include "foundation/SlipFiles.h"
#include "foundation/TextForms.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

namespace SlipSummary {

namespace {

// Where the file is: nothing when it is missing (and no backup copy could be
// put back) or is no file.
bool locate(Program& program, SlipFile file, QString* path)
{
    CommonDiskRoutines& disk = program.disk();
    const QString& name = DarivadiradUniqueRoutines::SlipFileName(file);
    if (!disk.FileExistsOrRestore(name))
        return false;
    PathResolver::Entry entry;
    *path = disk.Resolve(name, entry);
    return entry.isFile;
}

// The content of the file; nothing when it is missing (and no backup copy
// could be put back) or cannot be read.
std::optional<QByteArray> readFile(Program& program, SlipFile file)
{
    QString path;
    if (!locate(program, file, &path))
        return std::nullopt;
    return CommonDiskRoutines::ReadKnownFile(path);
}

} // namespace

std::vector<QByteArray> ReadAll(Program& program, SlipFile file)
{
    std::vector<QByteArray> records;
    const auto content = readFile(program, file);
    if (!content)
        return records;
    const qint64 count = RecordFile::countFor(content->size(), SlipRecord::kLength);
    records.reserve(size_t(count));
    for (qint64 n = 0; n < count; ++n) {
        QByteArray record = content->mid(n * SlipRecord::kLength, SlipRecord::kLength);
        record.append(SlipRecord::kLength - record.size(), ' ');
        records.push_back(std::move(record));
    }
    return records;
}

CountedRecord ReadCounted(Program& program, SlipFile file, qint64 n)
{
    CountedRecord counted;
    QString path;
    if (!locate(program, file, &path))
        return counted;
    counted.count = RecordFile::countFor(QFileInfo(path).size(), SlipRecord::kLength);
    if (n >= 1 && n <= counted.count)
        counted.record = ReadRecordAt(path, n);
    return counted;
}

QByteArray ReadRecordAt(const QString& path, qint64 n)
{
    // Unbuffered: one record is wanted, not the block around it.
    QFile file(path);
    if (path.isEmpty() || n < 1 || !file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) ||
        !file.seek((n - 1) * SlipRecord::kLength))
        return QByteArray();
    QByteArray record = file.read(SlipRecord::kLength);
    if (record.isEmpty() || (record.size() < SlipRecord::kLength &&
                             RecordFile::countFor((n - 1) * SlipRecord::kLength + record.size(),
                                                  SlipRecord::kLength) < n))
        return QByteArray();
    record.append(SlipRecord::kLength - record.size(), ' ');
    return record;
}

QString JulDateKey(QDate date, QDate today)
{
    if (!date.isValid())
        return QStringLiteral("0");
    int key = date.dayOfYear();
    if (date.year() > today.year())
        key += 999;
    return QString::number(key);
}

namespace {

// Where each shown field lies in a record.
struct FieldPlace
{
    qsizetype at;
    qsizetype width;
};

const std::array<FieldPlace, Summary::TextCount>& shownFields()
{
    static const std::array<FieldPlace, Summary::TextCount> places = [] {
        static const QByteArray blank(SlipRecord::kLength, ' ');
        const auto place = [](QString SlipRecord::*member) {
            const QByteArrayView field = SlipRecord::fieldBytes(blank, member);
            return FieldPlace{field.data() - blank.constData(), field.size()};
        };
        std::array<FieldPlace, Summary::TextCount> p{};
        p[Summary::Date] = place(&SlipRecord::EventDate);
        p[Summary::Account] = place(&SlipRecord::AcctNo);
        p[Summary::Name] = place(&SlipRecord::Name);
        p[Summary::SlipNo] = place(&SlipRecord::SlipNo);
        return p;
    }();
    return places;
}

// The field without the padding at its end. Blanks are passed over a
// machine word at a time: most of a name or account field is padding.
QByteArrayView shownBytes(const char* record, FieldPlace place)
{
    const char* field = record + place.at;
    qsizetype size = place.width;
    constexpr quint64 kBlanks = 0x2020202020202020ull;
    while (size >= 8) {
        quint64 word;
        std::memcpy(&word, field + size - 8, 8);
        if (word != kBlanks)
            break;
        size -= 8;
    }
    while (size > 0 && isFieldPadding(field[size - 1]))
        --size;
    return QByteArrayView(field, size);
}

// A hash of a whole record, two machine words at a time in two lanes: each
// step is one to one in what came before and in the word, so two records
// that differ in one word never hash alike, and others only by chance.
quint64 hashOf(QByteArrayView record)
{
    constexpr quint64 kOdd = 0x9E3779B97F4A7C15ull;
    constexpr quint64 kOther = 0xC2B2AE3D27D4EB4Full;
    quint64 a = quint64(record.size());
    quint64 b = ~a;
    const char* bytes = record.data();
    qsizetype at = 0;
    for (; at + 16 <= record.size(); at += 16) {
        quint64 x;
        quint64 y;
        std::memcpy(&x, bytes + at, 8);
        std::memcpy(&y, bytes + at + 8, 8);
        a = (a ^ x) * kOdd;
        b = (b ^ y) * kOther;
        a ^= a >> 31;
        b ^= b >> 29;
    }
    if (at + 8 <= record.size()) {
        quint64 x;
        std::memcpy(&x, bytes + at, 8);
        a = (a ^ x) * kOdd;
        at += 8;
    }
    for (; at < record.size(); ++at)
        b = (b ^ quint8(bytes[at])) * kOther;
    const quint64 h = (a ^ (b >> 17) ^ (b << 47)) * kOther;
    return h ^ (h >> 32);
}

// The day of each date text met while the files are read: a busy office's
// hundred thousand records fall on a few hundred days, so each date is
// parsed once an opening. A table of a few thousand texts, each in the first
// free place from where its hash points; once it is three quarters full, a
// text not in it is parsed every time.
class DayOfDate
{
public:
    explicit DayOfDate(qsizetype width) : m_width(std::min<qsizetype>(width, kWidth)) {}

    qint32 operator()(const char* text)
    {
        char key[kWidth] = {};
        std::memcpy(key, text, size_t(m_width));
        quint64 a;
        quint64 b;
        std::memcpy(&a, key, 8);
        std::memcpy(&b, key + 8, 8);
        quint64 h = a * 0x9E3779B97F4A7C15ull;
        h ^= b * 0xC2B2AE3D27D4EB4Full;
        h ^= h >> 29;
        for (size_t slot = size_t(h) & kMask;; slot = (slot + 1) & kMask) {
            Entry& entry = m_entries[slot];
            if (!entry.used) {
                const qint32 day = parse(text);
                if (m_count < kSlots / 4 * 3) {
                    std::memcpy(entry.key, key, kWidth);
                    entry.day = day;
                    entry.used = true;
                    ++m_count;
                }
                return day;
            }
            if (std::memcmp(entry.key, key, kWidth) == 0)
                return entry.day;
        }
    }

private:
    static constexpr qsizetype kWidth = 16;
    static constexpr size_t kSlots = 4096;
    static constexpr size_t kMask = kSlots - 1;
    struct Entry
    {
        char key[kWidth];
        qint32 day = 0;
        bool used = false;
    };

    qint32 parse(const char* text) const
    {
        const QDate date = TextForms::parseShortDate(QByteArrayView(text, m_width));
        return date.isValid() ? qint32(date.toJulianDay()) : SummaryRow::kNoDay;
    }

    qsizetype m_width;
    size_t m_count = 0;
    std::vector<Entry> m_entries = std::vector<Entry>(kSlots);
};

// The texts of one row at `at` in `texts`: their lengths, then their bytes.
QByteArrayView textOf(const QByteArray& texts, quint32 at, Summary::Text field)
{
    const char* lengths = texts.constData() + at;
    qsizetype from = at + Summary::TextCount;
    for (int f = 0; f < field; ++f)
        from += quint8(lengths[f]);
    return QByteArrayView(texts.constData() + from, quint8(lengths[field]));
}

} // namespace

QString Summary::text(const SummaryRow& row, Text field) const
{
    QByteArrayView bytes = textOf(texts, row.textAt, field);
    while (!bytes.isEmpty() && isFieldPadding(bytes.front()))
        bytes = bytes.sliced(1);
    return Cp1252::decode(bytes);
}

bool Summary::isListed(const SummaryRow& row, QByteArrayView record) const
{
    if (record.size() != SlipRecord::kLength || hashOf(record) != row.check)
        return false;
    for (int f = 0; f < TextCount; ++f) {
        const auto field = Text(f);
        if (shownBytes(record.data(), shownFields()[size_t(f)]) != textOf(texts, row.textAt, field))
            return false;
    }
    return true;
}

SummaryPaths LocateSummaryFiles(Program& program)
{
    SummaryPaths paths;
    for (const SlipFile file : {Meetings, Slips}) {
        QString path;
        if (locate(program, file, &path))
            paths[size_t(file)] = path;
    }
    return paths;
}

void ReadSummary(const SummaryPaths& paths, Summary& summary)
{
    // Read into the spare rows, then placed in order into the shown ones.
    std::vector<SummaryRow>& rows = summary.unsorted;
    rows.clear();
    summary.records = {};
    summary.paths = {};
    const std::array<FieldPlace, Summary::TextCount>& fields = shownFields();
    qsizetype mostText = Summary::TextCount;
    for (const FieldPlace& field : fields)
        mostText += field.width;
    DayOfDate dayOf(fields[Summary::Date].width);
    const qsizetype dateAt = fields[Summary::Date].at;
    // The texts are written straight into room made for the most a record
    // can need, and the buffer is cut to what they took at the end.
    QByteArray& texts = summary.texts;
    qsizetype used = 0;
    texts.resize(0);
    for (const SlipFile file : {Meetings, Slips}) {
        const QString& path = paths[size_t(file)];
        if (path.isEmpty())
            continue;
        const size_t firstRow = rows.size();
        const qsizetype firstText = used;
        // Room for the rows and their texts at once, with some to spare for
        // the bookings of a while, so the listing is not copied as it grows
        // and one opened again is made in the memory of the last.
        const qint64 expected = QFileInfo(path).size() / SlipRecord::kLength + 1;
        rows.reserve(firstRow + size_t(expected + expected / 16));
        const auto take = [&](const char* bytes, qsizetype count) {
            if (texts.size() < used + count * mostText)
                texts.resize(std::max(used + count * mostText, texts.size() + texts.size() / 8));
            for (qsizetype n = 0; n < count; ++n) {
                const char* record = bytes + n * SlipRecord::kLength;
                SummaryRow row;
                row.day = dayOf(record + dateAt);
                row.check = hashOf(QByteArrayView(record, SlipRecord::kLength));
                row.file = file;
                row.recordNo = qint32(rows.size() - firstRow + 1);
                row.textAt = quint32(used);
                char* out = texts.data() + used;
                char* text = out + Summary::TextCount;
                for (size_t f = 0; f < fields.size(); ++f) {
                    const QByteArrayView shown = shownBytes(record, fields[f]);
                    out[f] = char(quint8(shown.size()));
                    std::memcpy(text, shown.data(), size_t(shown.size()));
                    text += shown.size();
                }
                used = text - texts.constData();
                rows.push_back(row);
            }
            return true;
        };
        if (texts.size() < used + expected * mostText)
            texts.resize(used + (expected + expected / 16) * mostText);
        QByteArray tail;
        if (!RecordBlocks::Read(path, SlipRecord::kLength, take, &tail)) {
            // As a file that cannot be read: no row of it.
            rows.resize(firstRow);
            used = firstText;
            continue;
        }
        const qint64 whole = qint64(rows.size() - firstRow);
        // A short last record is shown with its missing bytes as blanks; a
        // tail too short to count as one is no row.
        if (!tail.isEmpty() && RecordFile::countFor(whole * SlipRecord::kLength + tail.size(),
                                                    SlipRecord::kLength) > whole) {
            tail.append(SlipRecord::kLength - tail.size(), ' ');
            take(tail.constData(), 1);
        }
        summary.paths[size_t(file)] = path;
        summary.records[size_t(file)] = int(rows.size() - firstRow);
    }
    texts.truncate(used);
    // By the whole date, so last year's slips stay before this year's and
    // next year's after them; rows of one date keep their order (Meetings.txt
    // before Slips.txt, each in file order). The few hundred days a busy
    // office's records fall on are counted out, each row placed once; dates
    // spread wider than the rows are sorted.
    std::vector<SummaryRow>& sorted = summary.rows;
    sorted.resize(rows.size());
    qint32 first = std::numeric_limits<qint32>::max();
    qint32 last = std::numeric_limits<qint32>::min();
    for (const SummaryRow& row : rows) {
        if (row.day != SummaryRow::kNoDay) {
            first = std::min(first, row.day);
            last = std::max(last, row.day);
        }
    }
    const qint64 span = first <= last ? qint64(last) - first + 1 : 0;
    if (span <= qint64(rows.size()) + 4096) {
        // Place 0 for the unreadable dates, then a place per day.
        std::vector<quint32> starts(size_t(span + 2), 0);
        const auto place = [first](qint32 day) {
            return day == SummaryRow::kNoDay ? size_t(0) : size_t(qint64(day) - first + 1);
        };
        for (const SummaryRow& row : rows)
            ++starts[place(row.day) + 1];
        for (size_t p = 1; p < starts.size(); ++p)
            starts[p] += starts[p - 1];
        for (const SummaryRow& row : rows)
            sorted[starts[place(row.day)]++] = row;
    } else {
        std::copy(rows.begin(), rows.end(), sorted.begin());
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const SummaryRow& a, const SummaryRow& b) { return a.day < b.day; });
    }
}

} // namespace SlipSummary
