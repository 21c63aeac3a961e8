#include "controls/grid/CGridCellBase.h"

#include "controls/grid/CGridControl.h"

namespace qvhr {

CellStates CGridCellBase::GetState() const
{
    if (!m_grid)
        return m_state;
    CellStates state = m_state | m_grid->GetFixedType(m_position.row, m_position.column);
    state.setFlag(CellState::Focused, m_grid->GetFocusCell() == m_position);
    state.setFlag(CellState::Selected, m_grid->IsCellSelected(m_position.row, m_position.column));
    state.setFlag(CellState::DropHighlighted, m_grid->GetDragOverCell() == m_position);
    return state;
}

void CGridCellBase::SetState(CellStates state)
{
    m_state = state & (CellState::ReadOnly | CellState::Modified);
}

void CGridCellBase::Repaint() const
{
    // The one cell of a virtual grid is filled in while the grid paints.
    if (m_grid && !m_grid->IsVirtualMode())
        m_grid->Refresh();
}

} // namespace qvhr
