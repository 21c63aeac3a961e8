// The rows of the hidden programming dialog: settings that only a service engineer changes.
#pragma once

#include "data/ItemSet.h"
#include "framework/PbxVariant.h"
#include "framework/choices/Choices.h"

namespace qvhr {

// The rows of one item stand together as a block, under one name and one select box.
struct HiddenRow {
    enum class Kind {
        OnOff,
        Number,
        Choice,
        Character, // the first character of the chosen entry is stored
        Absent,    // this PBX does not have the record
    };

    ItemId item{};
    TextId name = TextId::None;
    Kind kind = Kind::OnOff;
    Choices choices;
    int maximum = 0;
    int record = 0;
    Label subLabel;

    Place Where() const { return PlaceOf(item, record); }
};

using HiddenRows = std::vector<HiddenRow>;

// The rows of each page.
std::vector<HiddenRows> HiddenPages(const PbxVariant& variant);

} // namespace qvhr
