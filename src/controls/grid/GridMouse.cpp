#include "controls/grid/GridMouse.h"

#include "controls/grid/CGridControl.h"
#include "controls/grid/GridAutoSize.h"
#include "controls/grid/GridDragDrop.h"
#include "controls/grid/GridEditing.h"
#include "controls/grid/GridModel.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QToolTip>

#include <utility>

namespace qvhr {

namespace {

constexpr int DividerReach = 3;
constexpr std::chrono::milliseconds AutoScrollInterval{25};

// The line whose far edge is within reach, or -1.
int LineEndingAt(const GridAxis& axis, int coordinate)
{
    const int line = axis.IndexAt(coordinate - DividerReach);
    return line >= 0 && axis.Origin(line) + axis.Size(line) < coordinate + DividerReach ? line : -1;
}

// From just past its divider, a line gives way to the last of the hidden ones that follow it.
int LineToReopen(const GridAxis& axis, int line, int coordinate)
{
    if (coordinate < axis.Origin(line) + axis.Size(line))
        return line;
    while (axis.Size(line + 1) == 0)
        ++line;
    return line;
}

QString StyledTip(const QString& text, const GridOptions& options)
{
    QString style = "white-space: pre";
    if (options.tipTextColour.isValid())
        style += "; color: " + options.tipTextColour.name();
    if (options.tipBackColour.isValid())
        style += "; background-color: " + options.tipBackColour.name();
    return "<p style='" + style + "'>" + text.toHtmlEscaped() + "</p>";
}

void ScrollTowards(QScrollBar& bar, const GridAxis& axis, int coordinate, int viewExtent)
{
    if (coordinate >= viewExtent)
        bar.triggerAction(QScrollBar::SliderSingleStepAdd);
    else if (coordinate < axis.FixedExtent())
        bar.triggerAction(QScrollBar::SliderSingleStepSub);
}

// The scrolled line in view that is nearest to the coordinate.
int NearestLine(const GridAxis& axis, int coordinate, int viewExtent)
{
    return axis.Last(std::max(axis.FixedExtent() + 1, std::min(coordinate + 1, viewExtent)));
}

} // namespace

GridMouse::GridMouse(CGridControl& grid, GridModel& model, GridSelection& selection, GridEditing& editing,
                     GridDragDrop& dragDrop)
    : m_grid(grid), m_model(model), m_selection(selection), m_editing(editing), m_dragDrop(dragDrop)
{
    m_autoScroll.setInterval(AutoScrollInterval);
    m_autoScroll.callOnTimeout([this] { AutoScroll(); });
}

void GridMouse::Pressed(const QMouseEvent& event)
{
    m_editing.End();
    Abandon();
    m_grid.setFocus(Qt::MouseFocusReason);
    m_pressPoint = m_lastPoint = event.pos();
    m_pressCell = m_lastCell = m_model.CellAt(m_pressPoint);

    if (event.button() != Qt::LeftButton) {
        // The context menu needs something to act on.
        if (event.button() == Qt::RightButton && m_selection.Cells().empty() && m_model.IsEntry(m_pressCell))
            m_grid.SelectCellAndFocus(m_pressCell.row, m_pressCell.column);
    } else if (const std::optional<Divider> divider = DividerAt(m_pressPoint)) {
        StartSizing(*divider);
    } else if (m_model.Has(m_pressCell)) {
        UpdateCursor(m_pressPoint, true);
        PressCell(event.modifiers());
    }
}

void GridMouse::Moved(const QMouseEvent& event)
{
    m_lastPoint = event.pos();
    if (!event.buttons().testFlag(Qt::LeftButton)) {
        Abandon();
        UpdateCursor(m_lastPoint, false);
    } else if (m_gesture == Gesture::Sizing) {
        SizeTo(m_lastPoint);
    } else if (m_gesture != Gesture::None && m_gesture != Gesture::EditorOpened &&
               m_model.CellAt(m_lastPoint) != m_lastCell) {
        if (m_grid.Options().dragAndDrop && m_unit == SelectionUnit::Cells) {
            Abandon();
            m_dragDrop.OnBeginDrag();
        } else {
            m_gesture = Gesture::Selecting;
            m_autoScroll.start();
            SelectTo(m_lastPoint);
        }
    }
}

void GridMouse::Released(const QMouseEvent& event)
{
    if (event.button() == Qt::RightButton) {
        const CGridCellPos under = m_model.CellAt(event.pos());
        const CGridCellPos cell = m_model.Has(under) ? under : CGridCellPos{};
        emit m_grid.RightClicked(cell.row, cell.column);
    }
    if (event.button() != Qt::LeftButton)
        return;

    const Gesture gesture = m_gesture;
    Abandon();
    UpdateCursor(event.pos(), false);
    switch (gesture) {
    case Gesture::Sizing:
        // Held back while the divider moved.
        m_grid.updateGeometry();
        if (m_divider.ofColumn && m_grid.GetColumnWidth(m_divider.index) != m_sizeAtPress)
            emit m_grid.ColumnResized(m_divider.index, m_grid.GetColumnWidth(m_divider.index));
        break;
    case Gesture::PrepareEdit:
        m_editing.Begin(m_selection.Focus(), StartAt(m_selection.Focus(), event.pos()));
        [[fallthrough]];
    case Gesture::EditorOpened:
        // Only now: a list that opened under the button would close again as it is released.
        m_editing.DropDown();
        break;
    case Gesture::PrepareDrag:
        emit m_grid.Clicked(m_pressCell.row, m_pressCell.column);
        emit m_grid.SelectionChanging(m_pressCell.row, m_pressCell.column);
        m_selection.Reset();
        emit m_grid.SelectionChanged(-1, -1);
        break;
    case Gesture::Selecting:
        Click(event.pos());
        break;
    case Gesture::None:
        break;
    }
}

void GridMouse::DoubleClicked(const QMouseEvent& event)
{
    if (event.button() != Qt::LeftButton)
        return;
    Abandon();
    if (const std::optional<Divider> divider = DividerAt(event.pos())) {
        if (!divider->ofColumn)
            m_grid.AutoSizeRow(divider->index);
        else if (m_grid.AutoSizeColumn(divider->index))
            emit m_grid.ColumnResized(divider->index, m_grid.GetColumnWidth(divider->index));
        return;
    }

    const CGridCellPos cell = m_model.CellAt(event.pos());
    if (!m_model.Has(cell))
        return;
    if (m_model.IsEntry(cell) && cell != m_selection.Focus())
        m_grid.SelectCellAndFocus(cell.row, cell.column);
    if (m_grid.GetCheckCell(cell.row, cell.column)) {
        // To a check box this is just another click.
        m_pressCell = m_lastCell = cell;
        m_gesture = Gesture::Selecting;
    } else if (IsOnText(cell, event.pos())) {
        m_editing.Begin(cell, StartAt(cell, event.pos()));
        m_gesture = Gesture::EditorOpened;
    }
    emit m_grid.DoubleClicked(cell.row, cell.column);
}

void GridMouse::ShowTitleTip(const QHelpEvent& event) const
{
    const CGridCellPos position = m_model.CellAt(event.pos());
    const QRect rect = m_grid.GetCellRect(position.row, position.column);
    QString tip;
    if (const CGridCell* cell = m_model.Cell(position); cell && !m_editing.IsOpen()) {
        const bool isCut = cell->GetCellExtent().width() > (rect & m_grid.viewport()->rect()).width();
        tip = cell->GetSecondText().isEmpty() && isCut ? cell->GetShownText() : cell->GetSecondText();
    }
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(event.globalPos(), StyledTip(tip, m_grid.Options()), m_grid.viewport(), rect);
}

void GridMouse::Abandon()
{
    m_gesture = Gesture::None;
    m_autoScroll.stop();
}

std::optional<GridMouse::Divider> GridMouse::DividerAt(QPoint point) const
{
    if (const int column = LineEndingAt(m_model.Columns(), point.x()); m_grid.Options().columnResize && column >= 0)
        return Divider{true, column};
    if (const int row = LineEndingAt(m_model.Rows(), point.y()); m_grid.Options().rowResize && row >= 0)
        return Divider{false, row};
    return std::nullopt;
}

void GridMouse::StartSizing(Divider divider)
{
    const GridAxis& axis = divider.ofColumn ? m_model.Columns() : m_model.Rows();
    if (m_grid.Options().hiddenLinesReopen)
        divider.index = LineToReopen(axis, divider.index, divider.ofColumn ? m_pressPoint.x() : m_pressPoint.y());
    m_gesture = Gesture::Sizing;
    m_divider = divider;
    m_sizeAtPress = axis.Size(divider.index);
}

void GridMouse::SizeTo(QPoint point)
{
    const int leastHeight = m_grid.Options().rowsShrinkToNothing ? 0 : 1;
    const QPoint moved = point - m_pressPoint;
    if (m_divider.ofColumn)
        m_grid.SetColumnWidth(m_divider.index, m_sizeAtPress + moved.x());
    else
        m_grid.SetRowHeight(m_divider.index, std::max(leastHeight, m_sizeAtPress + moved.y()));
}

void GridMouse::PressCell(Qt::KeyboardModifiers modifiers)
{
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    const bool selected = m_selection.Contains(m_pressCell);
    m_unit = m_selection.DefaultUnit();
    if (!shift)
        m_selection.SetAnchor(m_pressCell);

    // A unit of columns or a row of a list is several cells, but still only the one thing that is selected.
    const bool oneThing = m_selection.Cells().size() <= 1 || m_grid.Options().listMode;
    if (m_pressCell == m_selection.Focus() && oneThing && !control && m_editing.CanEdit(m_pressCell) &&
        IsOnText(m_pressCell, m_pressPoint))
        m_gesture = Gesture::PrepareEdit;
    else if (selected && !control && m_grid.Options().dragAndDrop)
        m_gesture = Gesture::PrepareDrag;
    else
        StartSelecting(control && !selected);
}

void GridMouse::StartSelecting(bool add)
{
    m_gesture = Gesture::Selecting;
    emit m_grid.SelectionChanging(m_pressCell.row, m_pressCell.column);
    m_selection.Keep(add);
    if (m_pressCell.row < m_model.Rows().FixedCount()) {
        ClickColumnHeading();
    } else if (m_model.IsEntry(m_pressCell) || m_grid.Options().fixedColumnClickSelectsRow) {
        if (m_model.IsFixed(m_pressCell))
            m_unit = SelectionUnit::Rows;
        m_selection.Extend(m_unit, m_pressCell);
        m_selection.SetFocus(m_pressCell);
    } else {
        m_selection.Reset();
    }
}

void GridMouse::ClickColumnHeading()
{
    const GridOptions& options = m_grid.Options();
    if (options.fixedRowClickSorts)
        m_grid.SortItems(m_pressCell.column, m_model.SortColumn() != m_pressCell.column || !m_model.SortsAscending());
    m_unit = m_pressCell.column < m_model.Columns().FixedCount() ? SelectionUnit::All : SelectionUnit::Columns;
    m_selection.SetFocus({});
    if (options.fixedRowClickSelectsColumn)
        m_selection.Extend(m_unit, m_pressCell);
    else
        m_selection.Reset();
}

void GridMouse::SelectTo(QPoint point)
{
    if (m_selection.Cells().empty() && !m_model.Has(m_selection.Focus()))
        return;
    const QSize view = m_grid.viewport()->size();
    const CGridCellPos nearest{NearestLine(m_model.Rows(), point.y(), view.height()),
                               NearestLine(m_model.Columns(), point.x(), view.width())};
    const CGridCellPos cell = m_model.Area(nearest).TopLeft();
    m_lastCell = m_model.CellAt(point);
    m_selection.Extend(m_unit, cell);
    m_selection.SetFocus(cell);
}

void GridMouse::AutoScroll()
{
    const QSize view = m_grid.viewport()->size();
    const CGridCellPos before = m_grid.GetTopLeftNonFixedCell();
    if (m_unit == SelectionUnit::Cells || m_unit == SelectionUnit::Rows)
        ScrollTowards(*m_grid.verticalScrollBar(), m_model.Rows(), m_lastPoint.y(), view.height());
    if (m_unit == SelectionUnit::Cells || m_unit == SelectionUnit::Columns)
        ScrollTowards(*m_grid.horizontalScrollBar(), m_model.Columns(), m_lastPoint.x(), view.width());
    if (m_grid.GetTopLeftNonFixedCell() != before)
        SelectTo(m_lastPoint);
}

void GridMouse::Click(QPoint point)
{
    const CGridCellPos focus = m_selection.Focus();
    emit m_grid.SelectionChanged(focus.row, focus.column);

    // A selection that is dragged out and happens to end on a box does not tick it.
    const CGridCellCheck* check = m_grid.GetCheckCell(focus.row, focus.column);
    const QRect rect = m_grid.GetCellRect(focus.row, focus.column);
    if (check && focus == m_pressCell && check->GetCheckRect(rect).adjusted(-1, -1, 1, 1).contains(point))
        m_editing.Toggle(focus);
    emit m_grid.Clicked(m_pressCell.row, m_pressCell.column);
}

void GridMouse::UpdateCursor(QPoint point, bool buttonDown)
{
    Qt::CursorShape shape = Qt::ArrowCursor;
    const CGridCellPos position = m_model.CellAt(point);
    if (const std::optional<Divider> divider = DividerAt(point)) {
        shape = divider->ofColumn ? Qt::SplitHCursor : Qt::SplitVCursor;
    } else if (m_grid.Options().titleTips && m_model.IsEntry(position)) {
        const CGridCell& cell = *m_model.Cell(position);
        const bool hasText = !cell.GetText().isEmpty();
        if (hasText && m_grid.Options().dragAndDrop)
            shape = buttonDown ? Qt::ClosedHandCursor : Qt::OpenHandCursor;
        else if (buttonDown ? hasText : !cell.GetSecondText().isEmpty())
            shape = Qt::PointingHandCursor;
    }
    m_grid.viewport()->setCursor(shape);
}

bool GridMouse::IsOnText(CGridCellPos position, QPoint point) const
{
    const CGridCell* cell = m_model.Cell(position);
    return cell && cell->GetTextRect(m_grid.GetCellRect(position.row, position.column)).contains(point);
}

EditStart GridMouse::StartAt(CGridCellPos position, QPoint point) const
{
    const CGridCell* cell = m_model.Cell(position);
    if (!cell)
        return {};
    return {.clickedAt = cell->TextPositionAt(m_grid.GetCellRect(position.row, position.column), point)};
}

} // namespace qvhr
