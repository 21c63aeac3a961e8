// The one gateway to PBX data. It owns the data image and decides, by the work state, whether a request is served
// from the image alone or goes to the PBX.
#pragma once

#include "data/DataResult.h"
#include "data/DataTransfer.h"
#include "data/SystemDataFile.h"

#include <QString>

#include <optional>
#include <set>

namespace qvhr {

class DataHost;
class MessageCode;
enum class TextId : std::uint32_t;

class CPbxDataManager
{
public:
    // Reads the data version from the settings, and starts the interactive logs when they are switched on.
    explicit CPbxDataManager(DataHost& host);

    // Without a transfer every exchange with the PBX fails.
    void SetTransfer(DataTransfer* transfer) { m_transfer = transfer; }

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
    // Whether something was written since the data was loaded or saved.
    bool IsChanged() const { return m_changed; }
    const CDataItemMap& Image() const { return m_data.items; }

    // An existing file is replaced only by a complete new one; so it is by GetAllSystemData.
    bool SaveSystemDataFile(const QString& path);
    // A load that fails or is declined leaves no data.
    bool LoadSystemDataFile(const QString& path);
    // A quiet transfer cannot be cancelled, and reports neither its success nor the usual failures.
    DataResult GetAllSystemData(const QString& path, bool quiet = false);
    DataResult SetAllSystemData(const QString& path, bool quiet = false);
    // Fills the set from the default system data file, leaving the image alone.
    bool GetDefaultItems(ItemSet& items) const;

private:
    enum class Source { Image, Pbx, None };
    enum class Exchange { Get, Set, GetAll, SetAll };

    void InitInteractiveLog();

    // Reports at `noDataPlace` when no data is open.
    Source CurrentSource(std::uint16_t noDataPlace);
    bool CheckRequest(const ItemSet& items, std::uint16_t noItemsPlace, std::uint16_t unknownItemPlace);

    DataResult Fetch(const std::vector<ItemId>& ids, bool showErrors);
    DataResult Send(const ItemSet& items, bool showErrors);
    DataResult Store(const ItemSet& items);
    DataResult WriteTrigger(ItemId id);

    TransferOutcome RunRead(ReadJob& job, bool showProgress, bool canCancel);
    TransferOutcome RunWrite(const std::optional<WriteJob>& job, const ItemSet& items, bool showProgress);
    DataResult Judge(Exchange exchange, const TransferOutcome& outcome, bool showErrors);
    void MarkStale(const std::vector<ItemId>& ids);

    FileHeader ConsoleHeader() const;
    bool CreateDataFile(CFileAccess& file, const QString& path, std::uint16_t noSpacePlace, std::uint16_t createPlace,
                        bool showErrors);

    DataResult Refuse(TextId text, MessageCode code, bool show = true);

    DataHost& m_host;
    DataTransfer* m_transfer = nullptr;
    QByteArray m_dataVersion;
    QString m_showLogPath;
    QString m_editLogPath;

    SystemData m_data;
    std::set<ItemId> m_stale; // dropped from the image because the PBX may hold only part of what was written
    bool m_changed = false;
    bool m_busy = false;
    std::optional<ExchangeError> m_lastError;
};

} // namespace qvhr
