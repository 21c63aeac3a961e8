#include "framework/CScreenCustomizeTable.h"

#include "framework/Console.h"
#include "framework/ScreenTable.h"

#include <algorithm>

namespace qvhr {

bool CScreenCustomizeTable::LoadCustomizeTable()
{
    return m_flags.Load(Path());
}

FileResult CScreenCustomizeTable::SaveCustomizeTable() const
{
    return m_flags.Save(Path());
}

bool CScreenCustomizeTable::IsOffered(CustomizeItem item) const
{
    if (item.kind == CustomizeItem::Kind::Tool)
        return IsToolOffered(static_cast<ToolItem>(item.number));
    const auto screen = static_cast<ScreenNumber>(item.number - CustomizeItem::ScreenBase);
    return IsScreen(screen) ? qvhr::IsOffered(screen, m_console.Variant())
                            : qvhr::IsOffered(GroupOf(screen), m_console.Variant());
}

bool CScreenCustomizeTable::IsScreenShown(CustomizeItem item, bool ignoreLevel) const
{
    return IsOffered(item) && ((m_console.IsInstaller() && !ignoreLevel) || m_flags.GetFlag(item));
}

bool CScreenCustomizeTable::IsScreenListed(ScreenNumber screen) const
{
    if (screen == ScreenNumber::SysDateTime && !m_console.IsConnected())
        return false;
    return IsScreenShown(GroupOf(screen)) && IsScreenShown(screen);
}

bool CScreenCustomizeTable::LeavesUserAScreen() const
{
    return std::ranges::any_of(AllScreens(), [this](ScreenNumber screen) {
        return screen != ScreenNumber::SysDateTime && IsScreenShown(GroupOf(screen), true) &&
               IsScreenShown(screen, true);
    });
}

QString CScreenCustomizeTable::Path() const
{
    return m_console.Paths().installPath + '/' + LevelName(Level::User) + "/ScreenCustomize.ini";
}

bool CScreenCustomizeTable::IsToolOffered(ToolItem tool) const
{
    const PbxVariant variant = m_console.Variant();
    switch (tool) {
    case ToolItem::Language:
        return !variant.IsModel({1, 8, 9, 10, 14, 21});
    case ToolItem::DataSettingMenu:
        return m_console.GetWorkState() >= WorkState::NewData;
    case ToolItem::BvCardInitialize:
        return variant.HasVoiceMessage();
    case ToolItem::CountrySetting:
        return variant.HasCountrySetting();
    default:
        return true;
    }
}

} // namespace qvhr
