#include "data/WriteJob.h"

#include "data/ItemTable.h"
#include "data/SetCommands.h"

#include <algorithm>

namespace qvhr {
namespace {

// The items whose commands travel in lists of their own, in sending order. All others follow in the general list.
const std::vector<std::vector<ItemId>>& DedicatedLists()
{
    static const std::vector<std::vector<ItemId>> lists = {
        {item::SystemDataClear},
        {item::DssConsolePort, item::DssPairedExtension},
        {item::TimeServiceMode, item::TimeServiceSchedule, item::CurrentTimeService},
        {item::ExtensionNumbers},
        {item::VoiceMailDtmf, item::VoiceMailAptPort, item::SecondVoiceMailAptPort},
        {item::DisaSecurityCodes, item::DisaCodeLength},
        {item::RemoteStationLock, item::ExtensionPasswords},
        {item::CallForwarding},
        {item::CoOutgoingDay, item::CoOutgoingNight, item::CoOutgoingLunch},
        {item::VoiceMessageAccessCodes},
    };
    return lists;
}

std::size_t ListOf(ItemId id)
{
    const auto& lists = DedicatedLists();
    const auto holdsItem = [id](const std::vector<ItemId>& ids) { return std::count(ids.begin(), ids.end(), id) > 0; };
    return std::find_if(lists.begin(), lists.end(), holdsItem) - lists.begin();
}

std::optional<std::vector<CommandList>> BuildCommandLists(const ItemSet& items, const CDataItemMap& current, int model)
{
    std::vector<CommandList> lists(DedicatedLists().size() + 1);
    for (const ItemId id : items.Ids()) {
        auto commands = MakeSetCommands(id, items.Bytes(id), current.GetItemData(id), model);
        if (!commands)
            return std::nullopt;
        std::move(commands->begin(), commands->end(), std::back_inserter(lists[ListOf(id)]));
    }
    return lists;
}

WriteBlock::Position PositionOf(std::size_t block, std::size_t blocks)
{
    if (block == 0)
        return blocks == 1 ? WriteBlock::Position::Whole : WriteBlock::Position::First;
    return block + 1 == blocks ? WriteBlock::Position::Last : WriteBlock::Position::Middle;
}

} // namespace

std::optional<WriteJob> WriteJob::ForItems(const ItemSet& items, const CDataItemMap& current, int model)
{
    auto lists = BuildCommandLists(items, current, model);
    return lists ? std::optional(WriteJob(std::move(*lists), false)) : std::nullopt;
}

std::optional<WriteJob> WriteJob::ForWholeSystem(const CDataItemMap& source, int model)
{
    ItemSet items = source.Items();
    for (const ItemId id : source.Items().Ids()) {
        if (!IsPartOfWholeSystem(id))
            items.Remove(id);
    }
    auto lists = BuildCommandLists(items, {}, model);
    return lists ? std::optional(WriteJob(std::move(*lists), true)) : std::nullopt;
}

bool WriteJob::IsPartOfWholeSystem(ItemId id)
{
    return SpecOf(id).access == Access::ReadWrite && id != item::CurrentTimeService;
}

bool WriteJob::IsReplacedByWholeSystem(ItemId id)
{
    const ValueForm form = SpecOf(id).layout.form;
    return IsPartOfWholeSystem(id) && form != ValueForm::SubMenus && form != ValueForm::Key;
}

WriteJob::WriteJob(std::vector<CommandList> lists, bool wholeSystem) : m_wholeSystem(wholeSystem)
{
    for (CommandList& list : lists) {
        const bool isGeneral = &list == &lists.back();
        std::vector<CommandList> blocks = CutIntoBlocks(list);
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            const auto position = isGeneral ? WriteBlock::Position::Whole : PositionOf(i, blocks.size());
            m_blocks.push_back({std::move(blocks[i]), position});
        }
        if (!list.empty())
            m_lists.push_back(std::move(list));
    }
}

} // namespace qvhr
