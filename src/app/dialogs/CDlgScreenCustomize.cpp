#include "app/dialogs/CDlgScreenCustomize.h"

#include "base/CFileAccess.h"
#include "controls/MakeControl.h"
#include "framework/CScreenCustomizeTable.h"
#include "framework/CheckTree.h"
#include "framework/Console.h"
#include "framework/Messages.h"
#include "framework/ScreenTable.h"
#include "texts/Common.h"
#include "texts/Shell.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace qvhr {
namespace {

enum ControlId { ScreenTree = 101, ToolTree = 102, Tabs = 1002, HelpButton = 1012 };

constexpr int HelpPage = 4004;
constexpr MessageCode SaveFailed{0x01014301};
constexpr QSize DialogSize(420, 440);

} // namespace

CDlgScreenCustomize::CDlgScreenCustomize(Console& console) : DialogBase(console), m_table(console.Customization())
{
    SetDialogId(DialogId::Preferences);
    SetCaption(text::CustomizeCaption);
    SetHelpId(HelpPage);
    m_table.LoadCustomizeTable();
    m_savedCopy = m_table.SaveCopy();

    auto* tabs = MakeControl<QTabWidget>(Tabs);
    tabs->addTab(MakeScreenTree(), console.GetText(text::CustomizeScreens));
    tabs->addTab(MakeToolTree(), console.GetText(text::CustomizeTools));

    auto* page = new QVBoxLayout(this);
    page->addWidget(new QLabel(console.GetText(text::CustomizeExplanation)));
    page->addWidget(tabs);
    m_ok = AddButtonRow(*page, {.ok = {text::CustomizeOk},
                                .cancel = {text::CustomizeCancel},
                                .help = {text::CustomizeHelp, HelpButton}})
               .ok;
    m_ok->setEnabled(m_table.LeavesUserAScreen());
    resize(DialogSize.expandedTo(sizeHint()));
}

void CDlgScreenCustomize::OnOK()
{
    if (const FileResult saved = m_table.SaveCustomizeTable(); saved != FileResult::Ok)
        ShowError(m_console, WriteFailureText(saved), SaveFailed);
    EndDialog(DialogResult::Ok);
}

void CDlgScreenCustomize::OnCancel()
{
    m_table.RestoreCopy(m_savedCopy);
    EndDialog(DialogResult::Cancel);
}

CheckTree* CDlgScreenCustomize::NewTree(int control)
{
    auto* tree = MakeControl<CheckTree>(control);
    connect(tree, &CheckTree::TickChanged, this, [this](CustomizeItem item, bool ticked) {
        m_table.SetItemShown(item, ticked);
        m_ok->setEnabled(m_table.LeavesUserAScreen());
    });
    return tree;
}

QTreeWidgetItem* CDlgScreenCustomize::Add(CheckTree& tree, QTreeWidgetItem* group, CustomizeItem item, TextId title)
{
    if (!m_table.IsOffered(item))
        return nullptr;
    QTreeWidgetItem* node = tree.Add(group, item, m_console.GetText(title), m_table.IsScreenShown(item, true));
    // The table is to say what the tree shows, also under a group that is not ticked.
    m_table.SetItemShown(item, node->checkState(0) == Qt::Checked);
    return node;
}

CheckTree* CDlgScreenCustomize::MakeScreenTree()
{
    CheckTree* tree = NewTree(ScreenTree);
    for (const ScreenGroup group : AllScreenGroups()) {
        if (QTreeWidgetItem* node = Add(*tree, nullptr, group, TitleOf(group, TitleUse::Customize))) {
            for (const ScreenNumber screen : ScreensOf(group))
                Add(*tree, node, screen, TitleOf(screen, TitleUse::Customize));
        }
    }
    return tree;
}

CheckTree* CDlgScreenCustomize::MakeToolTree()
{
    CheckTree* tree = NewTree(ToolTree);
    QTreeWidgetItem* view = Add(*tree, nullptr, ToolItem::ViewMenu, text::CustomizeView);
    Add(*tree, view, ToolItem::Language, text::CustomizeLanguage);
    Add(*tree, view, ToolItem::ProgrammerCode, text::CustomizeProgrammerCode);

    QTreeWidgetItem* utility = Add(*tree, nullptr, ToolItem::UtilityMenu, text::CustomizeUtility);
    Add(*tree, utility, ToolItem::SoftwareInstall, text::CustomizeSoftwareInstall);
    Add(*tree, utility, ToolItem::QuickSetup, text::CustomizeQuickSetup);
    QTreeWidgetItem* reset = Add(*tree, utility, ToolItem::SystemReset, text::CustomizeSystemReset);
    Add(*tree, reset, ToolItem::ResetNormal, text::CustomizeResetNormal);
    Add(*tree, reset, ToolItem::ResetDefault, text::CustomizeResetDefault);
    Add(*tree, utility, ToolItem::SystemDataClear, text::CustomizeSystemDataClear);
    Add(*tree, utility, ToolItem::DisaOgmClear, text::CustomizeDisaOgmClear);
    Add(*tree, utility, ToolItem::BvCardInitialize, text::CustomizeBvCardInitialize);
    Add(*tree, utility, ToolItem::CountrySetting, text::CustomizeCountrySetting);
    tree->expandAll();
    return tree;
}

} // namespace qvhr
