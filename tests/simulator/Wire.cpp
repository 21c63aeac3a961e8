#include "tests/simulator/Wire.h"

#include <algorithm>
#include <numeric>

namespace qvhr::test {
namespace {

constexpr std::size_t FrameOverhead = 4;
constexpr std::uint8_t Backspace = 0x08;
constexpr std::uint8_t CarriageReturn = 0x0D;

struct StepLayout {
    Step step;
    FrameName fromConsole;
    FrameName fromPbx;
    std::size_t leastData;
    std::size_t mostData;
};

constexpr StepLayout Layouts[] = {
    {Step::Password, {0x00, 0x01}, {0x00, 0x02}, 2, 10},     {Step::Disconnect, {0x00, 0x11}, {}, 1, 1},
    {Step::DownloadStart, {0x01, 0x01}, {0x01, 0x02}, 1, 1}, {Step::DownloadBlock, {0x01, 0x03}, {0x01, 0x04}, 7, 126},
    {Step::DownloadEnd, {0x01, 0x05}, {0x01, 0x06}, 2, 2},   {Step::Edit, {0x02, 0x01}, {0x02, 0x02}, 1, 128},
    {Step::Show, {0x02, 0x11}, {0x02, 0x12}, 1, 128},        {Step::ShowBlock, {0x02, 0x14}, {0x02, 0x13}, 3, 3},
    {Step::Version, {0x03, 0x01}, {0x03, 0x02}, 1, 1},       {Step::BootVersion, {0x03, 0x03}, {0x03, 0x04}, 1, 1},
    {Step::Reset, {0x04, 0x01}, {0x04, 0x02}, 1, 1},         {Step::Model, {0x04, 0x03}, {0x04, 0x04}, 1, 1},
    {Step::MemoryRead, {0x05, 0x01}, {0x05, 0x02}, 5, 5},    {Step::MemoryWrite, {0x05, 0x03}, {0x05, 0x04}, 5, 101},
    {Step::Trace, {0x05, 0x05}, {0x05, 0x06}, 1, 1},         {Step::TraceBlock, {0x05, 0x08}, {0x05, 0x07}, 3, 3},
    {Step::AliveCheck, {0xF0, 0x02}, {0xF0, 0x01}, 1, 1},    {Step::LengthError, {0xF0, 0xFD}, {0xF0, 0xFD}, 2, 2},
    {Step::ChecksumError, {0xF0, 0xFE}, {0xF0, 0xFE}, 2, 2},
};

const StepLayout* LayoutOf(Step step)
{
    const auto found = std::ranges::find(Layouts, step, &StepLayout::step);
    return found == std::end(Layouts) ? nullptr : found;
}

std::uint8_t Sum(std::span<const std::uint8_t> bytes)
{
    return static_cast<std::uint8_t>(std::accumulate(bytes.begin(), bytes.end(), 0U));
}

} // namespace

FrameName ReceivedFrame::Name() const
{
    return step == Step::Greeting ? FrameName{} : FrameName{bytes[1], bytes[2]};
}

std::span<const std::uint8_t> ReceivedFrame::Data() const
{
    if (step == Step::Greeting)
        return {};
    return std::span(bytes).subspan(3, bytes.size() - FrameOverhead);
}

bool ReceivedFrame::HasGoodChecksum() const
{
    return step == Step::Greeting || Sum(bytes) == 0xFF;
}

bool ReceivedFrame::HasGoodLength() const
{
    const StepLayout* layout = LayoutOf(step);
    const auto data = Data();
    if (layout && (data.size() < layout->leastData || data.size() > layout->mostData))
        return false;
    if (step == Step::Password)
        return data.size() == data[0] + 2U && data.back() == CarriageReturn;
    if (step == Step::MemoryWrite)
        return data.size() == data[4] + 5U;
    return true;
}

FrameName PbxFrameName(Step step)
{
    const StepLayout* layout = LayoutOf(step);
    return layout ? layout->fromPbx : FrameName{};
}

WireBytes EncodeFrame(FrameName name, std::span<const std::uint8_t> data)
{
    WireBytes frame(data.size() + FrameOverhead);
    frame[0] = static_cast<std::uint8_t>(frame.size());
    frame[1] = name.group;
    frame[2] = name.code;
    std::ranges::copy(data, frame.begin() + 3);
    frame.back() = static_cast<std::uint8_t>(0xFF - Sum(frame));
    return frame;
}

std::optional<ReceivedFrame> TakeFrame(WireBytes& input)
{
    input.erase(input.begin(),
                std::ranges::find_if(input, [](std::uint8_t length) { return length >= FrameOverhead; }));
    if (input.size() < 2)
        return std::nullopt;

    // There is no group 0D, so the greeting cannot be the start of an eight-byte frame.
    const bool greeting = input[0] == Backspace && input[1] == CarriageReturn;
    const std::ptrdiff_t length = greeting ? 2 : input[0];
    if (std::ssize(input) < length)
        return std::nullopt;

    ReceivedFrame frame{greeting ? Step::Greeting : Step::Unknown, WireBytes(input.begin(), input.begin() + length)};
    input.erase(input.begin(), input.begin() + length);
    const auto layout = std::ranges::find(Layouts, frame.Name(), &StepLayout::fromConsole);
    if (layout != std::end(Layouts))
        frame.step = layout->step;
    return frame;
}

std::uint32_t LittleEndian(std::span<const std::uint8_t> bytes)
{
    return std::accumulate(bytes.rbegin(), bytes.rend(), 0U,
                           [](std::uint32_t value, std::uint8_t byte) { return value << 8 | byte; });
}

} // namespace qvhr::test
