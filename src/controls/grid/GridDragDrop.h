// Dragging a cell to another, in the same grid or a second one. Where it may go is decided by drop groups.
#pragma once

#include "controls/grid/GridTypes.h"

#include <map>
#include <memory>

class QDropEvent;
class QMimeData;

namespace qvhr {

class CGridControl;

class GridDragDrop
{
public:
    explicit GridDragDrop(CGridControl& grid) : m_grid(grid) {}

    void SetRange(int key, CGridCellRange range) { m_ranges[key] = range; }
    void SetGroup(int key, int group) { m_groups[key] = group; }
    int GroupOf(CGridCellPos cell) const;

    std::unique_ptr<QMimeData> CreateDragText() const;
    void OnBeginDrag();

    CGridCellPos DragOverCell() const { return m_dragOver; }
    void OnDragEnter(QDropEvent& event);
    void OnDragOver(QDropEvent& event);
    void OnDragLeave();
    void OnDrop(QDropEvent& event);

private:
    CGridCellPos TargetOf(const QDropEvent& event) const;
    void Highlight(CGridCellPos cell);

    CGridControl& m_grid;
    std::map<int, CGridCellRange> m_ranges;
    std::map<int, int> m_groups;
    CGridCellPos m_dragOver;
};

} // namespace qvhr
