// The base of the main frame: an MDI area with sizable docking bars at its sides.
#pragma once

#include <QMainWindow>

class QMdiArea;

namespace qvhr {

class CSbxMDIFloatWnd;
class CSbxSizeControlBar;

class CSbxMDIFrameWndSizeDock : public QMainWindow
{
    Q_OBJECT

public:
    explicit CSbxMDIFrameWndSizeDock(QWidget* parent = nullptr);

    QMdiArea& MdiArea() const { return *m_mdiArea; }
    void PlaceAboveMdiArea(QWidget* widget);

    // Lets bars stand side by side and one above the other, with splitters between them.
    void EnableDockingSizeBar();

    void DockControlBar(CSbxSizeControlBar& bar, Qt::DockWidgetArea side, int width);

    // Both take a point on the screen. An MDI child is kept far enough inside the area to be taken hold of.
    void FloatControlBar(CSbxSizeControlBar& bar, QPoint point);
    void FloatControlBarInMDIChild(CSbxSizeControlBar& bar, QPoint point);
    // Floats the bar where it is: as an MDI child, or in a frame of its own if it is one already.
    void ToggleMDIFloat(CSbxSizeControlBar& bar);

private:
    CSbxMDIFloatWnd* FloatWindowOf(const CSbxSizeControlBar& bar) const;
    void LeaveMdiChild(CSbxSizeControlBar& bar);

    QMdiArea* m_mdiArea;
};

} // namespace qvhr
