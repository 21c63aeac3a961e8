// The serial ports of this computer, by the names that the user chooses from.
#pragma once

#include "platform/SerialPort.h"

#include <QStringList>

#include <memory>
#include <optional>

namespace qvhr {

// Programs keep each other off a port by a lock file: this one is another program's, or it could not be written.
struct PortLockFailure {
    QString lockFile;
    QString reason;    // why it could not be written, in the system's words, as "File too large"
    bool held = false; // by another program, which has the port
    qint64 holder = 0; // the process that the lock names, or 0 where it names none that can be read

    bool operator==(const PortLockFailure&) const = default;
};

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
    // Asked when the port of that name did not open: whether a lock file was the cause.
    virtual std::optional<PortLockFailure> LockFailureOf(const QString& name) const = 0;
};

} // namespace qvhr
