// How a read or a write of PBX data ended.
#pragma once

namespace qvhr {

enum class DataResult {
    Done,
    Cancelled,   // by the user
    Refused,     // the manager has shown what there was to show
    LinkFailure, // nothing was shown: the caller reports CPbxDataManager::GetLastError()
};

// A failed exchange: the communication library's status, and the number of the operation that met it.
struct ExchangeError {
    int status = 0;
    int messageId = 0;

    bool operator==(const ExchangeError&) const = default;
};

} // namespace qvhr
