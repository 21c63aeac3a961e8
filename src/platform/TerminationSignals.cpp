#include "platform/TerminationSignals.h"

#include <QSocketNotifier>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace qvhr {
namespace {

constexpr std::array Handled{SIGTERM, SIGHUP, SIGINT};

// A handler may do almost nothing, so it only writes a byte into a pipe that the event loop watches.
std::atomic<int> writeEnd{-1};

void NoteSignal(int number)
{
    const int savedError = errno;
    const char byte = static_cast<char>(number);
    // A full pipe holds a signal already, and that is all the program needs to know.
    [[maybe_unused]] const ssize_t written = ::write(writeEnd.load(), &byte, 1);
    errno = savedError;
}

void SetHandler(void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // Another thread's read or write that the signal interrupts goes on as if nothing had happened.
    action.sa_flags = SA_RESTART;
    for (const int number : Handled)
        ::sigaction(number, &action, nullptr);
}

} // namespace

TerminationSignals::TerminationSignals()
{
    int ends[2];
    // Without a pipe the signals keep ending the process, as before.
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_readEnd = ends[0];
    writeEnd = ends[1];
    m_notifier = new QSocketNotifier(m_readEnd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::Drain);
    SetHandler(&NoteSignal);
}

TerminationSignals::~TerminationSignals()
{
    if (m_readEnd < 0)
        return;
    SetHandler(SIG_DFL);
    delete m_notifier;
    ::close(writeEnd.exchange(-1));
    ::close(m_readEnd);
}

void TerminationSignals::Drain()
{
    char bytes[16];
    while (::read(m_readEnd, bytes, sizeof bytes) > 0) {
    }
    emit Received();
}

} // namespace qvhr
