// The number that names one block of PBX data. The names are in data/Items.h.
#pragma once

#include <cstdint>

namespace qvhr {

enum class ItemId : std::uint32_t {};

// The item of the numbered program 000 to 999.
constexpr ItemId ProgramItem(int program)
{
    return static_cast<ItemId>(0x10000000 + program);
}

// Steps through a run of like items, such as the dial tables of the eight routes.
constexpr ItemId operator+(ItemId first, int step)
{
    return static_cast<ItemId>(static_cast<std::uint32_t>(first) + step);
}

} // namespace qvhr
