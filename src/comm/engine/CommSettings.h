// The library's settings, read once when it starts.
#pragma once

#include "comm/SConnectInfo.h"
#include "comm/log/CClsLogoutThread.h"

#include <chrono>

namespace qvhr {

struct CommSettings {
    using Milliseconds = std::chrono::milliseconds;

    static constexpr Milliseconds DefaultTimeOut{30'000};

    // A time-out of 0 is none.
    Milliseconds TimeOutOf(LinkKind kind) const;

    Milliseconds usbTimeOut = DefaultTimeOut;
    Milliseconds rs232cTimeOut = DefaultTimeOut;
    Milliseconds modemTimeOut = DefaultTimeOut;
    unsigned retryLimit = 3;
    Milliseconds retryPause{1000};
    QByteArray usbHardwareId = "USB\\VID_FFF0&PID_0516";
    std::optional<LogSettings> log;
};

} // namespace qvhr
