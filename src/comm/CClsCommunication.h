// The class that QVHRCOMM exports: every exchange between the console and the PBX.
//
// A Demand operation returns at once. When it returns true, exactly one final CommResult follows through the event
// loop, and its handler calls the matching Answer operation. When it returns false nothing is sent and nothing
// follows; what the Answer operation then gives depends on the request:
// - DemandConnect: AnswerConnect gives why the link could not be started, the fault found in the connect information
//   (Status::Failed, PortNotOpened, NoInitString, BadPhoneNumber) or the status of a device that would not open, with
//   `refused` set.
// - The other requests with an Answer: Status::Failed when the link is closed or busy with an exchange, and
//   Status::Ok when the port is only open for a modem test or when the request is one that is never sent (a text
//   longer than MaxRequestText, a memory length outside 0 to MaxMemoryTransfer, no download data): for these the
//   false is all there is to tell, and the link goes on as if nothing had been asked.
// - DemandStopShowData and DemandStopTraceData have no Answer and report nothing: false means that no link is logged
//   in, so there is no stream to stop; after true a stream that was running ends with its own result, and with none
//   running nothing follows.
// After a result with Status::Failed nothing is reported until the next DemandConnect.
#pragma once

#include "comm/CommResult.h"
#include "comm/SConnectInfo.h"
#include "comm/SVersionInfo.h"
#include "platform/SerialPorts.h"

#include <QByteArrayList>
#include <QString>

#include <chrono>
#include <memory>

namespace qvhr {

class BlockStream;
class CClsDevice;
class Clock;
class SerialPorts;
enum class BlockResult : std::uint8_t;
enum class Command;
struct AnswerRule;
struct CommSettings;
struct ConsoleSide;
struct FrameType;
struct LinkEvent;
struct LinkSide;
struct Outcome;
struct Packet;
struct Reply;
struct Request;

struct VersionAnswer {
    bool ok = false;
    Status status = Status::Ok;
    SVersionInfo version; // its texts are empty unless ok

    // The link was never opened. DemandConnect says so itself where it can without waiting; a port that is still
    // closing, or a data-set-ready line that stays off, shows only in the result.
    bool refused = false;
    // A port that did not open because of a lock file: another program's, or one that could not be written. The status
    // stays PortNotOpened.
    std::optional<PortLockFailure> lockFailure;
};

struct ShowAnswer {
    Status status = Status::Ok;
    QByteArrayList lines;
};

struct DataAnswer {
    Status status = Status::Ok;
    QByteArray bytes;
};

// The public operations belong to the thread that made the object.
class Q_DECL_EXPORT CClsCommunication
{
public:
    static constexpr int MaxRequestText = 127;
    static constexpr int MaxMemoryTransfer = 96;

    // QVJDBUSB is loaded from `usbFolder`; by default that is the folder of this library.
    CClsCommunication(Clock& clock, SerialPorts& ports, const QString& usbFolder = {});
    ~CClsCommunication();

    // Results go to the main window when the requester has been cleared or is gone.
    void CommSetMainWnd(CommRecipient mainWindow);
    void CommWinHandleClear();

    // `withoutDialling` only sends the modem its initialisation string, and leaves the port open.
    bool DemandConnect(CommRecipient requester, SConnectInfo info, bool withoutDialling = false);
    VersionAnswer AnswerConnect();

    // Abandons a running exchange, and takes the link down: the farewell frame when the PBX has logged the console in
    // and `sendFrame` is set, then on a modem the escape after a second's silence and the hang-up. Reports nothing.
    void DemandDisConnect(bool sendFrame);
    // After DemandDisConnect: tells `recipient` once the line is down and the port let go, and returns true. Returns
    // false, and tells nothing, when no port is open.
    bool CommNotifyWhenClosed(CommRecipient recipient);
    // The console is about to end, so nothing that does not answer is waited for long, also in a wait under way. A PBX
    // that has fallen silent is not asked again: the exchange ends with its time-out after a few seconds, and takes the
    // link down as DemandDisConnect does, while one that the PBX answers goes on to its end. A modem that does not
    // answer the escape gets ATH0 all the same, and the port's close drops DTR, which hangs up a modem too.
    void CommPrepareForEnd();

    bool DemandVersion(CommRecipient requester);
    VersionAnswer AnswerVersion();

    bool DemandBootVersion(CommRecipient requester);
    VersionAnswer AnswerBootVersion();

    bool DemandEditData(CommRecipient requester, const QByteArrayList& commands, std::uint8_t option);
    Status AnswerEditData();

    // Reports ShowStage::Accepted, then BlockReady for every block but the last, then Ended.
    bool DemandShowData(CommRecipient requester, const QByteArrayList& commands, std::uint8_t option);
    ShowAnswer AnswerShowData(std::optional<int> firstLine);
    bool DemandStopShowData();

    // Reports DownloadProgress after every block but the last.
    bool DemandDownLoad(CommRecipient requester, std::uint8_t kind, const QByteArray& data, std::uint16_t checkValue);
    Status AnswerDownLoad();

    // The answer holds MaxMemoryTransfer bytes: those read, then zeros.
    bool DemandMemoryRead(CommRecipient requester, std::uint32_t address, int length);
    DataAnswer AnswerMemoryRead();

    bool DemandMemoryWrite(CommRecipient requester, std::uint32_t address, const QByteArray& data);
    Status AnswerMemoryWrite();

    // The answer holds what was collected, also after a stop or a failure.
    bool DemandTraceData(CommRecipient requester);
    DataAnswer AnswerTraceData();
    bool DemandStopTraceData();

    bool DemandReset(CommRecipient requester, std::uint8_t mode);
    Status AnswerReset();

    bool DemandModelSetting(CommRecipient requester, std::uint8_t model);
    Status AnswerModelSetting();

private:
    using Milliseconds = std::chrono::milliseconds;

    // Start and end: CClsCommunication.cpp, engine/CommSettings.cpp.
    void CommunicationInit(Clock& clock, SerialPorts& ports, const QString& usbFolder);
    void CommunicationEnd();
    static CommSettings GetCommRegData();
    static void GetCommTimeOut(CommSettings& settings);
    static void GetCommRetryMax(CommSettings& settings);
    static void GetCommRetryBT(CommSettings& settings);
    static void GetCommUsbOpenData(CommSettings& settings);

    // Between the console's thread and the receive thread: engine/Handover.cpp.
    bool PassGate();
    bool CommCheckStatus() const;
    bool Start(CommRecipient requester, CommMessage message, std::function<Outcome()> exchange);
    void RunOnLink(std::function<void()> job);
    void AbandonExchange();
    bool IsAbandoned() const;
    void PostToConsole(std::function<void()> letter);
    void Finish(const Outcome& outcome);
    void ReportUnasked(Status status);
    void Report(CommResult result, Status status);
    Status TakeStatus();

    // Everything below runs on the receive thread, except for the first half of a connect.

    // Opening and closing the link: engine/Connecting.cpp.
    Status CheckConnectInfo(const SConnectInfo& info, bool withoutDialling, bool modemIsReady) const;
    std::shared_ptr<CClsDevice> SetDeviceRoot(const SConnectInfo& info);
    Outcome DeviceOpen(std::shared_ptr<CClsDevice> device, bool withoutDialling);
    Outcome ConncetionModem(bool withoutDialling, bool modemIsReady);
    Outcome LogIn();
    bool PauseUnlessAbandoned(Milliseconds length);
    Outcome ReadVersion(SVersionInfo version);
    Outcome FailLogIn(Command step, Status status, const SVersionInfo& version);
    void CommErrDisconnect(bool sendFrame);
    void CommDiscconectDevice(bool lineIsQuiet = false);
    void CloseDevice();

    // The exchanges of several frames, and the PBX's own: engine/Streams.cpp.
    Outcome CommRecvSysShowData();
    Outcome CommRecvTraceData();
    Status ReceiveBlock(Command command, BlockStream& stream);
    bool Acknowledge(Command command, BlockResult result, std::uint16_t sequence);
    Status Download(std::uint8_t kind, const QByteArray& data, std::uint16_t checkValue);
    void ServeIdleLink();
    void CommRecvAliveCheck(Status check);

    // One frame each. Those that give a Reply or a Status wait for the answer: engine/Senders.cpp.
    Status CommSendMdmInitialize();
    Status CommSendMdmOffHook();
    Status CommSendMdmDial();
    Status CommSendMdmInit();
    Status CommSendMdmOnline();
    Status CommSendMdmEscape();
    Status CommSnedMdmOnHook(bool awaitAnswer = true);
    Reply CommSendBackSpace();
    Reply CommSendPassWord();
    Reply CommSendVersion();
    Reply CommSendBootVersion();
    Status CommSendDwnLoadStart(std::uint8_t kind);
    Status CommSendDwnLoadData(const QByteArray& data, std::uint32_t offset);
    Status CommSendDwnLoadEnd(std::uint16_t checkValue);
    Status CommSendSysEdit(std::uint8_t option, const QByteArray& text);
    Status CommSendSysShow(std::uint8_t option, const QByteArray& text);
    Status CommSendModel(std::uint8_t model);
    Status CommSendReset(std::uint8_t mode);
    Reply CommSendMemoryRead(std::uint32_t address, std::uint8_t length);
    Status CommSendMemoryWrite(std::uint32_t address, const QByteArray& data);
    Status CommSendTrace();
    bool CommSendSysEditData(BlockResult result, std::uint16_t sequence);
    bool CommSendSysShowData(BlockResult result, std::uint16_t sequence);
    bool CommSendTraceData(BlockResult result, std::uint16_t sequence);
    bool CommSendAliveCheck();
    bool CommSendLengthErr(FrameType damaged);
    bool CommSendChkSamErr(FrameType damaged);
    bool CommSendDisConnect();

    // Waiting for answers, with time-outs, error frames and retries: engine/Answers.cpp.
    bool Transmit(Command command, const QByteArray& bytes);
    Status AskModem(Command command, const QByteArray& text);
    Reply Ask(const Request& request);
    Reply CommRecvData(const Request& request);
    Reply AwaitReply(const Request& request, Milliseconds limit, Status timeOut);
    std::optional<Milliseconds> HurriedTimeOut(Command command) const;
    bool AnswerDamagedFrame(const AnswerRule& rule, Status status);
    bool Resend(const Request& request, Status status);
    bool CommRetryCntCheck(unsigned& retries);
    bool CommTimeOutRetry(const AnswerRule& rule);
    Status Absorb(const LinkEvent& event);
    void AbsorbWaitingEvents();
    std::optional<Packet> TakePacket();
    void CommMsgQueInit();
    void CommTimmerThreadStart(Milliseconds limit);
    void CommTimmerThreadEnd();
    void WaitTimmer(Milliseconds length);

    std::unique_ptr<ConsoleSide> m_console;
    std::unique_ptr<LinkSide> m_link;
};

} // namespace qvhr
