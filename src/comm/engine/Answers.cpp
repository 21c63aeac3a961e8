// Waiting for an answer, and what is done about one that is late, damaged or a complaint.
#include "comm/CClsCommunication.h"
#include "comm/engine/LinkSide.h"
#include "comm/link/Pauses.h"
#include "comm/protocol/AnswerRule.h"
#include "comm/protocol/BlockStream.h"
#include "comm/protocol/Classifier.h"
#include "comm/protocol/ModemDialogue.h"

namespace qvhr {

namespace {

// The PBX may need long before it accepts a download, whatever the link's own time-out is.
constexpr std::chrono::seconds DownloadStartTimeOut{30};

// Long enough for a modem's answer to the escape, which comes after a second of silence of its own.
constexpr std::chrono::seconds HurriedModemTimeOut{2};

// A PBX that still answers does so well within this, also behind a modem. One that has said nothing by then is taken
// to have fallen silent.
constexpr std::chrono::seconds HurriedPbxTimeOut{3};

// Damaged answers do not count as retries, but a line that damages every one must not hold an exchange for ever.
constexpr int MaxDamagedAnswers = 16;

// The first block may be right behind the acceptance.
bool BeginsStream(Command command, Status status)
{
    return status == Status::Ok && (command == Command::SysShow || command == Command::Trace);
}

std::optional<Status> Judge(const Packet& packet, const Request& request)
{
    if (packet.kind == Packet::Kind::CarrierLost)
        return Status::Failed;
    if (!IsModemCommand(request.command))
        return Classify(packet.bytes, request);
    return modem::IsExpectedResult(request.command, packet.bytes) ? Status::Ok : Status::Failed;
}

} // namespace

bool CClsCommunication::Transmit(Command command, const QByteArray& bytes)
{
    if (!m_link->device || m_link->device->IsLost() || (IsAbandoned() && !IsClosingCommand(command)))
        return false;
    m_link->sender.Send(*m_link->device, bytes);
    return true;
}

Status CClsCommunication::AskModem(Command command, const QByteArray& text)
{
    const modem::CommandRule rule = modem::RuleOf(command);
    CommMsgQueInit();
    m_link->packets.SetMode(FrameAssembler::Mode::ModemCommand);
    if (!Transmit(command, text))
        return rule.notSent;
    return AwaitReply({command}, rule.limit, rule.timeOut).status;
}

Reply CClsCommunication::Ask(const Request& request)
{
    Reply reply = Transmit(request.command, request.frame) ? CommRecvData(request) : Reply{Status::Failed};
    // Whatever ends the greeting is passed on as it is: it may be all that the user learns about a wrong cable.
    if (request.command != Command::BackSpace)
        reply.status = AnswerRuleOf(request.command).Reported(reply.status);
    return reply;
}

Reply CClsCommunication::CommRecvData(const Request& request)
{
    const AnswerRule& rule = AnswerRuleOf(request.command);
    const Milliseconds limit = request.command == Command::DwnLoadStart
                                   ? DownloadStartTimeOut
                                   : m_link->settings.TimeOutOf(m_link->info.linkKind);
    unsigned retries = 0;
    int damaged = 0;
    for (;;) {
        const Reply reply = AwaitReply(request, limit, rule.timeOut);
        const bool isDamaged = reply.status == rule.badLength || reply.status == rule.badChecksum;
        const bool isLate = reply.status == rule.timeOut && request.command != Command::BackSpace;
        // The end of the program does not sit out the retries of a PBX that has fallen silent, nor leave the link up
        // for whatever reports the failure: the link goes down at once, as a Disconnect takes it down.
        if (isLate && m_link->ending) {
            CommErrDisconnect(m_link->passwordAccepted);
            return reply;
        }
        bool sent = false;
        if (isDamaged)
            sent = ++damaged <= MaxDamagedAnswers && AnswerDamagedFrame(rule, reply.status);
        else if ((isLate || rule.IsRetried(reply.status)) && CommRetryCntCheck(retries))
            sent = isLate ? CommTimeOutRetry(rule) : Resend(request, reply.status);
        else
            return reply;
        if (!sent)
            return {Status::Failed};
    }
}

Reply CClsCommunication::AwaitReply(const Request& request, Milliseconds limit, Status timeOut)
{
    std::optional<Milliseconds> hurried;
    const auto startTimer = [&] {
        hurried = HurriedTimeOut(request.command);
        CommTimmerThreadStart(hurried ? std::min(limit, *hurried) : limit);
    };
    startTimer();
    std::optional<Reply> reply;
    while (!reply) {
        if (IsAbandoned() && !IsClosingCommand(request.command)) {
            reply = {Status::Failed};
        } else if (const std::optional<Packet> packet = TakePacket()) {
            if (const std::optional<Status> status = Judge(*packet, request))
                reply = {*status, packet->bytes};
        } else if (const LinkEvent event = m_link->receiver.WaitForEvent(); event.kind != LinkEvent::Kind::TimeOut) {
            // The console began to end during the wait, which starts again, but short.
            if (!hurried && HurriedTimeOut(request.command))
                startTimer();
            if (const Status failure = Absorb(event); failure != Status::Ok)
                reply = {failure};
        } else if (m_link->timer.IsCurrent(event)) {
            m_link->log.Record(timeOut);
            reply = {timeOut};
        }
    }
    CommTimmerThreadEnd();
    if (!BeginsStream(request.command, reply->status))
        WaitTimmer(pause::AfterAnswer);
    return *reply;
}

// At the end of the program an answer is waited for only as long as it takes when it comes at all. The modem's
// commands of a connect are not hurried: the end abandons a connect rather than waits for it.
std::optional<std::chrono::milliseconds> CClsCommunication::HurriedTimeOut(Command command) const
{
    if (!m_link->ending)
        return std::nullopt;
    if (!IsModemCommand(command))
        return HurriedPbxTimeOut;
    if (command == Command::MdmEscape || command == Command::MdmOnHook)
        return HurriedModemTimeOut;
    return std::nullopt;
}

bool CClsCommunication::AnswerDamagedFrame(const AnswerRule& rule, Status status)
{
    // What a wrong length byte has left over would put the repeated frame out of step.
    if (status == rule.badLength) {
        AbsorbWaitingEvents();
        m_link->packets.DiscardIncomplete();
    }
    const bool sent = status == rule.badLength ? CommSendLengthErr(rule.type) : CommSendChkSamErr(rule.type);
    if (sent && rule.command == Command::DwnLoadData)
        WaitTimmer(pause::AfterDownloadErrorFrame);
    return sent;
}

bool CClsCommunication::Resend(const Request& request, Status status)
{
    if (!request.stream)
        return Transmit(request.command, request.frame);
    const bool badKind = status == Status::ShowDataBadKind || status == Status::TraceDataBadKind;
    return Acknowledge(request.command, badKind ? BlockResult::BadKind : BlockResult::BadSequence,
                       request.stream->Sequence());
}

bool CClsCommunication::CommRetryCntCheck(unsigned& retries)
{
    if (retries++ >= m_link->settings.retryLimit)
        return false;
    WaitTimmer(m_link->settings.retryPause);
    // After the pause, so that a late answer and its repetition cannot pass for the answers to two frames.
    CommMsgQueInit();
    return true;
}

// The request may have been carried out, so it is never repeated. The PBX is asked for its answer again.
bool CClsCommunication::CommTimeOutRetry(const AnswerRule& rule)
{
    return CommSendChkSamErr(rule.type);
}

// Anything but Status::Ok ends the wait for an answer.
Status CClsCommunication::Absorb(const LinkEvent& event)
{
    CClsDevice* device = m_link->device.get();
    switch (event.kind) {
    case LinkEvent::Kind::Bytes:
        m_link->packets.AddChunk(event.bytes);
        break;
    case LinkEvent::Kind::Frame:
        m_link->packets.AddFrame(event.bytes);
        break;
    case LinkEvent::Kind::DataSetReadyChanged:
        // A modem's lines come and go while it dials.
        if (m_link->state != LinkState::LoggedIn || device->IsLost() || device->WaitUntilReady())
            break;
        device->MarkLost();
        m_link->log.Record(SerialEvent::LineLost);
        m_link->log.Record(Status::Failed);
        return Status::Failed;
    case LinkEvent::Kind::LineLost:
        m_link->log.Record(event.status);
        return Status::Failed;
    case LinkEvent::Kind::WriteFailed:
        m_link->log.Record(event.status);
        return event.status;
    case LinkEvent::Kind::TimeOut:
    case LinkEvent::Kind::Wake:
        break;
    }
    return Status::Ok;
}

// The loss of the line is not missed here: the device remembers it, and nothing more can be sent.
void CClsCommunication::AbsorbWaitingEvents()
{
    for (const LinkEvent& event : m_link->receiver.TakeEvents())
        Absorb(event);
}

std::optional<Packet> CClsCommunication::TakePacket()
{
    std::optional<Packet> packet = m_link->packets.Take();
    if (packet && packet->kind == Packet::Kind::CarrierLost && m_link->state == LinkState::LoggedIn)
        m_link->device->MarkLost();
    return packet;
}

void CClsCommunication::CommMsgQueInit()
{
    AbsorbWaitingEvents();
    m_link->packets.DiscardIncomplete();
    while (TakePacket()) {
    }
}

void CClsCommunication::CommTimmerThreadStart(Milliseconds limit)
{
    if (limit > Milliseconds::zero())
        m_link->timer.Start(limit, m_link->sender.Written());
}

void CClsCommunication::CommTimmerThreadEnd()
{
    m_link->timer.Cancel();
}

void CClsCommunication::WaitTimmer(Milliseconds length)
{
    m_link->pauses->Sleep(length, WaitKind::Pause);
}

} // namespace qvhr
