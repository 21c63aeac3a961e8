// The modem in front of a simulated PBX.
#pragma once

#include "tests/simulator/PbxSettings.h"

namespace qvhr::test {

class HayesModem
{
public:
    // Answers into `output`. True when the bytes are not for the modem but for the PBX at the far end.
    bool Receive(std::span<const std::uint8_t> bytes, const ModemSettings& settings, PbxOutput& output);

    // The far end has put the phone down.
    void LoseCarrier(PbxOutput& output);
    void Reset();

    bool HasCarrier() const { return m_state != State::OnHook; }
    const std::vector<std::string>& Commands() const { return m_commands; }

private:
    enum class State { OnHook, Online, Escaped };

    void Execute(const std::string& command, const ModemSettings& settings, PbxOutput& output);

    State m_state = State::OnHook;
    std::string m_line;
    std::vector<std::string> m_commands;
};

} // namespace qvhr::test
