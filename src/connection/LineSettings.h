// The line settings that the console uses, and the connection records that are made from stored parameters.
#pragma once

#include "comm/SConnectInfo.h"
#include "data/ConnectionProfileRecord.h"

#include <algorithm>
#include <array>

namespace qvhr {

// A link speed code is the place of its speed in this list.
inline constexpr std::array LinkSpeeds{75,   110,  135,   150,   300,   600,   1200,  1800,   2400,  4800,
                                       7200, 9600, 14400, 19200, 38400, 56000, 57600, 115200, 128000};

constexpr std::uint8_t SpeedCodeOf(int bitsPerSecond)
{
    return static_cast<std::uint8_t>(std::find(LinkSpeeds.begin(), LinkSpeeds.end(), bitsPerSecond) -
                                     LinkSpeeds.begin());
}

inline constexpr const char* DefaultDirectPort = "COM1";
// What an empty initialisation string stands for.
inline constexpr const char* DefaultModemInit = "AT&FS10=150";

// 9600 bps, eight data bits, one stop bit, no parity, no flow control.
SerialPortParams DirectLine(const QByteArray& portName);
// The same on COM3, but at 115200 bps and with hardware handshake.
SerialPortParams DefaultModemLine();

// Without a password.
SConnectInfo BuildRs232cConnectInfo(const SerialPortParams& line);
// An empty initialisation string stays empty.
SConnectInfo BuildModemConnectInfo(const ModemLinkParams& modem);

} // namespace qvhr
