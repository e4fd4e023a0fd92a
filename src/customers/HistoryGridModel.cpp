/*
 * Shows a HistoryListing in a grid, with the column headings and alignment taken from the given
 * format. clear and show reset the model, and clear keeps the listing with the larger buffer as a
 * spare. takeSpare hands that spare to the next listing, so its memory gets reused.
 */
#include "customers/HistoryGridModel.h"

#include "foundation/TextForms.h"

#include <utility>

using namespace HistoryRecords;

HistoryGridModel::HistoryGridModel(QList<FlexGridFormat::Column> columns, bool billing,
                                   QObject* parent)
    : QAbstractTableModel(parent), m_columns(std::move(columns)), m_billing(billing)
{}

void HistoryGridModel::clear()
{
    beginResetModel();
    // The buffer with the larger capacity is the one kept. When the spare is already larger, the
    // shown listing is dropped instead.
    if (m_listing.content.capacity() >= m_spare.content.capacity())
        m_spare = std::move(m_listing);
    m_listing = HistoryListing();
    // After clear, rowCount is 0 + 2. After show with 3 kept records, it is 3 + 1 = 4.
    m_blankRows = 2;
    endResetModel();
}

HistoryListing HistoryGridModel::takeSpare()
{
    // The spare is handed over once; a second call before the next clear gets an empty listing.
    return std::exchange(m_spare, HistoryListing());
}

void HistoryGridModel::show(HistoryListing listing)
{
    beginResetModel();
    m_listing = std::move(listing);
    m_blankRows = 1;
    endResetModel();
}

int HistoryGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_listing.kept.size()) + m_blankRows;
}

int HistoryGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant HistoryGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    // Alignment is given for every row, blank ones included.
    if (role == Qt::TextAlignmentRole)
        return int(m_columns[index.column()].alignment);
    // The blank rows past the kept records show no text.
    if (role != Qt::DisplayRole || size_t(index.row()) >= m_listing.kept.size())
        return {};
    const int row = index.row();
    switch (index.column()) {
    case Account:
        return m_listing.text(row, HistoryListing::Account);
    case Name:
        return m_listing.text(row, HistoryListing::Name);
    case Date:
        return TextForms::shortDate(m_listing.date(row));
    case Detail:
        return m_listing.text(row, HistoryListing::Text);
    case Last:
        // An amount that is no number is shown as it stands.
        if (m_billing && m_listing.kept[size_t(row)].isNumber)
            return TextForms::currency(m_listing.kept[size_t(row)].amount);
        return m_listing.text(row, HistoryListing::ByText);
    default:
        return {};
    }
}

QVariant HistoryGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers, and sections outside the format's columns, fall back to the base class.
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columns.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return m_columns[section].heading;
    if (role == Qt::TextAlignmentRole)
        return int(m_columns[section].alignment);
    return {};
}
