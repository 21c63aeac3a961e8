// What ties a cell to its grid: its place, its state and the merged area that it belongs to.
#pragma once

#include "controls/grid/GridTypes.h"

namespace qvhr {

class CGridControl;

class CGridCellBase
{
public:
    virtual ~CGridCellBase() = default;

    CGridControl* GetGrid() const { return m_grid; }
    CGridCellPos GetCoords() const { return m_position; }
    void SetGrid(CGridControl* grid) { m_grid = grid; }
    void SetCoords(CGridCellPos position) { m_position = position; }

    // The cell keeps ReadOnly and Modified; the other states follow from its place in the grid.
    CellStates GetState() const;
    void SetState(CellStates state);
    void SetReadOnly(bool readOnly) { m_state.setFlag(CellState::ReadOnly, readOnly); }
    void SetModified(bool modified) { m_state.setFlag(CellState::Modified, modified); }
    bool IsReadOnly() const { return m_state.testFlag(CellState::ReadOnly); }
    bool IsModified() const { return m_state.testFlag(CellState::Modified); }
    bool IsFocused() const { return GetState().testFlag(CellState::Focused); }
    bool IsSelected() const { return GetState().testFlag(CellState::Selected); }
    bool IsFixed() const { return GetState().testFlag(CellState::Fixed); }

    // Every cell of a merged area holds the area; the top left one is shown for all.
    CGridCellRange GetMergeRange() const { return m_mergeRange; }
    void SetMergeRange(CGridCellRange range) { m_mergeRange = range; }
    bool IsMerged() const { return m_mergeRange.IsValid(); }

protected:
    CGridCellBase() = default;
    CGridCellBase(const CGridCellBase&) = default;
    CGridCellBase& operator=(const CGridCellBase&) = default;

    void Repaint() const;

private:
    CGridControl* m_grid = nullptr;
    CGridCellPos m_position;
    CellStates m_state;
    CGridCellRange m_mergeRange;
};

} // namespace qvhr
