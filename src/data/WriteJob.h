// One write to the PBX: the set commands, sorted into the lists that the PBX takes in a fixed order and cut into
// blocks.
#pragma once

#include "data/CDataItemMap.h"
#include "data/CommandBlock.h"

#include <optional>

namespace qvhr {

struct WriteBlock {
    // Tells the PBX where a list that it checks as a whole begins and ends. The values go on the wire.
    enum class Position : std::uint8_t { Whole = 0, First = 1, Middle = 2, Last = 3 };

    CommandList commands;
    Position position = Position::Whole;
};

class WriteJob
{
public:
    // Both give nothing when a value cannot be written as a command. The model chooses the character table.
    // Only what differs from `current` is written; an item that it lacks is written whole.
    static std::optional<WriteJob> ForItems(const ItemSet& items, const CDataItemMap& current, int model);
    static std::optional<WriteJob> ForWholeSystem(const CDataItemMap& source, int model);

    // False for the items that ForWholeSystem leaves out.
    static bool IsPartOfWholeSystem(ItemId id);
    // Whether the PBX is sure to hold the item as the source has it once the whole system is written. It keeps its own
    // attendant entry where the source has an empty one, and its own key where the source's type has no command.
    static bool IsReplacedByWholeSystem(ItemId id);

    bool IsWholeSystem() const { return m_wholeSystem; }
    // The lists that hold commands, in sending order.
    const std::vector<CommandList>& Lists() const { return m_lists; }
    const std::vector<WriteBlock>& Blocks() const { return m_blocks; }

private:
    // `lists` are in sending order, the general list last.
    WriteJob(std::vector<CommandList> lists, bool wholeSystem);

    bool m_wholeSystem;
    std::vector<CommandList> m_lists;
    std::vector<WriteBlock> m_blocks;
};

} // namespace qvhr
