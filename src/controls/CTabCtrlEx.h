// A tab control that reports the focus of its row of tabs, so that a scrolled screen can bring the row into view.
#pragma once

#include <QTabWidget>

namespace qvhr {

class CTabCtrlEx : public QTabWidget
{
    Q_OBJECT

public:
    explicit CTabCtrlEx(QWidget* parent = nullptr);

signals:
    // Comes from the event loop: a click that gave the focus has chosen its tab before anything scrolls under it.
    void GotFocus(QWidget* tabs);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace qvhr
