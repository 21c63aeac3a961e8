// What the entries of the system speed dial must look like before they go to the PBX.
#pragma once

#include "framework/screen/ScreenSpec.h"

namespace qvhr {

std::string WithoutTrailingBlanks(std::string name);

// Trims the names, and writes the brackets of each sound number as "[" and "]" in turn. A number that fails the check
// stays as it is, for the user to mend.
void NormaliseSpeedDials(ItemSet& items);

// Objects to the first number with a character that cannot be dialled, a bad start or an open bracket.
std::optional<Objection> CheckSpeedDials(const ItemSet& items);

} // namespace qvhr
