#include "print/CDlgPrintSelect.h"

#include "controls/MakeControl.h"
#include "framework/CScreenCustomizeTable.h"
#include "framework/CheckTree.h"
#include "framework/Console.h"
#include "framework/ScreenTable.h"
#include "platform/Folders.h"
#include "print/pages/PageBuilders.h"
#include "texts/Print.h"

#include <QBoxLayout>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

namespace qvhr {
namespace {

enum ControlId { ScreenTree = 101, HelpButton = 1023, PageTotal = 1259 };

constexpr int HelpPage = 4005;
constexpr QSize SmallestTree(340, 320);

} // namespace

CDlgPrintSelect::CDlgPrintSelect(Console& console)
    : DialogBase(console), m_tree(MakeControl<CheckTree>(ScreenTree, this)),
      m_total(MakeControl<QLabel>(PageTotal, this))
{
    SetCaption(text::PrintCaption);
    SetHelpId(HelpPage);
    m_tree->setMinimumSize(SmallestTree);

    auto* page = new QVBoxLayout(this);
    page->addWidget(m_tree);
    page->addWidget(m_total);
    m_print =
        AddButtonRow(*page,
                     {.ok = {text::PrintButton}, .cancel = {text::PrintCancel}, .help = {text::PrintHelp, HelpButton}})
            .ok;

    LoadSelection();
    for (const ScreenGroup group : AllScreenGroups())
        AddGroup(group);
    ShowPageTotal();
    connect(m_tree, &CheckTree::TickChanged, this, &CDlgPrintSelect::ShowPageTotal);
}

bool CDlgPrintSelect::IsPrintable(ScreenNumber screen) const
{
    return m_tree->IsTicked(screen);
}

std::vector<ScreenNumber> CDlgPrintSelect::GetSelectedScreens() const
{
    std::vector<ScreenNumber> screens = AllScreens();
    std::erase_if(screens, [this](ScreenNumber screen) { return !IsPrintable(screen); });
    return screens;
}

void CDlgPrintSelect::OnOK()
{
    SaveSelection();
    DialogBase::OnOK();
}

QString CDlgPrintSelect::SelectionName() const
{
    const Level level = m_console.IsInstaller() ? Level::Installer : Level::User;
    return LevelName(level) + "/PrintCustomize.ini";
}

QString CDlgPrintSelect::SelectionPath() const
{
    return m_console.Paths().installPath + '/' + SelectionName();
}

// A level whose choice was deleted starts again from the shipped one, so that the file written anew holds every row,
// those that this dialog never shows among them, in their order.
void CDlgPrintSelect::LoadSelection()
{
    const QString path = SelectionPath();
    m_selection.Load(QFileInfo::exists(path) ? path : ShippedPath(SelectionName()));
    if (m_console.GetModel() == 1) {
        m_selection.SetFlag(ScreenGroup::Ucd, false);
        m_selection.SetFlag(ScreenNumber::UCD, false);
    }
}

// A choice that cannot be kept is no reason not to print.
void CDlgPrintSelect::SaveSelection()
{
    const auto keep = [this](CustomizeItem item) {
        if (m_tree->Find(item))
            m_selection.SetOrAddFlag(item, m_tree->IsTicked(item));
    };
    for (const ScreenGroup group : AllScreenGroups()) {
        keep(group);
        std::ranges::for_each(ScreensOf(group), keep);
    }
    m_selection.Save(SelectionPath());
}

void CDlgPrintSelect::AddGroup(ScreenGroup group)
{
    QTreeWidgetItem* groupNode = nullptr;
    for (const ScreenNumber screen : ScreensOf(group)) {
        const PageBuilder* builder = FindPageBuilder(screen);
        if (!builder || !m_console.Customization().IsScreenListed(screen))
            continue;
        if (!groupNode) {
            const QString title = m_console.GetText(TitleOf(group, TitleUse::Print));
            groupNode = m_tree->Add(nullptr, group, title, m_selection.GetFlag(group));
        }
        m_tree->Add(groupNode, screen, m_console.GetText(TitleOf(screen, TitleUse::Print)),
                    m_selection.GetFlag(screen));
        m_pageCounts[screen] = CountPages(*builder, m_console);
    }
}

void CDlgPrintSelect::ShowPageTotal()
{
    int total = 0;
    for (const ScreenNumber screen : GetSelectedScreens())
        total += m_pageCounts.at(screen);
    m_total->setText(m_console.GetText(text::PagesToPrint) + " : " + QString::number(total));
    m_print->setEnabled(total > 0);
}

} // namespace qvhr
