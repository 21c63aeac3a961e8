// The thread on which the exchanges run, and the inbox through which the other threads reach it.
#pragma once

#include "comm/Status.h"
#include "comm/WorkerThread.h"

#include <QByteArray>

#include <cstdint>
#include <optional>

namespace qvhr {

struct LinkEvent {
    enum class Kind {
        Bytes, // a chunk read from a serial line
        Frame, // a whole frame from the USB library
        DataSetReadyChanged,
        LineLost,
        WriteFailed,
        TimeOut,
        Wake, // the console has abandoned the exchange
    };

    Kind kind;
    QByteArray bytes;
    Status status = Status::Ok;
    std::uint64_t timer = 0;
};

class CClsRecvThread
{
public:
    // `serveIdleLink` runs after events have arrived, as soon as no exchange is running.
    explicit CClsRecvThread(std::function<void()> serveIdleLink) : m_serveIdleLink(std::move(serveIdleLink)) {}

    void Run(std::function<void()> exchange) { m_thread.Post(std::move(exchange)); }
    void Post(LinkEvent event);
    void Stop() { m_thread.Stop(); }

    // For the thread itself.
    LinkEvent WaitForEvent();
    std::deque<LinkEvent> TakeEvents();

private:
    void ServeIdleLink();

    std::function<void()> m_serveIdleLink;
    std::mutex m_mutex;
    std::condition_variable m_arrived;
    std::deque<LinkEvent> m_events;
    bool m_serviceQueued = false;
    WorkerThread m_thread;
};

} // namespace qvhr
