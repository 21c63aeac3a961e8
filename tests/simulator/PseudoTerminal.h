// Serves a simulated PBX on a pseudo-terminal, from a thread of its own, for as many connections as come.
#pragma once

#include "tests/simulator/SimulatedPbx.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

namespace qvhr::test {

struct TerminalOptions {
    // A hang-up ends the terminal and the next one has another name. This link, when given, follows it.
    std::filesystem::path link;
    // Both directions take as long as on a line of this speed, at ten bits a byte. 0 is as fast as it goes.
    int bitsPerSecond = 0;
    // Called on the terminal's thread after the PBX has been handed bytes.
    std::function<void()> onReceived;
};

class PseudoTerminal
{
public:
    // Throws std::system_error.
    explicit PseudoTerminal(SimulatedPbx& pbx, TerminalOptions options = {});
    ~PseudoTerminal();

    // What the console opens: the link if there is one.
    std::string Path() const;

    // For what the PBX does unasked: Send(pbx.SendAliveCheck()), Send(pbx.HangUp()). Returns when it has gone out.
    void Send(const PbxOutput& output);

private:
    void Serve();
    // Hands what waits on the line to the PBX, and gives its answer; nothing when nothing waits.
    std::optional<PbxOutput> ReadFromConsole();
    bool ConsoleHasClosed();
    void Transmit(const PbxOutput& output);
    void Pace(std::size_t bytes);
    void Open();
    void Wake();

    SimulatedPbx& m_pbx;
    const TerminalOptions m_options;
    const int m_wake;
    const int m_watcher;        // tells when the console closes the terminal
    mutable std::mutex m_mutex; // guards the terminal
    int m_watch = -1;
    int m_master = -1;
    int m_slave = -1; // held open, or the master would report a hang-up between two connections
    std::string m_device;
    std::chrono::steady_clock::time_point m_lineFreeAt;
    std::atomic<bool> m_stopping = false;
    std::thread m_thread;
};

} // namespace qvhr::test
