// The text commands that travel to the PBX in one request.
#pragma once

#include <string>
#include <vector>

namespace qvhr {

// Each entry ends with a carriage return.
using CommandList = std::vector<std::string>;

inline constexpr std::size_t MaxBlockLength = 127;

// Keeps the order, and fills each block as far as MaxBlockLength allows.
std::vector<CommandList> CutIntoBlocks(const CommandList& commands);

} // namespace qvhr
