#include "controls/grid/CGridControl.h"
#include "data/Items.h"
#include "screens/extension/CDlgExtPTPersonal.h"
#include "screens/extension/CViewExtPTPersonal.h"
#include "tests/screens/support/NoticeListener.h"
#include "tests/screens/support/ScreenFixture.h"
#include "texts/Common.h"
#include "texts/Extension.h"

#include <QLineEdit>

namespace qvhr::test {
namespace {

using PersonalSettingsTest = ScreenFixture;
using testing::UnorderedElementsAre;

constexpr Cell PasswordOf(int extension)
{
    return {102, extension, 0};
}

TEST_F(PersonalSettingsTest, EachColumnSendsItsOwnProgram)
{
    Connect();
    Pbx().Program({"PP3E03/7/"});
    ExpectEdits<CViewExtPTPersonal>({
        {Picking({101, 0, 0}, 4), {"PP1E01/2,3/"}},
        {Picking({101, 0, 0}, 1), {"PP1E01/1/"}},
        {Picking({101, 1, 1}, 2), {"PP2E02/2,1/"}},
        {Toggling({101, 2, 3}), {"PP3E03/2,7/"}},
        {Pasting({101, 2, 3}, {101, 2, 4}), {"PP3E03/2,3,7/"}},
        {Typing(PasswordOf(7), "1a2345"), {"PP7E08/1234/"}},
        {Picking({102, 0, 1}, 1), {"PP4E01/1/"}},
        {Picking({102, 0, 2}, 1), {"PP5E01/1/"}},
        {Picking({102, 0, 3}, 1), {"PP#1E01/1/"}},
    });
}

TEST_F(PersonalSettingsTest, ALineThatTheListLacksIsKeptButAnUnknownModeIsNot)
{
    Connect({.pbxType = PbxType::Larger});
    Pbx().Program({"PP1E01/2,5/", "PP2E02/7/", "PP2E05/7/"});
    auto& screen = Open<CViewExtPTPersonal>();
    EXPECT_EQ(CellText(screen, {101, 0, 0}), "CO 5");
    EXPECT_FALSE(IsAvailable(screen, {101, 4, 1}));
    EXPECT_TRUE(IsAvailable(screen, PasswordOf(7)));
    EXPECT_EQ(Apply(screen), Commands{"PP2E02/0/"});
}

TEST_F(PersonalSettingsTest, ShortAndRepeatedPasswordsAreRefusedAtTheFirstOfThem)
{
    auto& screen = Open<CViewExtPTPersonal>();
    TypeInto(screen, PasswordOf(2), "4711");
    TypeInto(screen, PasswordOf(5), "471");
    ExpectMessage("01208E01");
    EXPECT_EQ(Apply(screen), Commands{});
    EXPECT_EQ(FocusedCell(screen), PasswordOf(5));

    TypeInto(screen, PasswordOf(5), "4711");
    screen.OnReactivate(0);
    ExpectMessage("01208E02");
    EXPECT_EQ(Apply(screen), Commands{});
    EXPECT_EQ(FocusedCell(screen), PasswordOf(2));
}

TEST_F(PersonalSettingsTest, TheFirstPasswordReleasesTheRemoteLocksAfterAQuestion)
{
    Connect();
    Pbx().Program({"SNRLE04/1/", "SNRLE09/1/"});
    auto& screen = Open<CViewExtPTPersonal>();
    TypeInto(screen, PasswordOf(1), "2222");
    EXPECT_EQ(Apply(screen), Commands{"PP7E02/2222/"});

    TypeInto(screen, PasswordOf(0), "1111");
    screen.OnReactivate(0);
    ExpectMessage(text::RemoteLocksClearedFirst, DialogResult::No);
    EXPECT_EQ(Apply(screen), Commands{});
    EXPECT_EQ(FocusedCell(screen), PasswordOf(0));

    // A refused write leaves no release behind in the record.
    RefuseNextWrite();
    ExpectMessage(text::RemoteLocksClearedFirst, DialogResult::Yes);
    AnswerMessage();
    Apply(screen);
    TypeInto(screen, PasswordOf(0), "");
    EXPECT_EQ(screen.OnQueryUnchanged(), ScreenState::Unchanged);

    TypeInto(screen, PasswordOf(0), "1111");
    ExpectMessage(text::SaveChanges, DialogResult::Yes);
    Click(screen, CancelButton);
    EXPECT_THAT(SentCommands(), UnorderedElementsAre("SNRLE04/0/", "PP7E01/1111/"));
}

TEST_F(PersonalSettingsTest, ANewPasswordIsMaskedAndAnnounced)
{
    auto& screen = Open<CViewExtPTPersonal>();
    NoticeListener listener(GetConsole(), {item::ExtensionPasswords});
    TypeInto(screen, PasswordOf(3), "4711");
    const auto& grid = Control<CGridControl>(screen, 102);
    EXPECT_FALSE(
        grid.GetCell(grid.GetFixedRowCount() + 3, grid.GetFixedColumnCount())->GetShownText().contains("4711"));
    Apply(screen);
    EXPECT_THAT(listener.TakeHeard(), testing::ElementsAre(item::ExtensionPasswords));
}

TEST_F(PersonalSettingsTest, TheDetailDialogMasksThePasswordAndEditsBothPages)
{
    Connect({.model = 14});
    auto& screen = Open<CViewExtPTPersonal>();
    TypeInto(screen, PasswordOf(1), "4711");
    ExpectDialog<CDlgExtPTPersonal>([](CDlgExtPTPersonal& dialog) {
        EXPECT_FALSE(Control<QLineEdit>(dialog, 1101).displayText().contains("4711"));
        EXPECT_FALSE(IsOffered(dialog, 1095));
        Pick(dialog, 1084, 3);
        Pick(dialog, 1094, 1);
        Click(dialog, 1);
    });
    OpenRow(screen, PasswordOf(1));
    EXPECT_THAT(Apply(screen), UnorderedElementsAre("PP7E02/4711/", "PP2E02/2,2/", "PP5E02/1/"));
}

TEST_F(PersonalSettingsTest, AJumpChoosesThePageByItsKey)
{
    StartOffline({.model = 14});
    auto& screen = Open<CViewExtPTPersonal>();
    const std::pair<int, Cell> jumps[] = {{114, {102, 0, 0}}, {107, {101, 0, 2}}, {113, {102, 0, 2}}, {0, {101, 0, 0}}};
    for (const auto& [key, cell] : jumps) {
        screen.OnReactivate(key);
        EXPECT_EQ(FocusedCell(screen), cell) << key;
    }
}

TEST_F(PersonalSettingsTest, FailuresCarryTheScreensCodes)
{
    ExpectStepCodes<CViewExtPTPersonal>(0x8E04, 0x8E05, Toggling({101, 0, 2}));
    StartOffline();
    ExpectMessage("01208E03");
    CopyAndPaste(Open<CViewExtPTPersonal>(), {101, 0, 0}, {101, 1, 1});
}

TEST_F(PersonalSettingsTest, OpensUnchangedEverywhere)
{
    ExpectOpensUnchangedEverywhere<CViewExtPTPersonal>();
}

TEST_F(PersonalSettingsTest, Gallery)
{
    ExpectPicture<CViewExtPTPersonal>("CViewExtPTPersonal");
    StartOffline({.pbxType = PbxType::Larger});
    auto& screen = Open<CViewExtPTPersonal>(111);
    TypeInto(screen, PasswordOf(0), "4711");
    ExpectPresentable(screen, "CViewExtPTPersonal-type2");
    ExpectDialog<CDlgExtPTPersonal>([](CDlgExtPTPersonal& dialog) {
        ExpectPresentable(dialog, "CDlgExtPTPersonal");
        Click(dialog, 2);
    });
    OpenRow(screen, PasswordOf(0));
}

} // namespace
} // namespace qvhr::test
