// A bar that docks at the left or right edge of the main frame, is sized with a splitter, and can float.
#pragma once

#include <QDockWidget>

#include <optional>

namespace qvhr {

class CSbxMDIFrameWndSizeDock;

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
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class CSbxMDIFrameWndSizeDock;

    struct Place {
        Qt::DockWidgetArea side;
        int dockedWidth;
        std::optional<QRect> floating;
    };

    CSbxMDIFrameWndSizeDock* Frame() const;
    void BeginDrag();
    void EndDrag();
    void CancelDrag();

    std::optional<Place> m_beforeDrag;
    Qt::DockWidgetAreas m_sides;
    int m_dockedWidth = 0;
};

} // namespace qvhr
