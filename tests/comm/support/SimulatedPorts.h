// A computer whose one serial port, COM1, leads to a simulated PBX in the same process. The PBX answers within the
// write, so with a TestClock an exchange takes no time:
//
//     SimulatedPbx pbx;
//     SimulatedPorts ports(pbx);
//     TestClock clock;
//     CClsCommunication comm(clock, ports);
//     comm.DemandConnect(requester, SerialConnectInfo());
#pragma once

#include "comm/SConnectInfo.h"
#include "platform/SerialPorts.h"
#include "tests/simulator/SimulatedPbx.h"

#include <mutex>

namespace qvhr::test {

// Records that reach the simulated PBX on COM1 with its factory password.
SConnectInfo SerialConnectInfo();
SConnectInfo ModemConnectInfo();

class SimulatedPorts : public SerialPorts
{
public:
    // What the port is like, and what the console has done to it.
    struct Line {
        QStringList names{"COM1"};
        bool opens = true;
        std::optional<PortLockFailure> lockFailure; // why it does not open, when it does not
        bool takesSettings = true;
        bool takesWrites = true;
        bool dataSetReady = true;

        bool isOpen = false;
        bool dataTerminalReady = false;
        int timesOpened = 0;
        SerialSettings settings;
        std::vector<QByteArray> writes;
        bool drained = true; // nothing has been written since the last drain
    };

    explicit SimulatedPorts(SimulatedPbx& pbx) : m_pbx(pbx) {}

    QStringList Names() const override;
    std::unique_ptr<SerialPort> Open(const QString& name, SerialListener& listener) override;
    std::optional<PortLockFailure> LockFailureOf(const QString& name) const override;

    Line State() const;
    void Change(const std::function<void(Line&)>& change);
    std::vector<QByteArray> TakeWrites();

    // For what the PBX does unasked: Send(pbx.SendAliveCheck()), Send(pbx.HangUp()).
    void Send(const PbxOutput& output);

private:
    class Port;

    void Deliver(const PbxOutput& output);

    SimulatedPbx& m_pbx;
    mutable std::mutex m_mutex;
    Line m_line;
    SerialListener* m_listener = nullptr; // null once the port has been closed or hung up
};

} // namespace qvhr::test
