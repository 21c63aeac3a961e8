// Supervises the time that an answer may take, and tells the receive thread when it has run out.
#pragma once

#include "comm/link/CClsRecvThread.h"
#include "platform/Clock.h"

#include <future>

namespace qvhr {

class CClsTimerThread
{
public:
    CClsTimerThread(Clock& clock, CClsRecvThread& receiver) : m_clock(clock), m_receiver(receiver) {}
    ~CClsTimerThread() { Cancel(); }

    // The time counts from when the device has taken the frame. A device that is stuck is given as long again.
    void Start(std::chrono::milliseconds limit, std::shared_future<bool> written);
    void Cancel();

    // False for a time-out that was already on its way when its timer was cancelled.
    bool IsCurrent(const LinkEvent& timeOut) const { return m_running && timeOut.timer == m_starts; }

private:
    Clock& m_clock;
    CClsRecvThread& m_receiver;
    std::shared_ptr<Sleeper> m_running;
    std::uint64_t m_starts = 0;
    WorkerThread m_thread;
};

} // namespace qvhr
