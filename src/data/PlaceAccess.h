// Reads and writes one place in the bytes of its item. A place outside the bytes, or a text taken for a number,
// throws std::out_of_range.
#pragma once

#include "data/Place.h"

#include <span>
#include <string>
#include <string_view>

namespace qvhr {

int LoadNumber(std::span<const std::uint8_t> item, const Place& place);
void StoreNumber(std::span<std::uint8_t> item, const Place& place, int value);

std::string LoadText(std::span<const std::uint8_t> item, const Place& place);
void StoreText(std::span<std::uint8_t> item, const Place& place, std::string_view text);

} // namespace qvhr
