// A grid's cells as plain text, for exchange with other programs.
#pragma once

#include "controls/grid/GridTypes.h"

namespace qvhr {

class CGridControl;

// The selected range: tabs between columns, line feeds between rows, nothing for a cell that is not selected.
QString CopyTextFromGrid(const CGridControl& grid);

// Enters lines of fields, separated by tabs or commas, from the cell on. Returns the range that they covered.
CGridCellRange PasteTextToGrid(CGridControl& grid, CGridCellPos start, const QString& text);

} // namespace qvhr
