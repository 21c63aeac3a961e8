// The toolkit keeps state of its own, such as the folder that a file dialog showed last. It lies beside the console's
// settings, so that consoles of different settings keep theirs apart and nothing is written elsewhere.
#pragma once

#include <QString>

namespace qvhr {

// Before the first dialog.
void KeepToolkitSettingsIn(const QString& folder);

// Removes what a killed write of that state left in the folder: its lock, and the new content that it had not yet put
// in place. Only for the one console of these settings.
void RemoveLeftOverToolkitSettings(const QString& folder);

} // namespace qvhr
