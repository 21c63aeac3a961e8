// Dialling, testing and hanging up a modem.
#include "tests/comm/support/CommFixture.h"
#include "tests/support/Wait.h"

#include <gmock/gmock.h>

namespace qvhr::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ModemLink : public CommFixture
{
protected:
    ModemLink() { PutModemInFront(); }

    SConnectInfo m_info = ModemConnectInfo();
};

TEST_F(ModemLink, DialsLogsInAndHangsUpWithoutAWord)
{
    m_ports.Change([](auto& line) { line.dataSetReady = false; });
    m_info.dialMode = DialMode::Pulse;
    EXPECT_EQ(TryConnect(m_info), Status::Ok);
    EXPECT_THAT(m_clock.TakeHistory(WaitKind::Pause),
                ElementsAre(1500, 1000, 30, 1000, 30, 1000, 30, 300, 30, 300, 30, 300));
    EXPECT_EQ(TryConnect(m_info), Status::Failed) << "a call is up";

    Comm().DemandDisConnect(true);
    WaitUntilClosed();
    Settle();
    EXPECT_THAT(m_pbx.ModemCommands(), ElementsAre("AT&F", "ATDP5550100", "+++", "ATH0"));
    EXPECT_EQ(m_pbx.Record().Steps().back(), Step::Disconnect);
    EXPECT_EQ(m_results.size(), 1U);
    EXPECT_THAT(m_mainWindowResults, IsEmpty());
}

// However the console ends, the modem is put on hook: an escape that it can tell from data, and then ATH0.
TEST_F(ModemLink, EndOfTheObjectHangsUpAsDisconnectDoes)
{
    Connect(m_info);
    m_comm.reset();
    EXPECT_THAT(m_pbx.ModemCommands(), ElementsAre("AT&F", "ATDT5550100", "+++", "ATH0"));
    EXPECT_EQ(m_pbx.Record().Steps().back(), Step::Disconnect);
    EXPECT_THAT(m_clock.TakeHistory(WaitKind::Pause), ElementsAre(1000, 30, 30, 1000)) << "farewell, guard, close";
    EXPECT_FALSE(m_ports.State().isOpen);

    // Without a farewell the escape still waits for a quiet line.
    Connect(m_info);
    m_pbx.Inject({.kind = FaultKind::Silence});
    ASSERT_TRUE(Comm().DemandBootVersion(Requester()));
    WaitForTimer();
    Comm().DemandDisConnect(false);
    WaitUntilClosed();
    EXPECT_THAT(m_clock.TakeHistory(WaitKind::Pause), ElementsAre(30, 1000, 30, 30, 1000));
    EXPECT_EQ(m_pbx.ModemCommands().back(), "ATH0");
}

// A modem that does not answer the escape holds a Disconnect for the escape's time-out, and then the port closes. At
// the end of the program it holds the end only briefly, also when the end comes during that wait, and ATH0 goes out
// all the same.
TEST_F(ModemLink, AtTheEndAModemThatDoesNotAnswerTheEscapeIsHungUpAllTheSame)
{
    enum class End { None, Before, During };
    struct Case {
        End end;
        std::vector<int> timeOuts;
        const char* last;
    };
    const Case cases[] = {
        {End::None, {10000}, "+++"},
        {End::During, {10000, 2000}, "ATH0"},
        {End::Before, {2000}, "ATH0"},
    };
    PutModemInFront({.answers = {{"+++", {}}}});
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.end));
        Connect(m_info);
        if (c.end == End::Before)
            Comm().CommPrepareForEnd();
        Comm().DemandDisConnect(true);
        WaitForTimer();
        if (c.end == End::During)
            Comm().CommPrepareForEnd();
        std::vector<int> timeOuts;
        ASSERT_TRUE(WaitUntil([&] {
            const std::vector<int> begun = m_clock.TakeHistory(WaitKind::TimeOut);
            timeOuts.insert(timeOuts.end(), begun.begin(), begun.end());
            return timeOuts.size() == c.timeOuts.size();
        }));
        m_clock.ExpireTimeOuts();
        WaitUntilClosed();
        EXPECT_EQ(timeOuts, c.timeOuts);
        EXPECT_EQ(m_pbx.ModemCommands().back(), c.last);
        EXPECT_FALSE(m_ports.State().dataTerminalReady);
    }
}

TEST_F(ModemLink, OnlyAResultLineOrTheTimeOutDecides)
{
    struct Case {
        const char* command;
        std::vector<std::string> answers;
        int status;
    };
    const Case cases[] = {
        {"ATD", {"\r\n", "\r\nRING\r\n", "\r\nPROTOCOL: LAPM\r\n", "\r\nCONNECT 96", "00\r", "\n\xFF\x80"}, 0},
        {"AT&F", {std::string(5000, 'x'), "\r\nOK\r\n"}, 0},
        {"AT&F", {"\r\nERROR\r\n"}, 175},
        {"AT&F", {"\r\nNG\r\n"}, 175},
        {"AT&F", {}, 209},
        {"ATD", {"\r\nBUSY\r\n"}, 175},
        {"ATD", {"\r\nNO CARRIER\r\n"}, 175},
        {"ATD", {"\r\nRING\r\n"}, 212},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.answers));
        PutModemInFront({.echo = true, .answers = {{c.command, c.answers}}});
        ASSERT_TRUE(Comm().DemandConnect(Requester(), m_info));
        EXPECT_EQ(ToNumber(FinishInSilence()), c.status);
        EXPECT_EQ(m_ports.State().isOpen, c.status == 0);
        Comm().DemandDisConnect(false);
    }
}

TEST_F(ModemLink, BadRecordIsRefusedBeforeThePortIsTouched)
{
    for (const char* number : {"", "555\rATZ", "555\x8D"}) {
        m_info.phoneNumber = QByteArray(number);
        EXPECT_EQ(TryConnect(m_info), Status::BadPhoneNumber);
    }
    m_info.modemInit = QByteArray();
    EXPECT_EQ(TryConnect(m_info, true), Status::NoInitString);
    EXPECT_EQ(m_ports.State().timesOpened, 0);
    EXPECT_THAT(m_results, IsEmpty());
}

TEST_F(ModemLink, TestLeavesThePortOpenForTheCall)
{
    PutModemInFront({.answers = {{"AT&F", {"\r\nNG\r\n"}}}});
    EXPECT_EQ(TryConnect(m_info, true), Status::Ok);
    EXPECT_FALSE(Comm().DemandReset(Requester(), 0));
    EXPECT_EQ(Comm().AnswerReset(), Status::Ok);
    Comm().DemandDisConnect(true);
    Connect(m_info);
    EXPECT_THAT(m_pbx.ModemCommands(), ElementsAre("AT&F", "ATDT5550100"));
    EXPECT_EQ(m_ports.State().timesOpened, 1);
}

TEST_F(ModemLink, TestedModemTakesOverACallButOnlyWithTheSameSettings)
{
    m_info.phoneNumber = QByteArray();
    EXPECT_EQ(TryConnect(m_info, true), Status::Ok);
    SConnectInfo faster = ModemConnectInfo();
    faster.speedIndex = 17;
    Connect(faster);
    EXPECT_EQ(m_ports.State().settings.bitsPerSecond, 115200);
    Comm().DemandDisConnect(false);

    EXPECT_EQ(TryConnect(m_info, true), Status::Ok);
    Connect(m_info);
    EXPECT_THAT(m_pbx.ModemCommands(),
                ElementsAre("AT&F", "AT&F", "ATDT5550100", "+++", "ATH0", "AT&F", "ATH1", "ATO"));
}

TEST_F(ModemLink, FailedLogInHangsUpAndKeepsItsStatus)
{
    m_pbx.Inject({.kind = FaultKind::Silence, .step = Step::Password, .times = 4});
    ASSERT_TRUE(Comm().DemandConnect(Requester(), m_info));
    EXPECT_EQ(FinishInSilence(), Status::PasswordTimeOut);
    EXPECT_EQ(m_pbx.ModemCommands().back(), "ATH0");

    PutModemInFront({.answers = {{"+++", {}}}});
    m_info.password = QByteArray("1");
    ASSERT_TRUE(Comm().DemandConnect(Requester(), m_info));
    EXPECT_EQ(FinishInSilence(), Status::PasswordRefused);
    EXPECT_EQ(m_pbx.ModemCommands().back(), "+++");
    EXPECT_FALSE(m_ports.State().isOpen);
}

TEST_F(ModemLink, NoCarrierIsALostLineButNotInsideAFrame)
{
    const std::string text = "\r\nNO CARRIER\r\n";
    m_pbx.Configure([&](PbxSettings& settings) { settings.trace.assign(text.begin(), text.end()); });
    Connect(m_info);
    ASSERT_TRUE(Comm().DemandTraceData(Requester()));
    EXPECT_EQ(Finish(), Status::Ok);

    Comm().CommWinHandleClear();
    m_pbx.Configure([](PbxSettings& settings) { settings.delivery = Delivery::ByteByByte; });
    m_ports.Send(m_pbx.HangUp());
    ASSERT_TRUE(WaitUntil([&] { return !m_mainWindowResults.empty(); }));
    EXPECT_EQ(m_mainWindowResults[0].status, Status::Failed);
    WaitUntilClosed();
    EXPECT_EQ(m_pbx.ModemCommands().back(), "ATDT5550100");
}

} // namespace
} // namespace qvhr::test
