// Lists the connection profiles, to add, edit and delete them.
#pragma once

#include "data/CProfileStore.h"
#include "framework/DialogBase.h"

class QListWidget;

namespace qvhr {

class CDlgProfileList : public DialogBase
{
public:
    explicit CDlgProfileList(Console& console);

private:
    // There is nothing to take back, so every way out is Ok.
    void OnCancel() override { OnOK(); }
    void OnNew();
    void OnEdit();
    void OnDelete();
    void FillProfileList();
    void Select(int row);
    void UpdateButtons();

    CProfileStore m_store;
    QByteArrayList m_names; // in the order of the list
    QListWidget* m_list;
    QPushButton* m_new;
    QPushButton* m_edit;
    QPushButton* m_delete;
};

} // namespace qvhr
