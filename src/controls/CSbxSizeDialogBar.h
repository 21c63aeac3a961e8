// The navigation bar: a docking bar that lists the program screens in a folder bar. It knows its folders and items by
// their node ids alone; which of them there are, and what they open, is its owner's business.
#pragma once

#include "controls/CFolderBarCtrl.h"
#include "controls/CSbxSizeControlBar.h"

#include <vector>

namespace qvhr {

struct NavigationItem {
    int node = 0;
    QString label;
    QIcon icon;
    QString smallViewLabel; // replaces the label in the small icon view, unless empty
};

struct NavigationFolder {
    int node = 0;
    QString label;
    QIcon icon;
    std::vector<NavigationItem> items;
};

class CSbxSizeDialogBar : public CSbxSizeControlBar
{
    Q_OBJECT

public:
    explicit CSbxSizeDialogBar(QWidget* parent = nullptr);

    CFolderBarCtrl& FolderBar() const { return *m_folderBar; }

    // Makes the bar hold exactly these folders and items. What it holds already stays as the user left it: the open
    // folder stays open and dragged items keep their order.
    void BuildNavigation(const QString& title, const std::vector<NavigationFolder>& folders);

    // Gives new labels to the nodes that the bar holds, wherever they are. Adds and removes nothing.
    void RelabelNavigation(const QString& title, const std::vector<NavigationFolder>& folders);

signals:
    void ItemChosen(int folderNode, int itemNode);

private:
    void KeepFolders(const std::vector<NavigationFolder>& wanted);
    void KeepItems(int folder, const std::vector<NavigationItem>& wanted);
    void ApplyLabels();

    CFolderBarCtrl* m_folderBar;
    std::vector<NavigationFolder> m_labels;
};

} // namespace qvhr
