#include "controls/CSbxSizeControlBar.h"

namespace qvhr {

CSbxSizeControlBar::CSbxSizeControlBar(QWidget* parent) : QDockWidget(parent)
{
    // No command would bring back a bar that the user had closed.
    setFeatures(DockWidgetMovable | DockWidgetFloatable);
    EnableDocking(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
}

void CSbxSizeControlBar::EnableDocking(Qt::DockWidgetAreas sides)
{
    m_sides = sides;
    setAllowedAreas(sides);
}

void CSbxSizeControlBar::ToggleDocking()
{
    if (allowedAreas() == Qt::NoDockWidgetArea) {
        setAllowedAreas(m_sides);
    } else {
        setFloating(true);
        setAllowedAreas(Qt::NoDockWidgetArea);
    }
}

void CSbxSizeControlBar::resizeEvent(QResizeEvent* event)
{
    QDockWidget::resizeEvent(event);
    if (isVisible() && !isFloating())
        m_dockedWidth = width();
}

} // namespace qvhr
