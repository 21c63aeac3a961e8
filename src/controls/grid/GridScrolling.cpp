#include "controls/grid/GridScrolling.h"

#include "controls/grid/GridAutoSize.h"
#include "controls/grid/GridModel.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>

#include <utility>

namespace qvhr {

namespace {

// Rows that overshoot by no more than this are not worth a scroll bar.
constexpr int VerticalSlack = 2;

bool NeedsBar(const GridAxis& axis, int room, int slack)
{
    return axis.Extent() > room + slack && axis.FixedExtent() < room && axis.FixedExtent() < axis.Extent();
}

void SetUpBar(QScrollBar& bar, const GridAxis& axis, int room, bool needed)
{
    bar.setPageStep(std::max(1, room - axis.FixedExtent()));
    bar.setRange(0, needed ? axis.Extent() - room : 0);
}

// Fixed columns as wide as the view would hide the others, and their own right border with them, so that they could be
// neither scrolled to nor dragged back. So they leave the scrolled columns the glimpse that the grid's least size has
// room for, or half of a narrow view; the last of them gives way first, and the narrower width is the one kept.
void LeaveRoomForScrolledColumns(GridAxis& columns, int view, int glimpse)
{
    if (columns.Extent() == columns.FixedExtent() || view <= 0)
        return;
    const int widest = view - std::min(glimpse, view / 2);
    for (int column = columns.FixedCount() - 1; column >= 0 && columns.FixedExtent() > widest; --column) {
        const int excess = columns.FixedExtent() - widest;
        if (const int width = columns.Size(column); width > MinimumColumnWidth)
            columns.SetSize(column, std::max(MinimumColumnWidth, width - excess));
    }
}

void StepByLines(QScrollBar& bar, const GridAxis& axis)
{
    QObject::connect(&bar, &QScrollBar::actionTriggered, &bar, [&bar, &axis](int action) {
        if (action == QScrollBar::SliderSingleStepAdd || action == QScrollBar::SliderSingleStepSub)
            bar.setSliderPosition(axis.ScrollAfterLine(action == QScrollBar::SliderSingleStepAdd ? 1 : -1));
    });
}

} // namespace

int GlimpseOfEntries(const GridModel& model)
{
    return 5 * model.DefaultCell(false, false).GetHeight();
}

GridScrolling::GridScrolling(QAbstractScrollArea& area, GridModel& model) : m_area(area), m_model(model)
{
    StepByLines(*area.verticalScrollBar(), model.Rows());
    StepByLines(*area.horizontalScrollBar(), model.Columns());
}

void GridScrolling::ResetScrollBars()
{
    QScrollBar& vertical = *m_area.verticalScrollBar();
    QScrollBar& horizontal = *m_area.horizontalScrollBar();
    const QSize whole = m_area.maximumViewportSize();
    LeaveRoomForScrolledColumns(m_model.Columns(), whole.width(), GlimpseOfEntries(m_model));

    // Each bar takes room that may call for the other.
    bool needsVertical = false;
    bool needsHorizontal = false;
    m_room = whole;
    for (int pass = 0; pass < 3; ++pass) {
        needsVertical |= NeedsBar(m_model.Rows(), m_room.height(), VerticalSlack);
        needsHorizontal |= NeedsBar(m_model.Columns(), m_room.width(), 0);
        m_room = whole - QSize(needsVertical ? vertical.sizeHint().width() : 0,
                               needsHorizontal ? horizontal.sizeHint().height() : 0);
    }
    SetUpBar(vertical, m_model.Rows(), m_room.height(), needsVertical);
    SetUpBar(horizontal, m_model.Columns(), m_room.width(), needsHorizontal);

    // For the wheel over a bar, which goes by pixels.
    vertical.setSingleStep(m_model.DefaultCell(false, false).GetHeight());
    horizontal.setSingleStep(m_model.DefaultCell(false, false).GetHeight());
}

void GridScrolling::FollowScrollBars()
{
    m_model.Rows().SetScroll(m_area.verticalScrollBar()->value());
    m_model.Columns().SetScroll(m_area.horizontalScrollBar()->value());
}

void GridScrolling::EnsureVisible(CGridCellPos cell)
{
    if (!m_area.isVisible()) {
        m_wanted = cell;
    } else if (m_model.Has(cell)) {
        m_area.horizontalScrollBar()->setValue(m_model.Columns().ScrollToShow(cell.column, m_room.width()));
        m_area.verticalScrollBar()->setValue(m_model.Rows().ScrollToShow(cell.row, m_room.height()));
    }
}

void GridScrolling::Shown()
{
    ResetScrollBars();
    EnsureVisible(std::exchange(m_wanted, {}));
}

void GridScrolling::Wheel(QWheelEvent& event)
{
    // With nothing to scroll, the wheel is left to the form around the grid.
    QScrollBar& bar = *m_area.verticalScrollBar();
    event.setAccepted(bar.maximum() > 0 && event.angleDelta().y() != 0);
    if (!event.isAccepted())
        return;
    m_wheelRest += event.angleDelta().y() * QApplication::wheelScrollLines();
    const int lines = m_wheelRest / QWheelEvent::DefaultDeltasPerStep;
    m_wheelRest %= QWheelEvent::DefaultDeltasPerStep;
    for (int line = 0; line < std::abs(lines); ++line)
        bar.triggerAction(lines > 0 ? QScrollBar::SliderSingleStepSub : QScrollBar::SliderSingleStepAdd);
}

} // namespace qvhr
