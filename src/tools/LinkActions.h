// What several tools do with the link to the PBX.
#pragma once

#include "comm/Status.h"
#include "framework/DataRequest.h"

namespace qvhr {

// Disconnects and leaves the console without data. A PBX that is restarting would not hear the frame.
void DropLink(Console& console, bool sendFrame);

struct Reconnection {
    bool connected = false;
    Status status = Status::Ok; // the access level, or why the attempt failed
};

// Connects the way the PBX was last reached. Only a failure is shown.
Reconnection ReconnectToPbx(Console& console);

// Gives the PBX the country of the console's model. Refused for a model that has no country code.
DataOutcome WriteConsoleCountry(Console& console);

} // namespace qvhr
