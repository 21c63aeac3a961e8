#include "platform/SystemSerialPort.h"

#include "platform/Mailbox.h"
#include "platform/PortLock.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSerialPort>
#include <QSysInfo>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <vector>

namespace qvhr {

using namespace std::chrono_literals;

namespace {

// The system has no wait for a change of the modem lines that can be interrupted, so they are read at intervals.
constexpr auto ModemLineInterval = 500ms;
constexpr int DrainLimitMilliseconds = 2000;
constexpr int MostBitsPerCharacter = 12;

QSerialPort::Parity ToQt(SerialSettings::Parity parity)
{
    switch (parity) {
    case SerialSettings::Parity::Odd:
        return QSerialPort::OddParity;
    case SerialSettings::Parity::Even:
        return QSerialPort::EvenParity;
    case SerialSettings::Parity::Mark:
        return QSerialPort::MarkParity;
    case SerialSettings::Parity::Space:
        return QSerialPort::SpaceParity;
    default:
        return QSerialPort::NoParity;
    }
}

// The system cannot send one and a half stop bits; a receiver that expects them accepts two.
QSerialPort::StopBits ToQt(SerialSettings::StopBits stopBits)
{
    return stopBits == SerialSettings::StopBits::One ? QSerialPort::OneStop : QSerialPort::TwoStop;
}

std::optional<bool> ReadDataSetReady(const QSerialPort& port)
{
    int lines = 0;
    if (ioctl(port.handle(), TIOCMGET, &lines) != 0)
        return std::nullopt;
    return (lines & TIOCM_DSR) != 0;
}

int BytesInDriver(const QSerialPort& port)
{
    int count = 0;
    return ioctl(port.handle(), TIOCOUTQ, &count) == 0 ? count : 0;
}

// The locks of the port: that of the name as given, and last the device's own, which the console takes.
std::vector<PortLock> LocksOf(const QString& devicePath, const QString& device)
{
    std::vector<PortLock> locks{ReadPortLock(PortLockFileOf(devicePath))};
    if (const QString own = PortLockFileOf(device); own != locks.front().file)
        locks.push_back(ReadPortLock(own));
    return locks;
}

bool KeepsOff(const PortLock& lock)
{
    return lock.state == PortLock::State::Live || lock.state == PortLock::State::Unreadable;
}

} // namespace

std::optional<PortLockFailure> SystemSerialPort::LockFailureOf(const QString& devicePath)
{
    const QString device = DeviceBehind(devicePath);
    if (device.isEmpty())
        return std::nullopt;
    const std::vector<PortLock> locks = LocksOf(devicePath, device);
    for (const PortLock& lock : locks) {
        if (KeepsOff(lock))
            return PortLockFailure{.lockFile = lock.file, .held = true, .holder = lock.process};
    }
    const PortLock& own = locks.back();
    if (own.state == PortLock::State::Dead) {
        const std::optional<int> refusal = TakeOverRefusal(own);
        return refusal ? std::optional(PortLockFailure{own.file, qt_error_string(*refusal)}) : std::nullopt;
    }
    return LockFailureAt(own.file);
}

std::optional<PortLockFailure> SystemSerialPort::LockFailureAt(const QString& lockFile)
{
    // A lock file that is there belongs to a program that uses the port, or is one that could not be taken over.
    const QFileInfo lock(lockFile);
    if (lock.exists() || lock.isSymLink())
        return std::nullopt;
    // The trial is written beside the lock, never as it: another program may be taking the port at this moment, and
    // would find a lock of this process, or lose its own to the trial's clean-up. An unnamed file leaves nothing to
    // remove; where the folder's file system makes none, a name of its own is removed at once, before the writing.
    const QByteArray folder = QFile::encodeName(lock.absolutePath());
    int handle = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
    if (handle < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        QByteArray name = folder + "/." + QFile::encodeName(lock.fileName()) + ".trial-XXXXXX";
        handle = ::mkostemp(name.data(), O_CLOEXEC);
        if (handle >= 0)
            ::unlink(name.constData());
    }
    if (handle < 0)
        return PortLockFailure{lockFile, qt_error_string(errno)};
    // As much as the serial port library writes: the process, the program and the machine.
    const QByteArray content = QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                               QFile::encodeName(QCoreApplication::applicationName()) + '\n' +
                               QSysInfo::machineHostName().toUtf8() + '\n';
    errno = 0;
    const bool written = ::write(handle, content.constData(), content.size()) == content.size();
    const int error = errno != 0 ? errno : ENOSPC;
    ::close(handle);
    return written ? std::nullopt : std::optional(PortLockFailure{lockFile, qt_error_string(error)});
}

std::unique_ptr<SerialPort> SystemSerialPort::Open(const QString& devicePath, SerialListener& listener)
{
    // The serial port library takes over any lock older than half a minute, and at once one whose process runs under
    // another name than the lock gives, so it is let see no lock but a free one. It takes its own under the device's
    // own name, where every program that follows the convention looks, whatever link the console came by.
    const QString device = DeviceBehind(devicePath);
    if (device.isEmpty())
        return nullptr;
    const std::vector<PortLock> locks = LocksOf(devicePath, device);
    if (std::any_of(locks.begin(), locks.end(), KeepsOff))
        return nullptr;
    // The lock of an ended process under another name is no concern of the console's, and stays.
    if (locks.back().state == PortLock::State::Dead && !TakeOverPortLock(locks.back()))
        return nullptr;

    std::unique_ptr<SystemSerialPort> self(new SystemSerialPort(listener));
    if (!self->Call([&](QSerialPort& port) { return self->OpenDevice(port, device); }))
        return nullptr;
    return self;
}

SystemSerialPort::SystemSerialPort(SerialListener& listener) : m_listener(listener)
{
    const std::future<void> started = m_started.get_future();
    m_thread = std::thread(&SystemSerialPort::Run, this);
    started.wait();
}

SystemSerialPort::~SystemSerialPort()
{
    m_mailbox->Post([this] {
        m_port->disconnect();
        m_loop->quit();
    });
    m_thread.join();
}

void SystemSerialPort::Run()
{
    QEventLoop loop;
    QSerialPort port;
    Mailbox mailbox;
    m_loop = &loop;
    m_port = &port;
    m_mailbox = &mailbox;
    m_started.set_value();
    loop.exec();
}

bool SystemSerialPort::Call(const std::function<bool(QSerialPort&)>& operation)
{
    const auto result = std::make_shared<std::promise<bool>>();
    std::future<bool> done = result->get_future();
    m_mailbox->Post([this, result, &operation] { result->set_value(operation(*m_port)); });
    return done.get();
}

bool SystemSerialPort::OpenDevice(QSerialPort& port, const QString& devicePath)
{
    port.setPortName(devicePath);
    if (!port.open(QIODevice::ReadWrite))
        return false;

    QObject::connect(&port, &QSerialPort::readyRead, &port, [this, &port] { m_listener.OnBytesRead(port.readAll()); });
    QObject::connect(&port, &QSerialPort::errorOccurred, &port, [this, &port](QSerialPort::SerialPortError error) {
        const bool fatal =
            error == QSerialPort::ReadError || error == QSerialPort::WriteError || error == QSerialPort::ResourceError;
        if (!fatal || std::exchange(m_failed, true))
            return;
        // A port that has been hung up stays readable for ever, which would keep this thread spinning.
        QTimer::singleShot(0, &port, &QSerialPort::close);
        m_listener.OnPortFailed();
    });

    m_hasModemLines = ReadDataSetReady(port).has_value();
    if (m_hasModemLines)
        WatchDataSetReady(port);
    return true;
}

void SystemSerialPort::WatchDataSetReady(QSerialPort& port)
{
    auto* timer = new QTimer(&port);
    QObject::connect(timer, &QTimer::timeout, &port, [this, &port, last = ReadDataSetReady(port)]() mutable {
        const std::optional<bool> ready = ReadDataSetReady(port);
        if (port.isOpen() && std::exchange(last, ready) != ready)
            m_listener.OnDataSetReadyChanged();
    });
    timer->start(ModemLineInterval);
}

bool SystemSerialPort::Configure(const SerialSettings& settings)
{
    return Call([&](QSerialPort& port) {
        return port.setBaudRate(settings.bitsPerSecond) &&
               port.setDataBits(static_cast<QSerialPort::DataBits>(settings.dataBits)) &&
               port.setParity(ToQt(settings.parity)) && port.setStopBits(ToQt(settings.stopBits)) &&
               port.setFlowControl(settings.hardwareHandshake ? QSerialPort::HardwareControl
                                                              : QSerialPort::NoFlowControl) &&
               (!m_hasModemLines || settings.hardwareHandshake || port.setRequestToSend(true));
    });
}

bool SystemSerialPort::SetDataTerminalReady(bool on)
{
    return Call(
        [&](QSerialPort& port) { return !m_hasModemLines || (port.isOpen() && port.setDataTerminalReady(on)); });
}

bool SystemSerialPort::IsDataSetReady()
{
    return Call([this](QSerialPort& port) { return !m_hasModemLines || ReadDataSetReady(port).value_or(false); });
}

bool SystemSerialPort::Write(const QByteArray& bytes)
{
    return Call([&](QSerialPort& port) { return !m_failed && port.write(bytes) == bytes.size(); });
}

// tcdrain would wait for ever on a handshake that never comes.
void SystemSerialPort::Drain()
{
    Call([this](QSerialPort& port) {
        if (m_failed)
            return false;
        if (port.bytesToWrite() > 0)
            port.waitForBytesWritten(DrainLimitMilliseconds);
        const int onTheWire = BytesInDriver(port) * MostBitsPerCharacter * 1000 / port.baudRate();
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min(onTheWire, DrainLimitMilliseconds)));
        return BytesInDriver(port) == 0 || port.clear(QSerialPort::Output);
    });
}

} // namespace qvhr
