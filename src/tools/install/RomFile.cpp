#include "tools/install/RomFile.h"

#include "base/Bytes.h"

#include <QIODevice>

#include <algorithm>
#include <array>
#include <limits>

namespace qvhr {

namespace {

enum Offset {
    ReservedOffset = 0,
    MagicOffset = 2,
    AreaOffset = 16,
    KindOffset = 18,
    LengthOffset = 20,
    CheckValueOffset = 24,
    VersionOffset = 26,
    HeaderSize = 92,
    ImageOffset = 256,
};
constexpr int LongestVersion = 32;
constexpr std::uint16_t AnyArea = 0xFFFF;

struct PbxFamily {
    const char* modelText;
    const char* magic;
};

// By the kind of the PBX.
constexpr PbxFamily Families[] = {
    {"HR964", "HR732 ROM File"},
    {"HRA516", "HR516 ROM File"},
    {"HRA516", "HR516 ROM File"},
};

const PbxFamily* FamilyOf(int pbxKind)
{
    return pbxKind >= 0 && pbxKind < std::ssize(Families) ? &Families[pbxKind] : nullptr;
}

bool CheckRomHeader(const QByteArray& header, const RomTarget& target)
{
    const PbxFamily* family = FamilyOf(target.pbxKind);
    const auto area = LittleEndianAt<std::uint16_t>(header, AreaOffset);
    return family && LittleEndianAt<std::uint16_t>(header, ReservedOffset) == 0 &&
           header.mid(MagicOffset, AreaOffset - MagicOffset) == family->magic &&
           (area == AnyArea || area == target.area) &&
           LittleEndianAt<std::uint16_t>(header, KindOffset) == static_cast<std::uint16_t>(target.kind);
}

QString VersionOf(const QByteArray& header)
{
    return QString::fromLatin1(UpToNul(header.mid(VersionOffset, LongestVersion)));
}

// "1.2.3b" gives 1, 2 and 3. A field counts by its leading digits, and nothing counts from the first letter on.
std::array<std::int64_t, 3> VersionFields(const QString& version)
{
    constexpr std::int64_t LargestField = std::numeric_limits<int>::max();
    std::array<std::int64_t, 3> fields{};
    std::size_t field = 0;
    bool inLeadingDigits = true;
    for (const char character : version.toLower().toLatin1()) {
        if ((character >= 'a' && character <= 'z') || (character == '.' && ++field == fields.size()))
            break;
        const bool isDigit = character >= '0' && character <= '9';
        if (isDigit && inLeadingDigits)
            fields[field] = std::min(fields[field] * 10 + (character - '0'), LargestField);
        else
            inLeadingDigits = character == '.';
    }
    return fields;
}

} // namespace

std::variant<RomFile, RomFault> ReadRomFile(QIODevice& file, const RomTarget& target)
{
    const QByteArray header = file.read(HeaderSize);
    if (header.size() < HeaderSize)
        return RomFault::HeaderTooShort;
    if (!CheckRomHeader(header, target))
        return RomFault::NotForTarget;

    // Compared with the size first, since a read sets aside all the memory that it is asked for.
    const qint64 length = LittleEndianAt<std::uint32_t>(header, LengthOffset);
    if (length == 0 || file.size() < ImageOffset + length || !file.seek(ImageOffset))
        return RomFault::ImageTooShort;
    RomFile rom{.version = VersionOf(header),
                .checkValue = LittleEndianAt<std::uint16_t>(header, CheckValueOffset),
                .image = file.read(length)};
    if (rom.image.size() < length)
        return RomFault::ImageTooShort;
    return rom;
}

QString RomModelText(int pbxKind)
{
    const PbxFamily* family = FamilyOf(pbxKind);
    return family ? family->modelText : QString();
}

bool IsRomSupported(const QString& romVersion, const QString& consoleVersion)
{
    return VersionFields(romVersion).front() <= VersionFields(consoleVersion).front();
}

bool IsRomNotOlder(const QString& romVersion, const QString& pbxVersion)
{
    return VersionFields(romVersion) >= VersionFields(pbxVersion);
}

} // namespace qvhr
