// Paints the part of a grid that is in view. It lives for one paint.
#pragma once

#include "controls/grid/GridTypes.h"

#include <QPainter>
#include <QPalette>

namespace qvhr {

class CGridCell;
class CGridControl;
class GridModel;
class GridSelection;

class GridPainter
{
public:
    GridPainter(const CGridControl& grid, const GridModel& model, const GridSelection& selection);

    void OnDraw(const QRect& dirty);

private:
    void DrawPane(const QRect& pane);
    void DrawArea(CGridCellRange area);
    void DrawLines(const QRect& rect, bool fixed);
    QRect DrawSortArrow(const QRect& rect);
    QColor BackColour(const CGridCell& cell, CGridCellRange area) const;
    QColor TextColour(const CGridCell& cell) const;

    const CGridControl& m_grid;
    const GridModel& m_model;
    const GridSelection& m_selection;
    QPainter m_painter;
    QPalette m_palette;
    bool m_showsSelection;
    CGridCellPos m_focus;
};

} // namespace qvhr
