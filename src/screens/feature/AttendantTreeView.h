// Shows the menus of the automated attendant as a tree.
#pragma once

#include "data/AttendantTree.h"

#include <QTreeWidget>

namespace qvhr {

class Console;

class AttendantTreeView : public QTreeWidget
{
public:
    explicit AttendantTreeView(const Console& console);

    // `items` holds the menus and the extensions' numbers and names. What is selected or expanded stays so.
    void BuildAATree(const ItemSet& items);

    // Empty when no entry is selected.
    AAPath SelectedPath() const;
    void Select(const AAPath& path);

    QSize sizeHint() const override;

private:
    void ShowMenu(const ItemSet& items, const AAPath& path, QTreeWidgetItem& parent);
    void ShowEntry(const ItemSet& items, const AAPath& path, QTreeWidgetItem& item) const;

    const Console& m_console;
};

} // namespace qvhr
