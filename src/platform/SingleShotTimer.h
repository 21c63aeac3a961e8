// A timer of the event loop that runs on an injected clock and can be stopped.
#pragma once

#include "platform/Clock.h"

#include <QObject>

namespace qvhr {

class SingleShotTimer
{
public:
    explicit SingleShotTimer(Clock& clock) : m_clock(clock) {}

    // Replaces what was pending. The action may restart the timer or destroy it.
    void Start(std::chrono::milliseconds length, std::function<void()> action, WaitKind kind = WaitKind::Pause);
    void Stop() { m_pending = 0; }

private:
    Clock& m_clock;
    QObject m_context;
    std::uint64_t m_starts = 0;
    std::uint64_t m_pending = 0;
};

} // namespace qvhr
