// A setting that each extension has. A table of these makes both the grids of a screen and its detail dialog.
#pragma once

#include "framework/screen/ExtensionRows.h"
#include "framework/screen/RowFields.h"

namespace qvhr {

struct ExtensionSetting {
    int page = 0;    // of the screen, from 0
    int hint = 0;    // the item key
    int control = 0; // in the detail dialog
    Label name;
    TextId group = TextId::None; // the heading that it shares with its neighbours
    int width = 0;
    int pasteGroup = 0;
    // How many extensions have the setting, from the first; 0 on a model without it.
    int extensions = ShownExtensions;
    ItemId item{};
    RowField field;

    bool AppliesTo(int extension) const { return extension < extensions; }
};

using ExtensionSettings = std::vector<ExtensionSetting>;

} // namespace qvhr
