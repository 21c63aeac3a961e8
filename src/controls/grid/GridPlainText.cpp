#include "controls/grid/GridPlainText.h"

#include "controls/grid/CGridControl.h"

#include <QRegularExpression>

namespace qvhr {

QString CopyTextFromGrid(const CGridControl& grid)
{
    const CGridCellRange range = grid.GetSelectedCellRange();
    QStringList lines;
    for (int row = range.minRow; row <= range.maxRow; ++row) {
        QStringList fields;
        for (int column = range.minColumn; column <= range.maxColumn; ++column) {
            if (grid.GetColumnWidth(column) > 0)
                fields << (grid.IsCellSelected(row, column) ? grid.GetCell(row, column)->GetShownText() : QString());
        }
        if (grid.GetRowHeight(row) > 0)
            lines << fields.join('\t');
    }
    return lines.join('\n');
}

CGridCellRange PasteTextToGrid(CGridControl& grid, CGridCellPos start, const QString& text)
{
    if (text.isEmpty() || !grid.IsCellEditable(start.row, start.column))
        return {};
    QStringList lines = QString(text).remove('\r').split('\n');
    if (lines.back().isEmpty())
        lines.removeLast();

    static const QRegularExpression Separator("[\t,]");
    CGridCellRange covered = CGridCellRange::Between(start, start);
    int row = start.row;
    for (const QString& line : std::as_const(lines)) {
        while (grid.GetRowHeight(row) == 0)
            ++row;
        int column = start.column;
        for (const QString& field : line.split(Separator)) {
            while (grid.GetColumnWidth(column) == 0)
                ++column;
            if (!grid.IsValid(row, column))
                break;
            grid.SetTextWithNotify(row, column, field);
            covered.maxRow = row;
            covered.maxColumn = std::max(covered.maxColumn, column++);
        }
        ++row;
    }
    return covered;
}

} // namespace qvhr
