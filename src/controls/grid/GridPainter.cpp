#include "controls/grid/GridPainter.h"

#include "controls/grid/CGridControl.h"
#include "controls/grid/GridModel.h"
#include "controls/grid/GridSelection.h"

#include <QStyle>
#include <QStyleOption>
#include <qdrawutil.h>

namespace qvhr {

namespace {

constexpr QColor MarkColour{192, 255, 255};

QColor Mix(const QColor& base, const QColor& tint, int percent)
{
    const auto mix = [percent](int from, int to) { return from + (to - from) * percent / 100; };
    return {mix(base.red(), tint.red()), mix(base.green(), tint.green()), mix(base.blue(), tint.blue())};
}

QColor FirstValid(const QColor& own, const QColor& shared, const QColor& standard)
{
    if (own.isValid())
        return own;
    return shared.isValid() ? shared : standard;
}

} // namespace

GridPainter::GridPainter(const CGridControl& grid, const GridModel& model, const GridSelection& selection)
    : m_grid(grid), m_model(model), m_selection(selection), m_painter(grid.viewport()), m_palette(grid.palette()),
      m_showsSelection(grid.IsFocusWithin()), m_focus(m_showsSelection ? selection.Focus() : CGridCellPos{})
{}

void GridPainter::OnDraw(const QRect& dirty)
{
    const QPoint end(m_model.Columns().Origin(m_model.Columns().Count()),
                     m_model.Rows().Origin(m_model.Rows().Count()));
    const QRect covered(QPoint(), end - QPoint(1, 1));
    m_painter.fillRect(dirty & covered, m_palette.base());
    for (const QRect& beyond : QRegion(dirty) - covered)
        m_painter.fillRect(beyond, FirstValid(m_grid.Options().backgroundColour, {}, m_palette.dark().color()));

    const QSize view = m_grid.viewport()->size();
    const int left = m_model.Columns().FixedExtent();
    const int top = m_model.Rows().FixedExtent();
    const int width = std::max(0, view.width() - left);
    const int height = std::max(0, view.height() - top);
    for (const QRect pane : {QRect(left, top, width, height), QRect(0, top, left, height), QRect(left, 0, width, top),
                             QRect(0, 0, left, top)})
        DrawPane(pane & dirty);
}

// The four panes scroll apart, and a merged cell that is partly scrolled out must not reach into another.
void GridPainter::DrawPane(const QRect& pane)
{
    const GridAxis& rows = m_model.Rows();
    const GridAxis& columns = m_model.Columns();
    if (pane.isEmpty())
        return;
    const CGridCellRange cells{rows.IndexAt(pane.top()), columns.IndexAt(pane.left()), rows.Last(pane.bottom() + 1),
                               columns.Last(pane.right() + 1)};
    m_painter.setClipRect(pane);
    cells.ForEach([&](CGridCellPos cell) {
        const CGridCellRange area = m_model.Area(cell);
        if (cell == CGridCellPos{std::max(area.minRow, cells.minRow), std::max(area.minColumn, cells.minColumn)})
            DrawArea(area);
    });
}

void GridPainter::DrawArea(CGridCellRange area)
{
    const QRect rect = m_model.AreaRect(area);
    if (rect.isEmpty())
        return;
    const CGridCellPos position = area.TopLeft();
    const CGridCell& cell = *m_model.Cell(position);
    const bool selected = m_showsSelection && m_selection.Contains(position);

    const QColor back = selected ? m_palette.highlight().color() : BackColour(cell, area);
    if (back != m_palette.base().color())
        m_painter.fillRect(rect, back);
    DrawLines(rect, m_model.IsFixed(position));

    const QRect inside = rect.adjusted(0, 0, -1, -1);
    CellPaint paint{inside, cell.GetFont(), selected ? m_palette.highlightedText().color() : TextColour(cell),
                    selected && m_selection.Cells().size() == 1 && m_grid.Options().editable};
    if (position == CGridCellPos{0, m_model.SortColumn()} && m_model.Rows().FixedCount() > 0)
        paint.rect = DrawSortArrow(inside);
    if (cell.GetAvailability() != Availability::Blank)
        cell.Draw(m_painter, paint);

    if (position == m_grid.GetDragOverCell() || (position == m_focus && m_grid.Options().frameFocusCell)) {
        m_painter.setPen(m_palette.highlight().color().darker(150));
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawRect(inside.adjusted(0, 0, -1, -1));
    }
}

void GridPainter::DrawLines(const QRect& rect, bool fixed)
{
    const GridLines lines = m_grid.Options().lines;
    if (fixed && lines != GridLines::None) {
        qDrawShadePanel(&m_painter, rect, m_palette);
        return;
    }
    const QColor colour = FirstValid(m_grid.Options().lineColour, {}, m_palette.mid().color());
    if (lines == GridLines::Both || lines == GridLines::Horizontal)
        m_painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, colour);
    if (lines == GridLines::Both || lines == GridLines::Vertical)
        m_painter.fillRect(rect.right(), rect.top(), 1, rect.height(), colour);
}

// Returns the room that is left.
QRect GridPainter::DrawSortArrow(const QRect& rect)
{
    const int side = m_grid.style()->pixelMetric(QStyle::PM_HeaderMarkSize);
    QStyleOption arrow;
    arrow.initFrom(&m_grid);
    arrow.rect = QRect(rect.right() - side - 2, rect.top(), side, rect.height());
    m_grid.style()->drawPrimitive(
        m_model.SortsAscending() ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown, &arrow, &m_painter);
    return rect.adjusted(0, 0, -side, 0);
}

QColor GridPainter::BackColour(const CGridCell& cell, CGridCellRange area) const
{
    const CGridCellPos position = area.TopLeft();
    if (m_grid.GetMarkedRange().Contains(position))
        return MarkColour;
    if (cell.GetAvailability() == Availability::Shaded || cell.GetAvailability() == Availability::Blank)
        return Mix(m_palette.base().color(), m_palette.color(QPalette::Active, QPalette::Text), 11);

    const bool fixed = m_model.IsFixed(position);
    const QColor colour = FirstValid(cell.GetBackClr(), cell.GetDefaultCell()->GetBackClr(),
                                     m_palette.color(fixed ? QPalette::Button : QPalette::Base));
    const bool headsFocus =
        area.Contains({m_focus.row, position.column}) || area.Contains({position.row, m_focus.column});
    return fixed && headsFocus && m_grid.Options().trackFocusCell ? Mix(colour, m_palette.highlight().color(), 16)
                                                                  : colour;
}

QColor GridPainter::TextColour(const CGridCell& cell) const
{
    if (!m_grid.isEnabled() || !cell.IsAvailable())
        return Mix(m_palette.base().color(), m_palette.color(QPalette::Active, QPalette::Text), 40);
    return FirstValid(cell.GetTextClr(), cell.GetDefaultCell()->GetTextClr(), m_palette.text().color());
}

} // namespace qvhr
