#include "data/ItemTable.h"
#include "data/CDataItemMap.h"
#include "data/DefaultData.h"
#include "data/GetCommands.h"
#include "data/ReadJob.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace qvhr {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(ItemTable, AddsUpToTheCatalogue)
{
    std::map<std::uint32_t, std::pair<int, std::size_t>> groups;
    int readable = 0;
    for (const ItemSpec& spec : ItemTable()) {
        const std::size_t size = CDataItemMap::GetItemSize(spec.id);
        auto& [items, bytes] = groups[static_cast<std::uint32_t>(spec.id) >> 16];
        items += size > 0;
        bytes += size;
        readable += !GetShowCommand(spec.id).empty();
        EXPECT_EQ(FindItem(spec.id), &spec) << "described twice: " << spec.command.code;
    }
    EXPECT_THAT(groups,
                ElementsAre(Pair(0x1000, Pair(289, 48616)), Pair(0x1001, Pair(3, 16800)), Pair(0x1002, Pair(2, 2688)),
                            Pair(0x1003, Pair(19, 3560)), Pair(0x1004, Pair(7, 1536))));
    EXPECT_EQ(readable, 316);
    EXPECT_EQ(ReadJob::ForWholeSystem(0).ExpectedLines(), 5037);
}

TEST(ItemTable, PlacesLieWhereFilesHoldThem)
{
    const struct {
        Place place;
        int offset;
        int width;
    } cases[] = {
        {PlaceOf(item::ExtensionNumbers, 0, field::NumberingPlan), 0, 4},
        {PlaceOf(item::ExtensionNumbers, 23), 96, 4},
        {PlaceOf(item::VoiceMailPorts, 1), 12, 4},
        {PlaceOf(item::VoiceMailPorts, 1, field::PortIndex), 8, 4},
        {PlaceOf(item::TimeServiceSchedule, 1, field::LunchEnd), 35, 5},
        {PlaceOf(item::CarrierCodes, 2), 24, 10},
        {PlaceOf(item::CoHostAccessCodes, 1, 2), 40, 2},
        {PlaceOf(item::CoRingDay, 2, 5), 212, 4},
        {PlaceOf(item::AttendantSubMenus + 9, SubMenuRecord(2, 3), field::Value), 120 + 240 + 36 + 4, 4},
        {PlaceOf(item::CoKeys, KeyRecord(item::CoKeys, 1, 2), field::KeyText), 14 * 28 + 4, 24},
        {PlaceOf(item::TimedReminder, 1, field::Value), 16, 5},
        {PlaceOf(item::Hidden978), 0, 1},
    };
    for (const auto& [place, offset, width] : cases)
        EXPECT_EQ(std::pair(place.offset, place.width), std::pair(offset, width)) << SpecOf(place.item).command.code;
}

TEST(ItemTable, RefusesPlacesOutsideAnItem)
{
    EXPECT_THROW(PlaceOf(ProgramItem(124)), std::out_of_range);
    EXPECT_THROW(PlaceOf(item::ExtensionNames, 24), std::out_of_range);
    EXPECT_THROW(PlaceOf(item::ExtensionNames, -1), std::out_of_range);
    EXPECT_THROW(PlaceOf(item::ExtensionNames, 0, 1), std::out_of_range);
    EXPECT_THROW(PlaceOf(item::ExtensionNumbers, 1, field::NumberingPlan), std::out_of_range);
    EXPECT_THROW(KeyRecord(item::CoKeys, 0, 12), std::out_of_range);

    ItemSet items;
    items.Add(item::ExtensionGroup, 6);
    EXPECT_THROW(items.Number(PlaceOf(item::ExtensionGroup, 1)), std::out_of_range);
    EXPECT_THROW(items.Number(PlaceOf(item::Operator)), std::out_of_range);
}

TEST(ItemTable, KnowsTheSecrets)
{
    std::vector<std::string> secrets;
    for (const ItemSpec& spec : ItemTable()) {
        if (IsSecret(spec.id))
            secrets.push_back(spec.command.code);
    }
    EXPECT_THAT(secrets, ElementsAre("002", "381", "382", "383", "384", "512", "625", "SN70", "SN77*", "PP7"));
}

TEST(ItemSet, ATextNeverReachesItsNeighbour)
{
    ItemSet items{item::ExtensionNames};
    items.SetText(PlaceOf(item::ExtensionNames, 1), "Second");
    items.SetText(PlaceOf(item::ExtensionNames, 0), "Far too long a name");
    EXPECT_EQ(items.Text(PlaceOf(item::ExtensionNames, 0)), "Far too lo");
    EXPECT_EQ(items.Text(PlaceOf(item::ExtensionNames, 1)), "Second");

    items.SetText(PlaceOf(item::ExtensionNames, 0), "");
    items.SetText(PlaceOf(item::ExtensionNames, 1), "");
    EXPECT_EQ(items, ItemSet{item::ExtensionNames});
}

TEST(DataImage, HoldsOnlyCatalogueSizesInTheOrderOfFirstStorage)
{
    CDataItemMap image;
    EXPECT_FALSE(image.SetItemData(item::Operator, ItemBytes(8)));
    EXPECT_FALSE(image.SetItemData(ProgramItem(124), {}));
    EXPECT_FALSE(image.SetItemData(item::PayToneCurrency, ItemBytes(4)));

    for (const ItemId id : {item::HoldMode, item::Operator, item::ClockFormat, item::HoldMode})
        EXPECT_TRUE(image.SetItemData(id, ItemBytes(4)));
    image.RemoveItem(item::Operator);
    EXPECT_THAT(image.Items().Ids(), ElementsAre(item::HoldMode, item::ClockFormat));
}

TEST(GetCommands, FollowTheShapeOfEachItem)
{
    const std::pair<ItemId, std::string> cases[] = {
        {item::DateTime, "000S\r"},
        {item::SpeedDialNumbers, "001S*\r"},
        {item::DssConsolePort, "003D1\r003D2\r"},
        {item::ExtensionNumbers, "009S00\r009S*\r"},
        {item::GroupHunting, "100S\r"},
        {item::VoiceMailPorts, "102E*\r"},
        {item::CoGroup, "404C*\r"},
        {item::DoorChime, "710P*\r"},
        {item::CoKeys, "P*BC*\r"},
        {item::MessageKeys, "P*BM01\r"},
        {item::DssFeatureKeys, "D*BF*\r"},
        {item::CallLogCommonArea, "SN737S\r"},
        {item::LcsPassword, "SN77*E*\r"},
        {item::LcsMode, "PP#1E*\r"},
        {item::SystemDataClear, ""},
    };
    for (const auto& [id, command] : cases)
        EXPECT_EQ(GetShowCommand(id), command);
}

TEST(DefaultData, HoldsWhatTheCommandsAndScreensRelyOn)
{
    const CDataItemMap image = MakeDefaultImage(0);
    const ItemSet& items = image.Items();
    EXPECT_EQ(image.GetCount(), 316U);
    EXPECT_EQ(items.Number(PlaceOf(item::VoiceMailPorts, 0, field::PortIndex)), 3);
    EXPECT_EQ(items.Number(PlaceOf(item::VoiceMailPorts, 1, field::PortIndex)), 4);
    EXPECT_EQ(items.Text(PlaceOf(item::ExtensionNumbers, 0)), "101");
    EXPECT_EQ(items.Text(PlaceOf(item::ExtensionNumbers, 23)), "124");
    EXPECT_EQ(items.Number(PlaceOf(item::DssFeatureKeys, 31, field::Mode)), TextKeyType);

    std::set<std::string> accessCodes;
    for (int extension = 0; extension < 24; ++extension)
        accessCodes.insert(items.Text(PlaceOf(item::VoiceMessageAccessCodes, extension)));
    EXPECT_THAT(accessCodes, testing::AllOf(testing::SizeIs(24), testing::Each(testing::SizeIs(4))));
}

} // namespace
} // namespace qvhr
