// The screens as the folders and items of the navigation bar.
#pragma once

#include "controls/CSbxSizeDialogBar.h"
#include "framework/ScreenNumber.h"

namespace qvhr {

class Console;

// What is on offer just now. A group without a screen has no folder.
std::vector<NavigationFolder> NavigationFolders(const Console& console);

// ScreenNumber::None unless the item is a screen of that folder.
ScreenNumber ScreenNumberFromNavigationItem(int folderNode, int itemNode);

} // namespace qvhr
