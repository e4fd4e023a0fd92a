#pragma once

#include <QList>
#include <QString>

class QFontMetrics;
class QTableWidget;

// A grid's columns from a header format: one entry per column, separated by
// "|", each the column's heading padded with blanks to the column's width and
// led by its alignment ("^" centred, "<" left, ">" right; left without one).
// Sets the column count, the trimmed headings, the widths (the padded text's
// width in the grid's font) and the alignment of the column's cells, which
// cells added later take through CellAlignment.
namespace FlexGridFormat {

void ApplyFormatString(QTableWidget* grid, const QString& format);

// The same columns for a grid over a model of its own, which shows the
// headings and aligns the cells itself.
struct Column
{
    QString heading;
    int width = 0;
    Qt::Alignment alignment;
};
QList<Column> ParseFormatString(const QString& format, const QFontMetrics& metrics);

// The alignment the format gave the column.
Qt::Alignment CellAlignment(const QTableWidget* grid, int column);
// The alignments of all the grid's columns, taken once by a fill that sets
// many cells (the grid keeps them as a property, which is slow to look up).
QList<Qt::Alignment> CellAlignments(const QTableWidget* grid);
// Sets a cell's text, creating its item with the column's alignment.
void SetText(QTableWidget* grid, int row, int column, const QString& text);
// The same with the column's alignment taken by the caller (CellAlignments).
void SetText(QTableWidget* grid, int row, int column, const QString& text, Qt::Alignment alignment);
QString Text(const QTableWidget* grid, int row, int column);

} // namespace FlexGridFormat
