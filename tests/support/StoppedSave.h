// A save in another process, stopped at one of its system calls as a kill could find it, and killed there.
#pragma once

#include <QProcess>

namespace qvhr::test {

class StoppedSave
{
public:
    // End: the whole save, stopped nowhere.
    enum class At { Sync, Rename, Listing, End };
    enum class Writer { Console, Toolkit };

    // The console's replacement of the file at `path`, or the toolkit's write of its state into the folder `path`.
    explicit StoppedSave(const QString& path, At at = At::Rename, bool unnamedFiles = true,
                         Writer writer = Writer::Console);
    ~StoppedSave() { Kill(); }
    Q_DISABLE_COPY_MOVE(StoppedSave)

    // Whether the save stopped where it was asked to.
    bool IsStopped() const { return m_stopped; }
    void Kill();

private:
    QProcess m_process;
    bool m_stopped = false;
};

// What a save that is killed just before it renames leaves in the file's folder.
void KillSaveAtRename(const QString& path, StoppedSave::Writer writer = StoppedSave::Writer::Console);

} // namespace qvhr::test
