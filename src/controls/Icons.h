// The program's icons, by the name of their file in resources/icons/.
#pragma once

#include <QIcon>

namespace qvhr {

// A null icon for a name that has no file.
QIcon Icon(const QString& name);

} // namespace qvhr
