#include "scheduling/SlipRecordFiles.h"

#include "foundation/Program.h"
#include "foundation/SlipFiles.h"
#include "foundation/TextForms.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <optional>
#include <utility>

namespace SlipRecordFiles {

namespace {

// Where the file is: nothing when it is missing (and no backup copy could be
// put back) or is no file.
bool locate(Program& program, int file, QString* path)
{
    CommonDiskRoutines& disk = program.disk();
    const QString& name = DarivadiradUniqueRoutines::SlipFileName(SlipFile(file));
    if (!disk.FileExists(name))
        return false;
    PathResolver::Entry entry;
    *path = disk.Resolve(name, entry);
    return entry.isFile;
}

// The bytes of the file at the path, read into the buffer given (its memory
// used again when it is large enough) and to the file's end. False when it
// cannot be read.
bool readInto(const QString& path, QByteArray& content)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    const qint64 size = file.size();
    // Room for the bookings of a while: a file that grew by a record since
    // the last opening is still read into the same memory.
    if (content.capacity() < size)
        content.reserve(size + size / 16);
    content.resize(size);
    const qint64 got = file.read(content.data(), size);
    if (got < 0)
        return false;
    content.truncate(got); // a file that shrank meanwhile
    if (got == size) {
        // A record another program appended meanwhile is read too, as a read
        // to the end always did.
        const QByteArray grown = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return false;
        content += grown;
    }
    return true;
}

// The content of the file; nothing when it is missing (and no backup copy
// could be put back) or cannot be read.
std::optional<QByteArray> readFile(Program& program, int file)
{
    QString path;
    if (!locate(program, file, &path))
        return std::nullopt;
    return CommonDiskRoutines::ReadKnownFile(path);
}

} // namespace

std::vector<QByteArray> ReadAll(Program& program, int file)
{
    std::vector<QByteArray> records;
    const auto content = readFile(program, file);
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

CountedRecord ReadCounted(Program& program, int file, qint64 n)
{
    CountedRecord counted;
    QString path;
    if (!locate(program, file, &path))
        return counted;
    counted.count = RecordFile::countFor(QFileInfo(path).size(), SlipRecord::Length);
    if (n >= 1 && n <= counted.count)
        counted.record = ReadRecordAt(path, n);
    return counted;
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

QByteArrayView Summary::record(const SummaryRow& row) const
{
    const QByteArray& bytes = content[size_t(row.file)];
    return QByteArrayView(bytes).sliced(qsizetype(row.recordNo - 1) * SlipRecord::Length,
                                        SlipRecord::Length);
}

QString Summary::text(const SummaryRow& row, QString SlipRecord::*member) const
{
    const QByteArray raw = QByteArray::fromRawData(record(row).data(), SlipRecord::Length);
    QByteArrayView bytes = SlipRecord::fieldBytes(raw, member);
    const auto isPadding = [](char c) { return c == ' ' || c == '\0'; };
    while (!bytes.isEmpty() && isPadding(bytes.front()))
        bytes = bytes.sliced(1);
    while (!bytes.isEmpty() && isPadding(bytes.back()))
        bytes.chop(1);
    return Cp1252::decode(bytes);
}

void ReadSummary(Program& program, Summary& summary)
{
    std::vector<SummaryRow>& rows = summary.rows;
    rows.clear();
    summary.records = {};
    summary.paths = {};
    static const QByteArray blank(SlipRecord::Length, ' ');
    static const QByteArrayView dateField = SlipRecord::fieldBytes(blank, &SlipRecord::EventDate);
    const qsizetype dateAt = dateField.data() - blank.constData();
    for (const int file : {Meetings, Slips}) {
        QByteArray& content = summary.content[size_t(file)];
        QString path;
        if (!locate(program, file, &path) || !readInto(path, content)) {
            content.clear();
            continue;
        }
        summary.paths[size_t(file)] = path;
        const qint64 count = RecordFile::countFor(content.size(), SlipRecord::Length);
        // A short last record is shown with its missing bytes as blanks; a
        // tail too short to count as one is no row.
        const qsizetype whole = qsizetype(count) * SlipRecord::Length;
        if (content.size() < whole)
            content.append(whole - content.size(), ' ');
        summary.records[size_t(file)] = int(count);
        rows.reserve(rows.size() + size_t(count));
        const char* bytes = content.constData();
        for (qint64 n = 0; n < count; ++n) {
            const QDate date = TextForms::parseShortDate(
                QByteArrayView(bytes + n * SlipRecord::Length + dateAt, dateField.size()));
            rows.push_back(SummaryRow{date.toJulianDay(), file, qint32(n + 1)});
        }
    }
    // By the whole date, so last year's slips stay before this year's and
    // next year's after them; rows of one date keep their order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const SummaryRow& a, const SummaryRow& b) { return a.day < b.day; });
}

} // namespace SlipRecordFiles
