// The serial ports of this computer, by the names that the user chooses from.
#pragma once

#include "platform/SerialPort.h"

#include <QStringList>

#include <memory>

namespace qvhr {

class SerialPorts
{
public:
    // What a connection record has room for.
    static constexpr int MaxNameLength = 10;

    // The names in the section [SerialPorts] of machine.ini, then the ports that the system reports ("ttyUSB0").
    static SerialPorts& System();

    virtual ~SerialPorts() = default;

    virtual QStringList Names() const = 0;

    // Null when the name is not on the list, or the port is in use or is no serial device.
    virtual std::unique_ptr<SerialPort> Open(const QString& name, SerialListener& listener) = 0;
};

} // namespace qvhr
