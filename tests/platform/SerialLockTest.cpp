#include "platform/SystemSerialPort.h"

#include "tests/platform/support/FileSizeLimit.h"
#include "tests/support/TemporaryHome.h"

#include <QDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <sys/inotify.h>
#include <sys/stat.h>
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

} // namespace
} // namespace qvhr::test
