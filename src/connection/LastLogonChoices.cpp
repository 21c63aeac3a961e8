#include "connection/LastLogonChoices.h"

#include "base/Bytes.h"
#include "base/CFileAccess.h"

namespace qvhr {

namespace {

constexpr int ConnectOffset = 0;
constexpr int LinkOffset = 4;
constexpr int UseProfileOffset = 8;
constexpr int NameOffset = 12;
constexpr int NameWidth = 21;
constexpr int FileSize = 36;

} // namespace

LastLogonChoices LoadLastLogonChoices(const QString& path)
{
    const QByteArray bytes = ReadFileContent(path).value_or(QByteArray());
    if (bytes.size() < FileSize)
        return {};
    const auto number = [&](int offset) { return LittleEndianAt<std::uint32_t>(bytes, offset); };
    const bool knownLink = number(LinkOffset) <= static_cast<std::uint32_t>(ProfileLink::Modem);
    return {.connect = number(ConnectOffset) != 0,
            .link = knownLink ? static_cast<ProfileLink>(number(LinkOffset)) : ProfileLink::Rs232c,
            .useProfile = number(UseProfileOffset) != 0,
            .profileName = UpToNul(bytes.mid(NameOffset, NameWidth))};
}

void SaveLastLogonChoices(const QString& path, const LastLogonChoices& choices)
{
    QByteArray bytes(FileSize, '\0');
    const auto put = [&](int offset, const QByteArray& field) { bytes.replace(offset, field.size(), field); };
    put(ConnectOffset, LittleEndianBytes<std::uint32_t>(choices.connect));
    put(LinkOffset, LittleEndianBytes<std::uint32_t>(static_cast<std::uint32_t>(choices.link)));
    put(UseProfileOffset, LittleEndianBytes<std::uint32_t>(choices.useProfile));
    put(NameOffset, choices.profileName.left(NameWidth - 1));
    static_cast<void>(SaveFileContent(path, bytes));
}

} // namespace qvhr
