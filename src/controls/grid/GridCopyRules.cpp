#include "controls/grid/GridCopyRules.h"

#include <map>

namespace qvhr {

namespace {

std::map<int, int> CellsPerRow(const GridCellSet& cells)
{
    std::map<int, int> counts;
    for (const CGridCellPos cell : cells)
        ++counts[cell.row];
    return counts;
}

} // namespace

CGridCellRange BoundsOf(const GridCellSet& cells)
{
    if (cells.empty())
        return {};
    const auto [left, right] = std::minmax_element(cells.begin(), cells.end(),
                                                   [](CGridCellPos a, CGridCellPos b) { return a.column < b.column; });
    return {cells.begin()->row, left->column, cells.rbegin()->row, right->column};
}

void GridCopyRules::SetUnits(const std::vector<int>& firstColumns, int width)
{
    if (width != 2 && width != 3)
        return;
    std::erase_if(m_units, [width](Unit unit) { return unit.width == width; });
    for (const int first : firstColumns)
        m_units.push_back({first, width});
}

CGridCellRange GridCopyRules::Widened(CGridCellRange range) const
{
    CGridCellRange widened = range;
    for (const Unit unit : m_units) {
        const int last = unit.first + unit.width - 1;
        if (range.IsValid() && unit.first <= range.maxColumn && last >= range.minColumn) {
            widened.minColumn = std::min(widened.minColumn, unit.first);
            widened.maxColumn = std::max(widened.maxColumn, last);
        }
    }
    return widened;
}

int GridCopyRules::GroupOf(int column) const
{
    if (!m_groups)
        return column;
    return column >= 0 && column < std::ssize(*m_groups) ? (*m_groups)[column] : 0;
}

MarkKind GridCopyRules::KindOf(const GridCellSet& selected, CGridCellRange marked) const
{
    const auto excluded =
        std::count_if(selected.begin(), selected.end(), [this](CGridCellPos cell) { return IsExcluded(cell); });
    if (excluded < std::ssize(selected))
        return excluded > 0 ? MarkKind::SomeExcluded : MarkKind::NoneExcluded;

    // The excluded head of a row still stands for the row, if there is something further along it to paste into.
    const CGridCellRange bounds = BoundsOf(selected);
    const bool isRowHead = bounds.minColumn == marked.minColumn && (bounds.ColumnSpan() == 1 || IsUnit(bounds));
    if (m_mode != CopyMode::RowMarked || marked.ColumnSpan() < 2 || !isRowHead)
        return MarkKind::AllExcluded;
    for (const CGridCellPos cell : selected) {
        for (int column = marked.minColumn; column <= marked.maxColumn; ++column) {
            if (!IsExcluded({cell.row, column}))
                return MarkKind::PasteOnly;
        }
    }
    return MarkKind::AllExcluded;
}

std::optional<std::vector<PasteStep>> GridCopyRules::Match(const GridCellSet& selected, int sourceColumn,
                                                           int count) const
{
    GridCellSet targets = WithUnits(selected);
    const CGridCellRange range = BoundsOf(targets);
    const std::map<int, int> rows = CellsPerRow(targets);
    const bool startsAtSource = range.minColumn == sourceColumn;

    if (startsAtSource && range.ColumnSpan() == count) {
        if (std::any_of(rows.begin(), rows.end(), [count](const auto& row) { return row.second != count; }))
            return std::nullopt;
    } else if (startsAtSource && (range.ColumnSpan() == 1 || (IsUnit(range) && range.minColumn > 0))) {
        // The head of a row stands for as many cells as were copied.
        targets.clear();
        for (const auto& row : rows) {
            const CGridCellRange cells{row.first, sourceColumn, row.first, sourceColumn + count - 1};
            cells.ForEach([&targets](CGridCellPos cell) { targets.insert(cell); });
        }
    } else if (!RunsRepeatSource(targets, sourceColumn, count)) {
        return std::nullopt;
    }

    // Every row holds a whole number of copies by now, so the values can simply go round.
    std::vector<PasteStep> steps;
    int next = 0;
    for (const CGridCellPos cell : targets) {
        if (!IsExcluded(cell))
            steps.push_back({cell, next});
        next = (next + 1) % count;
    }
    return steps;
}

bool GridCopyRules::IsUnit(CGridCellRange range) const
{
    return std::any_of(m_units.begin(), m_units.end(), [range](Unit unit) {
        return unit.first == range.minColumn && unit.width == range.ColumnSpan();
    });
}

GridCellSet GridCopyRules::WithUnits(const GridCellSet& cells) const
{
    GridCellSet widened;
    for (const CGridCellPos cell : cells)
        Widened(CGridCellRange::Between(cell, cell)).ForEach([&](CGridCellPos each) { widened.insert(each); });
    return widened;
}

// Whether each run of neighbouring cells is the copied columns' groups, once or several times over.
bool GridCopyRules::RunsRepeatSource(const GridCellSet& targets, int sourceColumn, int count) const
{
    int next = 0;
    for (const CGridCellPos cell : targets) {
        const int group = GroupOf(cell.column);
        if (group == 0 || group != GroupOf(sourceColumn + next))
            return false;
        next = (next + 1) % count;
        if (next != 0 && !targets.contains({cell.row, cell.column + 1}))
            return false;
    }
    return true;
}

} // namespace qvhr
