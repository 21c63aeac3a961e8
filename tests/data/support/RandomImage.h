// System data with a valid but random value everywhere, for round trips.
#pragma once

#include "data/CDataItemMap.h"

#include <string>
#include <vector>

namespace qvhr::test {

// Every item that a whole-system write sends. The same seed gives the same image.
CDataItemMap MakeRandomImage(int model, unsigned seed);

// Names each item of `expected` that `actual` lacks or holds with other bytes.
std::vector<std::string> Differences(const CDataItemMap& expected, const CDataItemMap& actual);

} // namespace qvhr::test
