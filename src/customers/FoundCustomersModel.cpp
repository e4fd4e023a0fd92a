/*
 * Serves the customer search results to a grid from one block of record bytes. replaceRows swaps
 * in a new block and row list in one reset. cell cuts a record's fields out of the block on
 * demand, using each row's slot. sort reorders only the rows and moves persistent indexes with
 * them, because slots keep pointing at the same bytes.
 */
#include "customers/FoundCustomersModel.h"

#include "foundation/CustomerFields.h"
#include "foundation/CustomerRecords.h"

#include <algorithm>
#include <utility>

FoundCustomersModel::FoundCustomersModel(QObject* parent) : QAbstractTableModel(parent) {}

void FoundCustomersModel::replaceRows(const QList<int>& records, QByteArray bytes)
{
    beginResetModel();
    m_bytes = std::move(bytes);
    m_rows.clear();
    m_rows.reserve(records.size());
    // Slot is the record's position in bytes, fixed at load; record is the number shown and
    // returned by recordOf.
    for (qsizetype slot = 0; slot < records.size(); ++slot)
        m_rows.append({records.at(slot), int(slot)});
    endResetModel();
}

int FoundCustomersModel::recordOf(int row) const
{
    // Out-of-range rows, including -1 from an empty selection, give 0.
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).record : 0;
}

int FoundCustomersModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int FoundCustomersModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant FoundCustomersModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    // Alignment is answered before the role filter, so Phone and Rec are centred even in roles
    // that carry no text.
    if (role == Qt::TextAlignmentRole && (index.column() == Phone || index.column() == Rec))
        return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    return cell(m_rows.at(index.row()), index.column());
}

QVariant FoundCustomersModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const char* const kHeadings[ColumnCount] = {"Customer", "Phone", "Street", "City",
                                                       "Rec"};
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < ColumnCount)
        return QString::fromLatin1(kHeadings[section]);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags FoundCustomersModel::flags(const QModelIndex& index) const
{
    // The empty area below the rows still accepts drops.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}

void FoundCustomersModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= ColumnCount)
        return;
    // Each persistent index is tied to its row's slot before the reorder, then sent to the row
    // where that slot ends up.
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList from = persistentIndexList();
    QList<int> fromSlots;
    fromSlots.reserve(from.size());
    for (const QModelIndex& index : from)
        fromSlots.append(m_rows.at(index.row()).slot);
    QList<std::pair<QString, Row>> keyed;
    keyed.reserve(m_rows.size());
    for (const Row& row : m_rows)
        keyed.append({cell(row, column), row});
    // Texts are compared with QString::compare, so Rec is ordered as text: in ascending order
    // record 10 comes before record 9. stable_sort keeps equal texts in their previous order.
    std::stable_sort(keyed.begin(), keyed.end(), [order](const auto& a, const auto& b) {
        return order == Qt::AscendingOrder ? a.first.compare(b.first) < 0
                                           : b.first.compare(a.first) < 0;
    });
    QList<int> rowOfSlot(m_rows.size());
    for (qsizetype row = 0; row < keyed.size(); ++row) {
        m_rows[row] = keyed.at(row).second;
        // For example, with slots 0, 1 and 2, if slot 2 sorts first then rowOfSlot[2] becomes 0,
        // and an index that was on old row 2 moves to row 0.
        rowOfSlot[m_rows.at(row).slot] = int(row);
    }
    QModelIndexList to;
    to.reserve(from.size());
    for (qsizetype i = 0; i < from.size(); ++i)
        to.append(index(rowOfSlot.at(fromSlots.at(i)), from.at(i).column()));
    changePersistentIndexList(from, to);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

QString FoundCustomersModel::cell(const Row& row, int column) const
{
    if (column == Rec)
        return QString::number(row.record);
    // The record's bytes start at slot times kLength. Slot 2 reads bytes 2·kLength up to 3·kLength
    // − 1, whatever row it sits in now.
    const QByteArrayView record(m_bytes.constData() + qsizetype(row.slot) * CustomerRecord::kLength,
                                CustomerRecord::kLength);
    switch (column) {
    case Customer:
        return CustomerFields::foundName(record);
    case Phone:
        return CustomerFields::text(record, CustomerFields::kTel);
    case Street:
        return CustomerFields::text(record, CustomerFields::kAddress1);
    case City:
        return CustomerFields::text(record, CustomerFields::kCity);
    default:
        return {};
    }
}
