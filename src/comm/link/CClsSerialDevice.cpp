#include "comm/link/CClsSerialDevice.h"

#include "comm/LinkSpeeds.h"
#include "comm/link/CClsRecvThread.h"
#include "comm/link/Pauses.h"
#include "comm/log/CClsLogoutThread.h"
#include "platform/Clock.h"

#include <array>

namespace qvhr {

namespace {

using Parity = SerialSettings::Parity;
using StopBits = SerialSettings::StopBits;
constexpr std::array Parities{Parity::None, Parity::Odd, Parity::Even, Parity::Mark, Parity::Space};
constexpr std::array StopBitCounts{StopBits::One, StopBits::Two, StopBits::OneAndAHalf};

constexpr int ReadyChecks = 5;

template <typename Table>
auto EntryOrFirst(const Table& table, std::size_t index)
{
    return table[index < table.size() ? index : 0];
}

} // namespace

CClsSerialDevice::CClsSerialDevice(const SConnectInfo& info, SerialPorts& ports, Sleeper& pauses,
                                   CClsRecvThread& receiver, CClsLogoutThread& log)
    : CClsDevice(info.linkKind), m_info(info), m_ports(ports), m_pauses(pauses), m_receiver(receiver), m_log(log)
{}

std::optional<SerialSettings> CClsSerialDevice::SettingsOf(const SConnectInfo& info)
{
    if (info.speedIndex >= LinkSpeeds.size())
        return std::nullopt;
    return SerialSettings{.bitsPerSecond = LinkSpeeds[info.speedIndex],
                          .dataBits = info.dataBits ? 8 : 7,
                          .parity = EntryOrFirst(Parities, info.parity),
                          .stopBits = EntryOrFirst(StopBitCounts, info.stopBits),
                          .hardwareHandshake = info.flowControl == 1};
}

QString CClsSerialDevice::PortNameOf(const SConnectInfo& info)
{
    return QString::fromLatin1(info.portName.Text());
}

Status CClsSerialDevice::Open()
{
    m_port = m_ports.Open(PortNameOf(m_info), *this);
    m_lockFailure = m_port ? std::nullopt : m_ports.LockFailureOf(PortNameOf(m_info));
    const Status status = m_port ? Prepare() : Status::PortNotOpened;
    if (status != Status::Ok)
        m_port.reset();
    return status;
}

Status CClsSerialDevice::Prepare()
{
    const std::optional<SerialSettings> settings = SettingsOf(m_info);
    if (!settings || !m_port->Configure(*settings))
        return Status::PortSettingsRefused;
    return m_port->SetDataTerminalReady(true) ? Status::Ok : Status::PortNotStarted;
}

Status CClsSerialDevice::AwaitPeer()
{
    // A modem may keep the line off until it has a carrier.
    if (Kind() == LinkKind::Modem || WaitUntilReady())
        return Status::Ok;
    m_port.reset();
    return Status::NoDataSetReady;
}

Status CClsSerialDevice::Write(const QByteArray& bytes)
{
    return m_port->Write(bytes) ? Status::Ok : Status::Failed;
}

void CClsSerialDevice::Close()
{
    if (!m_port)
        return;
    m_port->Drain();
    m_port->SetDataTerminalReady(false);
    m_pauses.Sleep(pause::TerminalOff, WaitKind::Pause);
    m_port.reset();
}

bool CClsSerialDevice::WaitUntilReady()
{
    for (int check = 1; !m_port->IsDataSetReady(); ++check) {
        if (check == ReadyChecks)
            return false;
        m_pauses.Sleep(pause::BetweenReadyChecks, WaitKind::Pause);
    }
    return true;
}

void CClsSerialDevice::OnBytesRead(const QByteArray& bytes)
{
    m_receiver.Post({.kind = LinkEvent::Kind::Bytes, .bytes = bytes});
}

void CClsSerialDevice::OnDataSetReadyChanged()
{
    m_receiver.Post({.kind = LinkEvent::Kind::DataSetReadyChanged});
}

void CClsSerialDevice::OnPortFailed()
{
    MarkLost();
    m_log.Record(SerialEvent::PortFailed);
    m_receiver.Post({.kind = LinkEvent::Kind::LineLost, .status = Status::Failed});
}

} // namespace qvhr
