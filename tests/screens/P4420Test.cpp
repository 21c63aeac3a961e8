#include "screens/system/CViewSysP4420.h"
#include "tests/screens/support/ScreenFixture.h"

namespace qvhr::test {
namespace {

using P4420Test = ScreenFixture;

auto Dialling(int entry, const QString& text)
{
    return Typing(Cell{100, entry - 1}, text);
}

TEST_F(P4420Test, ADialStringIsNormalisedOrRefused)
{
    ExpectEdits<CViewSysP4420>({
        {Dialling(1, "9p1fa]2]"), {"013S0/9P1F[2]/"}},
        {Dialling(9, "1234567890123456789012345"), {"013S8/123456789012345678901234/"}},
        {Dialling(2, "-1"), {}, "01209B01"},
        {Dialling(2, "1[2"), {}, "01209B02"},
    });
}

TEST_F(P4420Test, OkAndCancelLeadToTheFirstBadEntry)
{
    auto& screen = Open<CViewSysP4420>();
    Dialling(4, "1[2")(screen);
    Dialling(7, "-1")(screen);
    ExpectMessage("01209B04");
    Click(screen, OkButton);
    EXPECT_EQ(FocusedCell(screen), (Cell{100, 3}));

    Dialling(4, "12")(screen);
    AnswerMessage(DialogResult::Yes);
    ExpectMessage("01209B05");
    Click(screen, CancelButton);
    EXPECT_EQ(FocusedCell(screen), (Cell{100, 6}));
}

TEST_F(P4420Test, ALostLineIsReportedWithItsStep)
{
    ExpectStepCodes<CViewSysP4420>(0x9B08, 0x9B09, Dialling(1, "1"));
}

TEST_F(P4420Test, OpensUnchangedEverywhere)
{
    ExpectOpensUnchangedEverywhere<CViewSysP4420>();
}

TEST_F(P4420Test, Gallery)
{
    ExpectPicture<CViewSysP4420>("CViewSysP4420");
}

} // namespace
} // namespace qvhr::test
