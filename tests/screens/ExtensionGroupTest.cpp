#include "data/Items.h"
#include "screens/extension/CViewExtGroup.h"
#include "tests/screens/support/NoticeListener.h"
#include "tests/screens/support/ScreenFixture.h"

namespace qvhr::test {
namespace {

using ExtensionGroupTest = ScreenFixture;

TEST_F(ExtensionGroupTest, EachColumnSendsItsOwnProgram)
{
    ExpectEdits<CViewExtGroup>({
        {Picking({101, 6, 0}, 2), {"600E07/3/"}},
        {Toggling({103, 1, 0}), {"100S/0100_0000/"}},
        {Picking({103, 1, 1}, 1), {"101S/0100_0000/"}},
        {Toggling({103, 7, 2}), {"127S/1111_1110/"}},
    });
}

TEST_F(ExtensionGroupTest, TheHuntingTypeFollowsItsCheckAtOnceAndIsCopiedWithIt)
{
    StartOffline();
    auto& screen = Open<CViewExtGroup>();
    EXPECT_FALSE(IsAvailable(screen, {103, 0, 1}));
    Toggle(screen, {103, 0, 0});
    Pick(screen, {103, 0, 1}, 1);
    CopyAndPaste(screen, {103, 0, 0}, {103, 4, 0});
    EXPECT_TRUE(IsAvailable(screen, {103, 4, 1}));
    EXPECT_EQ(CellText(screen, {103, 4, 1}), "Setting 1");
}

TEST_F(ExtensionGroupTest, AnUnknownGroupIsShownAndKept)
{
    Connect();
    Pbx().Program({"600E01/9/"});
    auto& screen = Open<CViewExtGroup>();
    EXPECT_EQ(CellText(screen, {101, 0, 0}), "9");
    Pick(screen, {101, 1, 0}, 1);
    EXPECT_EQ(Apply(screen), Commands{"600E02/2/"});
}

TEST_F(ExtensionGroupTest, AVoiceMailPortBringsItsGroupWithoutCostingTheEdits)
{
    auto& screen = Open<CViewExtGroup>();
    Pick(screen, {101, 0, 0}, 1);
    screen.OnDataItemChanged(
        {item::VoiceMailAptPort, {{PlaceOf(item::ExtensionGroup, 6), 7}, {PlaceOf(item::GroupHunting, 6), 1}}});
    EXPECT_EQ(CellText(screen, {101, 6, 0}), "7");
    EXPECT_TRUE(IsAvailable(screen, {103, 6, 1}));
    EXPECT_EQ(CellText(screen, {101, 0, 0}), "2");
}

TEST_F(ExtensionGroupTest, OnlyNewGroupsAreAnnounced)
{
    auto& screen = Open<CViewExtGroup>();
    NoticeListener listener(GetConsole(), {item::ExtensionGroup});
    Toggle(screen, {103, 0, 0});
    Apply(screen);
    EXPECT_THAT(listener.TakeHeard(), testing::IsEmpty());
    Pick(screen, {101, 0, 0}, 1);
    Apply(screen);
    EXPECT_THAT(listener.TakeHeard(), testing::ElementsAre(item::ExtensionGroup));
}

TEST_F(ExtensionGroupTest, FailuresCarryTheScreensCodes)
{
    ExpectStepCodes<CViewExtGroup>(0x8C02, 0x8C03, Toggling({103, 0, 0}));
    StartOffline();
    ExpectMessage("01208C01");
    CopyAndPaste(Open<CViewExtGroup>(), {101, 0, 0}, {103, 1, 2});
}

TEST_F(ExtensionGroupTest, OpensUnchangedEverywhere)
{
    ExpectOpensUnchangedEverywhere<CViewExtGroup>();
}

TEST_F(ExtensionGroupTest, Gallery)
{
    ExpectPicture<CViewExtGroup>("CViewExtGroup");
    ExpectPicture<CViewExtGroup>("CViewExtGroup-Model1", {.model = 1});
}

} // namespace
} // namespace qvhr::test
