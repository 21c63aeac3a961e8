#include "data/CommandBlock.h"

namespace qvhr {

std::vector<CommandList> CutIntoBlocks(const CommandList& commands)
{
    std::vector<CommandList> blocks;
    std::size_t length = 0;
    for (const std::string& command : commands) {
        if (blocks.empty() || length + command.size() > MaxBlockLength) {
            blocks.emplace_back();
            length = 0;
        }
        blocks.back().push_back(command);
        length += command.size();
    }
    return blocks;
}

} // namespace qvhr
