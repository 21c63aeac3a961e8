#include "data/Items.h"
#include "screens/extension/CDlgExtMain.h"
#include "screens/extension/CViewExtMain.h"
#include "screens/extension/ExtensionMainSettings.h"
#include "tests/screens/support/ScreenFixture.h"

namespace qvhr::test {
namespace {

using ExtensionMainTest = ScreenFixture;
using testing::UnorderedElementsAre;

TEST_F(ExtensionMainTest, EachColumnSendsItsOwnProgram)
{
    Connect({.model = 8});
    Pbx().Program({"605E09/9/", "606E24/2/"});
    ExpectEdits<CViewExtMain>({
        {Picking({101, 0, 0}, 3), {"605E01/3/"}},
        {Toggling({101, 1, 1}), {"606E02/1/"}},
        {Toggling({101, 2, 2}), {"607E03/1/"}},
        {Toggling({101, 3, 3}), {"608E04/1/"}},
        {Toggling({101, 4, 4}), {"609E05/1/"}},
        {Toggling({101, 5, 5}), {"610E06/1/"}},
        {Toggling({102, 6, 0}), {"611E07/1/"}},
        {Toggling({102, 7, 1}), {"612E08/1/"}},
        {Toggling({102, 0, 2}), {"613E01/1/"}},
        {Toggling({102, 0, 3}), {"614E01/1/"}},
        {Picking({102, 0, 4}, 8), {"615E01/11/"}},
        {Toggling({103, 0, 0}), {"618E01/1/"}},
        {Toggling({103, 0, 1}), {"619E01/1/"}},
        {Picking({103, 0, 2}, 1), {"620E01/1/"}},
        {Toggling({103, 0, 3}), {"963E01/1/"}},
        {Toggling({103, 0, 4}), {"626E01/1/"}},
    });
    Connect({.model = 1});
    ExpectEdits<CViewExtMain>({{Picking({102, 0, 3}, 1), {"617E01/1/"}}});
}

TEST_F(ExtensionMainTest, TheModelAndTheTypeDecideWhichExtensionsHaveASetting)
{
    // One digit for each setting: how many extensions have it.
    const std::pair<PbxVariant, std::string> cases[] = {
        {{0, PbxType::Base}, "88888888880088888"},    {{0, PbxType::Larger}, "84888484880048484"},
        {{1, PbxType::Larger}, "84888484004448484"},  {{14, PbxType::Base}, "88888888888008088"},
        {{22, PbxType::Larger}, "88888448840084888"}, {{23, PbxType::Larger}, "84888484884048484"},
    };
    for (const auto& [pbx, expected] : cases) {
        std::string counts;
        for (const ExtensionSetting& setting : ExtensionMainSettings(pbx))
            counts += std::to_string(setting.extensions);
        EXPECT_EQ(counts, expected) << "model " << pbx.model;
    }
}

TEST_F(ExtensionMainTest, OnlyWhatIsShownIsNormalised)
{
    Connect({.model = 23, .pbxType = PbxType::Larger});
    Pbx().Program({"606E01/2/", "614E01/2/", "615E02/05/", "605E03/7/", "606E05/2/", "617E01/5/"});
    auto& screen = Open<CViewExtMain>();
    EXPECT_FALSE(IsAvailable(screen, {101, 4, 1}));
    EXPECT_THAT(Apply(screen), UnorderedElementsAre("606E01/0/", "614E01/1/", "615E02/12/", "605E03/0/"));
}

TEST_F(ExtensionMainTest, AJumpTurnsToTheItemUnlessTheModelLacksIt)
{
    StartOffline();
    EXPECT_EQ(FocusedCell(Open<CViewExtMain>(115)), (Cell{103, 0, 2}));

    StartOffline({.model = 14});
    auto& screen = Open<CViewExtMain>(108);
    screen.OnReactivate(115);
    EXPECT_EQ(FocusedCell(screen), (Cell{102, 0, 1}));
    EXPECT_EQ(Hint(screen), "[612] Room Monitor");
    screen.OnReactivate(0);
    EXPECT_EQ(FocusedCell(screen), (Cell{101, 0, 0}));
}

TEST_F(ExtensionMainTest, TheDetailDialogEditsItsRowOnlyOnOk)
{
    Connect({.pbxType = PbxType::Larger});
    auto& screen = Open<CViewExtMain>();
    for (const int button : {2, 1}) {
        ExpectDialog<CDlgExtMain>([&](CDlgExtMain& dialog) {
            EXPECT_FALSE(IsOffered(dialog, 1101));
            Click(dialog, 1102);
            Pick(dialog, 1100, 2);
            Click(dialog, button);
        });
        OpenRow(screen, {101, 5});
        EXPECT_EQ(IsChecked(screen, {101, 5, 2}), button == 1);
        EXPECT_EQ(FocusedCell(screen), (Cell{101, 5, 0}));
    }
    EXPECT_EQ(Apply(screen), (Commands{"605E06/2/", "607E06/1/"}));
}

TEST_F(ExtensionMainTest, FailuresCarryTheScreensCodes)
{
    ExpectStepCodes<CViewExtMain>(0x8D02, 0x8D03, Toggling({101, 0, 1}));
    StartOffline();
    ExpectMessage("01208D01");
    CopyAndPaste(Open<CViewExtMain>(), {101, 0, 0}, {101, 1, 1});
}

TEST_F(ExtensionMainTest, TheScreenAsksForRoomForItsWidestPage)
{
    StartOffline();
    auto& screen = Open<CViewExtMain>();
    const QWidget& grid = Control(screen, 101);
    EXPECT_TRUE(screen.rect().contains(grid.mapTo(&screen, grid.rect().bottomRight())));
}

TEST_F(ExtensionMainTest, OpensUnchangedEverywhere)
{
    ExpectOpensUnchangedEverywhere<CViewExtMain>();
}

TEST_F(ExtensionMainTest, Gallery)
{
    ExpectPicture<CViewExtMain>("CViewExtMain");
    StartOffline({.model = 1, .pbxType = PbxType::Larger});
    ExpectPresentable(Open<CViewExtMain>(107), "CViewExtMain-model1");

    StartOffline({.model = 8});
    auto& screen = Open<CViewExtMain>(113);
    ExpectPresentable(screen, "CViewExtMain-model8");
    ExpectDialog<CDlgExtMain>([](CDlgExtMain& dialog) {
        ExpectPresentable(dialog, "CDlgExtMain");
        Click(dialog, 2);
    });
    OpenRow(screen, {103, 0});
}

} // namespace
} // namespace qvhr::test
