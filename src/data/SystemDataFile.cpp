#include "data/SystemDataFile.h"

#include "base/Bytes.h"

namespace qvhr {
namespace {

constexpr int WordSize = 4;
constexpr int VersionSize = 8;
constexpr int HeaderSize = 32;

QByteArray EncodeWord(std::uint32_t word)
{
    return LittleEndianBytes<std::uint32_t>(word);
}

QByteArray EncodeHeader(const FileHeader& header)
{
    return EncodeWord(header.pbxType) + EncodeWord(header.model) + EncodeWord(header.reserved) +
           header.programVersion.leftJustified(VersionSize, 0, true) +
           header.dataVersion.leftJustified(VersionSize, 0, true) + EncodeWord(header.level);
}

FileHeader DecodeHeader(const QByteArray& bytes)
{
    const auto word = [&](int offset) { return LittleEndianAt<std::int32_t>(bytes, offset); };
    const auto version = [&](int offset) { return UpToNul(bytes.mid(offset, VersionSize)); };
    return {.pbxType = word(0),
            .model = word(4),
            .reserved = word(8),
            .programVersion = version(12),
            .dataVersion = version(20),
            .level = word(28)};
}

std::vector<std::pair<FilePart, QByteArray>> EncodeParts(const SystemData& data)
{
    std::vector<std::pair<FilePart, QByteArray>> parts{{FilePart::ConsoleHeader, EncodeHeader(data.console)},
                                                       {FilePart::PbxHeader, EncodeHeader(data.pbx)},
                                                       {FilePart::Count, EncodeWord(data.items.GetCount())}};
    const ItemSet& items = data.items.Items();
    for (const ItemId id : items.Ids()) {
        const ItemBytes& bytes = items.Bytes(id);
        parts.emplace_back(FilePart::ItemId, EncodeWord(static_cast<std::uint32_t>(id)));
        parts.emplace_back(FilePart::ItemSize, EncodeWord(bytes.size()));
        parts.emplace_back(FilePart::ItemBytes, QByteArrayView(bytes.data(), std::ssize(bytes)).toByteArray());
    }
    return parts;
}

// The part that holds the byte at that offset of the file; the last part for the end of the file.
FilePart PartAt(const std::vector<std::pair<FilePart, QByteArray>>& parts, qint64 offset)
{
    for (const auto& [part, bytes] : parts) {
        if (offset < bytes.size())
            return part;
        offset -= bytes.size();
    }
    return parts.back().first;
}

} // namespace

QByteArray HeaderVersionText(const QString& text)
{
    return text.toLatin1().left(VersionSize - 1);
}

std::optional<FileHeader> SystemDataReader::ReadHeader(FilePart which)
{
    const auto bytes = Read(which, HeaderSize);
    return bytes ? std::optional(DecodeHeader(*bytes)) : std::nullopt;
}

std::optional<CDataItemMap> SystemDataReader::ReadItems(std::uint32_t count)
{
    CDataItemMap items;
    for (std::uint32_t record = 0; record < count; ++record) {
        const auto id = ReadWord(FilePart::ItemId);
        const auto size = id ? ReadWord(FilePart::ItemSize) : std::nullopt;
        const auto bytes = size ? Read(FilePart::ItemBytes, *size) : std::nullopt;
        if (!bytes)
            return std::nullopt;
        items.SetItemData(ItemId{*id}, ItemBytes(bytes->begin(), bytes->end()));
    }
    return items;
}

std::optional<QByteArray> SystemDataReader::Read(FilePart part, qsizetype size)
{
    QByteArray bytes;
    m_fault = {part, m_file.ReadBytes(bytes, size)};
    return m_fault.result == FileResult::Ok ? std::optional(bytes) : std::nullopt;
}

std::optional<std::uint32_t> SystemDataReader::ReadWord(FilePart part)
{
    const auto bytes = Read(part, WordSize);
    return bytes ? std::optional(LittleEndianAt<std::uint32_t>(*bytes, 0)) : std::nullopt;
}

QByteArray EncodeSystemData(const SystemData& data)
{
    QByteArray content;
    for (const auto& [part, bytes] : EncodeParts(data))
        content += bytes;
    return content;
}

std::optional<FileFault> WriteSystemData(CFileAccess& file, const SystemData& data)
{
    // Parts are gathered into larger writes: the part that failed is the one that the disk stopped in.
    const auto parts = EncodeParts(data);
    for (const auto& [part, bytes] : parts) {
        if (const FileResult result = file.WriteBytes(bytes); result != FileResult::Ok)
            return FileFault{PartAt(parts, file.BytesWrittenOut()), result};
    }
    if (const FileResult result = file.Close(); result != FileResult::Ok)
        return FileFault{PartAt(parts, file.BytesWrittenOut()), result};
    return std::nullopt;
}

} // namespace qvhr
