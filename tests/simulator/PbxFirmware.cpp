#include "tests/simulator/PbxFirmware.h"

#include <algorithm>

namespace qvhr::test {
namespace {

constexpr std::uint8_t Accepted = 0;
constexpr std::uint8_t Refused = 1;
constexpr std::uint8_t StopStream = 0x10;
constexpr std::uint8_t WholeSystem = 1;
constexpr std::uint8_t MainSoftware = 0;
constexpr std::uint8_t RestartForDownload = 16;
constexpr std::uint8_t HighestModel = 26;
constexpr std::size_t RomVersionLength = 12;
constexpr std::size_t StreamBlockSize = 125;
constexpr std::size_t DownloadBlockSize = 120;
constexpr std::size_t LongestMemoryTransfer = 96;
constexpr std::uint8_t ModelOfCountryCode[] = {9, 8, 11, 16};

enum BlockKind : std::uint8_t { OnlyBlock, FirstBlock, MiddleBlock, LastBlock };

template <typename Range>
WireBytes Joined(WireBytes bytes, const Range& more)
{
    for (const auto byte : more)
        bytes.push_back(static_cast<std::uint8_t>(byte));
    return bytes;
}

std::optional<WireBytes> AcceptedIf(bool done)
{
    return done ? std::optional(WireBytes{Accepted}) : std::nullopt;
}

std::vector<WireBytes> PackLines(const std::vector<std::string>& lines)
{
    std::vector<WireBytes> parts(1);
    for (const std::string& line : lines) {
        if (parts.back().size() + line.size() + 1 > StreamBlockSize)
            parts.emplace_back();
        parts.back().insert(parts.back().end(), line.begin(), line.end());
        parts.back().push_back('\r');
    }
    return parts;
}

std::vector<WireBytes> CutUp(std::span<const std::uint8_t> bytes)
{
    std::vector<WireBytes> parts;
    for (std::size_t start = 0; start < bytes.size(); start += StreamBlockSize) {
        const auto part = bytes.subspan(start, std::min(StreamBlockSize, bytes.size() - start));
        parts.emplace_back(part.begin(), part.end());
    }
    return parts;
}

} // namespace

CommandBlock CommandBlock::Parse(const ReceivedFrame& frame)
{
    const auto data = frame.Data();
    CommandBlock block{frame.step, data[0]};
    for (auto start = data.begin() + 1; start != data.end();) {
        const auto end = std::find(start, data.end(), '\r');
        block.commands.emplace_back(start, end);
        start = end == data.end() ? end : end + 1;
    }
    return block;
}

WireBytes PbxFirmware::Execute(const ReceivedFrame& request)
{
    m_blocks.clear();
    return Perform(request).value_or(Refusal(request, Refused));
}

WireBytes PbxFirmware::Refusal(const ReceivedFrame& request, std::uint8_t result)
{
    // A refusal has the length of an acceptance.
    switch (request.step) {
    case Step::Greeting:
        return {result, 0};
    case Step::Version:
        return Joined({result, 0}, std::string(RomVersionLength + 1, ' '));
    case Step::DownloadBlock:
        return Joined({result}, request.Data().first(2));
    case Step::MemoryRead:
        return Joined(Joined({result}, request.Data()),
                      WireBytes(std::clamp<std::size_t>(request.Data()[4], 1, LongestMemoryTransfer)));
    default:
        return {result};
    }
}

std::optional<WireBytes> PbxFirmware::Perform(const ReceivedFrame& request)
{
    const auto data = request.Data();
    if (request.step == Step::Greeting) {
        EndSession();
        return WireBytes{static_cast<std::uint8_t>(settings.mode), settings.type};
    }
    if (request.step == Step::Password)
        return AcceptedIf(LogIn(data));
    if (!m_loggedIn)
        return std::nullopt;

    switch (request.step) {
    case Step::Version:
        return Version();
    case Step::BootVersion:
        return Joined({Accepted}, settings.bootVersion);
    case Step::Edit:
        return AcceptedIf(Edit(CommandBlock::Parse(request)));
    case Step::Show:
        return AcceptedIf(Show(CommandBlock::Parse(request)));
    case Step::DownloadStart:
        return AcceptedIf(StartDownload(data[0]));
    case Step::DownloadBlock:
        return TakeDownloadBlock(data) ? std::optional(Joined({Accepted}, data.first(2))) : std::nullopt;
    case Step::DownloadEnd:
        return AcceptedIf(EndDownload(data));
    case Step::Model:
        if (data[0] > HighestModel)
            return std::nullopt;
        settings.model = data[0];
        return WireBytes{Accepted};
    case Step::Reset:
        settings.mode = data[0] == RestartForDownload ? PbxMode::Download : PbxMode::Running;
        EndSession();
        return WireBytes{Accepted};
    case Step::MemoryRead:
        if (data[4] > LongestMemoryTransfer)
            return std::nullopt;
        // The shortest answer has room for one byte, even when none is asked for.
        return Joined(Joined({Accepted}, data),
                      ReadMemory(LittleEndian(data.first(4)), std::max<std::size_t>(data[4], 1)));
    case Step::MemoryWrite:
        for (std::uint32_t offset = 0; offset < data[4]; ++offset)
            writtenMemory[LittleEndian(data.first(4)) + offset] = data[5 + offset];
        return WireBytes{Accepted};
    case Step::Trace:
        StartStream(CutUp(settings.trace));
        return AcceptedIf(!m_blocks.empty());
    default:
        return std::nullopt;
    }
}

bool PbxFirmware::LogIn(std::span<const std::uint8_t> data)
{
    const std::string password(data.begin() + 1, data.end() - 1);
    m_loggedIn = password == store.Values("002S");
    return m_loggedIn;
}

WireBytes PbxFirmware::Version() const
{
    std::string rom = settings.romVersion;
    rom.resize(RomVersionLength, ' ');
    return Joined({Accepted, settings.model}, rom + settings.softwareVersion);
}

bool PbxFirmware::Edit(const CommandBlock& block)
{
    if (settings.mode == PbxMode::Download || !std::ranges::all_of(block.commands, ProgramStore::Accepts))
        return false;
    for (const std::string& command : block.commands) {
        store.Set(command);
        if (command.starts_with("995S/"))
            settings.model = ModelOfCountryCode[command[5] - '1'];
        // Quick setup always ends by choosing a password.
        if (command.starts_with("002S/"))
            settings.mode = PbxMode::Running;
    }
    return true;
}

bool PbxFirmware::Show(const CommandBlock& block)
{
    if (settings.mode == PbxMode::Download)
        return false;
    std::vector<std::string> lines;
    if (block.option == WholeSystem)
        lines = store.Dump();
    for (const std::string& command : block.commands) {
        const auto reply = store.Get(command);
        if (!reply)
            return false;
        lines.insert(lines.end(), reply->begin(), reply->end());
    }
    if (lines.empty())
        return false;
    StartStream(PackLines(lines));
    return true;
}

void PbxFirmware::StartStream(std::vector<WireBytes> parts)
{
    for (std::size_t number = 0; number < parts.size(); ++number) {
        const bool last = number + 1 == parts.size();
        const BlockKind kind = number == 0 ? (last ? OnlyBlock : FirstBlock) : (last ? LastBlock : MiddleBlock);
        const WireBytes head{kind, static_cast<std::uint8_t>(number), static_cast<std::uint8_t>(number >> 8)};
        m_blocks.push_back(Joined(head, parts[number]));
    }
}

bool PbxFirmware::Acknowledge(std::span<const std::uint8_t> data)
{
    if (data[0] == StopStream)
        m_blocks.clear();
    // The number is that of the last block that the console took, whatever it says of the one just sent.
    if (!m_blocks.empty() && std::ranges::equal(data.subspan(1), std::span(m_blocks.front()).subspan(1, 2)))
        m_blocks.pop_front();
    return !m_blocks.empty();
}

bool PbxFirmware::StartDownload(std::uint8_t kind)
{
    // The main software cannot be replaced while it runs.
    if (kind == MainSoftware && settings.mode != PbxMode::Download)
        return false;
    download = {kind};
    m_downloading = true;
    return true;
}

bool PbxFirmware::TakeDownloadBlock(std::span<const std::uint8_t> data)
{
    const std::size_t offset = LittleEndian(data.subspan(2, 4));
    const auto bytes = data.subspan(6);
    const bool nextOrRepeat = offset == download.image.size() || offset + bytes.size() == download.image.size();
    if (!m_downloading || !nextOrRepeat || offset % DownloadBlockSize != 0 ||
        LittleEndian(data.first(2)) != static_cast<std::uint16_t>(offset / DownloadBlockSize))
        return false;
    download.image.resize(offset + bytes.size());
    std::ranges::copy(bytes, download.image.end() - std::ssize(bytes));
    return true;
}

bool PbxFirmware::EndDownload(std::span<const std::uint8_t> data)
{
    if (!m_downloading)
        return false;
    m_downloading = false;
    download.endValue = static_cast<std::uint16_t>(LittleEndian(data));
    if (download.kind != MainSoftware) {
        settings.bootVersion = settings.versionAfterDownload;
        return true;
    }
    // New software starts with factory programming, the default password included.
    settings.softwareVersion = settings.versionAfterDownload;
    settings.mode = PbxMode::Running;
    store.Set("999A//");
    EndSession();
    return true;
}

WireBytes PbxFirmware::ReadMemory(std::uint32_t address, std::size_t length) const
{
    WireBytes bytes;
    for (; bytes.size() < length; ++address) {
        const auto written = writtenMemory.find(address);
        bytes.push_back(written == writtenMemory.end() ? static_cast<std::uint8_t>(address) : written->second);
    }
    return bytes;
}

void PbxFirmware::EndSession()
{
    m_loggedIn = false;
    m_downloading = false;
    m_blocks.clear();
}

} // namespace qvhr::test
