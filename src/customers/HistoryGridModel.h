#pragma once

#include "foundation/HistoryRecords.h"
#include "platform/FlexGridFormat.h"

#include <QAbstractTableModel>
#include <QList>

// The rows of one history grid, service or financial. A listing of a year of
// every account keeps tens of thousands of records and a grid shows a
// screenful of them, so a cell's text is read from the record's bytes only
// when the grid asks for it.
class HistoryGridModel final : public QAbstractTableModel
{
public:
    // The service grid's Detail is the service provided and its Last who
    // served; the financial grid's are the invoice number and the amount.
    enum Column
    {
        Account,
        Name,
        Date,
        Detail,
        Last,
        ColumnCount
    };

    // The columns as the grid's format string gives them, ColumnCount of them.
    HistoryGridModel(QList<FlexGridFormat::Column> columns, bool billing, QObject* parent);

    // Two empty rows. The listing shown until now is kept aside, for the
    // next listing to be made in its memory.
    void clear();
    HistoryRecords::HistoryListing takeSpare();
    // The kept records, then one empty row.
    void show(HistoryRecords::HistoryListing listing);
    const HistoryRecords::HistoryListing& listing() const { return m_listing; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<FlexGridFormat::Column> m_columns;
    bool m_billing;
    HistoryRecords::HistoryListing m_listing;
    HistoryRecords::HistoryListing m_spare;
    int m_blankRows = 2;
};
