// A page with everything in it that is printed.
#pragma once

#include "print/format/PageLayout.h"
#include "print/pages/ScreenValues.h"
#include "print/tags/CellIndex.h"

namespace qvhr {

enum class CellContent { FixedText, Value, EmptyBox, TickedBox };

struct FilledCell : PlacedCell {
    CellContent content = CellContent::FixedText;
};

using FilledPage = std::vector<FilledCell>;

FilledPage FillPage(const CPrintPageFormat& format, const Paper& paper, const ScreenValues& values, PageIndex index);

} // namespace qvhr
