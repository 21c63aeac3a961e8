// The speeds of a serial line, in bits per second.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace qvhr {

// A link speed code is the place of its speed in this list.
inline constexpr std::array LinkSpeeds{75,   110,  135,   150,   300,   600,   1200,  1800,   2400,  4800,
                                       7200, 9600, 14400, 19200, 38400, 56000, 57600, 115200, 128000};

constexpr std::uint8_t SpeedCodeOf(int bitsPerSecond)
{
    return static_cast<std::uint8_t>(std::find(LinkSpeeds.begin(), LinkSpeeds.end(), bitsPerSecond) -
                                     LinkSpeeds.begin());
}

} // namespace qvhr
