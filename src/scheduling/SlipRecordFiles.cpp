#include "scheduling/SlipRecordFiles.h"

#include "foundation/Program.h"
#include "foundation/SlipFiles.h"
#include "foundation/TextForms.h"

#include <QFile>
#include <QHash>

#include <algorithm>
#include <optional>
#include <utility>

namespace SlipRecordFiles {

const QString& FileName(int file)
{
    return file == Meetings ? DarivadiradUniqueRoutines::kMeetingsFile
                            : DarivadiradUniqueRoutines::kSlipsFile;
}

namespace {

// The content of the file and where it was found; nothing when the file is
// missing (and no backup copy could be put back) or cannot be read.
std::optional<QByteArray> readFile(Program& program, int file, QString* path)
{
    CommonDiskRoutines& disk = program.disk();
    if (!disk.FileExists(FileName(file)))
        return std::nullopt;
    PathResolver::Entry entry;
    const QString resolved = disk.Resolve(FileName(file), entry);
    if (!entry.isFile)
        return std::nullopt;
    std::optional<QByteArray> content = CommonDiskRoutines::ReadKnownFile(resolved);
    if (content && path)
        *path = resolved;
    return content;
}

// Record n (from 0) of the content: its bytes where they lie, or the short
// last record padded with blanks.
QByteArray recordOf(const QByteArray& content, qint64 n)
{
    const qint64 at = n * SlipRecord::Length;
    if (at + SlipRecord::Length <= content.size())
        return QByteArray::fromRawData(content.constData() + at, SlipRecord::Length);
    QByteArray record = content.mid(at, SlipRecord::Length);
    record.append(SlipRecord::Length - record.size(), ' ');
    return record;
}

// A field as the grid shows it, without its padding; taken straight from the
// record's bytes, so a listing of a hundred thousand records makes one text
// per shown field and nothing on the way.
QString shownText(const QByteArray& record, QString SlipRecord::*member)
{
    QByteArrayView bytes = SlipRecord::fieldBytes(record, member);
    const auto isPadding = [](char c) { return c == ' ' || c == '\0'; };
    while (!bytes.isEmpty() && isPadding(bytes.front()))
        bytes = bytes.sliced(1);
    while (!bytes.isEmpty() && isPadding(bytes.back()))
        bytes.chop(1);
    return Cp1252::decode(bytes);
}

} // namespace

std::vector<QByteArray> ReadAll(Program& program, int file)
{
    std::vector<QByteArray> records;
    const auto content = readFile(program, file, nullptr);
    if (!content)
        return records;
    const qint64 count = RecordFile::countFor(content->size(), SlipRecord::Length);
    records.reserve(size_t(count));
    for (qint64 n = 0; n < count; ++n) {
        QByteArray record = content->mid(n * SlipRecord::Length, SlipRecord::Length);
        record.append(SlipRecord::Length - record.size(), ' ');
        records.push_back(std::move(record));
    }
    return records;
}

QByteArray ReadRecordAt(const QString& path, qint64 n)
{
    // Unbuffered: one record is wanted, not the block around it.
    QFile file(path);
    if (path.isEmpty() || n < 1 || !file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) ||
        !file.seek((n - 1) * SlipRecord::Length))
        return QByteArray();
    QByteArray record = file.read(SlipRecord::Length);
    if (record.isEmpty() ||
        (record.size() < SlipRecord::Length &&
         RecordFile::countFor((n - 1) * SlipRecord::Length + record.size(), SlipRecord::Length) <
             n))
        return QByteArray();
    record.append(SlipRecord::Length - record.size(), ' ');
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

Summary ReadSummary(Program& program)
{
    Summary summary;
    std::vector<SummaryRow>& rows = summary.rows;
    for (const int file : {Meetings, Slips}) {
        const auto content = readFile(program, file, &summary.paths[size_t(file)]);
        if (!content)
            continue;
        const qint64 count = RecordFile::countFor(content->size(), SlipRecord::Length);
        summary.records[size_t(file)] = int(count);
        rows.reserve(rows.size() + size_t(count));
        for (qint64 n = 0; n < count; ++n) {
            const QByteArray record = recordOf(*content, n);
            SummaryRow& row = rows.emplace_back();
            row.file = file;
            row.recordNo = n + 1;
            row.dateText = shownText(record, &SlipRecord::EventDate);
            row.date = TextForms::parseShortDate(row.dateText);
            if (file == Slips)
                row.slipNo = shownText(record, &SlipRecord::SlipNo);
            row.name = shownText(record, &SlipRecord::Name);
            row.acct = shownText(record, &SlipRecord::AcctNo);
            row.content = ContentOf(record);
        }
    }
    // By the whole date, so last year's slips stay before this year's and
    // next year's after them. The rows' days are sorted with their places,
    // which keeps rows of one date in order, and each row is then moved once
    // to its own place: a sort of the rows themselves would move them about.
    std::vector<std::pair<qint64, qsizetype>> order;
    order.reserve(rows.size());
    for (qsizetype i = 0; i < qsizetype(rows.size()); ++i)
        order.emplace_back(rows[size_t(i)].date.toJulianDay(), i);
    std::sort(order.begin(), order.end());
    std::vector<SummaryRow> sorted;
    sorted.reserve(rows.size());
    for (const auto& [day, i] : order)
        sorted.push_back(std::move(rows[size_t(i)]));
    rows = std::move(sorted);
    return summary;
}

size_t ContentOf(const QByteArray& record)
{
    return qHash(record, size_t(0x5eed));
}

} // namespace SlipRecordFiles
