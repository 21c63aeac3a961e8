// The maintenance link as the PBX sees it. Nothing here is shared with the console, so that a mistake in the
// console's frames cannot be repeated on this side.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace qvhr::test {

using WireBytes = std::vector<std::uint8_t>;

// One request with its answer. For the two kinds of block the PBX speaks first and the console acknowledges.
enum class Step {
    Greeting,
    Password,
    Version,
    BootVersion,
    Disconnect,
    DownloadStart,
    DownloadBlock,
    DownloadEnd,
    Edit,
    Show,
    ShowBlock,
    Model,
    Reset,
    MemoryRead,
    MemoryWrite,
    Trace,
    TraceBlock,
    AliveCheck,
    LengthError,
    ChecksumError,
    Unknown,
};

struct FrameName {
    std::uint8_t group = 0;
    std::uint8_t code = 0;

    bool operator==(const FrameName&) const = default;
};

// A frame from the console, whole.
struct ReceivedFrame {
    Step step = Step::Unknown;
    WireBytes bytes;

    FrameName Name() const;
    // What lies between the code and the checksum.
    std::span<const std::uint8_t> Data() const;
    bool HasGoodChecksum() const;
    bool HasGoodLength() const;
};

// What the PBX puts on the line: each chunk is meant to reach the console as one read. The line drops after them.
struct PbxOutput {
    std::vector<WireBytes> chunks;
    bool hangUp = false;
};

// The group and code of the frame that the PBX sends in this step.
FrameName PbxFrameName(Step step);

WireBytes EncodeFrame(FrameName name, std::span<const std::uint8_t> data);

// Removes the first frame from `input`; nothing while it is incomplete.
std::optional<ReceivedFrame> TakeFrame(WireBytes& input);

std::uint32_t LittleEndian(std::span<const std::uint8_t> bytes);

} // namespace qvhr::test
