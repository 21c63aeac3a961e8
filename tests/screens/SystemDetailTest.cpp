#include "screens/system/CViewSysDetail.h"
#include "tests/screens/support/ScreenFixture.h"

namespace qvhr::test {
namespace {

using SystemDetailTest = ScreenFixture;

TEST_F(SystemDetailTest, EachControlProgramsTheItemThatItsHintNames)
{
    const std::map<int, std::string> lastEntries{
        {1041, "115S/2/"}, {1042, "128S/3/"}, {1043, "110S/1/"}, {1044, "104S/2/"},
        {1045, "120S/1/"}, {1046, "116S/3/"}, {1047, "005S/1/"}, {1048, "123S/1/"},
    };
    const std::map<int, std::string> ticks{
        {1079, "106S/1/"}, {1080, "117S/1/"}, {1081, "108S/1/"},      {1084, "109S/1/"}, {1085, "968S/1/"},
        {1091, "105S/1/"}, {1094, "112S/1/"}, {1095, "126S/1/"},      {1098, "118S/1/"}, {1099, "119S/1/"},
        {1100, "122S/1/"}, {1101, "153S/1/"}, {1103, "107S/011111/"},
    };
    auto& screen = Open<CViewSysDetail>();
    const auto expectProgram = [&](int id, const std::string& command) {
        EXPECT_EQ(Apply(screen), Commands{command});
        screen.OnReactivate(id);
        EXPECT_EQ(Hint(screen).mid(1, 3).toStdString(), command.substr(0, 3));
    };
    for (const auto& [id, command] : lastEntries) {
        Pick(screen, id, Entries(screen, id).size() - 1);
        expectProgram(id, command);
    }
    for (const auto& [id, command] : ticks) {
        Click(screen, id);
        expectProgram(id, command);
    }
    Click(screen, 1104);
    expectProgram(1104, "107S/001111/");
}

TEST_F(SystemDetailTest, ALostLineIsReportedWithItsStep)
{
    ExpectStepCodes<CViewSysDetail>(0x9701, 0x9702, [](QWidget& screen) { Click(screen, 1079); });
}

TEST_F(SystemDetailTest, OpensUnchangedEverywhere)
{
    ExpectOpensUnchangedEverywhere<CViewSysDetail>();
}

TEST_F(SystemDetailTest, Gallery)
{
    ExpectPicture<CViewSysDetail>("CViewSysDetail");
    ExpectPicture<CViewSysDetail>("CViewSysDetail-model1", {.model = 1});
    ExpectPicture<CViewSysDetail>("CViewSysDetail-model14", {.model = 14});
}

} // namespace
} // namespace qvhr::test
