// The wording of an automated attendant's entry, for the screen and the printout alike.
#pragma once

#include "base/TextTable.h"
#include "data/ItemSet.h"

namespace qvhr {

// A digit that leads to a jack, counted from 1. `items` holds the extensions' numbers and names.
QString AttendantJackText(const TextTable& texts, CodePage codePage, const ItemSet& items, int digit, int jack);

} // namespace qvhr
