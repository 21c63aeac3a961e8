// One read from the PBX: what to ask for, how many lines will come, and the items that they have made so far.
#pragma once

#include "data/CDataItemMap.h"
#include "data/CommandBlock.h"

namespace qvhr {

class ReadJob
{
public:
    // The model chooses the character table of the names.
    static ReadJob ForItems(std::vector<ItemId> ids, int model);
    static ReadJob ForWholeSystem(int model);

    bool IsWholeSystem() const { return m_wholeSystem; }
    // Never empty: the whole system is asked for with one block that holds no command.
    const std::vector<CommandList>& Blocks() const { return m_blocks; }
    // 0 when only write-only items were asked for.
    int ExpectedLines() const { return m_expectedLines; }

    // False for a line that is refused; it changes nothing, and the read goes on.
    bool ParseReplyLine(std::string_view line);
    const CDataItemMap& Received() const { return m_received; }

private:
    explicit ReadJob(int model) : m_model(model) {}

    int m_model;
    bool m_wholeSystem = false;
    std::vector<ItemId> m_ids;
    std::vector<CommandList> m_blocks;
    int m_expectedLines = 0;
    CDataItemMap m_received;
};

} // namespace qvhr
