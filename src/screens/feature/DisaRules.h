// What ties the DISA settings to each other and to the rest of the programming.
#pragma once

#include "data/ItemSet.h"
#include "framework/screen/ChangeNotice.h"

#include <optional>

namespace qvhr {

int SecurityCodeLength(const ItemSet& items);
void ClearSecurityCodes(ItemSet& items);
// The first code that is neither empty nor of that length.
std::optional<Place> FindBadSecurityCode(const ItemSet& items);

bool BusyModeHasDestination(const ItemSet& items);
// As it is to be stored: 0 in a mode that has none, and never 0 in the mode that has.
int BusyDestination(const ItemSet& items);

// Data line security goes with the FAX connection from one extension to the other.
std::vector<ChangeNotice::Change> FaxFlagChanges(const ItemSet& before, const ItemSet& after);

bool IsAttendantOn(const ItemSet& items);
// Whether the attendant is on although no CO line, in any time service, hands its calls to DISA.
bool IsAttendantUnreachable(const ItemSet& items);

} // namespace qvhr
