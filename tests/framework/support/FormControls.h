// Working the lists and grids of a form as a user would.
#pragma once

#include "tests/framework/support/Controls.h"

#include <QStringList>

namespace qvhr::test {

// A cell of the grid with that control id. Rows and columns count from 0, without the headings.
struct Cell {
    int grid = 0;
    int row = 0;
    int column = 0;

    bool operator==(const Cell&) const = default;
};

void PrintTo(const Cell& cell, std::ostream* out);

// These fail the test when the user could not do it.
void Pick(const QWidget& window, int id, int index);
void Pick(const QWidget& window, Cell cell, int index);
void TypeInto(const QWidget& window, Cell cell, const QString& text);
void Toggle(const QWidget& window, Cell cell);
void CopyAndPaste(const QWidget& window, Cell from, Cell to);
// Pastes the text into the cell's editor, in place of what it held.
void PasteInto(const QWidget& window, Cell cell, const QString& text);
// Double-clicks the heading of the cell's row.
void OpenRow(const QWidget& window, Cell cell);

// Whether the control is there for this model, on whichever tab page.
bool IsOffered(const QWidget& window, int id);
QStringList Entries(const QWidget& window, int id);
QStringList Entries(const QWidget& window, Cell cell);
// A negative row or column reads the headings: -1 is the one next to the cells.
QString CellText(const QWidget& window, Cell cell);
bool IsChecked(const QWidget& window, Cell cell);
bool IsAvailable(const QWidget& window, Cell cell);

// The id of the control that has the window's focus, and for a grid its cell.
int FocusedControl(const QWidget& window);
Cell FocusedCell(const QWidget& window);

} // namespace qvhr::test
