#include "screens/system/CViewSysTimers.h"
#include "tests/screens/support/ScreenFixture.h"

namespace qvhr::test {
namespace {

using TimersTest = ScreenFixture;

TEST_F(TimersTest, EachControlProgramsItsOwnTimer)
{
    std::vector<EditCase> cases{
        {[](QWidget& screen) { TypeInto(screen, 1100, "45"); }, {"212S/32/"}},
        {[](QWidget& screen) { TypeInto(screen, 1101, "7"); }, {"205S/07/"}},
    };
    const std::map<int, std::string> lastEntries{
        {1082, "113S/3/"}, {1083, "114S/1/"}, {1096, "200S/8/"}, {1094, "201S/3/"},  {1095, "202S/3/"},
        {1084, "203S/4/"}, {1164, "207S/4/"}, {1183, "206S/6/"}, {1169, "204S/10/"}, {1184, "211S/1/"},
        {1185, "208S/3/"}, {1186, "210S/1/"}, {1188, "213S/2/"},
    };
    for (const auto& [id, command] : lastEntries)
        cases.push_back({[id = id](QWidget& screen) { Pick(screen, id, Entries(screen, id).size() - 1); }, {command}});
    ExpectEdits<CViewSysTimers>(cases);
}

TEST_F(TimersTest, AHiddenLimitStaysAsItWasRead)
{
    Connect({.model = 14});
    Pbx().Program({"212S/00/"});
    auto& screen = Open<CViewSysTimers>();
    EXPECT_FALSE(IsOffered(screen, 1100));
    Pick(screen, 1093, 2);
    EXPECT_EQ(Apply(screen), Commands{"141S/2/"});
}

TEST_F(TimersTest, ALostLineIsReportedWithItsStep)
{
    ExpectStepCodes<CViewSysTimers>(0x9C01, 0x9C02, [](QWidget& screen) { Pick(screen, 1096, 2); });
}

TEST_F(TimersTest, OpensUnchangedEverywhere)
{
    ExpectOpensUnchangedEverywhere<CViewSysTimers>();
}

TEST_F(TimersTest, Gallery)
{
    ExpectPicture<CViewSysTimers>("CViewSysTimers");
    ExpectPicture<CViewSysTimers>("CViewSysTimers-model1", {.model = 1});
    ExpectPicture<CViewSysTimers>("CViewSysTimers-model14", {.model = 14});
}

} // namespace
} // namespace qvhr::test
