// How far a software install has come. It is kept in the settings, so that an interrupted install can go on.
#pragma once

namespace qvhr {

enum class InstallMode {
    None = 1,
    Backup = 2,
    Download = 3,
    Idle = 4, // becomes None at the next change of the work state
    Restore = 5,
};

} // namespace qvhr
