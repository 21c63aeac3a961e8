// Keeps a row of tabs above a frame's MDI area for as long as it lives. As a member of the frame it is gone before
// the area is.
#pragma once

#include <QPointer>

namespace qvhr {

class CMDITabCtrl;
class CSbxMDIFrameWndSizeDock;

class CMDITabBar
{
public:
    CMDITabBar();
    ~CMDITabBar();
    Q_DISABLE_COPY_MOVE(CMDITabBar)

    // False when it is installed already.
    bool Install(CSbxMDIFrameWndSizeDock& frame);
    void Uninstall();

    // Activates nothing, so the selection returns to the active window's tab when that is another.
    void SelectLastTab();

    // Scrolls a row that is too long back to its first tab.
    void UpdateTabWidths();

    // Null unless installed.
    CMDITabCtrl* TabCtrl() const;

private:
    QPointer<CMDITabCtrl> m_tabs;
};

} // namespace qvhr
