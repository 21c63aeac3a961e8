#include "screens/feature/CViewUCD.h"
#include "tests/screens/support/ScreenFixture.h"

#include <QAbstractSpinBox>
#include <QComboBox>

namespace qvhr::test {
namespace {

using UcdTest = ScreenFixture;

TEST_F(UcdTest, EachControlSendsItsOwnProgram)
{
    ExpectEdits<CViewUCD>({
        {Picking(1140, 7), {"520S/7/"}},
        {Picking(1082, 8), {"527S/8/"}},
        {Picking(1142, 3), {"523S/3,1/"}},
        {Picking(1083, 4), {"523S/3,5/"}},
        {Picking(1142, 2), {"523S/2/"}},
        {Picking(1144, 1), {"524S/1/"}},
        {Picking(1146, 3), {"522S/3/"}},
        {Picking(1148, 5), {"525S/5/"}},
        {Picking(1150, 4), {"526S/4/"}},
        {Typing(1055, "45"), {"521S/32,0/"}},
    });
}

TEST_F(UcdTest, ABusyModeWithoutAMessageForgetsTheOneThatWasPicked)
{
    auto& screen = Open<CViewUCD>();
    Pick(screen, 1142, 1);
    Pick(screen, 1083, 6);
    Pick(screen, 1142, 0);
    EXPECT_FALSE(Control(screen, 1083).isEnabled());
    EXPECT_EQ(Control<QComboBox>(screen, 1083).currentText(), "");
    EXPECT_EQ(screen.OnQueryUnchanged(), ScreenState::Unchanged);
}

TEST_F(UcdTest, EachUnitKeepsItsOwnInterval)
{
    Connect();
    Pbx().Program({"521S/12,0/"});
    auto& screen = Open<CViewUCD>();
    Click(screen, 1048);
    EXPECT_EQ(FocusedControl(screen), 1056);
    TypeInto(screen, 1056, "45");
    EXPECT_FALSE(Control(screen, 1055).isEnabled());
    EXPECT_EQ(Control<QAbstractSpinBox>(screen, 1055).text(), "12");
    EXPECT_EQ(Apply(screen), Commands{"521S/45,1/"});

    screen.OnReactivate(100);
    EXPECT_EQ(FocusedControl(screen), 1048);
    Click(screen, 1047);
    EXPECT_EQ(Apply(screen), Commands{"521S/12,0/"});
}

TEST_F(UcdTest, ALostLineIsReportedWithItsStep)
{
    ExpectStepCodes<CViewUCD>(0xA201, 0xA202, Picking(1140, 1));
}

TEST_F(UcdTest, OpensUnchangedEverywhere)
{
    ExpectOpensUnchangedEverywhere<CViewUCD>();
}

TEST_F(UcdTest, Gallery)
{
    ExpectPicture<CViewUCD>("CViewUCD");
}

} // namespace
} // namespace qvhr::test
