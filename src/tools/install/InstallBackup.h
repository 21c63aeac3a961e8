// The file that holds the site's programming while the PBX is given new software.
#pragma once

#include "base/FileResult.h"

#include <QString>

namespace qvhr {

class Console;

QString BackupPath(const Console& console);
// Copies the backup to a name beside it that no file has yet. Gives that path, or nothing when no copy was made.
QString KeepEarlierBackup(const Console& console);

// The backup itself is refused as the target: that would not be a second file.
[[nodiscard]] FileResult CopyBackup(const Console& console, const QString& target);

} // namespace qvhr
