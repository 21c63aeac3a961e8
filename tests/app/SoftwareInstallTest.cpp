// The software install from its commands to the simulated PBX, whole and interrupted.
#include "base/CFileAccess.h"
#include "data/CPbxDataManager.h"
#include "framework/CDlgMessageDialog.h"
#include "framework/CScreenRegistry.h"
#include "framework/UserSettings.h"
#include "tests/app/support/FrameFixture.h"
#include "tests/support/Wait.h"
#include "tests/tools/support/RomFiles.h"
#include "texts/Install.h"
#include "texts/Shell.h"
#include "tools/install/CDlgInstallError.h"
#include "tools/install/CDlgInstallReport.h"
#include "tools/install/InstallBackup.h"

#include <QLabel>
#include <QStatusBar>

namespace qvhr::test {
namespace {

enum ControlId { Retry = 1, Cancel = 2, CancelInstall = 1083, Reason = 1190 };

class SoftwareInstallTest : public FrameFixture
{
protected:
    // A site with a password and a timer of its own.
    void SetUp() override
    {
        LetRun<CDlgInstallReport>();
        StartFrame();
        Pbx().Program({"002S/24680/", "113S/3/"});
        Connect();
    }

    void ExpectError(const std::function<void(QDialog&)>& drive)
    {
        ExpectDialog<CDlgInstallError>([drive](CDlgInstallError& dialog) { drive(dialog); });
    }
    // Leaves the files as a console does that is killed while it shows the error.
    void ExpectErrorAndDie()
    {
        ExpectDialog<CDlgInstallError>([](CDlgInstallError& dialog) { dialog.EndDialog(DialogResult::Cancel); });
    }
    void ExpectCancelledSelection()
    {
        ExpectSelection(*this, [](QDialog& dialog) { Click(dialog, Cancel); });
    }

    // Keeps the PBX's record. A pending install runs before this returns.
    void RestartAndConnect()
    {
        StartFrame();
        SConnectInfo info = SerialConnectInfo();
        info.password = QByteArray::fromStdString(Pbx().Values("002S"));
        LogIn(GetConsole(), info);
    }

    void ExpectImageOf(const RomSpec& rom)
    {
        const ReceivedDownload download = Pbx().Download();
        const QByteArray image = rom.Image();
        EXPECT_EQ(download.kind, rom.kind);
        EXPECT_EQ(download.image, WireBytes(image.begin(), image.end()));
        EXPECT_EQ(download.endValue, 0xEDCB);
        EXPECT_EQ(std::ranges::count(Pbx().Record().Steps(), Step::DownloadEnd), 1);
    }

    void ExpectInstalled()
    {
        ExpectImageOf({});
        EXPECT_EQ(Pbx().Values("002S"), "24680");
        EXPECT_EQ(Pbx().Values("113S"), "3");
        EXPECT_TRUE(ShownMessages().back().text.contains("1.1.0"));
        EXPECT_EQ(State(), InstallMode::None);
        EXPECT_FALSE(HasBackup());
        EXPECT_EQ(GetConsole().GetWorkState(), WorkState::Connected);
        EXPECT_FALSE(GetConsole().AreCommResultsIgnored());
    }

    // What the frame shows once the link has ended.
    void ExpectOffline()
    {
        EXPECT_EQ(Control<QLabel>(*m_frame->statusBar(), 1).text(), GetConsole().GetText(text::StatusNoData));
        EXPECT_TRUE(ActionOf(Command::Connect).isEnabled());
        EXPECT_FALSE(ActionOf(Command::Disconnect).isEnabled());
    }

    InstallMode State() { return GetConsole().User().GetInstallMode(); }
    bool HasBackup() { return FileExists(BackupPath(GetConsole())); }
};

TEST_F(SoftwareInstallTest, SendsTheBytesThatWereCheckedAndBringsTheDataBack)
{
    ExpectSelection(*this, [](QDialog& dialog) {
        Click(dialog, SelectButton);
        RomSpec{.imageSize = 10}.Write();
        Click(dialog, StartButton);
    });
    AnswerFileDialog(RomSpec{}.Write());
    AnswerMessage(DialogResult::Yes);
    AnswerMessage();
    Choose(Command::SoftwareInstall);

    ExpectInstalled();
    EXPECT_EQ(std::ranges::count(m_clock.TakeHistory(WaitKind::Pause), 15000), 2);
}

struct Interruption {
    const char* name;
    Step step;
    int skip;
    InstallMode state;
};

// The line drops in place of a frame of this step.
class InterruptedInstallTest : public SoftwareInstallTest, public testing::WithParamInterface<Interruption>
{
protected:
    void ExpectInterruption()
    {
        Pbx().Inject({.kind = FaultKind::HangUp, .step = GetParam().step, .skip = GetParam().skip});
        ExpectInstallOf(*this, RomSpec{}.Write());
        if (GetParam().step == Step::Greeting)
            ExpectMessage("00AF3405");
    }
};

INSTANTIATE_TEST_SUITE_P(At, InterruptedInstallTest,
                         testing::Values(Interruption{"Backup", Step::ShowBlock, 3, InstallMode::Backup},
                                         Interruption{"Reset", Step::Reset, 0, InstallMode::Download},
                                         Interruption{"FirstReconnect", Step::Greeting, 0, InstallMode::Download},
                                         Interruption{"Download", Step::DownloadBlock, 4, InstallMode::Download},
                                         Interruption{"SecondReconnect", Step::Greeting, 1, InstallMode::Restore},
                                         Interruption{"Restore", Step::Edit, 100, InstallMode::Restore}),
                         [](const auto& row) { return row.param.name; });

TEST_P(InterruptedInstallTest, RetryCompletesIt)
{
    ExpectInterruption();
    ExpectError([this](QDialog& dialog) {
        ExpectOffline();
        // Half a restore has already replaced the factory's password, which the reconnect tries first.
        if (GetParam().step == Step::Edit) {
            EXPECT_EQ(Pbx().Values("002S"), "24680");
        }
        Click(dialog, Retry);
    });
    AnswerMessage();
    Choose(Command::SoftwareInstall);
    ExpectInstalled();
}

TEST_P(InterruptedInstallTest, TheNextConnectResumesIt)
{
    const InstallMode state = GetParam().state;
    ExpectInterruption();
    ExpectErrorAndDie();
    Choose(Command::SoftwareInstall);
    EXPECT_FALSE(GetConsole().IsConnected());
    EXPECT_FALSE(GetConsole().AreCommResultsIgnored());
    EXPECT_EQ(State(), state);
    EXPECT_EQ(HasBackup(), state != InstallMode::Backup);

    if (state != InstallMode::Restore)
        ExpectInstallOf(*this, RomSpec{}.Write());
    AnswerMessage();
    RestartAndConnect();
    ExpectInstalled();
}

// Ended as by a signal while the PBX keeps a step waiting, the install gives the step up at its next time-out, or at
// once in a reconnect or the download, without retries, and leaves its state for the next start. Half a backup is no
// backup.
TEST_P(InterruptedInstallTest, AnEndWhileThePbxIsSilentLeavesItForTheNextStart)
{
    const Interruption& at = GetParam();
    Pbx().Inject({.kind = FaultKind::Silence, .step = at.step, .skip = at.skip});
    ExpectInstallOf(*this, RomSpec{}.Write());
    ASSERT_TRUE(EndDuring([this] { Choose(Command::SoftwareInstall); }, [this] { return WaitsInSilence(); }));
    const std::vector<Step> steps = Pbx().Record().Steps();
    EXPECT_THAT(steps, testing::Not(testing::Contains(Step::ChecksumError)));
    // Before the password the PBX has not let the console in, and is told nothing.
    EXPECT_EQ(steps.back(), at.step == Step::Greeting ? Step::Greeting : Step::Disconnect);
    EXPECT_FALSE(Line().State().isOpen);
    EXPECT_EQ(State(), at.state);
    EXPECT_EQ(HasBackup(), at.state != InstallMode::Backup);
}

TEST_F(SoftwareInstallTest, TheSiteSurvivesDownloadsWhoseEndTheConsoleMissed)
{
    Pbx().Inject({.kind = FaultKind::BadChecksum, .step = Step::DownloadEnd, .times = Always});
    ExpectInstallOf(*this, RomSpec{}.Write());
    ExpectErrorAndDie();
    Choose(Command::SoftwareInstall);
    ASSERT_NE(Pbx().Values("113S"), "3");
    ExpectInstallOf(*this, RomSpec{}.Write());
    ExpectErrorAndDie();
    RestartAndConnect();
    Pbx().ClearFaults();

    ExpectInstallOf(*this, RomSpec{}.Write());
    AnswerMessage();
    RestartAndConnect();
    const QString folder = GetConsole().Paths().installPath;
    EXPECT_TRUE(ShownMessages().back().text.contains(folder + "/backup-earlier-2.qvd"));
    EXPECT_EQ(GetConsole().Data().SetAllSystemData(folder + "/backup-earlier.qvd", true), DataResult::Done);
    EXPECT_EQ(Pbx().Values("113S"), "3");
}

TEST_F(SoftwareInstallTest, RetryGetsIntoAPbxThatTookTheSoftwareUnseen)
{
    Pbx().Inject({.kind = FaultKind::BadChecksum, .step = Step::DownloadEnd, .times = Always});
    ExpectInstallOf(*this, RomSpec{}.Write());
    ExpectError([this](QDialog& dialog) {
        EXPECT_NE(Pbx().Values("002S"), "24680");
        Pbx().ClearFaults();
        Pbx().TakeRecord();
        Click(dialog, Retry);
    });
    AnswerMessage();
    Choose(Command::SoftwareInstall);
    ExpectInstalled();
}

TEST_F(SoftwareInstallTest, ARecoveryWithoutABackupInstallsAndCanThenBeLeft)
{
    ExpectKeyword(HiddenDialog::InstallRecovery);
    ExpectInstallOf(*this, RomSpec{}.Write());
    ExpectError([](QDialog& dialog) { Click(dialog, CancelInstall); });
    Choose(Command::About);
    ExpectImageOf({});
    EXPECT_EQ(State(), InstallMode::None);

    RestartAndConnect();
    EXPECT_EQ(GetConsole().GetWorkState(), WorkState::Connected);
}

TEST_F(SoftwareInstallTest, ARefusedResetOrDownloadCanBeRetried)
{
    Pbx().Inject({.kind = FaultKind::Refusal, .step = Step::Reset});
    Pbx().Inject({.kind = FaultKind::Refusal, .step = Step::DownloadStart, .result = 2});
    ExpectInstallOf(*this, RomSpec{}.Write());
    ExpectError([this](QDialog& dialog) {
        EXPECT_EQ(State(), InstallMode::Backup);
        Click(dialog, Retry);
    });
    ExpectError([this](QDialog& dialog) {
        EXPECT_EQ(Control<QLabel>(dialog, Reason).text(), GetConsole().GetText(text::InstallStartFailed));
        Click(dialog, Retry);
    });
    AnswerMessage();
    Choose(Command::SoftwareInstall);
    ExpectInstalled();
}

TEST_F(SoftwareInstallTest, TheFrameStopsSayingConnectedWhenTheLinkEnds)
{
    // The link goes under the selection, which reports it itself,
    CutLineAtNextRequest();
    ExpectSelection(*this, [](QDialog&) {});
    ExpectDialog<CDlgMessageDialog>([this](CDlgMessageDialog& message) {
        EXPECT_EQ(message.GetCode(), MessageCode{0x00AF3302});
        ExpectOffline();
        message.EndDialog(DialogResult::Ok);
    });
    Choose(Command::SoftwareInstall);
    ExpectOffline();

    // under a step, and under the question that follows a refused step.
    Connect();
    Pbx().Inject({.kind = FaultKind::HangUp, .step = Step::Show});
    ExpectInstallOf(*this, RomSpec{}.Write());
    ExpectError([this](QDialog& dialog) {
        ExpectOffline();
        Click(dialog, CancelInstall);
    });
    Choose(Command::SoftwareInstall);

    Connect();
    Pbx().Inject({.kind = FaultKind::Refusal, .step = Step::DownloadStart, .times = Always});
    ExpectInstallOf(*this, RomSpec{}.Write());
    ExpectError([&](QDialog& dialog) {
        EXPECT_EQ(Control<QLabel>(*m_frame->statusBar(), 1).text(), GetConsole().GetText(text::StatusConnected));
        CutLine();
        EXPECT_TRUE(WaitUntil([this] { return !GetConsole().IsConnected(); }));
        ExpectOffline();
        EXPECT_TRUE(dialog.isVisible());
        dynamic_cast<CDlgInstallError&>(dialog).EndDialog(DialogResult::Cancel);
    });
    Choose(Command::SoftwareInstall);
    ExpectOffline();
}

TEST_F(SoftwareInstallTest, ACancelledSelectionDisconnectsOnlyFromARecovery)
{
    ASSERT_EQ(SaveFileContent(BackupPath(GetConsole()), "of another site"), FileResult::Ok);
    ExpectCancelledSelection();
    Choose(Command::SoftwareInstall);
    EXPECT_FALSE(HasBackup());
    EXPECT_TRUE(GetConsole().IsConnected());

    ExpectKeyword(HiddenDialog::InstallRecovery);
    ExpectCancelledSelection();
    Choose(Command::About);
    EXPECT_EQ(State(), InstallMode::None);
    EXPECT_FALSE(GetConsole().IsConnected());
}

TEST_F(SoftwareInstallTest, ACloseRequestEndsTheSelectionAndTheInstall)
{
    ExpectSelection(*this, [this](QDialog&) { GetConsole().Registry().CancelOpenDialogs(); });
    EXPECT_EQ(CDlgInstallReport(GetConsole(), InstallKind::Software, InstallMode::None).DoModal(),
              DialogResult::Cancel);
}

TEST_F(SoftwareInstallTest, AnOpeningWithNothingToDoEndsAtOnce)
{
    for (const InstallMode state : {InstallMode::Backup, InstallMode::Download, InstallMode::Restore}) {
        GetConsole().User().SetInstallMode(state);
        ExpectKeyword(HiddenDialog::BootProgramInstall);
        Choose(Command::About);
        EXPECT_EQ(State(), state);
    }
    GetConsole().User().SetInstallMode(InstallMode::Idle);
    Choose(Command::SoftwareInstall);
    EXPECT_EQ(State(), InstallMode::Idle);
    EXPECT_TRUE(GetConsole().IsConnected());
    EXPECT_TRUE(Pbx().Record().frames.empty());
}

TEST_F(SoftwareInstallTest, ABootProgramIsOneDownloadWithoutRetry)
{
    const RomSpec rom{.kind = 1};
    ExpectKeyword(HiddenDialog::BootProgramInstall);
    ExpectInstallOf(*this, rom.Write());
    ExpectMessage(text::BootUpdateDone);
    Choose(Command::About);
    ExpectImageOf(rom);
    EXPECT_EQ(std::ranges::count(Pbx().Record().Steps(), Step::Reset), 0);
    EXPECT_TRUE(GetConsole().IsConnected());

    Pbx().Inject({.kind = FaultKind::HangUp, .step = Step::DownloadBlock});
    ExpectKeyword(HiddenDialog::BootProgramInstall);
    ExpectInstallOf(*this, rom.Write());
    ExpectMessage("00C53204");
    Choose(Command::About);
    EXPECT_FALSE(GetConsole().IsConnected());
}

} // namespace
} // namespace qvhr::test
