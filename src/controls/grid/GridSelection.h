// The focus cell and the selected cells, and the rules that keep a selection to what the grid can act on: one cell,
// a part of one row where rows can be copied, and any rectangles while a row is marked for pasting.
#pragma once

#include "controls/grid/GridTypes.h"

#include <functional>

namespace qvhr {

class GridCopyRules;
class GridModel;

enum class SelectionUnit { Cells, Rows, Columns, All };

class GridSelection
{
public:
    struct Observer {
        std::function<void()> cellsChanged;
        std::function<void(CGridCellPos)> focusMoved;
    };

    GridSelection(const GridModel& model, const GridCopyRules& rules, const GridOptions& options, Observer observer);

    CGridCellPos Focus() const { return m_focus; }
    // The focus cell, or the last one that there was, or the first cell.
    CGridCellPos Current() const;
    // A fixed cell gives way to an entry. Returns the focus cell that there was.
    CGridCellPos SetFocus(CGridCellPos cell);

    // Where a selection by mouse or with Shift is spanned from.
    void SetAnchor(CGridCellPos cell) { m_anchor = cell; }

    const GridCellSet& Cells() const { return m_selected; }
    bool Contains(CGridCellPos cell) const { return m_options.selectionEnabled && m_selected.contains(cell); }
    void SetSelected(CGridCellPos cell, bool selected);
    // Selecting replaces all but the kept cells.
    void SetRange(CGridCellRange range, bool select = true);

    // Whether what is selected now stays so under the ranges to come; only possible while a row is marked.
    void Keep(bool keep);
    SelectionUnit DefaultUnit() const { return m_options.listMode ? SelectionUnit::Rows : SelectionUnit::Cells; }
    // Selects from the anchor to the cell, as far as the rules allow.
    void Extend(SelectionUnit unit, CGridCellPos cell);

    void CollapseToFocus();
    void Reset();
    // Lets go of cells that the grid no longer has.
    void Prune();

private:
    bool IsRowMarked() const;
    CGridCellRange SpanTo(SelectionUnit unit, CGridCellPos cell);

    const GridModel& m_model;
    const GridCopyRules& m_rules;
    const GridOptions& m_options;
    Observer m_observer;
    CGridCellPos m_focus;
    CGridCellPos m_lastFocus;
    CGridCellPos m_anchor;
    GridCellSet m_selected;
    GridCellSet m_kept;
};

} // namespace qvhr
