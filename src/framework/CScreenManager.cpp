#include "framework/CScreenManager.h"

#include "framework/CScreenRegistry.h"
#include "framework/Console.h"
#include "framework/screen/CViewFormBase.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>
#include <utility>

namespace qvhr {

CScreenManager::CScreenManager(Console& console) : m_console(console)
{
    connect(&console, &Console::LanguageChanged, this, &CScreenManager::BroadcastRefresh);
}

void CScreenManager::OpenScreen(ScreenNumber screen, int itemKey)
{
    if (CViewFormBase* view = m_console.Registry().FindScreen(screen)) {
        ActivateMdiChild(*view);
        view->OnReactivate(itemKey);
    } else {
        emit ScreenRequested(screen, itemKey);
    }
}

void CScreenManager::NotifyScreenClosed(ScreenNumber screen)
{
    if (m_console.Registry().UnregisterScreen(screen))
        emit ScreenClosed();
}

bool CScreenManager::HasUnsavedScreens() const
{
    return std::ranges::any_of(OpenViews(),
                               [](CViewFormBase* view) { return view->OnQueryUnchanged() != ScreenState::Unchanged; });
}

bool CScreenManager::ApplyAllScreens()
{
    const QPointer active = m_console.Registry().GetActiveScreen();
    if (HasUnsavedScreens() && !ApplyEach(false))
        return false;
    if (IsOpen(active))
        ActivateMdiChild(*active);
    return true;
}

bool CScreenManager::ApplyAndCloseAllScreens()
{
    if (HasUnsavedScreens() && !ApplyEach(true))
        return false;
    CloseAllScreens();
    return true;
}

void CScreenManager::CloseAllScreens()
{
    for (const auto& view : OpenViews()) {
        if (IsOpen(view))
            view->Close();
    }
}

void CScreenManager::BroadcastToScreens(const ChangeNotice& notice)
{
    m_notices.push_back(notice);
    QMetaObject::invokeMethod(this, &CScreenManager::DeliverNotices, Qt::QueuedConnection);
}

void CScreenManager::BroadcastRefresh()
{
    for (CViewFormBase* view : OpenViews()) {
        QMetaObject::invokeMethod(
            view, [view] { view->OnLanguageChanged(); }, Qt::QueuedConnection);
    }
}

CScreenManager::Views CScreenManager::OpenViews() const
{
    Views views;
    for (const auto& [number, view] : m_console.Registry().ListScreens())
        views.emplace_back(view);
    return views;
}

bool CScreenManager::IsOpen(const CViewFormBase* view) const
{
    return view && m_console.Registry().FindScreen(view->Screen()) == view;
}

void CScreenManager::DeliverNotices()
{
    for (const ChangeNotice& notice : std::exchange(m_notices, {})) {
        for (const auto& view : OpenViews()) {
            if (IsOpen(view))
                view->OnDataItemChanged(notice);
        }
    }
}

bool CScreenManager::ApplyEach(bool thenClose)
{
    // A screen that is going to refuse comes first, before any other has been written.
    Views views = OpenViews();
    std::stable_partition(views.begin(), views.end(),
                          [](CViewFormBase* view) { return view->OnQueryUnchanged() == ScreenState::Invalid; });
    for (const auto& view : views) {
        if (!IsOpen(view))
            return false;
        ActivateMdiChild(*view);
        if (!view->OnExternalOkApply(Commit::Apply))
            return false;
        if (thenClose && IsOpen(view))
            view->Close();
        // The next screen may hold an item that this one has just written, and would put the old values back.
        DeliverNotices();
    }
    return true;
}

void ActivateMdiChild(QWidget& view)
{
    auto* frame = qobject_cast<QMdiSubWindow*>(view.parentWidget());
    if (!frame || !frame->mdiArea())
        return;
    if (frame->isMinimized())
        frame->showNormal();
    frame->mdiArea()->setActiveSubWindow(frame);
}

} // namespace qvhr
