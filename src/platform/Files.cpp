#include "platform/Files.h"

#include "platform/FileLock.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace qvhr {

namespace {

constexpr QFile::Permissions OwnerPermissions = QFile::ReadOwner | QFile::WriteOwner;

bool SyncToDisk(int handle)
{
    // Some file systems cannot be asked to, which is no sign of lost data.
    return ::fsync(handle) == 0 || errno == EINVAL || errno == ENOTSUP;
}

// A folder that cannot be opened for reading cannot be asked either.
bool SyncFolderOf(const QString& path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int handle = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return true;
    const bool synced = SyncToDisk(handle);
    ::close(handle);
    return synced;
}

bool IsNoRoom(int error)
{
    return error == ENOSPC || error == EDQUOT || error == EFBIG;
}

void LetTheWriteFail(int) {}

} // namespace

void FailWritesPastTheFileSizeLimit()
{
    // A handler rather than ignoring the signal, because an ignored signal would stay ignored in child processes.
    struct sigaction action = {};
    action.sa_handler = &LetTheWriteFail;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGXFSZ, &action, nullptr);
}

bool ReplacementFile::Open()
{
    const bool isNew = !QFile::exists(fileName());
    // Unbuffered, so that a write that the disk refuses fails at once, while the reason is still known.
    errno = 0;
    if (fileName().isEmpty() || !open(WriteOnly | Unbuffered)) {
        m_noRoom = IsNoRoom(errno);
        return false;
    }
    // A memory stick may know no permissions, and must take the file all the same.
    if (isNew && !setPermissions(OwnerPermissions))
        unsetError();
    return true;
}

bool ReplacementFile::Commit()
{
    // QSaveFile alone would replace the file even when its last buffer did not reach the disk.
    errno = 0;
    if (!flush() || !SyncToDisk(handle())) {
        m_noRoom = m_noRoom || IsNoRoom(errno);
        cancelWriting();
    }
    return commit() && SyncFolderOf(fileName());
}

qint64 ReplacementFile::writeData(const char* data, qint64 length)
{
    errno = 0;
    const qint64 written = QSaveFile::writeData(data, length);
    // A limit on the size of files lets the first part of a write through and refuses the rest.
    if (written < length)
        m_noRoom = m_noRoom || IsNoRoom(errno);
    return written;
}

void RemoveLeftOverReplacements(const QString& folder, const QString& replacedName)
{
    if (!QFileInfo(folder).isDir())
        return;
    // Held by a settings write, in this process or in another user of the settings, while it replaces its file.
    FileLock lock(folder);
    lock.Lock();
    const QRegularExpression leftover("^(?:" + replacedName + R"()\.[A-Za-z]{6}$)");
    const QDir files(folder);
    for (const QString& name : files.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (leftover.match(name).hasMatch())
            QFile::remove(files.filePath(name));
    }
}

bool AppendingFile::Open()
{
    m_sizeBefore = exists() ? std::optional(size()) : std::nullopt;
    m_written = 0;
    // Unbuffered, so that every byte counted as written is on the disk, and none waits in a buffer.
    m_opened = open(WriteOnly | Append | Unbuffered, OwnerPermissions);
    return m_opened;
}

void AppendingFile::TakeBack()
{
    close();
    if (!std::exchange(m_opened, false) || size() != m_sizeBefore.value_or(0) + m_written)
        return;
    if (!m_sizeBefore)
        remove();
    else if (m_written > 0)
        resize(*m_sizeBefore);
}

qint64 AppendingFile::writeData(const char* data, qint64 length)
{
    const qint64 written = QFile::writeData(data, length);
    m_written += std::max<qint64>(written, 0);
    return written;
}

WriteResult ReplaceFileContent(const QString& path, QByteArrayView content)
{
    ReplacementFile file(path);
    if (file.Open() && file.write(content.data(), content.size()) == content.size() && file.Commit())
        return WriteResult::Written();
    return file.FoundNoRoom() ? WriteResult::NoRoom() : WriteResult::Failed();
}

std::optional<QByteArray> ReadFileContent(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QFile::ReadOnly))
        return std::nullopt;
    QByteArray content = file.readAll();
    if (file.error() != QFile::NoError)
        return std::nullopt;
    return content;
}

QByteArrayList SplitLines(const QByteArray& content)
{
    QByteArrayList lines = content.split('\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return lines;
}

} // namespace qvhr
