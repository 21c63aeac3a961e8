#include "platform/SystemSerialPort.h"

#include "platform/Mailbox.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSerialPort>
#include <QSysInfo>
#include <QTimer>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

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

// The lock file that the serial port library takes for a device: "LCK.." and the device's name under /dev, in the
// first of its lock folders that can hold it. Where none can, the first is named.
QString LockFileOf(const QString& devicePath)
{
    QString name = devicePath.startsWith("/dev/") ? devicePath.mid(5) : devicePath;
    name = "LCK.." + name.replace('/', '_');
    const QStringList folders{"/var/lock", "/etc/locks", "/var/spool/locks", "/var/spool/uucp", QDir::tempPath()};
    for (const QString& folder : folders) {
        const QFileInfo info(folder);
        const QString path = folder + '/' + name;
        if (info.isReadable() && (QFile::exists(path) || info.isWritable()))
            return path;
    }
    return folders.front() + '/' + name;
}

} // namespace

std::optional<PortLockFailure> SystemSerialPort::LockFailureOf(const QString& devicePath)
{
    return LockFailureAt(LockFileOf(devicePath));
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
    std::unique_ptr<SystemSerialPort> self(new SystemSerialPort(listener));
    if (!self->Call([&](QSerialPort& port) { return self->OpenDevice(port, devicePath); }))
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
