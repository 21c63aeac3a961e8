// The extension numbers in item::ExtensionNumbers. Extensions count from 0.
#pragma once

#include "data/ItemSet.h"

namespace qvhr {

// The number of the plan, which the item holds beside them.
Place NumberingPlanPlace();

// The leading digits of the extension's number; 0 when there are none.
int ExtensionNumber(const ItemSet& items, int extension);
void SetExtensionNumber(ItemSet& items, int extension, int number);
// Gives all extensions the numbers from `first` on.
void NumberInTurn(ItemSet& items, int first);

} // namespace qvhr
