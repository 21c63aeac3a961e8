// A serial port that leads to the PBX, by cable or through a modem.
#pragma once

#include "comm/link/CClsDevice.h"
#include "platform/SerialPorts.h"

#include <optional>

namespace qvhr {

class CClsLogoutThread;
class CClsRecvThread;
class Sleeper;

class CClsSerialDevice : public CClsDevice, private SerialListener
{
public:
    CClsSerialDevice(const SConnectInfo& info, SerialPorts& ports, Sleeper& pauses, CClsRecvThread& receiver,
                     CClsLogoutThread& log);

    // Nothing for a speed index outside the table.
    static std::optional<SerialSettings> SettingsOf(const SConnectInfo& info);
    static QString PortNameOf(const SConnectInfo& info);

    Status Open() override;
    Status AwaitPeer() override;
    bool IsOpen() const override { return m_port != nullptr; }
    std::optional<PortLockFailure> LockFailure() const override { return m_lockFailure; }
    Status Write(const QByteArray& bytes) override;
    void Close() override;
    bool WaitUntilReady() override;

private:
    Status Prepare();

    void OnBytesRead(const QByteArray& bytes) override;
    void OnDataSetReadyChanged() override;
    void OnPortFailed() override;

    const SConnectInfo m_info;
    SerialPorts& m_ports;
    Sleeper& m_pauses;
    CClsRecvThread& m_receiver;
    CClsLogoutThread& m_log;
    std::unique_ptr<SerialPort> m_port;
    std::optional<PortLockFailure> m_lockFailure;
};

} // namespace qvhr
