// A tree of check boxes in which a group is ticked while any item of it is.
#pragma once

#include "framework/CustomizeItem.h"

#include <QTreeWidget>

namespace qvhr {

class CheckTree : public QTreeWidget
{
    Q_OBJECT

public:
    explicit CheckTree(QWidget* parent = nullptr);

    // An item of a group that is not ticked is not ticked either.
    QTreeWidgetItem* Add(QTreeWidgetItem* group, CustomizeItem item, const QString& text, bool ticked);
    // Null when the tree lacks the item.
    QTreeWidgetItem* Find(CustomizeItem item) const;
    bool IsTicked(CustomizeItem item) const;
    // What a click on the item's box or the space bar does.
    void Toggle(QTreeWidgetItem& node);

signals:
    // For the toggled item, and for each one that follows it.
    void TickChanged(qvhr::CustomizeItem item, bool ticked);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool IsOnBox(QPoint place) const;
    void SetTick(QTreeWidgetItem& node, bool ticked);
    void SetTickOfBranch(QTreeWidgetItem& node, bool ticked);

    bool m_releasedOnBox = false;
};

} // namespace qvhr
