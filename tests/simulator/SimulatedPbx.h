// A PBX for tests: bytes in, bytes out. It has no thread and no clock, and every operation may be called from any
// thread. PseudoTerminal puts it behind a real port.
#pragma once

#include "tests/simulator/Fault.h"
#include "tests/simulator/HayesModem.h"
#include "tests/simulator/PbxFirmware.h"

#include <functional>
#include <mutex>

namespace qvhr::test {

// Everything that has crossed the line since the record was cleared.
struct PbxRecord {
    std::vector<ReceivedFrame> frames;
    std::vector<std::string> modemCommands; // "+++" for the escape
    std::size_t bytesReceived = 0;
    std::size_t bytesSent = 0;
    int framesSent = 0;

    std::vector<Step> Steps() const;
    // The requests of Step::Edit or Step::Show, refused ones too; and their commands in one list.
    std::vector<CommandBlock> Blocks(Step step) const;
    std::vector<std::string> Commands(Step step) const;
};

class SimulatedPbx
{
public:
    explicit SimulatedPbx(PbxSettings settings = {});

    // The line. What these return is for the caller to pass to the console.
    PbxOutput Receive(std::span<const std::uint8_t> bytes);
    PbxOutput SendAliveCheck();
    // Sends the last answer again, which after a silence makes it a late answer.
    PbxOutput Repeat();
    PbxOutput HangUp();
    // The console has closed its port.
    void LineClosed();

    PbxSettings Settings() const;
    void Configure(const std::function<void(PbxSettings&)>& change);
    void Inject(Fault fault);
    void ClearFaults();
    // Every injected fault has happened as often as it was meant to.
    bool AllFaultsSpent() const;

    // Programs the PBX as from its own telephone: Program({"002S/1234/"}). Throws std::invalid_argument.
    void Program(const std::vector<std::string>& commands);
    // The same, and these are the values that a data clear or new software brings back.
    void ProgramFactoryValues(const std::vector<std::string>& commands);
    // What is stored for a header: Values("600E07").
    std::string Values(const std::string& header) const;
    std::vector<std::string> Dump() const;

    // Memory that was never written holds the low byte of its address.
    WireBytes Memory(std::uint32_t address, std::size_t length) const;
    ReceivedDownload Download() const;
    bool IsLoggedIn() const;

    PbxRecord Record() const;
    // Gives the record and starts a new one.
    PbxRecord TakeRecord();
    std::vector<std::string> ModemCommands() const;
    bool IsModemOnCall() const;

private:
    struct SentFrame {
        Step step;
        WireBytes data;
    };

    void Handle(const ReceivedFrame& frame);
    void Answer(const ReceivedFrame& request);
    void SendAgain(std::vector<SentFrame>::const_iterator first);
    void SendWaitingBlock(Step step);
    void Send(const SentFrame& frame, const std::optional<Fault>& fault);
    void Report(Step error, FrameName about);
    void DropLine();
    void EndSession();
    std::optional<Fault> TakeFault(Step step);
    PbxOutput TakeOutput();

    mutable std::mutex m_mutex;
    PbxFirmware m_firmware;
    HayesModem m_modem;
    std::vector<Fault> m_faults;
    WireBytes m_input;
    std::vector<SentFrame> m_lastAnswer; // unspoilt; an acceptance has its first block behind it
    PbxOutput m_output;
    bool m_lineDropped = false; // since m_output was last taken
    PbxRecord m_record;
};

} // namespace qvhr::test
