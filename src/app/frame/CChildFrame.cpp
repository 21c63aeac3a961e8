#include "app/frame/CChildFrame.h"

#include "controls/CMDITabCtrl.h"
#include "framework/CScreenManager.h"
#include "framework/CScreenRegistry.h"
#include "framework/Console.h"
#include "framework/FormUtilities.h"
#include "framework/ScreenTable.h"
#include "framework/ScreenTitles.h"
#include "framework/screen/CViewFormBase.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>

#include <utility>

namespace qvhr {

CChildFrame::CChildFrame(Console& console, QMdiArea& area, std::unique_ptr<CViewFormBase> view)
    : m_console(console), m_view(view.release())
{
    setAttribute(Qt::WA_DeleteOnClose);
    area.addSubWindow(this);
    setWidget(m_view);
    setWindowIcon(ScreenIcon(m_view->Screen()));
    UpdateTabTitle();
    connect(&console, &Console::LanguageChanged, this, &CChildFrame::UpdateTabTitle);
    connect(m_view, &CViewFormBase::Closed, this, &CChildFrame::OnViewClosed);
    connect(m_view, &CViewFormBase::ActivationRequested, this, [this] { ActivateMdiChild(*m_view); });
    connect(this, &QMdiSubWindow::windowStateChanged, m_view, [this](Qt::WindowStates before, Qt::WindowStates now) {
        if ((before ^ now).testFlag(Qt::WindowActive))
            m_view->OnActivateView(now.testFlag(Qt::WindowActive));
        KeepKeysFromMinimisedView();
        RestoreAsBeforeMinimised(before, now);
    });
    // Being activated hands the focus to a control, visible or not. Queued, because being restored does so too.
    connect(qApp, &QApplication::focusChanged, this, &CChildFrame::KeepKeysFromMinimisedView, Qt::QueuedConnection);
}

void CChildFrame::ShowAt(QPoint cascade, bool isFirstScreen)
{
    const WindowPlacement saved = m_console.Layout().LoadWindowPlacement(m_view->Screen());
    const QSize size = saved.normal.isValid() ? saved.normal.size() : DefaultSize();
    if (!isFirstScreen) {
        // A later screen takes after the active one: the area sees to that.
        Place(cascade, size);
        show();
        return;
    }
    // The first window brings the row of tabs with it, and only then has the area the room that is left for windows.
    setGeometry({cascade, size});
    show();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Alone a screen comes back where it was closed, as far as the area lets it.
    // Its own frame and title bar are inside its geometry.
    const QRect area({}, mdiArea()->maximumViewportSize());
    Place(saved.normal.isValid() ? KeptInside(saved.normal, area).topLeft() : cascade, size);
    if (saved.show == ShowState::NotSaved || saved.show == ShowState::Maximised)
        showMaximized();
}

void CChildFrame::Place(QPoint position, QSize size)
{
    const QSize room = mdiArea()->maximumViewportSize() - QSize(position.x(), position.y());
    m_normalGeometry = {position, size.boundedTo(room).expandedTo(minimumSizeHint())};
    setGeometry(m_normalGeometry);
}

void CChildFrame::UpdateTabTitle()
{
    CMDITabCtrl::SetTabTitle(*this, FormatProgramNumber(m_console, m_view->Screen()));
}

void CChildFrame::closeEvent(QCloseEvent* event)
{
    if (m_viewClosed) {
        QMdiSubWindow::closeEvent(event);
        return;
    }
    // The screen closes the frame in its turn, which cannot be done from inside this event.
    event->ignore();
    QMetaObject::invokeMethod(m_view, &CViewFormBase::OnCancelRequest, Qt::QueuedConnection);
}

bool CChildFrame::focusNextPrevChild(bool next)
{
    // Being maximised or restored hides the window for a moment, which is no reason to leave the control.
    return !m_view->isVisible() || QMdiSubWindow::focusNextPrevChild(next);
}

void CChildFrame::moveEvent(QMoveEvent* event)
{
    QMdiSubWindow::moveEvent(event);
    NoteNormalGeometry();
}

void CChildFrame::resizeEvent(QResizeEvent* event)
{
    QMdiSubWindow::resizeEvent(event);
    NoteNormalGeometry();
}

QSize CChildFrame::DefaultSize() const
{
    const CScreenRegistry& registry = m_console.Registry();
    const QSize size = DefaultScreenSize(m_view->Screen(), m_console.Variant());
    // Texts and fonts can make a screen larger than it was designed.
    return QSize(registry.ScaleLength(size.width()), registry.ScaleLength(size.height()) + contentsMargins().top())
        .expandedTo(sizeHint());
}

void CChildFrame::KeepKeysFromMinimisedView()
{
    if (isMinimized() && m_view->isAncestorOf(QApplication::focusWidget()))
        setFocus();
}

void CChildFrame::RestoreAsBeforeMinimised(Qt::WindowStates before, Qt::WindowStates now)
{
    // The area forgets that a minimised window was maximised, and would bring it back at its normal size.
    const bool minimised = now.testFlag(Qt::WindowMinimized);
    if (minimised == before.testFlag(Qt::WindowMinimized))
        return;
    if (minimised)
        m_maximisedBeforeMinimised = before.testFlag(Qt::WindowMaximized);
    else if (std::exchange(m_maximisedBeforeMinimised, false) && !now.testFlag(Qt::WindowMaximized))
        showMaximized();
}

void CChildFrame::NoteNormalGeometry()
{
    if (isVisible() && !isMaximized() && !isMinimized())
        m_normalGeometry = geometry();
}

void CChildFrame::OnViewClosed()
{
    m_viewClosed = true;
    if (m_normalGeometry.isValid()) {
        const ShowState show = isMaximized()   ? ShowState::Maximised
                               : isMinimized() ? ShowState::Minimised
                                               : ShowState::Normal;
        m_console.Layout().SaveWindowPlacement(m_view->Screen(), {show, m_normalGeometry});
    }
    close();
}

} // namespace qvhr
