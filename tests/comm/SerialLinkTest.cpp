// Opening, losing and closing a direct serial link.
#include "platform/PortLock.h"
#include "platform/SettingsStore.h"
#include "tests/comm/support/CommFixture.h"
#include "tests/platform/support/FileSizeLimit.h"
#include "tests/simulator/PseudoTerminal.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/Wait.h"

#include <QFileInfo>
#include <gmock/gmock.h>

#include <thread>
#include <unistd.h>

namespace qvhr::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using SerialLink = CommFixture;
using Line = SimulatedPorts::Line;

constexpr const char* DisConnectFrame = "05 00 11 00 E9";

TEST_F(SerialLink, PortThatDoesNotOpenIsRefusedAtOnceAndReleased)
{
    const std::pair<bool Line::*, Status> cases[] = {{&Line::opens, Status::PortNotOpened},
                                                     {&Line::takesSettings, Status::PortSettingsRefused}};
    for (const auto& [flag, status] : cases) {
        m_ports.Change([broken = flag](Line& line) { line.*broken = false; });
        EXPECT_FALSE(Comm().DemandConnect(Requester(), SerialConnectInfo()));
        EXPECT_EQ(Comm().AnswerConnect().status, status);
        EXPECT_FALSE(m_ports.State().isOpen);
        m_ports.Change([broken = flag](Line& line) { line.*broken = true; });
    }

    SConnectInfo info = SerialConnectInfo();
    info.speedIndex = 19;
    EXPECT_EQ(TryConnect(info), Status::PortSettingsRefused);
    info.linkKind = LinkKind{3};
    EXPECT_EQ(TryConnect(info), Status::Failed);
    EXPECT_THAT(m_results, IsEmpty());
    EXPECT_EQ(TryConnect(), Status::Ok);
}

TEST_F(SerialLink, RefusalThatTakesAWaitComesAsTheResult)
{
    m_ports.Change([](Line& line) { line.dataSetReady = false; });
    m_clock.HoldPauses(true);
    ASSERT_TRUE(Comm().DemandConnect(Requester(), SerialConnectInfo()));
    m_clock.HoldPauses(false);
    EXPECT_EQ(Finish(), Status::NoDataSetReady);
    EXPECT_TRUE(m_version.refused);
    EXPECT_FALSE(m_ports.State().isOpen);
    EXPECT_THAT(m_clock.TakeHistory(WaitKind::Pause), ElementsAre(10, 10, 10, 10));

    // The port can be tried only when the last link has let go of it.
    m_ports.Change([](Line& line) { line.dataSetReady = true; });
    Connect();
    EXPECT_FALSE(m_version.refused);
    m_ports.Change([](Line& line) { line.opens = false; });
    ASSERT_TRUE(Comm().DemandConnect(Requester(), SerialConnectInfo()));
    EXPECT_EQ(Finish(), Status::PortNotOpened);
    EXPECT_TRUE(m_version.refused);
}

TEST_F(SerialLink, RecordSetsUpThePortAndIsReadOnlyToItsFieldWidths)
{
    SConnectInfo info = SerialConnectInfo();
    info.speedIndex = 3;
    info.dataBits = 0;
    info.parity = 2;
    info.stopBits = 1;
    info.flowControl = 1;
    std::fill(std::begin(info.password.bytes), std::end(info.password.bytes), '7');
    EXPECT_EQ(TryConnect(info), Status::PasswordRefused);
    EXPECT_EQ(m_ports.State().settings,
              (SerialSettings{150, 7, SerialSettings::Parity::Even, SerialSettings::StopBits::Two, true}));
    EXPECT_THAT(TakeWrites(), ElementsAre("08 0D", "0E 00 01 08 37 37 37 37 37 37 37 37 0D 23", DisConnectFrame));

    Connect();
    EXPECT_EQ(m_ports.State().settings, SerialSettings());
    EXPECT_TRUE(m_ports.State().dataTerminalReady);
}

TEST_F(SerialLink, FailedLogInClosesTheLinkAndSaysGoodbyeOnlyToAPbxThatRefused)
{
    struct Case {
        Fault fault;
        int status;
        bool goodbye;
    };
    const Case cases[] = {
        {{.kind = FaultKind::Refusal, .step = Step::Greeting, .result = 0xF0}, 50, false},
        {{.kind = FaultKind::Refusal, .step = Step::Greeting, .result = 0xF1}, 51, false},
        {{.kind = FaultKind::Refusal, .step = Step::Greeting, .result = 0x02}, 175, false},
        {{.kind = FaultKind::Substitute, .bytes = HexWire("06 F0 FD 0D 00 FF")}, 168, true},
        {{.kind = FaultKind::Silence, .step = Step::Greeting}, 54, false},
        {{.kind = FaultKind::Refusal, .step = Step::Password}, 55, true},
        {{.kind = FaultKind::ReportBadLength, .step = Step::Password, .times = 4}, 56, true},
        {{.kind = FaultKind::ReportBadChecksum, .step = Step::Password, .times = 4}, 57, true},
        {{.kind = FaultKind::Silence, .step = Step::Password, .times = 4}, 60, false},
        {{.kind = FaultKind::Refusal, .step = Step::Version}, 61, true},
        {{.kind = FaultKind::ReportBadLength, .step = Step::Version, .times = 4}, 62, true},
        {{.kind = FaultKind::ReportBadChecksum, .step = Step::Version}, 175, false},
        {{.kind = FaultKind::Silence, .step = Step::Version, .times = 4}, 66, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        m_pbx.Inject(c.fault);
        ASSERT_TRUE(Comm().DemandConnect(Requester(), SerialConnectInfo()));
        EXPECT_EQ(ToNumber(FinishInSilence()), c.status);
        EXPECT_FALSE(m_version.ok);
        EXPECT_EQ(TakeWrites().back() == DisConnectFrame, c.goodbye);
        EXPECT_FALSE(m_ports.State().isOpen);
    }
    EXPECT_EQ(m_results.size(), std::size(cases));
}

// A console that is ended while the PBX keeps it waiting lets go at once, and says goodbye only once it was let in.
TEST_F(SerialLink, DisconnectEndsAConnectAtOnceInEveryPhase)
{
    for (const auto& [step, goodbye] :
         {std::pair{Step::Greeting, false}, {Step::Password, false}, {Step::Version, true}}) {
        SCOPED_TRACE(static_cast<int>(step));
        m_pbx.Inject({.kind = FaultKind::Silence, .step = step, .times = Always});
        m_pbx.TakeRecord();
        ASSERT_TRUE(Comm().DemandConnect(Requester(), SerialConnectInfo()));
        WaitForAnswerTo(step);
        Comm().DemandDisConnect(true);
        WaitUntilClosed(); // no time-out has run out
        EXPECT_EQ(TakeWrites().back() == DisConnectFrame, goodbye);
        m_pbx.ClearFaults();
    }
    Settle();
    EXPECT_THAT(m_results, IsEmpty());
}

TEST_F(SerialLink, DisconnectDoesNotWaitButTheNextConnectDoes)
{
    Connect();
    m_clock.HoldPauses(true);
    Comm().DemandDisConnect(true);
    EXPECT_FALSE(Comm().DemandReset(Requester(), 0));
    ASSERT_TRUE(Comm().DemandConnect(Requester(), SerialConnectInfo()));

    const auto waitForPause = [this] { ASSERT_TRUE(WaitUntil([&] { return m_clock.Pending(WaitKind::Pause) > 0; })); };
    waitForPause();
    m_clock.Advance(std::chrono::seconds(1));
    waitForPause();
    const Line closing = m_ports.State();
    EXPECT_THAT(AsHex(closing.writes), ElementsAre(DisConnectFrame));
    EXPECT_TRUE(closing.drained);
    EXPECT_FALSE(closing.dataTerminalReady);
    EXPECT_EQ(closing.timesOpened, 1);

    m_clock.HoldPauses(false);
    EXPECT_EQ(Finish(), Status::Ok);
    EXPECT_EQ(m_results.size(), 1U);
    EXPECT_THAT(m_mainWindowResults, IsEmpty());
}

TEST_F(SerialLink, DisconnectAbandonsAnExchangeAndTheObjectWaitsForIt)
{
    Connect();
    m_pbx.Inject({.kind = FaultKind::Silence});
    ASSERT_TRUE(Comm().DemandBootVersion(Requester()));
    WaitForTimer();
    m_clock.HoldPauses(true);
    Comm().DemandDisConnect(true);
    std::thread farewellPause([this] {
        while (m_clock.Pending(WaitKind::Pause) == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        m_clock.HoldPauses(false);
    });
    m_comm.reset();
    farewellPause.join();
    Settle();
    EXPECT_THAT(TakeWrites(), ElementsAre("05 03 03 00 F4", DisConnectFrame));
    EXPECT_TRUE(m_ports.State().drained);
    EXPECT_FALSE(m_ports.State().isOpen);
    EXPECT_THAT(m_results, IsEmpty());
    EXPECT_THAT(m_mainWindowResults, IsEmpty());
}

TEST_F(SerialLink, DataSetReadyMayFlickerButNotStayOff)
{
    Connect();
    Comm().CommWinHandleClear();
    m_clock.HoldPauses(true);
    m_ports.Change([](Line& line) { line.dataSetReady = false; });
    ASSERT_TRUE(WaitUntil([&] { return m_clock.Pending(WaitKind::Pause) > 0; }));
    m_ports.Change([](Line& line) { line.dataSetReady = true; });
    m_clock.HoldPauses(false);
    ASSERT_TRUE(Comm().DemandBootVersion(Requester()));
    EXPECT_EQ(Finish(), Status::Ok);

    Comm().CommWinHandleClear();
    m_ports.Change([](Line& line) { line.dataSetReady = false; });
    ASSERT_TRUE(WaitUntil([&] { return !m_mainWindowResults.empty(); }));
    EXPECT_EQ(m_mainWindowResults[0].message, CommMessage::BootVersion);
    EXPECT_EQ(m_mainWindowResults[0].status, Status::Failed);
    WaitUntilClosed();
    EXPECT_FALSE(Comm().DemandBootVersion(Requester()));
}

TEST_F(SerialLink, AnswerCountsThoughTheLineDropsRightBehindIt)
{
    Connect();
    m_pbx.Inject({.kind = FaultKind::Silence});
    ASSERT_TRUE(Comm().DemandReset(Requester(), 0));
    WaitForTimer();
    m_ports.Send({.chunks = m_pbx.Repeat().chunks, .hangUp = true});
    WaitUntilClosed();
    EXPECT_EQ(Finish(), Status::Ok);
    EXPECT_EQ(Finish(), Status::Failed) << "a requester that stays is told of the loss as well";
}

TEST_F(SerialLink, WorksThroughARealPort)
{
    PseudoTerminal terminal(m_pbx, {.link = HomePath("pbx").toStdString()});
    WriteWholeFile(HomePath("file"), "no port");
    ASSERT_TRUE(SettingsStore(SettingsScope::Machine)
                    .Write({{"SerialPorts", "COM1", HomePath("pbx")}, {"SerialPorts", "COM2", HomePath("file")}}));
    m_comm = std::make_unique<CClsCommunication>(m_clock, SerialPorts::System());

    SConnectInfo info = SerialConnectInfo();
    for (const char* name : {"COM2", "null", "/dev/ptmx", "../ptmx", ""}) {
        info.portName = QByteArray(name);
        EXPECT_EQ(TryConnect(info), Status::PortNotOpened) << name;
    }

    Connect();
    ASSERT_TRUE(Comm().DemandTraceData(Requester()));
    EXPECT_EQ(Finish(), Status::Ok);
    EXPECT_EQ(m_data.size(), 300);

    m_pbx.Inject({.kind = FaultKind::HangUp});
    ASSERT_TRUE(Comm().DemandTraceData(Requester()));
    EXPECT_EQ(Finish(), Status::Failed);

    ASSERT_TRUE(WaitUntil([] { return QFile::exists(HomePath("pbx")); }));
    Connect();
    Comm().DemandDisConnect(true);
    m_comm.reset();
    EXPECT_TRUE(WaitUntil([&] { return m_pbx.Record().Steps().back() == Step::Disconnect; }));
}

// Programs keep each other off a port by a lock file. One that cannot be written refuses the port as before, and says
// why; the trial leaves no lock file behind.
TEST_F(SerialLink, APortWhoseLockCannotBeWrittenIsRefusedWithTheCause)
{
    PseudoTerminal terminal(m_pbx, {.link = HomePath("pbx").toStdString()});
    ASSERT_TRUE(SettingsStore(SettingsScope::Machine).Write({{"SerialPorts", "COM1", HomePath("pbx")}}));
    m_comm = std::make_unique<CClsCommunication>(m_clock, SerialPorts::System());
    {
        const FileSizeLimit limit(0);
        EXPECT_FALSE(Comm().DemandConnect(Requester(), SerialConnectInfo()));
    }
    const VersionAnswer answer = Comm().AnswerConnect();
    EXPECT_EQ(answer.status, Status::PortNotOpened);
    EXPECT_TRUE(answer.refused);
    ASSERT_TRUE(answer.lockFailure);
    // Under the device's own name, where other programs look for it, not under the link's.
    const QString device = QFileInfo(HomePath("pbx")).canonicalFilePath();
    EXPECT_THAT(answer.lockFailure->lockFile.toStdString(),
                testing::EndsWith("/LCK.." + device.mid(5).replace('/', '_').toStdString()));
    EXPECT_EQ(answer.lockFailure->reason, qt_error_string(EFBIG));
    EXPECT_FALSE(QFile::exists(answer.lockFailure->lockFile));

    Connect();
    EXPECT_FALSE(Comm().AnswerConnect().lockFailure);
}

// Another program that holds the port keeps it: the console says whose lock it is, and leaves it.
TEST_F(SerialLink, APortThatAnotherProgramHoldsIsRefusedWithItsLock)
{
    PseudoTerminal terminal(m_pbx, {.link = HomePath("pbx").toStdString()});
    ASSERT_TRUE(SettingsStore(SettingsScope::Machine).Write({{"SerialPorts", "COM1", HomePath("pbx")}}));
    m_comm = std::make_unique<CClsCommunication>(m_clock, SerialPorts::System());
    const QString lockFile = PortLockFileOf(QFileInfo(HomePath("pbx")).canonicalFilePath());
    const QByteArray lock = QByteArray::number(::getppid()).rightJustified(10, ' ') + '\n';
    WriteWholeFile(lockFile, lock);

    EXPECT_FALSE(Comm().DemandConnect(Requester(), SerialConnectInfo()));
    const VersionAnswer answer = Comm().AnswerConnect();
    EXPECT_EQ(answer.status, Status::PortNotOpened);
    EXPECT_EQ(answer.lockFailure, (PortLockFailure{lockFile, {}, true, ::getppid()}));
    EXPECT_EQ(ReadWholeFile(lockFile), lock);

    QFile::remove(lockFile);
    Connect();
}

} // namespace
} // namespace qvhr::test
