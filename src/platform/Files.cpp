#include "platform/Files.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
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

} // namespace

bool ReplacementFile::Open()
{
    const bool isNew = !QFile::exists(fileName());
    if (fileName().isEmpty() || !open(WriteOnly))
        return false;
    // A memory stick may know no permissions, and must take the file all the same.
    if (isNew && !setPermissions(OwnerPermissions))
        unsetError();
    return true;
}

bool ReplacementFile::Commit()
{
    // QSaveFile alone would replace the file even when its last buffer did not reach the disk.
    if (!flush() || !SyncToDisk(handle()))
        cancelWriting();
    return commit();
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

bool ReplaceFileContent(const QString& path, QByteArrayView content)
{
    ReplacementFile file(path);
    return file.Open() && file.write(content.data(), content.size()) == content.size() && file.Commit();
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
