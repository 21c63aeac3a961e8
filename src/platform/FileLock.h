// An exclusive lock on a file or folder, between processes and between threads alike. The system releases it when
// its holder dies, so it is never stale, and taking it needs no room on the disk.
#pragma once

#include <QString>

namespace qvhr {

class FileLock
{
public:
    // A file that does not exist is created empty.
    explicit FileLock(const QString& path);
    ~FileLock();
    Q_DISABLE_COPY_MOVE(FileLock)

    // Waits for the present holder. Where the path cannot be locked at all, there is nobody to wait for.
    void Lock();

    // False only when somebody else holds the lock.
    [[nodiscard]] bool TryLock();

    // Another name for the same file or folder, valid in this process and short however long the path is.
    QString ShortPath() const;

private:
    int m_handle;
};

} // namespace qvhr
