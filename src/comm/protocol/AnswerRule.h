// For each command: which frame answers it, and which status each thing that can go wrong has.
#pragma once

#include "comm/Status.h"
#include "comm/protocol/Command.h"
#include "comm/protocol/Frames.h"

#include <vector>

namespace qvhr {

struct AnswerRule {
    struct Result {
        std::uint8_t byte;
        Status status;
    };

    Command command;
    FrameType type;
    int minLength = 5;
    int maxLength = 5;

    // The status of a result byte other than 0: that of its entry, else `refused`.
    std::vector<Result> results;
    Status refused = Status::Failed;

    Status badLength = Status::Failed;
    Status badChecksum = Status::Failed;
    Status timeOut = Status::Failed;

    // The statuses on which the console's frame is sent again.
    std::vector<Status> retried;

    Status StatusOfResult(std::uint8_t byte) const;
    bool IsRetried(Status status) const;

    // What the console is told when an exchange ends on `status`: a status of another exchange is a general failure.
    Status Reported(Status status) const;
};

// Null for a frame that the PBX never sends.
const AnswerRule* FindAnswerRule(FrameType type);

// For a command that the PBX answers.
const AnswerRule& AnswerRuleOf(Command command);

} // namespace qvhr
