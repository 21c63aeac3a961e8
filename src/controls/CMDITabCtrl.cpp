#include "controls/CMDITabCtrl.h"

#include <QDragEnterEvent>
#include <QScopedValueRollback>
#include <QTimer>

#include <algorithm>

namespace qvhr {

namespace {

constexpr auto TitleProperty = "tabTitle";

// A single ampersand would turn the letter behind it into a mnemonic.
QString GetTabTitle(const QMdiSubWindow& window)
{
    const QVariant own = window.property(TitleProperty);
    return (own.isValid() ? own.toString() : window.windowTitle()).replace('&', "&&");
}

} // namespace

CMDITabCtrl::CMDITabCtrl(QMdiArea& area) : m_area(area)
{
    setObjectName("1000");
    setFocusPolicy(Qt::NoFocus);
    setExpanding(false);
    setIconSize({16, 16});
    setAcceptDrops(true);

    area.viewport()->installEventFilter(this);
    for (QMdiSubWindow* window : area.subWindowList()) {
        window->installEventFilter(this);
        AddTab(*window);
    }
    SyncTabs();

    connect(&area, &QMdiArea::subWindowActivated, this, &CMDITabCtrl::SyncTabs);
    connect(this, &QTabBar::currentChanged, this, [this](int tab) {
        if (!m_following)
            Activate(tab);
    });
}

void CMDITabCtrl::SetTabTitle(QMdiSubWindow& window, const QString& title)
{
    window.setProperty(TitleProperty, title);
}

int CMDITabCtrl::FindTab(const QMdiSubWindow* window) const
{
    const auto found = std::find(m_windows.begin(), m_windows.end(), window);
    return found == m_windows.end() ? -1 : static_cast<int>(found - m_windows.begin());
}

void CMDITabCtrl::SelectTab(int tab)
{
    const QScopedValueRollback following(m_following, true);
    setCurrentIndex(tab);
}

void CMDITabCtrl::SyncTabs()
{
    const QScopedValueRollback following(m_following, true);

    // The area's own list still holds a window that is being destroyed.
    auto shown = m_area.viewport()->findChildren<QMdiSubWindow*>(Qt::FindDirectChildrenOnly);
    shown.removeIf([](const QMdiSubWindow* window) { return window->isHidden(); });

    for (int tab = count() - 1; tab >= 0; --tab) {
        if (!shown.contains(WindowOf(tab)))
            RemoveTab(tab);
    }
    for (QMdiSubWindow* window : shown) {
        if (FindTab(window) < 0)
            AddTab(*window);
        setTabText(FindTab(window), GetTabTitle(*window));
        setTabIcon(FindTab(window), window->windowIcon());
    }
    setCurrentIndex(FindTab(m_area.currentSubWindow()));
}

bool CMDITabCtrl::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ChildAdded:
        if (watched == m_area.viewport())
            static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
        break;
    case QEvent::ChildRemoved:
        if (watched == m_area.viewport())
            SyncTabs();
        break;
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::WindowTitleChange:
    case QEvent::DynamicPropertyChange:
    case QEvent::WindowIconChange:
        SyncTabs();
        break;
    default:
        break;
    }
    return false;
}

void CMDITabCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    QMdiSubWindow* window = WindowOf(tabAt(event->pos()));
    if (!window || event->button() != Qt::LeftButton)
        return;
    if (window == m_area.currentSubWindow() && window->isMaximized())
        window->showNormal();
    else
        window->showMaximized();
}

void CMDITabCtrl::dragEnterEvent(QDragEnterEvent* event)
{
    // Only a widget that lets the drag in hears of its moves.
    event->accept();
}

void CMDITabCtrl::dragMoveEvent(QDragMoveEvent* event)
{
    Activate(tabAt(event->position().toPoint()));
    event->ignore();
}

void CMDITabCtrl::AddTab(QMdiSubWindow& window)
{
    // A window is hidden for a moment when it is maximised or restored, and then gets its old place back.
    std::erase(m_places, nullptr);
    auto place = std::find(m_places.begin(), m_places.end(), &window);
    if (place == m_places.end())
        place = m_places.emplace(place, &window);
    const auto tab = std::count_if(m_places.begin(), place, [this](auto older) { return FindTab(older) >= 0; });
    m_windows.emplace(m_windows.begin() + tab, &window);
    insertTab(static_cast<int>(tab), GetTabTitle(window));
}

void CMDITabCtrl::RemoveTab(int tab)
{
    m_windows.erase(m_windows.begin() + tab);
    removeTab(tab);
    // One that stays hidden for longer gives its place up, and comes back at the end of the row.
    QTimer::singleShot(0, this, [this] { m_places = m_windows; });
}

void CMDITabCtrl::Activate(int tab)
{
    if (QMdiSubWindow* window = WindowOf(tab))
        m_area.setActiveSubWindow(window);
}

QMdiSubWindow* CMDITabCtrl::WindowOf(int tab) const
{
    return tab >= 0 && tab < std::ssize(m_windows) ? m_windows[tab].data() : nullptr;
}

} // namespace qvhr
