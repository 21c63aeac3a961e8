// The connection record: how to reach a PBX. Its layout is fixed because it crosses the library's boundary.
#pragma once

#include "base/FixedText.h"

#include <cstdint>

namespace qvhr {

enum class LinkKind : std::uint8_t { Usb, Rs232c, Modem };

// Any other value dials with a bare "ATD".
enum class DialMode : std::uint8_t { Tone, Pulse };

struct SConnectInfo {
    FixedText<8> password;
    LinkKind linkKind = LinkKind::Usb;
    FixedText<129> modemInit;
    FixedText<31> phoneNumber;
    DialMode dialMode = DialMode::Tone;
    FixedText<11> portName;
    std::uint8_t speedIndex = 0;  // 11 is 9600 bps, 17 is 115200
    std::uint8_t lineFlag = 0;    // not read by the library
    std::uint8_t parity = 0;      // 1 odd, 2 even, 3 mark, 4 space, else none
    std::uint8_t dataBits = 0;    // 0 seven, else eight
    std::uint8_t flowControl = 0; // 1 RTS/CTS, else none
    std::uint8_t stopBits = 0;    // 1 two, 2 one and a half, else one

    bool operator==(const SConnectInfo&) const = default;
};

static_assert(sizeof(SConnectInfo) == 187);

} // namespace qvhr
