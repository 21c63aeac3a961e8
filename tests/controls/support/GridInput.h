// Works a grid as its user does, with key and mouse events.
#pragma once

#include "controls/grid/CGridControl.h"

#include <ostream>

namespace qvhr {

void PrintTo(const CGridCellPos& cell, std::ostream* out);
void PrintTo(const CGridCellRange& range, std::ostream* out);

namespace test {

QPoint CentreOf(const CGridControl& grid, int row, int column);
void ClickCell(CGridControl& grid, int row, int column, Qt::KeyboardModifiers modifiers = {});
void DoubleClickAt(CGridControl& grid, QPoint point);
void DragMouse(CGridControl& grid, QPoint from, QPoint to);

// To the open editor, or else to the grid.
void PressKey(CGridControl& grid, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
void TypeText(CGridControl& grid, const QString& text, Qt::KeyboardModifiers modifiers = {});

} // namespace test
} // namespace qvhr
