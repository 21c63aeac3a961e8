// The records of the link settings, byte for byte as they lie in their files. Every member is made of single bytes, so
// they have no byte order and no padding but what is written here.
#pragma once

#include "base/FixedText.h"

#include <array>
#include <cstdint>

namespace qvhr {

struct ByteSetting {
    std::uint8_t value = 0;
    std::array<std::uint8_t, 3> unused{};

    bool operator==(const ByteSetting&) const = default;
};

struct SerialPortParams {
    FixedText<11> port{"COM1"};
    std::array<std::uint8_t, 3> afterPort{};
    ByteSetting speed;
    ByteSetting lineFlag;
    ByteSetting dataBits;
    ByteSetting stopBits;
    ByteSetting parity;
    ByteSetting flowControl;

    bool operator==(const SerialPortParams&) const = default;
};

struct ModemLinkParams {
    FixedText<129> initString; // empty for the default
    std::array<std::uint8_t, 2> afterInitString{};
    FixedText<31> telephoneNumber;
    std::array<std::uint8_t, 2> afterTelephoneNumber{};
    FixedText<201> comment;
    std::array<std::uint8_t, 2> afterComment{};
    ByteSetting dialMode;
    SerialPortParams line;
    std::array<std::uint8_t, 5> unused{};

    bool operator==(const ModemLinkParams&) const = default;
};

struct ConnectionProfileRecord {
    FixedText<22> name;
    FixedText<30> password; // scrambled in the file, where only 14 characters fit
    ByteSetting linkKind;   // 0 RS-232C, 1 USB, 2 modem
    SerialPortParams serial;
    ModemLinkParams modem;

    bool operator==(const ConnectionProfileRecord&) const = default;
};

static_assert(sizeof(SerialPortParams) == 38 && sizeof(ModemLinkParams) == 414);
static_assert(sizeof(ConnectionProfileRecord) == 508 && std::is_trivially_copyable_v<ConnectionProfileRecord>);

} // namespace qvhr
