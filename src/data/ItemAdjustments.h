// Changes that the console itself makes to held items, to keep them true to what the PBX can hold.
#pragma once

#include "data/CDataItemMap.h"

namespace qvhr {

// Clears, in items that come from a file, what a PBX of the type does not offer.
void AdjustItemsForPbxType(CDataItemMap& items, int pbxType);

// Marks every attendant menu as having no outgoing message.
void ClearMenuStates(CDataItemMap& items);

} // namespace qvhr
