// A setting that each extension has. A table of these makes both the grids of a screen and its detail dialog.
#pragma once

#include "framework/screen/ExtensionRows.h"

namespace qvhr {

struct ExtensionSetting {
    using FieldMaker = std::function<Field(int extension)>;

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
    FieldMaker field;

    bool AppliesTo(int extension) const { return extension < extensions; }
    Field FieldOf(int extension) const { return AppliesTo(extension) ? field(extension) : Field(); }
};

using ExtensionSettings = std::vector<ExtensionSetting>;

// One choice for each extension. A stored value that the list lacks becomes `fallback`.
inline ExtensionSetting::FieldMaker ListPerExtension(ItemId item, const Choices& choices, int fallback = 0)
{
    return [=](int extension) { return Choice(PlaceOf(item, extension), choices).OrElse(fallback); };
}

} // namespace qvhr
