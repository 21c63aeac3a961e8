// A bar that docks at the left or right edge of the main frame, is sized with a splitter, and can float.
#pragma once

#include <QDockWidget>

namespace qvhr {

class CSbxSizeControlBar : public QDockWidget
{
    Q_OBJECT

public:
    explicit CSbxSizeControlBar(QWidget* parent = nullptr);

    void EnableDocking(Qt::DockWidgetAreas sides);

    // Floats the bar and keeps it from docking, or lets it dock on its former sides again.
    void ToggleDocking();

    // The width that the bar has, or last had, at the frame's edge: the one to remember for the next start.
    int DockedWidth() const { return m_dockedWidth; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class CSbxMDIFrameWndSizeDock;

    Qt::DockWidgetAreas m_sides;
    int m_dockedWidth = 0;
};

} // namespace qvhr
