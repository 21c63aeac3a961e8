#include "platform/SerialPorts.h"

#include "platform/SettingsStore.h"
#include "platform/SystemSerialPort.h"

#include <QSerialPortInfo>

namespace qvhr {

namespace {

constexpr const char* PortsKey = "SerialPorts";

struct NamedPort {
    QString name;
    QString devicePath;
};

std::vector<NamedPort> ListPorts()
{
    std::vector<NamedPort> ports;
    const SettingsStore settings(SettingsScope::Machine);
    for (const QString& name : settings.Names(PortsKey))
        ports.push_back({name, settings.Text(PortsKey, name).value_or(QString())});
    for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts())
        ports.push_back({port.portName(), port.systemLocation()});
    std::erase_if(ports, [](const NamedPort& port) { return port.name.size() > SerialPorts::MaxNameLength; });
    return ports;
}

class SystemSerialPorts : public SerialPorts
{
public:
    QStringList Names() const override
    {
        QStringList names;
        for (const NamedPort& port : ListPorts())
            names << port.name;
        names.removeDuplicates();
        return names;
    }

    // The name only selects from the list; it never becomes part of a path.
    std::unique_ptr<SerialPort> Open(const QString& name, SerialListener& listener) override
    {
        const std::optional<QString> device = DevicePathOf(name);
        return device ? SystemSerialPort::Open(*device, listener) : nullptr;
    }

    std::optional<PortLockFailure> LockFailureOf(const QString& name) const override
    {
        const std::optional<QString> device = DevicePathOf(name);
        return device ? SystemSerialPort::LockFailureOf(*device) : std::nullopt;
    }

private:
    static std::optional<QString> DevicePathOf(const QString& name)
    {
        for (const NamedPort& port : ListPorts()) {
            if (port.name.compare(name, Qt::CaseInsensitive) == 0)
                return port.devicePath;
        }
        return std::nullopt;
    }
};

} // namespace

SerialPorts& SerialPorts::System()
{
    static SystemSerialPorts ports;
    return ports;
}

} // namespace qvhr
