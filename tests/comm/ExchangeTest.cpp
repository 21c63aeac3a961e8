// Every exchange when all goes well, frame by frame, and the requests that are refused.
#include "tests/comm/support/CommFixture.h"
#include "tests/support/Wait.h"

#include <gmock/gmock.h>

namespace qvhr::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

using Exchange = CommFixture;

TEST_F(Exchange, LogInSendsThreeFramesAndReportsWhatThePbxIs)
{
    m_pbx.Configure([](PbxSettings& settings) {
        settings.mode = PbxMode::Download;
        settings.type = 2;
        settings.model = 14;
    });
    EXPECT_EQ(TryConnect(), Status::AccessLevel2);
    EXPECT_THAT(TakeWrites(), ElementsAre("08 0D", "0A 00 01 04 35 39 30 37 0D 0E", "05 03 01 00 F6"));
    EXPECT_TRUE(m_version.ok);
    EXPECT_EQ(m_version.version.pbxType, 2);
    EXPECT_EQ(m_version.version.model, 14);
    EXPECT_EQ(m_version.version.romVersion, "SIM516-00001");
    EXPECT_EQ(m_version.version.firmwareVersion, "1.0.0");
    EXPECT_THAT(m_clock.TakeHistory(WaitKind::Pause), ElementsAre(1000, 30, 300, 30, 300, 30, 300));
    EXPECT_EQ(Comm().AnswerConnect().status, Status::Ok) << "the status is handed out once";

    ASSERT_TRUE(Comm().DemandVersion(Requester()));
    EXPECT_EQ(Finish(), Status::AccessLevel2);
    EXPECT_EQ(m_version.version.pbxType, SVersionInfo::NotReported);
}

TEST_F(Exchange, SingleFramesAreSentAsTheyMustBe)
{
    Connect();
    const auto expect = [this](bool accepted, CommMessage message, const char* frame) {
        ASSERT_TRUE(accepted) << frame;
        EXPECT_EQ(Finish(), Status::Ok) << frame;
        EXPECT_EQ(m_results.back().message, message) << frame;
        EXPECT_THAT(TakeWrites(), ElementsAre(frame));
    };
    expect(Comm().DemandBootVersion(Requester()), CommMessage::BootVersion, "05 03 03 00 F4");
    EXPECT_EQ(m_version.version.firmwareVersion, "1.0");
    expect(Comm().DemandEditData(Requester(), {"600E07", "/1/\r"}, 3), CommMessage::EditData,
           "0F 02 01 03 36 30 30 45 30 37 2F 31 2F 0D 0C");
    expect(Comm().DemandMemoryWrite(Requester(), 0x12345678, Hex("AA 00")), CommMessage::MemoryWrite,
           "0B 05 03 78 56 34 12 02 AA 00 2C");
    expect(Comm().DemandMemoryRead(Requester(), 0x12345677, 4), CommMessage::MemoryRead, "09 05 01 77 56 34 12 04 D9");
    EXPECT_EQ(m_data, Hex("77 AA 00 7A") + QByteArray(92, '\0'));
    expect(Comm().DemandModelSetting(Requester(), 9), CommMessage::ModelSetting, "05 04 03 09 EA");
    expect(Comm().DemandReset(Requester(), 16), CommMessage::Reset, "05 04 01 10 E5");
}

TEST_F(Exchange, ShowDataArrivesWholeHoweverTheLineCutsIt)
{
    QByteArrayList dump;
    for (const std::string& line : m_pbx.Dump())
        dump << QByteArray::fromStdString(line);
    Connect();
    for (const Delivery delivery : {Delivery::FrameByFrame, Delivery::Joined, Delivery::ByteByByte}) {
        m_pbx.Configure([=](PbxSettings& settings) { settings.delivery = delivery; });
        m_results.clear();
        m_lines.clear();
        ASSERT_TRUE(Comm().DemandShowData(Requester(), {}, 1));
        EXPECT_EQ(Finish(), Status::Ok);
        EXPECT_EQ(m_lines, dump);

        const std::vector<std::string> writes = TakeWrites();
        ASSERT_EQ(m_results.size(), writes.size());
        EXPECT_THAT(std::vector(writes.begin(), writes.begin() + 3),
                    ElementsAre("05 02 11 01 E6", "07 02 14 00 00 00 E2", "07 02 14 00 01 00 E1"));
        EXPECT_EQ(m_results[0].stage, ShowStage::Accepted);
        EXPECT_EQ(m_results[1].stage, ShowStage::BlockReady);
        EXPECT_EQ(m_results[1].firstLine, 0);
    }
}

TEST_F(Exchange, StoppedStreamEndsAtTheNextBlock)
{
    Connect();
    m_pbx.Inject({.kind = FaultKind::Silence, .step = Step::TraceBlock, .skip = 1});
    ASSERT_TRUE(Comm().DemandTraceData(Requester()));
    ASSERT_TRUE(WaitUntil([&] { return m_ports.State().writes.size() == 2; }));
    EXPECT_TRUE(Comm().DemandStopTraceData());
    m_ports.Send(m_pbx.Repeat());
    EXPECT_EQ(Finish(), Status::Stopped);
    EXPECT_EQ(m_data, QByteArray(250, 'T'));
    EXPECT_THAT(TakeWrites(), ElementsAre("05 05 05 00 F0", "07 05 08 00 00 00 EB", "07 05 08 10 01 00 DA"));
    EXPECT_EQ(m_results.size(), 1U);

    ASSERT_TRUE(Comm().DemandTraceData(Requester()));
    EXPECT_EQ(Finish(), Status::Ok) << "the stop does not carry over";
    EXPECT_EQ(m_data.size(), 300);
}

TEST_F(Exchange, DownloadGoesInBlocksWithProgress)
{
    QByteArray image;
    for (int byte = 0; byte < 241; ++byte)
        image += static_cast<char>(byte);
    Connect();
    ASSERT_TRUE(Comm().DemandDownLoad(Requester(), 1, image, 0x1234));
    EXPECT_EQ(Finish(), Status::Ok);
    EXPECT_THAT(TakeWrites(), ElementsAre("05 01 01 01 F7", StartsWith("82 01 03 00 00 00 00 00 00 00 01"),
                                          StartsWith("82 01 03 01 00 78 00 00 00 78"),
                                          "0B 01 03 02 00 F0 00 00 00 F0 0E", "06 01 05 CB ED 3B"));
    EXPECT_EQ(m_pbx.Download().image, WireBytes(image.begin(), image.end()));
    ASSERT_EQ(m_results.size(), 3U);
    EXPECT_EQ(m_results[0].bytesSent, 120U);
    EXPECT_EQ(m_results[1].bytesSent, 240U);
    EXPECT_EQ(m_results[1].totalBytes, 241U);
    EXPECT_EQ(m_results[2].message, CommMessage::Download);
}

TEST_F(Exchange, RefusedRequestsSendAndReportNothing)
{
    EXPECT_FALSE(Comm().DemandReset(Requester(), 0));
    EXPECT_EQ(Comm().AnswerReset(), Status::Failed);
    EXPECT_FALSE(Comm().DemandStopShowData());

    Connect();
    EXPECT_FALSE(Comm().DemandEditData(Requester(), {QByteArray(100, '1'), QByteArray(28, '1')}, 0));
    EXPECT_EQ(Comm().AnswerEditData(), Status::Ok);
    EXPECT_FALSE(Comm().DemandShowData(Requester(), {QByteArray(128, '1')}, 0));
    EXPECT_EQ(Comm().AnswerShowData({}).status, Status::Ok);
    EXPECT_FALSE(Comm().DemandMemoryRead(Requester(), 0, 97));
    EXPECT_EQ(Comm().AnswerMemoryRead().status, Status::Ok);
    EXPECT_FALSE(Comm().DemandMemoryRead(Requester(), 0, -1));
    EXPECT_EQ(Comm().AnswerMemoryRead().status, Status::Ok);
    EXPECT_FALSE(Comm().DemandMemoryWrite(Requester(), 0, QByteArray(97, '1')));
    EXPECT_EQ(Comm().AnswerMemoryWrite(), Status::Ok);
    EXPECT_FALSE(Comm().DemandDownLoad(Requester(), 1, {}, 0));
    EXPECT_EQ(Comm().AnswerDownLoad(), Status::Ok);

    ASSERT_TRUE(Comm().DemandMemoryRead(Requester(), 0, 96));
    EXPECT_FALSE(Comm().DemandReset(Requester(), 0));
    EXPECT_EQ(Finish(), Status::Ok) << "a refusal for being busy does not spoil the running exchange";
    ASSERT_TRUE(Comm().DemandEditData(Requester(), {QByteArray(127, '1')}, 0));
    EXPECT_EQ(Finish(), Status::EditRefused);
    EXPECT_EQ(TakeWrites().size(), 2U);
    EXPECT_EQ(m_results.size(), 2U);
}

TEST_F(Exchange, OnlyTheMainWindowIsToldTheStatus)
{
    Connect();
    m_pbx.Inject({.kind = FaultKind::Refusal, .times = Always});
    ASSERT_TRUE(Comm().DemandReset(Requester(), 0));
    EXPECT_EQ(Finish(), Status::ResetRefused);
    EXPECT_EQ(m_results.back().status, Status::Ok);

    ASSERT_TRUE(Comm().DemandModelSetting(Requester(), 0));
    Comm().CommWinHandleClear();
    ASSERT_TRUE(WaitUntil([&] { return m_mainWindowResults.size() == 1; }));
    {
        QObject shortLived;
        ASSERT_TRUE(Comm().DemandTraceData({&shortLived, [](const CommResult&) { FAIL(); }}));
    }
    ASSERT_TRUE(WaitUntil([&] { return m_mainWindowResults.size() == 2; }));
    EXPECT_EQ(m_mainWindowResults[0].message, CommMessage::ModelSetting);
    EXPECT_EQ(m_mainWindowResults[0].status, Status::ModelRefused);
    EXPECT_EQ(m_mainWindowResults[1].status, Status::TraceRefused);
}

TEST_F(Exchange, AliveCheckIsAnsweredOnlyBetweenExchanges)
{
    Connect();
    m_pbx.Inject({.kind = FaultKind::BadChecksum});
    m_ports.Send(m_pbx.SendAliveCheck());
    ASSERT_TRUE(WaitUntil([&] { return m_ports.State().writes.size() == 2; }));

    m_pbx.Inject({.kind = FaultKind::Substitute, .bytes = HexWire("05 F0 01 00 09  05 04 04 00 F2")});
    ASSERT_TRUE(Comm().DemandModelSetting(Requester(), 0));
    EXPECT_EQ(Finish(), Status::Ok);
    EXPECT_THAT(TakeWrites(), ElementsAre("06 F0 FE F0 01 1A", "05 F0 02 00 08", "05 04 03 00 F3"));
    EXPECT_THAT(m_clock.TakeHistory(WaitKind::Pause), ElementsAre(250, 250, 250, 30));
    EXPECT_EQ(m_results.size(), 1U);
    EXPECT_THAT(m_mainWindowResults, IsEmpty());

    m_ports.Change([](auto& line) { line.takesWrites = false; });
    m_ports.Send(m_pbx.SendAliveCheck());
    EXPECT_EQ(Finish(), Status::AliveAnswerNotSent);
}

} // namespace
} // namespace qvhr::test
