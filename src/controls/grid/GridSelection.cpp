#include "controls/grid/GridSelection.h"

#include "controls/grid/GridCopyRules.h"
#include "controls/grid/GridModel.h"

#include <utility>

namespace qvhr {

GridSelection::GridSelection(const GridModel& model, const GridCopyRules& rules, const GridOptions& options,
                             Observer observer)
    : m_model(model), m_rules(rules), m_options(options), m_observer(std::move(observer))
{}

CGridCellPos GridSelection::Current() const
{
    if (m_model.IsEntry(m_lastFocus))
        return m_lastFocus;
    const CGridCellPos first{m_model.Rows().FirstShown(), m_model.Columns().FirstShown()};
    return m_model.IsEntry(first) ? first : CGridCellPos{};
}

CGridCellPos GridSelection::SetFocus(CGridCellPos cell)
{
    const CGridCellRange entries = m_model.Entries();
    if (cell.row < 0 || cell.column < 0 || !entries.IsValid()) {
        cell = {};
    } else {
        const bool isRowHeading = cell.row >= entries.minRow && cell.column < entries.minColumn;
        cell.row = std::clamp(cell.row, entries.minRow, entries.maxRow);
        cell.column = isRowHeading ? m_model.Columns().LastShown() : cell.column;
        cell.column = std::clamp(cell.column, entries.minColumn, entries.maxColumn);
        m_lastFocus = cell;
    }
    const CGridCellPos old = std::exchange(m_focus, cell);
    if (old != cell) {
        m_observer.cellsChanged();
        m_observer.focusMoved(cell);
    }
    return old;
}

void GridSelection::SetSelected(CGridCellPos cell, bool selected)
{
    if (selected && m_model.Has(cell))
        m_selected.insert(cell);
    else
        m_selected.erase(cell);
    m_observer.cellsChanged();
}

void GridSelection::SetRange(CGridCellRange range, bool select)
{
    if (!m_options.selectionEnabled)
        return;
    if (select)
        m_selected = range.IsValid() ? m_kept : GridCellSet{};
    if (m_model.Has(range)) {
        const CGridCellRange entries = m_model.Entries();
        range = {std::max(range.minRow, entries.minRow), std::max(range.minColumn, entries.minColumn),
                 std::max(range.maxRow, entries.minRow), std::max(range.maxColumn, entries.minColumn)};
        (IsRowMarked() ? m_rules.Widened(range) : range).ForEach([&](CGridCellPos cell) {
            if (select && m_model.IsEntry(cell))
                m_selected.insert(cell);
            else
                m_selected.erase(cell);
        });
    }
    m_observer.cellsChanged();
}

void GridSelection::Keep(bool keep)
{
    const bool singleRow = m_options.listMode && m_options.singleRowSelection;
    m_kept = keep && IsRowMarked() && !singleRow ? m_selected : GridCellSet{};
}

void GridSelection::Extend(SelectionUnit unit, CGridCellPos cell)
{
    if (!m_model.Has(m_anchor))
        m_anchor = m_model.Has(m_focus) ? m_focus : cell;
    if (const CGridCellRange range = SpanTo(unit, cell); range.IsValid())
        SetRange(range);
}

void GridSelection::CollapseToFocus()
{
    m_kept.clear();
    m_anchor = m_focus;
    SetRange(CGridCellRange::Between(m_focus, m_focus));
}

void GridSelection::Reset()
{
    m_kept.clear();
    m_selected.clear();
    m_anchor = {};
    m_observer.cellsChanged();
    SetFocus({});
}

void GridSelection::Prune()
{
    const auto isGone = [this](CGridCellPos cell) { return !m_model.IsEntry(cell); };
    std::erase_if(m_selected, isGone);
    std::erase_if(m_kept, isGone);
    if (isGone(m_focus))
        SetFocus({});
}

bool GridSelection::IsRowMarked() const
{
    return m_options.contextMenuEnabled && m_rules.Mode() == CopyMode::RowMarked;
}

CGridCellRange GridSelection::SpanTo(SelectionUnit unit, CGridCellPos cell)
{
    const CGridCellRange entries = m_model.Entries();
    switch (unit) {
    case SelectionUnit::Cells:
        if (!m_model.IsEntry(cell))
            return {};
        if (!IsRowMarked() && !(m_options.contextMenuEnabled && cell.row == m_anchor.row))
            m_anchor = cell;
        return CGridCellRange::Between(m_anchor, cell);
    case SelectionUnit::Rows:
        if (!m_model.Has(cell) || cell.row < entries.minRow)
            return {};
        if (!IsRowMarked() || (m_options.listMode && m_options.singleRowSelection))
            m_anchor = cell;
        return CGridCellRange::Between({m_anchor.row, entries.minColumn}, {cell.row, entries.maxColumn});
    case SelectionUnit::Columns:
        if (!m_model.Has(cell) || cell.column < entries.minColumn)
            return {};
        if (m_options.singleColumnSelection)
            m_anchor = cell;
        return CGridCellRange::Between({entries.minRow, m_anchor.column}, {entries.maxRow, cell.column});
    case SelectionUnit::All:
        break;
    }
    return entries;
}

} // namespace qvhr
