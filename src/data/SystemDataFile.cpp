#include "data/SystemDataFile.h"

#include "base/Bytes.h"

#include <algorithm>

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

// The whole file in one buffer, with the offset at which each part ends, so that a failed write can name the part
// that the disk stopped in. One buffer, since a part apiece would be a thousand small copies for every save.
struct EncodedData {
    QByteArray bytes;
    std::vector<std::pair<FilePart, qsizetype>> ends;

    void Add(FilePart part, QByteArrayView added)
    {
        bytes += added;
        ends.emplace_back(part, bytes.size());
    }
    void AddWord(FilePart part, std::uint32_t word)
    {
        char encoded[WordSize];
        qToLittleEndian(word, encoded);
        Add(part, QByteArrayView(encoded, WordSize));
    }
    // The part that holds the byte at that offset of the file; the last part for the end of the file.
    FilePart PartAt(qint64 offset) const
    {
        const auto holding =
            std::find_if(ends.begin(), ends.end(), [&](const auto& end) { return offset < end.second; });
        return holding != ends.end() ? holding->first : ends.back().first;
    }
};

EncodedData EncodeParts(const SystemData& data)
{
    const ItemSet& items = data.items.Items();
    EncodedData encoded;
    encoded.Add(FilePart::ConsoleHeader, EncodeHeader(data.console));
    encoded.Add(FilePart::PbxHeader, EncodeHeader(data.pbx));
    encoded.AddWord(FilePart::Count, data.items.GetCount());
    const auto ids = items.Ids();
    qsizetype size = encoded.bytes.size();
    for (const ItemId id : ids)
        size += 2 * WordSize + std::ssize(items.Bytes(id));
    encoded.bytes.reserve(size);
    encoded.ends.reserve(encoded.ends.size() + 3 * ids.size());
    for (const ItemId id : ids) {
        const ItemBytes& bytes = items.Bytes(id);
        encoded.AddWord(FilePart::ItemId, static_cast<std::uint32_t>(id));
        encoded.AddWord(FilePart::ItemSize, bytes.size());
        encoded.Add(FilePart::ItemBytes, QByteArrayView(bytes.data(), std::ssize(bytes)));
    }
    return encoded;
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
    return EncodeParts(data).bytes;
}

std::optional<FileFault> WriteSystemData(CFileAccess& file, const SystemData& data)
{
    const EncodedData encoded = EncodeParts(data);
    FileResult result = file.WriteBytes(encoded.bytes);
    if (result == FileResult::Ok)
        result = file.Close();
    if (result != FileResult::Ok)
        return FileFault{encoded.PartAt(file.BytesWrittenOut()), result};
    return std::nullopt;
}

} // namespace qvhr
