// The commands that ask the PBX for an item.
#pragma once

#include "data/ItemId.h"

#include <string>

namespace qvhr {

// One line or two, each with its carriage return. Empty for an item that cannot be asked for.
std::string GetShowCommand(ItemId id);

// How many lines the PBX answers with.
int ExpectedLineCount(ItemId id);

} // namespace qvhr
