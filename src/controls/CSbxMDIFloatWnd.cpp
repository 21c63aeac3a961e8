#include "controls/CSbxMDIFloatWnd.h"

namespace qvhr {

CSbxMDIFloatWnd::CSbxMDIFloatWnd(CSbxSizeControlBar& bar) : m_bar(&bar)
{
    setAttribute(Qt::WA_DeleteOnClose);
    bar.hide();
    QWidget* content = bar.widget();
    bar.setWidget(nullptr);
    setWidget(content);
    content->show();
    setWindowTitle(bar.windowTitle());
    connect(&bar, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
}

void CSbxMDIFloatWnd::closeEvent(QCloseEvent* event)
{
    if (QWidget* content = widget(); content && m_bar) {
        setWidget(nullptr);
        m_bar->setWidget(content);
        content->show();
        m_bar.clear();
    }
    QMdiSubWindow::closeEvent(event);
}

} // namespace qvhr
