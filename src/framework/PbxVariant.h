// The area model and the PBX type, which together decide what settings a PBX has.
#pragma once

#include "base/ConsoleTypes.h"

#include <algorithm>
#include <initializer_list>

namespace qvhr {

// The items hold eight CO lines; the screens show the first of them.
inline constexpr int ShownCoLines = 3;

struct PbxVariant {
    ModelCode model = 0;
    PbxType pbxType = PbxType::Base;

    bool IsModel(std::initializer_list<ModelCode> models) const
    {
        return std::ranges::find(models, model) != models.end();
    }
    // The larger PBX takes no voice message card.
    bool HasVoiceMessage() const { return pbxType != PbxType::Larger; }
    bool HasCountrySetting() const { return IsModel({8, 9, 11, 16}); }
};

} // namespace qvhr
