// Lets the installer choose the screens and the menu entries that the user level offers.
#pragma once

#include "framework/DialogBase.h"
#include "framework/ItemFlagTable.h"

class QTreeWidgetItem;

namespace qvhr {

class CheckTree;
class CScreenCustomizeTable;

class CDlgScreenCustomize : public DialogBase
{
public:
    explicit CDlgScreenCustomize(Console& console);

protected:
    void OnOK() override;
    void OnCancel() override;

private:
    CheckTree* NewTree(int control);
    // Null for an item that this kind of PBX lacks, which is left out.
    QTreeWidgetItem* Add(CheckTree& tree, QTreeWidgetItem* group, CustomizeItem item, TextId title);
    CheckTree* MakeScreenTree();
    CheckTree* MakeToolTree();

    CScreenCustomizeTable& m_table;
    ItemFlagTable m_savedCopy;
    QPushButton* m_ok = nullptr;
};

} // namespace qvhr
