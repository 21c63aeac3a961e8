// What several tools do with the link to the PBX.
#pragma once

#include "base/MessageCode.h"
#include "data/DataResult.h"
#include "framework/DialogCodes.h"

#include <optional>

namespace qvhr {

class Console;
class ItemSet;

// Disconnects and leaves the console without data. A PBX that is restarting would not hear the frame.
void DropLink(Console& console, bool sendFrame);

struct WriteOutcome {
    DataResult result = DataResult::Refused;
    std::optional<ExchangeError> failure; // none when the write was refused before any exchange

    // For the tool's own message.
    MessageCode Code(std::uint16_t place) const;
    // For the main frame, after DataResult::LinkFailure.
    ErrorPair Error(std::uint16_t place) const;
};

// Writes with the data manager's progress and messages.
WriteOutcome WriteToPbx(Console& console, const ItemSet& items);

// Gives the PBX the country of the console's model. Refused for a model that has no country code.
WriteOutcome WriteConsoleCountry(Console& console);

} // namespace qvhr
