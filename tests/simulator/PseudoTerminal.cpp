#include "tests/simulator/PseudoTerminal.h"

#include <algorithm>
#include <array>
#include <system_error>

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace qvhr::test {
namespace {

constexpr std::int64_t BitsPerByte = 10;

int Checked(int result, const char* what)
{
    if (result < 0)
        throw std::system_error(errno, std::generic_category(), what);
    return result;
}

} // namespace

PseudoTerminal::PseudoTerminal(SimulatedPbx& pbx, TerminalOptions options)
    : m_pbx(pbx), m_options(std::move(options)), m_wake(Checked(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK), "eventfd")),
      m_watcher(Checked(inotify_init1(IN_CLOEXEC | IN_NONBLOCK), "inotify"))
{
    Open();
    m_thread = std::thread([this] { Serve(); });
}

PseudoTerminal::~PseudoTerminal()
{
    m_stopping = true;
    Wake();
    m_thread.join();
    close(m_slave);
    close(m_master);
    close(m_watcher);
    close(m_wake);
    std::error_code ignored;
    std::filesystem::remove(m_options.link, ignored);
}

std::string PseudoTerminal::Path() const
{
    const std::scoped_lock lock(m_mutex);
    return m_options.link.empty() ? m_device : m_options.link.string();
}

void PseudoTerminal::Send(const PbxOutput& output)
{
    const std::scoped_lock lock(m_mutex);
    m_lineFreeAt = std::chrono::steady_clock::now();
    Transmit(output);
    Wake();
}

void PseudoTerminal::Serve()
{
    std::unique_lock lock(m_mutex);
    while (!m_stopping) {
        pollfd waits[] = {{m_master, POLLIN, 0}, {m_watcher, POLLIN, 0}, {m_wake, POLLIN, 0}};
        lock.unlock();
        poll(waits, std::size(waits), -1);
        lock.lock();

        eventfd_t wakeUps = 0;
        eventfd_read(m_wake, &wakeUps);
        const bool closed = ConsoleHasClosed();
        if (const std::optional<PbxOutput> output = ReadFromConsole())
            Transmit(*output);
        if (closed) {
            m_pbx.LineClosed();
            // A console that was killed leaves the terminal reserved for itself.
            ioctl(m_slave, TIOCNXCL);
        }
    }
    // What the console wrote before the end is still taken in, though no longer answered.
    while (ReadFromConsole()) {
    }
}

std::optional<PbxOutput> PseudoTerminal::ReadFromConsole()
{
    std::array<std::uint8_t, 1024> buffer;
    const ssize_t count = read(m_master, buffer.data(), buffer.size());
    if (count <= 0)
        return std::nullopt;
    const auto bytes = std::span(buffer).first(static_cast<std::size_t>(count));
    m_lineFreeAt = std::chrono::steady_clock::now();
    Pace(bytes.size());
    const PbxOutput output = m_pbx.Receive(bytes);
    if (m_options.onReceived)
        m_options.onReceived();
    return output;
}

bool PseudoTerminal::ConsoleHasClosed()
{
    bool closed = false;
    inotify_event event;
    while (read(m_watcher, &event, sizeof event) > 0)
        closed = closed || (event.mask & IN_CLOSE_WRITE);
    return closed;
}

void PseudoTerminal::Transmit(const PbxOutput& output)
{
    for (const WireBytes& chunk : output.chunks) {
        Pace(chunk.size());
        // As on a real line, what nobody reads is lost.
        if (write(m_master, chunk.data(), chunk.size()) < 0)
            break;
    }
    if (output.hangUp) {
        // The next terminal is ready before the console can notice that this one is gone.
        const int master = m_master;
        const int slave = m_slave;
        Open();
        close(slave);
        close(master);
    }
}

void PseudoTerminal::Pace(std::size_t bytes)
{
    if (m_options.bitsPerSecond <= 0)
        return;
    const std::chrono::nanoseconds second = std::chrono::seconds(1);
    m_lineFreeAt += second * BitsPerByte * static_cast<std::int64_t>(bytes) / m_options.bitsPerSecond;
    std::this_thread::sleep_until(m_lineFreeAt);
}

void PseudoTerminal::Open()
{
    if (m_watch >= 0)
        inotify_rm_watch(m_watcher, m_watch);
    m_master = Checked(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK), "posix_openpt");
    Checked(unlockpt(m_master), "unlockpt");
    std::array<char, 64> name{};
    ptsname_r(m_master, name.data(), name.size());
    m_device = name.data();
    m_slave = Checked(open(name.data(), O_RDWR | O_NOCTTY | O_CLOEXEC), "open");

    termios mode{};
    tcgetattr(m_slave, &mode);
    cfmakeraw(&mode);
    tcsetattr(m_slave, TCSANOW, &mode);
    m_watch = inotify_add_watch(m_watcher, name.data(), IN_CLOSE_WRITE);

    if (!m_options.link.empty()) {
        if (std::filesystem::is_symlink(m_options.link))
            std::filesystem::remove(m_options.link);
        std::filesystem::create_symlink(m_device, m_options.link);
    }
}

void PseudoTerminal::Wake()
{
    eventfd_write(m_wake, 1);
}

} // namespace qvhr::test
