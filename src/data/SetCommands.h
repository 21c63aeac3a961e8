// The commands that write an item to the PBX.
#pragma once

#include "data/CommandBlock.h"
#include "data/ItemSet.h"

#include <optional>

namespace qvhr {

// The commands of the entries that differ from `old`, or of all entries without it. Nothing when the value cannot be
// written: a mode that no command has, or a text that would break out of its command. Both values have the item's
// size, and the model chooses the character table.
std::optional<CommandList> MakeSetCommands(ItemId id, const ItemBytes& value, const ItemBytes* old, int model);

} // namespace qvhr
