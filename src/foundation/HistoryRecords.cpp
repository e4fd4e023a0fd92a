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

bool hasLineBreak(const QString& text)
{
    return text.contains(QLatin1String("\r\n"));
}

// The bytes of one field of the record at `at`; shorter, or empty, at the
// truncated end of a file.
QByteArrayView fieldBytes(const QByteArray& content, qint64 at, int offset, int width)
{
    const qint64 begin = qMin<qint64>(at + offset, content.size());
    const qint64 end = qMin<qint64>(begin + width, content.size());
    return QByteArrayView(content).sliced(begin, end - begin);
}

// The account field is read before anything else, so a listing of one
// account decodes only that account's records.
template <class R, std::size_t N>
QList<HistoryRow> rowsOf(const QByteArray& content, const HistoryFilter& filter,
                         const RecordLayout<R, N>& fields, int accountField, int dateField,
                         const auto& toRow)
{
    QList<HistoryRow> rows;
    const qint64 count = RecordFile::countFor(content.size(), R::kLength);
    const RecordField<R>& account = fields[accountField];
    const RecordField<R>& date = fields[dateField];
    for (qint64 i = 0; i < count; ++i) {
        const qint64 at = i * R::kLength;
        if (filter.account) {
            const QByteArrayView stored = fieldBytes(content, at, account.offset, account.width);
            if (!SameAccount(Cp1252::decode(stored), *filter.account))
                continue;
        }
        const QDate d = TextForms::parseShortDate(fieldBytes(content, at, date.offset, date.width));
        if (!d.isValid() || d < filter.first || d > filter.last)
            continue;
        rows.append(toRow(R::fromBytes(content.mid(at, R::kLength)), d));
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
    return rowsOf(content, filter, kServiceHistoryRecordFields, 1, 2,
                  [](const ServiceHistoryRecord& r, QDate d) {
                      HistoryRow row;
                      row.account = TrimmedField(r.AcctNo);
                      row.name = TrimmedField(r.Name);
                      row.date = d;
                      row.text = TrimmedField(r.ServiceProvided);
                      row.byText = TrimmedField(r.ServicedBy);
                      row.twoLines = hasLineBreak(r.ServiceProvided);
                      return row;
                  });
}

QList<HistoryRow> BillingRows(const QByteArray& content, const HistoryFilter& filter)
{
    return rowsOf(content, filter, kBillingHistoryRecordFields, 1, 2,
                  [](const BillingHistoryRecord& r, QDate d) {
                      HistoryRow row;
                      row.account = TrimmedField(r.AcctNo);
                      row.name = TrimmedField(r.Name);
                      row.date = d;
                      row.text = TrimmedField(r.Reference);
                      row.byText = TrimmedField(r.AmountText);
                      row.twoLines = hasLineBreak(r.Reference);
                      bool ok = false;
                      const qint64 amount = TextForms::parseCurrency(row.byText, &ok);
                      if (ok && !row.byText.isEmpty())
                          row.amount = amount;
                      return row;
                  });
}

} // namespace HistoryRecords
