// The connection record: how to reach a PBX. Its layout is fixed because it crosses the library's boundary.
#pragma once

#include <QByteArray>

#include <algorithm>
#include <cstdint>

namespace qvhr {

enum class LinkKind : std::uint8_t { Usb, Rs232c, Modem };

// Any other value dials with a bare "ATD".
enum class DialMode : std::uint8_t { Tone, Pulse };

// A text in a field of fixed width, padded with NUL.
template <int Width>
struct FixedText {
    // Cuts the text so that its NUL fits.
    FixedText& operator=(const QByteArray& text)
    {
        const auto length = std::min<qsizetype>(text.size(), Width - 1);
        std::fill(std::copy_n(text.begin(), length, bytes), bytes + Width, '\0');
        return *this;
    }

    QByteArray Text() const { return QByteArray(bytes, std::find(bytes, bytes + Width, '\0') - bytes); }
    bool operator==(const FixedText&) const = default;

    char bytes[Width] = {};
};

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
