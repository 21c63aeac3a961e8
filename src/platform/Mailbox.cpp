#include "platform/Mailbox.h"

#include <QCoreApplication>

namespace qvhr {

void Mailbox::Post(std::function<void()> letter)
{
    const std::lock_guard lock(m_mutex);
    m_letters.push_back(std::move(letter));
    QCoreApplication::postEvent(this, new QEvent(QEvent::User));
}

// One letter for each event: a letter that runs a modal dialog must not hold up those behind it.
void Mailbox::customEvent(QEvent*)
{
    std::unique_lock lock(m_mutex);
    const std::function<void()> letter = std::move(m_letters.front());
    m_letters.pop_front();
    lock.unlock();
    letter();
}

} // namespace qvhr
