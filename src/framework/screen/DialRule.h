// The rule for texts that the PBX dials: upper case, brackets in pairs, and no hyphen or bracket at the start.
#pragma once

#include "framework/screen/ScreenSpec.h"

#include <span>

namespace qvhr {

struct DialCodes {
    ByCommit<MessageCode> badStart;
    ByCommit<MessageCode> openBracket;
};

void NormaliseDials(ItemSet& items, std::span<const Place> dials);
// Objects to the first text that breaks the rule.
std::optional<Objection> CheckDials(const ItemSet& items, std::span<const Place> dials, const DialCodes& codes);

// The text of every record of the item.
std::vector<Place> DialsOf(ItemId item);

} // namespace qvhr
