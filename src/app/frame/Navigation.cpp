#include "app/frame/Navigation.h"

#include "framework/CScreenCustomizeTable.h"
#include "framework/Console.h"
#include "framework/ScreenTable.h"

namespace qvhr {
namespace {

QString Label(const Console& console, int number, TextId title)
{
    return QString::number(number) + '.' + console.GetText(title);
}

// The full titles of these fit only beside a small icon.
bool HasShortTitle(ScreenNumber screen)
{
    return screen == ScreenNumber::SysDateTime || screen == ScreenNumber::TRSEmergency ||
           screen == ScreenNumber::DoorRing;
}

NavigationItem ItemOf(const Console& console, ScreenNumber screen)
{
    const int index = ShownIndex(screen, console.Variant());
    return {
        .node = CustomizeItem(screen).number,
        .label = Label(console, index, TitleOf(screen, TitleUse::Navigation)),
        .icon = ScreenIcon(screen),
        .smallViewLabel = HasShortTitle(screen) ? Label(console, index, TitleOf(screen, TitleUse::Caption)) : QString(),
    };
}

} // namespace

std::vector<NavigationFolder> NavigationFolders(const Console& console)
{
    std::vector<NavigationFolder> folders;
    for (const ScreenGroup group : AllScreenGroups()) {
        NavigationFolder folder{
            .node = CustomizeItem(group).number,
            .label = Label(console, ShownNumber(group, console.Variant()), TitleOf(group, TitleUse::Navigation)),
            .icon = GroupIcon(group),
        };
        for (const ScreenNumber screen : ScreensOf(group)) {
            if (console.Customization().IsScreenListed(screen))
                folder.items.push_back(ItemOf(console, screen));
        }
        if (!folder.items.empty())
            folders.push_back(std::move(folder));
    }
    return folders;
}

ScreenNumber ScreenNumberFromNavigationItem(int folderNode, int itemNode)
{
    const auto screen = static_cast<ScreenNumber>(itemNode - CustomizeItem::ScreenBase);
    const bool belongs = IsScreen(screen) && CustomizeItem(GroupOf(screen)).number == folderNode;
    return belongs && screen != ScreenNumber::PayTone ? screen : ScreenNumber::None;
}

} // namespace qvhr
