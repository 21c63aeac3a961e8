// The one gateway to PBX data. It owns the data image and decides, by the work state, whether a request is served
// from the image alone or goes to the PBX.
#pragma once

#include "data/CDataItemMap.h"
#include "data/DataResult.h"

#include <QString>

#include <optional>

namespace qvhr {

class DataHost;
class DataTransfer;

class CPbxDataManager
{
public:
    explicit CPbxDataManager(DataHost& host);

    // Without a transfer every exchange with the PBX fails.
    void SetTransfer(DataTransfer* transfer);

    // Fills every item of the set; after any other result than Done the set is as it was. `showErrors` also decides
    // whether an exchange shows its progress.
    DataResult GetData(ItemSet& items, bool showErrors = true);
    DataResult SetData(const ItemSet& items, bool showErrors = true);

    // Hands out the last failed exchange once.
    std::optional<ExchangeError> GetLastError();

    // Clears the DISA outgoing messages.
    DataResult WriteItem0257();
    // Initialises the voice message card.
    DataResult WriteItem0328();

    void ResetItems();
    bool IsChanged() const;

    bool SaveSystemDataFile(const QString& path);
    // A load that fails or is declined leaves no data.
    bool LoadSystemDataFile(const QString& path);
    DataResult GetAllSystemData(const QString& path, bool quiet = false);
    DataResult SetAllSystemData(const QString& path, bool quiet = false);
    // Fills the set from the default system data file, leaving the image alone.
    bool GetDefaultItems(ItemSet& items) const;
};

} // namespace qvhr
