#pragma once

#include <QAbstractTableModel>
#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// The customer window's results grid: the name, telephone, street, city and
// record number of each listed customer. The rows keep the records' bytes as
// the search read them and make a cell's text only when the grid asks for it,
// so a list of the whole file costs one block of memory, not a text and an
// item per cell: the complete list of a large file would otherwise make a
// hundred thousand small blocks, whose release stalls the next large
// allocation (the allocator gathers them up then) for tens of milliseconds.
class FoundCustomersModel : public QAbstractTableModel
{
public:
    enum Column
    {
        Customer,
        Phone,
        Street,
        City,
        Rec,
        ColumnCount
    };

    explicit FoundCustomersModel(QObject* parent = nullptr);

    // The rows replaced at once: the grid is told once, where telling it of
    // each row would have it lay out its rows again every time. bytes holds
    // the records in the order of their numbers in records,
    // CustomerRecord::kLength bytes each.
    void replaceRows(const QList<int>& records, QByteArray bytes);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The number of the record listed in a row; 0 for a row not listed.
    int recordOf(int row) const;

    // The rows in the order of a column's texts, rows of equal texts keeping
    // their order.
    void sort(int column, Qt::SortOrder order) override;

private:
    struct Row
    {
        int record; // the record number, shown in the Rec column
        int slot;   // where the record's bytes stand among the kept ones
    };

    QString cell(const Row& row, int column) const;

    QByteArray m_bytes; // the listed records, CustomerRecord::kLength bytes each
    QList<Row> m_rows;
};
