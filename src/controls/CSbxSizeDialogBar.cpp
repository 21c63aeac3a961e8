#include "controls/CSbxSizeDialogBar.h"

#include <QBoxLayout>

#include <algorithm>
#include <optional>

namespace qvhr {

namespace {

constexpr int Margin = 10;
constexpr std::chrono::milliseconds NoAnimation{-1};

// Where the folder bar has the node among these folders or items.
template <class Entries>
std::optional<int> IndexOf(const Entries& entries, int node)
{
    const auto found =
        std::find_if(entries.begin(), entries.end(), [&](const auto& entry) { return entry.data == node; });
    return found == entries.end() ? std::nullopt : std::optional(static_cast<int>(found - entries.begin()));
}

template <class Nodes>
bool Lists(const Nodes& nodes, int node)
{
    return std::any_of(nodes.begin(), nodes.end(), [&](const auto& entry) { return entry.node == node; });
}

} // namespace

CSbxSizeDialogBar::CSbxSizeDialogBar(QWidget* parent) : CSbxSizeControlBar(parent), m_folderBar(new CFolderBarCtrl)
{
    setObjectName("NavigationBar");
    m_folderBar->setObjectName("101");
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(Margin, Margin, Margin, Margin);
    layout->addWidget(m_folderBar);
    setWidget(content);

    connect(m_folderBar, &CFolderBarCtrl::IconViewChanged, this, &CSbxSizeDialogBar::ApplyLabels);
    connect(m_folderBar, &CFolderBarCtrl::ItemClicked, this, [this](int item) {
        emit ItemChosen(m_folderBar->GetFolderData(m_folderBar->GetSelFolder()), m_folderBar->GetItemData(item));
    });
}

void CSbxSizeDialogBar::BuildNavigation(const QString& title, const std::vector<NavigationFolder>& folders)
{
    const int openNode =
        m_folderBar->GetFolderCount() > 0 ? m_folderBar->GetFolderData(m_folderBar->GetSelFolder()) : 0;
    KeepFolders(folders);
    RelabelNavigation(title, folders);

    if (const int open = IndexOf(m_folderBar->Folders(), openNode).value_or(0); open != m_folderBar->GetSelFolder()) {
        const auto delay = m_folderBar->SetAnimationDelay(NoAnimation);
        m_folderBar->SetSelFolder(open);
        m_folderBar->SetAnimationDelay(delay);
    }
}

void CSbxSizeDialogBar::RelabelNavigation(const QString& title, const std::vector<NavigationFolder>& folders)
{
    setWindowTitle(title);
    m_labels = folders;
    ApplyLabels();
}

void CSbxSizeDialogBar::KeepFolders(const std::vector<NavigationFolder>& wanted)
{
    for (int folder = m_folderBar->GetFolderCount() - 1; folder >= 0; --folder) {
        if (!Lists(wanted, m_folderBar->GetFolderData(folder)))
            m_folderBar->RemoveFolder(folder);
    }
    for (int place = 0; place < std::ssize(wanted); ++place) {
        const NavigationFolder& folder = wanted[place];
        const std::optional<int> present = IndexOf(m_folderBar->Folders(), folder.node);
        if (!present)
            m_folderBar->InsertFolder(folder.label, place, folder.node, folder.icon);
        KeepItems(present.value_or(place), folder.items);
    }
}

void CSbxSizeDialogBar::KeepItems(int folder, const std::vector<NavigationItem>& wanted)
{
    const std::vector<FolderBarItem>& present = m_folderBar->Folders()[folder].items;
    for (int item = static_cast<int>(present.size()) - 1; item >= 0; --item) {
        if (!Lists(wanted, present[item].data))
            m_folderBar->RemoveItem(folder, item);
    }
    for (int place = 0; place < std::ssize(wanted); ++place) {
        if (const NavigationItem& item = wanted[place]; !IndexOf(present, item.node))
            m_folderBar->InsertItem(folder, place, item.label, item.icon, item.node);
    }
}

void CSbxSizeDialogBar::ApplyLabels()
{
    for (const NavigationFolder& folder : m_labels) {
        const std::optional<int> folderIndex = IndexOf(m_folderBar->Folders(), folder.node);
        if (!folderIndex)
            continue;
        m_folderBar->SetFolderText(*folderIndex, folder.label);
        for (const NavigationItem& item : folder.items) {
            const bool small = m_folderBar->IsSmallIconView() && !item.smallViewLabel.isEmpty();
            if (const auto index = IndexOf(m_folderBar->Folders()[*folderIndex].items, item.node))
                m_folderBar->SetItemText(*folderIndex, *index, small ? item.smallViewLabel : item.label);
        }
    }
}

} // namespace qvhr
