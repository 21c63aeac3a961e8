// The console's own starting values for a new system. They are not a PBX's factory settings: where nothing speaks for
// a particular value, an item holds the first one that its screen offers.
#pragma once

#include "data/CDataItemMap.h"

namespace qvhr {

// Every item that can be read from a PBX, in ascending order.
CDataItemMap MakeDefaultImage(int model);

} // namespace qvhr
