#include "comm/CClsCommunication.h"

#include "comm/engine/LinkSide.h"
#include "comm/protocol/Classifier.h"
#include "platform/Folders.h"

namespace qvhr {

namespace {

VersionAnswer MakeVersionAnswer(Status status, bool ok, const SVersionInfo& version)
{
    return {ok, status, ok ? version : SVersionInfo{version.pbxType, version.model}};
}

void ForgetTypeAndModel(SVersionInfo& version)
{
    version.pbxType = SVersionInfo::NotReported;
    version.model = SVersionInfo::NotReported;
}

} // namespace

CClsCommunication::CClsCommunication(Clock& clock, SerialPorts& ports, const QString& usbFolder)
{
    CommunicationInit(clock, ports, usbFolder.isEmpty() ? LibraryFolder() : usbFolder);
}

CClsCommunication::~CClsCommunication()
{
    CommunicationEnd();
}

void CClsCommunication::CommunicationInit(Clock& clock, SerialPorts& ports, const QString& usbFolder)
{
    m_console = std::make_unique<ConsoleSide>();
    m_link = std::make_unique<LinkSide>(clock, ports, usbFolder, GetCommRegData(), [this] { ServeIdleLink(); });
}

// What is under way is abandoned, and a link that is still up goes down as Disconnect takes it down, to the end: a
// modem that was left off the hook would hold the PBX's line. The receive thread does what it was given before it ends.
void CClsCommunication::CommunicationEnd()
{
    CommPrepareForEnd();
    DemandDisConnect(true);
    RunOnLink([this] { CloseDevice(); });
    m_link->receiver.Stop();
}

void CClsCommunication::CommSetMainWnd(CommRecipient mainWindow)
{
    m_console->mainWindow = std::move(mainWindow);
}

void CClsCommunication::CommWinHandleClear()
{
    m_console->requester = {};
}

VersionAnswer CClsCommunication::AnswerConnect()
{
    const Status status = TakeStatus();
    VersionAnswer answer = MakeVersionAnswer(status, IsAccessLevel(status), m_console->version);
    answer.refused = m_console->refused;
    answer.lockFailure = m_console->lockFailure;
    return answer;
}

void CClsCommunication::DemandDisConnect(bool sendFrame)
{
    CommWinHandleClear();
    if (m_console->linkState != LinkState::LoggedIn && !m_console->busy)
        return;
    AbandonExchange();
    // Before the PBX has taken the password it has not logged the console in, and has nothing to hear.
    RunOnLink([this, withFrame = sendFrame && m_console->status < Status::Failed] {
        CommErrDisconnect(withFrame && m_link->passwordAccepted);
    });
}

// The receive thread takes its jobs in turn, so this one runs once the hang-up before it has ended.
bool CClsCommunication::CommNotifyWhenClosed(CommRecipient recipient)
{
    if (m_console->device.expired())
        return false;
    RunOnLink(
        [this, recipient = std::move(recipient)] { m_console->mailbox.Post([recipient] { recipient.Deliver({}); }); });
    return true;
}

void CClsCommunication::CommPrepareForEnd()
{
    m_link->ending = true;
    m_link->receiver.Post({.kind = LinkEvent::Kind::Wake});
}

bool CClsCommunication::DemandVersion(CommRecipient requester)
{
    if (!PassGate())
        return false;
    ForgetTypeAndModel(m_console->version);
    return Start(std::move(requester), CommMessage::Connect, [this] { return ReadVersion({}); });
}

VersionAnswer CClsCommunication::AnswerVersion()
{
    return AnswerConnect();
}

bool CClsCommunication::DemandBootVersion(CommRecipient requester)
{
    if (!PassGate())
        return false;
    ForgetTypeAndModel(m_console->version);
    return Start(std::move(requester), CommMessage::BootVersion, [this, version = m_console->version]() mutable {
        const Reply reply = CommSendBootVersion();
        if (reply.status == Status::Ok)
            version.firmwareVersion = BootVersionOf(reply.frame);
        return Outcome{.status = reply.status, .version = version};
    });
}

VersionAnswer CClsCommunication::AnswerBootVersion()
{
    const Status status = TakeStatus();
    return MakeVersionAnswer(status, status == Status::Ok, m_console->version);
}

bool CClsCommunication::DemandEditData(CommRecipient requester, const QByteArrayList& commands, std::uint8_t option)
{
    const QByteArray text = commands.join();
    if (!PassGate() || text.size() > MaxRequestText)
        return false;
    return Start(std::move(requester), CommMessage::EditData,
                 [this, option, text] { return Outcome{CommSendSysEdit(option, text)}; });
}

Status CClsCommunication::AnswerEditData()
{
    return TakeStatus();
}

bool CClsCommunication::DemandShowData(CommRecipient requester, const QByteArrayList& commands, std::uint8_t option)
{
    const QByteArray text = commands.join();
    if (!PassGate() || text.size() > MaxRequestText)
        return false;
    m_console->showBlocks.clear();
    return Start(std::move(requester), CommMessage::ShowData, [this, option, text] {
        const Status status = CommSendSysShow(option, text);
        return status == Status::Ok ? CommRecvSysShowData() : Outcome{status};
    });
}

ShowAnswer CClsCommunication::AnswerShowData(std::optional<int> firstLine)
{
    const auto block = firstLine ? m_console->showBlocks.find(*firstLine) : m_console->showBlocks.end();
    return {TakeStatus(), block == m_console->showBlocks.end() ? QByteArrayList() : block->second};
}

bool CClsCommunication::DemandStopShowData()
{
    if (m_console->linkState != LinkState::LoggedIn)
        return false;
    m_link->stopRequested = true;
    return true;
}

bool CClsCommunication::DemandDownLoad(CommRecipient requester, std::uint8_t kind, const QByteArray& data,
                                       std::uint16_t checkValue)
{
    if (!PassGate() || data.isEmpty())
        return false;
    return Start(std::move(requester), CommMessage::Download,
                 [this, kind, data, checkValue] { return Outcome{Download(kind, data, checkValue)}; });
}

Status CClsCommunication::AnswerDownLoad()
{
    return TakeStatus();
}

bool CClsCommunication::DemandMemoryRead(CommRecipient requester, std::uint32_t address, int length)
{
    if (!PassGate() || length < 0 || length > MaxMemoryTransfer)
        return false;
    return Start(std::move(requester), CommMessage::MemoryRead, [this, address, length] {
        const Reply reply = CommSendMemoryRead(address, length);
        return Outcome{.status = reply.status, .data = reply.status == Status::Ok ? MemoryOf(reply.frame) : ""};
    });
}

DataAnswer CClsCommunication::AnswerMemoryRead()
{
    return {TakeStatus(), m_console->data.leftJustified(MaxMemoryTransfer, '\0', true)};
}

bool CClsCommunication::DemandMemoryWrite(CommRecipient requester, std::uint32_t address, const QByteArray& data)
{
    if (!PassGate() || data.size() > MaxMemoryTransfer)
        return false;
    return Start(std::move(requester), CommMessage::MemoryWrite,
                 [this, address, data] { return Outcome{CommSendMemoryWrite(address, data)}; });
}

Status CClsCommunication::AnswerMemoryWrite()
{
    return TakeStatus();
}

bool CClsCommunication::DemandTraceData(CommRecipient requester)
{
    return PassGate() && Start(std::move(requester), CommMessage::Trace, [this] {
               const Status status = CommSendTrace();
               return status == Status::Ok ? CommRecvTraceData() : Outcome{status};
           });
}

DataAnswer CClsCommunication::AnswerTraceData()
{
    return {TakeStatus(), m_console->data};
}

// Only one stream runs at a time, so both kinds share the request to stop.
bool CClsCommunication::DemandStopTraceData()
{
    return DemandStopShowData();
}

bool CClsCommunication::DemandReset(CommRecipient requester, std::uint8_t mode)
{
    return PassGate() &&
           Start(std::move(requester), CommMessage::Reset, [this, mode] { return Outcome{CommSendReset(mode)}; });
}

Status CClsCommunication::AnswerReset()
{
    return TakeStatus();
}

bool CClsCommunication::DemandModelSetting(CommRecipient requester, std::uint8_t model)
{
    return PassGate() && Start(std::move(requester), CommMessage::ModelSetting,
                               [this, model] { return Outcome{CommSendModel(model)}; });
}

Status CClsCommunication::AnswerModelSetting()
{
    return TakeStatus();
}

} // namespace qvhr
