#include "tests/controls/support/GridInput.h"
#include "tests/support/Keyboard.h"

#include <QTest>

namespace qvhr {

void PrintTo(const CGridCellPos& cell, std::ostream* out)
{
    *out << '(' << cell.row << ',' << cell.column << ')';
}

void PrintTo(const CGridCellRange& range, std::ostream* out)
{
    *out << '(' << range.minRow << ',' << range.minColumn << ")-(" << range.maxRow << ',' << range.maxColumn << ')';
}

namespace test {

namespace {

QWidget* KeyTarget(CGridControl& grid)
{
    return grid.GetEditWnd() ? grid.GetEditWnd() : &grid;
}

} // namespace

QPoint CentreOf(const CGridControl& grid, int row, int column)
{
    return grid.GetCellRect(row, column).center();
}

void ClickCell(CGridControl& grid, int row, int column, Qt::KeyboardModifiers modifiers)
{
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, modifiers, CentreOf(grid, row, column));
}

void DoubleClickAt(CGridControl& grid, QPoint point)
{
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, point);
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, point);
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, point);
}

void DragMouse(CGridControl& grid, QPoint from, QPoint to)
{
    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, from);
    QTest::mouseMove(grid.viewport(), to);
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, to);
}

void PressKey(CGridControl& grid, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(KeyTarget(grid), key, modifiers);
}

void TypeText(CGridControl& grid, const QString& text, Qt::KeyboardModifiers modifiers)
{
    for (const QChar character : text)
        TypeCharacters(KeyTarget(grid), character, modifiers);
}

} // namespace test
} // namespace qvhr
