// The time that the PBX, the modem and the line are given between the steps of an exchange.
#pragma once

#include <chrono>

namespace qvhr::pause {

using Length = std::chrono::milliseconds;

constexpr Length BetweenReadyChecks{10};
constexpr Length AfterAnswer{30};
constexpr Length AroundAliveAnswer{250};
constexpr Length BetweenLogInSteps{300};
constexpr Length AfterPortOpened{1000};
constexpr Length BetweenModemSteps{1000};
constexpr Length AfterDownloadErrorFrame{1000};
constexpr Length AfterDisConnectFrame{1000};
// The silence before the modem's escape, without which a modem takes the plus signs for data.
constexpr Length EscapeGuard{1000};
constexpr Length TerminalOff{1000};
constexpr Length AfterDirectLinkClosed{1000};
constexpr Length BeforeModemConnect{1500};

} // namespace qvhr::pause
