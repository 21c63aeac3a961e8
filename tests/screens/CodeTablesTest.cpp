#include "screens/system/CodeTableScreen.h"
#include "tests/screens/support/ScreenFixture.h"

#include <QClipboard>

namespace qvhr::test {
namespace {

using CodeTablesTest = ScreenFixture;

TEST_F(CodeTablesTest, ACodeIsFilteredAndSentUnderItsNumber)
{
    ExpectEdits<CViewSysAccountCodes>({
        {Typing({102, 6}, "12*345"), {"310S27/1234/"}},
        {[](QWidget& screen) {
             CopyAndPaste(screen, {102, 6}, {104, 9});
         },
         {"310S50/1234/"}},
        {Typing({102, 6}, ""), {"310S27//"}},
    });
    ExpectEdits<CViewSysCarrier>({{Typing({101, 9}, "1p*#X23456789"), {"300S20/1*#x234567/"}}});
    ExpectEdits<CViewSysAutomatic>({{Typing({100, 0}, "0#123456789012"), {"311S01/01234567890/"}}});
}

TEST_F(CodeTablesTest, AShortAccountCodeIsRefusedAtItsCell)
{
    auto& screen = Open<CViewSysAccountCodes>();
    TypeInto(screen, {102, 6}, "123");
    TypeInto(screen, {100, 0}, "4711");
    EXPECT_EQ(screen.OnQueryUnchanged(), ScreenState::Invalid);
    EXPECT_EQ(FocusedCell(screen), (Cell{102, 6}));

    TypeInto(screen, {100, 1}, "4712");
    ExpectMessage("01209301");
    EXPECT_EQ(Apply(screen), Commands{});
    EXPECT_EQ(FocusedCell(screen), (Cell{102, 6}));
}

TEST_F(CodeTablesTest, PastedTextIsHeldToTheMask)
{
    auto& screen = Open<CViewSysAutomatic>();
    QTest::keyClick(screen.focusWidget(), Qt::Key_C, Qt::ControlModifier);
    QApplication::clipboard()->setText("109\t1\t11\t12/9x9A");
    QTest::keyClick(screen.focusWidget(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Apply(screen), Commands{"311S01/1299/"});
}

TEST_F(CodeTablesTest, ALostLineIsReportedWithItsStep)
{
    ExpectStepCodes<CViewSysAccountCodes>(0x9303, 0x9304, Typing({100, 0}, "4711"));
    ExpectStepCodes<CViewSysCarrier>(0x9502, 0x9503, Typing({100, 0}, "1"));
    ExpectStepCodes<CViewSysAutomatic>(0x9402, 0x9403, Typing({100, 0}, "1"));
}

TEST_F(CodeTablesTest, OpensUnchangedEverywhere)
{
    ExpectOpensUnchangedEverywhere<CViewSysAccountCodes>();
    ExpectOpensUnchangedEverywhere<CViewSysCarrier>();
    ExpectOpensUnchangedEverywhere<CViewSysAutomatic>();
}

TEST_F(CodeTablesTest, Gallery)
{
    ExpectPicture<CViewSysAccountCodes>("CViewSysAccountCodes");
    ExpectPicture<CViewSysCarrier>("CViewSysCarrier");
    ExpectPicture<CViewSysAutomatic>("CViewSysAutomatic");
}

} // namespace
} // namespace qvhr::test
