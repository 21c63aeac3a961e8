#include "controls/CSbxMDIFrameWndSizeDock.h"

#include "controls/CSbxMDIFloatWnd.h"

#include <QBoxLayout>
#include <QMdiArea>
#include <QProxyStyle>

namespace qvhr {

namespace {

constexpr int SplitterWidth = 8;
constexpr int MdiBorder = 5;
constexpr QSize LeastVisibleCorner(32, 20);

class WideSplitterStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        return metric == PM_DockWidgetSeparatorExtent ? SplitterWidth
                                                      : QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

CSbxMDIFrameWndSizeDock::CSbxMDIFrameWndSizeDock(QWidget* parent) : QMainWindow(parent), m_mdiArea(new QMdiArea)
{
    m_mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    auto* centre = new QWidget;
    auto* layout = new QVBoxLayout(centre);
    layout->setContentsMargins(MdiBorder, MdiBorder, MdiBorder, MdiBorder);
    layout->setSpacing(0);
    layout->addWidget(m_mdiArea, 1);
    setCentralWidget(centre);
}

void CSbxMDIFrameWndSizeDock::PlaceAboveMdiArea(QWidget* widget)
{
    static_cast<QBoxLayout*>(centralWidget()->layout())->insertWidget(0, widget);
}

void CSbxMDIFrameWndSizeDock::EnableDockingSizeBar()
{
    setDockOptions(AllowNestedDocks);
    // Unlike a style sheet, a style of the frame's own does not spread to the screens inside it.
    auto* wideSplitters = new WideSplitterStyle(style()->name());
    wideSplitters->setParent(this);
    setStyle(wideSplitters);
}

void CSbxMDIFrameWndSizeDock::DockControlBar(CSbxSizeControlBar& bar, Qt::DockWidgetArea side, int width)
{
    LeaveMdiChild(bar);
    addDockWidget(side, &bar);
    bar.setFloating(false);
    resizeDocks({&bar}, {width}, Qt::Horizontal);
    bar.m_dockedWidth = width;
}

void CSbxMDIFrameWndSizeDock::FloatControlBar(CSbxSizeControlBar& bar, QPoint point)
{
    LeaveMdiChild(bar);
    bar.setFloating(true);
    bar.move(point);
}

void CSbxMDIFrameWndSizeDock::FloatControlBarInMDIChild(CSbxSizeControlBar& bar, QPoint point)
{
    CSbxMDIFloatWnd* window = FloatWindowOf(bar);
    if (!window) {
        QMdiSubWindow* active = m_mdiArea->currentSubWindow();
        window = new CSbxMDIFloatWnd(bar);
        m_mdiArea->addSubWindow(window);
        window->show();
        // Showing activates the window, but the user is still at work in the other one.
        if (active)
            m_mdiArea->setActiveSubWindow(active);
        // The area has just gained the bar's place.
        layout()->activate();
    }
    const QSize room = (m_mdiArea->viewport()->size() - LeastVisibleCorner).expandedTo({0, 0});
    const QPoint inArea = m_mdiArea->viewport()->mapFromGlobal(point);
    window->move(std::clamp(inArea.x(), 0, room.width()), std::clamp(inArea.y(), 0, room.height()));
}

void CSbxMDIFrameWndSizeDock::ToggleMDIFloat(CSbxSizeControlBar& bar)
{
    if (const CSbxMDIFloatWnd* window = FloatWindowOf(bar))
        FloatControlBar(bar, window->mapToGlobal(QPoint()));
    else
        FloatControlBarInMDIChild(bar, bar.mapToGlobal(QPoint()));
}

CSbxMDIFloatWnd* CSbxMDIFrameWndSizeDock::FloatWindowOf(const CSbxSizeControlBar& bar) const
{
    for (CSbxMDIFloatWnd* window : m_mdiArea->findChildren<CSbxMDIFloatWnd*>()) {
        if (window->Bar() == &bar)
            return window;
    }
    return nullptr;
}

void CSbxMDIFrameWndSizeDock::LeaveMdiChild(CSbxSizeControlBar& bar)
{
    if (CSbxMDIFloatWnd* window = FloatWindowOf(bar)) {
        window->close();
        bar.show();
    }
}

} // namespace qvhr
