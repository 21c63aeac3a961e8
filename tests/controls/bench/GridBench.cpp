// A full repaint of the grid, beside a QTableWidget of the same size and content.
#include "base/TextTable.h"
#include "controls/grid/CGridControl.h"
#include "tests/support/Bench.h"

#include <QApplication>
#include <QHeaderView>
#include <QTableWidget>

namespace {

using namespace qvhr;

constexpr int Columns = 10;
constexpr int RowHeight = 22;
constexpr int ColumnWidth = 90;

// Shows all but the last few of 100 rows, so that every table has a scroll bar to paint.
double RepaintTime(QWidget& table)
{
    table.resize((Columns + 2) * ColumnWidth, 100 * RowHeight);
    table.show();
    QApplication::processEvents();
    // Rendering takes in the viewport and the headers, which a repaint of their parent would skip.
    QPixmap picture(table.size());
    return test::MedianMilliseconds(61, [&] { table.render(&picture); });
}

QString TextOf(int row, int column)
{
    return QString::asprintf("%05d-%d", row, column);
}

// Scrolled to the end, where any cost that grows with the rows would show.
double GridTime(int rows)
{
    const TextTable texts;
    CGridControl grid(texts);
    grid.SetRowCount(rows + 1);
    grid.SetColumnCount(Columns + 1);
    grid.SetFixedRowCount(1);
    grid.SetFixedColumnCount(1);
    CGridCellRange{0, 0, rows, Columns}.ForEach([&grid](CGridCellPos cell) {
        grid.SetRowHeight(cell.row, RowHeight);
        grid.SetColumnWidth(cell.column, ColumnWidth);
        grid.SetItemText(cell.row, cell.column, TextOf(cell.row, cell.column));
    });
    grid.EnsureVisible(rows, 1);
    return RepaintTime(grid);
}

double TableWidgetTime(int rows)
{
    QTableWidget table(rows, Columns);
    table.verticalHeader()->setDefaultSectionSize(RowHeight);
    table.horizontalHeader()->setDefaultSectionSize(ColumnWidth);
    CGridCellRange{1, 1, rows, Columns}.ForEach([&table](CGridCellPos cell) {
        table.setItem(cell.row - 1, cell.column - 1, new QTableWidgetItem(TextOf(cell.row, cell.column)));
    });
    return RepaintTime(table);
}

} // namespace

int main(int argc, char* argv[])
{
    const QApplication application(argc, argv);
    QApplication::setStyle("Fusion");

    const double small = GridTime(100);
    test::ReportFigure("grid repaint, 100 by 10, against QTableWidget", small, TableWidgetTime(100), "ms");
    test::ReportFigure("grid repaint, 10,000 rows, against 100 rows", GridTime(10'000), small, "ms", 1.25);
}
