#include "controls/grid/CGridControl.h"
#include "data/Items.h"
#include "screens/feature/CViewDISAIncoming.h"
#include "screens/feature/CViewDISASettings.h"
#include "tests/screens/support/NoticeListener.h"
#include "tests/screens/support/ScreenFixture.h"
#include "texts/Common.h"

namespace qvhr::test {
namespace {

using DisaSettingsTest = ScreenFixture;
using DisaIncomingTest = ScreenFixture;

enum SettingsControl { Codes = 100, Destination = 1082, CodeLength = 1110, BusyMode = 1112, Fax = 1121 };
constexpr int Extensions = 101;

TEST_F(DisaSettingsTest, EachControlProgramsItsOwnSetting)
{
    std::vector<EditCase> cases{{Clicking(1088), {"518S/1/"}}};
    const std::map<int, std::string> lastEntries{
        {1079, "511S/2/"}, {1110, "530S/6/"}, {1112, "506S/2,1/"}, {1113, "507S/1/"}, {1114, "510S/1/"},
        {1115, "504S/3/"}, {1116, "505S/3/"}, {1117, "508S/5/"},   {1118, "509S/5/"}, {1119, "515S/2/"},
        {1120, "519S/3/"}, {1122, "514S/1/"}, {1123, "513S/3/"},   {1124, "531S/1/"},
    };
    for (const auto& [id, command] : lastEntries)
        cases.push_back({[id = id](QWidget& screen) { Pick(screen, id, Entries(screen, id).size() - 1); }, {command}});
    cases.push_back({Picking(Destination, 7), {"506S/2,8/"}});
    cases.push_back({[](QWidget& screen) {
                         Pick(screen, BusyMode, 1);
                         EXPECT_FALSE(Control(screen, Destination).isEnabled());
                         Pick(screen, BusyMode, 2);
                     },
                     {}});
    cases.push_back({Picking(BusyMode, 0), {"506S/0/"}});
    ExpectEdits<CViewDISASettings>(cases);
}

TEST_F(DisaSettingsTest, CodesHaveTheChosenLength)
{
    Connect();
    Pbx().Program({"530S/2/", "512S1/123456/"});
    ExpectEdits<CViewDISASettings>({
        {Typing(Cell{Codes, 3}, "98*7654321"), {"512S4/987654/"}},
        {Picking(CodeLength, 2), {}},
        {[](QWidget& screen) {
             Pick(screen, CodeLength, 6);
             TypeInto(screen, Cell{Codes, 1}, "0123456789");
         },
         {"530S/6/", "512S1//", "512S2/0123456789/", "512S4//"}},
    });
}

TEST_F(DisaSettingsTest, ACodeOfTheWrongLengthIsRefusedOnEveryWayOut)
{
    Connect();
    Pbx().Program({"530S/2/", "512S1/123456/", "512S3/12345/"});
    auto& screen = Open<CViewDISASettings>();
    EXPECT_FALSE(Control<CGridControl>(screen, Codes).GetCell(0, 1)->GetShownText().contains("123"));
    ExpectMessage("01208711");
    Click(screen, OkButton);
    EXPECT_EQ(FocusedCell(screen), (Cell{Codes, 2, 0}));
    ExpectMessage("01208731");
    Click(screen, ApplyButton);
    Click(screen, 1088);
    ExpectMessage(text::SaveChanges, DialogResult::Yes);
    ExpectMessage("01208721");
    Click(screen, CancelButton);
    EXPECT_FALSE(screen.IsClosing());
    EXPECT_EQ(SentCommands(), Commands{});
}

TEST_F(DisaSettingsTest, DataLineSecurityMovesWithTheFaxOnceItIsWritten)
{
    Connect();
    Pbx().Program({"503S/02/", "SN730E02/1/"});
    const NoticeListener listener(GetConsole(), {item::DisaFaxExtension}, {item::DataLineSecurity});
    auto& screen = Open<CViewDISASettings>();
    Pick(screen, Fax, 7);
    RefuseNextWrite();
    AnswerMessage();
    Apply(screen);

    Pick(screen, Fax, 5);
    const Commands sent = Apply(screen);
    EXPECT_THAT(sent, testing::IsSupersetOf({"503S/05/", "SN730E02/0/", "SN730E05/1/"}));
    EXPECT_THAT(sent, testing::Not(testing::Contains("SN730E07/1/")));
    EXPECT_EQ(listener.Record().Number(PlaceOf(item::DataLineSecurity, 1)), 0);
    EXPECT_EQ(listener.Record().Number(PlaceOf(item::DataLineSecurity, 4)), 1);

    Pick(screen, Fax, 0);
    EXPECT_EQ(Apply(screen), (Commands{"503S/00/", "SN730E05/0/"}));
}

TEST_F(DisaSettingsTest, WhatAModelLacksStaysAsItWasRead)
{
    Connect({.model = 22});
    Pbx().Program({"503S/07/"});
    auto& small = Open<CViewDISASettings>();
    EXPECT_EQ(Entries(small, Fax).size(), 5);
    EXPECT_EQ(small.OnQueryUnchanged(), ScreenState::Unchanged);

    Connect({.model = 1});
    EXPECT_FALSE(IsOffered(Open<CViewDISASettings>(), 1120));
}

TEST_F(DisaSettingsTest, OpensUnchangedEverywhereAndReportsALostLine)
{
    ExpectOpensUnchangedEverywhere<CViewDISASettings>();
    ExpectStepCodes<CViewDISASettings>(0x8741, 0x8742, Clicking(1088));
}

TEST_F(DisaSettingsTest, Gallery)
{
    ExpectPicture<CViewDISASettings>("CViewDISASettings");
    ExpectPicture<CViewDISASettings>("CViewDISASettings-model1", {.model = 1});
}

TEST_F(DisaIncomingTest, OnlyTheShownFlagsAreWritten)
{
    Connect();
    Pbx().Program({"516E03/2/", "516E09/2/"});
    ExpectEdits<CViewDISAIncoming>({
        {[](QWidget&) {}, {"516E03/1/"}},
        {Toggling({Extensions, 7}), {"516E08/0/"}},
        {[](QWidget& screen) {
             const QString label = CellText(screen, {Extensions, 1});
             CopyAndPaste(screen, {Extensions, 7}, {Extensions, 1});
             EXPECT_EQ(CellText(screen, {Extensions, 1}), label);
         },
         {"516E02/0/"}},
    });
}

TEST_F(DisaIncomingTest, OpensUnchangedEverywhereAndReportsALostLine)
{
    ExpectOpensUnchangedEverywhere<CViewDISAIncoming>();
    ExpectStepCodes<CViewDISAIncoming>(0x8602, 0x8603, Toggling({Extensions, 0}));
}

TEST_F(DisaIncomingTest, Gallery)
{
    ExpectPicture<CViewDISAIncoming>("CViewDISAIncoming");
}

} // namespace
} // namespace qvhr::test
