#include "scheduling/SlipRecordFiles.h"

#include "foundation/Program.h"
#include "foundation/SlipFiles.h"
#include "foundation/TextForms.h"

#include <QHash>

#include <algorithm>

namespace SlipRecordFiles {

const QString& FileName(int file)
{
    return file == Meetings ? DarivadiradUniqueRoutines::kMeetingsFile
                            : DarivadiradUniqueRoutines::kSlipsFile;
}

std::vector<QByteArray> ReadAll(Program& program, int file)
{
    std::vector<QByteArray> records;
    CommonDiskRoutines& disk = program.disk();
    if (!disk.FileExists(FileName(file)))
        return records;
    const auto content = disk.ReadFile(FileName(file));
    if (!content)
        return records;
    const qint64 count = RecordFile::countFor(content->size(), SlipRecord::Length);
    records.reserve(size_t(count));
    for (qint64 n = 0; n < count; ++n) {
        QByteArray record = content->mid(n * SlipRecord::Length, SlipRecord::Length);
        if (record.size() < SlipRecord::Length)
            record.append(QByteArray(SlipRecord::Length - record.size(), ' '));
        records.push_back(std::move(record));
    }
    return records;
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

std::vector<SummaryRow> ReadSummary(Program& program, QDate today, int* meetings, int* slips)
{
    std::vector<SummaryRow> rows;
    for (const int file : {Meetings, Slips}) {
        const std::vector<QByteArray> records = ReadAll(program, file);
        if (file == Meetings && meetings)
            *meetings = int(records.size());
        if (file == Slips && slips)
            *slips = int(records.size());
        rows.reserve(rows.size() + records.size());
        qint64 n = 0;
        for (const QByteArray& record : records) {
            SummaryRow row;
            row.file = file;
            row.recordNo = ++n;
            row.dateText = SlipRecord::fieldText(record, &SlipRecord::EventDate);
            row.date = TextForms::parseShortDate(row.dateText);
            if (file == Slips) {
                row.eventType = QStringLiteral("Sevice Attn");
                row.slipNo = SlipRecord::fieldText(record, &SlipRecord::SlipNo);
            }
            row.name = SlipRecord::fieldText(record, &SlipRecord::Name);
            row.acct = SlipRecord::fieldText(record, &SlipRecord::AcctNo);
            row.julDate = JulDateKey(row.date, today);
            row.content = ContentOf(record);
            rows.push_back(std::move(row));
        }
    }
    // By the whole date, so last year's slips stay before this year's and
    // next year's after them.
    std::stable_sort(rows.begin(), rows.end(), [](const SummaryRow& a, const SummaryRow& b) {
        return a.date.toJulianDay() < b.date.toJulianDay();
    });
    return rows;
}

size_t ContentOf(const QByteArray& record)
{
    return qHash(record, size_t(0x5eed));
}

} // namespace SlipRecordFiles
