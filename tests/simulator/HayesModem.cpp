#include "tests/simulator/HayesModem.h"

#include <algorithm>
#include <utility>

namespace qvhr::test {
namespace {

const std::string Escape = "+++";

void Say(const std::string& text, PbxOutput& output)
{
    output.chunks.emplace_back(text.begin(), text.end());
}

std::vector<std::string> AnswersTo(const std::string& command, const ModemSettings& settings)
{
    for (const auto& [start, answers] : settings.answers) {
        if (command.starts_with(start))
            return answers;
    }
    if (command.starts_with("ATD") || command == "ATO")
        return {"\r\nCONNECT 9600\r\n"};
    return {command.starts_with("AT") || command == Escape ? "\r\nOK\r\n" : "\r\nERROR\r\n"};
}

} // namespace

bool HayesModem::Receive(std::span<const std::uint8_t> bytes, const ModemSettings& settings, PbxOutput& output)
{
    // Arriving on its own stands for the guard time around the escape.
    if (std::ranges::equal(bytes, Escape)) {
        Execute(Escape, settings, output);
        return false;
    }
    if (m_state == State::Online)
        return true;

    if (settings.echo)
        output.chunks.emplace_back(bytes.begin(), bytes.end());
    for (const std::uint8_t byte : bytes) {
        if (byte == '\r')
            Execute(std::exchange(m_line, {}), settings, output);
        else
            m_line += static_cast<char>(byte);
    }
    return false;
}

void HayesModem::LoseCarrier(PbxOutput& output)
{
    Reset();
    Say("\r\nNO CARRIER\r\n", output);
}

void HayesModem::Reset()
{
    m_state = State::OnHook;
    m_line.clear();
}

void HayesModem::Execute(const std::string& command, const ModemSettings& settings, PbxOutput& output)
{
    m_commands.push_back(command);
    if (command == Escape && m_state == State::Online)
        m_state = State::Escaped;
    if (command == "ATH0")
        m_state = State::OnHook;
    for (const std::string& answer : AnswersTo(command, settings)) {
        Say(answer, output);
        if (answer.find("CONNECT") != std::string::npos)
            m_state = State::Online;
    }
}

} // namespace qvhr::test
