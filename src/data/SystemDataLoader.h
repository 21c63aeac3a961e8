// Reads a system data file for use: checks that it fits, asks where it nearly does, and reports what is wrong.
#pragma once

#include "data/DataHost.h"
#include "data/DataResult.h"
#include "data/SystemDataFile.h"

namespace qvhr {

class SystemDataLoader
{
public:
    enum class Purpose {
        OpenDefaultFile,
        OpenUserFile,
        SendToPbx,
        SendToPbxQuietly, // reports only a file that is meant for another PBX
    };

    SystemDataLoader(DataHost& host, Purpose purpose, QByteArray dataVersion);

    // Cancelled when the user declines a file of a related model.
    DataResult Load(CFileAccess& file, SystemData& data);

private:
    struct Places;

    bool IsForPbx() const { return m_purpose == Purpose::SendToPbx || m_purpose == Purpose::SendToPbxQuietly; }
    const Places& CodePlaces() const;

    bool CheckDataVersion(const QByteArray& version) const;
    DataResult CheckModel(const SystemData& data);
    DataResult ReadItems(SystemDataReader& reader, SystemData& data);

    DataResult RefuseAsForeign(std::uint16_t place);
    DataResult RefuseAsDamaged(MessageCode code);
    DataResult RefuseAsDamaged(const FileFault& fault);

    DataHost& m_host;
    DataContext m_context;
    Purpose m_purpose;
    QByteArray m_dataVersion;
};

} // namespace qvhr
