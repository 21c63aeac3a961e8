#include "screens/system/CViewSysSMDR.h"
#include "tests/screens/support/ScreenFixture.h"

namespace qvhr::test {
namespace {

using SmdrTest = ScreenFixture;

enum { PageLength = 1036, SkipPerforation = 1037, StopBit = 1049, Language = 1051, WordLength = 1105, Parity = 1107 };

auto Format(int wordLength, int parity, int stopBit)
{
    return [=](QWidget& screen) {
        Pick(screen, WordLength, wordLength);
        Pick(screen, Parity, parity);
        Pick(screen, StopBit, stopBit);
    };
}

auto Page(const QString& length, const QString& skipped)
{
    return [=](QWidget& screen) {
        Control(screen, PageLength).setFocus();
        TypeInto(screen, PageLength, length);
        Control(screen, SkipPerforation).setFocus();
        TypeInto(screen, SkipPerforation, skipped);
    };
}

TEST_F(SmdrTest, EachControlProgramsItsOwnField)
{
    Connect({.model = 8});
    ExpectEdits<CViewSysSMDR>({
        {Picking(1101, 1), {"800S/0,1,0,0,4/"}},
        {Picking(1103, 3), {"800S/0,1,0,0,7/"}},
        {Picking(1111, 2), {"802S/2,0/"}},
        {Picking(1113, 1), {"802S/2,1/"}},
        {Picking(1050, 1), {"805S/1/"}},
        {Picking(Language, 6), {"806S/08/"}},
        {Picking(Language, 8), {"806S/11/"}},
        {Picking(1082, 1), {"929S/1/"}},
        {[](QWidget& screen) { Click(screen, 1114); }, {"803S/1/"}},
        {[](QWidget& screen) { Click(screen, 1089); }, {"927S/1/"}},
    });
}

TEST_F(SmdrTest, ThePortAndThePageMustBePossible)
{
    ExpectEdits<CViewSysSMDR>({
        {Format(1, 2, 0), {}, "01209A07"},
        {Format(1, 1, 1), {}, "01209A07"},
        {Format(1, 1, 0), {"800S/1,0,1,0,4/"}},
        {Format(0, 2, 1), {"800S/2,0,0,1,4/"}},
        {Page("3", "0"), {}, "01209A08"},
        {Page("10", "7"), {}, "01209A09"},
        {Page("10", "6"), {"801S/10,06/"}},
        {Page("99", "97"), {"801S/99,95/"}},
    });
}

TEST_F(SmdrTest, OkAndCancelHaveTheirOwnCodesAndLeadToTheField)
{
    const std::tuple<std::function<void(QWidget&)>, QString, QString, int> cases[] = {
        {Format(1, 2, 1), "01209A01", "01209A04", WordLength},
        {Page("", "0"), "01209A02", "01209A05", PageLength},
        {Page("20", "17"), "01209A03", "01209A06", SkipPerforation},
    };
    for (const auto& [edit, okCode, cancelCode, control] : cases) {
        auto& screen = Open<CViewSysSMDR>();
        edit(screen);
        ExpectMessage(okCode);
        Click(screen, OkButton);
        EXPECT_EQ(FocusedControl(screen), control);
        AnswerMessage(DialogResult::Yes);
        ExpectMessage(cancelCode);
        Click(screen, CancelButton);
        EXPECT_FALSE(screen.IsClosing());
    }
}

// The other rules wait for the user's own OK or Apply. A page of 3 lines that was read is shown as 4; typed back to 3
// it is unchanged, and still too short.
TEST_F(SmdrTest, OnlyAShortPageCountsAsUnfitWhenTheConsoleAsks)
{
    const std::tuple<const char*, std::function<void(QWidget&)>, ScreenState> cases[] = {
        {"801S/10,00/", Page("3", "0"), ScreenState::Invalid},
        {"801S/10,00/", Page("10", "7"), ScreenState::Changed},
        {"801S/10,00/", Format(1, 2, 0), ScreenState::Changed},
        {"801S/03,00/", [](QWidget&) {}, ScreenState::Changed}, // shown as 4
        {"801S/03,00/", Page("3", "0"), ScreenState::Invalid},  // as read
    };
    for (const auto& [stored, edit, state] : cases) {
        SCOPED_TRACE(stored);
        Connect();
        Pbx().Program({stored});
        auto& screen = Open<CViewSysSMDR>();
        edit(screen);
        EXPECT_EQ(screen.OnQueryUnchanged(), state);
    }
}

TEST_F(SmdrTest, ALanguageOfAnotherModelKeepsTheScreenShut)
{
    Console& console = Connect({.model = 0});
    Pbx().Program({"806S/08/"});
    ExpectMessage("01209A12");
    EXPECT_FALSE(CViewSysSMDR(console).Open());

    Connect({.model = 1});
    Pbx().Program({"806S/08/"});
    EXPECT_EQ(Open<CViewSysSMDR>().OnQueryUnchanged(), ScreenState::Unchanged);
}

TEST_F(SmdrTest, ALostLineIsReportedWithItsStep)
{
    ExpectStepCodes<CViewSysSMDR>(0x9A10, 0x9A11, Picking(1101, 1));
}

TEST_F(SmdrTest, OpensUnchangedEverywhere)
{
    ExpectOpensUnchangedEverywhere<CViewSysSMDR>();
}

TEST_F(SmdrTest, Gallery)
{
    ExpectPicture<CViewSysSMDR>("CViewSysSMDR", {.model = 3});
    ExpectPicture<CViewSysSMDR>("CViewSysSMDR-model0", {.model = 0});
    ExpectPicture<CViewSysSMDR>("CViewSysSMDR-model1", {.model = 1});
    ExpectPicture<CViewSysSMDR>("CViewSysSMDR-model14", {.model = 14});
}

} // namespace
} // namespace qvhr::test
