#include "tools/install/InstallBackup.h"

#include "base/CFileAccess.h"
#include "framework/Console.h"

#include <QFileInfo>

namespace qvhr {

QString BackupPath(const Console& console)
{
    return console.Paths().installPath + "/backup.qvd";
}

QString KeepEarlierBackup(const Console& console)
{
    // After a second interruption the first copy may be the only one that holds the site's programming.
    const QString stem = console.Paths().installPath + "/backup-earlier";
    QString path = stem + ".qvd";
    for (int number = 2; FileExists(path); ++number)
        path = stem + '-' + QString::number(number) + ".qvd";
    return CopyBackup(console, path) == FileResult::Ok ? path : QString();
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
