#include "platform/FileLock.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace qvhr {

FileLock::FileLock(const QString& path)
    : m_handle(::open(QFile::encodeName(path).constData(),
                      O_CLOEXEC | (QFileInfo(path).isDir() ? O_RDONLY : O_RDWR | O_CREAT), S_IRUSR | S_IWUSR))
{}

FileLock::~FileLock()
{
    if (m_handle < 0)
        return;
    // Closing alone would leave the lock with a child process that is just being started.
    ::flock(m_handle, LOCK_UN);
    ::close(m_handle);
}

void FileLock::Lock()
{
    while (::flock(m_handle, LOCK_EX) != 0 && errno == EINTR)
        continue;
}

bool FileLock::TryLock()
{
    return ::flock(m_handle, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

QString FileLock::ShortPath() const
{
    return QString("/proc/self/fd/%1").arg(m_handle);
}

} // namespace qvhr
