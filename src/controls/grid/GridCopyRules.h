// What a screen has said about copying rows, and where that lets a copied row be pasted.
#pragma once

#include "controls/grid/GridTypes.h"

#include <vector>

namespace qvhr {

// The cell that a paste writes, and which of the copied values goes there.
struct PasteStep {
    CGridCellPos cell;
    int value = 0;

    bool operator==(const PasteStep&) const = default;
};

class GridCopyRules
{
public:
    CopyMode Mode() const { return m_mode; }
    void SetMode(CopyMode mode) { m_mode = mode; }

    // Units are runs of two or three columns that are selected, copied and pasted together.
    void SetUnits(const std::vector<int>& firstColumns, int width);
    // The range with every unit that it touches.
    CGridCellRange Widened(CGridCellRange range) const;

    // By absolute column. Without any, each column is a group of its own.
    void SetGroups(const std::vector<int>& groups) { m_groups = groups; }
    int GroupOf(int column) const;

    GridCellSet& Excluded() { return m_excluded; }
    bool IsExcluded(CGridCellPos cell) const { return m_excluded.contains(cell); }

    MarkKind KindOf(const GridCellSet& selected, CGridCellRange marked) const;

    // Lays `count` values, copied from `sourceColumn` on, over the selection. Nothing when they do not fit it.
    std::optional<std::vector<PasteStep>> Match(const GridCellSet& selected, int sourceColumn, int count) const;

private:
    struct Unit {
        int first;
        int width;
    };

    bool IsUnit(CGridCellRange range) const;
    GridCellSet WithUnits(const GridCellSet& cells) const;
    bool RunsRepeatSource(const GridCellSet& targets, int sourceColumn, int count) const;

    CopyMode m_mode = CopyMode::NothingMarked;
    std::vector<Unit> m_units;
    std::optional<std::vector<int>> m_groups;
    GridCellSet m_excluded;
};

// The smallest range that holds the cells; invalid when there are none.
CGridCellRange BoundsOf(const GridCellSet& cells);

} // namespace qvhr
