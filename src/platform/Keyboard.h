// What a key event says only in the window system's own terms.
#pragma once

#include <cstdint>

namespace qvhr {

// X11 and Wayland agree on the bit.
inline constexpr std::uint32_t NativeCapsLock = 0x02;

constexpr bool IsCapsLockOn(std::uint32_t nativeModifiers)
{
    return (nativeModifiers & NativeCapsLock) != 0;
}

} // namespace qvhr
