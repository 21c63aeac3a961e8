// What must hold for the commands of any image, however it came about.
#pragma once

#include "data/WriteJob.h"

#include <algorithm>
#include <cstdlib>

namespace qvhr::test {

// Aborts when a block is too long, or when a value has added a slash, a line or a NUL to its command.
inline void CheckWholeSystemWrite(const CDataItemMap& image, int model)
{
    const auto job = WriteJob::ForWholeSystem(image, model);
    if (!job)
        return;
    for (const WriteBlock& block : job->Blocks()) {
        std::size_t length = 0;
        for (const std::string& command : block.commands) {
            const auto count = [&](char byte) { return std::count(command.begin(), command.end(), byte); };
            length += command.size();
            if (count('/') != 2 || count('\r') != 1 || count('\0') != 0 || length > MaxBlockLength)
                std::abort();
        }
    }
}

} // namespace qvhr::test
