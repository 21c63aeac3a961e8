#include "tests/comm/support/CommFixture.h"

#include <QEventLoop>
#include <QTimer>

namespace qvhr {

void PrintTo(Status status, std::ostream* out)
{
    *out << "status " << ToNumber(status);
}

} // namespace qvhr

namespace qvhr::test {

namespace {

// These tests wait thousands of times, mostly for a fraction of a millisecond, which WaitUntil would round up to ten.
bool Await(const std::function<bool()>& condition)
{
    const QDeadlineTimer deadline(std::chrono::seconds(60));
    QTimer tick;
    tick.start(1);
    for (QEventLoop loop; !condition(); loop.processEvents(QEventLoop::WaitForMoreEvents)) {
        if (deadline.hasExpired())
            return false;
    }
    return true;
}

} // namespace

QByteArray Hex(const char* digits)
{
    return QByteArray::fromHex(digits);
}

WireBytes HexWire(const char* digits)
{
    const QByteArray bytes = Hex(digits);
    return {bytes.begin(), bytes.end()};
}

std::vector<std::string> AsHex(std::span<const QByteArray> writes)
{
    std::vector<std::string> texts;
    for (const QByteArray& bytes : writes)
        texts.push_back(bytes.toHex(' ').toUpper().toStdString());
    return texts;
}

CClsCommunication& CommFixture::Comm()
{
    if (!m_comm) {
        m_comm = std::make_unique<CClsCommunication>(m_clock, m_ports, m_usbFolder);
        m_comm->CommSetMainWnd(
            {&m_window, [this](const CommResult& result) { m_mainWindowResults.push_back(result); }});
    }
    return *m_comm;
}

CommRecipient CommFixture::Requester()
{
    return {&m_window, [this](const CommResult& result) { OnResult(result); }};
}

void CommFixture::OnResult(const CommResult& result)
{
    m_results.push_back(result);
    if (result.message == CommMessage::DownloadProgress)
        return;
    const Status status = TakeAnswer(result);
    if (result.stage == ShowStage::Ended)
        m_finalStatuses.push_back(status);
    else
        EXPECT_EQ(status, Status::Ok);
}

Status CommFixture::TakeAnswer(const CommResult& result)
{
    DataAnswer data;
    switch (result.message) {
    case CommMessage::Connect:
        m_version = Comm().AnswerConnect();
        return m_version.status;
    case CommMessage::BootVersion:
        m_version = Comm().AnswerBootVersion();
        return m_version.status;
    case CommMessage::ShowData: {
        const ShowAnswer answer = Comm().AnswerShowData(result.firstLine);
        m_lines += answer.lines;
        return answer.status;
    }
    case CommMessage::MemoryRead:
    case CommMessage::Trace:
        data = result.message == CommMessage::Trace ? Comm().AnswerTraceData() : Comm().AnswerMemoryRead();
        m_data = data.bytes;
        return data.status;
    case CommMessage::EditData:
        return Comm().AnswerEditData();
    case CommMessage::MemoryWrite:
        return Comm().AnswerMemoryWrite();
    case CommMessage::Reset:
        return Comm().AnswerReset();
    case CommMessage::ModelSetting:
        return Comm().AnswerModelSetting();
    default:
        return Comm().AnswerDownLoad();
    }
}

Status CommFixture::Finish()
{
    if (!Await([this] { return m_finalStatuses.size() > m_finalsSeen; }))
        throw std::runtime_error("The exchange did not end");
    return m_finalStatuses[m_finalsSeen++];
}

// The PBX answers within the write and the timer starts after it, so what the PBX does say is never overtaken.
Status CommFixture::FinishInSilence()
{
    Await([this] {
        m_clock.ExpireTimeOuts();
        return m_finalStatuses.size() > m_finalsSeen;
    });
    return Finish();
}

Status CommFixture::TryConnect(const SConnectInfo& info, bool withoutDialling)
{
    return Comm().DemandConnect(Requester(), info, withoutDialling) ? Finish() : Comm().AnswerConnect().status;
}

void CommFixture::Connect(const SConnectInfo& info)
{
    if (const Status status = TryConnect(info); !IsAccessLevel(status))
        throw std::runtime_error("The connect failed with " + std::to_string(ToNumber(status)));
    m_results.clear();
    m_ports.TakeWrites();
    m_clock.TakeHistory(WaitKind::Pause);
    m_clock.TakeHistory(WaitKind::TimeOut);
}

void CommFixture::PutModemInFront(ModemSettings modem)
{
    m_pbx.Configure([&](PbxSettings& settings) { settings.modem = modem; });
}

void CommFixture::WaitForTimer()
{
    ASSERT_TRUE(Await([this] { return m_clock.Pending(WaitKind::TimeOut) > 0; }));
}

// The wait for the answer before ends before the frame of the step goes out, so the one that runs is this step's.
void CommFixture::WaitForAnswerTo(Step step)
{
    ASSERT_TRUE(Await([&] {
        const std::vector<Step> steps = m_pbx.Record().Steps();
        return !steps.empty() && steps.back() == step && m_clock.Pending(WaitKind::TimeOut) > 0;
    }));
}

void CommFixture::WaitUntilClosed()
{
    ASSERT_TRUE(Await([this] { return !m_ports.State().isOpen; }));
}

} // namespace qvhr::test
