// The console has no installer: its first start sets up the folders, files and settings that it needs.
#pragma once

namespace qvhr {

// Does nothing once machine.ini exists. That file is written last, so a set-up that fails is tried again at the next
// start; files that are already there are kept. True when machine.ini exists afterwards.
bool SetUpFirstStart();

} // namespace qvhr
