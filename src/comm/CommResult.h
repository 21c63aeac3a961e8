// The message by which the communication library reports to the console.
#pragma once

#include "comm/Status.h"
#include "platform/Recipient.h"

#include <cstdint>
#include <optional>

namespace qvhr {

enum class CommMessage {
    Connect = 1134,
    BootVersion = 1137,
    EditData = 1139,
    ShowData = 1140,
    DownloadProgress = 1141,
    Download = 1142,
    MemoryWrite = 1143,
    MemoryRead = 1144,
    Trace = 1145,
    Reset = 1146,
    ModelSetting = 1147,
};

enum class ShowStage { Accepted, BlockReady, Ended };

struct CommResult {
    CommMessage message = CommMessage::Connect;

    // For the main window only. A requester gets the status from the Answer operation.
    Status status = Status::Ok;

    // ShowData. An exchange that failed or was stopped ends without a block.
    ShowStage stage = ShowStage::Ended;
    std::optional<int> firstLine;

    // DownloadProgress.
    std::uint32_t bytesSent = 0;
    std::uint32_t totalBytes = 0;
};

// {this, &CDlgReset::OnAnswer}, or an object and a function.
using CommRecipient = Recipient<CommResult>;

} // namespace qvhr
