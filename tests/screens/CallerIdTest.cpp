#include "screens/feature/CViewCIDCallLog.h"
#include "screens/feature/CViewCIDForSLT.h"
#include "screens/feature/CViewCIDMain.h"
#include "tests/screens/support/ScreenFixture.h"

#include <QComboBox>

namespace qvhr::test {
namespace {

using CallerIdMainTest = ScreenFixture;
using CallerIdSltTest = ScreenFixture;
using CallLogTest = ScreenFixture;

TEST_F(CallerIdMainTest, EachCellProgramsItsOwnSetting)
{
    Connect({.model = 3});
    ExpectEdits<CViewCIDMain>({
        {Toggling({100, 2, 0}), {"900C3/1/"}},
        {Picking({100, 1, 1}, 1), {"910C2/1/"}},
        {Typing({101, 4, 0}, "12*34567"), {"901S5/123456/"}},
        {Picking({101, 1, 1}, 9), {"902S2/9,/"}},
        {Typing({101, 1, 2}, "1P2*#5"), {"902S2/9,12*#/"}},
        {Pasting({101, 1, 2}, {101, 2, 2}), {"902S3/0,12*#/"}},
        {Picking({103, 0, 0}, 2), {"903S/2,/"}},
        {Typing({103, 0, 1}, "0#"), {"903S/2,0#/"}},
        {Picking({102, 0, 0}, 1), {"906S/1/"}},
        {Toggling({102, 1, 0}), {"907S/1/"}},
        {Toggling({102, 2, 0}), {"905S/1/"}},
    });
}

TEST_F(CallerIdMainTest, Model1HasSettingsOfItsOwn)
{
    Connect({.model = 1});
    ExpectEdits<CViewCIDMain>({
        {Toggling({100, 0, 1}), {"913C1/1/"}},
        {Picking({102, 2, 0}, 5), {"908S/5/"}},
        {Picking({102, 3, 0}, 2), {"914S/2/"}},
        {Toggling({102, 4, 0}), {"915S/1/"}},
    });
}

TEST_F(CallerIdMainTest, OnlyTheValuesThatAreShownAreNormalised)
{
    const std::map<ModelCode, Commands> expected{
        {1, {"900C1/0/", "913C1/0/", "902S1/3,7/", "903S/3,/", "915S/0/"}},
        {12, {"900C1/0/", "902S1/3,7/", "903S/3,/", "905S/0/"}},
        {14, {"900C1/0/", "902S1/0,7/", "903S/0,/"}},
    };
    for (const auto& [model, commands] : expected) {
        Connect({.model = model});
        Pbx().Program(
            {"900C1/2/", "900C4/2/", "910C1/5/", "913C1/2/", "902S1/10,7/", "903S/10,/", "905S/2/", "915S/2/"});
        EXPECT_THAT(Apply(Open<CViewCIDMain>()), testing::UnorderedElementsAreArray(commands)) << "model " << model;
    }
}

TEST_F(CallerIdMainTest, AJumpReachesItsCell)
{
    StartOffline({.model = 3});
    auto& screen = Open<CViewCIDMain>();
    const std::vector<std::tuple<int, Cell, QString>> jumps{
        {102, {100, 0, 1}, "[910]"}, {104, {101, 0, 0}, "[901]"}, {112, {101, 0, 1}, "[902]"},
        {113, {101, 0, 2}, "[902]"}, {114, {103, 0, 0}, "[903]"}, {116, {102, 2, 0}, "[905]"},
    };
    for (const auto& [key, cell, program] : jumps) {
        screen.OnReactivate(key);
        EXPECT_EQ(FocusedCell(screen), cell);
        EXPECT_EQ(Hint(screen).left(program.size()), program);
    }
}

TEST_F(CallerIdMainTest, ReportsUnderItsOwnCodes)
{
    ExpectMessage("01217F01");
    CopyAndPaste(Open<CViewCIDMain>(), {101, 0, 0}, {101, 1, 2});
    ExpectStepCodes<CViewCIDMain>(0x7F02, 0x7F03, Toggling({100, 0, 0}));
}

TEST_F(CallerIdMainTest, OpensUnchangedEverywhere)
{
    ExpectOpensUnchangedEverywhere<CViewCIDMain>();
}

TEST_F(CallerIdMainTest, Gallery)
{
    ExpectPicture<CViewCIDMain>("CViewCIDMain");
    ExpectPicture<CViewCIDMain>("CViewCIDMain-model1", {.model = 1});
    ExpectPicture<CViewCIDMain>("CViewCIDMain-model14", {.model = 14});
}

TEST_F(CallerIdSltTest, EachControlProgramsItsOwnSetting)
{
    ExpectEdits<CViewCIDForSLT>({
        {Picking(1127, 2), {"142S/2/"}},
        {Picking(1129, 10), {"143S/10/"}},
        {Picking(1132, 3), {"150S/3/"}},
        {Clicking(1133), {"151S/1/"}},
        {Toggling({100, 7, 0}), {"628E08/1/"}},
        {Picking({100, 0, 1}, 15), {"627E01/15/"}},
        {Picking({100, 3, 2}, 2), {"629E04/2/"}},
    });
}

TEST_F(CallerIdSltTest, AnUnknownRatioShowsTheModelsOwnAndIsNoChange)
{
    for (const auto& [model, shown] : std::map<ModelCode, int>{{3, 1}, {4, 0}, {8, 2}}) {
        Connect({.model = model});
        Pbx().Program({"142S/5/"});
        auto& screen = Open<CViewCIDForSLT>();
        EXPECT_EQ(Control<QComboBox>(screen, 1127).currentIndex(), shown);
        EXPECT_EQ(Apply(screen), Commands{});
    }
}

TEST_F(CallerIdSltTest, Model22LeavesAllButFourPortsAlone)
{
    Connect({.model = 22});
    Pbx().Program({"628E04/2/", "628E05/2/", "627E01/16/"});
    EXPECT_EQ(Apply(Open<CViewCIDForSLT>()), Commands{"628E04/0/"});
}

TEST_F(CallerIdSltTest, ReportsUnderItsOwnCodes)
{
    ExpectMessage("01217E01");
    CopyAndPaste(Open<CViewCIDForSLT>(), {100, 0, 1}, {100, 1, 2});
    ExpectStepCodes<CViewCIDForSLT>(0x7E02, 0x7E03, Picking(1129, 1));
}

TEST_F(CallerIdSltTest, OpensUnchangedEverywhere)
{
    ExpectOpensUnchangedEverywhere<CViewCIDForSLT>();
}

TEST_F(CallerIdSltTest, Gallery)
{
    ExpectPicture<CViewCIDForSLT>("CViewCIDForSLT");
    ExpectPicture<CViewCIDForSLT>("CViewCIDForSLT-model22", {.model = 22});
}

TEST_F(CallLogTest, EachControlProgramsItsOwnSetting)
{
    ExpectEdits<CViewCIDCallLog>({
        {Picking(1135, 1), {"SN737S/1/"}},
        {Picking({100, 7, 0}, 1), {"904E08/1/"}},
        {Toggling({100, 0, 1}), {"909E01/1/"}},
        {Picking({100, 1, 2}, 1), {"SN737E02/1/"}},
        {Picking({100, 4, 3}, 3), {"SN738E05/3/"}},
    });
}

TEST_F(CallLogTest, TheLastFourExtensionsOfTheLargerPbxHaveOnlyTheLastSetting)
{
    for (const ModelCode model : {3, 22}) {
        StartOffline({.model = model, .pbxType = PbxType::Larger});
        auto& screen = Open<CViewCIDCallLog>();
        for (int column = 0; column < 4; ++column) {
            EXPECT_TRUE(IsAvailable(screen, {100, 3, column}));
            EXPECT_EQ(IsAvailable(screen, {100, 4, column}), model == 22 || column == 3);
        }
    }
}

TEST_F(CallLogTest, ReportsUnderItsOwnCodes)
{
    ExpectMessage("01217D01");
    CopyAndPaste(Open<CViewCIDCallLog>(), {100, 0, 0}, {100, 1, 2});
    ExpectStepCodes<CViewCIDCallLog>(0x7D02, 0x7D03, Picking(1135, 1));
}

TEST_F(CallLogTest, OpensUnchangedEverywhere)
{
    ExpectOpensUnchangedEverywhere<CViewCIDCallLog>();
}

TEST_F(CallLogTest, Gallery)
{
    ExpectPicture<CViewCIDCallLog>("CViewCIDCallLog");
    ExpectPicture<CViewCIDCallLog>("CViewCIDCallLog-type2", {.pbxType = PbxType::Larger});
}

} // namespace
} // namespace qvhr::test
