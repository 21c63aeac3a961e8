#include "framework/CDlgMessageDialog.h"
#include "framework/CScreenManager.h"
#include "tests/app/support/FrameFixture.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/Wait.h"
#include "texts/Common.h"
#include "texts/Shell.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>

namespace qvhr::test {
namespace {

using enum DialogResult;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class PbxCommandsTest : public FrameFixture
{
protected:
    bool BecomesDisconnected()
    {
        return WaitUntil([this] { return GetConsole().GetWorkState() == WorkState::NoData; });
    }
};

TEST_F(PbxCommandsTest, AFailureIsReportedOnceAndClosesTheScreens)
{
    StartConnected();
    EditHoldRecall();
    ExpectMessage("00AF9601");
    GetConsole().ReportError({.status = 0xAF, .place = 0x9601});
    GetConsole().ReportError({.status = 0xAF, .place = 0x9602});
    ASSERT_TRUE(BecomesDisconnected());
    EXPECT_FALSE(IsOpen(ScreenNumber::SysTimers));
    EXPECT_EQ(GetConsole().GetConnectionMode(), ConnectionMode::None);
}

TEST_F(PbxCommandsTest, ALostLinkClosesAScreenThatIsAskingAQuestion)
{
    StartConnected();
    EditHoldRecall();
    ExpectDialog<CDlgMessageDialog>([&](CDlgMessageDialog&) { CutLine(); });
    ExpectMessage(text::CommunicationError);
    m_frame->MdiArea().subWindowList().constFirst()->close();
    ASSERT_TRUE(BecomesDisconnected());
    EXPECT_TRUE(WaitUntil([&] { return m_frame->MdiArea().subWindowList().isEmpty(); }));
}

TEST_F(PbxCommandsTest, AStrayResultLeavesOfflineDataAlone)
{
    StartWithNewData();
    EditHoldRecall();
    GetConsole().ReportError({.status = 0xAF, .place = 0x9601});
    Settle();
    Settle();
    EXPECT_EQ(GetConsole().GetWorkState(), WorkState::NewData);
    EXPECT_TRUE(IsOpen(ScreenNumber::SysTimers));
}

TEST_F(PbxCommandsTest, DisconnectKeepsEditsThatWereNotWritten)
{
    StartConnected();
    OpenScreen(ScreenNumber::SysAccountCodes);
    OpenScreen(ScreenNumber::TRSClass);
    EditHoldRecall();

    ExpectMessage(text::AskWriteBeforeDisconnect, Cancel);
    Choose(Command::Disconnect);
    ExpectMessage(text::AskWriteBeforeDisconnect, Yes);
    RefuseNextWrite();
    AnswerMessage();
    Choose(Command::Disconnect);
    EXPECT_TRUE(GetConsole().IsConnected());
    EXPECT_FALSE(IsOpen(ScreenNumber::SysAccountCodes)) << "its turn came before the refusal";
    EXPECT_TRUE(IsOpen(ScreenNumber::TRSClass));
    ASSERT_TRUE(IsOpen(ScreenNumber::SysTimers));

    SentCommands();
    ExpectMessage(text::AskWriteBeforeDisconnect, Yes);
    Choose(Command::Disconnect);
    EXPECT_THAT(SentCommands(), SizeIs(1));
    EXPECT_EQ(GetConsole().GetWorkState(), WorkState::NoData);
    EXPECT_EQ(GetConsole().GetConnectionMode(), ConnectionMode::None);
    EXPECT_FALSE(IsOpen(ScreenNumber::SysTimers));
}

TEST_F(PbxCommandsTest, ExitTellsThePbx)
{
    StartConnected();
    ExpectMessage(text::AskExit, Yes);
    Choose(Command::Exit);
    EXPECT_TRUE(WaitUntil([&] { return Pbx().Record().Steps() == std::vector{Step::Disconnect}; }));
}

// An Exit while a Disconnect is still taking the line down waits for it as for its own, and meanwhile nothing else can
// start.
TEST_F(PbxCommandsTest, ExitRightAfterDisconnectWaitsGreyedForTheLineToGoDown)
{
    CMainFrame& frame = StartConnected();
    m_clock.HoldPauses(true);
    Choose(Command::Disconnect);
    ExpectMessage(text::AskExit, Yes);
    Choose(Command::Exit);
    EXPECT_TRUE(frame.isVisible());
    EXPECT_FALSE(frame.isEnabled());
    EXPECT_EQ(frame.statusBar()->currentMessage(), GetConsole().GetText(text::StatusEndingLink));
    m_clock.HoldPauses(false);
    EXPECT_TRUE(WaitUntil([&] { return !frame.isVisible(); }));
    EXPECT_FALSE(Line().State().isOpen);
}

TEST_F(PbxCommandsTest, AFailedTransferNamesItsPlaceAndSparesTheFile)
{
    const QString path = HomePath("site.qvd");
    StartConnected();
    AnswerFileDialog(path);
    AnswerMessage();
    Choose(Command::TransferFromPbx);
    const QByteArray fetched = ReadWholeFile(path);

    CutLineAtNextRequest();
    AnswerFileDialog(path);
    ExpectMessage("00AF6302");
    Choose(Command::TransferFromPbx);
    ASSERT_TRUE(BecomesDisconnected());
    EXPECT_EQ(ReadWholeFile(path), fetched);

    Connect();
    CutLineAtNextRequest();
    AnswerFileDialog(path);
    ExpectMessage("00AF6303");
    Choose(Command::TransferToPbx);
    EXPECT_TRUE(BecomesDisconnected());
}

// Ended as by a signal while an exchange waits for a PBX that has fallen silent, the console sits out no retries: a
// short time-out takes the link down with the farewell, and no file of half a transfer is left. A Transfer File to PBX
// that the PBX answers goes on to its end first.
TEST_F(PbxCommandsTest, AnEndGivesUpASilentPbxAtTheNextTimeOut)
{
    const QString site = HomePath("site.qvd");
    const QString fetched = HomePath("fetched.qvd");
    const auto transfer = [this](Command command, const QString& path) {
        return [=, this] {
            AnswerFileDialog(path);
            Choose(command);
        };
    };
    struct Case {
        const char* name;
        Fault silence;
        std::function<void()> exchange;
    };
    const Case cases[] = {
        {"a screen's read",
         {.step = Step::Show},
         [this] { GetConsole().Screens().OpenScreen(ScreenNumber::SysTimers); }},
        {"Transfer PBX to File", {.step = Step::ShowBlock, .skip = 3}, transfer(Command::TransferFromPbx, fetched)},
        {"Transfer File to PBX", {.step = Step::Edit, .skip = 3}, transfer(Command::TransferToPbx, site)},
    };

    StartConnected();
    for (const Command command : {Command::TransferFromPbx, Command::TransferToPbx}) {
        AnswerFileDialog(site);
        AnswerMessage();
        Choose(command);
    }
    const auto edits = std::ranges::count(Pbx().TakeRecord().Steps(), Step::Edit);
    // Shown as the console ends, they are closed with it.
    LetRun<CDlgMessageDialog>();

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartConnected();
        Pbx().Inject(c.silence);
        m_clock.TakeHistory(WaitKind::TimeOut);
        ASSERT_TRUE(EndDuring(c.exchange, [this] { return WaitsInSilence(); }));
        const std::vector<Step> steps = Pbx().Record().Steps();
        EXPECT_THAT(steps, testing::Not(Contains(Step::ChecksumError)));
        EXPECT_EQ(steps.back(), Step::Disconnect);
        EXPECT_THAT(m_clock.TakeHistory(WaitKind::TimeOut), Contains(3000));
        EXPECT_FALSE(Line().State().isOpen);
    }
    EXPECT_THAT(QDir(HomePath()).entryList({"*fetched*"}, QDir::Files | QDir::Hidden), IsEmpty());

    StartConnected();
    ASSERT_TRUE(EndDuring(transfer(Command::TransferToPbx, site),
                          [this] { return std::ranges::count(Pbx().Record().Steps(), Step::Edit) >= 3; }));
    const std::vector<Step> steps = Pbx().Record().Steps();
    EXPECT_EQ(std::ranges::count(steps, Step::Edit), edits);
    EXPECT_EQ(steps.back(), Step::Disconnect);
}

TEST_F(PbxCommandsTest, ErasingAsksFirstAndTellsTheOutcome)
{
    StartConnected();
    ExpectMessage(text::AskDisaOgmClear, Cancel);
    Choose(Command::DisaOgmClear);
    EXPECT_THAT(SentCommands(), IsEmpty());

    ExpectMessage(text::AskDisaOgmClear, Yes);
    ExpectMessage(text::DisaOgmCleared);
    Choose(Command::DisaOgmClear);
    EXPECT_THAT(SentCommands(), ElementsAre(testing::StartsWith("599")));

    RefuseNextWrite();
    ExpectMessage(text::AskBvCardInitialize, Yes);
    AnswerMessage();
    ExpectMessage("00446305");
    Choose(Command::BvCardInitialize);
    EXPECT_TRUE(GetConsole().IsConnected());

    CutLineAtNextRequest();
    ExpectMessage(text::AskDisaOgmClear, Yes);
    ExpectMessage("00AF6304");
    Choose(Command::DisaOgmClear);
    EXPECT_TRUE(BecomesDisconnected());
}

} // namespace
} // namespace qvhr::test
