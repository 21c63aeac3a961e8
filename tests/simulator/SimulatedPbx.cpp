#include "tests/simulator/SimulatedPbx.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace qvhr::test {
namespace {

// The bytes that go out for a frame under a fault; none for silence.
WireBytes Spoil(FrameName name, WireBytes data, const Fault& fault)
{
    switch (fault.kind) {
    case FaultKind::Silence:
        return {};
    case FaultKind::Substitute:
        return fault.bytes;
    case FaultKind::BadLength:
        data.clear();
        break;
    case FaultKind::WrongSequence:
        if (data.size() > 1)
            ++data[1];
        break;
    case FaultKind::WrongBlockKind:
        // A stream's start in its middle, or its middle at the start.
        data[0] = data[0] <= 1 ? 2 : 1;
        break;
    default:
        break;
    }
    WireBytes frame = EncodeFrame(name, data);
    if (fault.kind == FaultKind::BadChecksum)
        ++frame.back();
    return frame;
}

std::vector<WireBytes> Deliver(std::vector<WireBytes> frames, Delivery delivery)
{
    if (delivery == Delivery::FrameByFrame)
        return frames;
    std::vector<WireBytes> chunks;
    for (const WireBytes& frame : frames) {
        for (const std::uint8_t byte : frame) {
            if (chunks.empty() || delivery == Delivery::ByteByByte)
                chunks.emplace_back();
            chunks.back().push_back(byte);
        }
    }
    return chunks;
}

} // namespace

std::vector<Step> PbxRecord::Steps() const
{
    std::vector<Step> steps;
    for (const ReceivedFrame& frame : frames)
        steps.push_back(frame.step);
    return steps;
}

std::vector<CommandBlock> PbxRecord::Blocks(Step step) const
{
    std::vector<CommandBlock> blocks;
    for (const ReceivedFrame& frame : frames) {
        if (frame.step == step && frame.HasGoodLength())
            blocks.push_back(CommandBlock::Parse(frame));
    }
    return blocks;
}

std::vector<std::string> PbxRecord::Commands(Step step) const
{
    std::vector<std::string> commands;
    for (const CommandBlock& block : Blocks(step))
        commands.insert(commands.end(), block.commands.begin(), block.commands.end());
    return commands;
}

SimulatedPbx::SimulatedPbx(PbxSettings settings)
{
    m_firmware.settings = std::move(settings);
}

PbxOutput SimulatedPbx::Receive(std::span<const std::uint8_t> bytes)
{
    const std::scoped_lock lock(m_mutex);
    m_record.bytesReceived += bytes.size();
    const auto& modem = m_firmware.settings.modem;
    const std::size_t commandsBefore = m_modem.Commands().size();
    if (modem && !m_modem.Receive(bytes, *modem, m_output)) {
        const std::vector<std::string>& commands = m_modem.Commands();
        m_record.modemCommands.insert(m_record.modemCommands.end(), commands.begin() + commandsBefore, commands.end());
        if (!m_modem.HasCarrier())
            EndSession();
        return TakeOutput();
    }

    m_input.insert(m_input.end(), bytes.begin(), bytes.end());
    while (const auto frame = TakeFrame(m_input)) {
        m_record.frames.push_back(*frame);
        Handle(*frame);
    }
    return TakeOutput();
}

PbxOutput SimulatedPbx::SendAliveCheck()
{
    const std::scoped_lock lock(m_mutex);
    m_lastAnswer = {{Step::AliveCheck, {0}}};
    SendAgain(m_lastAnswer.begin());
    return TakeOutput();
}

PbxOutput SimulatedPbx::Repeat()
{
    const std::scoped_lock lock(m_mutex);
    SendAgain(m_lastAnswer.begin());
    return TakeOutput();
}

PbxOutput SimulatedPbx::HangUp()
{
    const std::scoped_lock lock(m_mutex);
    DropLine();
    return TakeOutput();
}

void SimulatedPbx::LineClosed()
{
    const std::scoped_lock lock(m_mutex);
    m_modem.Reset();
    EndSession();
}

PbxSettings SimulatedPbx::Settings() const
{
    const std::scoped_lock lock(m_mutex);
    return m_firmware.settings;
}

void SimulatedPbx::Configure(const std::function<void(PbxSettings&)>& change)
{
    const std::scoped_lock lock(m_mutex);
    change(m_firmware.settings);
}

void SimulatedPbx::Inject(Fault fault)
{
    const std::scoped_lock lock(m_mutex);
    m_faults.push_back(std::move(fault));
}

void SimulatedPbx::ClearFaults()
{
    const std::scoped_lock lock(m_mutex);
    m_faults.clear();
}

bool SimulatedPbx::AllFaultsSpent() const
{
    const std::scoped_lock lock(m_mutex);
    return std::ranges::all_of(m_faults, [](const Fault& fault) { return fault.times == 0; });
}

void SimulatedPbx::Program(const std::vector<std::string>& commands)
{
    const std::scoped_lock lock(m_mutex);
    for (const std::string& command : commands) {
        if (!m_firmware.store.Set(command))
            throw std::invalid_argument("The PBX does not take " + command);
    }
}

void SimulatedPbx::ProgramFactoryValues(const std::vector<std::string>& commands)
{
    Program(commands);
    const std::scoped_lock lock(m_mutex);
    m_firmware.store.KeepAsFactoryValues();
}

std::string SimulatedPbx::Values(const std::string& header) const
{
    const std::scoped_lock lock(m_mutex);
    return m_firmware.store.Values(header);
}

std::vector<std::string> SimulatedPbx::Dump() const
{
    const std::scoped_lock lock(m_mutex);
    return m_firmware.store.Dump();
}

WireBytes SimulatedPbx::Memory(std::uint32_t address, std::size_t length) const
{
    const std::scoped_lock lock(m_mutex);
    return m_firmware.ReadMemory(address, length);
}

ReceivedDownload SimulatedPbx::Download() const
{
    const std::scoped_lock lock(m_mutex);
    return m_firmware.download;
}

bool SimulatedPbx::IsLoggedIn() const
{
    const std::scoped_lock lock(m_mutex);
    return m_firmware.IsLoggedIn();
}

PbxRecord SimulatedPbx::Record() const
{
    const std::scoped_lock lock(m_mutex);
    return m_record;
}

PbxRecord SimulatedPbx::TakeRecord()
{
    const std::scoped_lock lock(m_mutex);
    return std::exchange(m_record, {});
}

std::vector<std::string> SimulatedPbx::ModemCommands() const
{
    const std::scoped_lock lock(m_mutex);
    return m_modem.Commands();
}

bool SimulatedPbx::IsModemOnCall() const
{
    const std::scoped_lock lock(m_mutex);
    return m_modem.HasCarrier();
}

void SimulatedPbx::Handle(const ReceivedFrame& frame)
{
    if (!frame.HasGoodChecksum())
        return Report(Step::ChecksumError, frame.Name());
    if (!frame.HasGoodLength())
        return Report(Step::LengthError, frame.Name());

    switch (frame.step) {
    case Step::Disconnect:
        return EndSession();
    case Step::ShowBlock:
    case Step::TraceBlock:
        m_lastAnswer.clear();
        if (m_firmware.Acknowledge(frame.Data()))
            SendWaitingBlock(frame.step);
        return;
    case Step::LengthError:
    case Step::ChecksumError: {
        const FrameName wanted{frame.Data()[0], frame.Data()[1]};
        return SendAgain(
            std::ranges::find(m_lastAnswer, wanted, [](const auto& sent) { return PbxFrameName(sent.step); }));
    }
    case Step::AliveCheck:
    case Step::Unknown:
        return;
    default:
        return Answer(frame);
    }
}

void SimulatedPbx::Answer(const ReceivedFrame& request)
{
    m_lastAnswer.clear();
    const auto fault = TakeFault(request.step);
    const auto is = [&fault](FaultKind kind) { return fault && fault->kind == kind; };
    if (is(FaultKind::HangUp))
        return DropLine();
    if (is(FaultKind::ReportBadLength))
        return Report(Step::LengthError, request.Name());
    if (is(FaultKind::ReportBadChecksum))
        return Report(Step::ChecksumError, request.Name());

    const bool refused = is(FaultKind::Refusal);
    m_lastAnswer.push_back(
        {request.step, refused ? PbxFirmware::Refusal(request, fault->result) : m_firmware.Execute(request)});
    Send(m_lastAnswer.back(), fault);
    if (refused || !m_firmware.WaitingBlock())
        return;

    const Step blocks = request.step == Step::Show ? Step::ShowBlock : Step::TraceBlock;
    // A PBX that holds its acceptance back does not start the stream either.
    if (is(FaultKind::Silence))
        m_lastAnswer.push_back({blocks, *m_firmware.WaitingBlock()});
    else
        SendWaitingBlock(blocks);
}

void SimulatedPbx::SendAgain(std::vector<SentFrame>::const_iterator first)
{
    // A copy, because a hang-up forgets the last answer.
    for (const SentFrame& frame : std::vector(first, m_lastAnswer.cend())) {
        const auto fault = TakeFault(frame.step);
        Send(frame, fault);
        if (m_lineDropped || (fault && fault->kind == FaultKind::Silence))
            break;
    }
}

void SimulatedPbx::SendWaitingBlock(Step step)
{
    m_lastAnswer.push_back({step, *m_firmware.WaitingBlock()});
    SendAgain(m_lastAnswer.end() - 1);
}

void SimulatedPbx::Send(const SentFrame& frame, const std::optional<Fault>& fault)
{
    if (fault && fault->kind == FaultKind::HangUp)
        return DropLine();
    const FrameName name = PbxFrameName(frame.step);
    WireBytes bytes = fault ? Spoil(name, frame.data, *fault) : EncodeFrame(name, frame.data);
    if (bytes.empty())
        return;
    ++m_record.framesSent;
    m_output.chunks.push_back(std::move(bytes));
}

void SimulatedPbx::Report(Step error, FrameName about)
{
    Send({error, {about.group, about.code}}, std::nullopt);
}

void SimulatedPbx::DropLine()
{
    if (m_firmware.settings.modem)
        m_modem.LoseCarrier(m_output);
    else
        m_output.hangUp = true;
    m_lineDropped = true;
    EndSession();
}

void SimulatedPbx::EndSession()
{
    m_firmware.EndSession();
    m_input.clear();
    m_lastAnswer.clear();
}

std::optional<Fault> SimulatedPbx::TakeFault(Step step)
{
    std::optional<Fault> due;
    for (Fault& fault : m_faults) {
        if (fault.times == 0 || fault.step.value_or(step) != step)
            continue;
        if (fault.skip > 0) {
            --fault.skip;
        } else if (!due) {
            due = fault;
            --fault.times;
        }
    }
    return due;
}

PbxOutput SimulatedPbx::TakeOutput()
{
    PbxOutput output = std::exchange(m_output, {});
    m_lineDropped = false;
    for (const WireBytes& chunk : output.chunks)
        m_record.bytesSent += chunk.size();
    output.chunks = Deliver(std::move(output.chunks), m_firmware.settings.delivery);
    return output;
}

} // namespace qvhr::test
