#include "platform/SingleShotTimer.h"

namespace qvhr {

void SingleShotTimer::Start(std::chrono::milliseconds length, std::function<void()> action, WaitKind kind)
{
    m_pending = ++m_starts;
    const auto fire = [this, start = m_pending, action = std::move(action)] {
        if (m_pending != start)
            return;
        m_pending = 0;
        action();
    };
    m_clock.CallAfter(length, &m_context, fire, kind);
}

} // namespace qvhr
