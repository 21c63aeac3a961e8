#include "platform/PortLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSysInfo>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qvhr {

namespace {

using State = PortLock::State;

// Far more than any lock of the convention holds.
constexpr qsizetype MostLockBytes = 4096;
constexpr qsizetype MostProcessDigits = 10;

struct Owner {
    qint64 process = 0;
    QByteArray machine; // empty where the lock does not say
};

bool IsText(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return c == '\n' || c == '\r' || c == '\t' || (c >= ' ' && c < 127); });
}

bool IsProcessNumber(qint64 number)
{
    return number > 0 && number <= std::numeric_limits<pid_t>::max();
}

std::optional<Owner> OwnerIn(const QByteArray& content)
{
    if (content.size() == sizeof(std::int32_t) && !IsText(content)) {
        std::int32_t number = 0;
        std::memcpy(&number, content.constData(), sizeof number);
        return IsProcessNumber(number) ? std::optional(Owner{number, {}}) : std::nullopt;
    }
    if (!IsText(content))
        return std::nullopt;
    // Some programs add their own name and the user's to the first line.
    const QList<QByteArray> lines = content.split('\n');
    const QList<QByteArray> words = lines.front().simplified().split(' ');
    const QByteArray& digits = words.front();
    if (digits.isEmpty() || digits.size() > MostProcessDigits ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const qint64 process = digits.toLongLong();
    if (!IsProcessNumber(process))
        return std::nullopt;
    // The serial port library's form names the machine on the third line.
    const bool namesMachine = words.size() == 1 && lines.size() > 2;
    return Owner{process, namesMachine ? lines[2].trimmed() : QByteArray()};
}

bool IsRunning(qint64 process)
{
    // A process of another user cannot be signalled, but it is there.
    return ::kill(static_cast<pid_t>(process), 0) == 0 || errno == EPERM;
}

State StateOf(const Owner& owner)
{
    // A process on another machine cannot be looked at from here.
    if (!owner.machine.isEmpty() && owner.machine != QSysInfo::machineHostName().toUtf8())
        return State::Live;
    return IsRunning(owner.process) ? State::Live : State::Dead;
}

// What the file holds now; nothing where it is no file that could be read.
std::optional<PortLock::Identity> IdentityOf(const QString& file)
{
    // Neither a link nor a pipe in the place of a lock may lead the reading elsewhere or hold it up.
    const int handle = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        return std::nullopt;
    struct stat status = {};
    std::optional<PortLock::Identity> identity;
    QByteArray content(MostLockBytes, '\0');
    if (::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode))
        errno = EINVAL;
    else if (const ssize_t length = ::read(handle, content.data(), content.size()); length >= 0)
        identity = {status.st_dev, status.st_ino, status.st_uid, content.left(length)};
    ::close(handle);
    return identity;
}

} // namespace

QString PortLockFileOf(const QString& devicePath)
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

QString DeviceBehind(const QString& devicePath)
{
    return QFileInfo(devicePath).canonicalFilePath();
}

PortLock ReadPortLock(const QString& file)
{
    PortLock lock{.file = file};
    const QFileInfo info(file);
    if (!info.exists() && !info.isSymLink())
        return lock;
    const std::optional<PortLock::Identity> identity = IdentityOf(file);
    const std::optional<Owner> owner = identity ? OwnerIn(identity->content) : std::nullopt;
    lock.identity = identity.value_or(PortLock::Identity{});
    lock.state = owner ? StateOf(*owner) : State::Unreadable;
    lock.process = owner ? owner->process : 0;
    return lock;
}

bool TakeOverPortLock(const PortLock& lock)
{
    const std::optional<PortLock::Identity> now = IdentityOf(lock.file);
    if (!now && errno == ENOENT)
        return true;
    // A program that took the port since keeps it: only the file that was judged goes.
    if (lock.state != State::Dead || now != lock.identity)
        return false;
    return ::unlink(QFile::encodeName(lock.file).constData()) == 0 || errno == ENOENT;
}

std::optional<int> TakeOverRefusal(const PortLock& lock)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(lock.file).absolutePath());
    if (::access(folder.constData(), W_OK | X_OK) != 0)
        return errno;
    // In a folder where each may remove only their own files, as the common folder of locks is.
    struct stat status = {};
    const uid_t user = ::geteuid();
    if (::stat(folder.constData(), &status) == 0 && (status.st_mode & S_ISVTX) != 0 && user != 0 &&
        user != status.st_uid && user != lock.identity.owner)
        return EPERM;
    return std::nullopt;
}

} // namespace qvhr
