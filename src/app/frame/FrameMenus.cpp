#include "app/frame/FrameMenus.h"

#include "app/frame/CommandSet.h"
#include "base/Settings.h"
#include "framework/CScreenCustomizeTable.h"
#include "framework/Console.h"
#include "framework/FileHistory.h"
#include "framework/ScreenTable.h"
#include "texts/Shell.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>

#include <algorithm>

namespace qvhr {
namespace {

constexpr auto Separator = std::nullopt;
constexpr int RecentFileWidth = 360;
constexpr QSize ToolBarIconSize(20, 20);

void AddEntries(QWidget& bar, const CommandSet& commands, std::initializer_list<std::optional<Command>> entries)
{
    for (const std::optional<Command> entry : entries) {
        QAction* action = entry ? commands.ActionOf(*entry) : new QAction(&bar);
        action->setSeparator(!entry);
        bar.addAction(action);
    }
}

bool HasVisibleEntry(const QMenu& menu)
{
    return std::ranges::any_of(menu.actions(),
                               [](QAction* entry) { return entry->isVisible() && !entry->isSeparator(); });
}

void ShowMenu(QMenu& menu, bool offered)
{
    menu.menuAction()->setVisible(offered && HasVisibleEntry(menu));
}

} // namespace

FrameMenus::FrameMenus(Console& console, QMainWindow& frame, CommandSet& commands)
    : m_console(console), m_commands(commands)
{
    using enum Command;
    QMenuBar& bar = *frame.menuBar();
    AddFileMenu(bar);
    AddMenu(bar, text::ConnectMenu, {Connect, Disconnect, Separator, ProfileSetup});
    AddViewMenu(bar);
    AddUtilityMenu(bar);
    AddMenu(bar, text::WindowMenu, {Cascade, Tile, TileVertically});
    AddMenu(bar, text::HelpMenu, {Help, Separator, About});
    AddToolBar(frame);
}

void FrameMenus::Update()
{
    for (const auto& [title, menu] : m_menus)
        menu->setTitle(m_console.GetText(title));
    m_toolBar->setAccessibleName(m_commands.ActionOf(Command::Toolbar)->iconText());
    UpdateRecentFiles();
    BuildDataSettingMenu();

    const CScreenCustomizeTable& table = m_console.Customization();
    ShowMenu(*m_menus.at(text::ProgrammerCodeMenu), table.IsScreenShown(ToolItem::ProgrammerCode));
    ShowMenu(*m_menus.at(text::DataSettingMenu), table.IsScreenShown(ToolItem::DataSettingMenu));
    ShowMenu(*m_menus.at(text::SystemResetMenu), true);
    ShowMenu(*m_menus.at(text::UtilityMenu), table.IsScreenShown(ToolItem::UtilityMenu));
}

void FrameMenus::ToggleToolBar()
{
    const bool shown = m_toolBar->isHidden();
    ShowToolBar(shown);
    WriteSetting(setting::ToolBar, shown);
}

QMenu& FrameMenus::AddMenu(QWidget& parent, TextId title, Entries entries)
{
    QMenu* menu = m_menus[title] = new QMenu(&parent);
    parent.addAction(menu->menuAction());
    AddEntries(*menu, m_commands, entries);
    return *menu;
}

void FrameMenus::AddFileMenu(QMenuBar& bar)
{
    using enum Command;
    QMenu& menu = AddMenu(bar, text::FileMenu,
                          {New, Open, Close, Save, SaveAs, Separator, TransferToPbx, TransferFromPbx, Separator,
                           ProgramList, Separator, Print, PrintAll, Separator});
    for (int slot = 0; slot < setting::FileHistoryLength; ++slot) {
        QAction* action = m_recentFiles.emplace_back(menu.addAction(QString()));
        connect(action, &QAction::triggered, this,
                [this, action] { emit RecentFileChosen(action->data().toString()); });
    }
    AddEntries(menu, m_commands, {Separator, Exit});
}

void FrameMenus::AddViewMenu(QMenuBar& bar)
{
    QMenu& menu = AddMenu(bar, text::ViewMenu, {Command::Toolbar, Separator, Command::Language, Separator});
    AddMenu(menu, text::ProgrammerCodeMenu, {Command::InstallerLevel, Command::UserLevel});
    AddEntries(menu, m_commands, {Command::ScreenCustomize, Separator});

    QMenu& screens = AddMenu(menu, text::DataSettingMenu, {});
    for (const ScreenGroup group : AllScreenGroups()) {
        QMenu* groupMenu = m_groupMenus[group] = screens.addMenu(QString());
        for (const ScreenNumber screen : ScreensOf(group))
            groupMenu->addAction(m_commands.ActionOf(screen));
    }
}

void FrameMenus::AddUtilityMenu(QMenuBar& bar)
{
    using enum Command;
    QMenu& menu = AddMenu(bar, text::UtilityMenu, {SoftwareInstall, Separator, QuickSetup, Separator});
    AddMenu(menu, text::SystemResetMenu, {ResetNormal, ResetDefault});
    AddEntries(menu, m_commands,
               {SystemDataClear, Separator, DisaOgmClear, BvCardInitialize, Separator, CountrySetting});
}

void FrameMenus::AddToolBar(QMainWindow& frame)
{
    using enum Command;
    m_toolBar = frame.addToolBar(QString());
    m_toolBar->setIconSize(ToolBarIconSize);
    m_toolBar->setAllowedAreas(Qt::TopToolBarArea);
    m_toolBar->setFloatable(false);
    AddEntries(*m_toolBar, m_commands,
               {New, Open, Save, Separator, Connect, Disconnect, Separator, TransferToPbx, TransferFromPbx, Separator,
                ProgramList, Print, Separator, Help});
    m_commands.ActionOf(Toolbar)->setCheckable(true);
    ShowToolBar(ReadSetting(setting::ToolBar).value_or(1) == 1);
}

void FrameMenus::BuildDataSettingMenu()
{
    for (const auto& [group, menu] : m_groupMenus) {
        if (menu->icon().isNull())
            menu->setIcon(GroupIcon(group));
        menu->setTitle(MenuPrefix(ShownNumber(group, m_console.Variant())) +
                       m_console.GetText(TitleOf(group, TitleUse::Menu)));
        ShowMenu(*menu, true);
    }
}

void FrameMenus::UpdateRecentFiles()
{
    const QStringList paths = m_console.IsConnected() ? QStringList() : m_console.History().GetFileHistory();
    const QFontMetrics metrics = m_menus.at(text::FileMenu)->fontMetrics();
    for (int slot = 0; slot < std::ssize(m_recentFiles); ++slot) {
        QAction* action = m_recentFiles[slot];
        const QString path = paths.value(slot);
        QString label = metrics.elidedText(path, Qt::ElideMiddle, RecentFileWidth);
        action->setText(QStringLiteral("&%1 ").arg(slot + 1) + label.replace('&', "&&"));
        action->setData(path);
        action->setVisible(!path.isEmpty());
    }
}

void FrameMenus::ShowToolBar(bool shown)
{
    m_toolBar->setVisible(shown);
    m_commands.ActionOf(Command::Toolbar)->setChecked(shown);
}

} // namespace qvhr
