#include "controls/CTabCtrlEx.h"

#include <QEvent>
#include <QTabBar>
#include <QTimer>

namespace qvhr {

CTabCtrlEx::CTabCtrlEx(QWidget* parent) : QTabWidget(parent)
{
    tabBar()->installEventFilter(this);
}

bool CTabCtrlEx::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, this, [this] { emit GotFocus(tabBar()); });
    return QTabWidget::eventFilter(watched, event);
}

} // namespace qvhr
