// A row of tabs that follows the windows of an MDI area: one tab for each visible window, with its title and icon.
#pragma once

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTabBar>

#include <vector>

namespace qvhr {

class CMDITabCtrl : public QTabBar
{
    Q_OBJECT

public:
    explicit CMDITabCtrl(QMdiArea& area);

    // For a window whose tab is to show something shorter than its caption.
    static void SetTabTitle(QMdiSubWindow& window, const QString& title);

    // -1 for a window without a tab.
    int FindTab(const QMdiSubWindow* window) const;

    // Marks the tab and activates nothing.
    void SelectTab(int tab);

    // Brings tabs and selection into line with the windows. Runs by itself whenever one of them changes.
    void SyncTabs();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;

private:
    void AddTab(QMdiSubWindow& window);
    void RemoveTab(int tab);
    void Activate(int tab);
    QMdiSubWindow* WindowOf(int tab) const;

    QMdiArea& m_area;
    std::vector<QPointer<QMdiSubWindow>> m_windows; // in the order of the tabs
    std::vector<QPointer<QMdiSubWindow>> m_places;  // the same with those that were hidden just now
    bool m_following = false;                       // the selection is being changed by the program, not the user
};

} // namespace qvhr
