#include "comm/link/CClsRecvThread.h"

#include <utility>

namespace qvhr {

namespace {

// Far more than a PBX sends during the longest pause. A peer that floods the line loses the rest.
constexpr std::size_t MaxWaitingEvents = 16384;

} // namespace

void CClsRecvThread::Post(LinkEvent event)
{
    const std::lock_guard lock(m_mutex);
    if (!event.bytes.isEmpty() && m_events.size() >= MaxWaitingEvents)
        return;
    m_events.push_back(std::move(event));
    m_arrived.notify_one();
    if (!std::exchange(m_serviceQueued, true))
        m_thread.Post([this] { ServeIdleLink(); });
}

LinkEvent CClsRecvThread::WaitForEvent()
{
    std::unique_lock lock(m_mutex);
    m_arrived.wait(lock, [this] { return !m_events.empty(); });
    LinkEvent event = std::move(m_events.front());
    m_events.pop_front();
    return event;
}

std::deque<LinkEvent> CClsRecvThread::TakeEvents()
{
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_events, {});
}

void CClsRecvThread::ServeIdleLink()
{
    {
        const std::lock_guard lock(m_mutex);
        m_serviceQueued = false;
    }
    m_serveIdleLink();
}

} // namespace qvhr
