#include "app/frame/CommandSet.h"

#include "controls/Icons.h"
#include "controls/MakeControl.h"
#include "data/PbxIdentity.h"
#include "framework/CScreenCustomizeTable.h"
#include "framework/CScreenManager.h"
#include "framework/CScreenRegistry.h"
#include "framework/Console.h"
#include "framework/ScreenTable.h"
#include "framework/screen/CViewFormBase.h"
#include "texts/Shell.h"

#include <QAction>

#include <algorithm>

namespace qvhr {
namespace {

using Rule = bool (*)(const Console&);

bool Always(const Console&)
{
    return true;
}

bool IsOnline(const Console& console)
{
    return console.IsConnected();
}

bool IsOffline(const Console& console)
{
    return !console.IsConnected();
}

bool HasNoData(const Console& console)
{
    return console.GetShownWorkState() == WorkState::NoData;
}

bool HasData(const Console& console)
{
    return console.GetShownWorkState() >= WorkState::NewData;
}

bool HasOfflineData(const Console& console)
{
    return HasData(console) && IsOffline(console);
}

bool HasOpenScreen(const Console& console)
{
    return !console.Registry().ListScreens().empty();
}

// These commands change the PBX behind the back of any screen that is open.
bool CanMaintain(const Console& console)
{
    return IsOnline(console) && !HasOpenScreen(console);
}

bool CanPrintScreen(const Console& console)
{
    const CViewFormBase* active = console.Registry().GetActiveScreen();
    return active && active->Screen() != ScreenNumber::SysDateTime;
}

bool CanInstall(const Console& console)
{
    return CanMaintain(console) && console.GetConnectionMode() != ConnectionMode::Modem;
}

bool CanQuickSetup(const Console& console)
{
    return CanMaintain(console) && console.GetModel() == console.Identity().GetModelIndex();
}

bool CanSetCountry(const Console& console)
{
    return CanMaintain(console) && PbxVariant{.model = console.Identity().GetModelIndex()}.HasCountrySetting();
}

bool IsInstaller(const Console& console)
{
    return console.IsInstaller();
}

template <ToolItem Item>
bool Offers(const Console& console)
{
    return console.Customization().IsScreenShown(Item);
}

struct Definition {
    Command command;
    TextId text;
    Rule enabled = Always;
    Rule shown = Always;
    const char* icon = nullptr;
    TextId tip = TextId::None;
    const char* shortcut = "";
};

constexpr Definition Definitions[] = {
    {Command::New, text::MenuNew, IsOffline, Always, "new", text::TipNew, "Ctrl+N"},
    {Command::Open, text::MenuOpen, IsOffline, Always, "open", text::TipOpen, "Ctrl+O"},
    {Command::Close, text::MenuClose, HasOfflineData},
    {Command::Save, text::MenuSave, HasOfflineData, Always, "save", text::TipSave, "Ctrl+S"},
    {Command::SaveAs, text::MenuSaveAs, HasOfflineData},
    {Command::TransferToPbx, text::MenuTransferToPbx, CanMaintain, Always, "transfer-to-pbx", text::TipTransferToPbx},
    {Command::TransferFromPbx, text::MenuTransferFromPbx, CanMaintain, Always, "transfer-from-pbx",
     text::TipTransferFromPbx},
    {Command::ProgramList, text::MenuProgramList, HasData, Always, "program-list", text::TipProgramList, "Ctrl+F"},
    {Command::Print, text::MenuPrint, CanPrintScreen, Always, "print", text::TipPrint, "Ctrl+P"},
    {Command::PrintAll, text::MenuPrintAll, HasOfflineData},
    {Command::Exit, text::MenuExit},

    {Command::Connect, text::MenuConnect, HasNoData, Always, "connect", text::TipConnect},
    {Command::Disconnect, text::MenuDisconnect, IsOnline, Always, "disconnect", text::TipDisconnect},
    {Command::ProfileSetup, text::MenuProfileSetup},

    {Command::Toolbar, text::MenuToolbar, Always, Offers<ToolItem::Toolbar>},
    {Command::Language, text::MenuLanguage, Always, Offers<ToolItem::Language>},
    {Command::InstallerLevel, text::MenuInstallerLevel, Always, IsInstaller},
    {Command::UserLevel, text::MenuUserLevel, Always, Offers<ToolItem::ProgrammerCode>},
    {Command::ScreenCustomize, text::MenuScreenCustomize, Always, IsInstaller},

    {Command::SoftwareInstall, text::MenuSoftwareInstall, CanInstall, Offers<ToolItem::SoftwareInstall>},
    {Command::QuickSetup, text::MenuQuickSetup, CanQuickSetup, Offers<ToolItem::QuickSetup>},
    {Command::ResetNormal, text::MenuResetNormal, CanMaintain, Offers<ToolItem::ResetNormal>},
    {Command::ResetDefault, text::MenuResetDefault, CanMaintain, Offers<ToolItem::ResetDefault>},
    {Command::SystemDataClear, text::MenuSystemDataClear, CanMaintain, Offers<ToolItem::SystemDataClear>},
    {Command::DisaOgmClear, text::MenuDisaOgmClear, CanMaintain, Offers<ToolItem::DisaOgmClear>},
    {Command::BvCardInitialize, text::MenuBvCardInitialize, CanMaintain, Offers<ToolItem::BvCardInitialize>},
    {Command::CountrySetting, text::MenuCountrySetting, CanSetCountry, Offers<ToolItem::CountrySetting>},

    {Command::Cascade, text::MenuCascade, HasOpenScreen},
    {Command::Tile, text::MenuTile, HasOpenScreen},
    {Command::TileVertically, text::MenuTileVertically, HasOpenScreen},

    {Command::Help, text::MenuHelp, Always, Always, "help", text::TipHelp},
    {Command::About, text::MenuAbout},
};

} // namespace

CommandSet::CommandSet(Console& console, QObject* parent) : QObject(parent), m_console(console)
{
    for (const Definition& definition : Definitions) {
        QAction* action = m_actions[definition.command] = NewAction(static_cast<int>(definition.command));
        if (definition.icon)
            action->setIcon(Icon(definition.icon));
        action->setShortcut(QKeySequence(definition.shortcut));
        connect(action, &QAction::triggered, this, [this, command = definition.command] { Run(command); });
    }
    for (const ScreenNumber screen : AllScreens()) {
        QAction* action = m_screenActions[screen] = NewAction(CommandIdOf(screen));
        connect(action, &QAction::triggered, this, [this, screen] { m_console.Screens().OpenScreen(screen); });
    }
}

void CommandSet::Bind(Command command, std::function<void()> handler)
{
    m_handlers[command] = std::move(handler);
}

void CommandSet::Update()
{
    for (const Definition& definition : Definitions) {
        QAction* action = ActionOf(definition.command);
        action->setText(m_console.GetText(definition.text));
        if (definition.tip != TextId::None)
            action->setToolTip(m_console.GetText(definition.tip));
        action->setVisible(definition.shown(m_console));
        action->setEnabled(definition.enabled(m_console));
    }
    for (const auto& [screen, action] : m_screenActions) {
        // Not in the constructor: reading this many icons would hold up the logon dialog.
        if (action->icon().isNull())
            action->setIcon(ScreenIcon(screen));
        action->setText(MenuPrefix(ShownIndex(screen, m_console.Variant())) +
                        m_console.GetText(TitleOf(screen, TitleUse::Menu)));
        action->setVisible(m_console.Customization().IsScreenListed(screen));
        action->setEnabled(HasData(m_console));
    }
}

QAction* CommandSet::NewAction(int id)
{
    auto* action = MakeControl<QAction>(id, this);
    return action;
}

void CommandSet::Run(Command command)
{
    // What the level may not do is refused here, whatever state the action was left in.
    const Definition& definition = *std::ranges::find(Definitions, command, &Definition::command);
    if (!definition.shown(m_console) || !definition.enabled(m_console))
        return;
    m_handlers.at(command)();
    emit CommandFinished();
}

QString MenuPrefix(int number)
{
    return QStringLiteral("&%1.").arg(number, 0, 16);
}

} // namespace qvhr
