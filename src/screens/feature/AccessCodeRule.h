// The rule for the voice message access codes of the extensions.
#pragma once

#include "framework/screen/ScreenSpec.h"

namespace qvhr {

// Every shown extension needs a code of four characters or more. None may be the beginning of another, or the PBX
// could not tell them apart while they are dialled.
std::optional<Objection> CheckAccessCodes(const ItemSet& items);

} // namespace qvhr
