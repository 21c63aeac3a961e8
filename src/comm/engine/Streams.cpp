// The exchanges that move their data block by block, and what the link does between exchanges.
#include "comm/CClsCommunication.h"
#include "comm/engine/LinkSide.h"
#include "comm/link/Pauses.h"
#include "comm/protocol/AnswerRule.h"
#include "comm/protocol/BlockStream.h"
#include "comm/protocol/Classifier.h"

namespace qvhr {

Outcome CClsCommunication::CommRecvSysShowData()
{
    const auto reportStage = [this](ShowStage stage, std::optional<int> firstLine) {
        PostToConsole([=, this] {
            Report({.message = CommMessage::ShowData, .stage = stage, .firstLine = firstLine}, Status::Ok);
        });
    };
    reportStage(ShowStage::Accepted, std::nullopt);

    BlockStream stream(Command::SysShowData);
    for (int firstLine = 0;; firstLine += stream.Lines().size()) {
        if (const Status status = ReceiveBlock(Command::SysShowData, stream); status != Status::Ok)
            return {status};
        PostToConsole([this, firstLine, lines = stream.Lines()] { m_console->showBlocks[firstLine] = lines; });
        if (stream.HasEnded())
            return {.firstLine = firstLine};
        reportStage(ShowStage::BlockReady, firstLine);
    }
}

Outcome CClsCommunication::CommRecvTraceData()
{
    BlockStream stream(Command::TraceData);
    Status status = Status::Ok;
    while (status == Status::Ok && !stream.HasEnded())
        status = ReceiveBlock(Command::TraceData, stream);
    return {.status = status, .data = stream.Trace()};
}

Status CClsCommunication::ReceiveBlock(Command command, BlockStream& stream)
{
    const Status status = CommRecvData({.command = command, .stream = &stream}).status;
    if (status != Status::Ok)
        return AnswerRuleOf(command).Reported(status);

    const bool stop = m_link->stopRequested;
    if (!Acknowledge(command, stop ? BlockResult::Stop : BlockResult::Accepted, stream.Sequence()))
        return Status::Failed;
    if (stop || stream.HasEnded()) {
        // No answer follows that would show whether this frame went out.
        if (!m_link->sender.Flush())
            return Status::Failed;
        WaitTimmer(pause::AfterAnswer);
    }
    return stop ? Status::Stopped : Status::Ok;
}

bool CClsCommunication::Acknowledge(Command command, BlockResult result, std::uint16_t sequence)
{
    return command == Command::TraceData ? CommSendTraceData(result, sequence) : CommSendSysShowData(result, sequence);
}

Status CClsCommunication::Download(std::uint8_t kind, const QByteArray& data, std::uint16_t checkValue)
{
    if (const Status status = CommSendDwnLoadStart(kind); status != Status::Ok)
        return status;

    const auto total = static_cast<std::uint32_t>(data.size());
    for (std::uint32_t sent = 0; sent < total; sent += frames::DownloadBlockLength) {
        const CommResult progress{.message = CommMessage::DownloadProgress, .bytesSent = sent, .totalBytes = total};
        if (sent > 0)
            PostToConsole([this, progress] { Report(progress, Status::Ok); });
        if (const Status status = CommSendDwnLoadData(data, sent); status != Status::Ok)
            return AnswerRuleOf(Command::DwnLoadData).IsRetried(status) ? Status::Failed : status;
    }
    return CommSendDwnLoadEnd(checkValue);
}

// Between exchanges only an alive check and the loss of the line mean anything.
void CClsCommunication::ServeIdleLink()
{
    AbsorbWaitingEvents();
    while (const std::optional<Packet> packet = TakePacket()) {
        if (m_link->state == LinkState::LoggedIn && IsAliveCheck(packet->bytes))
            CommRecvAliveCheck(*Classify(packet->bytes, {Command::AliveCheck}));
    }
    if (m_link->device && m_link->device->IsLost()) {
        ReportUnasked(Status::Failed);
        CommDiscconectDevice();
    }
}

void CClsCommunication::CommRecvAliveCheck(Status check)
{
    if (check == Status::Ok)
        WaitTimmer(pause::AroundAliveAnswer);
    const bool sent =
        check == Status::Ok ? CommSendAliveCheck() : AnswerDamagedFrame(AnswerRuleOf(Command::AliveCheck), check);
    if (!(sent && m_link->sender.Flush()) && !m_link->device->IsLost())
        ReportUnasked(check == Status::Ok ? Status::AliveAnswerNotSent : Status::Failed);
    WaitTimmer(pause::AroundAliveAnswer);
}

} // namespace qvhr
