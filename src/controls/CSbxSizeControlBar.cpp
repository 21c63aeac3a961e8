#include "controls/CSbxSizeControlBar.h"

#include "controls/CSbxMDIFrameWndSizeDock.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QScreen>

#include <utility>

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

bool CSbxSizeControlBar::event(QEvent* event)
{
    const auto isLeft = [event] { return static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton; };
    if (event->type() == QEvent::MouseButtonPress && isLeft())
        BeginDrag();
    const bool handled = QDockWidget::event(event);
    if (event->type() == QEvent::MouseButtonRelease && isLeft())
        EndDrag();
    return handled;
}

bool CSbxSizeControlBar::eventFilter(QObject*, QEvent* event)
{
    const bool cancels =
        m_beforeDrag && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
    if (cancels)
        CancelDrag();
    return cancels;
}

void CSbxSizeControlBar::closeEvent(QCloseEvent* event)
{
    // The window manager offers to close a floating bar even though it has no button for that.
    if (event->spontaneous())
        event->ignore();
    else
        QDockWidget::closeEvent(event);
}

void CSbxSizeControlBar::resizeEvent(QResizeEvent* event)
{
    QDockWidget::resizeEvent(event);
    if (isVisible() && !isFloating())
        m_dockedWidth = width();
}

CSbxMDIFrameWndSizeDock* CSbxSizeControlBar::Frame() const
{
    return qobject_cast<CSbxMDIFrameWndSizeDock*>(parentWidget());
}

void CSbxSizeControlBar::BeginDrag()
{
    if (!Frame())
        return;
    m_beforeDrag = {Frame()->dockWidgetArea(this), m_dockedWidth,
                    isFloating() ? std::optional(geometry()) : std::nullopt};
    // The keys go on to wherever the focus is.
    QCoreApplication::instance()->installEventFilter(this);
}

void CSbxSizeControlBar::EndDrag()
{
    QCoreApplication::instance()->removeEventFilter(this);
    const std::optional<Place> before = std::exchange(m_beforeDrag, {});
    if (before && !isFloating()) {
        // A bar that is dropped at an edge would otherwise get the width of its size hint.
        Frame()->resizeDocks({this}, {before->dockedWidth}, Qt::Horizontal);
    } else if (before && !before->floating) {
        // It comes off as high as the frame, which would leave its foot below the screen.
        const int room = screen()->availableGeometry().bottom() - y();
        resize(width(), std::min(height(), std::max(room, sizeHint().height())));
    }
}

// Qt has no way to break off the drag of a dock, so the bar is dropped where it is and then put back.
void CSbxSizeControlBar::CancelDrag()
{
    const Place before = *m_beforeDrag;
    QMouseEvent release(QEvent::MouseButtonRelease, mapFromGlobal(QCursor::pos()), QCursor::pos(), Qt::LeftButton, {},
                        {});
    event(&release);
    if (before.floating) {
        setFloating(true);
        setGeometry(*before.floating);
    } else {
        Frame()->DockControlBar(*this, before.side, before.dockedWidth);
    }
}

} // namespace qvhr
