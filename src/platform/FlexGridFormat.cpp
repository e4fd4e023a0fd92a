/*
 * Parses the header format into columns and applies them to a table grid. Each column's cell
 * alignment is kept as a property on the grid, so later SetText calls can create items with it.
 * CellAlignments reads that stored list back.
 */
#include "platform/FlexGridFormat.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStringList>
#include <QTableWidget>

namespace FlexGridFormat {

namespace {

// Dynamic property that holds the alignments as a list of ints, one per column in order.
const char kAlignmentProperty[] = "flexColumnAlignment";

Qt::Alignment alignmentOf(QChar lead)
{
    if (lead == QLatin1Char('^'))
        return Qt::AlignHCenter | Qt::AlignVCenter;
    if (lead == QLatin1Char('>'))
        return Qt::AlignRight | Qt::AlignVCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace

QList<Column> ParseFormatString(const QString& format, const QFontMetrics& metrics)
{
    QList<Column> parsed;
    for (QString entry : format.split(QLatin1Char('|'))) {
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
        // Only the first character can mark alignment. An empty entry, as between two adjacent
        // bars, still yields a left-aligned column.
        if (!entry.isEmpty() && QStringLiteral("^<>").contains(entry.front())) {
            alignment = alignmentOf(entry.front());
            entry.remove(0, 1);
        }
        // Width is measured before trimming, so the padding counts: ">Total   " gives the heading
        // "Total", right-aligned, with a width of the advance of "Total   " plus 8.
        parsed.append({entry.trimmed(), metrics.horizontalAdvance(entry) + 8, alignment});
    }
    return parsed;
}

void ApplyFormatString(QTableWidget* grid, const QString& format)
{
    const QList<Column> columns = ParseFormatString(format, QFontMetrics(grid->font()));
    grid->setColumnCount(int(columns.size()));
    QList<QVariant> alignments;
    for (int c = 0; c < columns.size(); ++c) {
        alignments.append(int(columns[c].alignment));
        auto* header = new QTableWidgetItem(columns[c].heading);
        header->setTextAlignment(columns[c].alignment);
        grid->setHorizontalHeaderItem(c, header);
        grid->setColumnWidth(c, columns[c].width);
    }
    grid->setProperty(kAlignmentProperty, alignments);
}

QList<Qt::Alignment> CellAlignments(const QTableWidget* grid)
{
    QList<Qt::Alignment> alignments;
    for (const QVariant& alignment : grid->property(kAlignmentProperty).toList())
        alignments.append(Qt::Alignment(alignment.toInt()));
    return alignments;
}

Qt::Alignment CellAlignment(const QTableWidget* grid, int column)
{
    const QList<Qt::Alignment> alignments = CellAlignments(grid);
    // A column beyond the format's, or a grid that was never formatted, falls back to left
    // alignment.
    if (column < 0 || column >= alignments.size())
        return Qt::AlignLeft | Qt::AlignVCenter;
    return alignments[column];
}

void SetText(QTableWidget* grid, int row, int column, const QString& text)
{
    // An existing item keeps whatever alignment it has; only a new one takes the column's.
    if (QTableWidgetItem* cell = grid->item(row, column))
        cell->setText(text);
    else
        SetText(grid, row, column, text, CellAlignment(grid, column));
}

void SetText(QTableWidget* grid, int row, int column, const QString& text, Qt::Alignment alignment)
{
    if (QTableWidgetItem* cell = grid->item(row, column)) {
        cell->setText(text);
        return;
    }
    // Filled before the grid holds it, so the grid is told of it once.
    auto* cell = new QTableWidgetItem(text);
    cell->setTextAlignment(alignment);
    grid->setItem(row, column, cell);
}

QString Text(const QTableWidget* grid, int row, int column)
{
    const QTableWidgetItem* cell = grid->item(row, column);
    // A cell never set has no item and reads as empty.
    return cell ? cell->text() : QString();
}

} // namespace FlexGridFormat
