#include "platform/FlexGridFormat.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStringList>
#include <QTableWidget>

namespace FlexGridFormat {

namespace {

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
        if (!entry.isEmpty() && QStringLiteral("^<>").contains(entry.front())) {
            alignment = alignmentOf(entry.front());
            entry.remove(0, 1);
        }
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

Qt::Alignment CellAlignment(const QTableWidget* grid, int column)
{
    const QList<QVariant> alignments = grid->property(kAlignmentProperty).toList();
    if (column < 0 || column >= alignments.size())
        return Qt::AlignLeft | Qt::AlignVCenter;
    return Qt::Alignment(alignments[column].toInt());
}

void SetText(QTableWidget* grid, int row, int column, const QString& text)
{
    QTableWidgetItem* cell = grid->item(row, column);
    if (!cell) {
        cell = new QTableWidgetItem;
        cell->setTextAlignment(CellAlignment(grid, column));
        grid->setItem(row, column, cell);
    }
    cell->setText(text);
}

QString Text(const QTableWidget* grid, int row, int column)
{
    const QTableWidgetItem* cell = grid->item(row, column);
    return cell ? cell->text() : QString();
}

} // namespace FlexGridFormat
