// The catalogue of programming items: which screen holds each, and the two texts that name it.
// The hint lines and the program list read it.
#pragma once

#include "base/TextId.h"
#include "framework/PbxVariant.h"
#include "framework/ScreenNumber.h"

#include <optional>
#include <vector>

namespace qvhr {

struct ScreenCatalogEntry {
    TextId label; // The program number.
    TextId title; // The name of the setting.
    ScreenNumber screen;
    int itemKey; // What the screen calls the item: a control id, a grid id or a small number of its own.
};

// The first entry of the item, unless this kind of PBX lacks it.
std::optional<ScreenCatalogEntry> FindCatalogEntry(PbxVariant variant, ScreenNumber screen, int itemKey);

// The items that this kind of PBX has, in the order of their program numbers.
std::vector<ScreenCatalogEntry> ExportCatalog(PbxVariant variant);

} // namespace qvhr
