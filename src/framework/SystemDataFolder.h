// Where the file dialogs for system data files start.
#pragma once

#include "base/TextId.h"
#include "framework/FileDialogs.h"

namespace qvhr {

// Starts in the folder that was used last.
FileQuestion SystemDataQuestion(const Console& console, TextId caption, TextId filter);
void SetSysOpenPathName(const QString& filePath);

} // namespace qvhr
