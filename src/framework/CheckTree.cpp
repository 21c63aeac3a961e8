#include "framework/CheckTree.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionViewItem>

#include <utility>

namespace qvhr {
namespace {

struct Node : QTreeWidgetItem {
    explicit Node(CustomizeItem nodeItem) : item(nodeItem) {}

    CustomizeItem item;
};

bool HasTick(const QTreeWidgetItem& node)
{
    return node.checkState(0) == Qt::Checked;
}

bool HasTickedChild(const QTreeWidgetItem& group)
{
    for (int i = 0; i < group.childCount(); ++i) {
        if (HasTick(*group.child(i)))
            return true;
    }
    return false;
}

} // namespace

CheckTree::CheckTree(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setExpandsOnDoubleClick(false);
    // A click on the label only selects, as in any list of check boxes: one that toggled there cost users ticks.
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node) {
        if (std::exchange(m_releasedOnBox, false))
            Toggle(*node);
    });
}

QTreeWidgetItem* CheckTree::Add(QTreeWidgetItem* group, CustomizeItem item, const QString& text, bool ticked)
{
    auto* node = new Node(item);
    node->setText(0, text);
    // Not checkable by Qt, which would toggle a second time when the click lands on the box.
    node->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    node->setCheckState(0, ticked && (!group || HasTick(*group)) ? Qt::Checked : Qt::Unchecked);
    (group ? group : invisibleRootItem())->addChild(node);
    return node;
}

QTreeWidgetItem* CheckTree::Find(CustomizeItem item) const
{
    for (QTreeWidgetItem* node : findItems({}, Qt::MatchContains | Qt::MatchRecursive)) {
        if (static_cast<Node*>(node)->item == item)
            return node;
    }
    return nullptr;
}

bool CheckTree::IsTicked(CustomizeItem item) const
{
    const QTreeWidgetItem* node = Find(item);
    return node && HasTick(*node);
}

void CheckTree::Toggle(QTreeWidgetItem& node)
{
    SetTickOfBranch(node, !HasTick(node));
    for (QTreeWidgetItem* group = node.parent(); group; group = group->parent())
        SetTick(*group, HasTickedChild(*group));
}

void CheckTree::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && currentItem())
        Toggle(*currentItem());
    else
        QTreeWidget::keyPressEvent(event);
}

void CheckTree::mouseReleaseEvent(QMouseEvent* event)
{
    m_releasedOnBox = IsOnBox(event->position().toPoint());
    QTreeWidget::mouseReleaseEvent(event);
    m_releasedOnBox = false;
}

bool CheckTree::IsOnBox(QPoint place) const
{
    const QModelIndex index = indexAt(place);
    if (!index.isValid())
        return false;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    option.index = index;
    return style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, this).contains(place);
}

void CheckTree::SetTick(QTreeWidgetItem& node, bool ticked)
{
    node.setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
    emit TickChanged(static_cast<Node&>(node).item, ticked);
}

void CheckTree::SetTickOfBranch(QTreeWidgetItem& node, bool ticked)
{
    SetTick(node, ticked);
    for (int i = 0; i < node.childCount(); ++i)
        SetTickOfBranch(*node.child(i), ticked);
}

} // namespace qvhr
