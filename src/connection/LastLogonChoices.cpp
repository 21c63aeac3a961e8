#include "connection/LastLogonChoices.h"

#include "base/CFileAccess.h"

#include <QtEndian>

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
    const auto number = [&](int offset) { return qFromLittleEndian<std::uint32_t>(bytes.data() + offset); };
    const bool knownLink = number(LinkOffset) <= static_cast<std::uint32_t>(ProfileLink::Modem);
    return {.connect = number(ConnectOffset) != 0,
            .link = knownLink ? static_cast<ProfileLink>(number(LinkOffset)) : ProfileLink::Rs232c,
            .useProfile = number(UseProfileOffset) != 0,
            .profileName = bytes.mid(NameOffset, qstrnlen(bytes.data() + NameOffset, NameWidth))};
}

void SaveLastLogonChoices(const QString& path, const LastLogonChoices& choices)
{
    QByteArray bytes(FileSize, '\0');
    qToLittleEndian<std::uint32_t>(choices.connect, bytes.data() + ConnectOffset);
    qToLittleEndian(static_cast<std::uint32_t>(choices.link), bytes.data() + LinkOffset);
    qToLittleEndian<std::uint32_t>(choices.useProfile, bytes.data() + UseProfileOffset);
    const QByteArray name = choices.profileName.left(NameWidth - 1);
    bytes.replace(NameOffset, name.size(), name);
    static_cast<void>(SaveFileContent(path, bytes));
}

} // namespace qvhr
