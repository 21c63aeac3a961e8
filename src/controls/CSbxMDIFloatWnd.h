// The MDI child window in which a docking bar floats. It borrows the bar's content and gives it back when it closes;
// the bar is hidden meanwhile, and stays so.
#pragma once

#include "controls/CSbxSizeControlBar.h"

#include <QMdiSubWindow>
#include <QPointer>

namespace qvhr {

class CSbxMDIFloatWnd : public QMdiSubWindow
{
    Q_OBJECT

public:
    explicit CSbxMDIFloatWnd(CSbxSizeControlBar& bar);

    const CSbxSizeControlBar* Bar() const { return m_bar; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QPointer<CSbxSizeControlBar> m_bar;
};

} // namespace qvhr
