// Marking a row with Ctrl+C and pasting it into other rows, with the context menu for both.
#pragma once

#include "controls/grid/GridCopyRules.h"
#include "controls/grid/GridRowRecord.h"

class QPoint;

namespace qvhr {

class CGridControl;
class GridModel;
class GridSelection;
class TextTable;

class GridRowCopy
{
public:
    GridRowCopy(CGridControl& grid, const GridModel& model, GridSelection& selection, GridCopyRules& rules);

    bool Copy();
    void Paste();
    void ClearMark();
    void SetMode(CopyMode mode);
    void ShowMenu(const TextTable& texts, const QPoint& screenPoint);

    MarkKind Kind() const;
    CGridCellRange Marked() const { return m_marked; }
    const std::vector<CGridCellPos>& Pasted() const { return m_pasted; }

private:
    bool CanCopy() const;
    bool CanPaste() const;
    GridRowRecord Record(CGridCellRange range) const;
    std::optional<std::vector<PasteStep>> Plan(const GridRowRecord& record) const;

    CGridControl& m_grid;
    const GridModel& m_model;
    GridSelection& m_selection;
    GridCopyRules& m_rules;
    CGridCellRange m_marked;
    std::vector<CGridCellPos> m_pasted;
};

} // namespace qvhr
