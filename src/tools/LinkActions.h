// What several tools do with the link to the PBX.
#pragma once

#include "base/MessageCode.h"
#include "comm/Status.h"
#include "data/DataResult.h"
#include "framework/DialogCodes.h"

#include <functional>
#include <optional>

namespace qvhr {

class Console;
class CPbxDataManager;
class ItemSet;

// Disconnects and leaves the console without data. A PBX that is restarting would not hear the frame.
void DropLink(Console& console, bool sendFrame);

struct Reconnection {
    bool connected = false;
    Status status = Status::Ok; // the access level, or why the attempt failed
};

// Connects the way the PBX was last reached. Only a failure is shown.
Reconnection ReconnectToPbx(Console& console);

struct DataOutcome {
    DataResult result = DataResult::Refused;
    std::optional<ExchangeError> failure; // none when the request was refused before any exchange

    // For the tool's own message.
    MessageCode Code(std::uint16_t place) const;
    // For the main frame, after DataResult::LinkFailure.
    ErrorPair Error(std::uint16_t place) const;
};

// Runs one request of the data manager, and takes the failure that it leaves.
DataOutcome RunDataRequest(Console& console, const std::function<DataResult(CPbxDataManager&)>& request);

// Writes with the data manager's progress and messages.
DataOutcome WriteToPbx(Console& console, const ItemSet& items);

// Gives the PBX the country of the console's model. Refused for a model that has no country code.
DataOutcome WriteConsoleCountry(Console& console);

} // namespace qvhr
