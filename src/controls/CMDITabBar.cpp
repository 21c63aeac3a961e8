#include "controls/CMDITabBar.h"

#include "controls/CMDITabCtrl.h"
#include "controls/CSbxMDIFrameWndSizeDock.h"

#include <QTimer>
#include <QToolButton>

namespace qvhr {

CMDITabBar::CMDITabBar() = default;

CMDITabBar::~CMDITabBar()
{
    Uninstall();
}

bool CMDITabBar::Install(CSbxMDIFrameWndSizeDock& frame)
{
    if (m_tabs)
        return false;
    m_tabs = new CMDITabCtrl(frame.MdiArea());
    frame.PlaceAboveMdiArea(m_tabs);
    return true;
}

void CMDITabBar::Uninstall()
{
    delete m_tabs;
}

void CMDITabBar::SelectLastTab()
{
    if (!m_tabs)
        return;
    m_tabs->SelectTab(m_tabs->count() - 1);
    QTimer::singleShot(0, m_tabs.data(), &CMDITabCtrl::SyncTabs);
}

void CMDITabBar::UpdateTabWidths()
{
    // QTabBar scrolls through its buttons only.
    auto* scrollBack = m_tabs ? m_tabs->findChild<QToolButton*>("ScrollLeftButton") : nullptr;
    for (int step = 0; scrollBack && scrollBack->isVisible() && step < m_tabs->count(); ++step)
        scrollBack->click();
}

CMDITabCtrl* CMDITabBar::TabCtrl() const
{
    return m_tabs;
}

} // namespace qvhr
