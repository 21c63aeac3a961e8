#include "controls/grid/CGridControl.h"
#include "data/CPbxDataManager.h"
#include "data/Items.h"
#include "screens/feature/AccessCodeRule.h"
#include "screens/feature/CViewBVMain.h"
#include "screens/feature/CViewBVOthers.h"
#include "tests/screens/support/ScreenFixture.h"

#include <QTest>

namespace qvhr::test {
namespace {

using VoiceMessageMainTest = ScreenFixture;
using VoiceMessageOthersTest = ScreenFixture;

TEST(AccessCodeRuleTest, ReportsTheFirstExtensionThatBreaksIt)
{
    struct Case {
        std::map<int, std::string> codes; // The other extensions have sound ones.
        std::uint32_t message = 0;
        int extension = 0;
    };
    const Case cases[] = {
        {{{0, "1234"}, {1, "1235"}, {2, "123#567890"}, {8, "1234"}, {9, ""}}},
        {{{7, ""}}, 0x01207B12, 7},
        {{{2, "123"}, {5, ""}}, 0x01207B11, 2},
        {{{1, "1234"}, {6, "12345"}}, 0x01207B13, 1},
        {{{1, "12345"}, {6, "1234"}}, 0x01207B13, 1},
        {{{3, "1234567890"}, {4, "1234567890"}}, 0x01207B13, 3},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(testing::PrintToString(one.codes));
        ItemSet items{item::VoiceMessageAccessCodes};
        for (int extension = 0; extension < RecordCount(item::VoiceMessageAccessCodes); ++extension) {
            items.SetText(PlaceOf(item::VoiceMessageAccessCodes, extension),
                          one.codes.contains(extension) ? one.codes.at(extension) : std::to_string(9000 + extension));
        }
        const auto objection = CheckAccessCodes(items);
        ASSERT_EQ(objection.has_value(), one.message != 0);
        if (objection) {
            EXPECT_EQ(objection->code.For(Commit::Ok).ToString(), MessageCode{one.message}.ToString());
            EXPECT_EQ(std::get<Place>(objection->focus), PlaceOf(item::VoiceMessageAccessCodes, one.extension));
        }
    }
}

TEST_F(VoiceMessageMainTest, EachCellProgramsItsOwnSetting)
{
    Connect();
    Pbx().Program({"622E01/2/"}); // Shown as on, and kept until it is clicked.
    ExpectEdits<CViewBVMain>({
        {Toggling({105, 7, 0}), {"622E08/1/"}},
        {Toggling({105, 0, 0}), {"622E01/0/"}},
        {Picking({105, 2, 1}, 1), {"621E03/1/"}},
        {Typing({105, 1, 2}, "12*#34567890"), {"625E02/12#3456789/"}},
    });
}

TEST_F(VoiceMessageMainTest, AClashOfCodesStopsTheWriteAtTheUpperRow)
{
    auto& screen = Open<CViewBVMain>();
    TypeInto(screen, {105, 2, 2}, "55551");
    TypeInto(screen, {105, 6, 2}, "5555");
    ExpectMessage("01207B13");
    EXPECT_FALSE(screen.OnExternalOkApply(Commit::Ok));
    EXPECT_EQ(SentCommands(), Commands{});
    EXPECT_EQ(FocusedCell(screen), (Cell{105, 2, 2}));
}

TEST_F(VoiceMessageMainTest, ACodeIsMaskedAndSurvivesAStrayKey)
{
    auto& screen = Open<CViewBVMain>(4);
    auto& grid = Control<CGridControl>(screen, 105);
    EXPECT_TRUE(grid.GetCell(grid.GetCurrentCell().row, grid.GetCurrentCell().column)->IsSecret());
    QTest::keyClick(&grid, Qt::Key_Asterisk, Qt::KeypadModifier);
    EXPECT_EQ(screen.OnQueryUnchanged(), ScreenState::Unchanged);
}

TEST_F(VoiceMessageMainTest, NewNamesArriveWithoutLosingAnEdit)
{
    auto& screen = Open<CViewBVMain>();
    Toggle(screen, {105, 0, 0});
    for (const auto& [announced, name] : {std::pair{item::ExtensionNames, "Hall"}, {item::ExtensionNumbers, "Attic"}}) {
        ItemSet names{item::ExtensionNames};
        names.SetText(PlaceOf(item::ExtensionNames, 1), name);
        ASSERT_EQ(GetConsole().Data().SetData(names), DataResult::Done);
        screen.OnDataItemChanged({announced});
        EXPECT_EQ(CellText(screen, {105, 1, -1}), name + QString(" (Ext. 102)"));
    }
    SentCommands();
    EXPECT_EQ(Apply(screen), Commands{"622E01/1/"});
}

TEST_F(VoiceMessageMainTest, ReportsUnderItsOwnCodes)
{
    ExpectMessage("01207B01");
    CopyAndPaste(Open<CViewBVMain>(), {105, 0, 1}, {105, 1, 2});
    ExpectStepCodes<CViewBVMain>(0x7B41, 0x7B42, Toggling({105, 0, 0}));
}

TEST_F(VoiceMessageMainTest, OpensUnchangedEverywhere)
{
    ExpectOpensUnchangedEverywhere<CViewBVMain>();
}

TEST_F(VoiceMessageMainTest, Gallery)
{
    ExpectPicture<CViewBVMain>("CViewBVMain");
}

TEST_F(VoiceMessageOthersTest, EachControlProgramsItsOwnSetting)
{
    Connect();
    Pbx().Program({"438C2/25/", "438C4/07/"}); // One that the list lacks and one that is not shown: both stay.
    ExpectEdits<CViewBVOthers>({
        {Picking(1062, 2), {"807S/2/"}},
        {Typing(1063, "25"), {"214S/20/"}},
        {Typing(1063, "0"), {"214S/01/"}},
        {Typing(1065, "25"), {"215S/15/"}},
        {Picking({100, 0, 0}, 24), {"438C1/24/"}},
        {Picking({100, 2, 1}, 1), {"439C3/01/"}},
        {Pasting({100, 0, 0}, {100, 1, 2}), {"440C2/24/"}},
        {Picking({100, 0, 0}, 0), {"438C1/00/"}},
    });
}

TEST_F(VoiceMessageOthersTest, ReportsUnderItsOwnCodes)
{
    ExpectMessage("01207C01");
    auto& grid = Control<CGridControl>(Open<CViewBVOthers>(), 100);
    emit grid.PasteRefused(grid.GetFixedRowCount(), grid.GetFixedColumnCount());
    ExpectStepCodes<CViewBVOthers>(0x7C02, 0x7C03, Picking(1062, 1));
}

TEST_F(VoiceMessageOthersTest, OpensUnchangedEverywhere)
{
    ExpectOpensUnchangedEverywhere<CViewBVOthers>();
}

TEST_F(VoiceMessageOthersTest, Gallery)
{
    ExpectPicture<CViewBVOthers>("CViewBVOthers");
}

} // namespace
} // namespace qvhr::test
