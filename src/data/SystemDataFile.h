// The system data file: two headers of 32 bytes, a count, and for each item its id, its size and its bytes.
#pragma once

#include "base/CFileAccess.h"
#include "base/ConsoleTypes.h"
#include "data/CDataItemMap.h"

#include <optional>

namespace qvhr {

// The first header describes the console that wrote the file, the second the PBX that the data was read from.
struct FileHeader {
    static constexpr int NoModel = 65535;

    int pbxType = 0;
    int model = NoModel;
    int reserved = 0;
    QByteArray programVersion;
    QByteArray dataVersion;
    int level = 0;
};

// The data version of the files that this program has always been able to read.
inline constexpr char FirstDataVersion[] = "1.000";

// The text as a header holds it: cut to leave room for its terminator.
QByteArray HeaderVersionText(const QString& text);

struct SystemData {
    FileHeader console;
    FileHeader pbx;
    CDataItemMap items;
};

enum class FilePart { ConsoleHeader, PbxHeader, Count, ItemId, ItemSize, ItemBytes };

struct FileFault {
    FilePart part;
    FileResult result;
};

// Reads the parts in turn, so that the caller can judge the headers before it goes on. A read that gives nothing has
// set the fault.
class SystemDataReader
{
public:
    explicit SystemDataReader(CFileAccess& file) : m_file(file) {}

    std::optional<FileHeader> ReadHeader(FilePart which);
    std::optional<std::uint32_t> ReadCount() { return ReadWord(FilePart::Count); }
    // Records with an unknown id or another size than the catalogue's are passed over.
    std::optional<CDataItemMap> ReadItems(std::uint32_t count);

    FileFault Fault() const { return m_fault; }

private:
    std::optional<QByteArray> Read(FilePart part, qsizetype size);
    std::optional<std::uint32_t> ReadWord(FilePart part);

    CFileAccess& m_file;
    FileFault m_fault{};
};

QByteArray EncodeSystemData(const SystemData& data);

// Writes and closes the file. Nothing when all went well.
std::optional<FileFault> WriteSystemData(CFileAccess& file, const SystemData& data);

} // namespace qvhr
