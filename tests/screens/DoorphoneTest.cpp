#include "screens/feature/CViewDoorOthers.h"
#include "screens/feature/CViewDoorRing.h"
#include "tests/screens/support/ScreenFixture.h"

namespace qvhr::test {
namespace {

using DoorRingTest = ScreenFixture;
using DoorOthersTest = ScreenFixture;

TEST_F(DoorRingTest, EachCellProgramsOneExtensionOfOneDoor)
{
    Connect();
    Pbx().Program({"705P2/0000_0000,1000_0000,0000_0001/"});
    ExpectEdits<CViewDoorRing>({
        {Toggling({101, 0, 0}), {"700P1/0111_1111,1111_1111,1111_1111/"}},
        {Toggling({101, 7, 4}), {"701P2/1111_1110,1111_1111,1111_1111/"}},
        {Toggling({101, 1, 2}), {"702P1/1011_1111,1111_1111,1111_1111/"}},
        {Toggling({102, 2, 3}), {"703P2/0010_0000,0000_0000,0000_0000/"}},
        {Toggling({102, 3, 1}), {"704P1/0001_0000,0000_0000,0000_0000/"}},
        {Toggling({102, 4, 5}), {"705P2/0000_1000,1000_0000,0000_0001/"}},
    });
}

TEST_F(DoorRingTest, AJumpTurnsToItsPage)
{
    auto& screen = Open<CViewDoorRing>(105);
    EXPECT_EQ(FocusedCell(screen), (Cell{102, 0, 1}));
    EXPECT_EQ(Hint(screen), "[704] Door Opener (Night)");
    EXPECT_EQ(CellText(screen, {102, -2, 3}), "Door opener 2");
    screen.OnReactivate(103);
    EXPECT_EQ(FocusedCell(screen), (Cell{101, 0, 2}));
}

TEST_F(DoorRingTest, ReportsUnderItsOwnCodes)
{
    ExpectMessage("01208901");
    CopyAndPaste(Open<CViewDoorRing>(), {101, 0, 0}, {101, 1, 1});
    ExpectStepCodes<CViewDoorRing>(0x8801, 0x8802, Toggling({101, 0, 0}));
}

TEST_F(DoorRingTest, OpensUnchangedEverywhere)
{
    ExpectOpensUnchangedEverywhere<CViewDoorRing>();
}

TEST_F(DoorRingTest, Gallery)
{
    ExpectPicture<CViewDoorRing>("CViewDoorRing");
}

TEST_F(DoorOthersTest, EachCellProgramsOneSettingOfOneDoor)
{
    ExpectEdits<CViewDoorOthers>({
        {Picking({106, 0, 0}, 3), {"706P1/3/"}},
        {Toggling({106, 1, 1}), {"707P2/1/"}},
        {Picking({106, 2, 0}, 1), {"708P1/1/"}},
        {Picking({106, 3, 1}, 7), {"709P2/7/"}},
        {Picking({106, 4, 0}, 2), {"710P1/2/"}},
        {Picking({106, 5, 1}, 1), {"711P2/1/"}},
        {Picking({106, 6, 0}, 7), {"712P1/7/"}},
    });
}

TEST_F(DoorOthersTest, OnlyTheFlagAndTheChimeOfTheShownDoorsAreNormalised)
{
    Connect();
    Pbx().Program({"706P1/5/", "707P1/2/", "707P4/2/", "711P1/3/", "711P3/3/"});
    EXPECT_EQ(Apply(Open<CViewDoorOthers>()), (Commands{"707P1/0/", "711P1/1/"}));
}

TEST_F(DoorOthersTest, ALostLineIsReportedWithItsStep)
{
    ExpectStepCodes<CViewDoorOthers>(0x8902, 0x8903, Toggling({106, 1, 0}));
}

TEST_F(DoorOthersTest, OpensUnchangedEverywhere)
{
    ExpectOpensUnchangedEverywhere<CViewDoorOthers>();
}

TEST_F(DoorOthersTest, Gallery)
{
    ExpectPicture<CViewDoorOthers>("CViewDoorOthers");
}

} // namespace
} // namespace qvhr::test
