// Exchanges with a PBX or a line that misbehaves.
#include "base/Settings.h"
#include "tests/comm/support/CommFixture.h"
#include "tests/support/Wait.h"

#include <gmock/gmock.h>

#include <random>

namespace qvhr::test {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

// Every frame that a PBX sends after the log-in, and what becomes of its exchange.
struct Answer {
    Step step;
    const char* name;
    int refused;
    int timeOut;
    int lengthComplaint;
};

constexpr Answer Answers[] = {
    {Step::BootVersion, "03 04", 157, 162, 175}, {Step::Edit, "02 02", 68, 73, 69},
    {Step::Show, "02 12", 82, 87, 175},          {Step::ShowBlock, "02 13", 0, 92, 0},
    {Step::DownloadStart, "01 02", 96, 102, 98}, {Step::DownloadBlock, "01 04", 175, 111, 175},
    {Step::DownloadEnd, "01 06", 112, 118, 114}, {Step::MemoryWrite, "05 04", 119, 124, 175},
    {Step::MemoryRead, "05 02", 125, 130, 126},  {Step::Trace, "05 06", 131, 136, 175},
    {Step::TraceBlock, "05 07", 0, 141, 0},      {Step::Reset, "04 02", 145, 150, 146},
    {Step::Model, "04 04", 151, 156, 175},
};

class Recovery : public CommFixture
{
protected:
    // Starts the exchange in which `step` occurs.
    bool Demand(Step step)
    {
        switch (step) {
        case Step::BootVersion:
            return Comm().DemandBootVersion(Requester());
        case Step::Edit:
            return Comm().DemandEditData(Requester(), {"600E07/1/\r"}, 0);
        case Step::Show:
        case Step::ShowBlock:
            return Comm().DemandShowData(Requester(), {"600E*\r"}, 0);
        case Step::MemoryWrite:
            return Comm().DemandMemoryWrite(Requester(), 16, "ab");
        case Step::MemoryRead:
            return Comm().DemandMemoryRead(Requester(), 16, 4);
        case Step::Trace:
        case Step::TraceBlock:
            return Comm().DemandTraceData(Requester());
        case Step::Reset:
            return Comm().DemandReset(Requester(), 0);
        case Step::Model:
            return Comm().DemandModelSetting(Requester(), 1);
        default:
            return Comm().DemandDownLoad(Requester(), 1, m_image, 0);
        }
    }

    // On a fresh link.
    int Play(Step step, const std::vector<Fault>& faults)
    {
        m_pbx.ClearFaults();
        Comm().DemandDisConnect(false);
        Connect(m_info);
        for (const Fault& fault : faults)
            m_pbx.Inject(fault);
        EXPECT_TRUE(Demand(step));
        return ToNumber(FinishInSilence());
    }

    int Play(const Fault& fault) { return Play(*fault.step, {fault}); }

    static WireBytes Frame(FrameName name, const char* data) { return EncodeFrame(name, HexWire(data)); }

    SConnectInfo m_info = SerialConnectInfo();
    const QByteArray m_image = QByteArray(120, 'a') + QByteArray(120, 'b') + "c";
};

auto IsErrorFrame(const std::string& code, const std::string& about)
{
    return testing::StartsWith("06 F0 " + code + " " + about);
}

TEST_F(Recovery, EachFailureHasItsStatus)
{
    for (const Answer& answer : Answers) {
        SCOPED_TRACE(answer.name);
        EXPECT_EQ(Play({.kind = FaultKind::Silence, .step = answer.step, .times = Always}), answer.timeOut);
        EXPECT_THAT(TakeWrites(), Contains(IsErrorFrame("FE", answer.name)).Times(3));
        if (answer.refused == 0)
            continue;
        EXPECT_EQ(Play({.kind = FaultKind::Refusal, .step = answer.step, .times = Always}), answer.refused);
        EXPECT_EQ(Play({.kind = FaultKind::ReportBadLength, .step = answer.step, .times = Always}),
                  answer.lengthComplaint);
    }
    EXPECT_EQ(Play({.kind = FaultKind::Refusal, .step = Step::DownloadStart, .result = 2}), 97);
    EXPECT_EQ(Play({.kind = FaultKind::Refusal, .step = Step::DownloadBlock, .result = 3}), 105);
    EXPECT_EQ(Play({.kind = FaultKind::Refusal, .step = Step::DownloadEnd, .result = 2}), 113);
    EXPECT_EQ(Play({.kind = FaultKind::ReportBadChecksum, .step = Step::DownloadStart, .times = 4}), 99);
    EXPECT_EQ(Play({.kind = FaultKind::ReportBadChecksum, .step = Step::Edit}), 175);
    EXPECT_EQ(Play({.kind = FaultKind::WrongSequence, .step = Step::ShowBlock, .times = 4}), 88);
    EXPECT_EQ(Play({.kind = FaultKind::WrongBlockKind, .step = Step::ShowBlock, .times = 4}), 89);
    EXPECT_EQ(Play({.kind = FaultKind::WrongSequence, .step = Step::TraceBlock, .times = 4}), 137);
    EXPECT_EQ(Play({.kind = FaultKind::WrongBlockKind, .step = Step::TraceBlock, .times = 4}), 138);
}

TEST_F(Recovery, LostOrDamagedAnswerIsAskedForAndTheRequestNotRepeated)
{
    const std::pair<FaultKind, const char*> faults[] = {
        {FaultKind::Silence, "FE"}, {FaultKind::BadChecksum, "FE"}, {FaultKind::BadLength, "FD"}};
    for (const Answer& answer : Answers) {
        SCOPED_TRACE(answer.name);
        ASSERT_EQ(Play(answer.step, {}), 0);
        const std::vector<std::string> undisturbed = TakeWrites();
        for (const auto& [kind, code] : faults) {
            EXPECT_EQ(Play({.kind = kind, .step = answer.step}), 0);
            std::vector<std::string> writes = TakeWrites();
            EXPECT_EQ(std::erase_if(writes, testing::Matches(IsErrorFrame(code, answer.name))), 1U);
            EXPECT_EQ(writes, undisturbed);
        }
    }
}

TEST_F(Recovery, RetriesResendTheSameFrameAndAreCountedPerFrame)
{
    EXPECT_EQ(Play({.kind = FaultKind::ReportBadLength, .step = Step::Reset, .times = Always}), 146);
    EXPECT_THAT(TakeWrites(), testing::AllOf(testing::SizeIs(4), Each("05 04 01 00 F5")));
    EXPECT_THAT(m_clock.TakeHistory(WaitKind::Pause), Contains(1000).Times(3));

    // The block that follows a time-out's error frame is the block, and not that frame again.
    const Step block = Step::DownloadBlock;
    EXPECT_EQ(Play(block, {{.kind = FaultKind::Silence, .step = block},
                           {.kind = FaultKind::WrongSequence, .step = block, .skip = 1, .times = 2},
                           {.kind = FaultKind::Refusal, .step = block, .skip = 4, .times = 3}}),
              0);
    EXPECT_THAT(TakeWrites(), Contains(IsErrorFrame("FE", "01 04")).Times(1));
    EXPECT_EQ(m_pbx.Download().image, WireBytes(m_image.begin(), m_image.end()));

    EXPECT_EQ(Play(Step::Trace, {{.kind = FaultKind::WrongSequence, .step = Step::TraceBlock},
                                 {.kind = FaultKind::WrongBlockKind, .step = Step::TraceBlock, .skip = 2}}),
              0);
    EXPECT_THAT(TakeWrites(), testing::IsSupersetOf({"07 05 08 01 FF FF EC", "07 05 08 02 00 00 E9"}));
    EXPECT_EQ(m_data.size(), 300);
}

TEST_F(Recovery, EveryWaitEnds)
{
    const Fault thenSilence{.kind = FaultKind::Silence, .skip = 1, .times = Always};
    EXPECT_EQ(Play(Step::Edit, {{.kind = FaultKind::ReportBadLength}, thenSilence}), 73);
    EXPECT_EQ(Play(Step::Edit, {{.kind = FaultKind::BadChecksum}, thenSilence}), 73);
    EXPECT_EQ(Play(Step::Edit, {{.kind = FaultKind::BadChecksum, .times = Always}}), 175);
}

TEST_F(Recovery, OddFramesAreJudgedByTheirContent)
{
    const auto substitute = [this](Step step, const WireBytes& bytes) {
        return Play({.kind = FaultKind::Substitute, .step = step, .bytes = bytes});
    };
    // Bytes that cannot be a length, and the answer to another command, are passed over.
    EXPECT_EQ(substitute(Step::Model, HexWire("00 03  05 04 02 01 F3  05 04 04 00 F2")), 0);
    EXPECT_EQ(TakeWrites().size(), 1U);
    EXPECT_EQ(substitute(Step::Model, Frame({0x07, 0x02}, "00")), 175);

    for (const char* memory : {"00 10000000 04 010203", "00 11000000 04 01020304", "00 10000000 03 01020304"}) {
        EXPECT_EQ(substitute(Step::MemoryRead, Frame({0x05, 0x02}, memory)), 0);
        EXPECT_THAT(TakeWrites(), Contains(IsErrorFrame("FD", "05 02"))) << memory;
        EXPECT_EQ(m_data.left(5), Hex("10 11 12 13 00"));
    }

    EXPECT_EQ(substitute(Step::ShowBlock, Frame({0x02, 0x13}, "00 0000 41 00 0D")), 0);
    EXPECT_THAT(TakeWrites(), Contains(IsErrorFrame("FD", "02 13")));
    m_lines.clear();
    EXPECT_EQ(substitute(Step::ShowBlock, Frame({0x02, 0x13}, "00 0000 41 0D 0D 42")), 0);
    EXPECT_THAT(m_lines, ElementsAre("A", ""));

    EXPECT_EQ(substitute(Step::TraceBlock, EncodeFrame({0x05, 0x07}, WireBytes(251, 0))), 0);
    EXPECT_EQ(m_data.size(), 248);
}

TEST_F(Recovery, TraceIsBoundedByItsArea)
{
    for (const int length : {65536, 65537}) {
        m_pbx.Configure([=](PbxSettings& settings) { settings.trace.resize(length); });
        EXPECT_EQ(Play(Step::Trace, {}), length == 65536 ? 0 : 175);
        EXPECT_EQ(m_data.size(), length == 65536 ? 65536 : 65500);
    }
}

TEST_F(Recovery, AfterAGeneralFailureNothingIsReportedOrSaidUntilTheNextConnect)
{
    EXPECT_EQ(Play({.kind = FaultKind::ReportBadChecksum, .step = Step::Show}), 175);
    EXPECT_EQ(m_results.back().stage, ShowStage::Ended);
    TakeWrites();
    m_ports.Send(m_pbx.HangUp());
    WaitUntilClosed();
    Settle();
    EXPECT_EQ(m_results.size(), 1U);

    // The main window leaves the status where it is, and so disconnects without the frame.
    Connect();
    m_pbx.Inject({.kind = FaultKind::ReportBadChecksum});
    ASSERT_TRUE(Demand(Step::Model));
    Comm().CommWinHandleClear();
    ASSERT_TRUE(WaitUntil([&] { return !m_mainWindowResults.empty(); }));
    Comm().DemandDisConnect(true);
    WaitUntilClosed();
    EXPECT_EQ(TakeWrites().size(), 1U);
}

TEST_F(Recovery, SettingsGiveTheTimeOutsAndRetries)
{
    const Fault silence{.kind = FaultKind::Silence, .step = Step::Model, .times = Always};
    WriteSetting(setting::CommTimeOutRs232c, 50);
    WriteSetting(setting::CommTimeOutUsb, 60);
    Play(silence);
    EXPECT_THAT(m_clock.TakeHistory(WaitKind::TimeOut), ElementsAre(30000, 30000, 30000, 30000));

    m_comm.reset();
    WriteSetting(setting::CommTimeOutModem, 70);
    WriteSetting(setting::CommRetryMax, 1);
    WriteSetting(setting::CommRetryBT, 5);
    Play(silence);
    EXPECT_THAT(m_clock.TakeHistory(WaitKind::TimeOut), ElementsAre(500, 500));
    EXPECT_THAT(m_clock.TakeHistory(WaitKind::Pause), ElementsAre(30, 5, 30));
    Play({.kind = FaultKind::Silence, .step = Step::DownloadStart, .times = Always});
    EXPECT_THAT(m_clock.TakeHistory(WaitKind::TimeOut), ElementsAre(30000, 30000));
}

// At the end of the program a PBX that has fallen silent is not asked again: a short time-out, also of a wait under
// way, ends the exchange and takes the link down as a Disconnect does. A PBX that still answers is waited for as
// before.
TEST_F(Recovery, AnEndingConsoleGivesUpASilentPbxWithoutRetries)
{
    Connect();
    Comm().CommPrepareForEnd();
    ASSERT_TRUE(Demand(Step::Edit));
    EXPECT_EQ(Finish(), Status::Ok);
    EXPECT_TRUE(m_ports.State().isOpen);

    for (const bool modem : {false, true}) {
        if (modem) {
            PutModemInFront();
            m_info = ModemConnectInfo();
        }
        for (const Answer& answer : Answers) {
            SCOPED_TRACE(testing::Message() << answer.name << (modem ? " through a modem" : ""));
            m_comm.reset();
            m_pbx.ClearFaults();
            Connect(m_info);
            m_pbx.Inject({.kind = FaultKind::Silence, .step = answer.step, .times = Always});
            ASSERT_TRUE(Demand(answer.step));
            WaitForTimer();
            Comm().CommPrepareForEnd();
            EXPECT_EQ(ToNumber(FinishInSilence()), answer.timeOut);
            EXPECT_THAT(m_clock.TakeHistory(WaitKind::TimeOut), Contains(3000));
            EXPECT_THAT(TakeWrites(), testing::Not(Contains(testing::StartsWith("06 F0"))));
            EXPECT_EQ(m_pbx.Record().Steps().back(), Step::Disconnect);
            EXPECT_FALSE(m_ports.State().isOpen);
            if (modem) {
                const std::vector<std::string> commands = m_pbx.ModemCommands();
                EXPECT_THAT(std::vector(commands.end() - 2, commands.end()), ElementsAre("+++", "ATH0"));
            }
        }
    }
}

// From each frame on, the PBX falls silent, talks rubbish or is cut off; on a cable and through a modem.
class Sweep : public Recovery, public testing::WithParamInterface<std::tuple<FaultKind, bool>>
{
protected:
    Sweep()
    {
        if (!std::get<bool>(GetParam()))
            return;
        PutModemInFront();
        m_info = ModemConnectInfo();
    }

    Fault FromFrame(int frame)
    {
        WireBytes rubbish(1 + m_random() % 300);
        std::generate(rubbish.begin(), rubbish.end(), std::ref(m_random));
        return {.kind = std::get<FaultKind>(GetParam()), .skip = frame, .times = Always, .bytes = rubbish};
    }

    void ExpectOneResultAndANewStart(int status, std::size_t finalsBefore)
    {
        EXPECT_GT(status, 2);
        m_pbx.ClearFaults();
        Settle();
        Comm().DemandDisConnect(false);
        EXPECT_EQ(TryConnect(m_info), Status::Ok);
        EXPECT_EQ(m_finalStatuses.size(), finalsBefore + 2);
        EXPECT_THAT(m_mainWindowResults, IsEmpty());
    }

    std::minstd_rand m_random;
};

TEST_P(Sweep, EveryExchangeEndsOnceAndTheNextConnectWorks)
{
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(testing::Message() << "log-in, frame " << frame);
        Comm().DemandDisConnect(false);
        const std::size_t before = m_finalStatuses.size();
        m_pbx.Inject(FromFrame(frame));
        ASSERT_TRUE(Comm().DemandConnect(Requester(), m_info));
        ExpectOneResultAndANewStart(ToNumber(FinishInSilence()), before);
    }

    constexpr int LogInFrames = 3;
    for (const Step step : {Step::BootVersion, Step::Edit, Step::Show, Step::DownloadStart, Step::MemoryWrite,
                            Step::MemoryRead, Step::Trace, Step::Reset, Step::Model}) {
        m_pbx.TakeRecord();
        ASSERT_EQ(Play(step, {}), 0);
        const int frames = m_pbx.Record().framesSent - LogInFrames;
        for (int frame = 0; frame < frames; ++frame) {
            SCOPED_TRACE(testing::Message() << "step " << static_cast<int>(step) << ", frame " << frame);
            const std::size_t afterConnect = m_finalStatuses.size() + 1;
            ExpectOneResultAndANewStart(Play(step, {FromFrame(frame)}), afterConnect);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Recovery, Sweep,
                         testing::Combine(testing::Values(FaultKind::Silence, FaultKind::Substitute, FaultKind::HangUp),
                                          testing::Bool()));

} // namespace
} // namespace qvhr::test
