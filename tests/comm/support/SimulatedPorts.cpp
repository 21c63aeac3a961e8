#include "tests/comm/support/SimulatedPorts.h"

namespace qvhr::test {

SConnectInfo SerialConnectInfo()
{
    SConnectInfo info{.linkKind = LinkKind::Rs232c, .speedIndex = 11, .lineFlag = 1, .dataBits = 1};
    info.password = QByteArray("5907");
    info.portName = QByteArray("COM1");
    return info;
}

SConnectInfo ModemConnectInfo()
{
    SConnectInfo info = SerialConnectInfo();
    info.linkKind = LinkKind::Modem;
    info.modemInit = QByteArray("AT&F");
    info.phoneNumber = QByteArray("5550100");
    return info;
}

class SimulatedPorts::Port : public SerialPort
{
public:
    explicit Port(SimulatedPorts& ports) : m_ports(ports), m_line(ports.m_line) {}

    ~Port() override
    {
        const std::lock_guard lock(m_ports.m_mutex);
        m_ports.m_listener = nullptr;
        m_ports.m_pbx.LineClosed();
        m_line.isOpen = false;
    }

    bool Configure(const SerialSettings& settings) override
    {
        const std::lock_guard lock(m_ports.m_mutex);
        m_line.settings = settings;
        return m_line.takesSettings;
    }

    bool SetDataTerminalReady(bool on) override
    {
        const std::lock_guard lock(m_ports.m_mutex);
        m_line.dataTerminalReady = on;
        return true;
    }

    bool IsDataSetReady() override { return m_ports.State().dataSetReady; }

    bool Write(const QByteArray& bytes) override
    {
        const std::lock_guard lock(m_ports.m_mutex);
        if (!m_ports.m_listener || !m_line.takesWrites)
            return false;
        m_line.writes.push_back(bytes);
        m_line.drained = false;
        m_ports.Deliver(m_ports.m_pbx.Receive(WireBytes(bytes.begin(), bytes.end())));
        return true;
    }

    void Drain() override
    {
        const std::lock_guard lock(m_ports.m_mutex);
        m_line.drained = true;
    }

private:
    SimulatedPorts& m_ports;
    Line& m_line;
};

QStringList SimulatedPorts::Names() const
{
    const std::lock_guard lock(m_mutex);
    return m_line.names;
}

std::unique_ptr<SerialPort> SimulatedPorts::Open(const QString& name, SerialListener& listener)
{
    const std::lock_guard lock(m_mutex);
    if (!m_line.names.contains(name, Qt::CaseInsensitive) || !m_line.opens || m_line.isOpen)
        return nullptr;
    m_listener = &listener;
    m_line.isOpen = true;
    ++m_line.timesOpened;
    return std::make_unique<Port>(*this);
}

std::optional<PortLockFailure> SimulatedPorts::LockFailureOf(const QString&) const
{
    const std::lock_guard lock(m_mutex);
    return m_line.opens ? std::nullopt : m_line.lockFailure;
}

SimulatedPorts::Line SimulatedPorts::State() const
{
    const std::lock_guard lock(m_mutex);
    return m_line;
}

void SimulatedPorts::Change(const std::function<void(Line&)>& change)
{
    const std::lock_guard lock(m_mutex);
    const bool wasReady = m_line.dataSetReady;
    change(m_line);
    if (m_listener && m_line.dataSetReady != wasReady)
        m_listener->OnDataSetReadyChanged();
}

std::vector<QByteArray> SimulatedPorts::TakeWrites()
{
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_line.writes, {});
}

void SimulatedPorts::Send(const PbxOutput& output)
{
    const std::lock_guard lock(m_mutex);
    if (m_listener)
        Deliver(output);
}

void SimulatedPorts::Deliver(const PbxOutput& output)
{
    for (const WireBytes& chunk : output.chunks)
        m_listener->OnBytesRead(QByteArray(reinterpret_cast<const char*>(chunk.data()), std::ssize(chunk)));
    if (output.hangUp)
        std::exchange(m_listener, nullptr)->OnPortFailed();
}

} // namespace qvhr::test
