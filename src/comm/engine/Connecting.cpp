// Opening the link, dialling, logging in, and taking it all down again.
#include "comm/CClsCommunication.h"
#include "comm/engine/LinkSide.h"
#include "comm/link/CClsSerialDevice.h"
#include "comm/link/CClsUsbDevice.h"
#include "comm/link/Pauses.h"
#include "comm/protocol/AnswerRule.h"
#include "comm/protocol/Classifier.h"
#include "comm/protocol/ModemDialogue.h"

namespace qvhr {

namespace {

using Mode = FrameAssembler::Mode;

bool IsSameModem(const SConnectInfo& a, const SConnectInfo& b)
{
    return a.linkKind == b.linkKind && a.portName.Text() == b.portName.Text() &&
           a.modemInit.Text() == b.modemInit.Text() &&
           CClsSerialDevice::SettingsOf(a) == CClsSerialDevice::SettingsOf(b);
}

// Whether the PBX answered and refused, and so is still listening for the DisConnect frame.
bool IsRefusal(Command step, Status status)
{
    if (step == Command::BackSpace)
        return status == Status::OtherLengthReported || status == Status::OtherChecksumReported;
    return status == Status::PasswordRefused || status == Status::VersionRefused ||
           AnswerRuleOf(step).IsRetried(status);
}

} // namespace

bool CClsCommunication::DemandConnect(CommRecipient requester, SConnectInfo info, bool withoutDialling)
{
    ConsoleSide& console = *m_console;
    console.failureReported = false;
    console.version = {};
    console.refused = true;
    console.lockFailure.reset();

    const bool modemIsReady = console.linkState == LinkState::ModemReady && !console.busy && !withoutDialling &&
                              IsSameModem(info, console.connectInfo);
    console.status = CheckConnectInfo(info, withoutDialling, modemIsReady);
    if (console.status != Status::Ok)
        return false;

    std::shared_ptr<CClsDevice> device;
    if (!modemIsReady) {
        device = SetDeviceRoot(info);
        // While an earlier link is still open or closing, the receive thread opens the device after that close.
        if (console.device.expired())
            console.status = device->Open();
        if (console.status != Status::Ok) {
            console.lockFailure = device->LockFailure();
            return false;
        }
        console.device = device;
    }

    AbandonExchange();
    console.connectInfo = info;
    return Start(std::move(requester), CommMessage::Connect,
                 [this, info, withoutDialling, device = std::move(device)]() mutable {
                     m_link->info = info;
                     if (device)
                         return DeviceOpen(std::move(device), withoutDialling);
                     if (!PauseUnlessAbandoned(pause::BeforeModemConnect))
                         return Outcome{Status::Failed};
                     return ConncetionModem(withoutDialling, true);
                 });
}

Status CClsCommunication::CheckConnectInfo(const SConnectInfo& info, bool withoutDialling, bool modemIsReady) const
{
    const bool isModem = info.linkKind == LinkKind::Modem;
    if (info.linkKind > LinkKind::Modem || (isModem && m_console->linkState == LinkState::LoggedIn))
        return Status::Failed;
    if (info.linkKind == LinkKind::Usb)
        return Status::Ok;
    if (!m_link->ports.Names().contains(CClsSerialDevice::PortNameOf(info), Qt::CaseInsensitive))
        return Status::PortNotOpened;
    if (!isModem)
        return Status::Ok;
    if (withoutDialling)
        return info.modemInit.Text().isEmpty() ? Status::NoInitString : Status::Ok;

    // A modem that has been tested can also take over a call that was made by hand.
    const QByteArray number = info.phoneNumber.Text();
    return (number.isEmpty() && !modemIsReady) || !modem::IsDiallable(number) ? Status::BadPhoneNumber : Status::Ok;
}

std::shared_ptr<CClsDevice> CClsCommunication::SetDeviceRoot(const SConnectInfo& info)
{
    LinkSide& link = *m_link;
    if (info.linkKind == LinkKind::Usb)
        return std::make_shared<CClsUsbDevice>(link.usbFolder, link.settings.usbHardwareId, link.receiver, link.log);
    return std::make_shared<CClsSerialDevice>(info, link.ports, *link.pauses, link.receiver, link.log);
}

Outcome CClsCommunication::DeviceOpen(std::shared_ptr<CClsDevice> device, bool withoutDialling)
{
    CommDiscconectDevice();
    Status opened = device->IsOpen() ? Status::Ok : IsAbandoned() ? Status::Failed : device->Open();
    if (opened == Status::Ok)
        opened = device->AwaitPeer();
    if (opened != Status::Ok)
        return {.status = opened, .refused = true, .lockFailure = device->LockFailure()};
    m_link->device = std::move(device);

    const LinkKind kind = m_link->device->Kind();
    if ((kind == LinkKind::Modem && !PauseUnlessAbandoned(pause::BeforeModemConnect)) ||
        (kind != LinkKind::Usb && !PauseUnlessAbandoned(pause::AfterPortOpened))) {
        CloseDevice();
        return {Status::Failed};
    }
    return kind == LinkKind::Modem ? ConncetionModem(withoutDialling, false) : LogIn();
}

Outcome CClsCommunication::ConncetionModem(bool withoutDialling, bool modemIsReady)
{
    const bool takesOverCall = m_link->info.phoneNumber.Text().isEmpty();
    Status status = Status::Ok;
    if (withoutDialling) {
        status = CommSendMdmInitialize();
    } else if (modemIsReady && !takesOverCall) {
        status = CommSendMdmDial();
    } else {
        status = takesOverCall ? CommSendMdmOffHook() : CommSendMdmInit();
        if (status == Status::Ok)
            status = PauseUnlessAbandoned(pause::BetweenModemSteps)
                         ? (takesOverCall ? CommSendMdmOnline() : CommSendMdmDial())
                         : Status::Failed;
    }

    if (status != Status::Ok) {
        CloseDevice();
        return {status};
    }
    if (withoutDialling) {
        m_link->state = LinkState::ModemReady;
        return {};
    }
    if (!PauseUnlessAbandoned(pause::BetweenModemSteps)) {
        CloseDevice();
        return {Status::Failed};
    }
    return LogIn();
}

Outcome CClsCommunication::LogIn()
{
    m_link->state = LinkState::LoggedIn;
    m_link->packets.SetMode(m_link->device->Kind() == LinkKind::Modem ? Mode::FramesThroughModem : Mode::Frames);
    CommMsgQueInit();

    SVersionInfo version;
    const Reply greeting = CommSendBackSpace();
    if (!IsAccessLevel(greeting.status))
        return FailLogIn(Command::BackSpace, greeting.status, version);
    m_link->accessLevel = greeting.status;
    version.pbxType = PbxTypeOf(greeting.frame);
    if (!PauseUnlessAbandoned(pause::BetweenLogInSteps))
        return {.status = Status::Failed, .version = version};

    if (const Status status = CommSendPassWord().status; status != Status::Ok)
        return FailLogIn(Command::PassWord, status, version);
    m_link->passwordAccepted = true;
    if (!PauseUnlessAbandoned(pause::BetweenLogInSteps))
        return {.status = Status::Failed, .version = version};
    return ReadVersion(version);
}

// A connect that the console has abandoned goes no further; whoever abandoned it takes the link down.
bool CClsCommunication::PauseUnlessAbandoned(Milliseconds length)
{
    WaitTimmer(length);
    return !IsAbandoned();
}

Outcome CClsCommunication::ReadVersion(SVersionInfo version)
{
    const Reply reply = CommSendVersion();
    if (reply.status != Status::Ok)
        return FailLogIn(Command::Version, reply.status, version);
    version.model = ModelOf(reply.frame);
    version.romVersion = RomVersionOf(reply.frame);
    version.firmwareVersion = FirmwareVersionOf(reply.frame);
    WaitTimmer(pause::BetweenLogInSteps);
    return {.status = m_link->accessLevel, .version = version};
}

Outcome CClsCommunication::FailLogIn(Command step, Status status, const SVersionInfo& version)
{
    // Whoever abandoned the log-in closes the link in their own way.
    if (!IsAbandoned())
        CommErrDisconnect(IsRefusal(step, status));
    return {.status = status, .version = version};
}

void CClsCommunication::CommErrDisconnect(bool sendFrame)
{
    const bool farewell = sendFrame && m_link->state == LinkState::LoggedIn && CommSendDisConnect();
    CommDiscconectDevice(farewell);
}

// A modem takes the escape as a command only after a second of silence, which the pause after a farewell has given.
// It answers only after another second, so the hang-up cannot follow too soon either.
void CClsCommunication::CommDiscconectDevice(bool lineIsQuiet)
{
    if (!m_link->device)
        return;
    const bool isModem = m_link->device->Kind() == LinkKind::Modem;
    if (isModem && m_link->state == LinkState::LoggedIn && !m_link->device->IsLost()) {
        if (!lineIsQuiet)
            WaitTimmer(pause::EscapeGuard);
        // At the end of the program a modem that did not answer the escape still gets ATH0, in case it took the escape
        // all the same, but is not waited for again: the close drops DTR, which hangs up a modem too.
        if (const bool escaped = CommSendMdmEscape() == Status::Ok; escaped || m_link->ending)
            CommSnedMdmOnHook(escaped);
    }
    CloseDevice();
    if (!isModem)
        WaitTimmer(pause::AfterDirectLinkClosed);
}

void CClsCommunication::CloseDevice()
{
    if (!m_link->device)
        return;
    m_link->state = LinkState::Closed;
    m_link->passwordAccepted = false;
    m_link->sender.Flush();
    m_link->device->Close();
    CommMsgQueInit();
    m_link->device.reset();
}

} // namespace qvhr
