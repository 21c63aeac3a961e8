#include "comm/link/CClsTimerThread.h"

namespace qvhr {

void CClsTimerThread::Start(std::chrono::milliseconds limit, std::shared_future<bool> written)
{
    Cancel();
    m_running = m_clock.MakeSleeper();
    m_thread.Post([this, limit, written, sleeper = m_running, timer = ++m_starts] {
        written.wait_for(limit);
        if (sleeper->Sleep(limit, WaitKind::TimeOut))
            m_receiver.Post({.kind = LinkEvent::Kind::TimeOut, .timer = timer});
    });
}

void CClsTimerThread::Cancel()
{
    if (m_running)
        m_running->Interrupt();
    m_running.reset();
}

} // namespace qvhr
