#include "data/ReadJob.h"

#include "data/GetCommands.h"
#include "data/ItemTable.h"
#include "data/ReplyParser.h"

#include <algorithm>

namespace qvhr {

ReadJob ReadJob::ForItems(std::vector<ItemId> ids, int model)
{
    ReadJob job(model);
    CommandList commands;
    for (const ItemId id : ids) {
        if (std::string command = GetShowCommand(id); !command.empty())
            commands.push_back(std::move(command));
        job.m_expectedLines += ExpectedLineCount(id);
    }
    job.m_ids = std::move(ids);
    job.m_blocks = CutIntoBlocks(commands);
    if (job.m_blocks.empty())
        job.m_blocks.emplace_back();
    return job;
}

ReadJob ReadJob::ForWholeSystem(int model)
{
    ReadJob job(model);
    job.m_wholeSystem = true;
    job.m_blocks.emplace_back();
    for (const ItemSpec& spec : ItemTable())
        job.m_expectedLines += ExpectedLineCount(spec.id);
    return job;
}

bool ReadJob::ParseReplyLine(std::string_view line)
{
    const auto reply = SplitReplyLine(line);
    if (!reply)
        return false;

    const ItemSpec& spec = *reply->header.item;
    if (m_wholeSystem && spec.IsSpecial())
        return true;
    if (!m_wholeSystem && std::find(m_ids.begin(), m_ids.end(), spec.id) == m_ids.end())
        return false;

    const ItemBytes* held = m_received.GetItemData(spec.id);
    auto bytes = ApplyReplyLine(*reply, held ? *held : ItemBytes(spec.Size()), m_model);
    return bytes && m_received.SetItemData(spec.id, std::move(*bytes));
}

} // namespace qvhr
