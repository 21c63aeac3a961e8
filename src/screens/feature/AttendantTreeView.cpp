#include "screens/feature/AttendantTreeView.h"

#include "controls/Icons.h"
#include "data/Items.h"
#include "framework/AttendantTexts.h"
#include "framework/Console.h"
#include "texts/Disa.h"

namespace qvhr {

namespace {

constexpr int WidthInCharacters = 56;
constexpr int HeightInLines = 20;

// Keeps the digits of a menu below one another.
QIcon BlankIcon(QSize size)
{
    QPixmap blank(size);
    blank.fill(Qt::transparent);
    return blank;
}

QIcon MenuIcon(int state)
{
    if (state == 0)
        return Icon("attendant-menu");
    return state == 1 ? Icon("attendant-menu-marked") : QIcon();
}

} // namespace

AttendantTreeView::AttendantTreeView(const Console& console) : m_console(console)
{
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setExpandsOnDoubleClick(false);
    const int side = fontMetrics().height();
    setIconSize({side, side});
}

void AttendantTreeView::BuildAATree(const ItemSet& items)
{
    ShowMenu(items, {}, *invisibleRootItem());
}

AAPath AttendantTreeView::SelectedPath() const
{
    AAPath path;
    for (QModelIndex index = currentIndex(); index.isValid(); index = index.parent())
        path.insert(path.begin(), index.row());
    return path;
}

void AttendantTreeView::Select(const AAPath& path)
{
    QTreeWidgetItem* item = invisibleRootItem();
    for (const int digit : path) {
        item->setExpanded(true);
        item = item->child(digit);
    }
    setCurrentItem(item);
}

QSize AttendantTreeView::sizeHint() const
{
    return {WidthInCharacters * fontMetrics().averageCharWidth(), HeightInLines * fontMetrics().height()};
}

void AttendantTreeView::ShowMenu(const ItemSet& items, const AAPath& path, QTreeWidgetItem& parent)
{
    while (parent.childCount() < MenuDigits)
        parent.addChild(new QTreeWidgetItem);
    for (const AAPath& entry : PathsBelow(path)) {
        QTreeWidgetItem& item = *parent.child(entry.back());
        ShowEntry(items, entry, item);
        if (OpensMenu(items, entry))
            ShowMenu(items, entry, item);
        else
            qDeleteAll(item.takeChildren());
    }
}

void AttendantTreeView::ShowEntry(const ItemSet& items, const AAPath& path, QTreeWidgetItem& item) const
{
    const auto show = [this, &item](const QString& wording, const QIcon& icon) {
        item.setText(0, wording);
        item.setIcon(0, icon.isNull() ? BlankIcon(iconSize()) : icon);
    };
    const AAEntry entry = EntryAt(items, path);
    const int digit = path.back();
    if (entry.kind == AAKind::Extension) {
        show(AttendantJackText(m_console.Texts(), CodePageForModel(m_console.GetModel()), items, digit, entry.value),
             Icon("group-extension"));
    } else if (entry.kind == AAKind::Group) {
        show(m_console.Format(text::AttendantGroup, digit, entry.value > 0 ? entry.value : entry.value + 1),
             Icon("screen-206"));
    } else if (OpensMenu(items, path)) {
        show(m_console.Format(path.size() == 1 ? text::AttendantSecondMenu : text::AttendantThirdMenu, digit),
             MenuIcon(entry.state));
    } else {
        show(QString::number(digit) + "[ ]", {});
    }
}

} // namespace qvhr
