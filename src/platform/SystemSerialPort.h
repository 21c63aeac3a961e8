// A real port, served by a thread of its own.
#pragma once

#include "platform/SerialPorts.h"

#include <functional>
#include <future>
#include <memory>
#include <thread>

class QEventLoop;
class QSerialPort;

namespace qvhr {

class Mailbox;

class SystemSerialPort : public SerialPort
{
public:
    // Null when the device does not open as a serial port, or another program holds it by a lock file.
    static std::unique_ptr<SerialPort> Open(const QString& devicePath, SerialListener& listener);
    // Whether a lock file kept the port closed: another program's, or the console's own that could not be written,
    // tried as the serial port library writes it.
    static std::optional<PortLockFailure> LockFailureOf(const QString& devicePath);
    // The same for a lock file named in full. Only tried: the lock file itself is never made nor removed.
    static std::optional<PortLockFailure> LockFailureAt(const QString& lockFile);

    ~SystemSerialPort() override;

    bool Configure(const SerialSettings& settings) override;
    bool SetDataTerminalReady(bool on) override;
    bool IsDataSetReady() override;
    bool Write(const QByteArray& bytes) override;
    void Drain() override;

private:
    explicit SystemSerialPort(SerialListener& listener);

    void Run();
    bool Call(const std::function<bool(QSerialPort&)>& operation);
    bool OpenDevice(QSerialPort& port, const QString& devicePath);
    void WatchDataSetReady(QSerialPort& port);

    SerialListener& m_listener;
    std::promise<void> m_started;
    // These live on the port's thread.
    QEventLoop* m_loop = nullptr;
    Mailbox* m_mailbox = nullptr;
    QSerialPort* m_port = nullptr;
    bool m_hasModemLines = false;
    bool m_failed = false;
    std::thread m_thread;
};

} // namespace qvhr
