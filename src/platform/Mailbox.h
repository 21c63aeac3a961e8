// Carries work from any thread to the event loop of the thread that made the mailbox.
#pragma once

#include <QObject>

#include <deque>
#include <functional>
#include <mutex>

namespace qvhr {

class Mailbox : private QObject
{
public:
    // Letters run in the order posted. Those still waiting when the mailbox is destroyed never run.
    void Post(std::function<void()> letter);

private:
    void customEvent(QEvent*) override;

    std::mutex m_mutex;
    std::deque<std::function<void()>> m_letters;
};

} // namespace qvhr
