#include "scheduling/SlipSummaryModel.h"

using namespace SlipRecordFiles;

void SlipSummaryModel::read(Program& program, QDate today)
{
    beginResetModel();
    ReadSummary(program, m_summary);
    m_today = today;
    endResetModel();
}

int SlipSummaryModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_summary.rows.size());
}

int SlipSummaryModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SlipSummaryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::TextAlignmentRole)
        return index.column() == AccountName ? QVariant() : QVariant(Qt::AlignCenter);
    if (role != Qt::DisplayRole)
        return {};
    return text(index.row(), index.column());
}

QVariant SlipSummaryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const char* const headers[ColumnCount] = {
        "Date", "Event Type", "Account  Name", "Account Number", "Jul Date", "Slip #"};
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= ColumnCount)
        return {};
    return QString::fromLatin1(headers[section]);
}

QString SlipSummaryModel::text(int row, int column) const
{
    const SummaryRow& r = m_summary.rows[size_t(row)];
    switch (column) {
    case Date:
        return m_summary.text(r, Summary::Date);
    case EventType:
        return r.file == Slips ? QStringLiteral("Sevice Attn") : QString();
    case AccountName:
        return m_summary.text(r, Summary::Name);
    case AccountNumber:
        return m_summary.text(r, Summary::Account);
    case JulDate:
        return JulDateKey(m_summary.date(r), m_today);
    case SlipNo:
        return r.file == Slips ? m_summary.text(r, Summary::SlipNo) : QString();
    default:
        return {};
    }
}
