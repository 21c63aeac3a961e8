// How a request reaches the receive thread, and how its results come back.
#include "comm/CClsCommunication.h"
#include "comm/engine/LinkSide.h"

#include <utility>

namespace qvhr {

bool CClsCommunication::CommCheckStatus() const
{
    return m_console->linkState == LinkState::LoggedIn && !m_console->busy;
}

bool CClsCommunication::PassGate()
{
    const bool hasFailed = m_console->busy || m_console->linkState == LinkState::Closed;
    m_console->status = hasFailed ? Status::Failed : Status::Ok;
    return CommCheckStatus();
}

bool CClsCommunication::Start(CommRecipient requester, CommMessage message, std::function<Outcome()> exchange)
{
    m_console->requester = std::move(requester);
    m_console->message = message;
    m_console->busy = true;
    m_link->stopRequested = false;
    // The job lets go of the exchange before the result is posted, and with it of a device that has been closed.
    RunOnLink([this, exchange = std::make_shared<std::function<Outcome()>>(std::move(exchange))] {
        CommMsgQueInit();
        const Outcome outcome = std::exchange(*exchange, nullptr)();
        Finish(outcome);
        ServeIdleLink();
    });
    return true;
}

void CClsCommunication::RunOnLink(std::function<void()> job)
{
    m_link->receiver.Run([this, generation = m_link->wantedGeneration.load(), job = std::move(job)] {
        m_link->generation = generation;
        job();
    });
}

void CClsCommunication::AbandonExchange()
{
    m_console->busy = false;
    m_console->linkState = LinkState::Closed;
    ++m_link->wantedGeneration;
    m_link->receiver.Post({.kind = LinkEvent::Kind::Wake});
}

bool CClsCommunication::IsAbandoned() const
{
    return m_link->generation != m_link->wantedGeneration;
}

void CClsCommunication::PostToConsole(std::function<void()> letter)
{
    m_console->mailbox.Post([this, generation = m_link->generation, letter = std::move(letter)] {
        if (generation == m_link->wantedGeneration)
            letter();
    });
}

void CClsCommunication::Finish(const Outcome& outcome)
{
    const bool endedByLoss = outcome.status == Status::Failed && m_link->device && m_link->device->IsLost();
    PostToConsole([this, outcome, state = endedByLoss ? LinkState::Closed : m_link->state] {
        m_console->busy = false;
        m_console->linkState = state;
        m_console->version = outcome.version.value_or(m_console->version);
        m_console->data = outcome.data;
        m_console->refused = outcome.refused;
        m_console->lockFailure = outcome.lockFailure;
        Report({.message = m_console->message, .firstLine = outcome.firstLine}, outcome.status);
    });
}

void CClsCommunication::ReportUnasked(Status status)
{
    PostToConsole([this, status, lost = m_link->device->IsLost()] {
        // A request made in the meantime meets the same trouble, and reports it as its own result.
        if (m_console->busy)
            return;
        if (lost)
            m_console->linkState = LinkState::Closed;
        Report({.message = m_console->message}, status);
    });
}

void CClsCommunication::Report(CommResult result, Status status)
{
    m_console->status = status;
    if (m_console->failureReported)
        return;
    m_console->failureReported = status == Status::Failed;
    if (m_console->requester.Exists())
        return m_console->requester.Deliver(result);
    result.status = status;
    m_console->mainWindow.Deliver(result);
}

Status CClsCommunication::TakeStatus()
{
    return std::exchange(m_console->status, Status::Ok);
}

} // namespace qvhr
