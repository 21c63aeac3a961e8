// The line settings that the console uses, and the connection records that are made from stored parameters.
#pragma once

#include "comm/LinkSpeeds.h"
#include "comm/SConnectInfo.h"
#include "data/ConnectionProfileRecord.h"

namespace qvhr {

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
