#include "tools/install/InstallBackup.h"

#include "base/CFileAccess.h"
#include "framework/Console.h"

#include <QFileInfo>

namespace qvhr {

QString BackupPath(const Console& console)
{
    return console.Paths().installPath + "/backup.qvd";
}

QString EarlierBackupPath(const Console& console)
{
    return console.Paths().installPath + "/backup-earlier.qvd";
}

FileResult CopyBackup(const Console& console, const QString& target)
{
    const QString backup = BackupPath(console);
    const auto content = ReadFileContent(backup);
    if (!content || QFileInfo(target) == QFileInfo(backup))
        return FileResult::NotOpen;
    return SaveFileContent(target, *content);
}

} // namespace qvhr
