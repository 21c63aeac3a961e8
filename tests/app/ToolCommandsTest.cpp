// The tools themselves are tested in tests/tools/. Here: that the menus and the first start reach the right ones.
#include "app/dialogs/CDlgAddInfo.h"
#include "connection/CDlgPBXInf.h"
#include "tests/app/support/FrameFixture.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/Wait.h"
#include "texts/Shell.h"
#include "texts/Tools.h"
#include "tools/CDlgSetModel.h"
#include "tools/CDlgTraceData.h"
#include "tools/hidden/CDlgHiddenProg.h"
#include "tools/memory/CDlgMemory.h"
#include "tools/wizard/CDlgQuickSetup1_CountryCodeSet.h"
#include "tools/wizard/CDlgQuickSetup2.h"

#include <gmock/gmock.h>

namespace qvhr::test {
namespace {

class ToolCommandsTest : public FrameFixture
{
protected:
    template <class Dialog>
    void ExpectKeywordOpens(HiddenDialog keyword)
    {
        ExpectKeyword(keyword);
        ExpectDialog<Dialog>([](Dialog& dialog) { dialog.EndDialog(DialogResult::Cancel); });
        Choose(Command::About);
    }
};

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

TEST_F(ToolCommandsTest, EachKeywordOpensItsDialog)
{
    StartConnected();
    ExpectKeywordOpens<CDlgSetModel>(HiddenDialog::ModelSetting);
    ExpectKeywordOpens<CDlgMemory>(HiddenDialog::Memory);
    ExpectKeywordOpens<CDlgAddInfo>(HiddenDialog::AdditionalInformation);
    ExpectKeywordOpens<CDlgHiddenProg>(HiddenDialog::HiddenProgramming);
    ExpectKeywordOpens<CDlgPBXInf>(HiddenDialog::PbxInformation);
}

TEST_F(ToolCommandsTest, ALinkThatFailsUnderAToolIsReportedAndDropped)
{
    StartConnected();
    LetRun<CDlgTraceData>();
    CutLineAtNextRequest();
    ExpectKeyword(HiddenDialog::TraceData);
    AnswerFileDialog(HomePath("trace"));
    ExpectMessage("01034C04");
    ExpectMessage("00AF4C05");
    Choose(Command::About);
    EXPECT_TRUE(WaitUntil([this] { return GetConsole().GetWorkState() == WorkState::NoData; }));
}

TEST_F(ToolCommandsTest, EachResetCommandSendsItsModeWhenConfirmed)
{
    for (const auto& [command, mode] : {std::pair(Command::ResetNormal, 0), std::pair(Command::ResetDefault, 1)}) {
        StartConnected();
        AnswerMessage(DialogResult::No);
        Choose(command);
        EXPECT_TRUE(Pbx().Record().frames.empty());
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

TEST_F(ToolCommandsTest, TheWizardIsNotStartedAgainByItsOwnReconnection)
{
    constexpr int Set = 1007, Cancel = 1287;
    StartFrame({.model = 9});
    Pbx().Configure([](PbxSettings& settings) {
        settings.model = 8;
        settings.mode = PbxMode::FirstStart;
    });
    ExpectDialog<CDlgQuickSetup1_CountryCodeSet>([](QuickSetupPage& page) {
        EXPECT_FALSE(Control(page, Cancel).isVisible());
        Click(page, Set);
    });
    ExpectDialog<CDlgQuickSetup2>([](QuickSetupPage& page) { page.EndDialog(DialogResult::Cancel); });
    Connect();
    EXPECT_EQ(GetConsole().GetWorkState(), WorkState::ConnectedForSetup);

    ExpectDialog<QuickSetupPage>([](QuickSetupPage& page) { Click(page, Cancel); });
    AnswerMessage(DialogResult::Yes);
    Choose(Command::QuickSetup);
}

} // namespace
} // namespace qvhr::test
