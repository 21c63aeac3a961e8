// The tools themselves are tested in tests/tools/. Here: that the menus and the first start reach the right ones.
#include "tests/app/support/FrameFixture.h"
#include "tests/support/Wait.h"
#include "texts/Shell.h"
#include "texts/Tools.h"
#include "tools/wizard/QuickSetupPage.h"

#include <gmock/gmock.h>

namespace qvhr::test {
namespace {

using ToolCommandsTest = FrameFixture;

TEST_F(ToolCommandsTest, EachCommandOpensItsDialog)
{
    const std::pair<Command, TextId> cases[] = {
        {Command::InstallerLevel, text::InstallerCodeCaption},
        {Command::UserLevel, text::UserCodeCaption},
        {Command::SystemDataClear, text::ClearCaption},
        {Command::CountrySetting, text::CountryCaption},
    };
    StartConnected({.model = 9});
    for (const auto& row : cases) {
        ExpectDialog<DialogBase>([&](DialogBase& dialog) {
            EXPECT_EQ(dialog.windowTitle(), GetConsole().GetText(row.second));
            dialog.EndDialog(DialogResult::Cancel);
        });
        Choose(row.first);
    }
}

TEST_F(ToolCommandsTest, EachResetCommandSendsItsMode)
{
    for (const auto& [command, mode] : {std::pair(Command::ResetNormal, 0), std::pair(Command::ResetDefault, 1)}) {
        StartConnected();
        AnswerMessage(DialogResult::Yes);
        Choose(command);
        EXPECT_THAT(Pbx().Record().frames.at(0).Data(), testing::ElementsAre(mode));
        EXPECT_EQ(GetConsole().GetWorkState(), WorkState::NoData);
    }
}

TEST_F(ToolCommandsTest, ALinkThatFailsUnderTheAutomaticWizardIsReportedAndDropped)
{
    constexpr int Next = 1084, Password = 1042, PasswordAgain = 1044, Finish = 1046;
    StartConnected();
    for (int step = 1; step < 5; ++step)
        ExpectDialog<QuickSetupPage>([](QuickSetupPage& page) { Click(page, Next); });
    ExpectDialog<QuickSetupPage>([this](QuickSetupPage& page) {
        TypeInto(page, Password, "1234");
        TypeInto(page, PasswordAgain, "1234");
        CutLineAtNextRequest();
        Click(page, Finish);
    });
    ExpectMessage("00AF1404");
    GetConsole().SetWorkState(WorkState::ConnectedForSetup);
    EXPECT_TRUE(WaitUntil([this] { return GetConsole().GetWorkState() == WorkState::NoData; }));
}

} // namespace
} // namespace qvhr::test
