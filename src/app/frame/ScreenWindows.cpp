#include "app/frame/ScreenWindows.h"

#include "app/ScreenFactory.h"
#include "app/frame/CChildFrame.h"
#include "framework/CScreenManager.h"
#include "framework/CScreenRegistry.h"
#include "framework/Console.h"
#include "framework/screen/CViewFormBase.h"

#include <QMainWindow>
#include <QMdiArea>

#include <algorithm>

namespace qvhr {

ScreenWindows::ScreenWindows(Console& console, QMdiArea& area) : m_console(console), m_area(area)
{
    connect(&console.Screens(), &CScreenManager::ScreenRequested, this, &ScreenWindows::OpenScreenWindow);
    connect(&area, &QMdiArea::subWindowActivated, this, &ScreenWindows::OnActivated);
}

void ScreenWindows::Tile(Qt::Orientation direction)
{
    QList<QMdiSubWindow*> windows = m_area.subWindowList();
    windows.removeIf([](const QMdiSubWindow* window) { return window->isHidden() || window->isMinimized(); });
    const int count = static_cast<int>(windows.size());
    const QSize room = m_area.maximumViewportSize();
    const bool sideBySide = direction == Qt::Horizontal;

    QRect tile({0, 0}, sideBySide ? QSize(room.width() / std::max(count, 1), room.height())
                                  : QSize(room.width(), room.height() / std::max(count, 1)));
    for (QMdiSubWindow* window : windows) {
        if (window->isMaximized())
            window->showNormal();
        window->setGeometry(tile);
        tile.translate(sideBySide ? QPoint(tile.width(), 0) : QPoint(0, tile.height()));
    }
}

void ScreenWindows::OpenScreenWindow(ScreenNumber screen, int itemKey)
{
    const bool isFirstScreen = m_console.Registry().ListScreens().empty();
    std::unique_ptr<CViewFormBase> view = CreateScreen(m_console, screen);
    if (!view || !view->Open(itemKey))
        return;
    auto* frame = new CChildFrame(m_console, m_area, std::move(view));
    frame->ShowAt(NextCascadePosition(), isFirstScreen);
    // Moving into its window has cost the screen its keyboard focus.
    frame->View().OnReactivate(itemKey);
    OnActivated(frame);
}

QPoint ScreenWindows::NextCascadePosition()
{
    constexpr int Step = 22;
    constexpr int HeightPerStep = 70;
    constexpr int LargestIndex = 10;
    if (m_cascadeIndex > std::min(FrameClientHeight() / HeightPerStep, LargestIndex))
        m_cascadeIndex = 0;
    return QPoint(Step, Step) * m_cascadeIndex++;
}

// The main window below its menu bar: the bars and the screens' area, which the cascade is to stay within.
int ScreenWindows::FrameClientHeight() const
{
    const QWidget& frame = *m_area.window();
    const auto* main = qobject_cast<const QMainWindow*>(&frame);
    const QWidget* menu = main ? main->menuWidget() : nullptr;
    return frame.height() - (menu && menu->isVisible() ? menu->height() : 0);
}

void ScreenWindows::OnActivated(QMdiSubWindow* window)
{
    // No window is active while a dialog is, but the screen behind it is still the one that commands mean.
    if (const auto* frame = qobject_cast<CChildFrame*>(window)) {
        m_console.Registry().SetActiveScreen(frame->View().Screen());
        emit ActiveScreenChanged();
    }
}

} // namespace qvhr
