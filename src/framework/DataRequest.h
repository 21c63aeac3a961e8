// A request of a dialog or a command to the data manager, and how it has ended.
#pragma once

#include "base/MessageCode.h"
#include "data/DataResult.h"
#include "framework/DialogCodes.h"

#include <functional>
#include <optional>

namespace qvhr {

class Console;
class CPbxDataManager;
class ItemSet;

struct DataOutcome {
    DataResult result = DataResult::Refused;
    std::optional<ExchangeError> failure; // none when the request was refused before any exchange

    // For the caller's own message.
    MessageCode Code(std::uint16_t place) const;
    // For the main frame, after DataResult::LinkFailure.
    ErrorPair Error(std::uint16_t place) const;
};

// Runs one request of the data manager, and takes the failure that it leaves.
DataOutcome RunDataRequest(Console& console, const std::function<DataResult(CPbxDataManager&)>& request);

// Both show the data manager's progress and messages.
DataOutcome ReadFromPbx(Console& console, ItemSet& items);
DataOutcome WriteToPbx(Console& console, const ItemSet& items);

} // namespace qvhr
