#pragma once

#include "foundation/FileStamp.h"
#include "scheduling/SlipSummary.h"

#include <QAbstractTableModel>
#include <QDate>

#include <array>
#include <exception>
#include <memory>
#include <thread>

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
    ~SlipSummaryModel() override;

    // Begins reading the slip files on a thread of its own, so that at ten
    // times a busy office their thirty megabytes are read while the window
    // is built and shown rather than after it.
    void startReading(Program& program);
    // The rows of the slip files as they are now, and the day their key
    // column counts from: those of the reading begun, when it found the
    // files as they still are, else those of the last listing while its
    // files are unchanged, else read here.
    void read(Program& program, QDate today);

    const SlipSummary::Summary& summary() const { return *m_summary; }
    const SlipSummary::SummaryRow& row(int row) const { return m_summary->rows[size_t(row)]; }
    QString text(int row, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    // What the reading begun filled, once it is over; nothing when none was
    // begun. A failure it met is thrown here.
    std::shared_ptr<SlipSummary::Summary> finishReading();

    std::shared_ptr<const SlipSummary::Summary> m_summary =
        std::make_shared<const SlipSummary::Summary>();
    QDate m_today;

    // The reading begun: where it found the files, their stamps before it
    // read a byte, and what it filled (or the failure it met).
    SlipSummary::SummaryPaths m_readingPaths;
    std::array<FileStamp, 2> m_readingStamps;
    std::shared_ptr<SlipSummary::Summary> m_reading;
    std::exception_ptr m_readingFailure;
    std::thread m_reader;
};
