// The file that holds the site's programming while the PBX is given new software.
#pragma once

#include "base/FileResult.h"

#include <QString>

namespace qvhr {

class Console;

QString BackupPath(const Console& console);
// Where the backup of an interrupted install is kept when the install starts over.
QString EarlierBackupPath(const Console& console);

// The backup itself is refused as the target: that would not be a second file.
[[nodiscard]] FileResult CopyBackup(const Console& console, const QString& target);

} // namespace qvhr
