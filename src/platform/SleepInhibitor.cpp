#include "platform/SleepInhibitor.h"

#include <QStandardPaths>

namespace qvhr {

void SleepInhibitor::Hold(const QString& who, const QString& why)
{
    if (m_holder.state() != QProcess::NotRunning)
        return;
    // The lock lasts until `cat` reaches the end of its input, so it cannot outlive this program.
    if (const QString program = QStandardPaths::findExecutable("systemd-inhibit"); !program.isEmpty())
        m_holder.start(program, {"--what=sleep", "--who=" + who, "--why=" + why, "cat"});
}

void SleepInhibitor::Release()
{
    constexpr int PatienceMilliseconds = 500;
    if (m_holder.state() == QProcess::NotRunning)
        return;
    m_holder.closeWriteChannel();
    if (!m_holder.waitForFinished(PatienceMilliseconds)) {
        m_holder.kill();
        m_holder.waitForFinished();
    }
}

} // namespace qvhr
