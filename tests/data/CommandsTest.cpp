#include "data/DefaultData.h"
#include "data/Items.h"
#include "data/ReadJob.h"
#include "data/SetCommands.h"
#include "data/WriteJob.h"

#include <gmock/gmock.h>

#include <variant>

namespace qvhr {
namespace {

using testing::ElementsAre;

struct Value {
    int record;
    int field;
    std::variant<int, std::string> value;
};

// An item of zeros but for the given values.
ItemBytes Make(ItemId id, const std::vector<Value>& values)
{
    ItemSet items{id};
    for (const auto& [record, field, value] : values) {
        if (const int* number = std::get_if<int>(&value))
            items.SetNumber(PlaceOf(id, record, field), *number);
        else
            items.SetText(PlaceOf(id, record, field), std::get<std::string>(value));
    }
    return items.Bytes(id);
}

// The commands with a blank between them.
std::string Written(ItemId id, const ItemBytes& value, const ItemBytes* old, int model = 0)
{
    const auto commands = MakeSetCommands(id, value, old, model);
    if (!commands)
        return "rejected";
    QByteArray text;
    for (const std::string& command : *commands)
        text += QByteArray::fromStdString(command);
    return text.replace('\r', ' ').trimmed().toStdString();
}

// Empty when a line was refused.
ItemBytes Parsed(ItemId id, const std::string& lines, int model = 0)
{
    ReadJob job = ReadJob::ForItems({id}, model);
    for (const QByteArray& line : QByteArray::fromStdString(lines).replace("/ ", "/\r").split('\r')) {
        if (!job.ParseReplyLine(line.toStdString()))
            return {};
    }
    return *job.Received().GetItemData(id);
}

struct Case {
    ItemId id;
    std::vector<Value> values;
    std::string lines;
};

// Each is both what a change from zeros sends and what, as a reply, gives the same bytes.
const Case BothWays[] = {
    {item::DateTime, {{0, 0, "2612266"}, {0, 1, "04301"}}, "000S/2612266,04301/"},
    {item::SpeedDialNumbers,
     {{5, 0, std::string(32, '7')}, {6, 0, "1"}},
     "001S05/" + std::string(32, '7') + "/ 001S06/1/"},
    {item::DssConsolePort, {{1, 0, 4}}, "003D2/04/"},
    {item::TimeServiceSchedule, {{0, 0, "09000"}, {0, 2, "12001"}, {0, 3, "01001"}}, "007S0/09000,^,12001,01001/"},
    {item::ExtensionNumbers, {{0, 1, 2}, {0, 0, "1000"}, {1, 0, "11"}}, "009S00/2/ 009S01/1000/ 009S02/11/"},
    {item::SecondNumberingPlan, {{0, 0, "0123456789"}}, "012S0/0123456789/"},
    {item::GroupHunting, {{0, 0, 1}, {2, 0, 1}, {6, 0, 1}, {7, 0, 1}}, "100S/1010_0011/"},
    {item::VoiceMailPorts, {{1, field::PortIndex, 4}, {1, 0, 1}}, "102E04/1/"},
    {item::DtmfReceiverCheck, {{5, 0, 1}}, "107S/000001/"},
    {item::AccountCodes, {{48, 0, "1234"}, {49, 0, "5678"}}, "310S49/1234/ 310S50/5678/"},
    {item::ArsLineGroup, {{3, 0, 12}}, "364S04/12/"},
    {item::CoHostAccessCodes, {{0, 0, "81"}, {0, 1, "9"}}, "403C1/81,9/"},
    {item::CoOutgoingDay, {{1, 0, 1}, {1, 23, 1}}, "405C2/1000_0000,0000_0000,0000_0001/"},
    {item::CoRingDelayDay, {{7, 1, 2}, {7, 12, 3}}, "411C8/0200_0000,0000_3000,0000_0000/"},
    {item::CoModeDay, {{0, 0, 1}, {0, 1, 3}, {1, 0, 2}, {1, 1, 3}, {2, 0, 4}}, "414C1/1,03/ 414C2/2,3/ 414C3/4/"},
    {item::AttendantMenu, {{0, 0, 2}, {0, 1, 8}, {9, 0, 3}, {9, 2, 1}}, "501S0/2,08/ 501S9/3,00,1/"},
    {item::UcdBusyMode, {{0, 0, 3}, {0, 1, 5}}, "523S/3,5/"},
    {item::AttendantSubMenus + 1,
     {{0, 0, 3}, {SubMenuRecord(0, 5), 0, 2}, {SubMenuRecord(0, 5), 1, 4}, {5, 0, 1}, {5, 1, 7}},
     "541S0/3,00,0/ 541S05/2,04/ 541S5/1,07/"},
    {item::ExtensionGroup, {{6, 0, 2}}, "600E07/2/"},
    {item::ExtensionNames,
     {{0, 0, "A,B/C \xC4xyz"}},
     "604E01/A\x1C"
     "B\x1F"
     "C \xD1xyz/"},
    {item::DoorRingDay, {{3, 4, 1}}, "700P4/0000_1000,0000_0000,0000_0000/"},
    {item::SmdrPage, {{0, 0, 4}}, "801S/04,00/"},
    {item::CallerIdModification, {{0, 0, 3}, {1, 1, "*31#"}}, "902S1/3,/ 902S2/0,*31#/"},
    {item::Hidden950, {{0, 0, 7}}, "950S/007/"},
    {item::Hidden978, {{0, 0, 'A'}}, "978S/A/"},
    {item::AdditionalInformation, {{3, 0, 5}}, "992S3/0000000000000101/"},
    {item::CoKeys,
     {{0, 0, 1}, {0, 1, 2}, {1, 0, 16}, {1, 1, 2}, {12, 0, 4}, {33, 0, 3}, {33, 2, "AB"}},
     "P01BC01/01,2/ P01BC02/16,02/ P02BC01/04/ P03BC10/03,AB/"},
    {item::FeatureKeys, {{287, 0, 3}, {287, 2, "9"}}, "P24BF12/9/"},
    {item::MessageKeys, {{23, 0, 5}}, "P24BM01/05/"},
    {item::DssKeys, {{63, 0, 6}, {63, 1, 1}}, "D02BD32/06,01/"},
    {item::StationLock, {{0, 0, 1}, {0, 1, "1234"}, {1, 0, 1}}, "SN70E01/1,1234/ SN70E02/1/"},
    {item::CallForwarding, {{0, 0, 4}, {1, 0, 3}, {1, 1, "55"}, {2, 0, 1}}, "SN71E01/4/ SN71E02/3,55/ SN71E03/1,/"},
    {item::VoiceMailForwarding, {{0, 0, 2}}, "SN719E01/2/"},
    {item::CallLogCommonArea, {{0, 0, 1}}, "SN737S/1/"},
    {item::HotLine, {{0, 1, "110"}, {1, 0, 1}}, "SN74E01/0,110/ SN74E02/1/"},
    {item::TimedReminder, {{0, 0, 2}, {0, 1, "07300"}, {1, 0, 1}}, "SN76E01/2,07300/ SN76E02/1,/"},
    {item::LcsPassword, {{0, 0, 1}, {0, 1, "12#"}, {1, 0, 1}}, "SN77*E01/1,12#/ SN77*E02/1,/"},
    {item::PreferredOutgoingLine, {{0, 0, 2}, {0, 1, 3}}, "PP1E01/2,3/"},
    {item::OutsideLineRinging, {{4, 0, 1}, {4, 2, 1}}, "PP3E05/1,3/"},
};

TEST(Commands, RecordsAreWrittenAndReadBackAlike)
{
    for (const Case& c : BothWays) {
        const ItemBytes zeros = Make(c.id, {});
        const ItemBytes value = Make(c.id, c.values);
        EXPECT_EQ(Written(c.id, value, &zeros), c.lines);
        EXPECT_EQ(Parsed(c.id, c.lines), value) << c.lines;
        EXPECT_EQ(Written(c.id, value, &value), c.id == item::DateTime ? c.lines : "");
    }
}

TEST(Commands, EmptiedRecordsAreWrittenAndReadBackAlike)
{
    const Case cases[] = {
        {item::AccountCodes, {{0, 0, "1234"}}, "310S01//"},
        {item::ArsLineGroup, {{0, 0, 5}}, "364S01/*/"},
        {item::CoHostAccessCodes, {{0, 0, "9"}}, "403C1//"},
        {item::VoiceMessageAccessCodes, {{0, 0, "1234"}}, "625E01//"},
        {item::Hidden979, {{0, 0, 'A'}}, "979S//"},
        {item::OutsideLineRinging, {{4, 0, 1}}, "PP3E05//"},
        {item::VoiceMailAptPort, {{0, 0, 2}}, "130S/0/"},
    };
    for (const Case& c : cases) {
        const ItemBytes old = Make(c.id, c.values);
        EXPECT_EQ(Written(c.id, Make(c.id, {}), &old), c.lines);
        EXPECT_EQ(Parsed(c.id, c.lines), Make(c.id, {})) << c.lines;
    }
}

TEST(SetCommands, IrregularItems)
{
    const Case cases[] = {
        {item::TimeServiceMode, {{0, 0, 1}}, "006S/1/ SN78S/0/"},
        {item::CurrentTimeService, {{0, 0, 2}}, "SN78S/2/"},
        {item::SecondVoiceMailAptPort, {{0, 0, 2}}, "131S/0/ 131S/2/"},
        {item::InitialiseVoiceCard, {}, "808S//"},
        {item::CountryCode, {}, "995S/0/"},
        {item::FirmwareDetail, {{0, 0, "text"}}, ""},
        {item::SystemDataClear, {{0, 1, 1}, {0, 3, 1}, {0, 6, 1}}, "999S// 999E// 999X//"},
        {item::SystemDataClear, {{0, 0, 1}, {0, 3, 1}}, "999A//"},
        {item::CoKeys, {{0, 0, 19}}, ""},
        {item::AttendantSubMenus, {{SubMenuRecord(1, 1), 0, 1}}, ""},
    };
    for (const Case& c : cases) {
        const ItemBytes zeros = Make(c.id, {});
        EXPECT_EQ(Written(c.id, Make(c.id, c.values), &zeros), c.lines);
    }
}

TEST(SetCommands, AChangeThatTheCommandDoesNotShowIsSentOnlyWhereItsFieldCounts)
{
    // The old value lacks the last of the case's values.
    const Case cases[] = {
        {item::CoModeDay, {{0, 0, 4}, {0, 1, 3}}, "414C1/4/"},
        {item::CoHostAccessCodes, {{0, 0, "1"}, {0, 2, "3"}}, "403C1/1/"},
        {item::StationLock, {{0, 0, 1}, {0, 1, "12"}}, "SN70E01/1/"},
        {item::StationLock, {{0, 1, "12"}}, ""},
        {item::CallForwarding, {{0, 0, 4}, {0, 1, "55"}}, ""},
        {item::AttendantMenu, {{0, 0, 1}, {0, 2, 1}}, ""},
        {item::CoKeys, {{0, 0, 4}, {0, 1, 9}}, ""},
        {item::FeatureKeys, {{0, 0, 3}}, ""},
        {item::DssFeatureKeys, {{0, 0, 3}}, "D01BF01//"},
        {item::VoiceMailPorts, {{0, field::PortIndex, 3}}, ""},
    };
    for (const Case& c : cases) {
        const ItemBytes old = Make(c.id, {c.values.begin(), c.values.end() - 1});
        EXPECT_EQ(Written(c.id, Make(c.id, c.values), &old), c.lines);
    }
}

TEST(SetCommands, ClearAnAttendantEntryOnlyWhenItIsKnownToBeInUse)
{
    const ItemId id = item::AttendantSubMenus;
    const ItemBytes old = Make(id, {{2, 0, MenuMode}, {SubMenuRecord(2, 7), 0, 1}});
    const ItemBytes cleared = Make(id, {{2, 0, MenuMode}});
    EXPECT_EQ(Written(id, cleared, &old), "540S27/0/");
    EXPECT_THAT(Written(id, cleared, nullptr), testing::HasSubstr("540S2/3,00,0/ 540S3/0/"));
}

TEST(SetCommands, RejectWhatNoCommandCanCarry)
{
    const Case cases[] = {
        {item::SpeedDialNumbers, {{0, 0, "1/\r999A//"}}, "slash"},
        {item::SpeedDialNumbers, {{99, 0, "1,2"}}, "comma"},
        {item::FeatureKeys, {{0, 2, "1\n"}}, "control byte"},
        {item::Hidden978, {{0, 0, '/'}}, "character"},
        {item::CoRingDelayDay, {{0, 0, 4}}, "delay"},
        {item::AttendantMenu, {{9, 0, 4}}, "menu mode"},
        {item::AttendantSubMenus, {{0, 0, 3}, {SubMenuRecord(0, 9), 0, 3}}, "fourth level"},
        {item::CallForwarding, {{0, 0, 5}}, "forwarding mode"},
        {item::AdditionalInformation, {{0, 0, 0x10000}}, "seventeenth flag"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Written(c.id, Make(c.id, c.values), nullptr), "rejected") << c.lines;
}

TEST(Commands, OnlyNamesGoThroughTheModelsCharacterTable)
{
    const ItemBytes name = Make(item::SpeedDialNames, {{0, 0, "\xC4"}});
    const ItemBytes zeros = Make(item::SpeedDialNames, {});
    EXPECT_EQ(Written(item::SpeedDialNames, name, &zeros, 2), "011S00/\x97/");
    EXPECT_EQ(Parsed(item::SpeedDialNames, "011S00/\x90/", 21), name);
    EXPECT_EQ(Parsed(item::SmsCentreNumber, "145S/\x90/", 21), Make(item::SmsCentreNumber, {{0, 0, "\x90"}}));
}

TEST(ReplyParser, KeepsOddValuesInsideTheirFields)
{
    const Case cases[] = {
        {item::ExtensionNames, {{0, 0, "0123456789"}, {1, 0, "B"}}, "604E02/B   / 604E01/0123456789ABC/"},
        {item::SpeedDialNumbers, {{6, 0, "2"}}, "001S05/1/ 001S06/2/ 001S05//"},
        {item::CoHostAccessCodes, {{0, 0, "1"}}, "403C1/1,,3/"},
        {item::TimeServiceSchedule, {{6, 3, "01001"}}, "007S6/0900,090000,^,01001/"},
        {item::OutsideLineRinging, {{0, 7, 1}}, "PP3E01/0,9,8/"},
        {item::AttendantSubMenus, {{1, 0, 1}, {1, 1, 2}}, "540S1/3,00,1/ 540S19/1,01/ 540S1/1,02/"},
        {item::CoKeys, {{0, 0, 2}, {0, 1, 5}}, "P01BC01/03,a long text/ P01BC01/02,05/"},
        {item::HoldMode, {{0, 0, 2}}, "104S/2/trailing"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Parsed(c.id, c.lines), Make(c.id, c.values)) << c.lines;
}

TEST(ReplyParser, ARefusedLineChangesNothing)
{
    ReadJob job = ReadJob::ForWholeSystem(0);
    for (const char* line : {"",
                             "/",
                             "124S/1/",
                             "921S/abc/",
                             "PPW4S/1/",
                             "104S//",
                             "104S/-1/",
                             "104S/x/",
                             "600E00/1/",
                             "600E25/1/",
                             "600E/1/",
                             "600E99999999999/1/",
                             "001S100/1/",
                             "009S25/1/",
                             "102E05/1/",
                             "310S01/123/",
                             "007S0/^,^,^/",
                             "414C1/1/",
                             "501S0/3,01/",
                             "540S100/1,1/",
                             "P00BC13/04/",
                             "P01BC13/04/",
                             "P25BC01/04/",
                             "P01BM02/05/",
                             "D03BF01/1/",
                             "SN75E01/1/",
                             "405C1/1111_1111,1111_1111/",
                             "411C1/0004_0000,0000_0000,0000_0000/",
                             "104S/99999999999/"})
        EXPECT_FALSE(job.ParseReplyLine(line)) << line;

    // These are no part of a whole system, but no mistake either.
    EXPECT_TRUE(job.ParseReplyLine("000S/2612266,04301/"));
    EXPECT_TRUE(job.ParseReplyLine("995S/1/"));
    EXPECT_EQ(job.Received().GetCount(), 0U);

    EXPECT_FALSE(ReadJob::ForItems({item::Operator}, 0).ParseReplyLine("104S/1/"));
}

TEST(CommandBlocks, AreFilledToTheLimitAndNoFurther)
{
    const auto sizes = [](std::size_t second) {
        std::vector<std::size_t> counts;
        for (const CommandList& block : CutIntoBlocks({std::string(100, 'a'), std::string(second, 'b'), "c"}))
            counts.push_back(block.size());
        return counts;
    };
    EXPECT_THAT(sizes(27), ElementsAre(2, 1));
    EXPECT_THAT(sizes(28), ElementsAre(1, 2));
}

TEST(WriteJob, SendsTheDedicatedListsFirstAndMarksTheirBlocks)
{
    ItemSet items{item::ExtensionGroup, item::CoOutgoingDay, item::DisaCodeLength, item::SystemDataClear};
    items.SetNumber(PlaceOf(item::SystemDataClear, 0, field::ClearAll), 1);

    const auto job = WriteJob::ForItems(items, {}, 0);
    std::vector<std::string> blocks;
    for (const WriteBlock& block : job.value().Blocks())
        blocks.push_back(block.commands.front().substr(0, 4) + std::to_string(static_cast<int>(block.position)));
    EXPECT_THAT(blocks, ElementsAre("999A0", "530S0", "405C1", "405C2", "405C3", "600E0", "600E0"));
}

TEST(WriteJob, AWholeSystemComesBackButForWhatIsNeverSent)
{
    CDataItemMap image = MakeDefaultImage(0);
    image.SetItemData(item::SystemDataClear, Make(item::SystemDataClear, {{0, field::ClearAll, 1}}));
    const auto job = WriteJob::ForWholeSystem(image, 0);

    ReadJob read = ReadJob::ForItems(image.Items().Ids(), 0);
    for (const CommandList& list : job.value().Lists()) {
        for (const std::string& command : list)
            EXPECT_TRUE(read.ParseReplyLine(command)) << command;
    }
    std::vector<ItemId> missing;
    for (const ItemId id : image.Items().Ids()) {
        if (const ItemBytes* bytes = read.Received().GetItemData(id); !bytes || *bytes != *image.GetItemData(id))
            missing.push_back(id);
    }
    EXPECT_THAT(missing,
                ElementsAre(item::DateTime, item::FirmwareDetail, item::CurrentTimeService, item::SystemDataClear));
}

} // namespace
} // namespace qvhr
