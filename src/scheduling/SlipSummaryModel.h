#pragma once

#include "scheduling/SlipRecordFiles.h"

#include <QAbstractTableModel>
#include <QDate>

class Program;

// The slip browser's summary grid: a row per record of the slip files, by
// date. A busy office's files hold a hundred thousand records, so a row's
// texts are made when the grid shows it.
class SlipSummaryModel final : public QAbstractTableModel
{
public:
    enum Column
    {
        Date,
        EventType,
        AccountName,
        AccountNumber,
        JulDate,
        SlipNo,
        ColumnCount
    };

    using QAbstractTableModel::QAbstractTableModel;

    // The rows of the slip files as they are now, and the day their key
    // column counts from.
    void read(Program& program, QDate today);

    const SlipRecordFiles::Summary& summary() const { return m_summary; }
    const SlipRecordFiles::SummaryRow& row(int row) const { return m_summary.rows[size_t(row)]; }
    QString text(int row, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    SlipRecordFiles::Summary m_summary;
    QDate m_today;
};
