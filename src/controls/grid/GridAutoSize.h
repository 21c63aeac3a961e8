// Measures how large rows and columns have to be for what is in them.
#pragma once

#include "controls/grid/GridTypes.h"

namespace qvhr {

class GridModel;

constexpr int MinimumColumnWidth = 24;

// Cells that are merged across columns do not count for a width, nor those merged across rows for a height.
// 0 when no cell counts.
int FittingColumnWidth(const GridModel& model, int column, AutoSizeStyle style);
int FittingRowHeight(const GridModel& model, int row);

// Sizes all that is not hidden, with room for what may yet be entered and for merged cells.
void FitAll(GridModel& model);

} // namespace qvhr
