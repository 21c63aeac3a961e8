#include "platform/PortLock.h"
#include "platform/SystemSerialPort.h"

#include "tests/platform/support/FileSizeLimit.h"
#include "tests/support/TemporaryHome.h"

#include <QDir>
#include <QFileInfo>
#include <QSysInfo>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qvhr::test {
namespace {

// What happened to the names of a folder while it was watched.
class FolderWatch
{
public:
    explicit FolderWatch(const QString& folder) : m_handle(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        inotify_add_watch(m_handle, QFile::encodeName(folder).constData(),
                          IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_MODIFY | IN_ATTRIB);
    }
    ~FolderWatch() { ::close(m_handle); }
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    QStringList Touched() const
    {
        QStringList names;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t length; (length = ::read(m_handle, buffer, sizeof buffer)) > 0;) {
            for (char* at = buffer; at < buffer + length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if (event->len > 0)
                    names << QFile::decodeName(event->name);
                at += sizeof(inotify_event) + event->len;
            }
        }
        return names;
    }

private:
    int m_handle;
};

ino_t InodeOf(const QString& path)
{
    struct stat status = {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

// Another program may take the port while the console looks into why it could not: the trial must neither hold the
// lock for a moment nor remove one, and it leaves what is there, a lock of another program or a name like it, alone.
TEST(SerialLock, TheTrialOfALockFileNeverMakesNorRemovesOne)
{
    const QString lockFile = HomePath("LCK..ttyQ0");
    const QStringList others{"LCK..ttyQ", "LCK..ttyQ00", "LCK..ttyQ0.old"};
    for (const QString& name : others)
        WriteWholeFile(HomePath(name), "4321\nminicom\nhost\n");
    const QStringList before = QDir(HomePath()).entryList(QDir::Files | QDir::Hidden);
    {
        const FolderWatch watch(HomePath());
        EXPECT_EQ(SystemSerialPort::LockFailureAt(lockFile), std::nullopt);
        EXPECT_FALSE(watch.Touched().contains("LCK..ttyQ0"));
    }
    EXPECT_EQ(QDir(HomePath()).entryList(QDir::Files | QDir::Hidden), before);

    // The lock of a program that uses the port.
    WriteWholeFile(lockFile, "4321\nminicom\nhost\n");
    const ino_t held = InodeOf(lockFile);
    const FolderWatch watch(HomePath());
    EXPECT_EQ(SystemSerialPort::LockFailureAt(lockFile), std::nullopt);
    EXPECT_EQ(watch.Touched(), QStringList());
    EXPECT_EQ(ReadWholeFile(lockFile), "4321\nminicom\nhost\n");
    EXPECT_EQ(InodeOf(lockFile), held);
}

TEST(SerialLock, ALockFileThatCannotBeWrittenNamesTheSystemsReason)
{
    const QString lockFile = HomePath("LCK..ttyQ0");
    {
        const FileSizeLimit limit(0);
        EXPECT_EQ(SystemSerialPort::LockFailureAt(lockFile), (PortLockFailure{lockFile, qt_error_string(EFBIG)}));
    }
    EXPECT_EQ(QDir(HomePath()).entryList(QDir::Files | QDir::Hidden), QStringList());

    const QString noFolder = HomePath("gone/LCK..ttyQ0");
    EXPECT_EQ(SystemSerialPort::LockFailureAt(noFolder), (PortLockFailure{noFolder, qt_error_string(ENOENT)}));
    if (::geteuid() != 0) {
        QFile::setPermissions(HomePath(), QFile::ReadOwner | QFile::ExeOwner);
        EXPECT_EQ(SystemSerialPort::LockFailureAt(lockFile), (PortLockFailure{lockFile, qt_error_string(EACCES)}));
        QFile::setPermissions(HomePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

// A pseudo-terminal, reached as a user names a port: through a link.
class Terminal
{
public:
    Terminal() : m_master(::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC))
    {
        if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0)
            ADD_FAILURE() << "no pseudo-terminal";
        else if (!QFile::link(Device(), Link()))
            ADD_FAILURE() << "no link to " << qPrintable(Device());
    }
    // The next terminal may have another number, as another program can take this one the moment it is free.
    ~Terminal()
    {
        QFile::remove(Link());
        ::close(m_master);
    }
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    QString Device() const { return QString::fromLocal8Bit(::ptsname(m_master)); }
    static QString Link() { return HomePath("port"); }

private:
    int m_master;
};

struct NoListener : SerialListener {
    void OnBytesRead(const QByteArray&) override {}
    void OnDataSetReadyChanged() override {}
    void OnPortFailed() override {}
};

pid_t EndedProcess()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

QByteArray TenDigits(pid_t process)
{
    return QByteArray::number(process).rightJustified(10, ' ') + '\n';
}

QByteArray AsBinary(pid_t process)
{
    const auto number = static_cast<std::int32_t>(process);
    return QByteArray(reinterpret_cast<const char*>(&number), sizeof number);
}

QByteArray ConsoleForm(pid_t process, const QString& machine = QSysInfo::machineHostName())
{
    return QByteArray::number(process) + "\nminicom\n" + machine.toUtf8() + '\n';
}

// Whether a name in the folder of locks is that of the lock or of a file beside it, as a trial's or a take-over's.
bool IsAbout(const QString& name, const QString& lockFile)
{
    const QString lockName = QFileInfo(lockFile).fileName();
    const qsizetype at = name.indexOf(lockName);
    return at >= 0 && (at + lockName.size() == name.size() || !name[at + lockName.size()].isDigit());
}

enum class At { Link, Device };

// Another program has held the port for an hour, which is long past the age at which the serial port library takes
// over a lock that it cannot read. Only the lock of a process that has ended may be taken, and only the device's own
// lock is ever made; a refused port leaves the lock as it was, and nothing else in the folder is touched.
TEST(SerialLock, APortIsTakenOnlyFromAProcessThatHasEnded)
{
    const pid_t live = ::getppid();
    const pid_t ended = EndedProcess();
    const struct {
        const char* form;
        QByteArray content;
        At at;
        qint64 holder; // that keeps the console off the port; 0 where it opens
    } cases[] = {
        {"ten digits", TenDigits(live), At::Device, live},
        {"ten digits", TenDigits(live), At::Link, live},
        {"ten digits", TenDigits(ended), At::Device, 0},
        {"ten digits", TenDigits(ended), At::Link, 0},
        {"one line with names", TenDigits(live).chopped(1) + " minicom user\n", At::Device, live},
        {"the console's form of another program", ConsoleForm(live), At::Device, live},
        {"the console's form of another program", ConsoleForm(live), At::Link, live},
        {"the console's form", ConsoleForm(ended), At::Device, 0},
        {"binary", AsBinary(live), At::Device, live},
        {"binary", AsBinary(live), At::Link, live},
        {"binary", AsBinary(ended), At::Device, 0},
        {"of another machine", ConsoleForm(ended, "elsewhere"), At::Device, ended},
    };
    for (const auto& lock : cases) {
        SCOPED_TRACE(testing::Message() << lock.form << (lock.at == At::Link ? " under the link's name" : ""));
        const Terminal terminal;
        const QString deviceLock = PortLockFileOf(terminal.Device());
        const QString linkLock = PortLockFileOf(terminal.Link());
        const QString lockFile = lock.at == At::Link ? linkLock : deviceLock;
        WriteWholeFile(lockFile, lock.content);
        const timespec anHourAgo{.tv_sec = ::time(nullptr) - 3600, .tv_nsec = 0};
        const timespec times[2] = {anHourAgo, anHourAgo};
        ::utimensat(AT_FDCWD, QFile::encodeName(lockFile).constData(), times, 0);
        const ino_t inode = InodeOf(lockFile);

        const FolderWatch watch(QFileInfo(deviceLock).absolutePath());
        NoListener listener;
        std::unique_ptr<SerialPort> port = SystemSerialPort::Open(terminal.Link(), listener);
        EXPECT_EQ(port != nullptr, lock.holder == 0);
        if (port) {
            EXPECT_TRUE(ReadWholeFile(deviceLock).startsWith(QByteArray::number(::getpid()) + '\n'));
            port.reset();
            EXPECT_FALSE(QFile::exists(deviceLock));
        } else {
            EXPECT_EQ(SystemSerialPort::LockFailureOf(terminal.Link()),
                      (PortLockFailure{lockFile, {}, true, lock.holder}));
        }
        QStringList touched = watch.Touched();
        touched.removeDuplicates();
        touched.removeIf([&](const QString& name) { return !IsAbout(name, deviceLock) && !IsAbout(name, linkLock); });
        EXPECT_EQ(touched, lock.holder == 0 ? QStringList{QFileInfo(deviceLock).fileName()} : QStringList());
        if (lock.holder != 0 || lock.at == At::Link) {
            EXPECT_EQ(ReadWholeFile(lockFile), lock.content);
            EXPECT_EQ(InodeOf(lockFile), inode);
            EXPECT_EQ(QFileInfo(lockFile).lastModified().toSecsSinceEpoch(), anHourAgo.tv_sec);
        }
        QFile::remove(lockFile);
    }
}

// A dead lock is taken over only where the console may remove it, and only while it is the lock that was judged: one
// that another program has put there since is its own. A refusal is told with the system's reason.
TEST(SerialLock, ADeadLockIsTakenOverOnlyAsItWasJudged)
{
    const QString lockFile = HomePath("LCK..ttyQ0");
    WriteWholeFile(lockFile, TenDigits(EndedProcess()));
    const PortLock lock = ReadPortLock(lockFile);
    EXPECT_EQ(lock.state, PortLock::State::Dead);
    EXPECT_EQ(TakeOverRefusal(lock), std::nullopt);
    if (::geteuid() != 0) {
        QFile::setPermissions(HomePath(), QFile::ReadOwner | QFile::ExeOwner);
        EXPECT_EQ(TakeOverRefusal(lock), EACCES);
        EXPECT_FALSE(TakeOverPortLock(lock));
        QFile::setPermissions(HomePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    const QByteArray taken = TenDigits(::getppid());
    WriteWholeFile(lockFile, taken);
    EXPECT_FALSE(TakeOverPortLock(lock));
    EXPECT_EQ(ReadWholeFile(lockFile), taken);

    WriteWholeFile(lockFile, lock.identity.content);
    EXPECT_TRUE(TakeOverPortLock(ReadPortLock(lockFile)));
    EXPECT_FALSE(QFile::exists(lockFile));
}

// A lock that names no process cannot be judged dead: it may be the lock of a program that is just writing it.
TEST(SerialLock, ALockThatNamesNoProcessKeepsThePort)
{
    const Terminal terminal;
    const QString lockFile = PortLockFileOf(terminal.Device());
    for (const QByteArray& content : {QByteArray(), QByteArray("minicom\n"), QByteArray("\0\0\0\0", 4)}) {
        WriteWholeFile(lockFile, content);
        NoListener listener;
        EXPECT_EQ(SystemSerialPort::Open(terminal.Link(), listener), nullptr) << content.toHex().constData();
        EXPECT_EQ(SystemSerialPort::LockFailureOf(terminal.Link()), (PortLockFailure{lockFile, {}, true, 0}));
        EXPECT_EQ(ReadWholeFile(lockFile), content);
    }
    QFile::remove(lockFile);
}

// Nothing else in the place of a lock may hold the console up, lead it to another file or be taken for a dead lock.
TEST(SerialLock, WhatIsNoLockFileInTheLocksPlaceKeepsThePortAndStays)
{
    const Terminal terminal;
    const QString lockFile = PortLockFileOf(terminal.Device());
    const QString deadLock = HomePath("dead-lock");
    const QByteArray deadContent = QByteArray::number(EndedProcess()).rightJustified(10) + '\n';
    WriteWholeFile(deadLock, deadContent);
    const std::pair<const char*, std::function<bool()>> places[] = {
        {"a pipe", [&] { return ::mkfifo(QFile::encodeName(lockFile).constData(), 0644) == 0; }},
        {"a folder", [&] { return QDir().mkdir(lockFile); }},
        {"a link to a dead lock", [&] { return QFile::link(deadLock, lockFile); }},
        {"a link to nothing", [&] { return QFile::link(HomePath("gone"), lockFile); }},
    };
    for (const auto& [place, make] : places) {
        SCOPED_TRACE(place);
        ASSERT_TRUE(make());
        const QFileInfo before(lockFile);
        NoListener listener;
        EXPECT_EQ(SystemSerialPort::Open(terminal.Link(), listener), nullptr);
        EXPECT_EQ(SystemSerialPort::LockFailureOf(terminal.Link()), (PortLockFailure{lockFile, {}, true, 0}));
        const QFileInfo after(lockFile);
        EXPECT_TRUE(after.exists() || after.isSymLink());
        EXPECT_EQ(after.isDir(), before.isDir());
        EXPECT_EQ(after.symLinkTarget(), before.symLinkTarget());
        EXPECT_TRUE(QFile::remove(lockFile) || QDir().rmdir(lockFile));
    }
    EXPECT_EQ(ReadWholeFile(deadLock), deadContent);
}

} // namespace
} // namespace qvhr::test
