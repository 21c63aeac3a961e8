// The area model and the PBX type, which together decide what settings a PBX has.
#pragma once

#include <algorithm>
#include <initializer_list>

namespace qvhr {

struct PbxVariant {
    int model = 0;
    int pbxType = 1;

    bool IsModel(std::initializer_list<int> models) const { return std::ranges::find(models, model) != models.end(); }
    // The larger PBX takes no voice message card.
    bool HasVoiceMessage() const { return pbxType != 2; }
};

} // namespace qvhr
