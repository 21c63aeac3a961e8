#include "connection/InteractiveLog.h"

#include "base/CFileAccess.h"
#include "base/Secrets.h"
#include "framework/MessageLog.h"
#include "platform/Clock.h"

namespace qvhr {

void InteractiveLog::Note(const QByteArray& afterTime, const QByteArrayList& lines)
{
    if (!m_on || m_path.isEmpty() || !FileExists(m_path))
        return;
    QByteArray entry = LogTimeStamp(m_clock.LocalTime()) + afterTime + '\n';
    for (const QByteArray& line : lines)
        entry += MaskSecrets(line) + '\n';
    // A log that cannot be written is no reason to stop a transfer.
    m_on = AppendFileContent(m_path, entry) == FileResult::Ok;
}

} // namespace qvhr
