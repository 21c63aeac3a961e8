// What a healthy PBX does with each request. SimulatedPbx puts the line, the lock and the faults around it.
#pragma once

#include "tests/simulator/PbxSettings.h"
#include "tests/simulator/ProgramStore.h"

#include <deque>

namespace qvhr::test {

// An edit or show request. The option is the block position of an edit; 1 asks a show for the whole system.
struct CommandBlock {
    Step step = Step::Edit;
    std::uint8_t option = 0;
    std::vector<std::string> commands; // without their carriage return

    static CommandBlock Parse(const ReceivedFrame& frame);
};

struct ReceivedDownload {
    std::uint8_t kind = 0; // 0 main software, 1 boot program
    WireBytes image;
    std::optional<std::uint16_t> endValue; // as it stood in the end frame, once that has come
};

class PbxFirmware
{
public:
    PbxSettings settings;
    ProgramStore store;
    std::map<std::uint32_t, std::uint8_t> writtenMemory;
    ReceivedDownload download;

    // Carries the request out and gives the data of its answer.
    WireBytes Execute(const ReceivedFrame& request);
    static WireBytes Refusal(const ReceivedFrame& request, std::uint8_t result);

    // The data of the show or trace block that waits for its acknowledgement, if any.
    const WireBytes* WaitingBlock() const { return m_blocks.empty() ? nullptr : &m_blocks.front(); }
    // True when the waiting block, the next or the same again, is to go out.
    bool Acknowledge(std::span<const std::uint8_t> data);

    WireBytes ReadMemory(std::uint32_t address, std::size_t length) const;
    bool IsLoggedIn() const { return m_loggedIn; }
    void EndSession();

private:
    // Nothing means that the request is refused.
    std::optional<WireBytes> Perform(const ReceivedFrame& request);
    bool LogIn(std::span<const std::uint8_t> data);
    WireBytes Version() const;
    bool Edit(const CommandBlock& block);
    bool Show(const CommandBlock& block);
    void StartStream(std::vector<WireBytes> parts);
    bool StartDownload(std::uint8_t kind);
    bool TakeDownloadBlock(std::span<const std::uint8_t> data);
    bool EndDownload(std::span<const std::uint8_t> data);

    bool m_loggedIn = false;
    bool m_downloading = false;
    std::deque<WireBytes> m_blocks;
};

} // namespace qvhr::test
