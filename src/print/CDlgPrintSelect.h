// Lets the user tick the screens that Print All prints, and keeps the choice for the level.
#pragma once

#include "framework/DialogBase.h"
#include "framework/ItemFlagTable.h"

#include <map>

class QLabel;

namespace qvhr {

class CheckTree;

class CDlgPrintSelect : public DialogBase
{
public:
    explicit CDlgPrintSelect(Console& console);

    // Whether the tree has the screen and shows it ticked.
    bool IsPrintable(ScreenNumber screen) const;
    // In the order in which they are printed.
    std::vector<ScreenNumber> GetSelectedScreens() const;

protected:
    void OnOK() override;

private:
    QString SelectionName() const;
    QString SelectionPath() const;
    void LoadSelection();
    void SaveSelection();
    void AddGroup(ScreenGroup group);
    void ShowPageTotal();

    ItemFlagTable m_selection;
    std::map<ScreenNumber, int> m_pageCounts; // of the screens in the tree
    CheckTree* m_tree;
    QLabel* m_total;
    QPushButton* m_print = nullptr;
};

} // namespace qvhr
